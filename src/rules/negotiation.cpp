/*
 * Turns a boxer's age and ranking into demands, judges an offer against them and enters a signed
 * contract in the world. A judgement starts with offer(), which clears the last one and runs
 * judge() up to the first complaint or the verdict; each tap() settles one more point and runs
 * judge() again. That progress lives in the Negotiation object alone. signContract does not look
 * at the verdict, so its caller has to wait for Next::Sign.
 */
#include "rules/negotiation.h"

#include <algorithm>

namespace gm {

ContractDemands contractDemands(const Boxer& b) {
  const ContractTerms t = standardContractTerms(b.Age, b.Ranking);
  ContractDemands d;
  d.fights = t.PromiseFights;
  d.expectedPurse = t.PromisePurse;
  d.expectedRank = t.PromiseRank;
  // Ranking 15 still asks for a title shot; 16 does not.
  d.expectedTitle = b.Ranking <= 15 ? "World" : "None";
  return d;
}

ContractOffer openingOffer(const Boxer& b, const ContractDemands& d) {
  ContractOffer o;
  o.fights = 3;
  o.rank = b.Ranking;
  o.title = "None";
  o.purse = d.expectedPurse - 10;
  return o;
}

void applyStep(ContractOffer& o, OfferStep step) {
  // The sum is clamped, so a step past the end stops there: rank 5 with -10 becomes 1.
  auto add = [](int& v, int amount, int lo, int hi) { v = std::clamp(v + amount, lo, hi); };
  switch (step) {
    case OfferStep::FightsUp1: add(o.fights, 1, 1, 8); break;
    case OfferStep::FightsDown1: add(o.fights, -1, 1, 8); break;
    // RankDown lowers the number and so promises a better place, 1 being the champion's.
    case OfferStep::RankDown10: add(o.rank, -10, 1, totalBoxers); break;
    case OfferStep::RankDown1: add(o.rank, -1, 1, totalBoxers); break;
    case OfferStep::RankUp1: add(o.rank, 1, 1, totalBoxers); break;
    case OfferStep::RankUp10: add(o.rank, 10, 1, totalBoxers); break;
    case OfferStep::TitleUp:
    case OfferStep::TitleDown: o.title = o.title == "None" ? "World" : "None"; break;
    case OfferStep::PurseUp10: add(o.purse, 10, 1, 100); break;
    case OfferStep::PurseUp1: add(o.purse, 1, 1, 100); break;
    case OfferStep::PurseDown1: add(o.purse, -1, 1, 100); break;
    case OfferStep::PurseDown10: add(o.purse, -10, 1, 100); break;
  }
}

std::string verdictText(int complaints) {
  switch (complaints) {
    case 0:
      return "Excellent! Your contract is just what I'm looking for. I look forward to seeing how my career "
             "progresses in your hands.";
    case 1: return "Hmm... Your contract isn't exactly what I wanted, but I'm happy to sign it.";
    case 2:
      return "We're very close to making a deal. If you can just improve the areas that we discussed, I think I "
             "can sign for you.";
    case 3:
      return "You're offer doesn't seem to be what I'm looking for. Perhaps if you can make it a bit better then "
             "we can make a deal.";
    default:
      return "We're on completely different pages at the moment, as far as a contract is concerned. You really "
             "need to offer me something better, or I'll go elsewhere.";
  }
}

Negotiation::Next Negotiation::offer(const ContractOffer& o) {
  // failed_ is not cleared here: a term keeps its mark from the previous offer until judge()
  // reaches it again.
  settled_.fill(false);
  verdictShown_ = false;
  complaints_ = 0;
  accepted_ = false;
  return judge(o);
}

Negotiation::Next Negotiation::tap(const ContractOffer& o) {
  bool settledOne = false;
  // Terms are settled in order and judge() stops at a complaint, so the first unsettled term is
  // the one he has just complained about. Its failed_ mark stays set.
  for (bool& s : settled_) {
    if (!s) {
      s = true;
      settledOne = true;
      break;
    }
  }
  // With all terms settled, the reply he tapped was the verdict, and judge() goes straight to its
  // last line.
  if (!settledOne) verdictShown_ = true;
  return judge(o);
}

void Negotiation::complain(Term t, std::string text) {
  ++complaints_;
  failed_[static_cast<int>(t)] = true;
  reply_ = std::move(text);
}

Negotiation::Next Negotiation::judge(const ContractOffer& o) {
  // Each term is judged only once the one before it is settled, so the first
  // complaint stops the run and the next tap goes on after it.
  auto pass = [this](Term t) {
    failed_[static_cast<int>(t)] = false;
    settled_[static_cast<int>(t)] = true;
  };
  if (!isSettled(Term::Fights)) {
    // The number of fights has to match exactly: a demand of 4 refuses both 3 and 5.
    if (o.fights < demands_.fights) {
      complain(Term::Fights, "I expect more than " + std::to_string(o.fights) + " fights.");
      return Next::ShowReply;
    }
    if (o.fights > demands_.fights) {
      complain(Term::Fights, "I don't want to commit myself to " + std::to_string(o.fights) +
                                 " fights with you. It's too many.");
      return Next::ShowReply;
    }
    pass(Term::Fights);
  }
  if (!isSettled(Term::Rank)) {
    // Three places of slack: with 20 expected, 23 passes and 24 fails.
    if (o.rank > demands_.expectedRank + 3) {
      complain(Term::Rank, "I would expect you to get me to a higher ranking spot than " + std::to_string(o.rank) + ".");
      return Next::ShowReply;
    }
    pass(Term::Rank);
  }
  if (!isSettled(Term::Title)) {
    if (o.title == "None" && demands_.expectedTitle != "None") {
      complain(Term::Title, "I'm really looking for a manager who can get me a shot at the " + demands_.expectedTitle +
                                " championship title.");
      return Next::ShowReply;
    }
    pass(Term::Title);
  }
  if (!isSettled(Term::Purse)) {
    // Five points of slack: with 40 expected, 35 passes and 34 fails. An unchanged opening offer,
    // ten points under, therefore fails here.
    if (o.purse < demands_.expectedPurse - 5) {
      complain(Term::Purse, "I would expect you to get me more than " + std::to_string(o.purse) + "% of the fight purse.");
      return Next::ShowReply;
    }
    pass(Term::Purse);
  }
  if (!verdictShown_) {
    reply_ = verdictText(complaints_);
    // One complaint is still accepted, in step with verdictText, whose first two replies agree to
    // sign. verdictShown_ stays false until the next tap, which then returns Sign or HideReply.
    accepted_ = complaints_ <= 1;
    return Next::ShowReply;
  }
  return accepted_ ? Next::Sign : Next::HideReply;
}

bool signContract(World& w, int licence, const ContractOffer& o) {
  if (!isBoxer(licence)) return false;
  Boxer& b = w.boxer[licence];
  if (b.PlayerStable == 1) return false;
  // The whole stable is searched before anything is written, so a licence cannot take a second
  // place even if his PlayerStable flag is not set.
  for (int p = 1; p <= stableSize; ++p)
    if (w.player.stableFighter[p] == licence) return false;
  for (int p = 1; p <= stableSize; ++p) {
    if (w.player.stableFighter[p] != noBoxer) continue;
    // Place, count and flag change together, since other rules may read any one of them to tell
    // whose boxer he is.
    w.player.stableFighter[p] = licence;
    ++w.player.stableFighters;
    b.PlayerStable = 1;
    startContract(b, ContractTerms{o.fights, o.purse, o.rank, o.title});
    return true;
  }
  return false;
}

}  // namespace gm
