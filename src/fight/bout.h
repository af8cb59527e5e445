#pragma once
#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fight/commentary.h"
#include "fight/corner.h"
#include "fight/judges.h"
#include "fight/punches.h"
#include "fight/tactics.h"
#include "rules/bout_history.h"

namespace gm {

class Random;
struct Boxer;

// The states of a bout. The first block is the per-frame order: within one
// frame a state may hand on only to a state further down.
enum class FightState {
  AskPlayerTactics,
  FightIntro,
  InitialAttackDefend,
  FightDecideTactics,
  FightDecideAttacker,
  CalcTrueStats,
  FightDecidePunch,
  FightPunchThrown,
  CalcBoxerStats,
  CheckDefenderKO,
  DefenderKnockdownTimer,
  CheckDefenderCut,
  CheckAttackerKO,
  AttackerKnockdownTimer,
  CheckAttackerCut,
  MidFightGetEnergyText,
  RandomCommentary,
  CheckReversal,
  RecalculateTime,
  Judge1Decision,
  Judge2Decision,
  Judge3Decision,
  JudgeOverallDecision,
  // No handler of their own.
  CheckPlayerCorner,
  AskPlayerChooseSides,
  RedCornerman,
  BlueCornerman,
  RoundOver,
  FightOver,
  MatchOver,
};
std::string_view fightStateText(FightState s);  // "askPlayerTactics", ...

// What the scene needs to start a bout.
struct BoutOptions {
  bool watchFight = false;
  double commentarySpeed = 2;
  // The bout snapshot's names; an empty one is taken from the boxer's record.
  std::string redFirstName, redSurname, blueFirstName, blueSurname;
  // The game date, written into both histories.
  int day = 0, month = 0, year = 0;
};

// Events for the view, in the order they happen. Corners are 1 red, 2 blue.
struct ViewEvent { bool watched; };                       // show the watched or the unseen view
struct ConditionWordsEvent { std::array<std::string, 4> red, blue; };  // energy, KO, bruise, cut
// Show after any message already waiting; call commentaryDone() when it has ended.
struct CommentaryEvent { CommentaryMessage message; };
struct ClockEvent { int mins; int secs; std::string text; };  // "Time: 2:04"
struct RoundEvent { int fightRound; };                    // the round lines of both views
// Show the figure; call countSecondDone() 1000 ms later.
struct CountEvent { int figure; };
struct CountHiddenEvent {};
struct TacticsPanelEvent { bool shown; };
struct ChooseSidesPanelEvent { bool shown; };
struct SimRestButtonEvent { bool shown; };
struct CornerPanelEvent {                                 // open or refresh the player's corner
  int corner;
  int roundsCompleted;
  int secondsLeft;
  double Energy, BruiseCondition, CutCondition, KOCondition;
};
struct CornerPanelClosedEvent {};
struct FightFactEvent { int number; };                    // 1..31 on the unseen view
struct BoutEndEvent { BoutResult result; };               // histories are written; leave the scene

using BoutEvent = std::variant<ViewEvent, ConditionWordsEvent, CommentaryEvent, ClockEvent, RoundEvent, CountEvent,
                               CountHiddenEvent, TacticsPanelEvent, ChooseSidesPanelEvent, SimRestButtonEvent,
                               CornerPanelEvent, CornerPanelClosedEvent, FightFactEvent, BoutEndEvent>;

// One bout between the red and the blue boxer, changing their records in place.
class Bout {
 public:
  // The two records must be different boxers; the same record twice is
  // refused (refused() true, over() at once, nothing written).
  Bout(Boxer& red, Boxer& blue, Random& rng, BoutOptions options = {});
  Bout(const Bout&) = delete;
  Bout& operator=(const Bout&) = delete;

  // One displayed frame.
  void frame();

  // Inputs. Each is taken only in its state and otherwise returns false.
  bool chooseSide(int side);             // 1 red, 2 blue, 3 "Neither"; choose-sides panel open
  bool chooseTactic(Tactic t);           // tactics panel open
  bool cornerAction(CornerAction a);     // the player's corner open
  bool returnToFight();                  // the player's corner open
  bool simRest();                        // watched, the player managing no corner
  bool commentaryDone();                 // the message on show has ended
  bool countSecondDone();                // the watched count second has run out
  double cycleCommentarySpeed();         // the speed button; returns the new speed
  void setCommentarySpeed(double secondsPerLine);

  // The events since the last call.
  std::vector<BoutEvent> takeEvents();

  bool refused() const { return refused_; }
  bool over() const { return over_; }  // the end has run
  bool inProgress() const { return fightInProgress_; }
  FightState state() const { return state_; }
  bool watched() const { return watchFight_; }
  double commentarySpeed() const { return speed_; }
  int framesRun() const { return frames_; }
  const BoutResult& result() const { return result_; }
  int fightRound() const { return result_.fightRound; }
  int roundMins() const { return result_.roundMins; }
  int roundSecs() const { return result_.roundSecs; }
  bool playerRedCorner() const { return playerCorner_[0]; }
  bool playerBlueCorner() const { return playerCorner_[1]; }
  int cornerSecondsLeft() const { return cornerSecondsLeft_; }
  int refereeCount() const { return refereeCount_; }
  int attackerCorner() const { return attacker_ + 1; }  // 1 red, 2 blue
  const CornerTally& tally(int corner) const { return tally_[corner - 1]; }
  Tactic tactic(int corner) const { return tactic_[corner - 1]; }
  const EffectiveStats& stats(int corner) const { return stats_[corner - 1]; }
  int messagesPending() const { return pending_; }
  bool countPaused() const { return countPause_; }
  Boxer& boxer(int corner) { return *b_[corner - 1]; }

 private:
  bool idle() const { return pending_ == 0 && !countPause_; }
  void finish();

  // Handlers, by state.
  void roundStartTactics();
  void roundIntro();
  void calcCornerStats();
  void decideTactics();
  void decideFirstAttacker();
  void decidePunch();
  void resolveDefence();
  void clampConditions();
  void checkKnockdown(int who);
  void countStep(int who);
  void checkCut(int who);
  void colourCommentary();
  void roleReversal();
  void advanceFightClock();
  void endRound();
  void judgeScorecard(int judge);
  void announceDecision();

  void landAttackerPunch();
  void declareKnockout(int winner);
  void endBout(int winnerCorner, const char* winType);  // winnerCorner 0, 1, or -1 for a draw
  void workCorners();
  void showCornerPanel(int corner);
  void closeCorner();
  void assignPlayerCorners();

  // Commentary, watched only.
  void post(Colour c, std::string l1, std::string l2 = {}, std::string l3 = {});
  void refreshConditionWords();
  void emitClock();
  Colour colourOf(int corner) const { return corner == 0 ? Colour::Red : Colour::Blue; }
  const std::string& name(int corner) const { return name_[corner]; }
  std::string fullName(int corner) const { return snapFirst_[corner] + " " + snapSur_[corner]; }

  std::array<Boxer*, 2> b_;
  Random& rng_;
  int day_, month_, year_;
  std::array<std::string, 2> snapFirst_, snapSur_;
  std::array<std::string, 2> name_;  // names in commentary

  bool refused_ = false;
  bool over_ = false;
  bool watchFight_;
  double speed_;
  int frames_ = 0;
  int pending_ = 0;          // messages posted and not yet done
  bool countPause_ = false;

  FightState state_ = FightState::CheckPlayerCorner;
  bool fightInProgress_ = true;
  std::array<bool, 2> playerCorner_{false, false};
  std::array<bool, 2> working_{false, false};
  int cornerSecondsLeft_ = 60;
  bool tacticsPanelShown_ = false;
  bool playerTacticSet_ = false;
  Tactic playerTactic_ = Tactic::Inside;

  int attacker_ = 0;  // corner index, 0 red, 1 blue; the defender is the other
  std::array<Tactic, 2> tactic_{Tactic::Inside, Tactic::Inside};
  std::array<EffectiveStats, 2> stats_{};
  std::array<ReversalBounds, 2> reversal_{};  // the round's dice, by the attacking corner
  // Each punch kind's worked strength and speed, by corner and roll; 0 until
  // first thrown in the round (a speed is never 0).
  std::array<std::array<std::array<int, 2>, 10>, 2> punchCache_{};
  PunchProfile punchProfile_{};
  PunchEffect punchEffect_{};
  const PunchRow* punch_ = nullptr;
  int dodgeCost_ = 20, blockCost_ = 10;
  PunchType counterPunchType_ = PunchType::None;
  Target counterTarget_ = Target::None;
  int counterSuccessful_ = 0;
  std::array<CornerTally, 2> tally_{};
  int refereeCount_ = 0;
  int redJudgeVotes_ = 0, blueJudgeVotes_ = 0;
  Colour colour_ = Colour::Black;
  BoutResult result_{};

  std::vector<BoutEvent> events_;
};

// Runs a bout unseen from its first frame to its end; the histories are
// written. A refused pair gives a result with winType "-".
BoutResult simulateBout(Boxer& red, Boxer& blue, Random& rng, const BoutOptions& options = {});

}  // namespace gm
