/*
 * Loads images, finds and opens fonts, and renders texts to surfaces, with caches that spare
 * repeated work. For images only sizes and missing names are kept; pixels are decoded anew for
 * each caller. A text goes from font name to file by fontconfig, then to a font opened per size,
 * then to a shared block. Failures are cached as well, and a text without a font becomes a block
 * of size zero.
 */
#include "engine/sdl/resources.h"

#include <iostream>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/printable.h"

namespace gm {

ImageLibrary::ImageLibrary(std::filesystem::path assetDir) : dir_(std::move(assetDir)) {}

ImageLibrary::~ImageLibrary() = default;

SDL_Surface* ImageLibrary::loadSurface(const std::string& name) {
  if (missing_.count(name)) return nullptr;
  const auto path = dir_ / name;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    std::cerr << "glovemont: missing image " << name << " (" << printable(path.string()) << "): " << printable(IMG_GetError()) << "\n";
    missing_.insert(name);
  }
  return s;
}

bool ImageLibrary::size(const std::string& name, int& w, int& h) {
  if (auto it = sizes_.find(name); it != sizes_.end()) {
    w = it->second.first, h = it->second.second;
    return true;
  }
  // Zeroed first, so a missing image leaves the caller with 0 by 0.
  w = h = 0;
  SDL_Surface* s = loadSurface(name);
  if (!s) return false;
  w = s->w, h = s->h;
  sizes_[name] = {w, h};
  SDL_FreeSurface(s);
  return true;
}

TextBlock::~TextBlock() {
  if (surface) SDL_FreeSurface(surface);
}

TextLayout::TextLayout() {
  if (TTF_WasInit() || TTF_Init() == 0) {
    ttfOk_ = true;
  } else {
    std::cerr << "glovemont: text rendering unavailable: " << TTF_GetError() << "\n";
  }
}

TextLayout::~TextLayout() {
  blocks_.clear();
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

std::string TextLayout::resolveFont(const std::string& name) {
  std::string file;
  if (!FcInit()) return file;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  if (!pat) return file;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  if (match) {
    FcChar8* f = nullptr;
    // f points into match, so the path is copied before that pattern is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f) file = reinterpret_cast<const char*>(f);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return file;
}

TTF_Font* TextLayout::font(const std::string& name, int size) {
  if (!ttfOk_) return nullptr;
  auto key = std::make_pair(name, size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  auto fit = files_.find(name);
  if (fit == files_.end()) fit = files_.emplace(name, resolveFont(name)).first;
  TTF_Font* f = fit->second.empty() ? nullptr : TTF_OpenFont(fit->second.c_str(), size);
  // Reported by name, so a font missing at sizes 12 and 20 is told once, while fonts_ keeps a null
  // for each size.
  if (!f && reported_.insert(name).second)
    std::cerr << "glovemont: no font found for \"" << name << "\"; its texts are not shown\n";
  fonts_[key] = f;
  return f;
}

int TextLayout::lineHeight(const std::string& name, int size) {
  TTF_Font* f = font(name, size);
  return f ? TTF_FontLineSkip(f) : 0;
}

TextBlockPtr TextLayout::layout(const std::string& fontName, int size, int wrapWidth, Align align,
                                    const std::string& text) {
  auto key = std::make_tuple(fontName, size, wrapWidth, static_cast<int>(align), text);
  if (auto it = blocks_.find(key); it != blocks_.end()) return it->second;
  // Texts that change while shown (clocks, commentary, every day's news)
  // would pile up: drop the blocks no text box holds any more. Each block is a
  // whole rendered surface, so a few hundred kept is plenty; two thousand kept
  // a long game above 160 MB.
  if (blocks_.size() > 256) std::erase_if(blocks_, [](auto& kv) { return kv.second.use_count() == 1; });
  auto made = std::make_shared<TextBlock>();
  TextBlock& b = *made;
  TTF_Font* f = font(fontName, size);
  if (f) {
    // Alignment is a setting of the font, which texts of the same name and size share, so it is
    // set before each render.
    TTF_SetFontWrappedAlign(f, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                               : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    // An empty text still takes one line, as a text box would.
    const std::string shown = text.empty() ? " " : text;
    // A negative width is raised to 0, since the cast would turn -5 into 4294967291; with 0,
    // SDL_ttf breaks lines only at newlines.
    b.surface = TTF_RenderUTF8_Blended_Wrapped(f, shown.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    if (b.surface) {
      b.w = b.surface->w;
      b.h = b.surface->h;
    }
  }
  // Stored even without a surface, so a text that could not be rendered is not tried again while
  // its block stays cached.
  return blocks_.emplace(std::move(key), std::move(made)).first->second;
}

}  // namespace gm
