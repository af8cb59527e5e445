#include "app/session.h"

#include "engine/sdl/paths.h"

namespace gm {

namespace fs = std::filesystem;

namespace {
Settings settingsFor(const SessionOptions& o) {
  auto env = o.env;
  if (o.autoplay) env["GLOVEMONT_DEBUG_AUTOPLAY"].assign(1, '1');
  return loadSettings(o.dataDir, env);
}
int64_t startEpoch(const SessionOptions& o) { return o.nowEpoch ? o.nowEpoch : SystemClock().epochSeconds(); }
}  // namespace

Session::Session(SessionOptions opts)
    : clock(startEpoch(opts)),
      engine(opts.assetDir.empty() ? defaultAssetDir() : opts.assetDir, clock, &clock),
      store(opts.dataDir),
      game(engine, analytics, ads, store, settingsFor(opts)) {
  if (opts.seed) game.random.useFixedSeeds(*opts.seed);
  else game.random.reseed(clock);
  start();
}

Session::~Session() { engine.scenes().shutdown(); }

void Session::start() {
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
  DisplayObject* found = nullptr;
  walk(engine.root(), [&](const DisplayObject& o) {
    if (o.label && o.label->text() == label && o.touchable() && o.shownOnScreen())
      found = const_cast<DisplayObject*>(&o);  // the topmost (last drawn) wins
  });
  if (!found) return false;
  const Rect b = found->bounds();
  engine.tap(b.x + b.w / 2, b.y + b.h / 2);
  return true;
}

std::vector<std::string> Session::texts() {
  std::vector<std::string> out;
  walk(engine.root(), [&](const DisplayObject& o) {
    if (auto t = dynamic_cast<const Text*>(&o); t && t->shownOnScreen()) out.push_back(t->text());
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
    if (!o.touchable() || !o.shownOnScreen()) return;
    ButtonInfo b;
    if (o.label) b.label = o.label->text();
    else if (auto img = dynamic_cast<const Image*>(&o)) b.label = img->path();
    else b.label = "(area)";
    const Rect r = o.bounds();
    b.x = r.x + r.w / 2;
    b.y = r.y + r.h / 2;
    out.push_back(b);
  });
  return out;
}

}  // namespace gm
