/*
 * Turns boxers' condition numbers into the words and remarks of the fight commentary, and keeps
 * the commentary speed on its half-second steps. The ladders and remarks read the boxer records
 * without changing them, and nothing here keeps state between calls. A remark is chosen by testing
 * the two men's values from the most serious shared case down to milder single ones, and the first
 * match wins. The speed functions build on one another: the step test decides what is usable, and
 * cycling starts from a usable value.
 */
#include "fight/commentary.h"

#include <cmath>

#include "model/boxer.h"

namespace gm {

std::string_view colourText(Colour c) {
  switch (c) {
    case Colour::Red: return "red";
    case Colour::Blue: return "blue";
    // Black shares the final return, which also catches a value outside the three enumerators.
    case Colour::Black: break;
  }
  return "black";
}

// The tests run upwards and each bound belongs to the word above it, so the order matters: 30
// fails v < 30 and gives "Tiring", while 29.9 gives "Very Tired". Only 100 or more reaches the top
// word.
std::string_view energyWord(double v) {
  if (v < 10) return "Exhausted";
  if (v < 30) return "Very Tired";
  if (v < 60) return "Tiring";
  if (v < 85) return "Fairly Energetic";
  if (v < 100) return "Energetic";
  return "Peak Energy";
}

std::string_view koWord(double v) {
  if (v < 10) return "Practically Unconscious";
  if (v < 30) return "Very Groggy";
  if (v < 65) return "Light-Headed";
  if (v < 80) return "Slight Loss of Awareness";
  if (v < 100) return "Bright-Eyed and Alert";
  return "Peak Alertness";
}

// The top word starts at 95 here and at 90 for cuts, not at 100 as for energy and KO, so 92 reads
// "Slightly Reddened Skin" for bruising but "No Open Cuts" for cuts.
std::string_view bruiseWord(double v) {
  if (v < 10) return "Eyes Practically Swollen Shut";
  if (v < 30) return "Heavy Bruising";
  if (v < 65) return "Significant Bruising";
  if (v < 85) return "Light Bruising";
  if (v < 95) return "Slightly Reddened Skin";
  return "Unmarked";
}

std::string_view cutWord(double v) {
  if (v < 10) return "Potential Fight-Stopper";
  if (v < 30) return "Heavily Bleeding";
  if (v < 65) return "Steady Bleeding";
  if (v < 80) return "Broken Skin, Light Blood Flow";
  if (v < 90) return "Broken Skin, No Blood Flow";
  return "No Open Cuts";
}

// The words are a snapshot; they must be fetched again after the record changes.
std::array<std::string, 4> conditionWords(const Boxer& b) {
  return {std::string(energyWord(b.Energy)), std::string(koWord(b.KOCondition)),
          std::string(bruiseWord(b.BruiseCondition)), std::string(cutWord(b.CutCondition))};
}

namespace {

CommentaryMessage remark(std::string l1, std::string l2 = {}, std::string l3 = {}) {
  CommentaryMessage m;
  m.colour = Colour::Black;
  m.lines = {std::move(l1), std::move(l2), std::move(l3)};
  // Counts up to the last filled line, so a third line after an empty second still gives 3. An
  // empty first line still counts as 1, so silence has to come from none().
  m.lineCount = m.lines[2].empty() ? (m.lines[1].empty() ? 1 : 2) : 3;
  return m;
}

CommentaryMessage none() {
  CommentaryMessage m;
  // Must be set explicitly, because a default message has a lineCount of 1 and would pass for a
  // blank remark.
  m.lineCount = 0;
  return m;
}

// Several of these constants are half sentences, completed by the line that follows them in the
// remark, so a change of wording must fit every use.
const char* const kFewPunches = "You can't help feeling that it would only take a few good punches...";
const char* const kConditioning = "That's a sign of good conditioning.";
const char* const kTrainingTeam = "Credit has to go to his training team for his superb conditioning.";
const char* const kBruisedEyes = "With all that bruising around his eyes...";
const char* const kCarefulReferee = "He needs to be careful that the referee doesn't call a stop to this one.";
const char* const kNoWorse = "He needs to make sure it doesn't get any worse...";

}  // namespace

// In each subject the defender is tested before the attacker at the same severity, so he gets the
// remark when only one man can be named. The speed is left at the message's default.
CommentaryMessage colourRemark(int subject, int round, const Boxer& a, const Boxer& d, const std::string& A,
                               const std::string& D) {
  switch (subject) {
    case 1: {
      const double ae = a.Energy, de = d.Energy;
      // The limit of 30 matches the two lowest words of the energy ladder. With energies 25 and 50
      // this fails, and only the man on 25 is named.
      if (ae < 30 && de < 30)
        return remark("Both men are looking very tired.", kFewPunches, "to put either one of them down at this stage.");
      if (de < 30) return remark(D + " is looking very tired.", kFewPunches, "to put him down at this stage.");
      if (ae < 30) return remark(A + " is looking very tired.", kFewPunches, "to put him down at this stage.");
      // The round remarks are reached only when neither man is below 30. The limits are strict, so
      // in round 5 energies of 80 and 81 praise only the second man.
      if (round == 5) {
        if (ae > 80 && de > 80)
          return remark("We're halfway through this fight and neither man has broken a sweat yet.", kConditioning);
        if (ae > 80)
          return remark("We're halfway through this fight and " + A + " hasn't even broken a sweat yet.", kConditioning);
        if (de > 80)
          return remark("We're halfway through this fight and " + D + " hasn't even broken a sweat yet.", kConditioning);
      }
      if (round == 10) {
        if (ae > 70 && de > 70)
          return remark("I can't believe that both these men are still so full of energy so late in the fight.",
                        "Their stamina is amazing!");
        if (ae > 70) return remark("The fight's nearly over and " + A + " is still looking full of energy.", kTrainingTeam);
        if (de > 70) return remark("The fight's nearly over and " + D + " is still looking full of energy.", kTrainingTeam);
      }
      return none();
    }
    case 2: {
      const double ab = a.BruiseCondition, db = d.BruiseCondition;
      if (ab < 30 && db < 30)
        return remark("Both men have taken a real pounding to their faces...",
                      "...and those bruises have got to be affecting their vision.");
      if (db < 30) return remark(kBruisedEyes, "it's got to be hard for " + D + " to spot the punches coming in.");
      if (ab < 30) return remark(kBruisedEyes, "it's got to be hard for " + A + " to spot the punches coming in.");
      // Both men are at 30 or more by now. With 20 and 50, the heavy remark above has already been
      // returned and the lighter bruising goes unmentioned.
      if (db < 70 && ab < 70) return remark("There are clear signs of bruising coming up on the faces of both men.");
      if (db < 70) return remark("There are clear signs of bruising coming up on the face of " + D + ".");
      if (ab < 70) return remark("There are clear signs of bruising coming up on the face of " + A + ".");
      return none();
    }
    case 3: {
      const double ac = a.CutCondition, dc = d.CutCondition;
      if (ac < 30 && dc < 30)
        return remark("Both men are cut up badly.",
                      "If either one of them gets much worse, the referee could stop this one.");
      if (dc < 30) return remark(D + " is cut badly.", kCarefulReferee);
      if (ac < 30) return remark(A + " is cut badly.", kCarefulReferee);
      // There is no joint remark at this level: with both men at 45, only the defender's cut is
      // mentioned.
      if (dc < 60)
        return remark(D + " has that small cut on his face.", kNoWorse, "but I'm sure that " + A + " will be aiming for it.");
      if (ac < 60)
        return remark(A + " has that small cut on his face.", kNoWorse, "but I'm sure that " + D + " will be aiming for it.");
      return none();
    }
    case 4: {
      const double ak = a.KOCondition, dk = d.KOCondition;
      if (ak < 30 && dk < 30)
        return remark("Both men really have cobwebs in their heads.", "Neither of them seem to be too sharp anymore.");
      // Reached only if at least one man is at 30 or more, so values of 5 and 20 get the joint
      // remark above instead of this one.
      if (dk < 10)
        return remark(D + " is out of it. He's practically asleep on his feet.",
                      "I think even the breeze from " + A + "'s glove could knock him down at this stage.");
      if (ak < 10)
        return remark(A + " is out of it. He's practically asleep on his feet.",
                      "I think even the breeze from " + D + "'s glove could knock him down at this stage.");
      if (dk < 30) return remark(D + " is looking really groggy.", "I think one really good punch from " + A + " could put him away.");
      if (ak < 30) return remark(A + " is looking really groggy.", "I think one really good punch from " + D + " could put him away.");
      return none();
    }
    default: return none();
  }
}

bool isCommentaryStep(double v) {
  // Written as a negated range so that NaN, which fails every comparison, is rejected too.
  if (!(v >= 0.5 && v <= 4)) return false;
  const double twice = v * 2;
  // Doubling turns the half steps into whole numbers: 2.5 becomes 5 and passes, 2.3 becomes 4.6,
  // which is 0.4 from 5, and fails. The tolerance absorbs floating-point error.
  return std::fabs(twice - std::round(twice)) < 1e-9;
}

double usableCommentarySpeed(double v) {
  if (!isCommentaryStep(v)) return 2;
  // Removes the error the tolerance let through, so repeated cycling stays on exact steps.
  return std::round(v * 2) / 2;
}

double cycleCommentarySpeed(double v) {
  // An unusable speed is replaced before stepping, so 7 counts as 2 and moves on to 2.5.
  const double s = usableCommentarySpeed(v);
  return s >= 4 ? 0.5 : s + 0.5;
}

}  // namespace gm
