/*
 * Drives the save and load screens through taps on a session running on virtual time, then checks
 * the screen texts, the files on disk, the event log and the world in memory. A typical test calls
 * start(), builds a world with newWorld() and goes through the hub and game menu to a slot. It
 * then saves or loads there and compares whole worlds or raw file text. Two ways of loading are
 * covered: from the game menu, which keeps the world as saved, and from the title screen, which
 * repairs bookings and the stable count and passes through an ad scene.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../support/file_text.h"
#include "engine/numbers.h"
#include "model/save_table.h"
#include "scripts/shell/slot_list.h"
#include "shell_fixture.h"

namespace gm::testing {
namespace {

// The helpers work on s_, which is null until start() has run, so a test calls start() before any
// of them. SetUp of the base only clears the data folder.
class SaveLoad : public ShellTest {
 protected:
  // The moment of saving as a slot label shows it.
  std::string savedAt() {
    // Reads the virtual clock at the call, so it has to be called right before the confirming tap,
    // with no wait between, for the seconds to match the label.
    const LocalTime t = s_->clock.localTime();
    return std::to_string(t.day) + "." + std::to_string(t.month) + "." + std::to_string(t.year) + " " +
           twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
  }
  // Returns void because the ASSERT_* macros need it; a failing one leaves this helper, not the
  // test that called it.
  void toMenu() {
    toHub();
    ASSERT_TRUE(s_->tap("Game\nMenu"));
    ASSERT_EQ(s_->scene(), "scripts.game_menu");
  }
  // Hub, game menu, save screen, slot n, "Save", the confirmation.
  void saveTo(int n) {
    toMenu();
    ASSERT_TRUE(s_->tap("Save"));
    ASSERT_EQ(s_->scene(), "scripts.save_screen");
    // Slot 1 is already chosen when the screen opens. The others are tapped by their current
    // label, whatever it says, so this works for empty and used slots alike.
    if (n != 1) {
      ASSERT_TRUE(s_->tap(slotText(n)));
    }
    ASSERT_TRUE(s_->tap("Save"));
    ASSERT_TRUE(s_->tap("Confirm\n  Save\nSlot " + std::to_string(n) + "?"));
  }
  // Where slot n of a list of `count` stands.
  void tapSlot(int n, int count) {
    // Slots are centred on the middle of the canvas. With count 2 the centre is 1.5, so slot 2
    // lies half a step below the middle; with count 3 it is 2, so slot 1 lies one step above.
    // Dividing by 2.0f keeps that half.
    s_->tapAt(slotListX, kCanvasHeight / 2 + (n - (count + 1) / 2.0f) * slotStep);
  }
  // The qualifier is needed: the member's own name hides the free function, which takes a path.
  std::string fileText(int slot) const { return testing::fileText(file(slot)); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next step. Existing content is replaced.
  void writeFile(int slot, const std::string& text) const { std::ofstream(file(slot), std::ios::binary) << text; }
};

// What memory holds before a load: a world not yet generated. (A named object
// rather than World{}, which GCC 12 wrongly warns about when optimising.)
const World& freshWorld() {
  // Built on the first call and kept, so the reference stays valid and tests can copy from it
  // repeatedly.
  static const World fresh;
  return fresh;
}

TEST_F(SaveLoad, GameMenuQuitThenBackAndTheConfirmationIsGoneNextTime) {
  Session& s = start();
  newWorld();
  toMenu();
  EXPECT_TRUE(s.hasText("Sunday 12.4.2015"));
  const std::string confirm = "Tap here if you're sure you want to quit!";
  EXPECT_FALSE(s.hasText(confirm));
  ASSERT_TRUE(s.tap("Quit"));
  EXPECT_FALSE(s.hasText("Quit"));
  EXPECT_TRUE(s.hasText(confirm));
  // The confirmation stands as far from "Save" as "Load" does, on the opposite side. With Load at
  // 100 and Save at 300 it would be at 500.
  EXPECT_EQ(button(confirm).x, button("Save").x + (button("Save").x - button("Load").x));
  ASSERT_TRUE(s.tap("Back"));
  EXPECT_EQ(s.scene(), "scripts.game");
  // Asking to quit and then going back must not write the automatic save.
  EXPECT_FALSE(fileExists(autoSaveSlot));
  ASSERT_TRUE(s.tap("Game\nMenu"));
  EXPECT_TRUE(s.hasText("Quit"));
  EXPECT_FALSE(s.hasText(confirm));
}

TEST_F(SaveLoad, ConfirmedQuitSavesOnAWeekdayAndAsksForAnInterstitial) {
  Session& s = start();
  newWorld();
  s.game.world.dayText = "Wednesday";
  toMenu();
  // Set to a value the quit has to overwrite, so the "null" below shows that quitting reset it.
  s.game.handover.adState = "loaded";
  const size_t before = s.events().size();
  ASSERT_TRUE(s.tap("Quit"));
  ASSERT_TRUE(s.tap("Tap here if you're sure you want to quit!"));
  EXPECT_EQ(s.scene(), "scripts.show_inter_ad_quit");
  EXPECT_EQ(s.game.handover.adState, "null");
  EXPECT_EQ(adCalls("loadInterstitial"), 1);
  EXPECT_TRUE(eventsFrom(before).empty());  // the menu logs nothing
  const auto saved = worldFromSaveTable(*s.store.load(saveFileName(autoSaveSlot)));
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, s.game.world);
  // The service fails: on to the title screen.
  s.engine.event([&] { s.ads.send(true, "failed"); });
  s.wait(20);
  EXPECT_EQ(s.scene(), "scripts.start");
}

TEST_F(SaveLoad, SaveScreenChoosesConfirmsAndRelabels) {
  Session& s = start();
  newWorld();
  toMenu();
  ASSERT_TRUE(s.tap("Save"));
  EXPECT_TRUE(s.hasText("Sunday 12.4.2015"));
  // Only slots 1 and 2 can be saved to by hand; slot 3 holds the automatic save and is not listed
  // here.
  EXPECT_EQ(slotText(1), "SLOT 1 - EMPTY");
  EXPECT_EQ(slotText(2), "SLOT 2 - EMPTY");
  EXPECT_FALSE(s.hasText("SLOT 3 - EMPTY"));

  // "Save" on slot 1, then choosing slot 2 hides the confirmation.
  ASSERT_TRUE(s.tap("Save"));
  EXPECT_TRUE(s.hasText("Confirm\n  Save\nSlot 1?"));
  ASSERT_TRUE(s.tap("SLOT 2 - EMPTY"));
  EXPECT_FALSE(s.hasText("Confirm\n  Save\nSlot 1?"));
  EXPECT_FALSE(s.hasText("Confirm\n  Save\nSlot 2?"));

  // Touching the chosen slot changes nothing: a confirmation that is up stays up.
  ASSERT_TRUE(s.tap("Save"));
  EXPECT_TRUE(s.hasText("Confirm\n  Save\nSlot 2?"));
  tapSlot(2, 2);
  EXPECT_TRUE(s.hasText("Confirm\n  Save\nSlot 2?"));

  // Moves the clock on while the confirmation is up, so a label stamped with an earlier moment
  // than the confirming tap would fail.
  s.wait(3000);
  const std::string at = savedAt();
  ASSERT_TRUE(s.tap("Confirm\n  Save\nSlot 2?"));
  EXPECT_EQ(s.scene(), "scripts.save_screen");
  EXPECT_EQ(slotText(2), "SLOT 2 - MANUAL SAVE\nGame Date: Sunday 12.4.2015\nDate Saved: " + at);
  EXPECT_EQ(slotText(1), "SLOT 1 - EMPTY");
  EXPECT_FALSE(s.hasText("Confirm\n  Save\nSlot 2?"));
  EXPECT_TRUE(fileExists(2));
  EXPECT_FALSE(fileExists(1));
  // Saving again over a slot in use asks for nothing more.
  ASSERT_TRUE(s.tap("Save"));
  ASSERT_TRUE(s.tap("Confirm\n  Save\nSlot 2?"));
  ASSERT_TRUE(s.tap("Back"));
  EXPECT_EQ(s.scene(), "scripts.game_menu");
}

TEST_F(SaveLoad, SlotColoursFollowTheChoice) {
  Session& s = start();
  toMenu();
  ASSERT_TRUE(s.tap("Save"));
  // Finds the label by its full text, so it works only for slots that are empty. With no match it
  // returns the default Color.
  auto colourOf = [&](int n) {
    Color c{};
    walk(s.engine.root(), [&](const DisplayObject& o) {
      if (auto t = dynamic_cast<const Text*>(&o); t && t->text() == "SLOT " + std::to_string(n) + " - EMPTY")
        c = t->color;
    });
    return c;
  };
  EXPECT_EQ(colourOf(1), (Color{1, 1, 1}));
  EXPECT_EQ(colourOf(2), (Color{0.7f, 0.7f, 0.7f}));
  ASSERT_TRUE(s.tap("SLOT 2 - EMPTY"));
  EXPECT_EQ(colourOf(1), (Color{0.7f, 0.7f, 0.7f}));
  EXPECT_EQ(colourOf(2), (Color{1, 1, 1}));
}

// Saves three different worlds to the three slots and returns them.
class ThreeSlots : public SaveLoad {
 protected:
  // Ends on the hub with a world in memory that differs from all three saves, so a load that did
  // nothing would show. Tests use *s_ directly, as another start() would replace the session and
  // its world.
  void SetUp() override {
    SaveLoad::SetUp();
    start();
    newWorld();
    World& w = s_->game.world;
    // A stale booking flag: kept by a load from the menu, repaired from the title screen.
    for (int l = 1; l <= totalBoxers && !stale; ++l) {
      // Takes the lowest licence that stands in neither corner of any bout slot. Flagging a boxer
      // who does have a bout would give the repair nothing to clear.
      bool inSlot = false;
      for (int b = 1; b <= totalBoutSlots; ++b) inSlot = inSlot || w.redFighter[b] == l || w.blueFighter[b] == l;
      if (!inSlot) stale = l;
    }
    ASSERT_NE(stale, 0);
    // Has to come before the first save so that all three files carry the flag.
    w.boxer[stale].MatchBooked = 1;
    saveTo(1);
    worlds[1] = w;
    w.day = 13, w.dayText = "Monday";
    saveTo(2);
    worlds[2] = w;
    // The fractional speed is set for slot 3 alone, which checks that a non-integer value survives
    // the file.
    w.day = 18, w.dayText = "Saturday", w.commentarySpeed = 3.5;
    toMenu();
    ASSERT_TRUE(s_->tap("Quit"));
    ASSERT_TRUE(s_->tap("Tap here if you're sure you want to quit!"));
    worlds[3] = w;
    w.day = 20, w.dayText = "Monday";  // play went on
    // Leaves the ad scene that follows a quit without waiting for an answer from the ad service.
    ASSERT_TRUE(s_->go("scripts.game"));
  }
  // Indexed by slot number; element 0 is unused.
  World worlds[4];
  // 0 means none found yet, as licences count from 1.
  int stale = 0;
};

TEST_F(ThreeSlots, LoadFromTheGameMenuKeepsTheWorldAsSaved) {
  Session& s = *s_;
  for (int n : {3, 1, 2}) {
    SCOPED_TRACE(n);
    toMenu();
    // Taken after toMenu(), so the hub view on the way in is not counted and the one expected
    // event is the hub opening after the load.
    const size_t before = s.events().size();
    const int requests = adCalls("loadInterstitial");
    ASSERT_TRUE(s.tap("Load"));
    ASSERT_EQ(s.scene(), "scripts.load_screen");
    EXPECT_TRUE(s.hasText("Monday 20.4.2015"));
    if (n != 1) {
      ASSERT_TRUE(s.tap(slotText(n)));
    }
    ASSERT_TRUE(s.tap("Load"));
    const std::string confirm = "Confirm\n  Load\nSlot " + std::to_string(n) + "?";
    ASSERT_TRUE(s.tap(confirm));
    EXPECT_EQ(s.scene(), "scripts.game");
    EXPECT_EQ(s.game.world, worlds[n]);
    EXPECT_EQ(eventsFrom(before), std::vector<std::string>{"Main Menu Page Viewed"});
    EXPECT_EQ(adCalls("loadInterstitial"), requests);
    // Puts back the date that the load replaced; the next round expects "Monday 20.4.2015" on the
    // load screen.
    s.game.world.day = 20, s.game.world.dayText = "Monday";
  }
  EXPECT_EQ(s.game.world.boxer[stale].MatchBooked, 1);
}

TEST_F(ThreeSlots, LoadFromTheTitleScreenRepairsBookingsAndWaitsForTheAd) {
  Session& s = *s_;
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(s.go("scripts.start"));
    // Wipes memory first, so the match below can come only from the file.
    s.game.world = freshWorld();
    const size_t before = s.events().size();
    ASSERT_TRUE(s.go("scripts.start_load_game"));
    EXPECT_EQ(eventsFrom(before), std::vector<std::string>{"Start Load: Ad requested"});
    EXPECT_EQ(s.game.handover.adState, "null");
    EXPECT_FALSE(s.hasText("Sunday 12.4.2015"));  // no date line here
    // rfind with position 0 tests for a prefix; the time of saving that follows is left open.
    EXPECT_EQ(slotText(3).rfind("SLOT 3 - AUTO SAVE\nGame Date: Saturday 18.4.2015\nDate Saved: ", 0), 0u);
    if (n != 1) {
      ASSERT_TRUE(s.tap(slotText(n)));
    }
    ASSERT_TRUE(s.tap("Load"));
    EXPECT_EQ(s.scene(), "scripts.show_inter_ad_start");
    EXPECT_EQ(eventsFrom(before), (std::vector<std::string>{"Start Load: Ad requested", "Start Game: Process Load"}));
    World expected = worlds[n];
    expected.boxer[stale].MatchBooked = 0;
    // Checked before the ad service answers: the world is already loaded and repaired while the ad
    // scene is up.
    EXPECT_EQ(s.game.world, expected);
    s.engine.event([&] { s.ads.send(false, "shown"); });
    s.wait(20);
    EXPECT_EQ(s.scene(), "scripts.game");
  }
}

TEST_F(SaveLoad, SaveQuitToTheTitleAndLoadBackGivesTheSameWorld) {
  Session& s = start();
  newWorld();
  World& w = s.game.world;
  // The boxer's own mark, his place and the counter are set to agree. Otherwise the title screen's
  // recount would change the world and the two dumps would differ.
  w.boxer[96].PlayerStable = 1;
  w.player.stableFighter[1] = 96;
  w.player.stableFighters = 1;
  const std::string before = saveTable(w).dump();
  saveTo(1);
  ASSERT_TRUE(s.tap("Back"));
  ASSERT_TRUE(s.tap("Quit"));
  ASSERT_TRUE(s.tap("Tap here if you're sure you want to quit!"));
  s.wait(16000);  // no advertisement comes
  ASSERT_EQ(s.scene(), "scripts.start");
  w = freshWorld();
  ASSERT_TRUE(s.go("scripts.start_load_game"));
  ASSERT_TRUE(s.tap("Load"));
  // "loaded" only makes the ad visible; the scene moves on to the hub after "shown".
  s.engine.event([&] { s.ads.send(false, "loaded"); });
  s.wait(100);
  EXPECT_EQ(s.game.handover.adState, "visible");
  s.engine.event([&] { s.ads.send(false, "shown"); });
  s.wait(100);
  ASSERT_EQ(s.scene(), "scripts.game");
  EXPECT_TRUE(s.hasText("Sunday 12.4.2015"));
  EXPECT_EQ(saveTable(w).dump(), before);
}

TEST_F(SaveLoad, TitleScreenRepairRecountsTheStableAndClearsStaleFlags) {
  Session& s = start();
  newWorld();
  World& w = s.game.world;
  // The count of 3 includes the 999 entry, which the repair does not count, so 2 is expected. The
  // entry keeps its place and 47 stays in place 3: the list is not closed up.
  w.player.stableFighter[1] = 12, w.player.stableFighter[2] = 999, w.player.stableFighter[3] = 47;
  w.player.stableFighters = 3;
  const int booked = w.redFighter[1];
  int stale = 1;
  while (w.boxer[stale].MatchBooked == 1) ++stale;
  ASSERT_EQ(w.boxer[booked].MatchBooked, 1);
  w.boxer[stale].MatchBooked = 1;
  saveTo(1);
  ASSERT_TRUE(s.go("scripts.start_load_game"));
  ASSERT_TRUE(s.tap("Load"));
  EXPECT_EQ(s.game.world.player.stableFighters, 2);
  EXPECT_EQ(s.game.world.player.stableFighter[2], 999);
  EXPECT_EQ(s.game.world.player.stableFighter[3], 47);
  EXPECT_EQ(s.game.world.boxer[booked].MatchBooked, 1);
  EXPECT_EQ(s.game.world.boxer[stale].MatchBooked, 0);
}

// A boxer saved unbooked while a bout slot holds him: the repair never
// raises a flag, so the Monday's booking would take him for a second bout
// and every save after it would be refused. The slot is refused at once,
// shows as empty and stays on disk as it was.
TEST_F(SaveLoad, ABoxerSavedUnbookedInABoutIsRefused) {
  Session& s = start();
  newWorld();
  World& w = s.game.world;
  const int unflagged = w.blueFighter[2];
  w.boxer[unflagged].MatchBooked = 0;
  saveTo(1);
  const std::string disk = fileText(1);
  ::testing::internal::CaptureStderr();
  // Opening the screen reads the slots for their labels, and that is when the refusal is written
  // to stderr, so the capture has to surround it.
  ASSERT_TRUE(s.go("scripts.start_load_game"));
  s.wait(20);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(slotText(1), "SLOT 1 - EMPTY");
  EXPECT_NE(err.find("boxer[" + std::to_string(unflagged) + "] stands in bout slot 2 but his MatchBooked is 0"),
            std::string::npos)
      << err;
  EXPECT_EQ(fileText(1), disk);
}

TEST_F(SaveLoad, InGameLoadIgnoresEmptySlots) {
  Session& s = start();
  newWorld();
  toMenu();
  ASSERT_TRUE(s.tap("Load"));
  EXPECT_EQ(slotText(1), "SLOT 1 - EMPTY");
  EXPECT_EQ(slotText(2), "SLOT 2 - EMPTY");
  EXPECT_EQ(slotText(3), "SLOT 3 - EMPTY");
  // Comparing the number of texts catches anything that appears, not just a confirmation with a
  // known wording.
  const size_t shown = s.texts().size();
  ASSERT_TRUE(s.tap("Load"));
  EXPECT_EQ(s.texts().size(), shown);
  EXPECT_EQ(s.scene(), "scripts.load_screen");

  saveTo(1);
  ASSERT_TRUE(s.tap("Back"));
  ASSERT_TRUE(s.tap("Load"));
  // The first "Load" is the menu's and opens the screen; this one is the screen's own and raises
  // the confirmation.
  ASSERT_TRUE(s.tap("Load"));
  EXPECT_TRUE(s.hasText("Confirm\n  Load\nSlot 1?"));
  tapSlot(1, 3);  // the chosen slot: the confirmation stays
  EXPECT_TRUE(s.hasText("Confirm\n  Load\nSlot 1?"));
  ASSERT_TRUE(s.tap("SLOT 2 - EMPTY"));
  EXPECT_FALSE(s.hasText("Confirm\n  Load\nSlot 1?"));
  ASSERT_TRUE(s.tap("Load"));
  EXPECT_FALSE(s.hasText("Confirm\n  Load\nSlot 2?"));
  ASSERT_TRUE(s.tap("Back"));
  EXPECT_EQ(s.scene(), "scripts.game_menu");
}

TEST_F(SaveLoad, TitleScreenLoadWithNoSaveRequestsNothing) {
  Session& s = start();
  // Starts from "loaded" so that "failed" below must have been set by the screen when it found no
  // save.
  s.game.handover.adState = "loaded";
  ASSERT_TRUE(s.go("scripts.start_load_game"));
  EXPECT_EQ(slotText(1), "SLOT 1 - EMPTY");
  EXPECT_EQ(slotText(2), "SLOT 2 - EMPTY");
  EXPECT_EQ(slotText(3), "SLOT 3 - EMPTY");
  EXPECT_EQ(s.game.handover.adState, "failed");
  EXPECT_TRUE(s.events().empty());
  EXPECT_EQ(adCalls("loadInterstitial"), 0);
  ASSERT_TRUE(s.tap("Load"));
  ASSERT_TRUE(s.tap("SLOT 3 - EMPTY"));
  ASSERT_TRUE(s.tap("Load"));
  EXPECT_EQ(s.scene(), "scripts.start_load_game");
  EXPECT_TRUE(s.events().empty());
  ASSERT_TRUE(s.tap("Back"));
  EXPECT_EQ(s.scene(), "scripts.start");
}

TEST_F(SaveLoad, AnInvalidSlotShowsEmptyCannotBeLoadedAndStaysOnDisk) {
  Session& s = start();
  newWorld();
  saveTo(1);
  const std::string good = fileText(1);
  // Half of a real save breaks the parsing, while the next file parses but lacks a save's
  // contents; both must end as an empty slot.
  writeFile(2, good.substr(0, good.size() / 2));  // cut short
  writeFile(3, "{\"player\": 1}");                 // JSON, but not a save
  const World inMemory = s.game.world;

  ASSERT_TRUE(s.tap("Back"));
  ASSERT_TRUE(s.tap("Load"));
  EXPECT_EQ(slotText(2), "SLOT 2 - EMPTY");
  EXPECT_EQ(slotText(3), "SLOT 3 - EMPTY");
  for (int n : {2, 3}) {
    ASSERT_TRUE(s.tap(slotText(n)));
    ASSERT_TRUE(s.tap("Load"));
    EXPECT_FALSE(s.hasText("Confirm\n  Load\nSlot " + std::to_string(n) + "?"));
  }

  // From the title screen only slot 1 counts; the broken ones cannot be loaded.
  ASSERT_TRUE(s.go("scripts.start_load_game"));
  EXPECT_EQ(slotText(2), "SLOT 2 - EMPTY");
  ASSERT_TRUE(s.tap("SLOT 2 - EMPTY"));
  // Taken after the screen opened, because opening it with a good slot 1 logs an ad request.
  const size_t before = s.events().size();
  ASSERT_TRUE(s.tap("Load"));
  EXPECT_EQ(s.scene(), "scripts.start_load_game");
  EXPECT_TRUE(eventsFrom(before).empty());
  EXPECT_EQ(s.game.world, inMemory);
  EXPECT_EQ(fileText(2), good.substr(0, good.size() / 2));
  EXPECT_EQ(fileText(3), "{\"player\": 1}");
}

TEST_F(SaveLoad, OnlyBrokenFilesCountAsNoSaveAtAll) {
  Session& s = start();
  // Comes after start(), since SetUp removed the data folder.
  writeFile(1, "not json");
  ASSERT_TRUE(s.go("scripts.start_load_game"));
  EXPECT_EQ(s.game.handover.adState, "failed");
  EXPECT_TRUE(s.events().empty());
  EXPECT_TRUE(fileExists(1));
}

TEST_F(SaveLoad, AFileThatBreaksAfterTheLabelsWereReadLoadsNothingAndLogsNothing) {
  Session& s = start();
  newWorld();
  saveTo(1);
  const World inMemory = s.game.world;

  // Title screen: the label said the slot was there.
  ASSERT_TRUE(s.go("scripts.start_load_game"));
  // The first 20 characters are exactly "SLOT 1 - MANUAL SAVE"; the dates after it don't matter
  // here.
  ASSERT_EQ(slotText(1).substr(0, 20), "SLOT 1 - MANUAL SAVE");
  writeFile(1, "{");
  const size_t before = s.events().size();
  ASSERT_TRUE(s.tap("Load"));
  EXPECT_EQ(s.scene(), "scripts.start_load_game");
  EXPECT_TRUE(eventsFrom(before).empty());
  EXPECT_EQ(s.game.world, inMemory);
  // The failed load also refreshes the label, which was read while the file was still good.
  EXPECT_EQ(slotText(1), "SLOT 1 - EMPTY");

  // In-game load: the confirmation was up for a slot that then broke.
  saveTo(1);
  ASSERT_TRUE(s.tap("Back"));
  ASSERT_TRUE(s.tap("Load"));
  ASSERT_TRUE(s.tap("Load"));
  writeFile(1, "[]");
  // Differs from the saved day 12, so finding 30 afterwards shows that the confirmed load left
  // memory alone.
  s.game.world.day = 30;
  ASSERT_TRUE(s.tap("Confirm\n  Load\nSlot 1?"));
  EXPECT_EQ(s.scene(), "scripts.load_screen");
  EXPECT_EQ(s.game.world.day, 30);
  EXPECT_EQ(slotText(1), "SLOT 1 - EMPTY");
  EXPECT_FALSE(s.hasText("Confirm\n  Load\nSlot 1?"));
}

}  // namespace
}  // namespace gm::testing
