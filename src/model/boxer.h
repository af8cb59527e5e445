#pragma once
#include <string>

#include "model/number_or_text.h"
#include "model/one_based.h"

namespace gm {

constexpr int totalBoxers = 100;
constexpr int noBoxer = 999;  // no boxer, no promised fights or ranking, no best ranking
constexpr int historyLength = 5;

// A new boxer's birth year lies this many years before the game year he is
// created in, at most and at least, so he starts at 18 to 35.
constexpr int newBoxerMostYearsBorn = 35;
constexpr int newBoxerLeastYearsBorn = 19;

inline bool isBoxer(int licence) { return licence >= 1 && licence <= totalBoxers; }

// One of a boxer's last five bouts; entry 1 is the newest.
struct HistoryEntry {
  std::string Opponent = "-";
  std::string WinLoss = "-";
  std::string ResultType = "-";
  int Round = 0;
  int Mins = 0;
  NumberOrText Secs = 0;  // "00".."09" as text below ten seconds, else a number
  std::string Note = "-";
  int Day = 0;
  int Month = 0;
  int Year = 0;

  bool operator==(const HistoryEntry&) const = default;
};

// One boxer's record, fields in their saved order. Flags are 0/1 ints.
struct Boxer {
  std::string FirstName = "-";
  std::string Surname = "-";
  int LicenseNo = 0;
  int PlayerStable = 0;  // 0 not the player's, 1 in his stable, 333 former stable boxer
  int HappyWithPlayer = 1;
  int Age = 0;
  int BirthYear = 0;
  int BirthMonth = 0;
  int BirthDay = 0;
  int Ranking = 0;
  int NextFightDay = 0;
  int NextFightMonth = 0;
  int NextFightYear = 0;
  int NextFightOpponent = noBoxer;
  int NextFightPurse = 0;
  int ContractExpiring = 0;
  int ContractExpired = 1;
  int FightsBooked = 0;
  int PromiseFights = noBoxer;
  std::string PromiseTitleShot = "None";
  int PromisePurse = 0;
  int PromiseRank = noBoxer;
  int ContractFights = 0;
  std::string ContractTitle = "None";
  int ContractPurse = 0;
  int HighestRank = noBoxer;

  // The fourteen attributes, 1..20.
  int Recovery = 0;
  int Strength = 0;
  int Stamina = 0;
  int Chin = 0;
  int Toughness = 0;
  int Intelligence = 0;
  int Accuracy = 0;
  int Defence = 0;
  int Determination = 0;
  int Awareness = 0;
  int Dodging = 0;
  int HandSpeed = 0;
  int Footwork = 0;
  int Cuts = 0;

  int FatigueFactor = 100;
  int EmotionRecord = 6;
  int EmotionStable = 6;
  int EmotionTraining = 6;
  int EmotionOverall = 6;
  double Energy = 100;
  int RoundDowns = 0;
  int OverallRating = 0;
  int MatchBooked = 0;
  int Wins = 0;
  int Losses = 0;
  int Draws = 0;
  int WinStreak = 0;
  int LossStreak = 0;
  int KOs = 0;
  int KOLosses = 0;
  int TimesWorld = 0;
  int AutoTraining = 1;
  int TrainWeights = 0;
  int TrainSkip = 0;
  int TrainSpar = 0;
  int TrainSpeedBag = 0;
  int TrainHeavyBag = 0;
  int TrainCardio = 1;
  double IncRecovery = 0;
  double IncStrength = 0;
  double IncStamina = 0;
  double IncToughness = 0;
  double IncIntelligence = 0;
  double IncAccuracy = 0;
  double IncDefence = 0;
  double IncAwareness = 0;
  double IncDodging = 0;
  double IncHandSpeed = 0;
  double IncFootwork = 0;
  double CutCondition = 100;
  int ArmCondition = 100;
  int LegCondition = 100;
  int HandCondition = 100;
  double BruiseCondition = 100;
  double KOCondition = 100;
  OneBased<HistoryEntry, historyLength> History;

  bool operator==(const Boxer&) const = default;
};

}  // namespace gm
