/*
 * Compares the two boxers of the coming bout and lets the player decide how it is run. create
 * draws the names around a central "v" and fills the table from kRows, one accessor for each row,
 * applied to both boxers. choose either changes the commentary speed and stays here, or sets the
 * watch and attend flags and goes on to the fight. RunCardScene reads attendEvent again before the
 * next bout, so that flag reaches beyond this one.
 */
#include "scripts/night/tale_of_tape.h"

#include <cstdio>

#include "engine/engine.h"
#include "fight/commentary.h"
#include "rules/boxer_text.h"
#include "engine/numbers.h"
#include "rules/dates.h"
#include "rules/night.h"
#include "ui/card_row.h"
#include "ui/colours.h"
#include "ui/fit_text.h"
#include "ui/name_plate.h"

namespace gm {

namespace {
constexpr float kMidX = kCanvasWidth / 2;
// Heights are laid out for the shortest visible area of a wide display (720
// of the canvas's 962) and spread evenly over a taller one.
constexpr float kDesignHeight = 720;
float at(const Rect& v, float y) { return v.y + y * v.h / kDesignHeight; }

constexpr float kNameGap = 30;        // between the "v" and either name
constexpr float kNameWidth = 470;     // clear of the ring posts at the sides
constexpr float kValueGap = 150;      // between a row's centre and either value
constexpr float kValueWidth = 300;
constexpr float kPlateMarginX = 14;   // of the name board round the name
constexpr float kPlateMarginY = 3;

// anchorX decides which way the text grows from x: 1 ends it there, 0 starts it there, and the
// default centres it.
Text& addLine(Group& g, const std::string& text, float x, float y, int size, Color c, float anchorX = 0.5f) {
  Text& t = g.addText(text, x, y, size, 0, Align::Left);
  t.setAnchor(anchorX, 0.5f);
  t.setColor(c);
  return t;
}

// One line of the table. value is a plain function pointer, so the lambdas in kRows cannot capture
// anything and must work from the boxer alone.
struct TapeRow {
  const char* label;
  std::string (*value)(const Boxer&);
};

std::string n(int v) { return std::to_string(v); }
// The order here is the order on screen. A row added among the first five also moves the gap
// unless kFirstBlock is changed with it.
const TapeRow kRows[] = {
    {"- Age -", [](const Boxer& b) { return n(b.Age); }},
    {"- Fights -", [](const Boxer& b) { return n(b.Wins + b.Losses + b.Draws); }},
    {"- Wins (by KO) -", [](const Boxer& b) { return n(b.Wins) + " (" + n(b.KOs) + ")"; }},
    {"- Losses (by KO) -", [](const Boxer& b) { return n(b.Losses) + " (" + n(b.KOLosses) + ")"; }},
    {"- Draws -", [](const Boxer& b) { return n(b.Draws); }},
    {"- Footwork -", [](const Boxer& b) { return n(b.Footwork); }},
    {"- Hand Speed -", [](const Boxer& b) { return n(b.HandSpeed); }},
    {"- Strength -", [](const Boxer& b) { return n(b.Strength); }},
    {"- Toughness -", [](const Boxer& b) { return n(b.Toughness); }},
};
constexpr int kFirstBlock = 5;  // rows 1 to 5, a gap, then the rest
}  // namespace

// Used for the first label and again after each change of speed, so both read alike.
std::string commentarySpeedLabel(double secondsPerLine) {
  return "Commentary\nSpeed\n(" + formatNumber(secondsPerLine) + " secs)";
}

void TaleOfTapeScene::create() {
  const World& w = game.world;
  const Handover& h = game.handover;
  const Rect v = engine().visibleRect();
  Group& g = view();
  g.addImage("images/ralo_tott_bkgnd.jpg").setPosition(kMidX, kCanvasHeight / 2);

  const TonightsBout bout = tonightsBout(w, h.matchRunning);
  // A bout with a fault is reported and the screen is still built: the pointers below stay null,
  // which gives "- - -" for the names and "-" for the values.
  if (!bout.ok()) std::fprintf(stderr, "glovemont: scripts.tale_of_tape: %s\n", bout.fault.c_str());
  const int e = tonightsEvent(h.eventIndex);

  addLine(g, formatEventDate(w, e, eventDateInline), kMidX, at(v, 34), 26, textColourWhite);
  addLine(g, bout.ok() ? boutHeader(w, h.matchRunning) : "-", kMidX, at(v, 88), 36, textColourWhite);

  const float nameY = at(v, 150);
  // Made before the names because its measured width sets their distance from the centre.
  Text& versus = addLine(g, "v", kMidX, nameY, 32, textColourWhite);
  const Boxer* boxers[2] = {bout.ok() ? &w.boxer[bout.red] : nullptr, bout.ok() ? &w.boxer[bout.blue] : nullptr};
  const float side[2] = {-1, 1};
  const Color colour[2] = {textColourRed, textColourBlue};
  const Corner corner[2] = {Corner::Red, Corner::Blue};
  for (int c = 0; c < 2; ++c) {
    const Boxer* b = boxers[c];
    // If the "v" is 20 wide, the offset is 30 + 10 = 40: red's name ends 40 left of the centre and
    // blue's starts 40 right of it.
    const float x = kMidX + side[c] * (kNameGap + versus.width() / 2);
    Image& plate = addNamePlate(g, corner[c]);
    Text& name = addLine(g, b ? formatBoxerName(*b) + championMarkFor(*b) : "- - -", x, nameY, 32, colour[c],
                         c == 0 ? 1.f : 0.f);
    // Must come before fitNamePlate, which takes the name's drawn area as it is at that moment.
    fitWidth(name, kNameWidth);
    fitNamePlate(plate, name.drawnArea(), kPlateMarginX, kPlateMarginY);
    if (b && b->Ranking == 1) {
      // The belt stands above the champion's side, clear of the heading.
      Image& belt = g.addImage("images/world_title_belt.png");
      belt.setPosition(kMidX + side[c] * 440, at(v, 68));
    }
  }

  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    // Rows are 42 apart, with 26 more before the second block: row index 4 lies at design height
    // 380 and index 5 at 448.
    const float y = at(v, 212 + i * 42.f + (i >= kFirstBlock ? 26 : 0));
    addLine(g, kRows[i].label, kMidX, y, 24, textColourWhite);
    for (int c = 0; c < 2; ++c) {
      // Red's values end at their column and blue's start at theirs, so both keep the same
      // distance from the label however long they are.
      Text& value = addLine(g, boxers[c] ? kRows[i].value(*boxers[c]) : "-", kMidX + side[c] * kValueGap, y, 24,
                            textColourWhite, c == 0 ? 1.f : 0.f);
      fitWidth(value, kValueWidth);
    }
  }

  buttons_ = addBottomRow(g, v,
                          std::vector<std::string>{commentarySpeedLabel(w.commentarySpeed), "Watch\nFight",
                                                   "Sim All\nRemaining\nFights", "Sim\nFight"},
                          17, 113, 20);
}

void TaleOfTapeScene::willShow() {
  onButtons(*this, buttons_, [this](int i) { choose(i); });
}

// index counts from 1 in the order of the labels in create. A case that returns keeps the scene
// open; one that breaks goes on to the fight.
void TaleOfTapeScene::choose(int index) {
  Handover& h = game.handover;
  // A reference into the world, so a new speed outlasts this scene.
  double& speed = game.world.commentarySpeed;
  switch (index) {
    case 1:
      // A speed off the steps is no speed of ours to step from: it stays.
      if (!isCommentaryStep(speed)) return;
      speed = cycleCommentarySpeed(speed);
      // Choice 1 is the button at position 0.
      buttons_[0].setLabel(commentarySpeedLabel(speed));
      return;
    case 2: h.watchFight = true; break;
    // Clearing attendEvent as well makes the card driver plan the remaining bouts as unattended.
    // Choice 4 leaves it alone, so only this bout goes unseen.
    case 3:
      h.attendEvent = false;
      h.watchFight = false;
      break;
    case 4: h.watchFight = false; break;
    default: return;
  }
  go(scene::runMatch);
}

}  // namespace gm
