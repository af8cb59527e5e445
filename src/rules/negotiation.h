#pragma once
#include <array>
#include <string>

#include "model/boxer.h"
#include "model/world.h"
#include "rules/contracts.h"

namespace gm {

// What a boxer asks for, from his age and ranking at the moment the form opens.
struct ContractDemands {
  int fights = 0;
  int expectedPurse = 0;
  int expectedRank = 0;
  std::string expectedTitle = "None";
};
ContractDemands contractDemands(const Boxer& b);

// The four terms on the form.
struct ContractOffer {
  int fights = 3;
  int rank = 1;
  std::string title = "None";
  int purse = 1;

  bool operator==(const ContractOffer&) const = default;
};
// Three fights, his current ranking, no title shot, ten points under his purse.
ContractOffer openingOffer(const Boxer& b, const ContractDemands& d);

// The form's step buttons, by the term they change and the amount.
enum class OfferStep {
  FightsUp1, FightsDown1,
  RankDown10, RankDown1, RankUp1, RankUp10,
  TitleUp, TitleDown,
  PurseUp10, PurseUp1, PurseDown1, PurseDown10,
};
// Adds the step's amount and clamps to the term's range; the title buttons toggle.
void applyStep(ContractOffer& o, OfferStep step);

enum class Term { Fights = 0, Rank = 1, Title = 2, Purse = 3 };
constexpr int termCount = 4;

// One judgement of an offer: each tap on the boxer's reply settles the term he
// last complained about and goes on, until the verdict; the tap after the
// verdict either signs or puts the form back.
class Negotiation {
 public:
  enum class Next { ShowReply, Sign, HideReply };

  explicit Negotiation(ContractDemands d) : demands_(std::move(d)) {}

  // "Offer Contract": a judgement from nothing, then its first run.
  Next offer(const ContractOffer& o);
  // A tap on the reply.
  Next tap(const ContractOffer& o);

  const std::string& reply() const { return reply_; }
  int complaints() const { return complaints_; }
  bool accepted() const { return accepted_; }
  bool verdictShown() const { return verdictShown_; }
  // Whether a term's value last failed (red) or passed (yellow); the colour of
  // a term not yet judged in any offer is yellow.
  bool failed(Term t) const { return failed_[static_cast<int>(t)]; }
  const ContractDemands& demands() const { return demands_; }

 private:
  Next judge(const ContractOffer& o);
  void complain(Term t, std::string text);
  bool isSettled(Term t) const { return settled_[static_cast<int>(t)]; }

  ContractDemands demands_;
  std::array<bool, termCount> settled_{};
  std::array<bool, termCount> failed_{};
  bool verdictShown_ = false;
  bool accepted_ = false;
  int complaints_ = 0;
  std::string reply_;
};

// The boxer's last word on an offer, by the number of complaints he made.
std::string verdictText(int complaints);

// The offer of exactly these terms.
inline ContractOffer offerFor(const ContractTerms& t) {
  return {t.PromiseFights, t.PromiseRank, t.PromiseTitleShot, t.PromisePurse};
}

// Puts licence l into the first empty stable place and starts his contract on
// the offered terms. Signs nobody (and returns false) when every place is
// taken or he is already the player's.
bool signContract(World& w, int licence, const ContractOffer& o);

}  // namespace gm
