#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include "app/session.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/geometry.h"
#include "engine/sdl/paths.h"
#include "rules/boxer_text.h"
#include "rules/contracts.h"
#include "rules/negotiation.h"
#include "rules/world_gen.h"
#include "ui/colours.h"
#include "../support/background.h"
#include "../support/display_shapes.h"
#include "../support/full_history.h"
#include "../support/game_in_progress.h"

namespace gm::testing {
namespace {

namespace fs = std::filesystem;

using Shape = DisplayShape;
constexpr const auto& kShapes = kDisplayShapes;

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
    o.displayWidth = shape.w, o.displayHeight = shape.h;
    s = std::make_unique<Session>(o);
    setGameInProgress(s->game);
    return *s;
  }

  // The game's images, less those named, in a folder of their own.
  fs::path assetsWithout(std::initializer_list<const char*> leftOut) {
    const fs::path assets = dir / "assets";
    fs::create_directories(assets / "images");
    for (auto& e : fs::directory_iterator(defaultAssetDir() / "images"))
      fs::create_symlink(fs::absolute(e.path()), assets / "images" / e.path().filename());
    for (const char* name : leftOut) fs::remove(assets / "images" / name);
    return assets;
  }

  // Every fault of the shown frame, busy art or a faint corner's colour, each
  // line naming where it is; the frame is kept in the temporary folder for a look.
  void expectCalm(const std::string& place) {
    const auto faults = unreadableTexts(s->engine);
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
    // The fight itself, once the commentary runs.
    auto commentaryRuns = [&] {
      for (auto& t : g.texts())
        if (t == "--- --- ---") return false;
      return true;
    };
    for (int i = 0; i < 400 && !commentaryRuns(); ++i) g.wait(50);
    ASSERT_TRUE(commentaryRuns());
    g.wait(3000);
    expectCalm(std::string("the fight with commentary at ") + shape.name);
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

// The player's stable emptied, then the first n rookies signed on terms they accept.
void signRookies(World& w, int n) {
  for (int p = 1; p <= 3; ++p) {
    if (isBoxer(w.player.stableFighter[p])) w.boxer[w.player.stableFighter[p]].PlayerStable = 0;
    w.player.stableFighter[p] = noBoxer;
  }
  w.player.stableFighters = 0;
  for (int ranking = rookieZoneFirst; ranking < rookieZoneFirst + n; ++ranking) {
    const int licence = w.rankingSlot[ranking];
    const ContractDemands d = contractDemands(w.boxer[licence]);
    ASSERT_TRUE(signContract(w, licence, {d.fights, d.expectedRank, "World", d.expectedPurse}));
  }
}

// Screens whose texts change with the game: each in the state that shows the
// texts the plain walk does not (the stable choice's hint before any signing
// and its count once boxers are signed, the statistics card reached from the
// stable, the training screen, the records held by long names, the contract
// form edited and refused).
TEST_F(Backgrounds, ScreensInTheirOtherStatesAreCalmBehindTheirTexts) {
  struct State {
    const char* scene;
    const char* what;
    std::function<void(Game&)> set;
    std::function<void(Session&)> then = nullptr;  // taps once the screen shows
  };
  // Every step button up, several times over, and the offer made and refused.
  auto editAndOffer = [](Session& g) {
    for (int round = 0; round < 3; ++round)
      for (auto& b : g.buttons())
        if (b.label.rfind("images/button_115x60_+", 0) == 0) g.tapAt(b.x, b.y);
    ASSERT_TRUE(g.tap("Offer\nContract"));
  };
  const State states[] = {
      {"scripts.stable_choice", "before any signing", [](Game& g) { signRookies(g.world, 0); }},
      {"scripts.stable_choice", "with one boxer signed", [](Game& g) { signRookies(g.world, 1); }},
      {"scripts.stable_choice", "with three boxers signed", [](Game& g) { signRookies(g.world, 3); }},
      {"scripts.show_stats", "from the stable", [](Game& g) { g.handover.previousScreen = PreviousScreen::ShowStable; }},
      {"scripts.show_stats", "with five history rows",
       [](Game& g) {
         g.handover.statsIndex = StatsIndex::ranking(40);
         giveFullHistory(g.world.boxer[g.world.rankingSlot[40]]);
       }},
      {"scripts.stable_choice_stats", "with five history rows",
       [](Game& g) {
         g.handover.statsIndex = StatsIndex::ranking(95);
         giveFullHistory(g.world.boxer[g.world.rankingSlot[95]]);
       }},
      {"scripts.display_rankings", "on the last page", [](Game& g) { g.handover.pageStart = 91; }},
      {"scripts.stable_training", "of a stable boxer", [](Game& g) { g.handover.statsIndex = StatsIndex::licence(96); }},
      {"scripts.display_records", "with long holders' names",
       [](Game& g) {
         for (int r = 1; r <= 9; ++r) g.world.worldRecord[r].holder = "Maximilian-Alexander Featherstonehaugh";
       }},
      {"scripts.offer_contract", "edited, with the boxer's reply",
       [](Game& g) {
         signRookies(g.world, 0);
         g.handover.statsIndex = StatsIndex::ranking(95);
       },
       editAndOffer},
      {"scripts.offer_contract", "edited and refused",
       [](Game& g) {
         signRookies(g.world, 0);
         g.handover.statsIndex = StatsIndex::ranking(95);
       },
       [&](Session& g) {
         editAndOffer(g);
         // Through the replies, back to the form with its shortfalls in red.
         auto replying = [&] {
           bool shown = false;
           walk(g.engine.root(), [&](const DisplayObject& o) {
             if (auto i = dynamic_cast<const Image*>(&o); i && i->path() == "images/boxer_gym.jpg")
               shown = shown || o.shownOnScreen();
           });
           return shown;
         };
         for (int i = 0; i < 10 && replying(); ++i) g.tapAt(640, 300);
         ASSERT_FALSE(replying());
         ASSERT_EQ(g.scene(), "scripts.offer_contract");
       }},
  };
  for (const Shape& shape : kShapes) {
    for (const State& st : states) {
      Session& g = gameInProgress(shape);
      st.set(g.game);
      ASSERT_TRUE(g.go(st.scene)) << st.scene;
      g.wait(200);
      if (st.then) st.then(g);
      g.wait(50);
      expectCalm(std::string(st.scene) + " " + st.what + " at " + shape.name);
    }
  }
}

// The compare panel over a bout negotiation, its worse values in the red
// corner's colour: calm and readable on every display shape. The fight offer
// of the daily update opens the same panel.
TEST_F(Backgrounds, TheComparePanelIsCalmAndReadable) {
  for (const Shape& shape : kShapes) {
    Session& g = gameInProgress(shape);
    World& w = g.game.world;
    Boxer& own = w.boxer[96];
    Boxer& other = w.boxer[w.rankingSlot[own.Ranking - 3]];
    // Every row differs, so each side shows values in red.
    int* mine[] = {&own.Accuracy, &own.Awareness, &own.Chin, &own.Cuts, &own.Defence, &own.Determination,
                   &own.Dodging, &own.Footwork, &own.HandSpeed, &own.Intelligence, &own.Recovery, &own.Stamina,
                   &own.Strength, &own.Toughness};
    int* theirs[] = {&other.Accuracy, &other.Awareness, &other.Chin, &other.Cuts, &other.Defence,
                     &other.Determination, &other.Dodging, &other.Footwork, &other.HandSpeed, &other.Intelligence,
                     &other.Recovery, &other.Stamina, &other.Strength, &other.Toughness};
    for (int i = 0; i < 14; ++i) *mine[i] = i % 2 ? 20 : 1, *theirs[i] = i % 2 ? 1 : 20;
    g.game.handover.statsIndex = StatsIndex::ranking(own.Ranking);
    g.game.handover.bookIndex = other.Ranking;
    ASSERT_TRUE(g.go("scripts.stable_match_negotiate"));
    g.wait(50);
    ASSERT_TRUE(g.tap("Compare\nBoxers"));
    g.wait(50);
    ASSERT_TRUE(g.hasText("- Cut Resistance -"));
    expectCalm(std::string("the compare panel at ") + shape.name);
  }
}

// The check itself: the records room drawn over a background of hard stripes
// fails, naming the texts that stand on them.
TEST_F(Backgrounds, ABusyBackgroundIsCaught) {
  const fs::path assets = assetsWithout({"ralo_records_bkgnd.jpg"});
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

// The contrast check itself: a corner's colour on a ground, with a plate of
// ring canvas behind the whole text, behind half of it, or none.
TEST(CornerColours, AFaintCornerTextIsCaught) {
  const Color navy{0x1c / 255.f, 0x2b / 255.f, 0x4f / 255.f};
  const Color canvas{0xe9 / 255.f, 0xe4 / 255.f, 0xd8 / 255.f};
  const Color oldCard{0xdd / 255.f, 0xd6 / 255.f, 0xc6 / 255.f};
  enum class Plate { None, Half, Whole };
  struct Case {
    const char* what;
    Color ground;
    Plate plate;
    Color ink;
    bool caught;
  } cases[] = {
      {"blue on navy", navy, Plate::None, textColourBlue, true},
      {"red on navy", navy, Plate::None, textColourRed, false},
      {"white on navy", navy, Plate::None, textColourWhite, false},
      {"blue on a canvas plate", navy, Plate::Whole, textColourBlue, false},
      {"red on a canvas plate", navy, Plate::Whole, textColourRed, false},
      {"blue half off its plate", navy, Plate::Half, textColourBlue, true},
      {"red on the darker cream", oldCard, Plate::None, textColourRed, true},
  };
  for (const Case& c : cases) {
    ManualClock clock;
    Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};
    Group& g = engine.sceneLayer().addGroup();
    g.addRect(0, 0, kCanvasWidth, kCanvasHeight, c.ground).setAnchor(0, 0);
    Group& behind = g.addGroup();  // drawn before the name, as the art is
    Text& name = g.addText("1. Lou Marsh", 640, 480, 32);
    name.setColor(c.ink);
    const Rect a = name.drawnArea();
    if (c.plate != Plate::None)
      behind.addRect(a.x - 10, a.y - 6, c.plate == Plate::Whole ? a.w + 20 : a.w / 2, a.h + 12, canvas)
          .setAnchor(0, 0);
    const auto faults = faintCornerTexts(engine);
    EXPECT_EQ(!faults.empty(), c.caught) << c.what << (faults.empty() ? "" : ": " + faults[0]);
    if (c.caught && !faults.empty()) {
      EXPECT_NE(faults[0].find("text \"1. Lou Marsh\""), std::string::npos) << faults[0];
      EXPECT_NE(faults[0].find("under 3.00:1"), std::string::npos) << faults[0];
    }
  }
}

// And on the game's own art: the tale of the tape without its nameboards
// leaves the blue corner's name on the navy, where it is caught; the red one
// is dark enough there to pass.
TEST_F(Backgrounds, TheBlueCornerOnTheNavyIsCaught) {
  Session& g = gameInProgress(kShapes[0], assetsWithout({"name_plate_red.png", "name_plate_blue.png"}));
  ASSERT_TRUE(g.go("scripts.tale_of_tape"));
  g.wait(50);
  const World& w = g.game.world;
  const auto faults = faintCornerTexts(g.engine);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].rfind("blue text \"" + formatBoxerName(w.boxer[w.blueFighter[1]]) + "\"", 0), 0u) << faults[0];
  s.reset();
  Session& whole = gameInProgress(kShapes[0]);
  ASSERT_TRUE(whole.go("scripts.tale_of_tape"));
  whole.wait(50);
  EXPECT_TRUE(faintCornerTexts(whole.engine).empty());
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
