/*
 * Shows one bout and carries messages both ways between it and the player. The whole screen is
 * built first, with the panels hidden; then the bout is made, and each frame advances it and
 * drains its events into texts and visibility changes. A touch is passed to the bout and its
 * events are drained at once, so the screen changes through events and not in the touch handlers.
 * Commentary and knockdown counts run on timers that report back to the bout when done. The end
 * event stores the result in the handover and leaves the scene.
 */
#include "scripts/fight/run_match.h"

#include <cstdio>
#include <type_traits>

#include "engine/engine.h"
#include "fight/commentary.h"
#include "fight/corner.h"
#include "rules/bout_history.h"
#include "fight/tactics.h"
#include "rules/boxer_text.h"
#include "rules/night.h"
#include "scripts/fight/fight_facts.h"
#include "scripts/fight/fight_view.h"
#include "ui/colours.h"
#include "ui/date_line.h"
#include "ui/dialogue.h"
#include "ui/fit_text.h"

namespace gm {

namespace {

constexpr float kMidX = kCanvasWidth / 2;

// The watched view's columns: the red boxer's right-aligned left of the
// headings, the blue boxer's left-aligned right of them.
constexpr float kRedColumnRight = kMidX - 150;
constexpr float kBlueColumnLeft = kMidX + 150;
constexpr float kColumnWidth = 420;
constexpr float kWordWidth = 330;  // the longest words stay clear of the ropes

// Heights are laid out for the shortest visible area of a wide display (720
// of the canvas's 962) and spread evenly over a taller one.
constexpr float kDesignHeight = 720;
// On an area 720 high that starts at 121, y 90 lands at 211; on one 962 high that starts at 0 it
// lands at 120.25.
float at(const Rect& v, float y) { return v.y + y * v.h / kDesignHeight; }

Color colourFor(Colour c) {
  switch (c) {
    case Colour::Red: return textColourRed;
    case Colour::Blue: return textColourBlue;
    case Colour::Black: break;
  }
  return textColourBlack;
}

// The card driver's snapshot, or the boxer's own name where none was taken.
std::string snapshotName(const std::string& snapshot, const std::string& record) {
  // Both an empty string and "-" count as no snapshot.
  return snapshot.empty() || snapshot == "-" ? record : snapshot;
}

Text& addLine(Group& g, const std::string& text, float x, float y, int size, Color c, int wrap = 0,
              Align align = Align::Center) {
  Text& t = g.addText(text, x, y, size, wrap, align);
  t.setColor(c);
  return t;
}

// A choice over the fight, built hidden: its background, then a column of wide
// buttons from firstY down, with the indexes 1, 2, ... The background, from
// the overlay layer, takes every touch, so nothing under the panel is reached.
Group& addChoicePanel(Group& fight, const Rect& v, const char* background, const std::vector<std::string>& labels,
                      float firstY, std::vector<Button>& buttons) {
  Group& panel = OverlayLayer(fight).push(v, false);
  panel.visible = false;
  panel.addImage(background).setPosition(kMidX, kCanvasHeight / 2);
  // The index is one more than the place in labels, and the touch handlers rely on that. Four
  // labels from 300 stand at 300, 420, 540 and 660.
  for (int i = 0; i < static_cast<int>(labels.size()); ++i)
    buttons.push_back(
        addButton(panel, "images/button_800x80.png", labels[i], kMidX, firstY + i * 120.f, 36, 760, i + 1));
  return panel;
}

}  // namespace

// ---- building ----

void RunMatchScene::create() {
  const World& w = game.world;
  const Handover& h = game.handover;
  slot_ = h.matchRunning;
  tonight_ = tonightsBout(w, slot_);

  const std::string snapFirst[2] = {h.snapshot.redFirstName, h.snapshot.blueFirstName};
  const std::string snapSur[2] = {h.snapshot.redSurname, h.snapshot.blueSurname};
  // Index 0 is red and 1 is blue in each two-element array of this scene. If the bout cannot be
  // fought, b stays null and a missing snapshot name becomes "-"; the screen is still built, and
  // didShow() deals with the fault.
  for (int c = 0; c < 2; ++c) {
    const Boxer* b = nullptr;
    if (tonight_.ok()) b = &w.boxer[c == 0 ? tonight_.red : tonight_.blue];
    first_[c] = snapshotName(snapFirst[c], b ? b->FirstName : "-");
    sur_[c] = snapshotName(snapSur[c], b ? b->Surname : "-");
  }

  const Rect v = engine().visibleRect();
  buildUnseenView(v);
  // The names must be set and this group must exist before the builders below run, since they read
  // the one and add to the other.
  groupFight_ = &view().addGroup();
  buildWatchedView(v);
  buildTacticsPanel(v);
  buildChooseSidesPanel(v);
  buildCornerPanel(v);
}

void RunMatchScene::buildUnseenView(const Rect&) {
  Group& g = view();
  Image& bg = g.addImage("images/ralo_auto_fight_bkgnd.jpg");
  bg.setPosition(kMidX, kCanvasHeight / 2);
  Text& title = addLine(g,
                        "Running Match No." + std::to_string(slot_) + ": " + first_[0] + " " + sur_[0] + " v " +
                            first_[1] + " " + sur_[1],
                        kMidX, 230, 32, textColourBlack, 960);
  unseenRound_ = &addLine(g, "Round 1", kMidX, 320, 44, textColourBlack);
  factLine_ = &addLine(g, "-", kMidX, 500, 30, textColourBlack, 800);
  // These four lie straight in the scene's view without a group of their own, so switchFightView()
  // needs this list to show or hide them together.
  unseen_ = {&bg, &title, unseenRound_, factLine_};
}

void RunMatchScene::buildWatchedView(const Rect& v) {
  const World& w = game.world;
  watched_ = &groupFight_->addGroup();
  watched_->visible = false;
  Group& g = *watched_;
  g.addImage("images/ralo_fight_bkgnd1.jpg").setPosition(kMidX, kCanvasHeight / 2);
  const float commentaryY = at(v, 590);
  g.addImage("images/ralo_commentary_block.png").setPosition(kMidX, commentaryY);

  // The snapshot names are only the fallback here; a bout that can be fought shows the full names
  // from the boxers' records.
  std::string names[2] = {first_[0] + " " + sur_[0], first_[1] + " " + sur_[1]};
  if (tonight_.ok()) {
    const Boxer& red = w.boxer[tonight_.red];
    const Boxer& blue = w.boxer[tonight_.blue];
    names[0] = boxerFullName(red);
    names[1] = boxerFullName(blue);
    titleFight_ = isWorldTitleFight(red, blue);
    // Made only when the bout can be fought, so belt_ may be null. It hangs on red's side when red
    // is ranked 1 and on blue's side otherwise, and is hidden unless the title is at stake.
    belt_ = &g.addImage("images/world_title_belt.png");
    belt_->setPosition(red.Ranking == 1 ? kRedColumnRight - 140 : kBlueColumnLeft + 140, at(v, 90));
    belt_->visible = titleFight_;
  }

  addLine(g, dateLineText(w), kMidX, at(v, 24), 28, textColourBlack);
  addLine(g, "Match " + std::to_string(slot_), kMidX, at(v, 58), 26, textColourBlack);
  roundLine_ = &addLine(g, "Round: 1", kMidX, at(v, 90), 26, textColourBlack);
  clockLine_ = &addLine(g, "Time: 0:00", kMidX, at(v, 122), 26, textColourBlack);
  // Word i of a ConditionWordsEvent is put beside heading i, so this order has to match the
  // event's arrays. The corner panel lists the same four conditions in a different order.
  const char* headings[4] = {"- Energy -", "- KO Condition -", "- Bruise Condition -", "- Cut Condition -"};
  float headingY[4];
  for (int i = 0; i < 4; ++i) {
    headingY[i] = at(v, 218 + i * 34.f);
    addLine(g, headings[i], kMidX, headingY[i], 22, textColourBlack);
  }

  const float columnX[2] = {kRedColumnRight, kBlueColumnLeft};
  // Anchor 1 hangs red's texts by their right edge and 0 hangs blue's by their left, so long words
  // grow away from the headings.
  const float anchorX[2] = {1, 0};
  const Color nameColour[2] = {textColourRed, textColourBlue};
  for (int c = 0; c < 2; ++c) {
    Text& name = addLine(g, names[c], columnX[c], at(v, 172), 30, nameColour[c], 0, Align::Left);
    name.anchorX = anchorX[c];
    fitWidth(name, kColumnWidth);
    for (int i = 0; i < 4; ++i) {
      Text& word = addLine(g, "-", columnX[c], headingY[i], 22, textColourBlack, 0, Align::Left);
      word.anchorX = anchorX[c];
      words_[c][i] = &word;
    }
  }

  commentary_ = &addLine(g, "--- --- ---", kMidX, commentaryY, 26, textColourBlack, 900);

  // Above the commentary block, one at each side.
  const float buttonY = at(v, 468);
  simRest_ = addRowButton(g, "Sim Rest\nof Fight", 200, buttonY, 1, 105);
  speed_ = addRowButton(g, speedLabel(usableCommentarySpeed(w.commentarySpeed)), kCanvasWidth - 200, buttonY, 2, 105);

  // Between the condition columns and the commentary, clear of both.
  countFigure_ = &addLine(g, "", kMidX, at(v, 420), 120, textColourRed);
  countFigure_->visible = false;
}

void RunMatchScene::buildTacticsPanel(const Rect& v) {
  tactics_ = &addChoicePanel(*groupFight_, v, "images/ralo_player_tactics_bkgnd.jpg",
                             {"Inside", "Outside", "Jab and Move", "Slugger"}, 300, tacticButtons_);
}

void RunMatchScene::buildChooseSidesPanel(const Rect& v) {
  sides_ = &addChoicePanel(*groupFight_, v, "images/ralo_player_choose_sides_bkgnd.jpg",
                           {first_[0] + " " + sur_[0], first_[1] + " " + sur_[1], "Neither"}, 360, sideButtons_);
}

void RunMatchScene::buildCornerPanel(const Rect& v) {
  OverlayLayer layer(*groupFight_);
  corner_ = &layer.push(v, false);
  corner_->visible = false;
  Group& g = *corner_;
  g.addImage("images/ralo_fight_bkgnd1.jpg").setPosition(kMidX, kCanvasHeight / 2);
  roundsCompleted_ = &addLine(g, "Rounds Completed: 0", kMidX, at(v, 30), 34, textColourBlack);
  addLine(g, "Time Left:", kMidX, at(v, 74), 28, textColourBlack);
  secondsLeft_ = &addLine(g, "0", kMidX, at(v, 138), 80, textColourRed);

  // The values' red, orange and green read on a dark card, not on the canvas.
  const float cardTop = at(v, 196), step = at(v, 50) - at(v, 0);
  auto& card = g.addImage("images/ralo_corner_card.png");
  card.setSize(860, step * 4 + 12);
  card.setAnchor(0, 0);
  card.setPosition(kMidX - 430, cardTop);
  // showCornerPanel() fills the rows by position, so its kinds and values must keep this order.
  const char* labels[4] = {"Energy:", "Bruising:", "Cuts:", "KO:"};
  for (int i = 0; i < 4; ++i) {
    // The 12 added to the card's height is split into 6 above and 6 below the rows. With a step of
    // 50 the card is 212 high and the row centres lie 31, 81, 131 and 181 below its top.
    const float y = cardTop + 6 + step * (i + 0.5f);
    Text& label = addLine(g, labels[i], kMidX - 170, y, 30, textColourWhite, 0, Align::Left);
    label.anchorX = 1;
    Text& value = addLine(g, "-", kMidX - 145, y, 30, textColourWhite, 0, Align::Left);
    value.anchorX = 0;
    cornerValues_[i] = &value;
  }

  const char* actions[4] = {"Water\nBottle", "Face\nSponge", "Treat\nBruising", "Treat\nCut"};
  // The offsets from the middle are -382.5, -127.5, 127.5 and 382.5. The indexes 1 to 4 select
  // from the actions table in onCornerAction(), so the two lists must stay in the same order.
  for (int i = 0; i < 4; ++i)
    // Close enough together that the outer two stand inside the ropes.
    cornerButtons_.push_back(addCommandButton(g, actions[i], kMidX + (i - 1.5f) * 255, at(v, 490), i + 1, 200));
  returnToFight_ = addButton(g, "images/button_115x80.png", "Return to\nFight", kMidX, at(v, 630), 22, 105, 1);
}

// ---- lifecycle ----

void RunMatchScene::willShow() {
  onButtons(*this, tacticButtons_, [this](int i) { onTactic(i); });
  onButtons(*this, sideButtons_, [this](int i) { onSide(i); });
  onButtons(*this, cornerButtons_, [this](int i) { onCornerAction(i); });
  onButton(*this, returnToFight_, [this](int) { onReturnToFight(); });
  onButton(*this, simRest_, [this](int) { onSimRest(); });
  onButton(*this, speed_, [this](int) { onSpeed(); });
  // Seeded here because didShow() hands this generator to the bout.
  game.random.reseed(game.clock);
}

void RunMatchScene::didShow() {
  World& w = game.world;
  const Handover& h = game.handover;
  // Looked up again, not kept from create(): the fight never takes licence 999.
  const TonightsBout b = tonightsBout(w, slot_);
  // This way out leaves bout_ null and registers no frame listener, so touches made before the
  // scene changes do nothing.
  if (!b.ok()) {
    std::fprintf(stderr, "glovemont: scripts.run_match cannot fight bout %d: %s; back to the hub\n", slot_,
                 b.fault.c_str());
    ended_ = true;
    go(scene::game);
    return;
  }
  BoutOptions o;
  o.watchFight = h.watchFight;
  o.commentarySpeed = w.commentarySpeed;
  o.redFirstName = first_[0];
  o.redSurname = sur_[0];
  o.blueFirstName = first_[1];
  o.blueSurname = sur_[1];
  o.day = w.day;
  o.month = w.month;
  o.year = w.year;
  bout_ = std::make_unique<Bout>(w.boxer[b.red], w.boxer[b.blue], game.random, std::move(o));
  if (bout_->refused()) {
    std::fprintf(stderr, "glovemont: scripts.run_match cannot fight bout %d; back to the hub\n", slot_);
    // Dropping the refused bout makes the null checks in the touch handlers stop any late tap.
    bout_.reset();
    ended_ = true;
    go(scene::game);
    return;
  }
  // Shows whatever the bout has already queued on being made, before the first frame is due.
  pump();
  engine().setIdleTimerDisabled(true);
  frameListener_ = onFrame([this] { step(); });
}

void RunMatchScene::willHide() {
  // Left in any other way than by the bout's end, the device may sleep again.
  engine().setIdleTimerDisabled(false);
}

void RunMatchScene::destroy() {
  // A count timer or a touch that still arrives finds bout_ null and leaves the bout alone.
  bout_.reset();
}

// ---- the bout ----

void RunMatchScene::step() {
  // Once the bout has ended, it must not be advanced while the scene is on its way out.
  if (!bout_ || ended_) return;
  bout_->frame();
  pump();
}

void RunMatchScene::pump() {
  if (!bout_) return;
  // Takes the waiting events as one batch and handles them in order. The chain of type tests has
  // no final else, so an event type added to the variant without a branch here compiles and is
  // silently ignored.
  for (BoutEvent& event : bout_->takeEvents()) {
    std::visit(
        [this](auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, ViewEvent>) {
            switchFightView(e.watched);
          } else if constexpr (std::is_same_v<E, ConditionWordsEvent>) {
            // Fitted again after each change, because the width depends on the new word.
            for (int i = 0; i < 4; ++i) {
              words_[0][i]->setText(e.red[i]);
              words_[1][i]->setText(e.blue[i]);
              fitWidth(*words_[0][i], kWordWidth);
              fitWidth(*words_[1][i], kWordWidth);
            }
          } else if constexpr (std::is_same_v<E, CommentaryEvent>) {
            queueCommentary(e.message);
          } else if constexpr (std::is_same_v<E, ClockEvent>) {
            clockLine_->setText(e.text);
          } else if constexpr (std::is_same_v<E, RoundEvent>) {
            roundLine_->setText("Round: " + std::to_string(e.fightRound));
            unseenRound_->setText("Round " + std::to_string(e.fightRound));
          } else if constexpr (std::is_same_v<E, CountEvent>) {
            // The bout does not time the count itself: a second after each figure appears,
            // countSecondDone() reports back. bout_ is tested inside the timer because the scene
            // may have been destroyed in that second.
            countFigure_->setText(std::to_string(e.figure));
            countFigure_->visible = true;
            after(1000, [this] {
              if (bout_) bout_->countSecondDone();
            });
          } else if constexpr (std::is_same_v<E, CountHiddenEvent>) {
            countFigure_->visible = false;
          } else if constexpr (std::is_same_v<E, TacticsPanelEvent>) {
            tactics_->visible = e.shown;
          } else if constexpr (std::is_same_v<E, ChooseSidesPanelEvent>) {
            sides_->visible = e.shown;
          } else if constexpr (std::is_same_v<E, SimRestButtonEvent>) {
            // A request to show the button is honoured only while the fight is watched, as the
            // unseen view has no use for it.
            simRest_.setVisible(e.shown && bout_->watched());
          } else if constexpr (std::is_same_v<E, CornerPanelEvent>) {
            showCornerPanel(e);
          } else if constexpr (std::is_same_v<E, CornerPanelClosedEvent>) {
            corner_->visible = false;
          } else if constexpr (std::is_same_v<E, FightFactEvent>) {
            factLine_->setText(fightFactText(e.number));
          } else if constexpr (std::is_same_v<E, BoutEndEvent>) {
            endBout(e.result);
          }
        },
        event);
  }
}

// Swaps the two views and sets whatever depends on which one is up. The count is hidden on every
// switch, so a figure from an interrupted count cannot linger.
void RunMatchScene::switchFightView(bool watched) {
  for (DisplayObject* o : unseen_) o->visible = !watched;
  watched_->visible = watched;
  if (belt_) belt_->visible = watched && titleFight_;
  countFigure_->visible = false;
  // Offered only when the player has neither corner; with a boxer of his own in the ring he cannot
  // skip ahead from here.
  simRest_.setVisible(watched && bout_ && !bout_->playerRedCorner() && !bout_->playerBlueCorner());
  speed_.setVisible(watched);
}

void RunMatchScene::showCornerPanel(const CornerPanelEvent& e) {
  roundsCompleted_->setText("Rounds Completed: " + std::to_string(e.roundsCompleted));
  secondsLeft_->setText(std::to_string(e.secondsLeft));
  const CornerValue kinds[4] = {CornerValue::Energy, CornerValue::Bruising, CornerValue::Cuts, CornerValue::KO};
  const double values[4] = {e.Energy, e.BruiseCondition, e.CutCondition, e.KOCondition};
  for (int i = 0; i < 4; ++i) {
    cornerValues_[i]->setText(cornerValueText(kinds[i], values[i]));
    cornerValues_[i]->setColor(cornerValueColour(kinds[i], values[i]));
    // A value starts 145 left of the middle, so at 560 wide it ends 415 right of it, 15 inside the
    // card's edge at 430.
    fitWidth(*cornerValues_[i], 560);
  }
  corner_->visible = true;
}

void RunMatchScene::endBout(const BoutResult& r) {
  // Leaving twice would store a result and change scene again, so only the first call counts.
  if (ended_) return;
  ended_ = true;
  // If the bout ends in didShow()'s first pump(), there is no listener yet and the id is still 0;
  // step() then stays idle because ended_ is set.
  if (frameListener_) cancel(frameListener_);
  frameListener_ = 0;
  // The engine has written both histories; the screens after the bout read the result.
  Handover& h = game.handover;
  h.result = r;
  engine().setIdleTimerDisabled(false);
  go(h.attendEvent ? scene::matchResults : scene::postFightTasks);
}

// ---- commentary ----

void RunMatchScene::queueCommentary(const CommentaryMessage& m) {
  // Started only when nothing is on show. Otherwise a second chain of timers would run beside the
  // first and cut its lines short.
  waiting_.push_back(m);
  if (!messageOnShow_) showNextMessage();
}

void RunMatchScene::showNextMessage() {
  // With the flag down, the next queueCommentary() starts the chain again; until then no timer
  // runs.
  if (waiting_.empty()) {
    messageOnShow_ = false;
    return;
  }
  onShow_ = std::move(waiting_.front());
  waiting_.pop_front();
  messageOnShow_ = true;
  // Counts the lines already shown, which makes it the index of the next one too. The first line
  // is shown whatever lineCount says.
  lineOnShow_ = 1;
  commentary_->setColor(colourFor(onShow_.colour));
  commentary_->setText(onShow_.lines[0]);
  after(onShow_.secondsPerLine * 1000, [this] { nextLine(); });
}

// Runs when a line's time is up. Three lines at 2 seconds each appear at 0, 2 and 4 seconds, and
// at 6 the bout is told that the message is done. It hears once per message, not once per line.
void RunMatchScene::nextLine() {
  if (lineOnShow_ < onShow_.lineCount) {
    commentary_->setText(onShow_.lines[static_cast<size_t>(lineOnShow_)]);
    ++lineOnShow_;
    after(onShow_.secondsPerLine * 1000, [this] { nextLine(); });
    return;
  }
  // The last line stays on the screen until the next message replaces it.
  if (bout_) bout_->commentaryDone();
  showNextMessage();
}

// ---- touches ----

void RunMatchScene::onTactic(int index) {
  static constexpr Tactic tactics[4] = {Tactic::Inside, Tactic::Outside, Tactic::JabAndMove, Tactic::Slugger};
  // Indexes start at 1, so 1 picks Inside and 4 picks Slugger; 0 or 5 would read outside the
  // table.
  if (!bout_ || index < 1 || index > 4) return;
  bout_->chooseTactic(tactics[index - 1]);
  pump();
}

void RunMatchScene::onSide(int index) {
  if (!bout_) return;
  // The index goes through unchanged: 1 is the red boxer, 2 the blue one and 3 Neither, in the
  // order of the panel's labels.
  bout_->chooseSide(index);
  pump();
}

void RunMatchScene::onCornerAction(int index) {
  static constexpr CornerAction actions[4] = {CornerAction::Water, CornerAction::Sponge, CornerAction::Bruising,
                                              CornerAction::Cut};
  if (!bout_ || index < 1 || index > 4) return;
  bout_->cornerAction(actions[index - 1]);
  pump();
}

void RunMatchScene::onReturnToFight() {
  if (!bout_) return;
  // The panel is not hidden here; it stays up until the bout sends a CornerPanelClosedEvent.
  bout_->returnToFight();
  pump();
}

void RunMatchScene::onSimRest() {
  // If the bout turns the request down, the handover keeps its setting and nothing on the screen
  // changes.
  if (!bout_ || !bout_->simRest()) return;
  game.handover.watchFight = false;
  pump();
}

void RunMatchScene::onSpeed() {
  if (!bout_) return;
  // Stored in the world, so the next bout starts at the chosen speed. Messages already queued
  // carry their own seconds per line and keep their old pace.
  game.world.commentarySpeed = bout_->cycleCommentarySpeed();
  speed_.setLabel(speedLabel(game.world.commentarySpeed));
}

}  // namespace gm
