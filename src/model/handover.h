#pragma once
#include <string>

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

  // The result of the last bout.
  int fightRound = 1;
  int roundMins = 0;
  int roundSecs = 0;
  std::string winType = "-";
  int matchWinner = 0;

  // The snapshot of the coming bout, taken by the card driver.
  std::string redFirstName = "-", redSurname = "-", blueFirstName = "-", blueSurname = "-";
  int redRank = 0, blueRank = 0;

  int statsIndex = 1;
  int bookIndex = 1;
  int pageStart = 1;
};

}  // namespace gm
