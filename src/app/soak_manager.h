#pragma once
#include <functional>
#include <map>
#include <string>

namespace gm {

class Session;
struct World;

// The offer panel's prompt: the soak knows a Monday offer is open by reading it.
inline constexpr const char* offerPrompt = "These are the terms you are being offered for this match:";

// What the soak's manager did in one game.
struct ManagerFigures {
  int bookings = 0;        // bouts he booked for his boxers through the stable
  int offersAccepted = 0;  // Monday offers he took
  int offersRejected = 0;
  int signings = 0;        // contracts signed from the world ranking
  int resignings = 0;      // of them, boxers who had left his stable
};

// A manager who plays the game through its screens as a player would, one
// look at the screen at a time: he signs free agents while the stable has
// room (former boxers of his first), books every free boxer of his through
// the stable at the largest cut the other side accepts and the first date the
// opponent is fit for, accepts one Monday offer in three, simulates every
// night and reads every day's news. Whatever the screens do that they should
// not (a button missing that the world says is there, a booking not made) is
// reported as a fault.
class SoakManager {
 public:
  using FaultSink = std::function<void(const std::string&)>;
  SoakManager(Session& s, ManagerFigures& figures, FaultSink fault);

  // Acts on the scene shown now; the day moves on only through these taps.
  void act();

 private:
  void onHub();
  void onDailyUpdate();
  void onPreEventCard();

  void signFreeAgents();
  bool offerContract(int licence);
  bool negotiateContract();
  void bookFreeBoxers();
  bool bookFromOpponentChoice(int licence);
  bool negotiateBout(int licence, int opponent);

  bool tap(const std::string& label, const char* why);
  bool tapOnLine(const std::string& text, const std::string& label);
  void tapScreen();
  bool expectScene(const std::string& name, const char* why);
  void backToHub(const char* why);

  Session& s_;
  World& w_;
  ManagerFigures& figures_;
  FaultSink fault_;
  int offersSeen_ = 0;
  // A boxer whose agent or manager turned him down, and the day number of
  // that: he is asked again only after a few weeks, as a player would.
  std::map<int, int> turnedDown_;
  int dayNumber_ = 0;
  std::string lastHubDate_;
};

}  // namespace gm
