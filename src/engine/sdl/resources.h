#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace gm {

enum class Align { Left, Center, Right };

// Decoded images by the names the scenes use ("images/office_1.jpg"), loaded
// once. A missing or unreadable image is reported once on stderr and then has
// no size and draws nothing.
class ImageLibrary {
 public:
  explicit ImageLibrary(std::filesystem::path assetDir);
  ~ImageLibrary();
  ImageLibrary(const ImageLibrary&) = delete;
  ImageLibrary& operator=(const ImageLibrary&) = delete;

  // The pixels, for drawing; the caller frees the surface. nullptr for a missing image.
  SDL_Surface* loadSurface(const std::string& name);
  // Headless runs need only the size, so no pixels are kept here.
  bool size(const std::string& name, int& w, int& h);
  const std::set<std::string>& missing() const { return missing_; }
  const std::filesystem::path& assetDir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::map<std::string, std::pair<int, int>> sizes_;
  std::set<std::string> missing_;
};

// A text laid out by SDL_ttf: wrapped at a width, aligned line by line, "\n"
// starting a new line. The rendered glyphs are white; colour is applied when
// drawn. Headless runs use the same layout, so measured sizes are real.
struct TextBlock {
  TextBlock() = default;
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;
  ~TextBlock();
  int w = 0, h = 0;
  // The renderers make their own textures of it.
  SDL_Surface* surface = nullptr;
};
using TextBlockPtr = std::shared_ptr<const TextBlock>;

class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  TextBlockPtr layout(const std::string& font, int size, int wrapWidth, Align align, const std::string& text);
  int lineHeight(const std::string& font, int size);

  // The file a font name resolves to through fontconfig; empty when none.
  static std::string resolveFont(const std::string& name);

 private:
  TTF_Font* font(const std::string& name, int size);
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, std::string> files_;
  std::map<std::tuple<std::string, int, int, int, std::string>, TextBlockPtr> blocks_;
  std::set<std::string> reported_;
  bool ttfOk_ = false;
};

}  // namespace gm
