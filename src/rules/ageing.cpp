/*
 * Applies a game day's birthdays and retirements to one boxer per call, changing records in place
 * and appending the texts to news. A birthday touches only the boxer's own record. A retirement
 * closes the gap he leaves in the ranking and gives the freed last place to a rookie under the
 * same licence, so rankingSlot and Ranking keep matching.
 */
#include "rules/ageing.h"

#include <cstdio>
#include <string>

#include "rules/boxer_text.h"
#include "rules/world_gen.h"

namespace gm {

void celebrateBirthday(const World& w, Boxer& b, News& news) {
  if (b.BirthMonth != w.month || b.BirthDay != w.day) return;
  ++b.Age;
  if (b.Age >= declineAge) {
    // The floor is 1: a 2 falls to 1 and then stays there.
    for (int* attribute : {&b.HandSpeed, &b.Footwork, &b.Recovery, &b.Strength, &b.Toughness, &b.Stamina,
                           &b.Dodging, &b.Awareness, &b.Determination})
      if (*attribute > 1) --*attribute;
  }
  news.push_back(boxerFullName(b) + " celebrates his birthday today. He's " + std::to_string(b.Age) +
                 " years old.");
}

bool retiresToday(const Boxer& b) {
  if (b.ContractExpired != 1 || b.Ranking == 1 || b.PlayerStable != 0 || b.MatchBooked == 1) return false;
  const int age = b.Age, record = b.EmotionRecord, determination = b.Determination;
  // At 33 a record morale of 3 also needs determination 16 or less; from 38 it is enough by
  // itself.
  return (age >= 25 && record == 0 && determination <= 13) ||  //
         (age >= 30 && record == 0) ||                          //
         (age >= 33 && record <= 3 && determination <= 16) ||  //
         (age >= 38 && record <= 3) ||                          //
         (age >= 38 && determination <= 13);
}

bool retireAndReplace(World& w, Random& rng, int l, News& news) {
  Boxer& b = w.boxer[l];
  if (!retiresToday(b)) return false;
  const int r = b.Ranking;
  if (r < 2 || r > totalBoxers) {
    std::fprintf(stderr, "glovemont: boxer %d stands at ranking %d, outside the table; he does not retire\n", l, r);
    return false;
  }
  // Written before createRookie, because b refers to the licence's record and describes the rookie
  // afterwards.
  news.push_back(formatBoxerName(b) +
                 " has announced his immediate retirement from boxing. He is " + std::to_string(b.Age) +
                 " years old.");
  // With r at 98, the boxer at 99 moves to 98 and the one at 100 to 99; with r at 100 nobody
  // moves.
  for (int y = r; y < totalBoxers; ++y) {
    w.rankingSlot[y] = w.rankingSlot[y + 1];
    w.boxer[w.rankingSlot[y]].Ranking = y;
  }
  createRookie(w, rng, l, totalBoxers, RookieKind::replacement());
  news.push_back(std::to_string(b.Age) + " year old " + boxerFullName(b) +
                 " has just been granted his professional boxing license, and joins the rankings at No." +
                 std::to_string(b.Ranking) + ".");
  return true;
}

}  // namespace gm
