#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "../support/new_game.h"
#include "model/save_table.h"
#include "rules/dates.h"
#include "shell_fixture.h"

namespace gm::testing {
namespace {

// Which end of every range a world stands at.
enum class End { top, bottom };

// A full card's world in the last game year, whose every field stands at an
// end of what the load accepts: odd licences at the top of every range, even
// ones at the bottom, the manager, the records and the game's own values at
// the given end. The bookings, rankings and calendar stay those of the game,
// so it loads; the birthdays of two boxers fall on the coming Monday.
World boundWorld(End end) {
  NewGame g(61);
  EXPECT_EQ(g.firstCard(), 5);
  World& w = g.world;
  // Three boxers of the first card signed, one of them in the main event.
  for (int l : {w.redFighter[5], w.redFighter[1], w.blueFighter[2]}) g.sign(l);

  const int yearsOn = lastGameYear - w.year;
  w.year += yearsOn;
  for (EventDate& d : w.worldEvent) d.Year += yearsOn;
  const bool top = end == End::top;
  for (int l = 1; l <= totalBoxers; ++l) {
    Boxer& b = w.boxer[l];
    const bool high = l % 2 == 1;
    if (b.NextFightYear) b.NextFightYear += yearsOn;
    b.FirstName = std::string(nameBound, high ? 'W' : 'b');
    b.Surname = std::string(nameBound, high ? 'Z' : 'a');
    b.HappyWithPlayer = high ? 1 : 0;
    // The oldest and the youngest a boxer can be: his birth date's age, or a year behind it.
    b.BirthYear = high ? firstBirthYear : lastBirthYear;
    b.BirthMonth = high ? 12 : 1;
    b.BirthDay = high ? 31 : 1;
    if (l <= 2) b.BirthMonth = 4, b.BirthDay = 13;  // the Monday
    b.Age = high ? ageOnDate(b, w) : std::max(youngestAge, ageOnDate(b, w) - 1);
    const int count = high ? countBound : 0;
    for (int* c : {&b.Wins, &b.Losses, &b.Draws, &b.WinStreak, &b.LossStreak, &b.KOs, &b.KOLosses, &b.FightsBooked,
                   &b.ContractFights})
      *c = count;
    b.ContractPurse = high ? purseSumBound : 0;
    b.PromiseFights = high ? noBoxer : 0;
    b.PromisePurse = high ? 100 : 0;
    b.PromiseRank = high ? noBoxer : 0;
    b.HighestRank = high ? noBoxer : 1;
    for (int* a : {&b.Recovery, &b.Strength, &b.Stamina, &b.Chin, &b.Toughness, &b.Intelligence, &b.Accuracy,
                   &b.Defence, &b.Determination, &b.Awareness, &b.Dodging, &b.HandSpeed, &b.Footwork, &b.Cuts,
                   &b.OverallRating})
      *a = high ? 20 : 1;
    for (int* m : {&b.EmotionRecord, &b.EmotionStable, &b.EmotionTraining, &b.EmotionOverall}) *m = high ? 6 : 0;
    for (int* x : {&b.FatigueFactor, &b.RoundDowns, &b.TimesWorld, &b.ArmCondition, &b.LegCondition, &b.HandCondition})
      *x = high ? 1000000000 : -1000000000;
    for (int* t : {&b.AutoTraining, &b.TrainWeights, &b.TrainSkip, &b.TrainSpar, &b.TrainSpeedBag, &b.TrainHeavyBag,
                   &b.TrainCardio})
      *t = high ? 1 : 0;
    for (double* i : {&b.IncRecovery, &b.IncStrength, &b.IncStamina, &b.IncToughness, &b.IncIntelligence,
                      &b.IncAccuracy, &b.IncDefence, &b.IncAwareness, &b.IncDodging, &b.IncHandSpeed, &b.IncFootwork})
      *i = high ? 100 : -100;
    b.Energy = high ? 100 : 0;
    b.CutCondition = b.BruiseCondition = high ? 100 : 0;
    b.KOCondition = high ? 100 : -100;
    if (high)
      for (HistoryEntry& h : b.History)
        h = {std::string(fullNameBound, 'O'), "Draw", "Pts", 10, 3, 59, std::string(noteBound, 'N'), 31, 12,
             lastGameYear};
  }

  Player& p = w.player;
  const int count = top ? countBound : 0;
  for (int* c : {&p.TotalFights, &p.TotalWins, &p.TotalLosses, &p.TotalDraws, &p.TotalKOs, &p.WorldTitleFights,
                 &p.WorldTitleDefences, &p.WorldTitleChallenges, &p.WorldDefencesSuccess, &p.WorldChallengeSuccess})
    *c = count;
  for (int* c : {&p.TotalWinPercent, &p.TotalLossPercent, &p.TotalDrawPercent, &p.WorldDefencesSuccessPercent,
                 &p.WorldChallengeSuccessPercent})
    *c = top ? 100 : 0;
  p.TotalKOPercent = top ? 100 : 0;
  p.HighestRank = top ? noBoxer : 1;
  p.HighestRankName = std::string(top ? fullNameBound : 0, 'H');
  p.HighestRankMonth = top ? 12 : 0;
  p.HighestRankYear = top ? lastGameYear : 0;

  for (int i = 1; i <= totalWorldRecords; ++i) {
    WorldRecord& r = w.worldRecord[i];
    r.holder = top ? std::string(fullNameBound, 'R') : "Vacant";
    r.day = top ? 31 : 0, r.month = top ? 12 : 0, r.year = top ? lastGameYear : 0;
    if (isAgeRecord(i)) {
      r.recordYears = top ? oldestAge : 0;
      r.recordMonths = top ? 11 : 0;
      r.recordDays = top ? ageDaysBound : 0;
    } else {
      r.record = top ? recordBound : 0;
    }
  }
  for (int& c : w.cardRun) c = top ? 1 : 0;
  w.commentarySpeed = top ? 4 : 0.5;
  w.boxersOnContract = top ? totalBoxers : 0;
  return w;
}

class BoundSave : public ShellTest {};

// A save at the very ends of the load's ranges loads from the title screen
// and plays its Monday and its fight night through the real scenes: in the
// sanitizers' build any overflow or other undefined step stops the test.
TEST_F(BoundSave, AWorldAtEveryBoundPlaysAMondayAndAFightNight) {
  for (End end : {End::top, End::bottom}) {
    SCOPED_TRACE(end == End::top ? "top" : "bottom");
    const World w = boundWorld(end);
    const LocalTime moment = end == End::top ? LocalTime{1000000000, 12, 31, 23, 59, 59} : LocalTime{0, 1, 1, 0, 0, 0};
    std::string why;
    ASSERT_TRUE(worldFromSave(saveTable(w, moment), &why)) << why;
    std::filesystem::create_directories(dir_);
    std::ofstream(file(1), std::ios::binary) << saveTable(w, moment).dump();

    Session& s = start(true, false);
    ASSERT_TRUE(s.go("scripts.start_load_game"));
    ASSERT_TRUE(s.tap("Load"));
    const int headliner = w.redFighter[5];
    // Sunday on: the Monday's booking and boxer pass, the weekdays, then
    // Saturday's night of five bouts and the Sunday after it.
    for (int t = 0; t < 4000 && !(s.game.world.day == 19 && s.scene() == "scripts.game"); ++t) s.wait(250);
    const World& now = s.game.world;
    ASSERT_EQ(now.day, 19);
    EXPECT_EQ(now.year, lastGameYear);
    EXPECT_EQ(now.worldEvent[1], w.worldEvent[2]) << "the night was run and the schedule moved on";
    const Boxer &before = w.boxer[headliner], &after = now.boxer[headliner];
    // The bout was fought; counts at their bound stay there.
    EXPECT_NE(after.History[1], before.History[1]);
    EXPECT_EQ(after.Wins + after.Losses + after.Draws,
              before.Wins + before.Losses + before.Draws + (before.Wins == countBound ? 0 : 1));
    EXPECT_TRUE(worldFromSave(saveTable(now), &why)) << "the world after the night loads: " << why;
    EXPECT_EQ(now.boxer[1].Age, w.boxer[1].Age + 1) << "his birthday was kept";
    s_.reset();
    std::filesystem::remove_all(dir_);
  }
}

}  // namespace
}  // namespace gm::testing
