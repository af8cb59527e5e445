/*
 * Runs seeded games through playDay, openDay and DayOfWork and compares the world they leave with
 * expected rules, dates and states. The long run plays 400 days, with drawn results in place of
 * fights, and checks the world after each. The shorter tests take the day apart: openDay picks
 * work, fight night or call-off, begin moves the date on, and repeated steps finish the booking
 * and then the boxer pass. The calls made on a game share its generator, so their order decides
 * which numbers each one gets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/new_game.h"
#include "model/save_table.h"
#include "rules/calendar.h"
#include "rules/check_world.h"
#include "rules/day.h"
#include "rules/schedule.h"

namespace gm {
namespace {

// Seeded outcomes in place of fights: the winner, the way, then both
// boxers' Energy, drawn from the game's generator.
BoutFight seededResult(Random& rng) {
  // The generator is captured by reference, so it must outlive the returned function, and each
  // fight moves on the same sequence the rest of the day draws from. A winner of 0 goes with Pts
  // and draws no way: such a fight takes three numbers, the others four.
  return [&rng](Boxer& red, Boxer& blue, const BoutSnapshot&) {
    const char* types[] = {"KO", "TKO", "Cut", "Pts"};
    BoutResult r;
    r.matchWinner = rng.range(0, 2);
    r.winType = r.matchWinner == 0 ? "Pts" : types[rng.range(0, 3)];
    red.Energy = rng.range(5, 90);
    blue.Energy = rng.range(5, 90);
    return r;
  };
}

// A day as the hub and the daily update run it: a Saturday's night (seeded
// outcomes) or the call-off of its incomplete card, then the day's work, every
// offer to the player declined, as auto-play does.
DayOpening dayOfWork(testing::NewGame& g, News& news) { return playDay(g.world, g.rng, news, {seededResult(g.rng), {}}); }

void expectInRange(const World& w, int day) {
  SCOPED_TRACE(day);
  // Ranking and rankingSlot must be inverses. A boxer standing in two slots would be caught, since
  // his one Ranking can match only one of them.
  for (int r = 1; r <= totalBoxers; ++r) ASSERT_EQ(w.boxer[w.rankingSlot[r]].Ranking, r);
  for (const Boxer& b : w.boxer) {
    SCOPED_TRACE(b.LicenseNo);
    for (int m : {b.EmotionRecord, b.EmotionStable, b.EmotionTraining, b.EmotionOverall}) {
      ASSERT_GE(m, 0);
      ASSERT_LE(m, 6);
    }
    ASSERT_GT(b.Energy, 0);
    ASSERT_LE(b.Energy, 100);
    for (int a : {b.Recovery, b.Strength, b.Stamina, b.Chin, b.Toughness, b.Intelligence, b.Accuracy, b.Defence,
                  b.Determination, b.Awareness, b.Dodging, b.HandSpeed, b.Footwork, b.Cuts}) {
      ASSERT_GE(a, 1);
      ASSERT_LE(a, 20);
    }
    for (double p : {b.IncRecovery, b.IncStrength, b.IncStamina, b.IncToughness, b.IncIntelligence, b.IncAccuracy,
                     b.IncDefence, b.IncAwareness, b.IncDodging, b.IncHandSpeed, b.IncFootwork}) {
      ASSERT_GT(p, -100);
      ASSERT_LT(p, 100);
    }
    ASSERT_GE(b.FightsBooked, 0);
    ASSERT_TRUE(b.Age >= 18 && b.Age <= 60) << b.Age;
    // The six training fields are added up, and the limit of 3 is checked only for the player's
    // boxers on automatic training.
    const int trained = b.TrainCardio + b.TrainSkip + b.TrainSpar + b.TrainSpeedBag + b.TrainHeavyBag + b.TrainWeights;
    if (b.PlayerStable == 1 && b.AutoTraining == 1) {
      ASSERT_LE(trained, 3);
    }
  }
  ASSERT_LE(w.boxersOnContract, 85);
  for (int b = 1; b <= totalBoutSlots; ++b) {
    ASSERT_TRUE(w.redFighter[b] == noBoxer || isBoxer(w.redFighter[b]));
    ASSERT_TRUE(w.blueFighter[b] == noBoxer || isBoxer(w.blueFighter[b]));
  }
}

TEST(DaysOfWork, FourHundredDaysWithTheirNightsKeepEveryRuleAndSaveAsThemselves) {
  testing::NewGame g(20150412);
  ASSERT_EQ(g.firstCard(), 5);
  g.sign(g.world.rankingSlot[97]);
  g.sign(g.world.rankingSlot[99]);
  int signings = 0, birthdays = 0, gym = 0, closes = 0, nights = 0;
  for (int day = 1; day <= 400; ++day) {
    News news;
    const int counted = g.world.boxersOnContract;
    nights += dayOfWork(g, news) == DayOpening::FightNight;
    for (const std::string& item : news) {
      signings += item.find("signed a contract with a new manager") != std::string::npos;
      birthdays += item.find("celebrates his birthday") != std::string::npos;
      gym += item.find("The word from the gym") != std::string::npos;
      closes += item.find("has taken part in his final contracted fight") != std::string::npos;
    }
    // The recount below overwrites the running number, so it is saved first. Equality shows that
    // the day kept the count in step with the contracts themselves.
    const int running = g.world.boxersOnContract;
    recountBoxersOnContract(g.world);
    ASSERT_EQ(running, g.world.boxersOnContract) << day << " from " << counted;
    expectInRange(g.world, day);
    const auto broken = checkWorld(g.world);
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(broken.empty()) << day << ": " << broken.front();
  }
  EXPECT_EQ(g.world.year, 2016);
  EXPECT_EQ(g.world.month, 5);
  // From 12.4.2015 to 12.4.2016 is 366 days, because 29.2.2016 lies between; the other 34 run
  // through 30.4. (18 days) to 16.5. (16 more). 400 is 57 weeks and a day, so the Sunday of the
  // start becomes a Monday.
  EXPECT_EQ(g.world.day, 16) << "400 days after 12.4.2015, through 29.2.2016";
  EXPECT_EQ(g.world.dayText, "Monday");
  EXPECT_GT(birthdays, 90);
  EXPECT_GT(gym, 0) << "the stable's boxers trained";
  EXPECT_GT(signings, 0);
  EXPECT_GT(closes, 0);
  // The 400 days hold 57 Saturdays, so asking for more than 40 nights leaves room for cards called
  // off.
  EXPECT_GT(nights, 40);

  std::string why;
  const auto loaded = worldFromSaveTable(saveTable(g.world), &why);
  ASSERT_TRUE(loaded.has_value()) << why;
  EXPECT_EQ(*loaded, g.world);
}

// Tonight's card decides a Saturday alone: both corners of bouts 1 to 5 make a
// fight night, whatever the count says and whatever the later events hold.
TEST(OpenDay, OnlyASaturdaysOwnCardDecides) {
  struct Case {
    const char* name;
    const char* day;
    std::function<void(World&)> change;
    DayOpening opening;
  };
  std::vector<Case> cases;
  for (const char* d : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}) {
    cases.push_back({"a weekday", d, {}, DayOpening::Work});
    cases.push_back({"a weekday with an empty corner", d, [](World& w) { w.blueFighter[3] = noBoxer; },
                     DayOpening::Work});
  }
  cases.push_back({"a Sunday with an empty corner", "Sunday", [](World& w) { w.redFighter[1] = noBoxer; },
                   DayOpening::Work});
  cases.push_back({"a full card", "Saturday", {}, DayOpening::FightNight});
  for (int slot = 1; slot <= 5; ++slot) {
    // The slot is captured by value because the function is stored and runs after this loop has
    // ended. Each of the ten corners is emptied alone, so a single gap must be enough.
    cases.push_back({"an empty red corner", "Saturday", [slot](World& w) { w.redFighter[slot] = noBoxer; },
                     DayOpening::CallOff});
    cases.push_back({"an empty blue corner", "Saturday", [slot](World& w) { w.blueFighter[slot] = noBoxer; },
                     DayOpening::CallOff});
  }
  cases.push_back({"empty corners in later events only", "Saturday",
                   [](World& w) {
                     for (int slot = 6; slot <= totalBoutSlots; ++slot) w.redFighter[slot] = w.blueFighter[slot] = noBoxer;
                   },
                   DayOpening::FightNight});
  cases.push_back({"a count of 0 with every corner filled", "Saturday", [](World& w) { w.matchesBooked[1] = 0; },
                   DayOpening::FightNight});

  testing::NewGame g(41);
  ASSERT_EQ(g.firstCard(), 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " on a " + c.day);
    // A copy for each case, so that one case's empty corner doesn't reach the next.
    World w = g.world;
    w.dayText = c.day;
    if (c.change) c.change(w);
    EXPECT_EQ(openDay(w), c.opening);
  }
}

// Before anything shows: the event named by the flag is called off on a
// Saturday only, then the date moves on and the contracts are recounted.
TEST(DayOfWork, BeginCallsOffOnlyASaturdaysEventAndMovesTheDateOn) {
  // The flag cancelled goes into begin, and cancelledAfter is what begin must return: a Saturday
  // uses the flag up, while on other days a set flag comes back still set.
  struct Case {
    const char* day;
    bool cancelled;
    bool cancelledAfter;
    bool calledOff;
  };
  const Case cases[] = {
      {"Saturday", true, false, true},   {"Saturday", false, false, false}, {"Sunday", true, true, false},
      {"Monday", true, true, false},     {"Tuesday", false, false, false},  {"Friday", true, true, false},
  };
  const char* cancelled =
      "Last night's boxing event was unfortunately cancelled due to an administrative error by the promoter.";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.day) + (c.cancelled ? ", called off" : ""));
    testing::NewGame g(41);
    ASSERT_EQ(g.firstCard(), 5);
    World& w = g.world;
    w.year = w.worldEvent[1].Year, w.month = w.worldEvent[1].Month, w.day = w.worldEvent[1].Day;
    w.dayText = c.day;
    // A false count of 0, so that the later check for more than 0 shows that begin counted afresh.
    w.boxersOnContract = 0;
    const World before = w;
    // The expected date comes from the calendar step alone, applied to a copy; begin must land on
    // the same day.
    World stepped = before;
    advanceCalendarDay(stepped);

    News news;
    DayOfWork day;
    EXPECT_EQ(day.begin(w, c.cancelled, news), c.cancelledAfter);
    EXPECT_EQ(w.dayText, stepped.dayText);
    EXPECT_EQ(w.day, stepped.day);
    const int counted = w.boxersOnContract;
    recountBoxersOnContract(w);
    EXPECT_EQ(counted, w.boxersOnContract);
    EXPECT_GT(counted, 0);
    if (c.calledOff) {
      EXPECT_EQ(news, News{cancelled});
      EXPECT_EQ(w.worldEvent[1], before.worldEvent[2]) << "the queue moved on";
      EXPECT_EQ(w.matchesBooked[5], 0);
    } else {
      EXPECT_TRUE(news.empty());
      EXPECT_EQ(w.worldEvent, before.worldEvent);
      EXPECT_EQ(w.redFighter, before.redFighter);
    }
    // begin leaves both the booking and the boxer pass to step, so neither is reported yet,
    // whatever the weekday.
    EXPECT_FALSE(day.done());
    EXPECT_FALSE(day.booked());
  }
}

// Every day but a Monday does the rest at once; a Monday's pass waits until
// its booking is done, and then runs once.
TEST(DayOfWork, ThePassRunsOnceAndOnAMondayOnlyAfterTheBooking) {
  // begin moves the date on, so these eves give Monday, Wednesday, Saturday and Sunday.
  for (const char* eve : {"Sunday", "Tuesday", "Friday", "Saturday"}) {
    SCOPED_TRACE(eve);
    testing::NewGame g(41);
    ASSERT_EQ(g.firstCard(), 5);
    World& w = g.world;
    w.dayText = eve;
    Boxer& tired = w.boxer[w.rankingSlot[30]];
    tired.Energy = 40;
    News news;
    DayOfWork day;
    day.begin(w, false, news);
    int books = 0;
    // The scripted booking is finished on its third call, so a Monday is done on the third frame.
    // The other days finish on the first and don't ask it.
    std::vector<bool> answers = {false, false, true};
    auto book = [&] { return answers[books++]; };
    const bool monday = w.dayText == "Monday";
    const int doneFrame = monday ? 3 : 1;
    for (int frame = 1; frame <= 5; ++frame) {
      SCOPED_TRACE(frame);
      const bool done = day.step(w, g.rng, news, book);
      EXPECT_EQ(done, frame >= doneFrame);
      EXPECT_EQ(day.done(), frame >= doneFrame);
      EXPECT_EQ(day.booked(), frame >= doneFrame);
      EXPECT_EQ(books, monday ? std::min(frame, 3) : 0) << "the booking is asked only while it has work left";
      if (frame == doneFrame) {
        EXPECT_GT(tired.Energy, 40) << "the pass has run";
        tired.Energy = 40;  // so that a second pass would show
      } else {
        EXPECT_DOUBLE_EQ(tired.Energy, 40) << (frame < doneFrame ? "no pass while the booking waits" : "one pass");
      }
    }
  }
}

// A Monday's own booking: while an offer waits, every further pass books
// nothing and the boxer pass holds; the answer goes on with the booking.
TEST(DayOfWork, AnOpenOfferHoldsTheDayUntilItIsAnswered) {
  int offered = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    testing::NewGame g(seed);
    ASSERT_EQ(g.firstCard(), 5);
    for (int r : {40, 48, 56}) g.sign(g.world.rankingSlot[r]);
    World& w = g.world;
    ASSERT_EQ(w.dayText, "Sunday");
    Boxer& tired = w.boxer[w.rankingSlot[30]];
    tired.Energy = 40;
    News news;
    DayOfWork day;
    day.begin(w, false, news);
    ASSERT_EQ(w.dayText, "Monday");
    // Without a booking function, step runs the Monday booking itself. True means that no offer
    // came up, so this seed has nothing to test; the check on offered after the loop makes sure
    // that some seed did.
    if (day.step(w, g.rng, news)) continue;
    ++offered;
    ASSERT_TRUE(day.monday().offerOpen);
    const World waiting = w;
    const Random rng = g.rng;
    EXPECT_FALSE(day.step(w, g.rng, news));
    EXPECT_TRUE(w == waiting) << "nothing booked while the offer waits";
    // Both sides draw one number, so this also moves the game's generator on. Equal numbers mean
    // that the waiting step had drawn none.
    EXPECT_EQ(g.rng.next(), Random(rng).next()) << "nothing drawn";
    EXPECT_DOUBLE_EQ(tired.Energy, 40);
    while (day.monday().offerOpen) EXPECT_EQ(day.answerOffer(w, g.rng, news, false), 2);
    // Refusing can bring up another offer, so the loop ran until none was open. By then the
    // booking is finished, yet the boxer pass needs one more step.
    EXPECT_FALSE(day.done()) << "the pass follows on the next pass";
    EXPECT_TRUE(day.step(w, g.rng, news));
    EXPECT_GT(tired.Energy, 40);
    EXPECT_TRUE(day.monday().eventBooked);
  }
  EXPECT_GT(offered, 0);
}

}  // namespace
}  // namespace gm
