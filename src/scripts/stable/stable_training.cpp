/*
 * Shows one boxer's attributes and training progress and lets the player work his training
 * switches. create resolves the handed-over licence, keeps it in licence_ and builds the screen
 * from top to bottom. The switch handler that willShow attaches looks the boxer up again by
 * licence_, passes the touch to touchTrainingSwitch and rebuilds that button's label. It finds the
 * button by switch number, so create has to push the buttons in that order before willShow runs.
 */
#include "scripts/stable/stable_training.h"

#include <algorithm>

#include "rules/boxer_text.h"
#include "engine/numbers.h"
#include "rules/ranked_boxer.h"
#include "rules/training_switch.h"
#include "ui/attribute_grid.h"
#include "ui/boxer_header.h"
#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int textSize = 22;
constexpr float headerHeight = 90;
constexpr float bottomRowHeight = 104;
constexpr float switchHeight = 80;

// One name per switch, in switch order; a name left out would be a null pointer. The closing
// newline puts the value that trainingSwitchLabel appends on a line of its own.
constexpr const char* switchNames[trainingSwitches] = {"AUTO-\n TRAIN\n", "Cardio\n",       "Skipping\n",
                                                       "Sparring\n",      "Speed\nBag\n",   "Heavy\nBag\n",
                                                       "Weights\n"};

struct Progress {
  const char* label;
  double Boxer::*field;
};
// Eleven of the fourteen attributes in the grid: chin, cut resistance and determination have no
// progress entry. The width of a column on the screen follows from the number of entries.
constexpr Progress progress[] = {
    {"Accuracy", &Boxer::IncAccuracy},         {"Dodging", &Boxer::IncDodging},   {"Awareness", &Boxer::IncAwareness},
    {"Defence", &Boxer::IncDefence},           {"Footwork", &Boxer::IncFootwork}, {"Hand Speed", &Boxer::IncHandSpeed},
    {"Intelligence", &Boxer::IncIntelligence}, {"Recovery", &Boxer::IncRecovery}, {"Stamina", &Boxer::IncStamina},
    {"Strength", &Boxer::IncStrength},         {"Toughness", &Boxer::IncToughness},
};
constexpr int progressColumns = static_cast<int>(std::size(progress));

Color progressColour(long shown) { return shown > 0 ? textColourGreen : shown < 0 ? textColourRed : textColourYellow; }
}  // namespace

// i counts from 1 and must be in range, as it is not checked here. Switch 4 with the value 1 gives
// "Sparring", a line break and "1".
std::string trainingSwitchLabel(const Boxer& b, int i) {
  return switchNames[i - 1] + std::to_string(trainingSwitchField(b, i));
}

void StableTrainingScene::create() {
  const Boxer& b = boxerByLicence(game.world, game.handover.statsIndex, "statsIndex");
  licence_ = game.handover.statsIndex.number();
  const Rect v = engine().visibleRect();
  auto& bg = view().addImage("images/ralo_training_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);

  const float top = v.y + 10;
  addBoxerHeader(view(), {v.x, top, v.w, headerHeight}, b);

  // Below the header: eight grid rows, the heading, the switches, the two
  // progress lines and the two notes, packed closer on short displays.
  const float bodyTop = top + headerHeight, bodyBottom = v.bottom() - bottomRowHeight;
  // The fixed 100 for the switches and their margins comes off first, then 13 units share the
  // rest. For a visible area 720 high from 0, the body is 516 high and unit is (516 - 100) / 13 =
  // 32.
  const float unit = std::clamp((bodyBottom - bodyTop - switchHeight - 20) / 13.f, 24.f, 40.f);
  AttributeGrid grid =
      addAttributeGrid(view(), {v.x, bodyTop, v.w, unit * 8}, b, "Morale (training):", moraleWord(b.EmotionTraining));
  // The condition as stored, its decimals included.
  grid.value[0][7]->setText(formatNumber(b.Energy) + "%");
  // The grid fitted the text it had set itself, so the replacement has to be fitted again.
  fitWidth(*grid.value[0][7], grid.valueWidth);

  const float cx = v.x + v.w / 2;
  float y = bodyTop + unit * 8.6f;
  Text& heading = view().addText("Training Focus (no more than 3 at a time)", cx, y, textSize + 2, 0, Align::Center);
  heading.setColor(textColourWhite);

  y += unit * 0.5f + 10 + switchHeight / 2;
  const float step = 125;
  for (int i = 1; i <= trainingSwitches; ++i) {
    const float x = cx + (i - (trainingSwitches + 1) / 2.f) * step;
    switches_.push_back(addButton(view(), "images/button_115x80.png", trainingSwitchLabel(b, i), x, y, 18, 105, i));
  }

  y += switchHeight / 2 + 10 + unit * 0.5f;
  const float column = std::min(v.w - 20, 1250.f) / progressColumns;
  for (int c = 0; c < progressColumns; ++c) {
    const float x = cx + (c - (progressColumns - 1) / 2.f) * column;
    Text& l = view().addText(progress[c].label, x, y, 18, 0, Align::Center);
    l.setColor(textColourWhite);
    fitWidth(l, column - 6);
    // The colour is chosen from the rounded number, so that it agrees with what is read: 0.3 shows
    // as 0 in yellow, not in green.
    const long shown = roundHalfUp(b.*progress[c].field);
    Text& val = view().addText(std::to_string(shown), x, y + unit, textSize, 0, Align::Center);
    val.setColor(progressColour(shown));
  }
  y += unit * 2;
  for (const char* note : {"Once training progress reaches 100, the associated stat increases by 1.",
                           "If lack of training allows -100 to be reached, the associated stat decreases by 1."}) {
    Text& t = view().addText(note, cx, y, 20, 0, Align::Center);
    t.setColor(textColourWhite);
    fitWidth(t, v.w - 20);
    y += unit;
  }
  done_ = addBottomRow(view(), v, std::vector<std::string>{"Done"});
}

void StableTrainingScene::willShow() {
  onButtons(*this, switches_, [this](int i) {
    Boxer& b = game.world.boxer[licence_];
    touchTrainingSwitch(b, i);
    switches_[static_cast<size_t>(i - 1)].setLabel(trainingSwitchLabel(b, i));
  });
  onButtons(*this, done_, [this](int) { go(scene::showStable); });
}

}  // namespace gm
