/*
 * Builds a read-only screen of one boxer's contract: what was promised, what he has had so far and
 * his next fight. create copies the boxer's fields into texts from top to bottom while y steps
 * down in multiples of unit, so a section that gains a line needs a larger step after it.
 * nextFightTexts returns one or three texts, and their number decides how create places them.
 * willShow only attaches the handler that leads back to the stable.
 */
#include "scripts/stable/stable_show_contract.h"

#include <algorithm>
#include <cstdio>

#include "model/world.h"
#include "rules/boxer_text.h"
#include "rules/contracts.h"
#include "rules/dates.h"
#include "engine/numbers.h"
#include "rules/ranked_boxer.h"
#include "ui/boxer_header.h"
#include "ui/colours.h"
#include "ui/fit_text.h"
#include "ui/labelled_value.h"

namespace gm {

namespace {
constexpr int textSize = 26;
constexpr int headingSize = 32;
constexpr float headerHeight = 90;
constexpr float bottomRowHeight = 104;

struct Entry {
  std::string label, value;
};

// The three texts of a boxer's next fight (date, opponent as he is ranked
// now, purse), or the single placeholder when none is booked.
std::vector<std::string> nextFightTexts(const World& w, const Boxer& b) {
  const int o = b.NextFightOpponent;
  // isBoxer has to come before the index into w.boxer. noBoxer is the ordinary case of no fight
  // and stays silent; another number that fails the test is logged and shown the same way.
  if (!isBoxer(o)) {
    if (o != noBoxer)
      std::fprintf(stderr, "glovemont: next opponent %d of %s %s is no licence number; shown as none\n", o,
                   b.FirstName.c_str(), b.Surname.c_str());
    return {"--- No Fight Booked ---"};
  }
  const Boxer& opp = w.boxer[o];
  return {dottedDate(b.NextFightDay, b.NextFightMonth, b.NextFightYear),
          formatBoxerName(opp),
          "Purse: " + std::to_string(b.NextFightPurse) + "%"};
}
}  // namespace

void StableShowContractScene::create() {
  const World& w = game.world;
  const Boxer& b = boxerByLicence(game.world, game.handover.statsIndex, "statsIndex");
  const Rect v = engine().visibleRect();
  auto& bg = view().addImage("images/ralo_stable_contract_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);

  const float top = v.y + 10;
  addBoxerHeader(view(), {v.x, top, v.w, headerHeight}, b);

  // Headings and their lines share the space between the header and the
  // bottom row: promises (2 lines), actual stats (3 lines), next fight (1).
  const float bodyTop = top + headerHeight + 10, bodyBottom = v.bottom() - bottomRowHeight;
  // Ten units cover the body, with the last line centred at 9. On a visible area 720 high starting
  // at 0, the body runs from 110 to 616, so unit is 50.6.
  const float unit = std::clamp((bodyBottom - bodyTop) / 10.f, 38.f, 70.f);
  const float cx = v.x + v.w / 2;
  const float labelRight[2] = {cx - 330, cx + 260};
  const float valueRoom[2] = {labelRight[1] - 200 - labelRight[0], v.right() - labelRight[1] - 40};

  auto heading = [&](const char* text, float y) {
    Text& t = view().addText(text, cx, y, headingSize, 0, Align::Center);
    t.setColor(textColourWhite);
  };
  auto entry = [&](const Entry& e, int column, float y) {
    addLabelledValue(view(), e.label, e.value, labelRight[column], y, textSize, valueRoom[column]);
  };

  float y = bodyTop + unit * 0.5f;
  heading("Contract Promises", y);
  entry({"Fights:", std::to_string(b.PromiseFights)}, 0, y + unit);
  entry({"Minimum Ranking:", std::to_string(b.PromiseRank)}, 0, y + 2 * unit);
  entry({"Average Purse:", std::to_string(b.PromisePurse) + "%"}, 1, y + unit);
  entry({"Title Shot:", b.PromiseTitleShot}, 1, y + 2 * unit);

  y += 3.2f * unit;
  heading("Actual Stats", y);
  entry({"Completed Fights:", std::to_string(b.ContractFights)}, 0, y + unit);
  entry({"Highest Ranking:", std::to_string(b.HighestRank)}, 0, y + 2 * unit);
  // Rounded for display only: an average of 44.6 reads 45% and so looks equal to a promise of 45.
  entry({"Average Purse:", std::to_string(roundHalfUp(averagePurse(b))) + "%"}, 1, y + unit);
  entry({"Title Shot:", b.ContractTitle}, 1, y + 2 * unit);
  entry({"Morale (contract):", moraleWord(b.EmotionStable)}, 1, y + 3 * unit);

  // A longer step than the 3.2 above, because the morale line makes this section three lines deep.
  y += 4.3f * unit;
  heading("Next Fight", y);
  const std::vector<std::string> next = nextFightTexts(w, b);
  // The date, the opponent and the purse side by side on one line.
  const float third = std::min(v.w, 1200.f) / 3;
  for (size_t i = 0; i < next.size(); ++i) {
    // The cast comes before the subtraction because i is unsigned and 0 - 1 would wrap to a huge
    // number. With a third of 400, the three texts stand at cx - 400, cx and cx + 400.
    const float x = next.size() == 1 ? cx : cx + (static_cast<float>(i) - 1) * third;
    Text& t = view().addText(next[i], x, y + unit, textSize, 0, Align::Center);
    t.setColor(textColourYellow);
    fitWidth(t, third - 20);
  }
  stable_ = addBottomRow(view(), v, std::vector<std::string>{"Stable"});
}

void StableShowContractScene::willShow() {
  onButtons(*this, stable_, [this](int) { go(scene::showStable); });
}

}  // namespace gm
