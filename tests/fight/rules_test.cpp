/*
 * Checks the fight's small rule functions one at a time, mostly through tables of inputs and
 * expected values. Attributes scaled by condition give the effective stats, which feed the choice
 * of tactic, the first attacker and the dice for a role reversal; the tactic then selects punch
 * rows, frequencies, moving costs and defence parameters. The rows concentrate on the edges where
 * a rule changes its answer or where rounding, truncation or a lower limit takes over. The boxers
 * are plain fixtures, altered in place by the moving and damage functions.
 */
#include <gtest/gtest.h>

#include "fight/draw.h"
#include "fight/punches.h"
#include "fight/tactics.h"
#include "fixtures.h"

namespace gm {
namespace {

using test::boxerWithAll;

TEST(FightDraw, GivesTheNumbersOfRandomRange) {
  // Both generators start from one seed and must stay in step. If draw used a different amount of
  // randomness than range, later values would drift apart even where a single result happened to
  // agree.
  Random a(77), b(77);
  const int bounds[][2] = {{1, 2}, {1, 4}, {1, 6}, {1, 10}, {1, 31}, {0, 1}, {1, 3}, {1, 5}, {-3, 0}, {5, 8}, {1, 20}};
  for (int i = 0; i < 20000; ++i) {
    const auto& r = bounds[i % 11];
    ASSERT_EQ(draw(a, r[0], r[1]), b.range(r[0], r[1]));
  }
  // The argument of roll is the top of four numbers: 12 means 9 to 12.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(roll(a, 12), b.range(9, 12));
}

TEST(EffectiveStats, ScaleRoundAndFloor) {
  // The result is attribute x scale / 100, with halves rounded up and nothing below 1. So 15 at 50
  // is 7.5 and gives 8, 15 at 49.9 is 7.485 and gives 7, and 20 at 2 is 0.4, lifted to 1. A
  // negative scale ends at 1 as well.
  struct Case { int attribute; double scale; int want; } cases[] = {
      {20, 100, 20}, {15, 50, 8}, {15, 49.9, 7}, {20, 2, 1}, {10, 0, 1}, {10, -50, 1}, {10, 25, 3}, {1, 100, 1},
      {7, 50, 4},  // 3.5 rounds up
  };
  for (const auto& c : cases) EXPECT_EQ(scaledStat(c.attribute, c.scale), c.want) << c.attribute << " " << c.scale;

  Boxer b = boxerWithAll(20);
  b.Energy = 50;
  b.KOCondition = -10;
  b.BruiseCondition = 0;
  const EffectiveStats s = effectiveStats(b);
  // Strength and HandSpeed follow the energy: 20 x 50 / 100 = 10. Intelligence and Awareness drop
  // to the lower limit of 1 because the other conditions are at or below zero.
  EXPECT_EQ(s.Strength, 10);
  EXPECT_EQ(s.HandSpeed, 10);
  EXPECT_EQ(s.Intelligence, 1);
  EXPECT_EQ(s.Awareness, 1);
}

TEST(ComputerTactic, FirstRuleThatHolds) {
  // The edge is between 7 and 8 throughout. Low stamina, hand speed or footwork gives Slugger
  // before the chin is looked at. A weak chin then leads to Outside or, without strength, to
  // JabAndMove. A sound chin gives Inside, except that low strength with accuracy of at least 8
  // gives JabAndMove.
  struct Case { int stamina, chin; int hs, fw, str, acc; Tactic want; } cases[] = {
      {7, 20, 20, 20, 20, 20, Tactic::Slugger},
      {20, 20, 7, 20, 20, 20, Tactic::Slugger},
      {20, 20, 20, 7, 20, 20, Tactic::Slugger},
      {20, 7, 20, 20, 7, 20, Tactic::JabAndMove},
      {20, 7, 20, 20, 8, 20, Tactic::Outside},
      {20, 8, 20, 20, 8, 1, Tactic::Inside},
      {20, 8, 20, 20, 7, 8, Tactic::JabAndMove},
      {20, 8, 20, 20, 7, 7, Tactic::Inside},
  };
  for (const auto& c : cases) {
    Boxer b = boxerWithAll(10);
    b.Stamina = c.stamina;
    b.Chin = c.chin;
    // Stamina and chin are read from the boxer himself, while these four come from the effective
    // stats, so tiredness can change the tactic through them.
    EffectiveStats s;
    s.HandSpeed = c.hs;
    s.Footwork = c.fw;
    s.Strength = c.str;
    s.Accuracy = c.acc;
    EXPECT_EQ(computerTactic(b, s), c.want) << c.stamina << " " << c.chin << " " << c.hs << " " << c.fw << " " << c.str;
  }
  // A tired boxer turns slugger: HandSpeed 15 is 8 at Energy 50 and 7 below.
  Boxer tired = boxerWithAll(15);
  tired.Energy = 50;
  // Strength is scaled to 8 as well, which with a chin of 15 makes the answer Inside.
  EXPECT_EQ(computerTactic(tired, effectiveStats(tired)), Tactic::Inside);
  tired.Energy = 49.9;
  EXPECT_EQ(computerTactic(tired, effectiveStats(tired)), Tactic::Slugger);
}

TEST(FirstAttacker, StatisticByBothTactics) {
  using L = LeadStat;
  const Tactic order[] = {Tactic::Inside, Tactic::Outside, Tactic::JabAndMove, Tactic::Slugger};
  // [red][blue] = red's statistic / blue's statistic.
  const L want[4][4][2] = {
      {{L::HandSpeed, L::HandSpeed}, {L::Footwork, L::HandSpeed}, {L::Footwork, L::Footwork}, {L::Footwork, L::HandSpeed}},
      {{L::HandSpeed, L::Footwork}, {L::HandSpeed, L::HandSpeed}, {L::HandSpeed, L::HandSpeed}, {L::HandSpeed, L::HandSpeed}},
      {{L::Footwork, L::Footwork}, {L::HandSpeed, L::HandSpeed}, {L::HandSpeed, L::HandSpeed}, {L::Footwork, L::HandSpeed}},
      {{L::HandSpeed, L::Footwork}, {L::HandSpeed, L::HandSpeed}, {L::HandSpeed, L::Footwork}, {L::HandSpeed, L::HandSpeed}},
  };
  for (int r = 0; r < 4; ++r)
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(firstAttackStat(order[r], order[b]), want[r][b][0]) << r << b;
      // The function returns the statistic of its first argument, so blue's side is asked with the
      // tactics swapped. Each mixed pairing therefore stands in the table twice, mirrored: a
      // change to Inside v Slugger must also be made in Slugger v Inside.
      EXPECT_EQ(firstAttackStat(order[b], order[r]), want[r][b][1]) << r << b;
    }
}

TEST(RoleReversal, DiceBoundsAreTruncatedMeans) {
  Boxer a = boxerWithAll(10), d = boxerWithAll(10);
  a.Determination = 9;
  a.Toughness = 3;
  d.Determination = 2;
  d.Toughness = 20;
  // The two boxers' values run in opposite directions, so a bound built from the wrong side's
  // stats shows up as a wrong mean.
  EffectiveStats ea{1, 2, 3, 4, 5, 6, 7, 8};  // Str Int Acc Def Aw Dod HS Fw
  EffectiveStats ed{8, 7, 6, 5, 4, 3, 2, 1};
  struct Case { Tactic at, dt; int wantA, wantD; } cases[] = {
      {Tactic::Inside, Tactic::Inside, (5 + 7 + 8 + 1 + 3 + 9) / 6, (4 + 2 + 1 + 8 + 20 + 2) / 6},  // S6
      {Tactic::Inside, Tactic::Slugger, (5 + 8 + 9) / 3, (4 + 2 + 2) / 3},                           // S3F / S3H
      {Tactic::Slugger, Tactic::Inside, (5 + 7 + 9) / 3, (4 + 1 + 2) / 3},                           // S3H / S3F
      {Tactic::Slugger, Tactic::Slugger, (5 + 7 + 1 + 3 + 9) / 5, (4 + 2 + 8 + 20 + 2) / 5},         // S5P
      {Tactic::Outside, Tactic::JabAndMove, (3 + 5 + 7 + 8 + 9) / 5, (6 + 4 + 2 + 1 + 2) / 5},       // S5A
      {Tactic::Outside, Tactic::Slugger, (5 + 7 + 8 + 9) / 4, (4 + 2 + 1 + 2) / 4},                  // S4
      {Tactic::JabAndMove, Tactic::Slugger, (5 + 8 + 9) / 3, (4 + 2 + 2) / 3},
      {Tactic::Slugger, Tactic::JabAndMove, (5 + 7 + 9) / 3, (4 + 1 + 2) / 3},
  };
  for (const auto& c : cases) {
    // The two sides may average different stats. For Inside against Slugger the attacker uses
    // footwork, 22 / 3 = 7, and the defender hand speed, 8 / 3 = 2; whole-number division drops
    // the rest.
    const ReversalBounds r = reversalBounds(c.at, c.dt, ea, a, ed, d);
    EXPECT_EQ(r.attacker, c.wantA) << tacticText(c.at) << " v " << tacticText(c.dt);
    EXPECT_EQ(r.defender, c.wantD) << tacticText(c.at) << " v " << tacticText(c.dt);
  }
  // 29 / 4 = 7.25 gives a die of 7.
  EffectiveStats e{1, 1, 1, 1, 8, 1, 7, 7};
  Boxer seven = boxerWithAll(10);
  seven.Determination = 7;
  EXPECT_EQ(reversalBounds(Tactic::Outside, Tactic::Outside, e, seven, e, seven).attacker, 7);
}

TEST(PunchFrequency, TableValues) {
  const Tactic order[] = {Tactic::Inside, Tactic::Outside, Tactic::JabAndMove, Tactic::Slugger};
  // Determination 5, 10, 15, 20, each at Energy 100 / 50.
  const int want[4][8] = {{3, 3, 3, 3, 2, 3, 2, 3}, {2, 3, 2, 2, 2, 2, 1, 2}, {1, 2, 1, 1, 1, 1, 1, 1}, {4, 4, 3, 4, 3, 4, 2, 3}};
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 8; ++i) {
      // Columns go in pairs: i = 0 and 1 give determination 5, i = 6 and 7 give 20, with the odd
      // column at energy 50. More determination never raises the figure in the table, and less
      // energy never lowers it.
      const int det = 5 * (i / 2 + 1);
      const double energy = i % 2 == 0 ? 100 : 50;
      EXPECT_EQ(fighterFreq(order[t], det, energy), want[t][i]) << tacticText(order[t]) << " " << det << " " << energy;
    }
  // At determination 1 and full energy nothing shifts the figure, which leaves the base value of
  // the tactic.
  for (Tactic t : order) EXPECT_EQ(fighterFreq(t, 1, 100), styleFreq(t));
}

TEST(PunchTables, RowsByRoll) {
  struct Case { Tactic t; int roll; const char* name; int dmg, speed, drain; PunchType type; Target target; } cases[] = {
      {Tactic::Inside, 1, "uppercut to the head", 20, 10, 20, PunchType::Power, Target::Head},
      {Tactic::Inside, 2, "uppercut to the body", 15, 10, 20, PunchType::Power, Target::Body},
      {Tactic::Inside, 3, "hook to the body", 10, 13, 12, PunchType::Power, Target::Body},
      {Tactic::Inside, 4, "hook to the body", 10, 13, 12, PunchType::Power, Target::Body},
      {Tactic::Inside, 5, "hook to the head", 15, 13, 12, PunchType::Power, Target::Head},
      {Tactic::Inside, 6, "hook to the head", 15, 13, 12, PunchType::Power, Target::Head},
      {Tactic::Outside, 1, "jab to the head", 7, 20, 5, PunchType::Jab, Target::Head},
      {Tactic::Outside, 3, "jab to the head", 7, 20, 5, PunchType::Jab, Target::Head},
      {Tactic::Outside, 4, "jab to the body", 5, 20, 5, PunchType::Jab, Target::Body},
      {Tactic::Outside, 6, "jab to the body", 5, 20, 5, PunchType::Jab, Target::Body},
      {Tactic::Outside, 7, "cross to the body", 7, 15, 12, PunchType::Power, Target::Body},
      {Tactic::Outside, 8, "cross to the body", 7, 15, 12, PunchType::Power, Target::Body},
      {Tactic::Outside, 9, "cross to the head", 10, 15, 12, PunchType::Power, Target::Head},
      {Tactic::Outside, 10, "cross to the head", 10, 15, 12, PunchType::Power, Target::Head},
      {Tactic::JabAndMove, 1, "jab to the head", 7, 20, 5, PunchType::Jab, Target::Head},
      {Tactic::JabAndMove, 2, "jab to the body", 5, 20, 5, PunchType::Jab, Target::Body},
      {Tactic::Slugger, 1, "uppercut to the head", 12, 10, 15, PunchType::Power, Target::Head},
      {Tactic::Slugger, 2, "hook to the body", 12, 10, 15, PunchType::Power, Target::Body},
      {Tactic::Slugger, 5, "hook to the body", 12, 10, 15, PunchType::Power, Target::Body},
      {Tactic::Slugger, 6, "hook to the head", 20, 10, 15, PunchType::Power, Target::Head},
      {Tactic::Slugger, 10, "hook to the head", 20, 10, 15, PunchType::Power, Target::Head},
  };
  for (const auto& c : cases) {
    // Rolls count from 1, and several rolls may share a row, which is how some punches come up
    // more often. Outside has the head jab on 1 to 3, the body jab on 4 to 6, the body cross on 7
    // and 8 and the head cross on 9 and 10. The rows above take both ends of such runs.
    const PunchRow& r = punchRow(c.t, c.roll);
    EXPECT_EQ(r.name, c.name) << tacticText(c.t) << " " << c.roll;
    EXPECT_EQ(r.profile.Damage, c.dmg) << tacticText(c.t) << " " << c.roll;
    EXPECT_EQ(r.profile.Speed, c.speed) << tacticText(c.t) << " " << c.roll;
    EXPECT_EQ(r.profile.EnergyDrain, c.drain) << tacticText(c.t) << " " << c.roll;
    EXPECT_EQ(r.type, c.type) << tacticText(c.t) << " " << c.roll;
    EXPECT_EQ(r.target, c.target) << tacticText(c.t) << " " << c.roll;
  }
  // The table size is also the highest roll checked for that tactic, so a die thrown for a punch
  // must match it.
  EXPECT_EQ(punchTableSize(Tactic::Inside), 6);
  EXPECT_EQ(punchTableSize(Tactic::Outside), 10);
  EXPECT_EQ(punchTableSize(Tactic::JabAndMove), 2);
  EXPECT_EQ(punchTableSize(Tactic::Slugger), 10);
}

TEST(PunchTables, StrengthSpeedAndWords) {
  // Both functions give the product divided by 20 and rounded. Here 5 x 1 / 20 = 0.25 becomes 0,
  // which strength allows and speed does not.
  EXPECT_EQ(punchStrength(5, 1), 0);  // no lower bound
  EXPECT_EQ(punchStrength(20, 20), 20);
  EXPECT_EQ(punchStrength(15, 10), 8);  // 7.5 up
  EXPECT_EQ(punchSpeed(10, 1), 1);      // 0.5 up, and never below 1
  EXPECT_EQ(punchSpeed(13, 1), 1);
  EXPECT_EQ(punchSpeed(20, 20), 20);
  EXPECT_EQ(punchSpeed(15, 7), 5);  // 5.25
  EXPECT_EQ(punchPowerText(0), "weak");
  EXPECT_EQ(punchPowerText(4), "weak");
  // The words change at 5, 10 and 15, each figure belonging to the stronger word.
  EXPECT_EQ(punchPowerText(5), "decent");
  EXPECT_EQ(punchPowerText(9), "decent");
  EXPECT_EQ(punchPowerText(10), "hard");
  EXPECT_EQ(punchPowerText(14), "hard");
  EXPECT_EQ(punchPowerText(15), "powerful");
}

TEST(MovingStep, CostsAndRest) {
  Boxer b = boxerWithAll(10);
  b.Stamina = 5;
  b.Energy = 81;
  b.KOCondition = 50;
  applyMovingStep(b, movingStepCost(Tactic::JabAndMove));
  EXPECT_DOUBLE_EQ(b.Energy, 80);          // 20 / (5 x 4) = 1
  // The recovery uses the energy left after the step has been paid for. On the earlier 81 it would
  // be 10.125, so the order of cost and rest matters.
  EXPECT_NEAR(b.KOCondition, 60, 1e-9);   // 10 x 10 x 80 x 0.00125 = 10
  b.KOCondition = 99;
  applyMovingStep(b, 6);
  EXPECT_DOUBLE_EQ(b.KOCondition, 100);
  b.Energy = 1;
  b.KOCondition = 0;
  applyMovingStep(b, 20);
  // The step would take the last point, 20 / (5 x 4) = 1, but energy is held at 1. That remainder
  // still lets the KO condition rise a little, by 10 x 10 x 1 x 0.00125 = 0.125.
  EXPECT_DOUBLE_EQ(b.Energy, 1);
  EXPECT_GT(b.KOCondition, 0);
  EXPECT_EQ(movingStepCost(Tactic::Inside), 6);
  EXPECT_EQ(movingStepCost(Tactic::Outside), 16);
  EXPECT_EQ(movingStepCost(Tactic::Slugger), 8);
}

TEST(PunchDamage, HeadAndBody) {
  Boxer b = boxerWithAll(10);
  applyPunchDamage(b, 10, Target::Head, 600);
  EXPECT_NEAR(100 - b.KOCondition, 5.994, 1e-3);
  EXPECT_NEAR(100 - b.BruiseCondition, 5.994, 1e-3);
  EXPECT_NEAR(100 - b.CutCondition, 5.994, 1e-3);
  // A head punch costs slightly less energy than it takes from the three conditions, which share
  // one figure here because the boxer's attributes are equal.
  EXPECT_NEAR(100 - b.Energy, 5.714, 1e-3);

  Boxer body = boxerWithAll(10);
  applyPunchDamage(body, 10, Target::Body, 600);
  // To the body the full 5.994 goes to the energy and the KO condition is left alone.
  EXPECT_NEAR(100 - body.Energy, 5.994, 1e-3);
  EXPECT_DOUBLE_EQ(body.KOCondition, 100);

  Boxer glass = boxerWithAll(10);
  glass.Chin = 5;
  glass.Energy = 50;
  applyPunchDamage(glass, 20, Target::Head, 600);
  // Double the strength, half the chin and half the energy together come to about eight times the
  // 5.994 of the first case.
  EXPECT_NEAR(100 - glass.KOCondition, 47.81, 1e-2);

  // The outside counter to the body: 0.4995 is raised to 1.
  Boxer counter = boxerWithAll(10);
  // The loss grows with strength times the last argument: 10 x 600 gives 5.994, so 5 x 100 gives a
  // twelfth of it, 0.4995, before the minimum of 1 applies.
  applyPunchDamage(counter, 5, Target::Body, 100);
  EXPECT_DOUBLE_EQ(counter.Energy, 99);

  // Strength 0 still takes 1 from everything it touches.
  Boxer zero = boxerWithAll(10);
  applyPunchDamage(zero, 0, Target::Head, 600);
  EXPECT_DOUBLE_EQ(zero.KOCondition, 99);
  EXPECT_DOUBLE_EQ(zero.BruiseCondition, 99);
  EXPECT_DOUBLE_EQ(zero.CutCondition, 99);
  EXPECT_DOUBLE_EQ(zero.Energy, 99);

  // Energy never below 1; the conditions are left unbounded for the clamps.
  Boxer weak = boxerWithAll(1);
  weak.Energy = 2;
  applyPunchDamage(weak, 20, Target::Head, 600);
  EXPECT_DOUBLE_EQ(weak.Energy, 1);
  EXPECT_LT(weak.KOCondition, -100);
  // The cut has gone below 0 here, so a caller has to bring the conditions back into range before
  // relying on their limits.
  EXPECT_LT(weak.CutCondition, 0);
}

TEST(DefenceVariants, Parameters) {
  const DefenceVariant& in = defenceVariant(Tactic::Inside);
  EXPECT_EQ(in.dodgeCost, 10);
  EXPECT_EQ(in.evasion, EvasionStat::Dodging);
  EXPECT_EQ(in.counterChoiceStat, DefenceStat::HandSpeed);
  EXPECT_EQ(in.powerCounterFactor, 15);
  EXPECT_EQ(in.jabCounterFactor, 5);
  const DefenceVariant& out = defenceVariant(Tactic::Outside);
  EXPECT_EQ(out.dodgeCost, 20);
  // Outside aims its counter at the body after a power punch and at the head after a jab, so the
  // two targets must not be merged into one setting.
  EXPECT_EQ(out.powerCounterTarget, Target::Body);
  EXPECT_EQ(out.jabCounterTarget, Target::Head);
  EXPECT_EQ(out.powerCounterVersus, DefenceStat::Dodging);
  // This 100 is the factor the small body counter in PunchDamage, HeadAndBody passes, where the
  // loss ends at the minimum of 1.
  EXPECT_EQ(out.bodyCounterEnergyFactor, 100);
  EXPECT_EQ(defenceVariant(Tactic::JabAndMove).powerCounterFactor, 10);
  EXPECT_EQ(defenceVariant(Tactic::Slugger).powerCounterVersus, DefenceStat::HandSpeed);
  EXPECT_EQ(defenceVariant(Tactic::Slugger).dodgeCost, 10);
}

}  // namespace
}  // namespace gm
