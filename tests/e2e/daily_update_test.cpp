#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/layout.h"
#include "../support/new_game.h"
#include "../support/unseen_fight.h"
#include "../support/display_shapes.h"
#include "rules/day.h"
#include "rules/night.h"
#include "rules/schedule.h"
#include "scripts/daily/daily_update.h"
#include "shell_fixture.h"
#include "ui/date_line.h"

namespace gm::testing {
namespace {

class DailyUpdate : public ShellTest {
 protected:
  Session& begin(bool autoplay = false) {
    Session& s = start(autoplay, false);
    NewGame g(515);
    EXPECT_EQ(g.firstCard(), 5);
    g.sign(g.world.rankingSlot[96]);
    g.sign(g.world.rankingSlot[99]);
    s.game.world = g.world;
    return s;
  }
  World& world() { return s_->game.world; }

  // The news the day's work gives on a copy of the game as it stands, in order.
  News expectedDay() {
    World w = s_->game.world;
    Random rng = s_->game.random;
    News news;
    DayOfWork day;
    day.begin(w, s_->game.handover.eventCancelled, news);
    day.step(w, rng, news);
    return news;
  }

  // The panel's lines shown, top to bottom (oldest first).
  std::vector<std::string> newsShown() {
    std::vector<std::pair<float, std::string>> lines;
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (t && t->shownOnScreen() && t->size() == 34 && !t->text().empty()) lines.push_back({t->bounds().y, t->text()});
    });
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> out;
    for (auto& l : lines) out.push_back(l.second);
    return out;
  }

  static std::vector<std::string> lastNine(const News& news) {
    return {news.end() - static_cast<long>(std::min<size_t>(9, news.size())), news.end()};
  }

  void tapBackground() { s_->tapAt(640, 900); }
};

// From a new game's hub through a week: every weekday's news on the screen,
// the date line moved on, and back to the hub on a tap.
TEST_F(DailyUpdate, AWeekFromTheHubShowsEachDaysNewsAndReturnsOnATap) {
  Session& s = begin();
  toHub();
  const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (int d = 0; d < 6; ++d) {
    SCOPED_TRACE(days[d]);
    // A few birthdays every day, so there is news to read.
    for (int l = 10 * d + 1; l <= 10 * d + 3; ++l) {
      world().boxer[l].BirthDay = world().day == 30 ? 1 : world().day + 1;
      world().boxer[l].BirthMonth = world().day == 30 ? world().month + 1 : world().month;
    }
    const News expected = expectedDay();
    ASSERT_TRUE(s.tap("Advance\nGame"));
    s.wait(20);
    ASSERT_EQ(s.scene(), "scripts.daily_update");
    EXPECT_EQ(world().dayText, days[d]);
    EXPECT_TRUE(s.hasText(dateLineText(world())));
    if (world().dayText != "Monday") {  // Mondays also book the event two Saturdays ahead
      EXPECT_GE(expected.size(), 3u);
      EXPECT_EQ(newsShown(), lastNine(expected));
    }
    s.wait(3000);
    EXPECT_EQ(s.scene(), "scripts.daily_update") << "waits for the tap";
    tapBackground();
    s.wait(20);
    ASSERT_EQ(s.scene(), "scripts.game");
  }
  EXPECT_EQ(world().dayText, "Saturday");
  EXPECT_EQ(world().day, 18);
  ASSERT_TRUE(s.tap("Advance\nGame"));
  s.wait(20);
  EXPECT_EQ(s.scene(), "scripts.pre_event_card") << "a full card opens the night";
}

TEST_F(DailyUpdate, AFullDayShowsItsLastNineLinesNewestAtTheBottom) {
  Session& s = begin();
  world().dayText = "Tuesday";
  for (int l = 1; l <= 14; ++l) world().boxer[l].BirthMonth = 4, world().boxer[l].BirthDay = 13;
  const News expected = expectedDay();
  ASSERT_GE(expected.size(), 14u);
  ASSERT_TRUE(s.go("scripts.daily_update"));
  s.wait(20);
  EXPECT_EQ(newsShown(), lastNine(expected));
  EXPECT_TRUE(s.hasText("Wednesday 13.4.2015"));
}

// A Saturday with an empty corner: the cancellation is the day's oldest line,
// the schedule has moved on by one event, and the date line shows the Sunday.
TEST_F(DailyUpdate, ASaturdayWithAnEmptyCornerCancelsTheEventFirst) {
  Session& s = begin();
  World& w = world();
  w.year = w.worldEvent[1].Year, w.month = w.worldEvent[1].Month, w.day = w.worldEvent[1].Day;
  w.dayText = "Saturday";
  const int left = w.blueFighter[3];
  clearNextFight(w.boxer[left]);
  w.blueFighter[3] = noBoxer;
  std::vector<int> card;
  for (int b = 1; b <= 5; ++b)
    for (int l : {w.redFighter[b], w.blueFighter[b]})
      if (l != noBoxer) card.push_back(l);
  const EventDate second = w.worldEvent[2];
  toHub();
  s.game.handover.eventCancelled = true;  // as the tap below sets it
  const News expected = expectedDay();
  ASSERT_TRUE(s.tap("Advance\nGame"));
  s.wait(20);
  ASSERT_EQ(s.scene(), "scripts.daily_update");
  EXPECT_FALSE(s.game.handover.eventCancelled);
  EXPECT_EQ(w.dayText, "Sunday");
  EXPECT_TRUE(s.hasText("Sunday 19.4.2015"));
  EXPECT_EQ(w.worldEvent[1], second);
  EXPECT_EQ(w.worldEvent[5], (EventDate{2015, 5, 23}));
  for (int l : card) {
    EXPECT_EQ(w.boxer[l].MatchBooked, 0) << l;
    EXPECT_EQ(w.boxer[l].NextFightOpponent, noBoxer) << l;
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(expected.front(),
            "Last night's boxing event was unfortunately cancelled due to an administrative error by the promoter.")
      << "the day's oldest line";
  EXPECT_EQ(newsShown(), lastNine(expected));
  EXPECT_TRUE(fileExists(3)) << "the hub wrote the automatic slot first";
}

// After the night the card driver brings the Saturday here: no cancellation,
// no news of the night, the Sunday.
TEST_F(DailyUpdate, TheEndOfAFightNightTurnsSaturdayIntoSunday) {
  Session& s = begin();
  World& w = world();
  w.year = 2015, w.month = 4, w.day = 18, w.dayText = "Saturday";
  closeNight(w);  // as the card driver does after the fifth bout
  const World before = w;
  s.game.handover.eventCancelled = false;
  ASSERT_TRUE(s.go("scripts.daily_update"));
  s.wait(20);
  EXPECT_EQ(w.dayText, "Sunday");
  EXPECT_EQ(w.worldEvent, before.worldEvent) << "no second shift";
  for (const auto& line : newsShown()) EXPECT_EQ(line.find("cancelled"), std::string::npos) << line;
}

TEST_F(DailyUpdate, ATapBeforeTheDaysWorkIsDoneIsIgnored) {
  Session& s = begin();
  ASSERT_TRUE(s.go("scripts.daily_update"));  // about to show has run; no frame yet
  EXPECT_EQ(world().dayText, "Monday");
  tapBackground();
  s.wait(20);
  EXPECT_EQ(s.scene(), "scripts.daily_update");
  tapBackground();
  s.wait(20);
  EXPECT_EQ(s.scene(), "scripts.game");
}

// A Monday whose booking waits on the player for a few frames: until it is
// done the pass has not run and a tap is ignored; the pass follows on the
// next frame, and only then does a tap lead back.
class WaitingMonday : public DailyUpdateScene {
 public:
  using DailyUpdateScene::DailyUpdateScene;
  static inline int passes = 0;

 protected:
  void bookMonday() override {
    ++passes;
    eventBooked = passes >= 4;
  }
};

TEST_F(DailyUpdate, OnAMondayThePassWaitsUntilTheBookingIsDone) {
  Session& s = begin();
  WaitingMonday::passes = 0;
  s.engine.scenes().add("tests.waiting_monday", [&s] { return std::make_unique<WaitingMonday>(s.game); });
  Boxer& tired = world().boxer[world().rankingSlot[30]];
  tired.Energy = 40;
  tired.BirthMonth = 4, tired.BirthDay = 13;
  ASSERT_TRUE(s.go("tests.waiting_monday"));
  EXPECT_EQ(world().dayText, "Monday");
  s.wait(2 * 1000.0 / 60);
  EXPECT_EQ(WaitingMonday::passes, 2);
  EXPECT_DOUBLE_EQ(tired.Energy, 40) << "no pass while the booking waits";
  EXPECT_TRUE(newsShown().empty());
  tapBackground();
  s.wait(1000.0 / 60);
  EXPECT_EQ(s.scene(), "tests.waiting_monday");
  s.wait(3 * 1000.0 / 60);
  EXPECT_EQ(WaitingMonday::passes, 4) << "no booking once it is done";
  EXPECT_GT(tired.Energy, 40);
  EXPECT_FALSE(newsShown().empty());
  tapBackground();
  s.wait(20);
  EXPECT_EQ(s.scene(), "scripts.game");
}

TEST_F(DailyUpdate, OnAutoPlayTheDaysPassByThemselves) {
  Session& s = begin(true);
  toHub();
  std::vector<std::string> seen;
  for (int i = 0; i < 12 * 60 && world().dayText != "Friday"; ++i) {
    s.wait(1000.0 / 60);
    if (seen.empty() || seen.back() != world().dayText) seen.push_back(world().dayText);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}));
  // Each day waits a second on its news before the hub comes back.
  s.wait(500);
  EXPECT_EQ(s.scene(), "scripts.daily_update");
  s.wait(600);
  EXPECT_EQ(s.scene(), "scripts.game");
}

TEST_F(DailyUpdate, BoxersOnContractIsRecountedEveryDay) {
  Session& s = begin();
  // Counted here from the contracts: running ones under a computer manager.
  auto underContract = [&] {
    int n = 0;
    for (const Boxer& b : world().boxer) n += b.ContractExpired != 1 && b.PlayerStable != 1;
    return n;
  };
  const int expected = underContract();
  ASSERT_GE(expected, 80);
  const auto players = std::count_if(world().boxer.begin(), world().boxer.end(),
                                     [](const Boxer& b) { return b.ContractExpired != 1 && b.PlayerStable == 1; });
  ASSERT_EQ(players, 2) << "the player's two signings hold running contracts and do not count";
  world().boxersOnContract = 12;
  world().dayText = "Wednesday";
  ASSERT_TRUE(s.go("scripts.daily_update"));
  EXPECT_EQ(world().boxersOnContract, expected) << "recounted before the first frame";
  s.wait(20);
  EXPECT_EQ(world().boxersOnContract, underContract()) << "the day's pass keeps the count";
}

TEST_F(DailyUpdate, TheNewsIsReadableOnEveryDisplayShape) {
  for (const auto& shape : gm::testing::kDisplayShapes) {
    SCOPED_TRACE(shape.name);
    Session& s = begin();
    gm::testing::useDisplay(s.engine, shape);
    world().dayText = "Tuesday";
    // A long name in a retirement, and birthdays.
    Boxer& old = world().boxer[world().rankingSlot[70]];
    clearContract(old);
    old.FirstName = "Maximilian-Alexander", old.Surname = "Featherstonehaugh-Montgomery";
    old.Age = 39, old.EmotionRecord = 0;
    for (int l = 1; l <= 3; ++l) world().boxer[l].BirthMonth = 4, world().boxer[l].BirthDay = 13;
    ASSERT_TRUE(s.go("scripts.daily_update"));
    s.wait(20);
    ASSERT_GE(newsShown().size(), 5u);
    for (auto& f : layoutFaults(s.engine)) ADD_FAILURE() << f;
  }
}

// Ten days played by auto-play through the hub, the night's scenes and the
// daily update with its offers leave the world, the day's news and the
// generator as playDay leaves them on copies: a fight night, a Monday whose
// offers are declined and a Saturday called off.
TEST_F(DailyUpdate, TenAutoPlayedDaysThroughTheScenesAreTheDaysOfPlayDay) {
  Session& s = start(true, false);
  NewGame g(518);
  ASSERT_EQ(g.firstCard(), 5);
  for (int r : {60, 70, 80})
    if (g.world.boxer[g.world.rankingSlot[r]].MatchBooked == 0) g.sign(g.world.rankingSlot[r]);
  // From Thursday 16.4: the first card's night on Saturday 18.4, the Monday
  // booking on the 20th, and Saturday 25.4, whose card no Monday booked.
  g.world.day = 16, g.world.dayText = "Thursday";
  s.game.world = g.world;

  // The rules' days on copies, each bout fought as the fight scene fights it.
  World played = world();
  Random rng = s.game.random;
  const BoutFight fight = unseenFight(rng, s.game.clock, played);
  int offers = 0;
  const OfferAnswer decline = [&](const World&, const MondayBooking&) {
    ++offers;
    return false;
  };
  std::vector<DayOpening> openings;
  std::vector<News> news;
  std::vector<World> worlds;
  for (int d = 0; d < 10; ++d) {
    news.emplace_back();
    openings.push_back(playDay(played, rng, news.back(), {fight, decline}));
    worlds.push_back(played);
  }
  ASSERT_EQ(openings[2], DayOpening::FightNight);
  ASSERT_EQ(openings[9], DayOpening::CallOff);
  ASSERT_EQ(worlds[3].dayText, "Monday");
  ASSERT_GT(offers, 0) << "the Monday made an offer";

  toHub();
  for (int d = 0; d < 10; ++d) {
    SCOPED_TRACE(worlds[d].dayText + " " + std::to_string(worlds[d].day));
    const int from = world().day;
    std::vector<std::string> shown;
    for (int t = 0; t < 5000 && !(s.scene() == "scripts.game" && world().day != from); ++t) {
      s.wait(100);
      if (s.scene() == "scripts.daily_update") shown = newsShown();
    }
    ASSERT_EQ(s.scene(), "scripts.game");
    ASSERT_TRUE(world() == worlds[d]);
    // The night's news went to its own screens: the panel holds the day's.
    if (openings[d] == DayOpening::FightNight) {
      ASSERT_LE(shown.size(), news[d].size());
      EXPECT_EQ(shown, std::vector<std::string>(news[d].end() - static_cast<long>(shown.size()), news[d].end()));
    } else {
      EXPECT_EQ(shown, lastNine(news[d]));
    }
  }
  EXPECT_EQ(s.game.random.next(), rng.next()) << "the same draws, no more and no fewer";
}

}  // namespace
}  // namespace gm::testing
