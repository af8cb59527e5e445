/*
 * Checks two cards about one boxer of the player's stable: the contract card, which sets promises
 * against results and shows the next fight, and the training card, whose switches write to the
 * boxer. Both find him through a licence number in statsIndex, set once in SetUp, so a test
 * changes the boxer through own() and then shows the scene. Values are located by their position
 * next to or below a label. The training tests also run a day of the simulation to show that the
 * settings made on the card are the ones it uses.
 */
#include <gtest/gtest.h>

#include "rules/boxer_text.h"
#include "rules/daily_pass.h"
#include "rules/training.h"
#include "rules/training_switch.h"
#include "scripts/stable/stable_training.h"
#include "stable_fixture.h"

using namespace gm;
using gm::testing::StableScreens;

namespace {
// Both cards show the boxer whose licence is `statsIndex`: here one ranked 40.
struct OwnBoxerCard : StableScreens {
  // Set from signRanked in SetUp. The licence number stays with the boxer when rankings move, so
  // own() keeps finding him where ranked(40) might not.
  int l = 0;
  void SetUp() override {
    StableScreens::SetUp();
    l = signRanked(40, 1);
    handover().statsIndex = StatsIndex::licence(l);
  }
  // Returns the live boxer in the world, so writes through the reference show up the next time a
  // card is opened.
  Boxer& own() { return world().boxer[l]; }
};

struct ContractCard : OwnBoxerCard {
  // Finds the value belonging to a label by geometry: its centre lies within 2 units of the
  // label's centre line and its left edge less than 40 units beyond the label's right edge.
  // "Average Purse:" and "Title Shot:" each stand twice on the card, and nth picks between them in
  // walk order: 0 is the promise, 1 the actual figure. If no value fits, the result is an empty
  // string.
  std::string valueRightOf(const std::string& label, int nth = 0) {
    const float y0 = textAt(label).second;
    int seen = 0;
    std::string out;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (!t || !t->shownOnScreen() || t->text() != label) return;
      // The counter goes up for every matching label, including the ones passed over; otherwise
      // nth = 1 would never be reached.
      if (seen++ != nth) return;
      const Rect r = o.bounds();
      walk(s->engine.root(), [&](const DisplayObject& v) {
        auto tv = dynamic_cast<const Text*>(&v);
        const Rect rv = v.bounds();
        if (tv && tv->shownOnScreen() && std::abs(rv.y + rv.h / 2 - (r.y + r.h / 2)) < 2 && rv.x > r.right() &&
            rv.x - r.right() < 40)
          out = tv->text();
      });
    });
    (void)y0;
    return out;
  }
};
}  // namespace

TEST_F(ContractCard, AFreshContractAgainstWhatItHasGivenSoFar) {
  Boxer& b = own();
  // 4 is the stored morale that the card words as "Optimistic".
  b.EmotionStable = 4;
  show("scripts.stable_show_contract");
  EXPECT_TRUE(s->hasText(formatBoxerName(b)));
  EXPECT_TRUE(s->hasText(formatBornLine(b)));
  for (const char* h : {"Contract Promises", "Actual Stats", "Next Fight"}) EXPECT_TRUE(s->hasText(h)) << h;
  EXPECT_EQ(valueRightOf("Fights:"), std::to_string(b.PromiseFights));
  EXPECT_EQ(valueRightOf("Minimum Ranking:"), std::to_string(b.PromiseRank));
  EXPECT_EQ(valueRightOf("Average Purse:", 0), std::to_string(b.PromisePurse) + "%");
  EXPECT_EQ(valueRightOf("Title Shot:", 0), b.PromiseTitleShot);
  EXPECT_EQ(valueRightOf("Completed Fights:"), "0");
  // With no fight completed the highest ranking reads 999 and the average purse 0%, so the card
  // needs an answer for zero fights instead of dividing by them.
  EXPECT_EQ(valueRightOf("Highest Ranking:"), "999");
  EXPECT_EQ(valueRightOf("Average Purse:", 1), "0%");
  EXPECT_EQ(valueRightOf("Title Shot:", 1), "None");
  EXPECT_EQ(valueRightOf("Morale (contract):"), "Optimistic");
  EXPECT_TRUE(s->hasText("--- No Fight Booked ---"));
  EXPECT_FALSE(imageShown("images/world_title_belt.png"));
  // Labels white, values yellow.
  EXPECT_EQ(shown("Completed Fights:").color, textColourWhite);
  EXPECT_EQ(shown("0%").color, textColourYellow);
  ASSERT_TRUE(s->tap("Stable"));
  EXPECT_EQ(s->scene(), "scripts.show_stable");
}

TEST_F(ContractCard, TheAverageShareRoundsHalvesUp) {
  // The average is the sum of purse shares over the number of fights: 125 / 2 = 62.5 becomes 63,
  // 130 / 3 = 43.3 becomes 43, and 90 / 3 is exactly 30.
  const std::pair<std::pair<int, int>, const char*> cases[] = {{{125, 2}, "63%"}, {{130, 3}, "43%"}, {{90, 3}, "30%"}};
  for (auto [sum, text] : cases) {
    own().ContractPurse = sum.first;
    own().ContractFights = sum.second;
    show("scripts.stable_show_contract");
    EXPECT_EQ(valueRightOf("Average Purse:", 1), text);
  }
}

TEST_F(ContractCard, TheNextFightWithTheOpponentAsHeIsRankedNow) {
  Boxer& b = own();
  // Bound before the rankings are swapped below, this reference goes on meaning the same man after
  // he has dropped to second place.
  Boxer& champ = ranked(1);
  b.NextFightOpponent = champ.LicenseNo;
  b.NextFightDay = 9, b.NextFightMonth = 5, b.NextFightYear = 2015, b.NextFightPurse = 46;
  b.ContractTitle = "World";
  show("scripts.stable_show_contract");
  EXPECT_FALSE(s->hasText("--- No Fight Booked ---"));
  EXPECT_EQ(lineOf("9.5.2015"),
            (std::vector<std::string>{"9.5.2015", "1. " + champ.FirstName + " " + champ.Surname, "Purse: 46%"}));
  EXPECT_EQ(valueRightOf("Title Shot:", 1), "World");
  // The opponent moves down the ranking before the card is opened again.
  std::swap(world().rankingSlot[1], world().rankingSlot[2]);
  // The slot table and each boxer's own Ranking have to agree. After the swap ranked(1) is the
  // former number two, while champ is the man now in slot 2.
  ranked(1).Ranking = 1, champ.Ranking = 2;
  show("scripts.stable_show_contract");
  EXPECT_TRUE(s->hasText("2. " + champ.FirstName + " " + champ.Surname));
  // A next opponent that is no licence number is shown as none.
  b.NextFightOpponent = 0;
  show("scripts.stable_show_contract");
  EXPECT_TRUE(s->hasText("--- No Fight Booked ---"));
}

TEST_F(ContractCard, TheChampionShowsTheBelt) {
  // SetUp has filled place 1 with the boxer ranked 40, so the champion takes place 2, and his
  // licence replaces the one handed over there.
  handover().statsIndex = StatsIndex::licence(signRanked(1, 2));
  show("scripts.stable_show_contract");
  EXPECT_TRUE(imageShown("images/world_title_belt.png"));
  EXPECT_TRUE(s->hasText(formatBoxerName(ranked(1))));
}

TEST_F(ContractCard, FitsEveryDisplayShape) {
  // The card is laid out twice, since a booked fight replaces the single "No Fight Booked" line
  // with a date, an opponent and a purse. The second pass uses long names, a two-digit day and
  // month and a purse of 100%.
  expectLayoutOnEveryShape("scripts.stable_show_contract", "no fight");
  Boxer& b = own();
  b.NextFightOpponent = ranked(1).LicenseNo;
  ranked(1).FirstName = "Maximilian-Alexander";
  ranked(1).Surname = "Featherstonehaugh-Montgomery";
  b.NextFightDay = 28, b.NextFightMonth = 11, b.NextFightYear = 2015, b.NextFightPurse = 100;
  b.EmotionStable = 0;
  expectLayoutOnEveryShape("scripts.stable_show_contract", "fight booked");
}

namespace {
// Adds nothing to the fixture; the separate type gives the training tests a suite name of their
// own.
struct Training : OwnBoxerCard {};
}  // namespace

TEST_F(Training, ShowsTheSwitchesWithTheirValues) {
  Boxer& b = own();
  b.AutoTraining = 1;
  b.TrainCardio = 1, b.TrainSkip = 0, b.TrainSpar = 1, b.TrainSpeedBag = 0, b.TrainHeavyBag = 0, b.TrainWeights = 1;
  b.EmotionTraining = 2;
  show("scripts.stable_training");
  EXPECT_TRUE(s->hasText(formatBoxerName(b)));
  EXPECT_TRUE(s->hasText("Training Focus (no more than 3 at a time)"));
  // A button's label ends with its switch's value, so finding the label checks both the switch and
  // its state.
  for (const char* label : {"AUTO-\n TRAIN\n1", "Cardio\n1", "Skipping\n0", "Sparring\n1", "Speed\nBag\n0",
                            "Heavy\nBag\n0", "Weights\n1", "Done"})
    EXPECT_EQ(countButtons(label), 1) << label;
  EXPECT_TRUE(s->hasText("Morale (training):"));
  EXPECT_TRUE(s->hasText("Disappointed"));
  EXPECT_FALSE(s->hasText("Morale:"));
  EXPECT_TRUE(s->hasText("Once training progress reaches 100, the associated stat increases by 1."));
  EXPECT_TRUE(s->hasText("If lack of training allows -100 to be reached, the associated stat decreases by 1."));
}

TEST_F(Training, TouchesWriteAtOnceAndAFourthElementStaysOff) {
  Boxer& b = own();
  b.AutoTraining = 0;
  // Three elements are on, which is the limit, so Skipping is refused until Sparring is switched
  // off. Automatic training does not count towards the three: it goes on later while Cardio,
  // Skipping and Weights are all on.
  b.TrainCardio = 1, b.TrainSkip = 0, b.TrainSpar = 1, b.TrainSpeedBag = 0, b.TrainHeavyBag = 0, b.TrainWeights = 1;
  show("scripts.stable_training");
  ASSERT_TRUE(s->tap("Skipping\n0"));
  EXPECT_EQ(b.TrainSkip, 0);
  EXPECT_EQ(countButtons("Skipping\n0"), 1);
  ASSERT_TRUE(s->tap("Sparring\n1"));
  EXPECT_EQ(b.TrainSpar, 0);
  ASSERT_TRUE(s->tap("Skipping\n0"));
  EXPECT_EQ(b.TrainSkip, 1);
  ASSERT_TRUE(s->tap("AUTO-\n TRAIN\n0"));
  EXPECT_EQ(b.AutoTraining, 1);
  EXPECT_EQ(countButtons("AUTO-\n TRAIN\n1"), 1);
  ASSERT_TRUE(s->tap("Done"));
  EXPECT_EQ(s->scene(), "scripts.show_stable");
  // Opening the card again shows that the values come from the boxer and not from state the first
  // visit kept.
  show("scripts.stable_training");
  for (const char* label : {"AUTO-\n TRAIN\n1", "Cardio\n1", "Skipping\n1", "Sparring\n0", "Weights\n1"})
    EXPECT_EQ(countButtons(label), 1) << label;
}

// The screen's settings take effect in the next day's training: by hand they
// stay; with automatic training the day chooses its own.
TEST_F(Training, TheNextDayTrainsByTheSettings) {
  // Both rounds use the same boxer, and the first one's day has changed him, so the switches and
  // Energy are set anew each time.
  for (int autoTraining : {0, 1}) {
    Boxer& b = own();
    b.AutoTraining = 0;
    b.TrainCardio = 1, b.TrainSkip = 0, b.TrainSpar = 0, b.TrainSpeedBag = 0, b.TrainHeavyBag = 0, b.TrainWeights = 0;
    b.Energy = 100;
    show("scripts.stable_training");
    // Cardio goes off and Heavy Bag and Speed Bag go on, which leaves two elements on: the choice
    // that asSet looks for after the day.
    ASSERT_TRUE(s->tap("Cardio\n1"));
    ASSERT_TRUE(s->tap("Heavy\nBag\n0"));
    ASSERT_TRUE(s->tap("Speed\nBag\n0"));
    if (autoTraining) {
      ASSERT_TRUE(s->tap("AUTO-\n TRAIN\n0"));
    }
    ASSERT_TRUE(s->tap("Done"));
    // The copy has to be taken before the day runs, because b is the live boxer the day changes.
    // Applying chooseAutoTraining to it predicts the switches the day should leave; by hand the
    // copy stays as set.
    Boxer expected = b;
    chooseAutoTraining(expected);  // does nothing unless automatic training is on
    News news;
    dailyBoxerDay(world(), s->game.random, l, news);
    show("scripts.stable_training");
    for (int i = 2; i <= trainingSwitches; ++i) {
      EXPECT_EQ(trainingSwitchField(b, i), trainingSwitchField(expected, i)) << autoTraining << " " << i;
      EXPECT_EQ(countButtons(trainingSwitchLabel(b, i)), 1) << autoTraining << " " << i;
    }
    // Without this check the automatic round could pass even if the day had simply kept the
    // hand-made settings.
    const bool asSet = b.TrainHeavyBag == 1 && b.TrainSpeedBag == 1 && trainingElementsOn(b) == 2;
    EXPECT_EQ(asSet, autoTraining == 0) << "by hand Heavy Bag and Speed Bag stay; the day's own choice differs";
    EXPECT_EQ(b.AutoTraining, autoTraining);
  }
}

TEST_F(Training, ProgressRoundedHalvesUpAndColouredByItsSign) {
  Boxer& b = own();
  // Halves go up towards positive infinity, not away from zero: -0.5 gives 0, -1.5 gives -1 and
  // -99.5 gives -99, whereas -12.51 gives -13. The colour follows the rounded number, so 0.4 and
  // -0.49 are yellow like a true 0, and 0.5, shown as 1, is green.
  b.IncAccuracy = -0.5, b.IncDodging = 0.5, b.IncAwareness = -1.5, b.IncDefence = 0.4, b.IncFootwork = 57.5;
  b.IncHandSpeed = -99.5, b.IncIntelligence = 0, b.IncRecovery = 12.49, b.IncStamina = -12.51, b.IncStrength = 99.4;
  b.IncToughness = -0.49;
  show("scripts.stable_training");
  struct Case {
    const char* label;
    const char* shown;
    Color colour;
  } cases[] = {{"Accuracy", "0", textColourYellow},    {"Dodging", "1", textColourGreen},
               {"Awareness", "-1", textColourRed},     {"Defence", "0", textColourYellow},
               {"Footwork", "58", textColourGreen},    {"Hand Speed", "-99", textColourRed},
               {"Intelligence", "0", textColourYellow}, {"Recovery", "12", textColourGreen},
               {"Stamina", "-13", textColourRed},      {"Strength", "99", textColourGreen},
               {"Toughness", "0", textColourYellow}};
  for (const Case& c : cases) {
    const Text* v = textBelow(c.label);
    ASSERT_NE(v, nullptr) << c.label;
    EXPECT_EQ(v->text(), c.shown) << c.label;
    EXPECT_EQ(v->color, c.colour) << c.label;
  }
  // These three have no training progress on the card.
  for (const char* none : {"Chin", "Determination", "Cut Resistance"}) EXPECT_FALSE(s->hasText(none)) << none;
}

TEST_F(Training, PhysicalConditionAsStored) {
  // Unlike the progress figures, energy is not rounded, and a whole number is shown without
  // decimals.
  for (auto [energy, text] : {std::pair{100.0, "100%"}, {97.5, "97.5%"}, {63.25, "63.25%"}}) {
    own().Energy = energy;
    show("scripts.stable_training");
    EXPECT_TRUE(s->hasText(text)) << text;
  }
}

TEST_F(Training, FitsEveryDisplayShape) {
  own().FirstName = "Maximilian-Alexander";
  own().Surname = "Featherstonehaugh-Montgomery";
  // Since energy is printed unrounded, a value with many decimals gives a long text that the
  // layout has to hold.
  own().Energy = 97.123456;
  own().IncHandSpeed = -99.4;
  expectLayoutOnEveryShape("scripts.stable_training", "training");
}
