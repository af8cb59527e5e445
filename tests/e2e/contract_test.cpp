/*
 * Plays the contract talks on their real screens and checks what the boxer or his agent replies,
 * which terms turn red, where each tap leads and what the world holds afterwards. A test puts a
 * ranking into the handover, or walks there from the stable choice, shows a scene, sets the offer
 * with the step buttons and taps through the replies one by one. The demands are read from the
 * rules through demandsOf, so expected texts and bounds follow the boxer instead of being fixed.
 * The world changes only when the accepting verdict is tapped away, so a test that stops on that
 * verdict has signed nobody.
 */
#include <gtest/gtest.h>

#include "rules/boxer_text.h"
#include "signing_fixture.h"

using namespace gm;

namespace {

// Both verdicts accept the offer. This one follows when a complaint was made on the way, the next
// one when every term passed at once.
const char* const hmmText = "Hmm... Your contract isn't exactly what I wanted, but I'm happy to sign it.";
const char* const excellentText =
    "Excellent! Your contract is just what I'm looking for. I look forward to seeing how my career progresses in "
    "your hands.";
const char* const agentAccepts =
    "From the look of your reputation, I think you're in a position to talk business with my client. Let's see if "
    "we can make a deal.";
const char* const agentNothing =
    "You don't have anywhere near a good enough reputation to be of any interest to my client. Sorry, it's not "
    "even worth us talking numbers.";
const char* const agentUnhappy =
    "My client's not happy with the way you managed him before, so he's not prepared to discuss another contract "
    "with you at this time.";
// The order matters: the index is the column number that Case::failing refers to.
const char* const headings[] = {"No. of\nFights", "Minimum\nRanking", "Title\nShot", "Average\nPurse %"};

using Contract = gm::testing::SigningScreens;

// Follows one boxer through a refusal and a second offer on the same form, to show that a refusal
// keeps the offer but not the count of complaints.
TEST_F(Contract, ARookieRefusesThenTheChangedOfferIsSigned) {
  toStableChoice();
  openNegotiation(1);
  const Boxer& b = ranked(95);
  const int licence = b.LicenseNo;
  const ContractDemands d = demandsOf(95);
  const std::string name = b.FirstName + " " + b.Surname;
  EXPECT_TRUE(s->hasText("Contract for " + name));
  EXPECT_TRUE(s->hasText("I, as manager of " + name + ", shall meet\nthe promises agreed below."));
  EXPECT_TRUE(s->hasText("Sunday 12.4.2015"));
  // The form opens at three fights, the boxer's own ranking, no title shot and ten points under
  // the purse he expects. As the purse shows 10%, he expects 20%.
  EXPECT_EQ(shownOffer(), (ContractOffer{3, 95, "None", d.expectedPurse - 10}));
  EXPECT_TRUE(s->hasText("10%"));
  for (const char* h : headings) EXPECT_TRUE(yellow(h)) << h;
  EXPECT_FALSE(replyShowing());

  // The opening offer: the fights only if he wants other than three, then the
  // ranking and the purse, one a tap, and the refusal.
  const auto said = offerAndTapThrough(shownOffer());
  // The number of fights he wants can differ from three, so the first complaint depends on his
  // demands, while the ranking and purse complaints are certain with this offer.
  std::vector<std::string> expected;
  if (d.fights < 3)
    expected.push_back("I don't want to commit myself to 3 fights with you. It's too many.");
  else if (d.fights > 3)
    expected.push_back("I expect more than 3 fights.");
  expected.push_back("I would expect you to get me to a higher ranking spot than 95.");
  expected.push_back("I would expect you to get me more than 10% of the fight purse.");
  // The size is read before the verdict is added. Two complaints (ranking and purse) give the
  // milder refusal; a third, about the fights, gives the harsher one.
  expected.push_back(expected.size() == 2 ? "We're very close to making a deal. If you can just improve the areas "
                                            "that we discussed, I think I can sign for you."
                                          : "You're offer doesn't seem to be what I'm looking for. Perhaps if you "
                                            "can make it a bit better then we can make a deal.");
  EXPECT_EQ(said, expected);
  // Refused: back to the form, the offer as it was, its faults in red.
  EXPECT_FALSE(replyShowing());
  EXPECT_EQ(s->scene(), "scripts.offer_contract");
  EXPECT_EQ(shownOffer(), (ContractOffer{3, 95, "None", d.expectedPurse - 10}));
  EXPECT_EQ(red("No. of\nFights"), d.fights != 3);
  EXPECT_TRUE(red("Minimum\nRanking"));
  EXPECT_TRUE(yellow("Title\nShot"));
  EXPECT_TRUE(red("Average\nPurse %"));
  EXPECT_EQ(world().player.stableFighters, 0);

  // Changed: one term short still signs, from zero complaints again.
  const ContractOffer better{d.fights, d.expectedRank + 3, "None", d.expectedPurse - 6};
  // The ranking sits exactly on its bound and passes; the purse is one point under its bound of
  // five below the expected. With 20% expected, 14% is offered and draws the single complaint. Had
  // the earlier complaints still counted, this would end in another refusal.
  EXPECT_EQ(offerAndTapThrough(better),
            (std::vector<std::string>{"I would expect you to get me more than " +
                                          std::to_string(d.expectedPurse - 6) + "% of the fight purse.",
                                      hmmText}));
  ASSERT_EQ(s->scene(), "scripts.stable_choice");
  EXPECT_TRUE(s->hasText("Stable: 1 out of 3 fighters contracted"));
  const Boxer& signedBoxer = world().boxer[licence];
  // Stable slots count from 1, so the first signing fills slot 1. The promises stored below must
  // be those of the second offer, not the refused one.
  EXPECT_EQ(world().player.stableFighter[1], licence);
  EXPECT_EQ(signedBoxer.PlayerStable, 1);
  EXPECT_EQ(signedBoxer.PromiseFights, better.fights);
  EXPECT_EQ(signedBoxer.PromiseRank, better.rank);
  EXPECT_EQ(signedBoxer.PromiseTitleShot, "None");
  EXPECT_EQ(signedBoxer.PromisePurse, better.purse);
  EXPECT_EQ(signedBoxer.ContractExpired, 0);
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(95));
}

// One past each bound draws that term's complaint; the bound itself does not.
// The boxer ranked 10 expects a title shot, so all four terms can fail.
TEST_F(Contract, EachComplaintAtItsBound) {
  handover().statsIndex = StatsIndex::ranking(10);
  const ContractDemands d = demandsOf(10);
  ASSERT_EQ(d.expectedTitle, "World");
  // The least generous offer that still passes: three places below the ranking he expects and five
  // points under the purse. The fights have no slack, so one more or one fewer fails.
  const ContractOffer bound{d.fights, d.expectedRank + 3, "World", d.expectedPurse - 5};
  struct Case {
    ContractOffer offer;
    int failing;  // the column that fails, -1 none
    std::string complaint;
  } cases[] = {
      {bound, -1, ""},
      {{d.fights - 1, bound.rank, "World", bound.purse}, 0,
       "I expect more than " + std::to_string(d.fights - 1) + " fights."},
      {{d.fights + 1, bound.rank, "World", bound.purse}, 0,
       "I don't want to commit myself to " + std::to_string(d.fights + 1) + " fights with you. It's too many."},
      {{d.fights, bound.rank + 1, "World", bound.purse}, 1,
       "I would expect you to get me to a higher ranking spot than " + std::to_string(bound.rank + 1) + "."},
      {{d.fights, bound.rank, "None", bound.purse}, 2,
       "I'm really looking for a manager who can get me a shot at the World championship title."},
      {{d.fights, bound.rank, "World", bound.purse - 1}, 3,
       "I would expect you to get me more than " + std::to_string(bound.purse - 1) + "% of the fight purse."},
  };
  for (const Case& c : cases) {
    // Showing the scene again gives each case a fresh form, with no colours or complaints left
    // from the case before.
    show("scripts.mid_game_offer_contract");
    setOffer(c.offer);
    ASSERT_TRUE(s->tap("Offer\nContract"));
    ASSERT_TRUE(replyShowing());
    // With nothing to complain about, the first reply is already the verdict. The case stops
    // there, because one more tap would sign the boxer and spoil the later cases.
    if (c.failing < 0) {
      EXPECT_EQ(reply(), excellentText);
      continue;
    }
    EXPECT_EQ(reply(), c.complaint);
    for (int col = 0; col < 4; ++col) {
      // Terms after the failing one are not judged yet and keep the entry's yellow.
      EXPECT_EQ(red(headings[col]), col == c.failing) << c.complaint << " " << col;
    }
    // The tap resumes the judging after the failed term. The remaining terms pass, so the next
    // reply is the verdict, and one complaint alone does not refuse the offer.
    tapScreen();
    EXPECT_EQ(reply(), hmmText) << c.complaint;
  }
  EXPECT_EQ(world().player.stableFighters, 0);  // every case was left before signing
}

TEST_F(Contract, StepsClampAndKeepTheColour) {
  handover().statsIndex = StatsIndex::ranking(95);
  show("scripts.mid_game_offer_contract");
  ASSERT_TRUE(s->tap("Offer\nContract"));
  ASSERT_TRUE(replyShowing());
  // While the reply shows it covers the form.
  const ButtonInfo up = stepButton(OfferStep::FightsUp1);
  // The reply is noted before a raw tap at the button's position, so the change of text shows
  // which of the two layers took the touch.
  const std::string shown = reply();
  s->tapAt(up.x, up.y);
  EXPECT_NE(reply(), shown);  // the tap went to the reply and moved it on
  ASSERT_TRUE(s->go("scripts.mid_game_offer_contract"));
  // More steps than the ranges hold: the fights stop at 8, the ranking at 100 and the purse at 1,
  // without wrapping round or going past the end.
  press(OfferStep::FightsUp1, 10);
  press(OfferStep::RankUp10);
  press(OfferStep::PurseDown10, 3);
  EXPECT_EQ(shownOffer(), (ContractOffer{8, 100, "None", 1}));
  // Twelve tens cross the whole range: 100 less 120 stops at 1, and 1 plus 120 stops at 100. The
  // fights must stay at 8 meanwhile.
  press(OfferStep::RankDown10, 12);
  press(OfferStep::PurseUp10, 12);
  press(OfferStep::TitleDown);
  EXPECT_EQ(shownOffer(), (ContractOffer{8, 1, "World", 100}));
  press(OfferStep::TitleUp);
  EXPECT_EQ(value("Title\nShot"), "None");
  ASSERT_TRUE(s->tap("Offer\nContract"));
  // Ranking 1 and a purse of 100% are the best terms the form can offer, and this boxer asks for
  // no title shot, so only the eight fights can fail.
  EXPECT_TRUE(red("No. of\nFights"));
  tapScreen();  // the fights settled, the rest passes: the verdict
  EXPECT_EQ(reply(), hmmText);
  ASSERT_TRUE(s->go("scripts.mid_game_offer_contract"));
  for (const char* h : headings) EXPECT_TRUE(yellow(h)) << h;  // a new entry starts yellow
}

TEST_F(Contract, BackLeavesWithoutSigning) {
  toStableChoice();
  openNegotiation(3);
  // A full copy, so the comparison after "Back" catches a change anywhere in the world, not just
  // in the stable.
  const World before = world();
  ASSERT_TRUE(s->tap("Back"));
  EXPECT_EQ(s->scene(), "scripts.stable_choice_stats");
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(97));
  EXPECT_TRUE(world() == before);

  // The mid-game form goes back to the boxer's card instead, and replaces the previous screen with
  // itself while keeping the ranking.
  handover().statsIndex = StatsIndex::ranking(40);
  handover().previousScreen = PreviousScreen::ShowStable;
  show("scripts.mid_game_offer_contract");
  ASSERT_TRUE(s->tap("Back"));
  EXPECT_EQ(s->scene(), "scripts.show_stats");
  EXPECT_EQ(handover().previousScreen, PreviousScreen::MidGameContractOffer);
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(40));
  EXPECT_EQ(countButtons("Main\nMenu"), 1);
  EXPECT_TRUE(world() == before);
}

TEST_F(Contract, AMidGameSigningLeadsToTheBoxersCard) {
  // The stable is filled by hand, so the slot, the boxer's own mark and the count have to be set
  // together to agree.
  world().player.stableFighter[1] = ranked(70).LicenseNo;
  ranked(70).PlayerStable = 1;
  world().player.stableFighters = 1;
  handover().statsIndex = StatsIndex::ranking(50);
  handover().previousScreen = PreviousScreen::DisplayRankings;
  const int licence = ranked(50).LicenseNo;
  show("scripts.mid_game_offer_contract");
  const auto said = offerAndTapThrough(acceptable(50));
  EXPECT_EQ(said, std::vector<std::string>{excellentText});
  EXPECT_EQ(s->scene(), "scripts.show_stats");
  // Unlike "Back", signing leaves the previous screen as it was, so the card still knows it was
  // reached from the rankings.
  EXPECT_EQ(handover().previousScreen, PreviousScreen::DisplayRankings);
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(50));
  EXPECT_EQ(world().player.stableFighters, 2);
  EXPECT_EQ(world().player.stableFighter[2], licence);
  EXPECT_EQ(world().boxer[licence].PlayerStable, 1);
  EXPECT_TRUE(s->hasText(std::to_string(world().boxer[licence].Ranking) + ". " + world().boxer[licence].FirstName +
                         " " + world().boxer[licence].Surname));
}

TEST_F(Contract, AFullStableSignsNobody) {
  for (int p = 1; p <= 3; ++p) {
    world().player.stableFighter[p] = ranked(60 + p).LicenseNo;
    ranked(60 + p).PlayerStable = 1;
  }
  world().player.stableFighters = 3;
  const World before = world();
  handover().statsIndex = StatsIndex::ranking(95);
  show("scripts.mid_game_offer_contract");
  // The terms are ones he accepts, so it is the full stable and not a refusal that keeps the world
  // unchanged.
  offerAndTapThrough(acceptable(95));
  EXPECT_EQ(s->scene(), "scripts.show_stats");
  EXPECT_TRUE(world() == before);

  // Nor is a boxer who is already the player's signed again.
  handover().statsIndex = StatsIndex::ranking(61);
  show("scripts.mid_game_offer_contract");
  offerAndTapThrough(acceptable(61));
  EXPECT_EQ(s->scene(), "scripts.show_stats");
  EXPECT_TRUE(world() == before);
}

TEST_F(Contract, ADoubleTouchOnTheVerdictSignsOnce) {
  toStableChoice();
  openNegotiation(2);
  setOffer(acceptable(96));
  ASSERT_TRUE(s->tap("Offer\nContract"));
  ASSERT_EQ(reply(), excellentText);
  // Two touches land on the accepting verdict. The second must neither sign him again into slot 2
  // nor act on the screen that follows.
  doubleTouchScreen();
  s->wait(20);
  EXPECT_EQ(s->scene(), "scripts.stable_choice");
  EXPECT_EQ(world().player.stableFighters, 1);
  EXPECT_EQ(world().player.stableFighter[1], ranked(96).LicenseNo);
  EXPECT_EQ(world().player.stableFighter[2], noBoxer);
}

// The world ranking's offer, the agent, the form and its "Back" to the card:
// every screen on the way reads the ranking the ranking page handed over.
TEST_F(Contract, FromTheRankingsToTheAgentTheFormAndTheCard) {
  // Starts the page at 91 so that the boxer ranked 95 is listed on it.
  handover().pageStart = 91;
  show("scripts.display_rankings");
  const Boxer& b = ranked(95);
  const float y = textAt("95.").second;
  ASSERT_GT(y, 0);
  bool tapped = false;
  // The rows' buttons share one label, so the right one is found by its height, within 3 units of
  // the "95." text. The flag stops after the first match.
  for (const ButtonInfo& o : buttonsLabelled("Offer Contract"))
    if (!tapped && std::abs(o.y - y) < 3) s->tapAt(o.x, o.y), tapped = true;
  ASSERT_TRUE(tapped);
  ASSERT_EQ(s->scene(), "scripts.mid_game_contract_agent");
  EXPECT_TRUE(s->hasText(agentAccepts));
  tapScreen();
  ASSERT_EQ(s->scene(), "scripts.mid_game_offer_contract");
  EXPECT_TRUE(s->hasText("Contract for " + b.FirstName + " " + b.Surname));
  ASSERT_TRUE(s->tap("Back"));
  ASSERT_EQ(s->scene(), "scripts.show_stats");
  EXPECT_TRUE(s->hasText(formatBoxerName(b)));
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(95));
}

// Ranking 95 is the best place at which a manager without a record is still received; the next
// test takes 94, one place higher, and is turned away.
TEST_F(Contract, TheAgentAcceptsANewManagerForARookie) {
  handover().statsIndex = StatsIndex::ranking(95);
  show("scripts.mid_game_contract_agent");
  EXPECT_TRUE(s->hasText(agentAccepts));
  tapScreen();
  EXPECT_EQ(s->scene(), "scripts.mid_game_offer_contract");
  EXPECT_TRUE(s->hasText("Contract for " + ranked(95).FirstName + " " + ranked(95).Surname));
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(95));
}

TEST_F(Contract, TheAgentRefusesANewManagerAboveTheRookieZone) {
  handover().statsIndex = StatsIndex::ranking(94);
  handover().previousScreen = PreviousScreen::ShowStable;
  show("scripts.mid_game_contract_agent");
  EXPECT_TRUE(s->hasText(agentNothing));
  tapScreen();
  EXPECT_EQ(s->scene(), "scripts.show_stats");
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(94));
  // The agent's refusal leaves the previous screen alone, so the card leads back to where the
  // player came from.
  EXPECT_EQ(handover().previousScreen, PreviousScreen::ShowStable);
}

TEST_F(Contract, TheAgentsUnhappyRefusalComesFirst) {
  // A record that would pass any band, a former stable boxer, the rookie zone: he still refuses.
  world().player.TotalFights = 100;
  world().player.TotalWinPercent = 90;
  world().player.HighestRank = 1;
  // One ranking inside the rookie zone and one outside it: neither the zone nor the strong record
  // may be considered before his unhappiness.
  for (int r : {95, 40}) {
    ranked(r).HappyWithPlayer = 0;
    ranked(r).PlayerStable = 333;
    handover().statsIndex = StatsIndex::ranking(r);
    show("scripts.mid_game_contract_agent");
    EXPECT_TRUE(s->hasText(agentUnhappy)) << r;
    tapScreen();
    EXPECT_EQ(s->scene(), "scripts.show_stats") << r;
  }
  // The same record with a content boxer is accepted.
  handover().statsIndex = StatsIndex::ranking(41);
  show("scripts.mid_game_contract_agent");
  EXPECT_TRUE(s->hasText(agentAccepts));
}

}  // namespace
