/*
 * Turns fight numbers into what the screen shows: a condition word with its value, a colour to
 * match and the speed button's label, in functions that keep no state.
 */
#include "scripts/fight/fight_view.h"

#include "fight/commentary.h"
#include "engine/numbers.h"
#include "ui/colours.h"

namespace gm {

std::string cornerValueText(CornerValue kind, double value) {
  std::string_view word;
  switch (kind) {
    case CornerValue::Energy: word = energyWord(value); break;
    case CornerValue::Bruising: word = bruiseWord(value); break;
    case CornerValue::Cuts: word = cutWord(value); break;
    case CornerValue::KO: word = koWord(value); break;
  }
  // The word above comes from the unrounded value; here 72.346 becomes 7235 hundredths, then
  // 72.35.
  const double rounded = static_cast<double>(roundHalfUp(value * 100)) / 100;
  return std::string(word) + " (" + formatNumber(rounded) + ")";
}

Color cornerValueColour(CornerValue kind, double value) {
  // At 82 Cuts is green but Energy still orange; exactly 30 is orange.
  const double greenFrom = kind == CornerValue::Energy || kind == CornerValue::Bruising ? 85 : 80;
  if (value < 30) return textColourRed;
  if (value < greenFrom) return textColourOrange;
  return textColourGreen;
}

std::string speedLabel(double secondsPerLine) { return "Speed\n(" + formatNumber(secondsPerLine) + " secs)"; }

}  // namespace gm
