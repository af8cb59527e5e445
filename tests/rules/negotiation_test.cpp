/*
 * Follows a contract from the boxer's demands to the signature: age and ranking give the demands,
 * steps edit an offer, a Negotiation judges it and signContract writes the agreed terms into the
 * World. A Negotiation is driven by offer() first and tap() after it, both answering with what the
 * screen should do next. Complaints come one at a time, then a verdict, and the tap after the
 * verdict returns Sign or HideReply. Signing is tested on its own and does not look at a
 * Negotiation.
 */
#include <gtest/gtest.h>

#include "rules/negotiation.h"

namespace gm {
namespace {

// The other fields keep their defaults, so differences between cases come from ranking and age
// alone.
Boxer boxerAt(int ranking, int age) {
  Boxer b;
  b.Ranking = ranking;
  b.Age = age;
  return b;
}

TEST(ContractDemands, FromTheStandardTermsOfAgeAndRanking) {
  struct Case {
    int ranking, age, fights, purse, rank;
    const char* title;
  } cases[] = {{1, 30, 4, 60, 1, "World"},  {5, 24, 3, 50, 2, "World"},   {15, 33, 5, 40, 5, "World"},
               {16, 20, 4, 40, 6, "None"},  {95, 19, 4, 20, 85, "None"},  {100, 37, 3, 20, 90, "None"}};
  // Rankings 15 and 16 lie either side of the point where the title demand drops from World to
  // None. The rank wanted is ten places better at both, 5 and 6, but a boxer ranked 5 wants 2, and
  // the champion can only want 1.
  for (const Case& c : cases) {
    const ContractDemands d = contractDemands(boxerAt(c.ranking, c.age));
    EXPECT_EQ(d.fights, c.fights) << c.ranking;
    EXPECT_EQ(d.expectedPurse, c.purse) << c.ranking;
    EXPECT_EQ(d.expectedRank, c.rank) << c.ranking;
    EXPECT_EQ(d.expectedTitle, c.title) << c.ranking;
    const ContractOffer o = openingOffer(boxerAt(c.ranking, c.age), d);
    // An opening offer is three fights, the boxer's present ranking, no title and ten points less
    // than the purse he wants. Ranked 15 and aged 33 he wants 40, so he is offered {3, 15, "None",
    // 30}.
    EXPECT_EQ(o, (ContractOffer{3, c.ranking, "None", c.purse - 10})) << c.ranking;
  }
}

// A step that overshoots lands on the bound instead of being dropped: purse 5 less 10 gives 1,
// rank 95 plus 10 gives 100. Fights run from 1 to 8, rank and purse from 1 to 100. The title has
// two values, so up and down both toggle it.
TEST(ContractOffer, StepsClampToEachTermsRange) {
  struct Case {
    ContractOffer from;
    OfferStep step;
    ContractOffer to;
  } cases[] = {
      {{8, 50, "None", 30}, OfferStep::FightsUp1, {8, 50, "None", 30}},
      {{1, 50, "None", 30}, OfferStep::FightsDown1, {1, 50, "None", 30}},
      {{3, 50, "None", 30}, OfferStep::FightsUp1, {4, 50, "None", 30}},
      {{3, 95, "None", 30}, OfferStep::RankUp10, {3, 100, "None", 30}},
      {{3, 4, "None", 30}, OfferStep::RankDown10, {3, 1, "None", 30}},
      {{3, 100, "None", 30}, OfferStep::RankUp1, {3, 100, "None", 30}},
      {{3, 1, "None", 30}, OfferStep::RankDown1, {3, 1, "None", 30}},
      {{3, 50, "None", 5}, OfferStep::PurseDown10, {3, 50, "None", 1}},
      {{3, 50, "None", 95}, OfferStep::PurseUp10, {3, 50, "None", 100}},
      {{3, 50, "None", 1}, OfferStep::PurseDown1, {3, 50, "None", 1}},
      {{3, 50, "None", 100}, OfferStep::PurseUp1, {3, 50, "None", 100}},
      {{3, 50, "None", 30}, OfferStep::TitleUp, {3, 50, "World", 30}},
      {{3, 50, "World", 30}, OfferStep::TitleUp, {3, 50, "None", 30}},
      {{3, 50, "None", 30}, OfferStep::TitleDown, {3, 50, "World", 30}},
      {{3, 50, "World", 30}, OfferStep::TitleDown, {3, 50, "None", 30}},
  };
  for (const Case& c : cases) {
    ContractOffer o = c.from;
    applyStep(o, c.step);
    EXPECT_EQ(o, c.to) << static_cast<int>(c.step);
  }
}

// Each term at its bound passes and one past it complains, with its own text.
TEST(Negotiation, EachComplaintAtItsBound) {
  // The two initialisers differ in order: demands list the purse before the rank, offers list
  // rank, title, then purse. This one therefore wants 4 fights, 40 percent, rank 5 and a World
  // title shot.
  const ContractDemands d{4, 40, 5, "World"};  // a boxer ranked 15, aged 26..30
  // Sits on the limits for these demands: rank 8 is three places short of 5 and purse 35 is five
  // points short of 40, yet both pass. Fights have no such slack, as 3 and 5 both draw a
  // complaint.
  const ContractOffer good{4, 8, "World", 35};
  struct Case {
    ContractOffer offer;
    const char* complaint;  // nullptr: no complaint
  } cases[] = {
      {good, nullptr},
      {{3, 8, "World", 35}, "I expect more than 3 fights."},
      {{5, 8, "World", 35}, "I don't want to commit myself to 5 fights with you. It's too many."},
      {{4, 9, "World", 35}, "I would expect you to get me to a higher ranking spot than 9."},
      {{4, 1, "World", 35}, nullptr},
      {{4, 8, "None", 35}, "I'm really looking for a manager who can get me a shot at the World championship title."},
      {{4, 8, "World", 34}, "I would expect you to get me more than 34% of the fight purse."},
      {{4, 8, "World", 100}, nullptr},
  };
  for (const Case& c : cases) {
    Negotiation n(d);
    const auto next = n.offer(c.offer);
    // ShowReply says only that there is text to read; it comes back for a complaint and for an
    // acceptance alike.
    EXPECT_EQ(next, Negotiation::Next::ShowReply);
    if (c.complaint) {
      EXPECT_EQ(n.reply(), c.complaint);
      EXPECT_EQ(n.complaints(), 1);
      EXPECT_FALSE(n.verdictShown());
      // The tap settles it; the rest pass, so the verdict follows and accepts.
      EXPECT_EQ(n.tap(c.offer), Negotiation::Next::ShowReply);
      EXPECT_EQ(n.reply(), "Hmm... Your contract isn't exactly what I wanted, but I'm happy to sign it.");
      EXPECT_TRUE(n.accepted());
    } else {
      // With nothing to complain about, offer() itself reaches the verdict, so no tap is needed
      // before the acceptance text.
      EXPECT_EQ(n.complaints(), 0);
      EXPECT_EQ(n.reply(),
                "Excellent! Your contract is just what I'm looking for. I look forward to seeing how my career "
                "progresses in your hands.");
    }
    EXPECT_EQ(n.tap(c.offer), Negotiation::Next::Sign) << (c.complaint ? c.complaint : "none");
  }
}

// A World shot nobody asked for is no fault, unlike surplus fights, which are refused as too many.
TEST(Negotiation, NoTitleExpectedAcceptsEitherShot) {
  const ContractDemands d{3, 20, 90, "None"};
  for (const char* title : {"None", "World"}) {
    Negotiation n(d);
    n.offer({3, 90, title, 15});
    EXPECT_EQ(n.complaints(), 0) << title;
  }
}

TEST(Negotiation, ComplaintsComeInTermOrderOnePerTap) {
  Negotiation n({4, 40, 5, "World"});
  const ContractOffer bad{1, 50, "None", 10};
  const std::vector<std::string> expected = {
      "I expect more than 1 fights.",
      "I would expect you to get me to a higher ranking spot than 50.",
      "I'm really looking for a manager who can get me a shot at the World championship title.",
      "I would expect you to get me more than 10% of the fight purse.",
      verdictText(4),
  };
  std::vector<std::string> said;
  auto next = n.offer(bad);
  said.push_back(n.reply());
  // offer() has already voiced the first complaint, so four taps give the other three and then the
  // verdict: five replies in all.
  for (int i = 0; i < 4; ++i) {
    // The cast relies on Term being numbered from 0 in judging order. Term i must already be
    // marked failed before tap i moves on to the next one.
    EXPECT_TRUE(n.failed(static_cast<Term>(i)));
    next = n.tap(bad);
    said.push_back(n.reply());
  }
  EXPECT_EQ(said, expected);
  EXPECT_EQ(next, Negotiation::Next::ShowReply);
  EXPECT_FALSE(n.accepted());
  EXPECT_EQ(n.tap(bad), Negotiation::Next::HideReply);
}

TEST(Negotiation, VerdictByComplaintCount) {
  // Fights, ranking, title and purse fail in turn as more terms are spoiled.
  const ContractDemands d{4, 40, 5, "World"};
  const ContractOffer offers[] = {
      {4, 8, "World", 35}, {3, 8, "World", 35}, {3, 9, "World", 35}, {3, 9, "None", 35}, {3, 9, "None", 34}};
  for (int k = 0; k <= 4; ++k) {
    Negotiation n(d);
    auto next = n.offer(offers[k]);
    // k complaints need k taps to reach the verdict. With k = 2, offer() shows the fights
    // complaint, the first tap the ranking one and the second the verdict; with k = 0 the verdict
    // is there at once.
    for (int i = 0; i < k; ++i) next = n.tap(offers[k]);
    EXPECT_EQ(next, Negotiation::Next::ShowReply);
    EXPECT_EQ(n.complaints(), k);
    EXPECT_EQ(n.reply(), verdictText(k));
    // One complaint is forgiven; from two on the boxer refuses.
    EXPECT_EQ(n.accepted(), k <= 1) << k;
    EXPECT_EQ(n.tap(offers[k]), k <= 1 ? Negotiation::Next::Sign : Negotiation::Next::HideReply);
  }
  EXPECT_EQ(verdictText(2),
            "We're very close to making a deal. If you can just improve the areas that we discussed, I think I can "
            "sign for you.");
  EXPECT_EQ(verdictText(3),
            "You're offer doesn't seem to be what I'm looking for. Perhaps if you can make it a bit better then we "
            "can make a deal.");
  EXPECT_EQ(verdictText(4),
            "We're on completely different pages at the moment, as far as a contract is concerned. You really need "
            "to offer me something better, or I'll go elsewhere.");
}

TEST(Negotiation, ANewOfferStartsFromNothingAndColoursFollowTheLastJudgement) {
  Negotiation n({4, 40, 5, "World"});
  ContractOffer o{3, 50, "None", 10};
  n.offer(o);
  EXPECT_TRUE(n.failed(Term::Fights));
  EXPECT_FALSE(n.failed(Term::Rank));  // not judged yet
  // Four taps show the three remaining complaints and the verdict, and the fifth returns
  // HideReply. By then all four terms have been judged, which the colour checks below depend on.
  while (n.tap(o) != Negotiation::Next::HideReply) {
  }
  EXPECT_EQ(n.complaints(), 4);
  // Mend the fights only: they turn yellow, the others keep their red until judged.
  o.fights = 4;
  n.offer(o);
  EXPECT_FALSE(n.failed(Term::Fights));
  // The count restarted with the new offer and judging has stopped at the ranking. Title and purse
  // still read as failed from the previous round.
  EXPECT_EQ(n.complaints(), 1);
  EXPECT_TRUE(n.failed(Term::Title));
  EXPECT_TRUE(n.failed(Term::Purse));
}

// Every opening offer is refused: 2 or 3 complaints for rankings 1 to 5 and 16
// to 100, 3 or 4 for 6 to 15.
TEST(Negotiation, TheOpeningOfferIsAlwaysRefused) {
  for (int ranking = 1; ranking <= 100; ++ranking) {
    for (int age : {19, 23, 28, 34, 38}) {
      const Boxer b = boxerAt(ranking, age);
      Negotiation n(contractDemands(b));
      const ContractOffer o = openingOffer(b, n.demands());
      auto next = n.offer(o);
      // Bounds the loop, so a negotiation that stops making progress fails the test instead of
      // hanging it.
      int guard = 0;
      while (!n.verdictShown() && ++guard < 10) next = n.tap(o);
      // The tap after the last complaint showed the verdict; this one acts on it.
      EXPECT_EQ(next, Negotiation::Next::HideReply) << ranking << " " << age;
      // In this range both the title and the ranking fail. Ranked 15, the opening {3, 15, "None",
      // 30} misses rank 8, the World title and purse 35, which makes three; at age 34 the three
      // fights fall short as well, making four.
      const bool middle = ranking >= 6 && ranking <= 15;
      EXPECT_GE(n.complaints(), middle ? 3 : 2) << ranking << " " << age;
      EXPECT_LE(n.complaints(), middle ? 4 : 3) << ranking << " " << age;
      if (ranking >= 95) {
        // A rookie also complains about the ranking, never the title; the
        // fights pass only where three are demanded.
        const bool threeFights = (age >= 22 && age <= 25) || age > 36;
        // Of the ages tried, 23 and 38 want three fights, leaving the ranking and purse
        // complaints; the other ages add one about fights.
        EXPECT_EQ(n.complaints(), threeFights ? 2 : 3) << ranking << " " << age;
      }
    }
  }
}

struct Signing : ::testing::Test {
  World w;
  void SetUp() override {
    // Places count from 1, and a boxer's licence number equals his index, so tests can use one
    // number for both.
    for (int l = 1; l <= totalBoxers; ++l) w.boxer[l].LicenseNo = l;
  }
};

TEST_F(Signing, IntoTheFirstEmptyPlaceWithTheOfferAsPromises) {
  w.player.stableFighter[1] = 10;
  w.player.stableFighters = 1;
  w.boxer[10].PlayerStable = 1;
  Boxer& b = w.boxer[42];
  // These leftovers from an earlier spell show which fields signing resets and which it leaves
  // alone.
  b.HappyWithPlayer = 0;
  b.EmotionOverall = 2;
  b.MatchBooked = 0;
  b.FightsBooked = 3;
  b.ContractPurse = 55;
  const Boxer before = b;
  ASSERT_TRUE(signContract(w, 42, {5, 30, "World", 44}));
  EXPECT_EQ(w.player.stableFighter[2], 42);
  EXPECT_EQ(w.player.stableFighter[3], noBoxer);
  EXPECT_EQ(w.player.stableFighters, 2);
  EXPECT_EQ(b.PlayerStable, 1);
  EXPECT_EQ(b.PromiseFights, 5);
  EXPECT_EQ(b.PromiseRank, 30);
  EXPECT_EQ(b.PromiseTitleShot, "World");
  EXPECT_EQ(b.PromisePurse, 44);
  EXPECT_EQ(b.FightsBooked, 0);
  EXPECT_EQ(b.ContractFights, 0);
  EXPECT_EQ(b.ContractTitle, "None");
  EXPECT_EQ(b.ContractPurse, 0);
  EXPECT_EQ(b.HighestRank, noBoxer);
  EXPECT_EQ(b.ContractExpiring, 0);
  EXPECT_EQ(b.ContractExpired, 0);
  // Signing does not mend the mood: the 0 and the 2 set above survive.
  EXPECT_EQ(b.HappyWithPlayer, before.HappyWithPlayer);
  EXPECT_EQ(b.EmotionOverall, before.EmotionOverall);
  EXPECT_EQ(w.boxersOnContract, 0);
}

// The place is found by looking for an empty one, not from the count. With places 1 and 3 taken
// the count is 2, and using count + 1 would overwrite boxer 11.
TEST_F(Signing, FillsAGapLeftBeforeTheLaterPlaces) {
  w.player.stableFighter[1] = 10;
  w.player.stableFighter[3] = 11;
  w.player.stableFighters = 2;
  ASSERT_TRUE(signContract(w, 42, {3, 90, "None", 20}));
  EXPECT_EQ(w.player.stableFighter[2], 42);
  EXPECT_EQ(w.player.stableFighters, 3);
}

TEST_F(Signing, NobodyWhenTheStableIsFullOrTheBoxerIsAlreadyThePlayers) {
  for (int p = 1; p <= 3; ++p) {
    w.player.stableFighter[p] = 10 + p;
    w.boxer[10 + p].PlayerStable = 1;
  }
  w.player.stableFighters = 3;
  // Comparing the whole World proves that a refusal writes nothing at all, not merely that it
  // returns false.
  const World full = w;
  EXPECT_FALSE(signContract(w, 42, {3, 90, "None", 20}));
  EXPECT_EQ(w, full);

  // With a place free again, the refusal of boxer 11 can only come from his already being in the
  // stable.
  w.player.stableFighter[3] = noBoxer;
  w.player.stableFighters = 2;
  const World room = w;
  EXPECT_FALSE(signContract(w, 11, {3, 90, "None", 20}));
  EXPECT_EQ(w, room);
  EXPECT_FALSE(signContract(w, noBoxer, {3, 90, "None", 20}));
  EXPECT_EQ(w, room);
}

}  // namespace
}  // namespace gm
