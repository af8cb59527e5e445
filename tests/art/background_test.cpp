#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include "app/session.h"
#include "engine/geometry.h"
#include "engine/sdl/paths.h"
#include "rules/contracts.h"
#include "rules/world_gen.h"
#include "../support/background.h"

namespace gm::testing {
namespace {

namespace fs = std::filesystem;

struct Shape {
  const char* name;
  int w, h;  // a window of this shape, fitted as the game fits it
};
const Shape kShapes[] = {{"4:3", 1024, 768}, {"16:9", 1920, 1080}, {"19.5:9", 2532, 1170}};

struct Backgrounds : ::testing::Test {
  fs::path dir;
  std::unique_ptr<Session> s;

  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("glovemont-backgrounds-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  void TearDown() override {
    s.reset();
    fs::remove_all(dir);
  }

  // A game in progress on a display of this shape: a world, two boxers of the
  // player's, the first card booked.
  Session& gameInProgress(const Shape& shape, const fs::path& assets = {}) {
    s.reset();
    SessionOptions o;
    o.dataDir = dir / "data";
    o.assetDir = assets;
    o.seed = 5;
    o.nowEpoch = 1700000000;
    s = std::make_unique<Session>(o);
    s->engine.setVisibleRect(fitCanvas(shape.w, shape.h).visible);
    World& w = s->game.world;
    generateWorld(w, s->game.random, s->game.clock);
    for (int licence : {96, 99}) {
      w.boxer[licence].PlayerStable = 1;
      startContract(w.boxer[licence], standardContractTerms(w.boxer[licence].Age, 96));
    }
    w.player.stableFighter[1] = 96;
    w.player.stableFighter[2] = 99;
    w.player.stableFighters = 2;
    calculateInitialCards(w, s->game.random, s->game.handover);
    s->game.handover.eventIndex = 1;
    return *s;
  }

  // Every fault of the shown frame, each line naming where it is; the frame
  // is kept in the temporary folder for a look.
  void expectCalm(const std::string& place) {
    const auto faults = busyArtUnderTexts(s->engine);
    if (faults.empty()) return;
    std::string file = place;
    for (char& c : file)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    const fs::path png = fs::temp_directory_path() / ("glovemont-busy-" + file + ".png");
    renderToPng(s->engine, png.string());
    for (const auto& f : faults) ADD_FAILURE() << place << ": " << f << " (frame: " << png.string() << ")";
  }
};

// Every scene in the registry, as the driver's `go` reaches it, on every display shape.
TEST_F(Backgrounds, EveryRegisteredSceneIsCalmBehindItsTexts) {
  std::vector<std::string> names;
  {
    SessionOptions o;
    o.dataDir = dir / "probe";
    Session probe(o);
    names = probe.engine.scenes().names();
  }
  ASSERT_GT(names.size(), 20u);
  for (const Shape& shape : kShapes) {
    for (const auto& name : names) {
      Session& g = gameInProgress(shape);
      ASSERT_TRUE(g.go(name)) << name;
      g.wait(200);
      const std::string shown = g.scene();
      expectCalm(name + (shown == name ? "" : " (now " + shown + ")") + " at " + shape.name);
    }
  }
}

// The fight's panels for a bout between two of the player's boxers: the choice
// of sides, the tactics and the corner between rounds.
TEST_F(Backgrounds, TheFightsPanelsAreCalmBehindTheirTexts) {
  for (const Shape& shape : kShapes) {
    Session& g = gameInProgress(shape);
    World& w = g.game.world;
    Handover& h = g.game.handover;
    for (int licence : {w.redFighter[1], w.blueFighter[1]}) {
      Boxer& b = w.boxer[licence];
      b.PlayerStable = 1;
      startContract(b, ContractTerms{4, 40, 90, "None"});
      // Soft punchers with hard chins, so the first round is sure to reach the corner.
      b.Strength = 1, b.HandSpeed = 1, b.Chin = 20, b.Toughness = 20, b.Cuts = 20;
    }
    const Boxer& red = w.boxer[w.redFighter[1]];
    h.snapshot.redFirstName = red.FirstName, h.snapshot.redSurname = red.Surname, h.snapshot.redRank = red.Ranking;
    const Boxer& blue = w.boxer[w.blueFighter[1]];
    h.snapshot.blueFirstName = blue.FirstName, h.snapshot.blueSurname = blue.Surname,
    h.snapshot.blueRank = blue.Ranking;
    h.matchRunning = 1, h.watchFight = true, h.attendEvent = true;
    ASSERT_TRUE(g.go("scripts.run_match"));
    g.wait(50);
    expectCalm(std::string("the choice of sides at ") + shape.name);
    ASSERT_TRUE(g.tap(red.FirstName + " " + red.Surname));
    g.wait(50);
    expectCalm(std::string("the tactics at ") + shape.name);
    ASSERT_TRUE(g.tap("Slugger"));
    auto cornerShown = [&] {
      for (auto& b : g.buttons())
        if (b.label == "Return to\nFight") return true;
      return false;
    };
    for (int i = 0; i < 20000 && !cornerShown() && g.scene() == "scripts.run_match"; ++i) g.wait(50);
    ASSERT_TRUE(cornerShown());
    expectCalm(std::string("the corner at ") + shape.name);
  }
}

// Screens whose texts change with the game: each in the state that shows the
// texts the plain walk does not (the stable choice's hint before any signing,
// the statistics card reached from the stable).
TEST_F(Backgrounds, ScreensInTheirOtherStatesAreCalmBehindTheirTexts) {
  struct State {
    const char* scene;
    const char* what;
    std::function<void(Game&)> set;
  };
  const State states[] = {
      {"scripts.stable_choice", "before any signing",
       [](Game& g) {
         for (int p = 1; p <= 3; ++p) g.world.player.stableFighter[p] = noBoxer;
         g.world.player.stableFighters = 0;
       }},
      {"scripts.show_stats", "from the stable", [](Game& g) { g.handover.previousScreen = "showStable"; }},
      {"scripts.display_rankings", "on the last page", [](Game& g) { g.handover.pageStart = 91; }},
  };
  for (const Shape& shape : kShapes) {
    for (const State& st : states) {
      Session& g = gameInProgress(shape);
      st.set(g.game);
      ASSERT_TRUE(g.go(st.scene)) << st.scene;
      g.wait(200);
      expectCalm(std::string(st.scene) + " " + st.what + " at " + shape.name);
    }
  }
}

// The check itself: the records room drawn over a background of hard stripes
// fails, naming the texts that stand on them.
TEST_F(Backgrounds, ABusyBackgroundIsCaught) {
  const fs::path assets = dir / "assets";
  fs::create_directories(assets / "images");
  for (auto& e : fs::directory_iterator(defaultAssetDir() / "images"))
    fs::create_symlink(fs::absolute(e.path()), assets / "images" / e.path().filename());
  fs::remove(assets / "images" / "ralo_records_bkgnd.jpg");
  Frame stripes;
  stripes.w = 1280, stripes.h = 962;
  stripes.argb.resize(1280 * 962);
  for (int y = 0; y < 962; ++y)
    for (int x = 0; x < 1280; ++x) stripes.argb[y * 1280 + x] = ((x / 6 + y / 6) % 2) ? 0xff1c2b4f : 0xffd4a017;
  ASSERT_TRUE(writePng(stripes, (assets / "images" / "ralo_records_bkgnd.jpg").string()));

  Session& g = gameInProgress(kShapes[0], assets);
  ASSERT_TRUE(g.go("scripts.display_records"));
  g.wait(50);
  ASSERT_TRUE(g.engine.images().missing().empty());
  const auto faults = busyArtUnderTexts(g.engine);
  std::string all;
  for (auto& f : faults) all += f + "\n";
  EXPECT_GE(faults.size(), 9u) << all;
  EXPECT_NE(all.find("text \"Date Set:\""), std::string::npos) << all;
  EXPECT_NE(all.find("stands on busy art"), std::string::npos) << all;
  // The buttons' own art stays calm under their labels.
  EXPECT_EQ(all.find("text \"Back\""), std::string::npos) << all;
}

// The dialogue panel reaches the right edge of every display shape, and is
// opaque wherever its text may stand, so the figure behind never shows through.
TEST_F(Backgrounds, TheDialoguePanelIsOpaqueAndSpansTheScreen) {
  for (const Shape& shape : kShapes) {
    Session& g = gameInProgress(shape);
    ASSERT_TRUE(g.go("scripts.intro"));
    g.wait(50);
    const Image* panel = nullptr;
    walk(g.engine.root(), [&](const DisplayObject& o) {
      if (auto i = dynamic_cast<const Image*>(&o); i && i->path() == "images/dialogue_bkgnd.png") panel = i;
    });
    ASSERT_NE(panel, nullptr);
    const Rect v = g.engine.visibleRect(), b = panel->bounds();
    EXPECT_LE(b.x, v.x) << shape.name;
    EXPECT_GE(b.right(), v.right()) << shape.name;
  }
  SDL_Surface* loaded = IMG_Load((defaultAssetDir() / "images" / "dialogue_bkgnd.png").c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* p = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(p, nullptr);
  int seeThrough = 0;
  // Right of the rounded left end, below the rim, to the foot of the panel's face.
  for (int y = 4; y < 324; ++y)
    for (int x = 30; x < p->w; ++x)
      seeThrough += (static_cast<const uint32_t*>(p->pixels)[y * (p->pitch / 4) + x] >> 24) != 0xff;
  SDL_FreeSurface(p);
  EXPECT_EQ(seeThrough, 0);
}

}  // namespace
}  // namespace gm::testing
