/*
 * Drives the hub screen through a running session: a test prepares the world and the hand-over
 * values, enters with toHub(), taps a command and checks the scene that follows. Closest attention
 * goes to "Advance\nGame", which branches on the world's dayText and, on a Saturday, on whether
 * the coming event has an empty corner. The automatic slot on disk shows whether that command
 * saved, and reading it back shows what was saved. Ad state and the cancelled flag live in the
 * hand-over values, apart from the saved world, so they are checked separately.
 */
#include <gtest/gtest.h>

#include "model/save_table.h"
#include "shell_fixture.h"

namespace gm::testing {
namespace {

class Hub : public ShellTest {};

TEST_F(Hub, SevenCommandsLeadWhereTheySayAndTheDateLineShows) {
  struct Case {
    const char* label;
    const char* scene;
  };
  const Case cases[] = {
      {"Manager\nStats", "scripts.player_manager_stats"}, {"Event\nCalendar", "scripts.show_calendar"},
      {"Rankings", "scripts.display_rankings"},           {"Game\nMenu", "scripts.game_menu"},
      {"Records", "scripts.display_records"},             {"Stable", "scripts.show_stable"},
      {"Advance\nGame", "scripts.daily_update"},  // a new game starts on a Sunday
  };
  Session& s = start();
  newWorld();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The previous case's tap left the hub, so each case has to enter it again.
    toHub();
    EXPECT_TRUE(s.hasText("Sunday 12.4.2015"));
    for (const Case& other : cases) EXPECT_TRUE(s.hasText(other.label)) << other.label;
    // 41 is a marker: "Rankings" must put it back to 1, while the other commands must leave it as
    // it is.
    s.game.handover.pageStart = 41;
    ASSERT_TRUE(s.tap(c.label));
    EXPECT_EQ(s.scene(), c.scene);
    EXPECT_EQ(s.game.handover.pageStart, std::string(c.label) == "Rankings" ? 1 : 41);
  }
}

TEST_F(Hub, UpperRowHoldsOneToThreeLowerRowFourToSeven) {
  start();
  toHub();
  const char* upper[] = {"Manager\nStats", "Event\nCalendar", "Rankings"};
  const char* lower[] = {"Game\nMenu", "Records", "Stable", "Advance\nGame"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(button(upper[i]).y, button(upper[0]).y);
    // The upper row has the smaller y, so y grows downwards here.
    EXPECT_LT(button(upper[i]).y, button(lower[0]).y);
    if (i) {
      EXPECT_LT(button(upper[i - 1]).x, button(upper[i]).x);
    }
  }
  for (int i = 1; i < 4; ++i) {
    EXPECT_FLOAT_EQ(button(lower[i]).y, button(lower[0]).y);
    EXPECT_LT(button(lower[i - 1]).x, button(lower[i]).x);
  }
}

TEST_F(Hub, BannerShownOnEntryAndHiddenByAnyPhaseOfACommandTouchOnly) {
  Session& s = start();
  toHub();
  EXPECT_TRUE(s.ads.bannerShowing);
  EXPECT_EQ(adCalls("showBanner"), 1);

  // The background: nothing happens.
  s.game.handover.adState = "loaded";
  s.tapAt(640, 900);
  EXPECT_TRUE(s.ads.bannerShowing);
  EXPECT_EQ(s.game.handover.adState, "loaded");
  EXPECT_EQ(s.scene(), "scripts.game");

  // A touch that only moves over a command: banner down, ad state cleared, no action.
  const ButtonInfo b = button("Records");
  // A lone Moved, with no Began before it, is enough to take the banner down, yet it must not run
  // the command.
  s.engine.touch(TouchPhase::Moved, b.x, b.y);
  EXPECT_FALSE(s.ads.bannerShowing);
  EXPECT_EQ(s.game.handover.adState, "null");
  EXPECT_EQ(s.scene(), "scripts.game");

  // The next visit asks for the banner again.
  toHub();
  EXPECT_TRUE(s.ads.bannerShowing);
  s.game.handover.adState = "shown";
  ASSERT_TRUE(s.tap("Records"));
  EXPECT_FALSE(s.ads.bannerShowing);
  EXPECT_EQ(s.game.handover.adState, "null");
  EXPECT_EQ(s.scene(), "scripts.display_records");
}

TEST_F(Hub, EachVisitLogsTheMainMenu) {
  start();
  toHub();
  // Entering the hub from the hub still counts as a visit, hence two log entries.
  toHub();
  EXPECT_EQ(count("Main Menu Page Viewed"), 2);
}

TEST_F(Hub, WeekdaysGoToTheDailyUpdateWithoutSaving) {
  Session& s = start();
  newWorld();
  for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}) {
    SCOPED_TRACE(day);
    // Only the day's name changes, not the date, so the hub's choice rests on dayText alone.
    s.game.world.dayText = day;
    s.game.handover.eventCancelled = true;
    s.game.world.blueFighter[3] = 999;  // an empty corner matters only on a Saturday
    toHub();
    ASSERT_TRUE(s.tap("Advance\nGame"));
    EXPECT_EQ(s.scene(), "scripts.daily_update");
    EXPECT_FALSE(fileExists(autoSaveSlot));
    EXPECT_TRUE(s.game.handover.eventCancelled);
  }
}

TEST_F(Hub, SundaySavesThenRunsTheDailyUpdate) {
  Session& s = start();
  newWorld();
  s.game.handover.eventCancelled = true;
  toHub();
  // Copied before the tap, so the save is compared with the world as it stood at the hub, whatever
  // the daily update changes afterwards.
  const World before = s.game.world;
  ASSERT_TRUE(s.tap("Advance\nGame"));
  EXPECT_EQ(s.scene(), "scripts.daily_update");
  ASSERT_TRUE(fileExists(autoSaveSlot));
  const auto saved = worldFromSaveTable(*s.store.load(saveFileName(autoSaveSlot)));
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, before);
  EXPECT_TRUE(s.game.handover.eventCancelled);
}

TEST_F(Hub, SaturdayWithAFullCardOpensTheNightWhateverTheCount) {
  Session& s = start();
  newWorld();
  World& w = s.game.world;
  w.dayText = "Saturday";
  w.matchesBooked[1] = 0;    // not consulted
  w.redFighter[7] = 999;     // later events play no part
  // Set beforehand so that the false below proves the hub cleared it.
  s.game.handover.eventCancelled = true;
  toHub();
  ASSERT_TRUE(s.tap("Advance\nGame"));
  EXPECT_EQ(s.scene(), "scripts.pre_event_card");
  EXPECT_FALSE(s.game.handover.eventCancelled);
  const auto saved = worldFromSaveTable(*s.store.load(saveFileName(autoSaveSlot)));
  ASSERT_TRUE(saved);
  // w refers to the live world, so this also requires that opening the card changed nothing after
  // the save.
  EXPECT_EQ(*saved, w);
}

TEST_F(Hub, SaturdayWithAnEmptyCornerHasTheEventCancelled) {
  struct Case {
    bool red;
    int slot;
  };
  // One empty corner is enough, on either side: blue in slots 3 and 5, red in slot 1.
  for (Case c : {Case{false, 3}, Case{true, 1}, Case{false, 5}}) {
    SCOPED_TRACE(c.slot);
    Session& s = start();
    newWorld();
    World& w = s.game.world;
    w.dayText = "Saturday";
    (c.red ? w.redFighter : w.blueFighter)[c.slot] = 999;
    toHub();
    ASSERT_TRUE(s.tap("Advance\nGame"));
    EXPECT_EQ(s.scene(), "scripts.daily_update");
    EXPECT_TRUE(s.game.handover.eventCancelled);
    EXPECT_TRUE(fileExists(autoSaveSlot));
    // Removed so that the next case's file check can pass only on a save of its own.
    std::filesystem::remove(file(autoSaveSlot));
  }
}

TEST_F(Hub, BackFromTheCardAndAdvancingAgainSavesAgainLater) {
  Session& s = start();
  newWorld();
  s.game.world.dayText = "Saturday";
  toHub();
  ASSERT_TRUE(s.tap("Advance\nGame"));
  const auto first = *s.store.load(saveFileName(autoSaveSlot));
  // 61 seconds always cross into another minute: a save at 10:00:00 is followed by one at
  // 10:01:01, so actualMins must differ.
  s.wait(61000);
  toHub();  // the card's "Back"
  s.game.world.blueFighter[2] = 999;  // the card test is made anew
  ASSERT_TRUE(s.tap("Advance\nGame"));
  EXPECT_EQ(s.scene(), "scripts.daily_update");
  const auto second = *s.store.load(saveFileName(autoSaveSlot));
  EXPECT_NE(first["actualMins"], second["actualMins"]);
  // The saved array counts from 0 and the world's from 1, so index 1 here is blueFighter[2].
  EXPECT_EQ(second["blueFighter"][1], 999);
}

TEST_F(Hub, AutoPlayAdvancesAfterASecondWithTheBannerUp) {
  Session& s = start(true);
  newWorld();
  toHub();
  s.game.handover.adState = "loaded";
  // 950 ms and then 100 ms more bracket the one-second delay: still on the hub at 950, gone by
  // 1050.
  s.wait(950);
  EXPECT_EQ(s.scene(), "scripts.game");
  s.wait(100);
  EXPECT_EQ(s.scene(), "scripts.daily_update");
  // No command was touched, so the banner and the ad state stay as they were, unlike after a tap.
  EXPECT_TRUE(s.ads.bannerShowing);
  EXPECT_EQ(adCalls("hideBanner"), 0);
  EXPECT_EQ(s.game.handover.adState, "loaded");
  EXPECT_TRUE(fileExists(autoSaveSlot));  // a Sunday
}

TEST_F(Hub, WithoutAutoPlayTheHubWaits) {
  Session& s = start();
  newWorld();
  toHub();
  s.wait(5000);
  EXPECT_EQ(s.scene(), "scripts.game");
}

}  // namespace
}  // namespace gm::testing
