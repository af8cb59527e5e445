#pragma once
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/sdl/renderer.h"
#include "ui/colours.h"

namespace gm::testing {

// How much detail the art under a text may hold before it competes with the
// text: the largest standard deviation of red, green or blue (0 to 255) over
// the pixels of the text's drawn area, drawn with every text left out, once a
// plane (a straight gradient across the area) is taken away. A button's soft
// gradient or the vignette leaves nearly nothing; a rope, a frame or a lamp stays.
constexpr double kCalmLimit = 12;

// The two corners' colours must stand out from the art behind them at least
// this much: the contrast ratio of relative luminances (L1 + 0.05) / (L2 + 0.05)
// that large type needs to read.
constexpr double kCornerContrast = 3;

// Relative luminance of an 8-bit sRGB colour, 0 for black to 1 for white.
inline double relativeLuminance(double r, double g, double b) {
  auto linear = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
inline double relativeLuminance(const Color& c) { return relativeLuminance(c.r * 255, c.g * 255, c.b * 255); }
inline double contrastRatio(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

// The pixels of the frame within this area, in whole pixels; empty when none.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};
inline PixelBox pixelsOf(const Frame& art, const Rect& a, const Rect& visible) {
  return {std::max(0, static_cast<int>(std::lround(std::max(a.x, visible.x)))),
          std::max(0, static_cast<int>(std::lround(std::max(a.y, visible.y)))),
          std::min(art.w, static_cast<int>(std::lround(std::min(a.right(), visible.right())))),
          std::min(art.h, static_cast<int>(std::lround(std::min(a.bottom(), visible.bottom()))))};
}

// The detail the art holds over a box: the largest standard deviation of red,
// green or blue once a plane is taken away (see kCalmLimit).
inline double artSpread(const Frame& art, const PixelBox& b) {
  if (b.empty()) return 0;
  // Sums over the area, the coordinates taken from its centre so that the
  // plane's slopes in x and y come out apart.
  const double cx = (b.x0 + b.x1 - 1) / 2.0, cy = (b.y0 + b.y1 - 1) / 2.0;
  double sum[3] = {0, 0, 0}, sq[3] = {0, 0, 0}, sx[3] = {0, 0, 0}, sy[3] = {0, 0, 0}, xx = 0, yy = 0;
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      const uint32_t p = art.at(x, y);
      const double c[3] = {static_cast<double>((p >> 16) & 0xff), static_cast<double>((p >> 8) & 0xff),
                           static_cast<double>(p & 0xff)};
      const double u = x - cx, w = y - cy;
      xx += u * u, yy += w * w;
      for (int k = 0; k < 3; ++k) sum[k] += c[k], sq[k] += c[k] * c[k], sx[k] += u * c[k], sy[k] += w * c[k];
    }
  }
  const double n = static_cast<double>(b.x1 - b.x0) * (b.y1 - b.y0);
  double spread = 0;
  for (int k = 0; k < 3; ++k) {
    double rest = sq[k] - sum[k] * sum[k] / n;
    if (xx > 0) rest -= sx[k] * sx[k] / xx;
    if (yy > 0) rest -= sy[k] * sy[k] / yy;
    spread = std::max(spread, std::sqrt(std::max(0.0, rest / n)));
  }
  return spread;
}

struct TextOnArt {
  std::string text;
  Color colour;
  Rect area;        // where its glyphs are drawn, within the visible area
  double spread;    // of the art under it
  double contrast;  // of the text's colour with the art under it, as all but its worst twentieth of pixels give
};

// Every shown text with something to read, and the spread of the art under
// it. A text that something drawn later covers (a button over a row, a panel
// over the view) is left out: it lies under that thing, not over the art, and
// the layout check is the one that speaks of overlaps.
inline std::vector<TextOnArt> artUnderTexts(Engine& engine, const Frame& art) {
  std::vector<TextOnArt> out;
  const Rect v = engine.visibleRect();
  struct Drawn {
    const Text* text;
    Rect area;
  };
  std::vector<Drawn> order;  // every shown object in drawing order; text nullptr for a cover
  walk(engine.root(), [&](const DisplayObject& o) {
    if (!o.shownOnScreen()) return;
    if (auto t = dynamic_cast<const Text*>(&o)) {
      order.push_back({t, t->drawnArea()});
    } else if (auto img = dynamic_cast<const Image*>(&o)) {
      if (img->loaded()) order.push_back({nullptr, o.bounds()});
    } else if (auto r = dynamic_cast<const Rectangle*>(&o)) {
      if (r->alpha > 0) order.push_back({nullptr, o.bounds()});
    }
  });
  auto overlaps = [](const Rect& a, const Rect& b) {
    const float tol = 0.5f;
    return a.x < b.right() - tol && b.x < a.right() - tol && a.y < b.bottom() - tol && b.y < a.bottom() - tol;
  };
  for (size_t i = 0; i < order.size(); ++i) {
    const Text* t = order[i].text;
    if (!t) continue;
    if (t->text().find_first_not_of(" \n") == std::string::npos) continue;
    const Rect a = order[i].area;
    bool covered = false;
    for (size_t j = i + 1; j < order.size() && !covered; ++j) covered = !order[j].text && overlaps(a, order[j].area);
    if (covered) continue;
    const PixelBox b = pixelsOf(art, a, v);
    if (b.empty()) continue;
    const double ink = relativeLuminance(t->color);
    std::vector<double> contrasts;
    contrasts.reserve(static_cast<size_t>(b.x1 - b.x0) * static_cast<size_t>(b.y1 - b.y0));
    for (int y = b.y0; y < b.y1; ++y) {
      for (int x = b.x0; x < b.x1; ++x) {
        const uint32_t p = art.at(x, y);
        contrasts.push_back(contrastRatio(
            ink, relativeLuminance((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff)));
      }
    }
    const double spread = artSpread(art, b);
    // A twentieth of the pixels may fall short (a plate's rounded corner, the
    // soft edge of a glow); a text half off its plate may not.
    const auto worst = contrasts.begin() + static_cast<std::ptrdiff_t>(contrasts.size() / 20);
    std::nth_element(contrasts.begin(), worst, contrasts.end());
    out.push_back({t->text(), t->color,
                   {static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1 - b.x0),
                    static_cast<float>(b.y1 - b.y0)},
                   spread, *worst});
  }
  return out;
}

inline std::string shownText(std::string shown) {
  for (size_t i = 0; (i = shown.find('\n', i)) != std::string::npos;) shown.replace(i, 1, "\\n");
  return shown;
}

// One line for each text that stands on busy art, naming the text, its place
// and the spread.
inline std::vector<std::string> busyLines(const std::vector<TextOnArt>& texts, double limit = kCalmLimit) {
  std::vector<std::string> faults;
  for (const auto& t : texts) {
    if (t.spread <= limit) continue;
    std::ostringstream line;
    line << "text \"" << shownText(t.text) << "\" at (" << t.area.x << ", " << t.area.y << ", " << t.area.w << "x"
         << t.area.h << ") stands on busy art: spread " << std::lround(t.spread) << " over " << limit;
    faults.push_back(line.str());
  }
  return faults;
}

// One line for each text in a corner's colour, red or blue, that the art
// under it does not set off by the contrast large type needs.
inline std::vector<std::string> faintLines(const std::vector<TextOnArt>& texts, double least = kCornerContrast) {
  std::vector<std::string> faults;
  for (const auto& t : texts) {
    const bool red = t.colour == textColourRed, blue = t.colour == textColourBlue;
    if ((!red && !blue) || t.contrast >= least) continue;
    std::ostringstream line;
    line.precision(2);
    line << std::fixed << (red ? "red" : "blue") << " text \"" << shownText(t.text) << "\" at (" << t.area.x
         << ", " << t.area.y << ", " << t.area.w << "x" << t.area.h << ") has a contrast of " << t.contrast
         << ":1 with the art under it, under " << least << ":1";
    faults.push_back(line.str());
  }
  return faults;
}

// The texts of the shown frame over its art drawn without them; nothing when
// the frame cannot be drawn.
inline std::optional<std::vector<TextOnArt>> shownTextsOnArt(Engine& engine) {
  const auto art = renderFrame(engine, false);
  if (!art) return std::nullopt;
  return artUnderTexts(engine, *art);
}

// The detail of the art that a group of buttons stands on: over the box that
// holds them all, grown by `margin`, drawn with the buttons and every text
// left out; nothing when no such button shows or the frame cannot be drawn.
inline std::optional<double> artAroundButtons(Engine& engine, const Group& within,
                                              const std::vector<std::string>& labels, float margin) {
  std::vector<DisplayObject*> buttons;
  std::optional<Rect> box;
  walk(within, [&](const DisplayObject& o) {
    if (!o.label || !o.shownOnScreen() || std::find(labels.begin(), labels.end(), o.label->text()) == labels.end())
      return;
    const Rect r = o.bounds();
    const float x = box ? std::min(box->x, r.x) : r.x, y = box ? std::min(box->y, r.y) : r.y;
    box = box ? Rect{x, y, std::max(box->right(), r.right()) - x, std::max(box->bottom(), r.bottom()) - y} : r;
    buttons.push_back(const_cast<DisplayObject*>(&o));  // hidden for this one drawing only
  });
  if (!box) return std::nullopt;
  for (DisplayObject* o : buttons) o->visible = false;
  const auto art = renderFrame(engine, false);
  for (DisplayObject* o : buttons) o->visible = true;
  if (!art) return std::nullopt;
  const Rect around{box->x - margin, box->y - margin, box->w + 2 * margin, box->h + 2 * margin};
  return artSpread(*art, pixelsOf(*art, around, engine.visibleRect()));
}

// Empty when every text stands on calm art.
inline std::vector<std::string> busyArtUnderTexts(Engine& engine, double limit = kCalmLimit) {
  const auto texts = shownTextsOnArt(engine);
  if (!texts) return {"the frame could not be drawn"};
  return busyLines(*texts, limit);
}

// Empty when every red or blue text reads on the art under it.
inline std::vector<std::string> faintCornerTexts(Engine& engine, double least = kCornerContrast) {
  const auto texts = shownTextsOnArt(engine);
  if (!texts) return {"the frame could not be drawn"};
  return faintLines(*texts, least);
}

// Both of the above from one drawing of the frame: every text on calm art,
// and the corners' colours set off from it.
inline std::vector<std::string> unreadableTexts(Engine& engine) {
  const auto texts = shownTextsOnArt(engine);
  if (!texts) return {"the frame could not be drawn"};
  auto faults = busyLines(*texts);
  for (auto& f : faintLines(*texts)) faults.push_back(std::move(f));
  return faults;
}

}  // namespace gm::testing
