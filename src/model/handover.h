#pragma once
#include <string>

#include "model/bout.h"

namespace gm {

// Values one screen leaves for the next; never saved. Start-up gives them the
// values below, and a new game or a load leaves them as they are.
struct Handover {
  std::string adState = "null";
  int adWaitLimitSecs = 15;
  bool eventCancelled = false;
  std::string previousScreen = "null";
  int eventIndex = 1;
  int matchRunning = 1;
  bool attendEvent = true;
  bool watchFight = true;

  BoutResult result;      // of the last bout
  BoutSnapshot snapshot;  // of the coming bout, taken by the card driver

  int statsIndex = 1;
  int bookIndex = 1;
  int pageStart = 1;
};

}  // namespace gm
