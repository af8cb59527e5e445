/*
 * Builds a whole game on a manual clock and lets a caller drive it by button label and read back
 * what the display shows. The constructor settles the settings, the random seeds and the display
 * size before start-up runs. Tapping and the listings of texts and buttons walk the engine's
 * object tree afresh on each call and share one visibility test, so a returned position holds only
 * until the screen changes.
 */
#include "app/session.h"

#include <algorithm>

#include "engine/sdl/paths.h"

namespace gm {

namespace fs = std::filesystem;

namespace {
Settings settingsFor(const SessionOptions& o) {
  auto env = o.env;
  // Set on a copy of the caller's values, and after them, so autoplay wins over an entry of the
  // same name.
  if (o.autoplay) env["GLOVEMONT_DEBUG_AUTOPLAY"].assign(1, '1');
  return loadSettings(o.dataDir, env);
}
int64_t startEpoch(const SessionOptions& o) { return o.nowEpoch ? o.nowEpoch : SystemClock().epochSeconds(); }

// The part of an object's box that the display shows; nothing when it lies wholly beyond the visible area.
std::optional<Rect> shownPart(const DisplayObject& o, const Rect& v) {
  if (!o.shownOnScreen()) return std::nullopt;
  const Rect b = o.bounds();
  const float x0 = std::max(b.x, v.x), y0 = std::max(b.y, v.y);
  const float x1 = std::min(b.right(), v.right()), y1 = std::min(b.bottom(), v.bottom());
  // Strictly less, so a box that only touches the edge still counts, with a part of zero width or
  // height. A box from x 1200 to 1300 in an area ending at 1280 gives 1200 to 1280, and its centre
  // is 1240, not 1250.
  if (x1 < x0 || y1 < y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Session::Session(SessionOptions opts)
    : clock(startEpoch(opts)),
      engine(opts.assetDir.empty() ? defaultAssetDir() : opts.assetDir, clock, &clock),
      store(opts.dataDir),
      game(engine, analytics, ads, store, settingsFor(opts)) {
  if (opts.seed) game.random.useFixedSeeds(*opts.seed);
  else game.random.reseed(clock);
  engine.setDisplaySize(opts.displayWidth, opts.displayHeight);
  start();
}

// The scenes are shut down in the body, while the game, store and clock members still exist.
Session::~Session() { engine.scenes().shutdown(); }

void Session::start() {
  // The constructor has already started the game, so a later call does nothing.
  if (started_) return;
  started_ = true;
  startUp(game, console);
}

bool Session::go(const std::string& name) {
  bool ok = false;
  engine.event([&] { ok = engine.scenes().go(name); });
  return ok;
}

bool Session::tap(const std::string& label) {
  std::optional<Rect> found;
  walk(engine.root(), [&](const DisplayObject& o) {
    if (!o.label || o.label->text() != label || !o.touchable()) return;
    if (auto part = shownPart(o, engine.visibleRect())) found = part;  // the last drawn wins, wherever it stands
  });
  if (!found) return false;
  // Tapped after the walk, so nothing the tap sets off can alter the tree while it is being
  // walked.
  engine.tap(found->x + found->w / 2, found->y + found->h / 2);
  return true;
}

std::vector<std::string> Session::texts() {
  std::vector<std::string> out;
  walk(engine.root(), [&](const DisplayObject& o) {
    if (auto t = dynamic_cast<const Text*>(&o); t && shownPart(o, engine.visibleRect())) out.push_back(t->text());
  });
  return out;
}

bool Session::hasText(const std::string& text) {
  for (auto& t : texts())
    if (t == text) return true;
  return false;
}

std::vector<ButtonInfo> Session::buttons() {
  std::vector<ButtonInfo> out;
  walk(engine.root(), [&](const DisplayObject& o) {
    if (!o.touchable()) return;
    const auto part = shownPart(o, engine.visibleRect());
    if (!part) return;
    ButtonInfo b;
    if (o.label) b.label = o.label->text();
    else if (auto img = dynamic_cast<const Image*>(&o)) b.label = img->path();
    else b.label = "(area)";
    b.x = part->x + part->w / 2;
    b.y = part->y + part->h / 2;
    out.push_back(b);
  });
  return out;
}

}  // namespace gm
