#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "../support/new_game.h"
#include "model/save_table.h"
#include "rules/day.h"
#include "saves/saves.h"

namespace gm::testing {
namespace {

// A new game whose champion fights on the first card, his bout's two corners
// and one more boxer of that card signed to the player: his boxers fight that
// Saturday, one of them for the title, and the coming Monday is booked.
struct TitleNight {
  NewGame g;
  int champion = noBoxer, challenger = noBoxer;

  explicit TitleNight(uint64_t seed) : g(seed) {
    if (g.firstCard() != boutsPerEvent) return;
    const int top = g.world.rankingSlot[1];
    for (int s = 1; s <= boutsPerEvent; ++s)
      if (g.world.redFighter[s] == top || g.world.blueFighter[s] == top) {
        champion = top;
        challenger = g.world.redFighter[s] == top ? g.world.blueFighter[s] : g.world.redFighter[s];
      }
  }
  bool usable() const { return isBoxer(champion); }
};

TitleNight titleNight() {
  for (uint64_t seed = 1; seed < 200; ++seed) {
    TitleNight t(seed);
    if (t.usable()) return t;
  }
  ADD_FAILURE() << "no seed puts the champion on the first card";
  return TitleNight(1);
}

// Counts held at a bound: every boxer's, or the manager's.
struct AtBound {
  const char* what;
  std::vector<int Boxer::*> boxer;
  std::vector<int Player::*> player;
  int bound = countBound;
};

// One bout's outcome for every bout of the night: the way a corner wins, or
// a draw, so the player's boxers win, lose and draw in turn.
BoutFight every(int winner, const char* how) {
  return [winner, how](Boxer&, Boxer&, const BoutSnapshot&) {
    BoutResult r;
    r.matchWinner = winner;
    r.winType = how;
    return r;
  };
}

const struct Outcome {
  const char* what;
  int winner;
  const char* how;
} outcomes[] = {{"red wins by KO", 1, "KO"}, {"blue wins by TKO", 2, "TKO"}, {"draws", 0, "Pts"}};

// Every count and total that the load bounds, at its bound, stays there
// through the Monday's booking and the fight night that add to it: after
// each of them the world saves and loads back whole and the same.
void playAtBound(const AtBound& c, const Outcome& o, bool defending) {
  using B = Boxer;
  SCOPED_TRACE(std::string(c.what) + ", " + o.what + (defending ? ", the champion his" : ", the challenger his"));
  static const TitleNight night = titleNight();
  ASSERT_TRUE(night.usable());
  NewGame g = night.g;
  World& w = g.world;
  // The player's boxers: one corner of the title bout and two more of the card.
  std::vector<int> his{defending ? night.champion : night.challenger};
  for (int s = 1; s <= boutsPerEvent && his.size() < 3; ++s)
    for (int l : {w.redFighter[s], w.blueFighter[s]})
      if (l != night.champion && l != night.challenger && his.size() < 3) his.push_back(l);
  for (int l : his) g.sign(l);
  for (B& b : w.boxer)
    for (int B::*f : c.boxer) b.*f = c.bound;
  for (int Player::*f : c.player) w.player.*f = c.bound;

  std::string why;
  ASSERT_TRUE(worldFromSave(saveTable(w), &why)) << "the world at its bounds loads: " << why;
  bool monday = false, night_ = false;
  // From the new game's Sunday to the night of the first Saturday.
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(w.dayText + " " + std::to_string(w.day) + "." + std::to_string(w.month));
    News news;
    const bool booking = w.dayText == "Sunday";
    const bool fought = playDay(w, g.rng, news, {every(o.winner, o.how), {}}) == DayOpening::FightNight;
    monday = monday || booking;
    night_ = night_ || fought;
    if (!booking && !fought) continue;
    const std::optional<World> back = worldFromSave(saveTable(w), &why);
    ASSERT_TRUE(back) << why;
    EXPECT_TRUE(*back == w) << "the save loads back another world";
  }
  ASSERT_TRUE(monday && night_) << "a Monday and a fight night were played";
  // What stood at the bound is there still, or started again (a new
  // contract, a broken streak, a new rookie); nothing passed it.
  for (int l = 1; l <= totalBoxers; ++l) {
    for (int B::*f : c.boxer) {
      if (w.boxer[l].*f != c.bound) {
        EXPECT_EQ(w.boxer[l].*f, 0) << "licence " << l;
      }
    }
  }
  for (int Player::*f : c.player) EXPECT_EQ(w.player.*f, c.bound);
}

// Each case after each outcome, with the champion's corner the player's, or
// the challenger's too where the case is a manager's.
void playEach(const std::vector<AtBound>& cases, std::initializer_list<bool> sides) {
  for (bool defending : sides)
    for (const AtBound& c : cases)
      for (const Outcome& o : outcomes) playAtBound(c, o, defending);
}

TEST(CountBounds, EveryBoxersCountsStayAtTheirBounds) {
  using B = Boxer;
  playEach({
      {"wins", {&B::Wins}, {}},
      {"losses", {&B::Losses}, {}},
      {"draws", {&B::Draws}, {}},
      {"win streaks", {&B::WinStreak, &B::Wins}, {}},
      {"losing streaks", {&B::LossStreak, &B::Losses}, {}},
      {"KOs", {&B::KOs, &B::Wins}, {}},
      {"KO losses", {&B::KOLosses, &B::Losses}, {}},
      {"fights booked", {&B::FightsBooked}, {}},
      {"contract fights", {&B::ContractFights}, {}},
      {"contract purses", {&B::ContractPurse}, {}, purseSumBound},
  }, {true});
}

TEST(CountBounds, TheManagersTotalsStayAtTheirBounds) {
  using P = Player;
  playEach({
      {"the manager's fights", {}, {&P::TotalFights}},
      {"the manager's wins", {}, {&P::TotalFights, &P::TotalWins}},
      {"the manager's losses", {}, {&P::TotalFights, &P::TotalLosses}},
      {"the manager's draws", {}, {&P::TotalFights, &P::TotalDraws}},
      {"the manager's KOs", {}, {&P::TotalFights, &P::TotalWins, &P::TotalKOs}},
  }, {true, false});
}

TEST(CountBounds, TheManagersTitleTotalsStayAtTheirBounds) {
  using P = Player;
  playEach({
      {"the manager's title fights", {}, {&P::WorldTitleFights}},
      {"title defences", {}, {&P::WorldTitleFights, &P::WorldTitleDefences, &P::WorldDefencesSuccess}},
      {"title challenges", {}, {&P::WorldTitleFights, &P::WorldTitleChallenges, &P::WorldChallengeSuccess}},
  }, {true, false});
}

// A loaded world may hold one of the manager's counts at its bound while the
// fights it counts stand lower, each field within its own range: the count
// stops there, its share stays within 100, and the night saves into a world
// that loads again.
TEST(CountBounds, TheManagersCountsStopAtTheirBoundsWithTheirFightsBelow) {
  using P = Player;
  playEach({
      {"KOs over his wins", {}, {&P::TotalKOs}},
      {"title defences over his title fights", {}, {&P::WorldTitleDefences}},
      {"title challenges over his title fights", {}, {&P::WorldTitleChallenges}},
      {"successful defences over his defences", {}, {&P::WorldDefencesSuccess}},
      {"successful challenges over his challenges", {}, {&P::WorldChallengeSuccess}},
      {"defences and their successes over his title fights", {},
       {&P::WorldTitleDefences, &P::WorldDefencesSuccess}},
      {"challenges and their successes over his title fights", {},
       {&P::WorldTitleChallenges, &P::WorldChallengeSuccess}},
  }, {true, false});
}

}  // namespace
}  // namespace gm::testing
