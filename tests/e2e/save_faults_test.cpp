#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "../support/background.h"
#include "../support/closed_folder.h"
#include "../support/display_shapes.h"
#include "../support/file_text.h"
#include "../support/layout.h"
#include "model/save_table.h"
#include "rules/schedule.h"
#include "scripts/shell/game_menu.h"
#include "scripts/shell/hub.h"
#include "scripts/shell/save_screen.h"
#include "shell_fixture.h"

namespace gm::testing {
namespace {

class SaveFaults : public ShellTest {
 protected:
  std::string fileText(int slot) const { return testing::fileText(file(slot)); }
  void writeFile(int slot, const std::string& text) const { std::ofstream(file(slot), std::ios::binary) << text; }

  // The data folder takes no file from here on: closed on disk where the
  // system allows it, else every save refused by the store.
  std::unique_ptr<ClosedFolder> closeFolder() {
    auto closed = std::make_unique<ClosedFolder>(dir_);
    if (!closed->closed) {
      std::cerr << "the folder stays open (" << closed->why << "); the store refuses every save instead\n";
      s_->store.failAt = [](JsonStore::SaveStep) { return true; };
    }
    return closed;
  }
  void openFolder(std::unique_ptr<ClosedFolder>& closed) {
    closed->open();
    s_->store.failAt = nullptr;
  }

  // The assistant stands on the screen (her figure shows).
  bool deliaShows() {
    bool shown = false;
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      if (auto img = dynamic_cast<const Image*>(&o))
        shown = shown || (img->path() == "images/delia_main_1.png" && o.shownOnScreen());
    });
    return shown;
  }
  // The shown text that is exactly this, or null.
  const Text* shownText(const std::string& text) {
    const Text* found = nullptr;
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      if (auto t = dynamic_cast<const Text*>(&o); t && t->text() == text && o.shownOnScreen()) found = t;
    });
    return found;
  }
  // Where the shown image of the button with this label stands, on top of any other of that label.
  std::optional<Rect> shownButton(const Group& within, const std::string& label) {
    std::optional<Rect> found;
    walk(within, [&](const DisplayObject& o) {
      if (o.label && o.label->text() == label && o.touchable() && o.shownOnScreen()) found = o.bounds();
    });
    return found;
  }

  void toMenu() {
    toHub();
    ASSERT_TRUE(s_->tap("Game\nMenu"));
    ASSERT_EQ(s_->scene(), "scripts.game_menu");
  }
  // On the save screen: slot n (unless already chosen), "Save", the confirmation.
  void confirmSave(int n, bool chosen = false) {
    if (n != 1 && !chosen) {
      ASSERT_TRUE(s_->tap(slotText(n)));
    }
    ASSERT_TRUE(s_->tap("Save"));
    ASSERT_TRUE(s_->tap("Confirm\n  Save\nSlot " + std::to_string(n) + "?"));
  }
  void confirmQuit() {
    ASSERT_TRUE(s_->tap("Quit"));
    ASSERT_TRUE(s_->tap(kQuitConfirmation));
  }
  static constexpr const char* kQuitConfirmation = "Tap here if you're sure you want to quit!";
};

// The refused saves' lines on stderr, kept out of the test's output; let go
// however the test ends, as a second capture would abort the run (and leave
// a closed folder behind).
struct QuietStderr {
  QuietStderr() { ::testing::internal::CaptureStderr(); }
  ~QuietStderr() { ::testing::internal::GetCapturedStderr(); }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
};

// A weekend's automatic save that the disk refuses, on a folder that takes no
// file or at each step of the save: the old automatic slot stays as it was,
// the assistant says so over the hub, and a tap on her (even one over a hub
// command) moves the day on as it would have gone. With a disk that takes the
// file, nothing is said and the day goes straight on.
TEST_F(SaveFaults, AWeekendSaveThatFailsIsSaidAndTheDayGoesOn) {
  struct Day {
    const char* dayText;
    bool emptyCorner;
    const char* scene;
    bool cancelled;  // eventCancelled after the hub; it comes in as true
  };
  const Day days[] = {{"Saturday", false, "scripts.pre_event_card", false},
                      {"Saturday", true, "scripts.daily_update", true},
                      {"Sunday", false, "scripts.daily_update", true}};
  using Step = JsonStore::SaveStep;
  const std::optional<Step> refusals[] = {std::nullopt, Step::open, Step::write, Step::sync, Step::rename};
  for (const Day& d : days) {
    for (const auto& refused : refusals) {
      SCOPED_TRACE(std::string(d.dayText) + (d.emptyCorner ? " with an empty corner" : "") + ", " +
                   (refused ? "refused at step " + std::to_string(static_cast<int>(*refused)) : "a closed folder"));
      Session& s = start();
      newWorld();
      World& w = s.game.world;
      if (std::string(d.dayText) == "Saturday") w.day = 18, w.dayText = "Saturday";
      if (d.emptyCorner) {  // the main event's boxers gone, as a save may hold it
        for (auto* corner : {&w.redFighter, &w.blueFighter}) {
          clearNextFight(w.boxer[(*corner)[5]]);
          (*corner)[5] = noBoxer;
        }
        w.matchesBooked[1] = 4;
      }
      ASSERT_TRUE(autoSaveGame(w, s.clock, s.store));
      const std::string old = fileText(autoSaveSlot);
      w.boxer[5].Wins += 1;  // the world has moved on since the last save
      s.game.handover.eventCancelled = true;
      toHub();

      std::unique_ptr<ClosedFolder> closed;
      if (refused) s.store.failAt = [step = *refused](Step at) { return at == step; };
      else closed = closeFolder();
      ::testing::internal::CaptureStderr();
      ASSERT_TRUE(s.tap("Advance\nGame"));
      const std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_NE(err.find("boxingGameSaveTableAuto.json is unchanged"), std::string::npos) << err;
      EXPECT_EQ(s.scene(), "scripts.game");
      EXPECT_NE(shownText(autoSaveFailedText), nullptr);
      EXPECT_TRUE(deliaShows());
      EXPECT_EQ(fileText(autoSaveSlot), old);
      EXPECT_TRUE(s.game.handover.eventCancelled);
      s.wait(5000);  // she waits for the player
      EXPECT_EQ(s.scene(), "scripts.game");

      ASSERT_TRUE(s.tap("Records"));
      EXPECT_EQ(s.scene(), d.scene);
      EXPECT_EQ(s.game.handover.eventCancelled, d.cancelled);
      EXPECT_EQ(fileText(autoSaveSlot), old);

      // The disk takes the file again: straight on, nothing said, the world saved.
      if (closed) openFolder(closed);
      s.store.failAt = nullptr;
      s.game.handover.eventCancelled = true;
      toHub();
      ASSERT_TRUE(s.tap("Advance\nGame"));
      EXPECT_EQ(s.scene(), d.scene);
      EXPECT_FALSE(deliaShows());
      EXPECT_EQ(s.game.handover.eventCancelled, d.cancelled);
      EXPECT_EQ(worldFromSaveTable(nlohmann::json::parse(fileText(autoSaveSlot))), w);
      s_.reset();
      std::filesystem::remove_all(dir_);
    }
  }
}

// The real road on a Sunday: past her notice the daily update moves the date
// on as it always does.
TEST_F(SaveFaults, PastTheNoticeTheRealDayIsPlayed) {
  Session& s = start(false, false);
  newWorld();
  toHub();
  auto closed = closeFolder();
  const QuietStderr quiet;
  ASSERT_TRUE(s.tap("Advance\nGame"));
  EXPECT_NE(shownText(autoSaveFailedText), nullptr);
  EXPECT_TRUE(s.hasText("Sunday 12.4.2015"));
  s.tapAt(640, 300);
  EXPECT_EQ(s.scene(), "scripts.daily_update");
  s.wait(200);
  EXPECT_TRUE(s.hasText("Monday 13.4.2015"));
  EXPECT_EQ(s.game.world.dayText, "Monday");
  EXPECT_FALSE(fileExists(autoSaveSlot));
}

// Under auto-play the notice shows for a second and play goes on by itself.
TEST_F(SaveFaults, UnderAutoPlayTheNoticeMovesOnByItself) {
  Session& s = start(true);
  newWorld();
  s.game.world.day = 18, s.game.world.dayText = "Saturday";
  auto closed = closeFolder();
  const QuietStderr quiet;
  toHub();
  s.wait(1050);  // the hub's own second
  EXPECT_EQ(s.scene(), "scripts.game");
  EXPECT_NE(shownText(autoSaveFailedText), nullptr);
  s.wait(1000);
  EXPECT_EQ(s.scene(), "scripts.pre_event_card");
  EXPECT_FALSE(s.game.handover.eventCancelled);
  EXPECT_FALSE(fileExists(autoSaveSlot));
}

// A well-formed save whose names no screen could hold is not offered, and
// the one line on stderr says which text is at fault.
TEST_F(SaveFaults, ASaveWithAnOverlongTextShowsAsEmpty) {
  struct Case {
    const char* field;
    void (*damage)(World&);
  };
  const Case cases[] = {
      {"boxer[7].FirstName", [](World& w) { w.boxer[7].FirstName = std::string(1'000'000, 'a'); }},
      {"boxer[7].Surname", [](World& w) { w.boxer[7].Surname = std::string(nameBound + 1, 'b'); }},
      {"boxer[7].History[2].Opponent", [](World& w) { w.boxer[7].History[2].Opponent = std::string(500, 'c'); }},
      {"boxer[7].History[1].Note", [](World& w) { w.boxer[7].History[1].Note = std::string(noteBound + 1, 'd'); }},
      {"worldRecord[4].holder", [](World& w) { w.worldRecord[4].holder = std::string(fullNameBound + 1, 'e'); }},
      {"player.HighestRankName", [](World& w) { w.player.HighestRankName = std::string(1000, 'f'); }},
      {"boxer[7].FirstName", [](World& w) { w.boxer[7].FirstName = "Line\nbreak"; }},
  };
  Session& s = start(false, false);
  newWorld();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    World bad = s.game.world;
    c.damage(bad);
    writeFile(1, saveTable(bad).dump());
    ASSERT_TRUE(s.go("scripts.start"));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s.go("scripts.start_load_game"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(slotText(1), "SLOT 1 - EMPTY");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err.substr(0, 300);
    EXPECT_NE(err.find(c.field), std::string::npos) << err.substr(0, 300);
    EXPECT_LT(err.size(), 300u);
  }
  // The longest texts the bounds allow load and show.
  World longest = s.game.world;
  longest.boxer[longest.rankingSlot[1]].FirstName = std::string(nameBound, 'W');
  longest.boxer[longest.rankingSlot[1]].Surname = std::string(nameBound, 'W');
  writeFile(1, saveTable(longest).dump());
  ASSERT_TRUE(s.go("scripts.start"));
  ASSERT_TRUE(s.go("scripts.start_load_game"));
  EXPECT_EQ(slotText(1).rfind("SLOT 1 - MANUAL SAVE", 0), 0u);
  ASSERT_TRUE(restoreGame(s.game.world, s.store, 1));
  s.game.handover.pageStart = 1;
  ASSERT_TRUE(s.go("scripts.display_rankings"));
  bool shown = false;
  for (auto& t : s.texts()) shown = shown || t.find(std::string(nameBound, 'W')) != std::string::npos;
  EXPECT_TRUE(shown);
}

// A file of the right shape whose bouts overlap is refused whole.
TEST_F(SaveFaults, ASaveThatBooksABoxerTwiceIsRefused) {
  Session& s = start();
  newWorld();
  World bad = s.game.world;
  bad.redFighter[6] = bad.redFighter[1];
  bad.blueFighter[6] = bad.blueFighter[2];
  bad.matchesBooked[2] = 1;
  writeFile(2, saveTable(bad).dump());
  const World before = s.game.world;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(restoreGame(s.game.world, s.store, 2));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("stands in bout slots 1 and 6"), std::string::npos) << err;
  EXPECT_EQ(s.game.world, before);
}

// A manual save the disk refuses is said, naming the slot; the slot keeps
// what it held, and a tap leaves the player on the save screen as after any
// save. With a disk that takes the file, nothing is said.
TEST_F(SaveFaults, AManualSaveThatFailsIsSaidNamingTheSlot) {
  struct Case {
    int slot;
    bool held;  // the slot held a save before
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{2, true}}) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + (c.held ? ", held a save" : ", empty"));
    Session& s = start();
    newWorld();
    if (c.held) {
      ASSERT_TRUE(saveGameToSlot(s.game.world, s.clock, s.store, c.slot));
    }
    const std::string before = c.held ? fileText(c.slot) : "";
    s.wait(2000);
    s.game.world.boxer[5].Wins += 1;  // the world has moved on since
    toMenu();
    ASSERT_TRUE(s.tap("Save"));
    const std::string label = slotText(c.slot);

    auto closed = closeFolder();
    {
      const QuietStderr quiet;
      confirmSave(c.slot);
    }
    const std::string said = saveFailedText(c.slot);
    EXPECT_NE(said.find("slot " + std::to_string(c.slot)), std::string::npos) << said;
    EXPECT_NE(shownText(said), nullptr);
    EXPECT_TRUE(deliaShows());
    EXPECT_EQ(s.scene(), "scripts.save_screen");
    EXPECT_EQ(fileExists(c.slot), c.held);
    if (c.held) {
      EXPECT_EQ(fileText(c.slot), before);
    }
    // Behind her the labels are rebuilt and the confirmation is gone.
    EXPECT_EQ(slotText(c.slot), label);
    EXPECT_FALSE(s.hasText("Confirm\n  Save\nSlot " + std::to_string(c.slot) + "?"));

    // Her notice takes the tap, even one over the screen's "Back".
    ASSERT_TRUE(s.tap("Back"));
    EXPECT_EQ(s.scene(), "scripts.save_screen");
    EXPECT_EQ(shownText(said), nullptr);
    EXPECT_FALSE(deliaShows());

    // The disk takes the file again: the save is made and nothing is said.
    openFolder(closed);
    confirmSave(c.slot, true);
    EXPECT_EQ(s.scene(), "scripts.save_screen");
    EXPECT_FALSE(deliaShows());
    EXPECT_EQ(shownText(said), nullptr);
    EXPECT_EQ(worldFromSaveTable(nlohmann::json::parse(fileText(c.slot))), s.game.world);
    EXPECT_NE(slotText(c.slot), label);
    s_.reset();
    std::filesystem::remove_all(dir_);
  }
}

// A quit that cannot write the automatic slot stays on the menu while the
// assistant says so; "Back" leaves the menu as it stood, "Quit\nAnyway" quits
// as the normal quit does. With a disk that takes the file, the quit goes
// straight on.
TEST_F(SaveFaults, AQuitThatCannotSaveIsSaidAndMayBeMadeAnyway) {
  Session& s = start();
  newWorld();
  s.game.world.dayText = "Wednesday";
  toMenu();
  s.game.handover.adState = "loaded";
  auto closed = closeFolder();
  auto quiet = std::make_unique<QuietStderr>();
  confirmQuit();
  EXPECT_EQ(s.scene(), "scripts.game_menu");
  EXPECT_NE(shownText(quitUnsavedText), nullptr);
  EXPECT_TRUE(deliaShows());
  EXPECT_EQ(adCalls("loadInterstitial"), 0);
  EXPECT_EQ(s.game.handover.adState, "loaded");
  EXPECT_FALSE(fileExists(autoSaveSlot));

  // "Back": the menu as it stood, its quit confirmation still up.
  ASSERT_TRUE(s.tap("Back"));
  EXPECT_EQ(s.scene(), "scripts.game_menu");
  EXPECT_EQ(shownText(quitUnsavedText), nullptr);
  EXPECT_FALSE(deliaShows());
  EXPECT_TRUE(s.hasText(kQuitConfirmation));
  EXPECT_FALSE(s.hasText("Quit"));
  EXPECT_EQ(adCalls("loadInterstitial"), 0);

  // Tried again, and quit anyway.
  ASSERT_TRUE(s.tap(kQuitConfirmation));
  EXPECT_NE(shownText(quitUnsavedText), nullptr);
  ASSERT_TRUE(s.tap("Quit\nAnyway"));
  quiet.reset();
  EXPECT_EQ(s.scene(), "scripts.show_inter_ad_quit");
  EXPECT_EQ(s.game.handover.adState, "null");
  EXPECT_EQ(adCalls("loadInterstitial"), 1);
  EXPECT_FALSE(fileExists(autoSaveSlot));

  // A disk that takes the file: straight on to the ad wait, the game saved.
  openFolder(closed);
  toMenu();
  s.game.handover.adState = "loaded";
  confirmQuit();
  EXPECT_EQ(s.scene(), "scripts.show_inter_ad_quit");
  EXPECT_EQ(s.game.handover.adState, "null");
  EXPECT_EQ(adCalls("loadInterstitial"), 2);
  EXPECT_FALSE(deliaShows());
  EXPECT_EQ(worldFromSaveTable(nlohmann::json::parse(fileText(autoSaveSlot))), s.game.world);
}

// The three notices at every display shape: the text whole in the visible
// area, clear of the buttons and on calm art; the quit's buttons whole, clear
// of each other, of her figure and portrait, on her panel's calm face; each
// tap doing what it says.
TEST_F(SaveFaults, TheUnsavedNoticesFitEveryDisplayShape) {
  Session& s = start();
  newWorld();
  s.game.world.day = 18, s.game.world.dayText = "Saturday";
  auto closed = closeFolder();
  const QuietStderr quiet;
  for (const auto& shape : kDisplayShapes) {
    SCOPED_TRACE(shape.name);
    useDisplay(s.engine, shape);
    const Rect v = shape.visible();

    toHub();
    ASSERT_TRUE(s.tap("Advance\nGame"));
    const Text* hubSaid = shownText(autoSaveFailedText);
    ASSERT_NE(hubSaid, nullptr);
    EXPECT_TRUE(holds(v, hubSaid->bounds()));
    for (auto& f : dialogueLayoutFaults(s.engine, *hubSaid->parent()->parent())) ADD_FAILURE() << f;
    for (auto& f : unreadableTexts(s.engine)) ADD_FAILURE() << f;
    s.tapAt(v.x + v.w / 2, v.y + 20);
    EXPECT_EQ(s.scene(), "scripts.pre_event_card");

    ASSERT_TRUE(s.go("scripts.save_screen"));
    confirmSave(2);
    const Text* said = shownText(saveFailedText(2));
    ASSERT_NE(said, nullptr);
    EXPECT_TRUE(holds(v, said->bounds()));
    for (auto& f : dialogueLayoutFaults(s.engine, *said->parent()->parent())) ADD_FAILURE() << f;
    for (auto& f : unreadableTexts(s.engine)) ADD_FAILURE() << f;
    s.tapAt(v.x + v.w / 2, v.y + 20);
    EXPECT_EQ(shownText(saveFailedText(2)), nullptr);
    EXPECT_EQ(s.scene(), "scripts.save_screen");

    ASSERT_TRUE(s.go("scripts.game_menu"));
    confirmQuit();
    const Text* quitSaid = shownText(quitUnsavedText);
    ASSERT_NE(quitSaid, nullptr);
    const Group& notice = *quitSaid->parent()->parent();
    const Rect text = quitSaid->bounds();
    EXPECT_TRUE(holds(v, text));
    std::vector<Rect> art;  // her figure and her portrait
    std::optional<Rect> panel;
    walk(*quitSaid->parent(), [&](const DisplayObject& o) {
      auto img = dynamic_cast<const Image*>(&o);
      if (!img || img->path() == "images/office_1.jpg") return;
      if (img->path() == "images/dialogue_bkgnd.png") panel = o.bounds();
      else art.push_back(o.bounds());
    });
    EXPECT_EQ(art.size(), 2u);
    ASSERT_TRUE(panel);
    const auto quitAnyway = shownButton(notice, "Quit\nAnyway"), back = shownButton(notice, "Back");
    ASSERT_TRUE(quitAnyway && back);
    EXPECT_FALSE(overlaps(*quitAnyway, *back));
    EXPECT_LT(quitAnyway->y, back->y);
    for (const Rect& b : {*quitAnyway, *back}) {
      EXPECT_TRUE(holds(v, b));
      EXPECT_TRUE(holds(*panel, b));
      EXPECT_FALSE(overlaps(b, text));
      for (const Rect& a : art) EXPECT_FALSE(overlaps(b, a));
    }
    // Nothing of the office shows around or between them.
    const auto around = artAroundButtons(s.engine, notice, {"Quit\nAnyway", "Back"}, 12);
    ASSERT_TRUE(around);
    EXPECT_LE(*around, kCalmLimit);
    for (auto& f : dialogueLayoutFaults(s.engine, notice)) ADD_FAILURE() << f;
    for (auto& f : unreadableTexts(s.engine)) ADD_FAILURE() << f;
    ASSERT_TRUE(s.tap("Back"));
    EXPECT_EQ(s.scene(), "scripts.game_menu");
    EXPECT_EQ(shownText(quitUnsavedText), nullptr);
    ASSERT_TRUE(s.tap(kQuitConfirmation));
    ASSERT_TRUE(s.tap("Quit\nAnyway"));
    EXPECT_EQ(s.scene(), "scripts.show_inter_ad_quit");
  }
}

}  // namespace
}  // namespace gm::testing
