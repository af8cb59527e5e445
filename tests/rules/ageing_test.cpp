/*
 * Tests what a day does to boxers through age: birthdays, the decline from 35 on, retirement, and
 * the rookie who takes over the retired boxer's licence. Most cases shape one boxer in a seeded
 * world, run a single step and compare the boxer, the news or the entire world. The last test runs
 * dailyBoxerPass over everybody, where each retirement changes the rankings that later boxers are
 * judged by. In every case rankingSlot and each boxer's Ranking must stay inverse to each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/new_game.h"
#include "rules/ageing.h"
#include "rules/daily_pass.h"
#include "rules/schedule.h"
#include "rules/world_gen.h"

namespace gm {
namespace {

// A seeded new game on a quiet day: nobody's birthday, ready for a boxer to be
// shaped for the case.
struct Quiet : testing::NewGame {
  // The new day is never the old one and lies between 1 and 28, so it exists in every month: 12
  // becomes 13, 28 becomes 1 and 31 becomes 4.
  Quiet() : NewGame(2024) {
    for (Boxer& b : world.boxer) {
      if (b.BirthMonth == world.month && b.BirthDay == world.day) b.BirthDay = b.BirthDay % 28 + 1;
    }
  }
  // The reference belongs to the licence, not to the ranking. After a retirement it still names
  // the same record, which by then holds the rookie.
  Boxer& ranked(int r) { return world.boxer[world.rankingSlot[r]]; }
  // A free agent who meets no retirement condition.
  Boxer& freeAgent(int r) {
    Boxer& b = ranked(r);
    // Age 24 is one year short of the youngest that retires in the table of conditions below, and
    // a record mood of 6 is too high for all but the last of them.
    clearContract(b);
    b.Age = 24;
    b.EmotionRecord = 6;
    return b;
  }
  void birthdayToday(Boxer& b) { b.BirthMonth = world.month, b.BirthDay = world.day; }
};

// A failed ASSERT here leaves only this helper; the calling test goes on.
void expectRankingTableIsInverse(const World& w) {
  for (int r = 1; r <= totalBoxers; ++r) ASSERT_EQ(w.boxer[w.rankingSlot[r]].Ranking, r) << r;
}

TEST(Birthday, FromThirtyFiveNineAttributesDeclineTheOthersAndTheRatingStay) {
  Quiet g;
  Boxer& b = g.ranked(30);
  g.birthdayToday(b);
  b.Age = 34;
  // The nine that decline get values at and just above the floor of 1 as well as high ones. The
  // five on the second assignment are those that must not move.
  b.HandSpeed = 1, b.Footwork = 2, b.Recovery = 10, b.Strength = 20, b.Toughness = 5, b.Stamina = 1, b.Dodging = 7,
  b.Awareness = 8, b.Determination = 14;
  b.Chin = 9, b.Intelligence = 10, b.Accuracy = 11, b.Defence = 12, b.Cuts = 13;
  const Boxer before = b;
  News news;
  celebrateBirthday(g.world, b, news);
  EXPECT_EQ(b.Age, 35);
  EXPECT_EQ(b.HandSpeed, 1) << "an attribute at 1 stays at 1";
  EXPECT_EQ(b.Footwork, 1);
  EXPECT_EQ(b.Recovery, 9);
  EXPECT_EQ(b.Strength, 19);
  EXPECT_EQ(b.Toughness, 4);
  EXPECT_EQ(b.Stamina, 1);
  EXPECT_EQ(b.Dodging, 6);
  EXPECT_EQ(b.Awareness, 7);
  EXPECT_EQ(b.Determination, 13);
  EXPECT_EQ(b.Chin, 9);
  EXPECT_EQ(b.Intelligence, 10);
  EXPECT_EQ(b.Accuracy, 11);
  EXPECT_EQ(b.Defence, 12);
  EXPECT_EQ(b.Cuts, 13);
  // The rating is not worked out again after the decline, so it keeps its earlier value.
  EXPECT_EQ(b.OverallRating, before.OverallRating);
  EXPECT_EQ(news, News{b.FirstName + " " + b.Surname + " celebrates his birthday today. He's 35 years old."});
}

TEST(Birthday, YoungerBoxersOnlyAgeAndOnlyOnTheirDay) {
  Quiet g;
  Boxer& b = g.ranked(12);
  g.birthdayToday(b);
  b.Age = 33;
  // Comparing whole records catches a change to any field besides Age.
  Boxer expected = b;
  expected.Age = 34;
  News news;
  celebrateBirthday(g.world, b, news);
  EXPECT_EQ(b, expected);
  EXPECT_EQ(news.size(), 1u);

  news.clear();
  b.BirthDay = g.world.day % 28 + 1;
  celebrateBirthday(g.world, b, news);
  EXPECT_EQ(b.Age, 34);
  EXPECT_TRUE(news.empty());
}

// The columns are age, record mood and determination. A row that must not retire has to miss every
// condition, not just the one it is listed under: at 37 with record 3, determination 17 is needed
// to escape C, which stops at 16. In the same way 38, 4, 14 is one past D by its record and one
// past E by its determination.
TEST(Retirement, EachConditionAtItsBoundAndOnePast) {
  struct Case {
    int age, record, determination;
    bool retires;
  } cases[] = {
      {25, 0, 13, true},  {24, 0, 13, false}, {25, 1, 13, false}, {25, 0, 14, false},  // A
      {30, 0, 20, true},  {29, 0, 14, false}, {32, 1, 17, false},                      // B
      {33, 3, 16, true},  {32, 3, 16, false}, {33, 4, 16, false}, {33, 3, 17, false},  // C
      {38, 3, 20, true},  {37, 3, 17, false}, {38, 4, 14, false},                      // D
      {38, 6, 13, true},  {37, 6, 13, false}, {38, 6, 14, false},                      // E
  };
  for (const Case& c : cases) {
    Boxer b;
    // Ranking 50 keeps the champion's exemption out of the way. A default Boxer is already a free
    // agent with no bout booked.
    b.Ranking = 50;
    b.Age = c.age, b.EmotionRecord = c.record, b.Determination = c.determination;
    EXPECT_EQ(retiresToday(b), c.retires) << c.age << " " << c.record << " " << c.determination;
  }
}

TEST(Retirement, TheChampionTheBookedTheContractedAndThePlayersNeverRetire) {
  Boxer old;
  old.Ranking = 50, old.Age = 45, old.EmotionRecord = 0, old.Determination = 1;
  // The unchanged boxer must retire, or the refusals below would prove nothing. Each call then
  // changes one thing on a copy of him.
  ASSERT_TRUE(retiresToday(old));
  auto with = [&](auto change) {
    Boxer b = old;
    change(b);
    return retiresToday(b);
  };
  EXPECT_FALSE(with([](Boxer& b) { b.Ranking = 1; }));
  EXPECT_FALSE(with([](Boxer& b) { b.MatchBooked = 1; }));
  EXPECT_FALSE(with([](Boxer& b) { b.ContractExpired = 0, b.ContractExpiring = 0; }));
  EXPECT_FALSE(with([](Boxer& b) { b.ContractExpired = 0, b.ContractExpiring = 1; }));
  EXPECT_FALSE(with([](Boxer& b) { b.PlayerStable = 1; }));
  // Any value other than 0 counts as the player's, not just 1.
  EXPECT_FALSE(with([](Boxer& b) { b.PlayerStable = 333; }));
  EXPECT_TRUE(with([](Boxer& b) { b.ContractExpiring = 1; })) << "a contract ended in last night's bout";
}

TEST(Retirement, TheBirthdayThatBringsThirtyEightRetiresTheSameDay) {
  Quiet g;
  Boxer& b = g.freeAgent(60);
  g.birthdayToday(b);
  // He retires only because the birthday comes first. It lifts him to 38 and, as he is past 35,
  // also takes determination from 14 to 13, which meets E. With 14 left, or at 37, a record mood
  // of 5 would meet no condition.
  b.Age = 37, b.Determination = 14, b.EmotionRecord = 5;
  const int licence = b.LicenseNo;
  const std::string name = b.FirstName + " " + b.Surname;
  News news;
  dailyBoxerDay(g.world, g.rng, licence, news);
  ASSERT_GE(news.size(), 3u);
  EXPECT_EQ(news[0], name + " celebrates his birthday today. He's 38 years old.");
  EXPECT_EQ(news[1], "60. " + name + " has announced his immediate retirement from boxing. He is 38 years old.");
  EXPECT_EQ(g.world.boxer[licence].Ranking, 100);
}

// The rookie is the one createRookie makes for a replacement, with the same
// draws in the same order, entered at 100 once everyone below has moved up.
TEST(Retirement, TheReplacementRookieJoinsAtOneHundredAndEveryoneBelowMovesUp) {
  Quiet g;
  Boxer& old = g.freeAgent(40);
  // At 31 with record 0 he retires by B whatever his determination. TimesWorld is set to show
  // below that the rookie inherits it with the record.
  old.Age = 31, old.EmotionRecord = 0, old.TimesWorld = 2;
  const int licence = old.LicenseNo;
  const World before = g.world;

  World expected = before;
  // Copying the generator lets both worlds draw the same numbers, and comparing the next draw
  // afterwards shows that equally many were taken.
  Random expectedRng = g.rng;
  // Slots are read from the untouched copy, so the order of writing doesn't matter. Slot 100 still
  // names its former holder until createRookie enters the rookie there.
  for (int y = 40; y < 100; ++y) {
    expected.rankingSlot[y] = before.rankingSlot[y + 1];
    expected.boxer[expected.rankingSlot[y]].Ranking = y;
  }
  createRookie(expected, expectedRng, licence, 100, RookieKind::replacement());

  News news;
  ASSERT_TRUE(retireAndReplace(g.world, g.rng, licence, news));
  EXPECT_EQ(g.world, expected);
  EXPECT_EQ(g.rng.next(), expectedRng.next()) << "no draw more, none fewer";
  expectRankingTableIsInverse(g.world);

  const Boxer& rookie = g.world.boxer[licence];
  for (int r = 41; r <= 100; ++r) EXPECT_EQ(g.world.boxer[before.rankingSlot[r]].Ranking, r - 1) << r;
  for (int r = 1; r < 40; ++r) EXPECT_EQ(g.world.rankingSlot[r], before.rankingSlot[r]) << r;
  EXPECT_EQ(rookie.Ranking, 100);
  EXPECT_EQ(rookie.LicenseNo, licence);
  EXPECT_EQ(rookie.TrainCardio, 0);
  EXPECT_EQ(rookie.TimesWorld, 2);
  EXPECT_EQ(rookie.ContractExpired, 1);
  EXPECT_EQ(rookie.ContractExpiring, 0);
  EXPECT_EQ(rookie.EmotionOverall, 6);
  EXPECT_EQ(rookie.Energy, 100);
  EXPECT_GE(rookie.Age, 18);
  EXPECT_LE(rookie.Age, 35);
  // The retired boxer's name comes from the earlier copy, since his record has been overwritten.
  EXPECT_EQ(news, (News{"40. " + before.boxer[licence].FirstName + " " + before.boxer[licence].Surname +
                            " has announced his immediate retirement from boxing. He is 31 years old.",
                        std::to_string(rookie.Age) + " year old " + rookie.FirstName + " " + rookie.Surname +
                            " has just been granted his professional boxing license, and joins the rankings at "
                            "No.100."}));
}

TEST(Retirement, TheBoxerRankedOneHundredLeavesNobodyToMove) {
  Quiet g;
  Boxer& old = g.freeAgent(100);
  // Determination 2 at 40 meets E. The rookie takes the same licence at the same ranking, so no
  // slot changes.
  old.Age = 40, old.Determination = 2;
  const World before = g.world;
  News news;
  ASSERT_TRUE(retireAndReplace(g.world, g.rng, old.LicenseNo, news));
  for (int r = 1; r <= 100; ++r) EXPECT_EQ(g.world.rankingSlot[r], before.rankingSlot[r]) << r;
  expectRankingTableIsInverse(g.world);
}

// Two retirements in one pass, and boxers visited before and after the first
// one: the one before decided on his old ranking, the one after on his new.
TEST(Retirement, LaterBoxersOfThePassSeeTheirNewRankings) {
  Quiet g;
  World& w = g.world;
  // Licence numbers of the generated world stand in order of their own: find
  // a retiree with a contracted boxer at 96 before him and one at 95 after him.
  const int first = 50, second = 70;
  // Swaps a licence with whoever holds the wanted ranking, updating slots and boxers together so
  // that the table stays inverse. If he already stands there, nothing changes.
  auto placeAt = [&](int licence, int r) {
    const int other = w.rankingSlot[r];
    const int r0 = w.boxer[licence].Ranking;
    std::swap(w.rankingSlot[r], w.rankingSlot[r0]);
    w.boxer[licence].Ranking = r;
    w.boxer[other].Ranking = r0;
  };
  placeAt(first, 30);
  placeAt(second, 60);
  placeAt(20, 96);  // visited before the first retirement
  placeAt(90, 95);  // visited after it
  // Being under contract keeps both from retiring, so only their release is in question.
  for (int l : {20, 90}) startContract(w.boxer[l], standardContractTerms(25, 90));
  for (int l : {first, second}) {
    clearContract(w.boxer[l]);
    w.boxer[l].MatchBooked = 0, w.boxer[l].Age = 39, w.boxer[l].EmotionRecord = 0, w.boxer[l].PlayerStable = 0;
  }
  // Contracts were changed by hand above, so the world's tally has to be brought into line before
  // the pass.
  recountBoxersOnContract(w);
  News news;
  // The pass goes by licence: 20, 50, 70, 90. Licence 20 is judged at 96. When 50 retires from 30,
  // licence 70 moves from 60 to 59 and 90 from 95 to 94. When 70 retires in turn, 90 reaches 93,
  // 20 ends at 94 and the first rookie goes from 100 to 99.
  dailyBoxerPass(w, g.rng, news);

  EXPECT_EQ(w.boxer[first].Ranking, 99) << "the first rookie moved up for the second retirement";
  EXPECT_EQ(w.boxer[second].Ranking, 100);
  EXPECT_EQ(w.boxer[20].ContractExpired, 1) << "released at 96, before the retirements lifted him";
  EXPECT_EQ(w.boxer[20].Ranking, 94);
  EXPECT_EQ(w.boxer[90].ContractExpired, 0) << "at 93 when his turn came";
  EXPECT_EQ(w.boxer[90].Ranking, 93);
  expectRankingTableIsInverse(w);
}

}  // namespace
}  // namespace gm
