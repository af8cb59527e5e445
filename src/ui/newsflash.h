#pragma once
#include <string>

#include "engine/display.h"
#include "model/world.h"
#include "model/one_based.h"

namespace gm {

// How the panel starts: the daily update shows it from the start; the
// post-fight scene keeps every piece hidden until its first news item.
enum class NewsflashStart { Shown, HiddenUntilFirstItem };

// The screen piece in which the world reports its news: the owning scene's
// background (which takes that scene's tap), nine news lines stacked upwards
// from a fixed lower edge, the newest at the bottom, and over them the header
// with the date line. Built empty; it holds the news of one visit only.
class NewsflashPanel {
 public:
  static constexpr int newsflashLines = 9;
  static constexpr int newsflashTextSize = 34;
  static constexpr float newsflashTextYSpacing = 20;

  NewsflashPanel(Group& view, const World& w, const Rect& visible, const std::string& backgroundImage,
                 NewsflashStart start = NewsflashStart::Shown);

  // One news item as the newest line; the oldest of ten is lost. A panel that
  // waits for its first item shows itself with it.
  void pushNewsflash(const std::string& text);
  // Background, header, date line and all nine lines visible together.
  void show();
  bool shown() const { return background_->visible; }
  // Rewrites the date line (the daily update does so once, after its step).
  void setDate(const World& w);

  Image& background() { return *background_; }
  // Line 1 is the newest, at the bottom; line 9 the oldest, at the top.
  const Text& line(int k) const { return *lines_[k]; }
  const Text& dateLine() const { return *dateLine_; }

 private:
  void layOut();
  bool showOnFirstItem_ = false;
  float newsflashTextY_ = 0;  // lower edge of line 1
  Image* background_ = nullptr;
  Group* groupNewsflash_ = nullptr;
  Group* groupHeader_ = nullptr;
  Text* dateLine_ = nullptr;
  OneBased<Text*, newsflashLines> lines_{};
};

}  // namespace gm
