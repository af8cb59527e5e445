#pragma once
#include <gtest/gtest.h>

#include <string>

#include "model/bout.h"
#include "model/world.h"
#include "rules/bookkeeping.h"
#include "rules/bout_history.h"
#include "rules/news.h"

namespace gm::testing {

// A small world for one bout: licence l stands at ranking l, every boxer is a
// computer-managed boxer without a contract, the game date is the Saturday
// 18.4.2015 of event slot 1, and the records are as a new game leaves them.
struct BoutWorld {
  World w;
  News news;
  BoutResult result;
  BoutSnapshot snapshot;

  BoutWorld() {
    for (int l = 1; l <= totalBoxers; ++l) {
      Boxer& b = w.boxer[l];
      b.LicenseNo = l;
      b.Ranking = l;
      w.rankingSlot[l] = l;
      b.FirstName = "First" + std::to_string(l);
      b.Surname = "Sur" + std::to_string(l);
      b.BirthYear = 1990;
      b.BirthMonth = 1;
      b.BirthDay = 1;
      b.Age = 25;
    }
    w.worldRecord[youngestFighterRecord].recordYears = 99;
    w.worldRecord[youngestFighterRecord].recordMonths = 99;
    w.worldRecord[youngestFighterRecord].recordDays = 999;
    w.day = 18;
    w.dayText = "Saturday";
    w.worldEvent[1] = {2015, 4, 18};
  }

  Boxer& b(int licence) { return w.boxer[licence]; }
  Boxer& ranked(int r) { return w.boxer[w.rankingSlot[r]]; }
  static std::string name(const Boxer& x) { return x.FirstName + " " + x.Surname; }

  // Records nobody in the fixture reaches, so a bout's own effects stand alone.
  void holdAllRecords() {
    for (int e = 1; e <= totalWorldRecords; ++e) w.worldRecord[e] = WorldRecord{"Old Timer", 1, 1, 2000, 1000, 0, 0, 0};
    w.worldRecord[oldestFighterRecord].recordYears = 200;
  }

  // Books red v blue into bout slot `slot` of tonight's card, red's share
  // `redShare`, and takes the snapshot as the card driver does.
  void book(int red, int blue, int slot = 1, int redShare = 60) {
    w.redFighter[slot] = red;
    w.blueFighter[slot] = blue;
    const int shares[2] = {redShare, 100 - redShare};
    const int sides[2] = {red, blue};
    for (int c = 0; c < 2; ++c) {
      Boxer& x = w.boxer[sides[c]];
      x.MatchBooked = 1;
      x.NextFightOpponent = sides[1 - c];
      x.NextFightPurse = shares[c];
      x.NextFightDay = 18;
      x.NextFightMonth = 4;
      x.NextFightYear = 2015;
    }
    snapshot = boutSnapshot(w, slot);
  }

  // The fight's end as the fight engine leaves it, then the bookkeeping.
  void fight(int matchWinner, const std::string& winType, int slot = 1) {
    result = BoutResult{};
    result.matchWinner = matchWinner;
    result.winType = winType;
    result.fightRound = winType == "Pts" ? 10 : 4;
    pushBoutHistory(w.boxer[w.redFighter[slot]], w.boxer[w.blueFighter[slot]], result, w.day, w.month, w.year);
    applyBoutResult(w, slot, result, snapshot, news);
  }

  // The ranking table holds every boxer once and is the inverse of Ranking.
  ::testing::AssertionResult rankingIsPermutation() {
    bool seen[totalBoxers + 1] = {};
    for (int r = 1; r <= totalBoxers; ++r) {
      const int l = w.rankingSlot[r];
      if (!isBoxer(l) || seen[l]) return ::testing::AssertionFailure() << "ranking " << r << " holds " << l;
      seen[l] = true;
      if (w.boxer[l].Ranking != r)
        return ::testing::AssertionFailure() << "boxer " << l << " at slot " << r << " has Ranking " << w.boxer[l].Ranking;
    }
    return ::testing::AssertionSuccess();
  }
};

struct BoutFixture : ::testing::Test, BoutWorld {};

}  // namespace gm::testing
