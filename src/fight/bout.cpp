/*
 * Fights one bout between two boxers as a state machine that frame() steps, for a watched fight or
 * an unseen one. Each handler does one stage of an exchange and names the next state in state_; a
 * thrown punch runs through defence, knockdowns, cuts and the reversal check before the clock
 * moves on. Corner 0 is red and corner 1 blue in each array, and attacker_ says which of them
 * leads. Handlers change the boxers' records directly and queue what a viewer should show in
 * events_, which takeEvents hands over. In a watched bout the caller must answer messages and
 * count seconds through commentaryDone and countSecondDone, or the fight stands still.
 */
#include "fight/bout.h"

#include <cstdio>

#include "engine/random.h"
#include "fight/count.h"
#include "fight/draw.h"
#include "engine/numbers.h"

namespace gm {

// The returned views point at string literals, so they stay valid for good. A state added to the
// enum needs its own case here, or it reads as "?".
std::string_view fightStateText(FightState s) {
  switch (s) {
    case FightState::AskPlayerTactics: return "askPlayerTactics";
    case FightState::FightIntro: return "fightIntro";
    case FightState::InitialAttackDefend: return "initialAttackDefend";
    case FightState::FightDecideTactics: return "fightDecideTactics";
    case FightState::FightDecideAttacker: return "fightDecideAttacker";
    case FightState::CalcTrueStats: return "calcTrueStats";
    case FightState::FightDecidePunch: return "fightDecidePunch";
    case FightState::FightPunchThrown: return "fightPunchThrown";
    case FightState::CalcBoxerStats: return "calcBoxerStats";
    case FightState::CheckDefenderKO: return "checkDefenderKO";
    case FightState::DefenderKnockdownTimer: return "defenderKnockdownTimer";
    case FightState::CheckDefenderCut: return "checkDefenderCut";
    case FightState::CheckAttackerKO: return "checkAttackerKO";
    case FightState::AttackerKnockdownTimer: return "attackerKnockdownTimer";
    case FightState::CheckAttackerCut: return "checkAttackerCut";
    case FightState::MidFightGetEnergyText: return "midFightGetEnergyText";
    case FightState::RandomCommentary: return "randomCommentary";
    case FightState::CheckReversal: return "checkReversal";
    case FightState::RecalculateTime: return "recalculateTime";
    case FightState::Judge1Decision: return "judge1Decision";
    case FightState::Judge2Decision: return "judge2Decision";
    case FightState::Judge3Decision: return "judge3Decision";
    case FightState::JudgeOverallDecision: return "judgeOverallDecision";
    case FightState::CheckPlayerCorner: return "checkPlayerCorner";
    case FightState::AskPlayerChooseSides: return "askPlayerChooseSides";
    case FightState::RedCornerman: return "redCornerman";
    case FightState::BlueCornerman: return "blueCornerman";
    case FightState::RoundOver: return "roundOver";
    case FightState::FightOver: return "fightOver";
    case FightState::MatchOver: return "matchOver";
  }
  return "?";
}

namespace {

// Two boxers who are both called Smith get their first names as well, since the commentary could
// not tell them apart otherwise.
std::string commentaryName(const Boxer& self, const Boxer& other) {
  if (self.Surname == other.Surname) return self.FirstName + " " + self.Surname;
  return self.Surname;
}

// Seconds below ten get a leading zero: 1 minute and 5 seconds reads "Time: 1:05".
std::string clockText(int mins, int secs) {
  return "Time: " + std::to_string(mins) + (secs < 10 ? ":0" : ":") + std::to_string(secs);
}

}  // namespace

// Keeps pointers to both records and works on them in place, so red and blue must outlive the bout
// and carry its damage afterwards.
Bout::Bout(Boxer& red, Boxer& blue, Random& rng, BoutOptions o)
    : b_{&red, &blue},
      rng_(rng),
      day_(o.day),
      month_(o.month),
      year_(o.year),
      watchFight_(o.watchFight),
      speed_(o.commentarySpeed) {
  // Compares addresses, not names: one record in both corners would be attacker and defender at
  // once. over_ is set here, so frame() returns at its first line and such a bout never reaches
  // the history.
  if (&red == &blue) {
    std::fprintf(stderr, "glovemont: bout not fought: %s %s cannot fight himself\n", red.FirstName.c_str(),
                 red.Surname.c_str());
    refused_ = true;
    over_ = true;
    fightInProgress_ = false;
    state_ = FightState::MatchOver;
    return;
  }
  // A name left empty in the options falls back on the one in the boxer's record. The result
  // messages use these copies, while the running commentary uses name_.
  snapFirst_ = {o.redFirstName.empty() ? red.FirstName : std::move(o.redFirstName),
                o.blueFirstName.empty() ? blue.FirstName : std::move(o.blueFirstName)};
  snapSur_ = {o.redSurname.empty() ? red.Surname : std::move(o.redSurname),
              o.blueSurname.empty() ? blue.Surname : std::move(o.blueSurname)};
  // A bout can turn unseen but never watched, so an unseen one needs no names.
  if (watchFight_) name_ = {commentaryName(red, blue), commentaryName(blue, red)};

  // The view is announced before any other event, so the receiver knows which kind of bout the
  // rest belongs to.
  events_.push_back(ViewEvent{watchFight_});
  if (watchFight_) refreshConditionWords();
  assignPlayerCorners();
}

// Gives the player at most one corner. When both boxers are his, the bout stays in
// AskPlayerChooseSides, a state frame() has no handler for, until chooseSide answers. An unseen
// bout skips all this and goes to the first round without a player's corner.
void Bout::assignPlayerCorners() {
  state_ = FightState::AskPlayerTactics;
  if (!watchFight_) return;
  const bool red = b_[0]->PlayerStable == 1, blue = b_[1]->PlayerStable == 1;
  if (red && blue) {
    state_ = FightState::AskPlayerChooseSides;
    events_.push_back(ChooseSidesPanelEvent{true});
  } else {
    playerCorner_ = {red, blue};
  }
  events_.push_back(SimRestButtonEvent{!playerCorner_[0] && !playerCorner_[1]});
}

// The swap leaves events_ empty, so an event is handed over once and in the order it was queued.
std::vector<BoutEvent> Bout::takeEvents() {
  std::vector<BoutEvent> out;
  out.swap(events_);
  return out;
}

// An unseen exchange runs from decidePunch to advanceFightClock within one call, because each
// handler names a state tested further down. advanceFightClock then names an earlier one, which
// ends the frame's work. The order of the tests below is therefore part of the rules: moving one
// would spread an exchange over more frames.
void Bout::frame() {
  if (over_) return;
  ++frames_;
  using S = FightState;
  // While the player works in his corner nothing here runs; only cornerAction or returnToFight
  // leads out of those two states.
  if (fightInProgress_ && state_ != S::RedCornerman && state_ != S::BlueCornerman) {
    // The states are tested once a frame, in this order: a handler that names
    // a later state lets it run now; an earlier or the same one waits, and so
    // does everything while a message or a count second is pending.
    auto at = [this](S s) { return state_ == s && idle(); };
    if (at(S::AskPlayerTactics)) roundStartTactics();
    if (at(S::FightIntro)) roundIntro();
    if (at(S::InitialAttackDefend)) calcCornerStats();
    if (at(S::FightDecideTactics)) decideTactics();
    if (at(S::FightDecideAttacker)) decideFirstAttacker();
    if (at(S::CalcTrueStats)) {
      // Each boxer keeps the statistics worked out for him at the round's
      // start; nothing has touched the records since.
      state_ = S::FightDecidePunch;
    }
    if (at(S::FightDecidePunch)) decidePunch();
    if (at(S::FightPunchThrown)) resolveDefence();
    if (at(S::CalcBoxerStats)) clampConditions();
    if (at(S::CheckDefenderKO)) checkKnockdown(1 - attacker_);
    // checkKnockdown has already made the first count itself, so an unseen knockdown can get a
    // second one in the same frame. A watched one waits here until its messages and its count
    // second are answered.
    if (at(S::DefenderKnockdownTimer)) countStep(1 - attacker_);
    if (at(S::CheckDefenderCut)) checkCut(1 - attacker_);
    if (at(S::CheckAttackerKO)) checkKnockdown(attacker_);
    if (at(S::AttackerKnockdownTimer)) countStep(attacker_);
    if (at(S::CheckAttackerCut)) checkCut(attacker_);
    if (at(S::MidFightGetEnergyText)) {
      if (watchFight_) refreshConditionWords();
      state_ = S::RandomCommentary;
    }
    if (at(S::RandomCommentary)) colourCommentary();
    if (at(S::CheckReversal)) roleReversal();
    if (at(S::RecalculateTime)) advanceFightClock();
    if (at(S::Judge1Decision)) judgeScorecard(1);
    if (at(S::Judge2Decision)) judgeScorecard(2);
    if (at(S::Judge3Decision)) judgeScorecard(3);
    if (at(S::JudgeOverallDecision)) announceDecision();
  } else if (state_ == S::MatchOver && !fightInProgress_ && idle()) {
    finish();
  }
}

// Reached a frame or more after endBout, once the last messages are done. over_ stops later
// frames, so the bout enters the history once.
void Bout::finish() {
  pushBoutHistory(*b_[0], *b_[1], result_, day_, month_, year_);
  over_ = true;
  events_.push_back(BoutEndEvent{result_});
}

// ---- commentary and view ----

void Bout::post(Colour c, std::string l1, std::string l2, std::string l3) {
  CommentaryMessage m;
  m.colour = c;
  // Counted before the strings are moved out below, as they could not be relied on afterwards. An
  // empty second line makes it a one-line message whatever the third holds.
  m.lineCount = l2.empty() ? 1 : (l3.empty() ? 2 : 3);
  m.lines = {std::move(l1), std::move(l2), std::move(l3)};
  // The speed is fixed when the message is posted, so a change made later affects only the
  // messages after it. setCommentarySpeed stores any number; it is made usable here.
  m.secondsPerLine = usableCommentarySpeed(speed_);
  ++pending_;
  events_.push_back(CommentaryEvent{std::move(m)});
}

void Bout::refreshConditionWords() {
  events_.push_back(ConditionWordsEvent{conditionWords(*b_[0]), conditionWords(*b_[1])});
}

void Bout::emitClock() {
  events_.push_back(ClockEvent{result_.roundMins, result_.roundSecs, clockText(result_.roundMins, result_.roundSecs)});
}

// To be called once for each message shown. A call with nothing pending changes nothing, so
// pending_ cannot fall below zero.
bool Bout::commentaryDone() {
  if (pending_ == 0) return false;
  --pending_;
  return true;
}

// Releases the pause that countStep sets after each number counted in a watched bout.
bool Bout::countSecondDone() {
  if (!countPause_) return false;
  countPause_ = false;
  return true;
}

double Bout::cycleCommentarySpeed() {
  // The gm:: is needed: inside the class the plain name means this method, which takes no
  // argument.
  speed_ = gm::cycleCommentarySpeed(speed_);
  return speed_;
}

void Bout::setCommentarySpeed(double s) { speed_ = s; }

// ---- inputs ----

bool Bout::chooseSide(int side) {
  // Side 1 is red, 2 is blue, and 3 leaves both corners to the computer, which also offers the
  // button for simulating the rest.
  if (state_ != FightState::AskPlayerChooseSides || side < 1 || side > 3) return false;
  playerCorner_ = {side == 1, side == 2};
  events_.push_back(ChooseSidesPanelEvent{false});
  events_.push_back(SimRestButtonEvent{side == 3});
  state_ = FightState::AskPlayerTactics;
  return true;
}

bool Bout::chooseTactic(Tactic t) {
  // A choice counts only once the panel has been shown, so an early or repeated tap is refused and
  // the first choice of the round stands.
  if (state_ != FightState::AskPlayerTactics || !tacticsPanelShown_) return false;
  playerTactic_ = t;
  playerTacticSet_ = true;
  tacticsPanelShown_ = false;
  events_.push_back(TacticsPanelEvent{false});
  state_ = FightState::FightIntro;
  return true;
}

// Each action takes 2 of the 60 seconds, so the thirtieth one uses up the rest and closes the
// corner by itself.
bool Bout::cornerAction(CornerAction a) {
  if (!fightInProgress_) return false;
  int corner;
  if (state_ == FightState::RedCornerman && working_[0])
    corner = 0;
  else if (state_ == FightState::BlueCornerman && working_[1])
    corner = 1;
  else
    return false;
  playerCornerAction(*b_[corner], a);
  cornerSecondsLeft_ -= 2;
  // Must come before showCornerPanel, which may close the corner and set the state for the next
  // round; set afterwards, this would send the bout back into a finished corner.
  state_ = corner == 0 ? FightState::RedCornerman : FightState::BlueCornerman;
  showCornerPanel(corner);
  return true;
}

bool Bout::returnToFight() {
  if (!fightInProgress_) return false;
  if (!((state_ == FightState::RedCornerman && working_[0]) || (state_ == FightState::BlueCornerman && working_[1])))
    return false;
  closeCorner();
  return true;
}

// Turns a watched bout unseen for good, and only when neither corner is the player's, as nobody
// could then answer his panels. Messages already posted still count in pending_.
bool Bout::simRest() {
  if (!watchFight_ || !fightInProgress_ || playerCorner_[0] || playerCorner_[1] ||
      state_ == FightState::AskPlayerChooseSides)
    return false;
  watchFight_ = false;
  events_.push_back(ViewEvent{false});
  events_.push_back(RoundEvent{result_.fightRound});
  // roundIntro gives an unseen bout its fact only in round 1, so a bout that turns unseen gets one
  // here.
  events_.push_back(FightFactEvent{draw(rng_, 1, 31)});
  return true;
}

// ---- round start ----

void Bout::roundStartTactics() {
  // Cleared each round so that a tactic holds for one round only. This handler runs again on each
  // frame while the panel is open, but chooseTactic moves the state on, so its choice is not
  // wiped.
  playerTacticSet_ = false;
  if (watchFight_ && (playerCorner_[0] || playerCorner_[1])) {
    // Without this test the panel event would be queued again on each frame the player spends
    // thinking.
    if (!tacticsPanelShown_) {
      tacticsPanelShown_ = true;
      events_.push_back(TacticsPanelEvent{true});
    }
    return;
  }
  state_ = FightState::FightIntro;
}

void Bout::roundIntro() {
  if (watchFight_) {
    post(Colour::Black, "The bell rings...",
         "...and we're under way with Round " + std::to_string(result_.fightRound) + "!");
  } else if (result_.fightRound == 1) {
    events_.push_back(FightFactEvent{draw(rng_, 1, 31)});
  }
  state_ = FightState::InitialAttackDefend;
}

// Statistics are worked out once, at the bell. Energy lost during a round therefore doesn't weaken
// them until the next one, though decidePunch does read the current Energy for how often a boxer
// punches.
void Bout::calcCornerStats() {
  stats_[0] = effectiveStats(*b_[0]);
  stats_[1] = effectiveStats(*b_[1]);
  // The cached strengths and speeds rest on the statistics and tactic of the round, so they must
  // go whenever those are set anew.
  punchCache_ = {};
  state_ = FightState::FightDecideTactics;
}

// Uses stats_, so it has to follow calcCornerStats. The player's choice goes to his corner alone;
// the computer picks for the other one, and for both in an unseen bout.
void Bout::decideTactics() {
  for (int c = 0; c < 2; ++c) {
    if (watchFight_ && playerCorner_[c] && playerTacticSet_)
      tactic_[c] = playerTactic_;
    else
      tactic_[c] = computerTactic(*b_[c], stats_[c]);
  }
  state_ = FightState::FightDecideAttacker;
}

// Each boxer is measured on the statistic that his own tactic against the other's calls for, and
// the higher value leads. Only a tie takes a draw, where 1 gives the lead to red.
void Bout::decideFirstAttacker() {
  const int red = leadValue(stats_[0], firstAttackStat(tactic_[0], tactic_[1]));
  const int blue = leadValue(stats_[1], firstAttackStat(tactic_[1], tactic_[0]));
  if (red != blue)
    attacker_ = red > blue ? 0 : 1;
  else
    attacker_ = draw(rng_, 0, 1) == 1 ? 0 : 1;
  colour_ = colourOf(attacker_);
  // Tactics and statistics hold for the round, and so do the reversal dice.
  for (int c = 0; c < 2; ++c)
    reversal_[c] = reversalBounds(tactic_[c], tactic_[1 - c], stats_[c], *b_[c], stats_[1 - c], *b_[1 - c]);
  // Leading off scores for ring generalship, as does each later reversal in roleReversal.
  ++tally_[attacker_].RingGeneralshipScore;
  if (watchFight_) {
    const std::string& A = name(attacker_);
    const std::string& D = name(1 - attacker_);
    switch (tactic_[attacker_]) {
      case Tactic::Inside: post(colour_, A + " is swarming " + D + " ...", "and trying to fight inside."); break;
      case Tactic::JabAndMove:
        post(colour_, A + " is keeping one step ahead of " + D + "...", "by jabbing and moving.");
        break;
      case Tactic::Slugger:
        post(colour_, A + " is determined to slug it out with " + D + "...", "by throwing big punches.");
        break;
      case Tactic::Outside:
        post(colour_, A + " is keeping " + D + "...", "at arm's length and fighting from outside.");
        break;
    }
  }
  state_ = FightState::CalcTrueStats;
}

// ---- the exchange ----

namespace {

// A punch on a draw of 1 from 1 to freq. The frequency of an attacker seldom
// changes between exchanges, so the branches predict well and each divisor is
// a constant.
bool punchThisExchange(Random& rng, int freq) {
  switch (freq) {
    // A frequency of 1 punches on every exchange and takes no draw at all.
    case 1: return true;
    case 2: return drawSpan(rng, 2) == 0;
    case 3: return drawSpan(rng, 3) == 0;
    case 4: return drawSpan(rng, 4) == 0;
    case 5: return drawSpan(rng, 5) == 0;
    default: return draw(rng, 1, freq) == 1;
  }
}

}  // namespace

// Starts an exchange with the chance of a punch, one in freq. Without a punch both boxers only
// move, and the state jumps straight to the clock, so the lead can change hands only after a
// thrown punch.
void Bout::decidePunch() {
  const int att = attacker_, def = 1 - attacker_;
  Boxer& a = *b_[att];
  const Tactic t = tactic_[att];
  const int freq = fighterFreq(t, a.Determination, a.Energy);
  if (!punchThisExchange(rng_, freq)) {
    // The attacker's tactic sets the price, and both boxers pay it.
    const int cost = movingStepCost(t);
    applyMovingStep(a, cost);
    applyMovingStep(*b_[def], cost);
    state_ = FightState::RecalculateTime;
    return;
  }
  // The kinds run from 1 to the size of the tactic's table, hence kind - 1 as the index into the
  // cache.
  const int kind = draw(rng_, 1, punchTableSize(t));
  punch_ = &punchRow(t, kind);
  punchProfile_ = punch_->profile;
  auto& worked = punchCache_[att][kind - 1];
  // A speed of 0 marks a punch not yet worked out this round. The index needs no tactic in it,
  // because a corner keeps one tactic until the cache is cleared.
  if (worked[1] == 0) {
    worked[0] = punchStrength(punchProfile_.Damage, stats_[att].Strength);
    worked[1] = punchSpeed(punchProfile_.Speed, stats_[att].HandSpeed);
  }
  punchEffect_.Strength = worked[0];
  punchEffect_.Speed = worked[1];
  // More stamina makes the same punch cheaper: a drain of 20 costs 0.5 at Stamina 10 and 0.25 at
  // Stamina 20. Stamina must be above zero.
  punchEffect_.EnergyDrain = punchProfile_.EnergyDrain / (a.Stamina * 4.0);
  if (watchFight_) {
    post(colour_, name(att) + " throws a " + std::string(punchPowerText(punchEffect_.Strength)) + " " +
                      std::string(punch_->name) + "...");
  }
  // Paid and counted as thrown before the defence is known, so a punch that misses costs as much
  // as one that lands.
  payEnergy(a, punchEffect_.EnergyDrain);
  if (punch_->type == PunchType::Power)
    ++tally_[att].PowerPunchesThrown;
  else
    ++tally_[att].JabsThrown;
  state_ = FightState::FightPunchThrown;
}

namespace {

// DefenceStat::Speed is no statistic of the boxer: it stands for the punch's own speed, which the
// caller passes in.
int statOf(const EffectiveStats& s, DefenceStat which, int speed) {
  switch (which) {
    case DefenceStat::HandSpeed: return s.HandSpeed;
    case DefenceStat::Accuracy: return s.Accuracy;
    case DefenceStat::Footwork: return s.Footwork;
    case DefenceStat::Dodging: return s.Dodging;
    case DefenceStat::Speed: return speed;
  }
  return 0;
}

enum class Choice { Dodge, Counter, Block, None };

}  // namespace

// Relies on punch_ and punchEffect_ as decidePunch left them, and scores by the type of that
// punch.
void Bout::landAttackerPunch() {
  const int att = attacker_, def = 1 - attacker_;
  if (punch_->type == PunchType::Power)
    ++tally_[att].PowerPunchesLanded;
  else
    ++tally_[att].JabsLanded;
  punchEffect_.Sap = applyPunchDamage(*b_[def], punchEffect_.Strength, punch_->target, 600);
  if (watchFight_) post(colour_, name(att) + "'s punch lands.");
}

// Settles the punch in one of two ways: the defender's dodge, block or counter succeeds, or
// landAttackerPunch runs, once. The attacker's tactic, not the defender's, picks the variant that
// sets costs, statistics and targets.
void Bout::resolveDefence() {
  const int att = attacker_, def = 1 - attacker_;
  const Tactic t = tactic_[att];
  const DefenceVariant& v = defenceVariant(t);
  const EffectiveStats& A = stats_[att];
  const EffectiveStats& D = stats_[def];
  Boxer& defender = *b_[def];
  const int sp = punchEffect_.Speed, s = punchEffect_.Strength;
  dodgeCost_ = v.dodgeCost;
  counterSuccessful_ = 0;
  // Set ahead of the many returns below, since each outcome leads to the same next state.
  state_ = FightState::CalcBoxerStats;

  // The defender reacts only if he sees it coming or reads the attacker.
  if (!beats(rng_, D.Awareness, sp) && !beats(rng_, D.Intelligence, A.Intelligence)) {
    landAttackerPunch();
    return;
  }

  // FootworkThenDodging starts with footwork too; its second try with Dodging comes further down.
  const int evasion = v.evasion == EvasionStat::Dodging ? D.Dodging : D.Footwork;
  Choice choice;
  if (roll(rng_, D.Intelligence) > 10) {
    // Four draws in the order read; the operands of a minus have no order of their own.
    auto evades = [&](int stat) {
      // Compares two margins over the punch. If evading rolls 14 against 9 and the hands 12
      // against 10, then x is 5 and y is 2, so he dodges. Equal margins mean no dodge.
      const int evade = roll(rng_, stat);
      const int x = evade - roll(rng_, sp);
      const int hands = roll(rng_, D.HandSpeed);
      const int y = hands - roll(rng_, sp);
      return x > y;
    };
    bool dodge = evades(evasion);
    if (!dodge && v.evasion == EvasionStat::FootworkThenDodging) dodge = evades(D.Dodging);
    if (dodge)
      choice = Choice::Dodge;
    else if (roll(rng_, statOf(D, v.counterChoiceStat, sp)) > 10)
      choice = Choice::Counter;
    else
      choice = Choice::Block;
  } else {
    // A boxer who failed the Intelligence roll acts at random, and only here can he end up doing
    // nothing.
    switch (draw(rng_, 1, 4)) {
      case 1: choice = Choice::Block; break;
      case 2: choice = Choice::Dodge; break;
      case 3: choice = Choice::Counter; break;
      default: choice = Choice::None; break;
    }
  }

  // Null in an unseen bout, where name_ may never have been filled, so testing the pointer also
  // guards the name.
  const std::string* D_ = watchFight_ ? &name(def) : nullptr;
  switch (choice) {
    case Choice::Dodge: {
      // The cost is due for trying, whether or not the dodge works.
      payEnergy(defender, dodgeCost_ / (defender.Stamina * 4.0));
      // Choosing to dodge is not yet dodging: the attempt needs a roll of its own against the
      // punch's speed.
      bool ok = beats(rng_, evasion, sp);
      if (!ok && v.evasion == EvasionStat::FootworkThenDodging) ok = beats(rng_, D.Dodging, sp);
      if (ok) {
        ++tally_[def].DefenceScore;
        if (D_) post(colour_, *D_ + " successfully dodges it.");
      } else {
        if (D_) post(colour_, *D_ + " doesn't dodge it quick enough.");
        landAttackerPunch();
      }
      return;
    }
    case Choice::Block: {
      payEnergy(defender, blockCost_ / (defender.Stamina * 4.0));
      // A block must pass twice, first in time against the punch's speed and then in Defence
      // against its strength. Failing either lets the punch land.
      if (beats(rng_, D.HandSpeed, sp)) {
        if (D_) post(colour_, *D_ + " gets his guard up in time.");
        if (beats(rng_, D.Defence, s)) {
          if (D_) post(colour_, *D_ + " successfully blocks the punch.");
          ++tally_[def].DefenceScore;
          return;
        }
        if (D_) post(colour_, "The punch is too powerful for " + *D_ + " to block.");
      } else {
        if (D_) post(colour_, *D_ + " doesn't get his guard up in time.");
      }
      landAttackerPunch();
      return;
    }
    case Choice::None: {
      if (D_) post(colour_, *D_ + " does nothing to defend himself.");
      landAttackerPunch();
      return;
    }
    case Choice::Counter: break;
  }

  // Counter-punch.
  counterPunchType_ = beats(rng_, D.HandSpeed, statOf(A, v.powerCounterVersus, sp)) ? PunchType::Power : PunchType::Jab;
  // The type of the counter decides its target, its tally and, if it lands, the factor for its
  // strength.
  const bool power = counterPunchType_ == PunchType::Power;
  counterTarget_ = power ? v.powerCounterTarget : v.jabCounterTarget;
  if (power)
    ++tally_[def].PowerPunchesThrown;
  else
    ++tally_[def].JabsThrown;

  // What the counter must beat depends on the attacker's tactic. Against Outside it takes two
  // wins, and the second roll is not made when the first is lost.
  bool lands = false;
  switch (t) {
    case Tactic::Inside: lands = beats(rng_, D.HandSpeed, A.Footwork); break;
    case Tactic::Outside: lands = beats(rng_, D.HandSpeed, sp) && beats(rng_, D.Accuracy, A.Dodging); break;
    case Tactic::JabAndMove: lands = beats(rng_, D.Accuracy, A.Dodging); break;
    case Tactic::Slugger: lands = beats(rng_, D.HandSpeed, sp); break;
  }
  // A missed counter leaves the defender open, so the original punch lands after all.
  if (!lands) {
    if (D_) post(colour_, *D_ + "'s counter-punch doesn't hit the target.");
    landAttackerPunch();
    return;
  }
  if (D_)
    post(colourOf(def), *D_ + " gets in with a quick counter-punch to the " + std::string(targetText(counterTarget_)) + ".");
  // Adds one to the defender's dice in roleReversal. It is reset with each punch, so it never
  // carries over from an earlier exchange.
  counterSuccessful_ = 1;
  if (power)
    ++tally_[def].PowerPunchesLanded;
  else
    ++tally_[def].JabsLanded;
  const int k = power ? v.powerCounterFactor : v.jabCounterFactor;
  // With a factor of 9 and a Strength of 15 this is 135 * 0.05 = 6.75, which rounds to 7.
  const int strength = static_cast<int>(roundHalfUp(k * D.Strength * 0.05));
  punchEffect_.Sap = applyPunchDamage(*b_[att], strength, counterTarget_,
                                      counterTarget_ == Target::Body ? v.bodyCounterEnergyFactor : 0);
}

// Brings both boxers back into range before the knockdown and cut checks read them. The floor of
// -100 also limits how far a boxer on the canvas has to recover during the count.
void Bout::clampConditions() {
  for (int c : {attacker_, 1 - attacker_}) {
    Boxer& b = *b_[c];
    if (b.Energy < 1) b.Energy = 1;
    if (b.KOCondition < -100) b.KOCondition = -100;
    if (b.BruiseCondition < 0) b.BruiseCondition = 0;
    if (b.CutCondition < 0) b.CutCondition = 0;
  }
  if (watchFight_) refreshConditionWords();
  state_ = FightState::CheckDefenderKO;
}

// Takes the winning corner, 0 or 1, or a negative number for no winner; matchWinner is one higher,
// so blue's 1 is stored as 2. Leaving fightInProgress_ false lets frame() go on to finish.
void Bout::endBout(int winner, const char* winType) {
  result_.matchWinner = winner < 0 ? 0 : winner + 1;
  result_.winType = winType;
  const int w = winner < 0 ? 0 : winner;
  // With no winner, red's licence still goes in as the winner's and blue's as the loser's, so read
  // matchWinner before these two.
  result_.winningFighter = b_[w]->LicenseNo;
  result_.losingFighter = b_[1 - w]->LicenseNo;
  fightInProgress_ = false;
  state_ = FightState::MatchOver;
}

// Used for the defender first and then for the attacker. If both are down to zero and the defender
// is stopped, the bout is over before the attacker is looked at.
void Bout::checkKnockdown(int who) {
  const bool isDefender = who != attacker_;
  Boxer& b = *b_[who];
  if (b.KOCondition > 0) {
    state_ = isDefender ? FightState::CheckDefenderCut : FightState::CheckAttackerCut;
    return;
  }
  const int other = 1 - who;
  if (watchFight_) {
    colour_ = colourOf(other);
    post(colour_, name(who) + " has been knocked down!");
  }
  // The third knockdown ends the bout at once, without a count.
  if (++tally_[who].KnockdownCount >= 3) {
    if (watchFight_) {
      if (isDefender || who == 0)
        post(colour_, name(who) + " goes down for the third time in this round...",
             "...and the referee's ending it. We have a technical knockout!");
      else
        post(colour_, name(who) +
                          " goes down for the third time in this round, and the referee's ending it. We have a "
                          "technical knockout!");
    }
    endBout(other, "TKO");
    return;
  }
  refereeCount_ = 0;
  state_ = isDefender ? FightState::DefenderKnockdownTimer : FightState::AttackerKnockdownTimer;
  // The first count is made here directly, because the message just posted would hold back the
  // timer state in frame().
  countStep(who);
}

// The winner is a corner, not a matchWinner value: 0 means red.
void Bout::declareKnockout(int winner) {
  if (watchFight_) {
    if (winner == 0)
      post(colour_, "That's it! " + snapSur_[1] + " isn't getting up.", snapSur_[0] + " gets the knockout!");
    else
      post(colour_, "That's it! " + snapSur_[0] + " isn't getting up. ", snapSur_[1] + " gets the knockout!");
  }
  endBout(winner, "KO");
}

// One number of the referee's count, worth a second of recovery and a second on the clock.
void Bout::countStep(int who) {
  const bool isDefender = who != attacker_;
  Boxer& b = *b_[who];
  // Tested before the recovery, so a boxer gets ten chances to rise and none after the number ten.
  if (refereeCount_ == 10) {
    if (watchFight_) events_.push_back(CountHiddenEvent{});
    declareKnockout(1 - who);
    return;
  }
  countRecovery(b);
  if (b.KOCondition >= kBackOnHisFeet) {
    if (watchFight_) {
      events_.push_back(CountHiddenEvent{});
      post(colour_, name(who) + " gets back to his feet...", "...and the fight continues.");
      refreshConditionWords();
      // The knockdown message took the other corner's colour. When the attacker was the one down,
      // his colour must come back, as roleReversal flips colour_ and expects the attacker's.
      if (!isDefender) colour_ = colourOf(who);
    }
    state_ = isDefender ? FightState::CheckDefenderCut : FightState::CheckAttackerCut;
    return;
  }
  if (watchFight_) {
    // Between 10 and getting up he is on one knee, from -10 up to 10 he stirs, and below -10
    // nothing is said.
    if (b.KOCondition >= 10) {
      post(colour_, name(who) + " is up on one knee.");
      refreshConditionWords();
    } else if (b.KOCondition >= -10) {
      post(colour_, name(who) + " is showing signs of movement.");
      refreshConditionWords();
    }
  }
  ++refereeCount_;
  // A count may carry the clock past three minutes; the round still ends only in
  // advanceFightClock, once the exchange is over.
  if (++result_.roundSecs >= 60) {
    ++result_.roundMins;
    result_.roundSecs = 0;
  }
  if (watchFight_) {
    // Holds a watched count at this number until countSecondDone is called.
    countPause_ = true;
    events_.push_back(CountEvent{refereeCount_});
    emitClock();
  }
}

// CutCondition falls as a cut gets worse, and at 0 the referee stops the fight. Above that, a band
// may bring a warning.
void Bout::checkCut(int who) {
  const bool isDefender = who != attacker_;
  const int other = 1 - who;
  Boxer& b = *b_[who];
  CornerTally& t = tally_[who];
  const double cut = b.CutCondition;
  if (cut <= 0) {
    if (watchFight_) {
      colour_ = colourOf(other);
      post(colour_,
           "The referee's seen enough of that cut above " + name(who) + "'s eye, and he's calling an end to the fight.",
           name(who) + "'s face was becoming not much more than a bloody mess.", snapSur_[other] + " gets the win!");
    }
    endBout(other, "Cut");
    return;
  }
  const int band = cutWarningBand(cut);
  // Only the last band announced is remembered, so staying in it is silent, while moving to
  // another one brings a new message, even if the boxer has had that warning before.
  if (band != 0 && t.CutCheck != band) {
    t.CutCheck = band;
    if (watchFight_) {
      colour_ = colourOf(other);
      const std::string& C = name(who);
      switch (band) {
        case 3:
          if (isDefender)
            post(colour_, "The referee pauses the fight and asks the doctor at ringside to take a look at " + C + "'s cut...",
                 "After a long look, the doctor allows the fight to go on.");
          else
            post(colour_, "The referee pauses the fight and asks the doctor at ringside to take a look at " + C +
                              "'s cut. After a long look, the doctor allows the fight to go on.");
          break;
        case 2:
          post(colour_, "The referee takes a look at the cut above the eye of " + C + "...",
               "...but he seems happy to let this fight continue.");
          break;
        default:
          if (isDefender)
            post(colour_, "A cut has been opened up above " + C + "'s eye...",
                 "It's not enough to cause any worry at this point though.");
          else
            post(colour_, "A cut has been opened up above " + C +
                              "'s eye. It's not enough to cause any worry at this point though.");
          break;
      }
      if (!isDefender) colour_ = colourOf(attacker_);
    }
  }
  // The defender's check leads on to the attacker's knockdown check; the attacker's own leads out
  // of the damage checks.
  state_ = isDefender ? FightState::CheckAttackerKO : FightState::MidFightGetEnergyText;
}

void Bout::colourCommentary() {
  state_ = FightState::CheckReversal;
  // About one exchange in four gets a remark. The order of the test matters: an unseen bout stops
  // at the first half and takes no draw.
  if (!watchFight_ || draw(rng_, 1, 4) != 4) return;
  colour_ = Colour::Black;
  const int subject = draw(rng_, 1, 4);
  const int att = attacker_, def = 1 - attacker_;
  CommentaryMessage m = colourRemark(subject, result_.fightRound, *b_[att], *b_[def], name(att), name(def));
  // A line count of 0 means there is nothing to say on this subject, and nothing is posted.
  if (m.lineCount > 0) post(Colour::Black, std::move(m.lines[0]), std::move(m.lines[1]), std::move(m.lines[2]));
  colour_ = colourOf(attacker_);
}

// Both boxers throw dice up to the bounds fixed at the start of the round, and the defender takes
// over only with the higher total. At 7 against 7 the attacker keeps the lead, but a counter that
// landed makes it 8 against 7 and turns the fight.
void Bout::roleReversal() {
  state_ = FightState::RecalculateTime;
  const int def = 1 - attacker_;
  const ReversalBounds& bounds = reversal_[attacker_];
  const int attackerDice = draw(rng_, 1, bounds.attacker);
  const int defenderDice = draw(rng_, 1, bounds.defender);
  if (defenderDice + counterSuccessful_ <= attackerDice) return;
  // Tactics and statistics are held by corner, so they follow the roles.
  attacker_ = def;
  colour_ = colour_ == Colour::Red ? Colour::Blue : Colour::Red;
  if (watchFight_) {
    const std::string& A = name(attacker_);
    const std::string& D = name(1 - attacker_);
    switch (tactic_[attacker_]) {
      case Tactic::Inside: post(colour_, A + " is swarming " + D + "...", "and trying to fight inside."); break;
      case Tactic::JabAndMove:
        post(colour_, A + " is keeping one step ahead of " + D + "...", "by jabbing and moving.");
        break;
      case Tactic::Slugger:
        post(colour_, A + " is determined to slug it out with " + D + "...", "by throwing big punches.");
        break;
      case Tactic::Outside:
        post(colour_, A + " is keeping " + D + " at arm's length...", "and fighting from outside.");
        break;
    }
  }
  ++tally_[attacker_].RingGeneralshipScore;
}

// ---- the clock, the round end and the corners ----

void Bout::advanceFightClock() {
  // An exchange takes four seconds. From 0:00 without knockdowns, 15 of them fill a minute and 45
  // a round.
  result_.roundSecs += 4;
  if (result_.roundSecs >= 60) {
    ++result_.roundMins;
    // Seconds beyond the minute are dropped, so 0:58 becomes 1:00 and not 1:02.
    result_.roundSecs = 0;
  }
  state_ = FightState::FightDecidePunch;
  if (result_.roundMins >= 3) {
    state_ = FightState::RoundOver;
    endRound();
  }
  if (watchFight_) emitClock();
  // Counts never carry a round past 3:59, so the tenth round ends here.
  if (result_.fightRound == 10 && result_.roundMins >= 3 && state_ == FightState::RoundOver) {
    // After an earlier round endRound has already reset the minutes and changed the state, so the
    // tests above hold only for the tenth. The judges' states come later in frame(), so an unseen
    // bout is decided in this same frame.
    state_ = FightState::FightOver;
    if (watchFight_)
      post(Colour::Black, "Ladies and Gentlemen...", "...after ten rounds of magnificent boxing action...",
           "...this match is going to be decided by the judges' scorecards.");
    redJudgeVotes_ = 0;
    blueJudgeVotes_ = 0;
    state_ = FightState::Judge1Decision;
  }
}

// For the first nine rounds it moves the counter on, resets the clock and opens the corners. After
// the tenth it leaves both alone, which is how advanceFightClock knows to call the judges.
void Bout::endRound() {
  const bool last = result_.fightRound >= 10;
  if (last) {
    if (watchFight_)
      post(Colour::Black, "The bell rings...", "and that's the end of the fight.",
           "We'll have to wait for the judges' decision on this one.");
  } else {
    if (watchFight_) post(colour_, "The bell rings for the end of the round.");
    ++result_.fightRound;
    result_.roundMins = 0;
    result_.roundSecs = 0;
    events_.push_back(RoundEvent{result_.fightRound});
    state_ = FightState::AskPlayerTactics;
  }
  // Runs after the tenth round too, before the judges add up their cards.
  scoreRound(tally_[0], tally_[1]);
  if (!last && fightInProgress_) {
    workCorners();
    if (watchFight_) refreshConditionWords();
  }
}

// The computer's corners are worked at once. The player's waits in its own state for his actions,
// and no more than one corner can be his.
void Bout::workCorners() {
  working_ = {false, false};
  for (int c = 0; c < 2; ++c) {
    if (playerCorner_[c] && watchFight_)
      working_[c] = true;
    else
      workComputerCorner(*b_[c]);
  }
  for (int c = 0; c < 2; ++c) {
    if (working_[c]) {
      // Replaces the AskPlayerTactics set by endRound, so the next round cannot start until
      // closeCorner puts it back.
      state_ = c == 0 ? FightState::RedCornerman : FightState::BlueCornerman;
      cornerSecondsLeft_ = 60;
      showCornerPanel(c);
      return;
    }
  }
}

void Bout::showCornerPanel(int corner) {
  // With the time used up the corner closes instead of showing an empty panel.
  if (cornerSecondsLeft_ <= 0) {
    closeCorner();
    return;
  }
  const Boxer& b = *b_[corner];
  // endRound has already counted up, so the round just fought is one less. The corner goes out as
  // 1 or 2.
  events_.push_back(CornerPanelEvent{corner + 1, result_.fightRound - 1, cornerSecondsLeft_, b.Energy, b.BruiseCondition,
                                     b.CutCondition, b.KOCondition});
}

// Expects one entry of working_ to be set, and reads it before clearing both.
void Bout::closeCorner() {
  const int corner = working_[0] ? 0 : 1;
  Boxer& b = *b_[corner];
  // Seconds the player does not spend still rest his boxer, with water only.
  while (cornerSecondsLeft_ > 0) {
    // Leaving with 50 seconds unspent gives 25 helpings of water, one for each 2 seconds.
    waterGain(b);
    cornerSecondsLeft_ -= 2;
  }
  events_.push_back(CornerPanelClosedEvent{});
  working_ = {false, false};
  state_ = FightState::AskPlayerTactics;
  if (watchFight_) emitClock();
}

// ---- the decision ----

void Bout::judgeScorecard(int judge) {
  const int r = tally_[0].totalPoints(judge), b = tally_[1].totalPoints(judge);
  // A level card gives neither boxer a vote.
  if (r > b)
    ++redJudgeVotes_;
  else if (b > r)
    ++blueJudgeVotes_;
  if (watchFight_) post(Colour::Black, judgeCardLine(judge, r, b, fullName(0), fullName(1)));
  state_ = judge == 1 ? FightState::Judge2Decision
                      : judge == 2 ? FightState::Judge3Decision : FightState::JudgeOverallDecision;
}

// Both ways turn a winner of 1 or 2 into a corner, and 0 into -1, which endBout takes as no
// winner. The unseen way skips building the judges' text.
void Bout::announceDecision() {
  if (watchFight_) {
    Decision d = decideByVotes(redJudgeVotes_, blueJudgeVotes_, fullName(0), fullName(1));
    post(Colour::Black, std::move(d.lines[0]), std::move(d.lines[1]), std::move(d.lines[2]));
    endBout(d.matchWinner - 1, "Pts");
    return;
  }
  endBout(winnerByVotes(redJudgeVotes_, blueJudgeVotes_) - 1, "Pts");
}

// Plays a bout to its end in one call and changes both records as a watched one would.
BoutResult simulateBout(Boxer& red, Boxer& blue, Random& rng, const BoutOptions& options) {
  BoutOptions o = options;
  o.watchFight = false;
  // Without knockdowns, ten full rounds take 450 frames, one for each exchange, and one more for
  // finish.
  Bout bout(red, blue, rng, std::move(o));
  // An unseen bout ends within a few thousand frames; the guard only keeps a
  // broken record from hanging the night.
  for (int i = 0; i < 100000 && !bout.over(); ++i) bout.frame();
  if (!bout.over()) std::fprintf(stderr, "glovemont: an unseen bout did not end\n");
  // If the guard ran out, this is the result as far as the bout got, without an entry in the
  // history.
  return bout.result();
}

}  // namespace gm
