#include <gtest/gtest.h>

#include "rules/booking.h"
#include "rules/boxer_text.h"
#include "rules/dates.h"
#include "rules/night.h"
#include "rules/schedule.h"
#include "rules/stable_booking.h"
#include "rules/world_gen.h"
#include "stable_fixture.h"

using namespace gm;
using gm::testing::StableScreens;

namespace {
// A seeded new game on the hub: three boxers signed, the first card booked,
// Sunday 12 April 2015, so the next event's card is still open.
struct StableRoad : StableScreens {
  int a = 0, b = 0, c = 0;
  void SetUp() override {
    StableScreens::SetUp();
    columnSplit = 640;
    a = signRanked(30, 1);
    b = signRanked(33, 2);
    c = signRanked(60, 3);
    const FirstCard card = calculateInitialCards(world(), s->game.random);
    handover().eventIndex = card.eventIndex;
    ASSERT_EQ(card.booked, 5);
    show("scripts.game");
  }
  std::string nameOf(int licence) { return world().boxer[licence].FirstName + " " + world().boxer[licence].Surname; }
  std::string dateOf(int e) {
    const EventDate& d = world().worldEvent[e];
    return dottedDate(d.Day, d.Month, d.Year);
  }
  // From the hub to the opponent choice of the boxer in stable place `place`.
  void toOpponentChoice(int licence) {
    show("scripts.game");
    ASSERT_TRUE(s->tap("Stable"));
    ASSERT_EQ(s->scene(), "scripts.show_stable");
    columnSplit = 0;
    ASSERT_TRUE(tapOnLineOf(nameOf(licence), "Book\nMatch"));
    columnSplit = 640;
    ASSERT_EQ(s->scene(), "scripts.stable_book_match");
  }
  // The first boxer listed below him with a button who is not the player's.
  int firstOtherOpponent(int licence) {
    for (int r = world().boxer[licence].Ranking + 1; r <= 100; ++r)
      if (ranked(r).PlayerStable != 1 && buttonOnLineOf(ranked(r).FirstName + " " + ranked(r).Surname, "Book\nMatch"))
        return ranked(r).LicenseNo;
    return 0;
  }
};
}  // namespace

TEST_F(StableRoad, EveryRowLeadsToItsScreensAndBack) {
  for (int l : {a, b, c}) {
    const std::pair<const char*, const char*> doors[] = {{"Stats", "Stable"},
                                                         {"Training", "Done"},
                                                         {"Contract", "Stable"},
                                                         {"Book\nMatch", "Back"}};
    for (auto [door, way] : doors) {
      show("scripts.game");
      ASSERT_TRUE(s->tap("Stable"));
      columnSplit = 0;
      ASSERT_TRUE(tapOnLineOf(nameOf(l), door)) << door;
      EXPECT_TRUE(s->hasText(formatBoxerName(world().boxer[l]))) << door;
      ASSERT_TRUE(s->tap(way)) << door;
      EXPECT_EQ(s->scene(), "scripts.show_stable") << door;
    }
  }
  ASSERT_TRUE(s->tap("Back"));
  EXPECT_EQ(s->scene(), "scripts.game");
}

TEST_F(StableRoad, ABoutWithAnotherManagersBoxerBookedSeenAndFought) {
  toOpponentChoice(c);
  const int o = firstOtherOpponent(c);
  ASSERT_NE(o, 0);
  const int ownRank = world().boxer[c].Ranking, oppRank = world().boxer[o].Ranking;
  // "Cancel" first: back to the same choice, nothing changed.
  const World before = world();
  ASSERT_TRUE(tapOnLineOf(nameOf(o), "Book\nMatch"));
  ASSERT_EQ(s->scene(), "scripts.stable_match_negotiate");
  ASSERT_TRUE(s->tap("Cancel"));
  ASSERT_EQ(s->scene(), "scripts.stable_book_match");
  EXPECT_EQ(world(), before);
  EXPECT_EQ(world().boxer[c].Ranking, ownRank);
  EXPECT_EQ(world().boxer[o].Ranking, oppRank);

  // The largest accepted cut, on the first date with room, which the opponent
  // is fit for: the next Saturday but one is still open on a Sunday.
  ASSERT_TRUE(tapOnLineOf(nameOf(o), "Book\nMatch"));
  const int cut = openingPlayerCut(purseShareByRankGap(ownRank - oppRank));
  ASSERT_TRUE(s->hasText(std::to_string(cut) + "%"));
  ASSERT_TRUE(s->tap("Propose\nFight"));
  ASSERT_TRUE(s->hasText("Excellent! You've made a very good deal. I look forward to seeing my boy meet yours in the ring."));
  s->tapAt(640, 200);
  ASSERT_EQ(s->scene(), "scripts.stable_show_contract");
  columnSplit = 0;
  EXPECT_EQ(lineOf(dateOf(2)), (std::vector<std::string>{dateOf(2), formatBoxerName(world().boxer[o]),
                                                        "Purse: " + std::to_string(cut) + "%"}));
  EXPECT_EQ(world().redFighter[6], c);
  EXPECT_EQ(world().blueFighter[6], o);
  ASSERT_TRUE(s->tap("Stable"));
  EXPECT_FALSE(buttonOnLineOf(nameOf(c), "Book\nMatch"));
  EXPECT_TRUE(buttonOnLineOf(nameOf(a), "Book\nMatch"));

  // On the event card view, the player's boxer in the red corner.
  handover().eventIndex = 2;
  show("scripts.show_card");
  ASSERT_NE(textObject(formatBoxerName(world().boxer[c])), nullptr);
  EXPECT_EQ(shown(formatBoxerName(world().boxer[c])).color, textColourRed);
  EXPECT_EQ(shown(formatBoxerName(world().boxer[o])).color, textColourBlue);

  // The Monday booking completes the card and puts it in order; a week on,
  // the night of the first event has shifted it to the front of the queue.
  for (int slot = 7; slot <= 10; ++slot) {
    const BoutDraw d = bookComputerBout(world(), s->game.random, 2, slot, BookingRules::monday());
    ASSERT_EQ(d.outcome, BoutDraw::Outcome::Booked);
  }
  orderCardBouts(world(), 2);
  for (int slot = 1; slot <= 5; ++slot)
    for (int l : {world().redFighter[slot], world().blueFighter[slot]}) clearNextFight(world().boxer[l]);
  closeNight(world());
  const EventDate& sat = world().worldEvent[1];
  world().year = sat.Year, world().month = sat.Month, world().day = sat.Day, world().dayText = "Saturday";

  show("scripts.game");
  ASSERT_TRUE(s->tap("Advance\nGame"));
  ASSERT_EQ(s->scene(), "scripts.pre_event_card");
  EXPECT_EQ(shown(formatBoxerName(world().boxer[c])).color, textColourRed);
  EXPECT_EQ(shown(formatBoxerName(world().boxer[o])).color, textColourBlue);

  // Simulated: the bouts of the night are fought in card order, ours among
  // them, each followed by its bookkeeping.
  s->tapAt(640, 200);  // the assistant's reminder that a stable boxer fights
  ASSERT_TRUE(s->tap("Sim\nEvent"));
  for (int i = 0; i < 600 && world().boxer[c].History[1].Opponent != nameOf(o); ++i) {
    s->wait(1000);
    // The bookkeeping after a bout waits for a tap when it has news to show.
    if (s->scene() == "scripts.post_fight_tasks") s->tapAt(640, 200);
  }
  EXPECT_EQ(world().boxer[c].History[1].Opponent, nameOf(o));
  EXPECT_EQ(world().boxer[o].History[1].Opponent, nameOf(c));
  s->wait(3000);
  EXPECT_EQ(world().boxer[c].NextFightOpponent, noBoxer) << "the bout is over and counted";
  EXPECT_EQ(world().boxer[c].ContractFights, 1);
}

TEST_F(StableRoad, ABoutBetweenTwoOfThePlayersBoxers) {
  toOpponentChoice(b);
  // The boxer ranked 30 is three places above him, in the left column.
  ASSERT_TRUE(tapOnLineOf(nameOf(a), "Book\nMatch"));
  ASSERT_EQ(s->scene(), "scripts.stable_stable_match_negotiate");
  EXPECT_TRUE(s->hasText("Select terms for this match (" + nameOf(a) + " expects 70% of purse):"));
  EXPECT_TRUE(s->hasText("37%/63%"));
  ASSERT_TRUE(s->tap("Confirm\nFight"));
  ASSERT_TRUE(s->hasText("Excellent! This should be a good match between our two boys. I wonder who'll win?"));
  s->tapAt(640, 200);
  ASSERT_EQ(s->scene(), "scripts.stable_show_contract");
  EXPECT_EQ(handover().statsIndex, StatsIndex::licence(b));
  EXPECT_TRUE(s->hasText("Purse: 37%"));
  EXPECT_TRUE(s->hasText(formatBoxerName(world().boxer[a])));
  ASSERT_TRUE(s->tap("Stable"));
  columnSplit = 0;
  EXPECT_FALSE(buttonOnLineOf(nameOf(a), "Book\nMatch"));
  EXPECT_FALSE(buttonOnLineOf(nameOf(b), "Book\nMatch"));
  ASSERT_TRUE(tapOnLineOf(nameOf(a), "Contract"));
  EXPECT_TRUE(s->hasText("Purse: 63%"));
  EXPECT_TRUE(s->hasText(formatBoxerName(world().boxer[b])));
}
