#pragma once
#include <string>
#include <vector>

#include "engine/display.h"
#include "model/boxer.h"
#include "ui/boxer_header.h"
#include "ui/button.h"
#include "ui/history_table.h"

namespace gm {

// What a screen puts on its fight-offer panel besides the common parts.
struct FightOfferPanelSpec {
  std::string prompt;
  std::string cutLabel = "Your Cut\nof Purse: ";
  bool dateArrows = false;  // back and forward arrows beside the date, to choose the event
  bool ownBoxer = false;    // the player's boxer named under the terms
  // Standard buttons at the foot: from the left edge, centred as a row, and
  // ending at the right edge (the last one outermost). Their indexes run 1, 2, ...
  // through left, centre and right in that order.
  std::vector<std::string> leftButtons, centreButtons, rightButtons;
};

// The terms of a proposed bout over a full screen: the other boxer's header
// and last five bouts, a prompt, the date and the player's cut of the purse
// with their controls, optionally the player's boxer, and the screen's own
// buttons. Built hidden; every touch on it that misses a control does nothing.
struct FightOfferPanel {
  Group* group = nullptr;
  BoxerHeader other;
  HistoryTable history;
  Text* prompt = nullptr;
  Text* dateLabel = nullptr;
  Text* date = nullptr;
  Text* cutLabel = nullptr;
  Text* cut = nullptr;
  // The purse steps -10, -1, +1 and +10; each button's index is its step.
  std::vector<Button> cutSteps;
  // Back and forward, with the indexes -1 and +1; empty unless asked for.
  std::vector<Button> dateArrows;
  BoxerHeader own;  // only when asked for (its group is null otherwise); never shows the belt
  std::vector<Button> buttons;

  // Sets every text from the boxers and the terms as given; colours stay as they are.
  void fill(const Boxer& otherBoxer, const Boxer* ownBoxer, const std::string& dateText, const std::string& cutText);
  void show() { group->visible = true; }
  void hide() { group->visible = false; }
  bool shown() const { return group->visible; }
};

FightOfferPanel addFightOfferPanel(Group& parent, const Rect& visible, const FightOfferPanelSpec& spec);

}  // namespace gm
