#include "app/soak_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/session.h"
#include "model/world.h"
#include "rules/boxer_text.h"
#include "rules/contracts.h"
#include "rules/negotiation.h"
#include "scripts/ranking/rank_pages.h"
#include "scripts/scene_names.h"
#include "ui/date_line.h"

namespace gm {

namespace {

constexpr float screenX = 640, screenY = 300;  // a tap on a dialogue, clear of every control
constexpr double sceneMs = 20;                 // time for a scene change to settle
constexpr int askAgainAfterDays = 28;
constexpr int opponentsTried = 8;  // per boxer and day
constexpr int agentsAsked = 4;     // per day
constexpr int offerRounds = 12;    // contract offers before giving up on a boxer

constexpr const char* finalFightNotice = "You've just booked ";
constexpr const char* nightReminder = "Don't forget that our stable is involved in tonight's event";
constexpr const char* forwardArrow = "images/button_115x80_fwd.png";

bool startsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

struct Placed {
  std::string text;
  float x = 0, y = 0;  // centre, canvas units
};

std::vector<Placed> placedTexts(Session& s) {
  std::vector<Placed> out;
  walk(s.engine.root(), [&](const DisplayObject& o) {
    auto t = dynamic_cast<const Text*>(&o);
    if (!t || !t->shownOnScreen() || t->text().empty()) return;
    const Rect r = o.bounds();
    out.push_back({t->text(), r.x + r.w / 2, r.y + r.h / 2});
  });
  return out;
}

const Placed* findText(const std::vector<Placed>& texts, const std::function<bool(const std::string&)>& match) {
  for (const Placed& p : texts)
    if (match(p.text)) return &p;
  return nullptr;
}

std::vector<ButtonInfo> buttonsLabelled(Session& s, const std::string& label) {
  std::vector<ButtonInfo> out;
  for (ButtonInfo& b : s.buttons())
    if (b.label == label) out.push_back(b);
  return out;
}

bool sameLine(float y, float y0) { return std::abs(y - y0) < 3; }

// The ranking shown on a list's line: the text "N." nearest to the left of x.
int rankOnLine(const std::vector<Placed>& texts, float x, float y) {
  int rank = 0;
  float best = 1e9f;
  for (const Placed& p : texts) {
    if (!sameLine(p.y, y) || p.x >= x || p.text.size() < 2 || p.text.back() != '.') continue;
    char* end = nullptr;
    const long r = std::strtol(p.text.c_str(), &end, 10);
    if (*end != '.' || r < 1 || r > totalBoxers) continue;
    if (x - p.x < best) best = x - p.x, rank = static_cast<int>(r);
  }
  return rank;
}

}  // namespace

SoakManager::SoakManager(Session& s, ManagerFigures& figures, FaultSink fault)
    : s_(s), w_(s.game.world), figures_(figures), fault_(std::move(fault)) {}

void SoakManager::act() {
  const std::string current = s_.scene();
  if (current == scene::game.name) onHub();
  else if (current == scene::dailyUpdate.name) onDailyUpdate();
  else if (current == scene::preEventCard.name) onPreEventCard();
  else if (current == scene::postFightTasks.name) tapScreen();  // read the bout's news, if any
  else if (current == scene::runCard.name || current == scene::runMatch.name) return;  // the night runs by itself
  else backToHub(("the manager is left on " + current).c_str());
}

// ---- taps -----------------------------------------------------------------

bool SoakManager::tap(const std::string& label, const char* why) {
  if (s_.tap(label)) {
    s_.wait(sceneMs);
    return true;
  }
  std::string shown = label;
  for (char& c : shown)
    if (c == '\n') c = ' ';
  fault_(std::string(why) + ": no button \"" + shown + "\" on " + s_.scene());
  return false;
}

bool SoakManager::tapOnLine(const std::string& text, const std::string& label) {
  const auto texts = placedTexts(s_);
  const Placed* t = findText(texts, [&](const std::string& x) { return x == text; });
  if (!t) return false;
  // Of the buttons on its line, the nearest one to its right: its own row.
  const ButtonInfo* best = nullptr;
  const std::vector<ButtonInfo> buttons = buttonsLabelled(s_, label);
  for (const ButtonInfo& b : buttons)
    if (sameLine(b.y, t->y) && b.x > t->x && (!best || b.x < best->x)) best = &b;
  if (!best) return false;
  s_.tapAt(best->x, best->y);
  s_.wait(sceneMs);
  return true;
}

void SoakManager::tapScreen() {
  s_.tapAt(screenX, screenY);
  s_.wait(sceneMs);
}

bool SoakManager::expectScene(const std::string& name, const char* why) {
  if (s_.scene() == name) return true;
  fault_(std::string(why) + ": " + s_.scene() + " instead of " + name);
  return false;
}

void SoakManager::backToHub(const char* why) {
  fault_(why);
  s_.go(scene::game.name);
  s_.wait(sceneMs);
}

// ---- the hub --------------------------------------------------------------

void SoakManager::onHub() {
  const std::string date = dateLineText(w_);
  if (date != lastHubDate_) {
    lastHubDate_ = date;
    ++dayNumber_;
  }
  signFreeAgents();
  if (s_.scene() != scene::game.name) return backToHub("signing did not end on the hub");
  // On a Sunday the boxers who fought on the Saturday are left free for the
  // Monday's offers; whoever is still free is booked from the Monday on.
  if (w_.dayText != "Sunday") bookFreeBoxers();
  if (s_.scene() != scene::game.name) return backToHub("booking did not end on the hub");
  tap("Advance\nGame", "the day");
}

void SoakManager::signFreeAgents() {
  // Former boxers of his first, then the best free agents; the rookie zone,
  // where every agent listens, last.
  std::vector<int> former, others, rookies;
  for (int l = 1; l <= totalBoxers; ++l) {
    const Boxer& b = w_.boxer[l];
    if (!offeredContract(b) || b.PlayerStable == 1) continue;
    if (auto it = turnedDown_.find(l); it != turnedDown_.end() && dayNumber_ - it->second < askAgainAfterDays) continue;
    (b.PlayerStable == 333 ? former : inRookieZone(b.Ranking) ? rookies : others).push_back(l);
  }
  auto byRanking = [&](std::vector<int>& v) {
    std::sort(v.begin(), v.end(), [&](int a, int b) { return w_.boxer[a].Ranking < w_.boxer[b].Ranking; });
  };
  byRanking(former);
  byRanking(others);
  byRanking(rookies);
  std::vector<int> order = former;
  order.insert(order.end(), others.begin(), others.begin() + std::min<size_t>(others.size(), 2));
  if (!rookies.empty()) order.push_back(rookies.front());

  int asked = 0;
  for (int l : order) {
    if (isStableFull(w_.player) || asked++ >= agentsAsked) break;
    if (!offeredContract(w_.boxer[l]) || w_.boxer[l].PlayerStable == 1) continue;  // signed or booked since
    const bool wasFormer = w_.boxer[l].PlayerStable == 333;
    if (offerContract(l)) {
      ++figures_.signings;
      if (wasFormer) ++figures_.resignings;
    } else {
      turnedDown_[l] = dayNumber_;
    }
    if (s_.scene() != scene::game.name) return;
  }
}

// From the hub through the world ranking to the boxer's agent and the
// contract form; back on the hub in the end. True when he signed.
bool SoakManager::offerContract(int licence) {
  const Boxer& b = w_.boxer[licence];
  const int rank = b.Ranking;
  if (!tap("Rankings", "a signing") || !expectScene(scene::displayRankings.name, "the ranking")) return false;
  const int page = (rank - 1) / rankPageLength + 1;
  if (page != 1) {
    if (!tap(rankPageLabels()[page - 1], "a ranking page")) return false;
    if (!expectScene(scene::displayRankings.name, "a ranking page")) return false;
  }
  if (!tapOnLine(std::to_string(rank) + ".", "Offer Contract")) {
    fault_("no \"Offer Contract\" for " + boxerFullName(b) + ", a free agent ranked " + std::to_string(rank));
    tap("Main\nMenu", "leaving the ranking");
    return false;
  }
  if (!expectScene(scene::midGameContractAgent.name, "the agent")) return false;
  tapScreen();
  bool signedNow = false;
  if (s_.scene() == scene::midGameOfferContract.name) {
    signedNow = negotiateContract();
    if (signedNow && w_.boxer[licence].PlayerStable != 1)
      fault_("the contract was signed but " + boxerFullName(b) + " is not in the stable");
  }
  if (!expectScene(scene::showStats.name, "after the agent")) return signedNow;
  // The card's last button leads back: to the hub here, as the ranking was
  // opened from it.
  tap("Main\nMenu", "leaving the statistics card");
  return signedNow;
}

// The contract form: every term the boxer complains about is stepped towards
// his wish, and the offer made again, until he signs.
bool SoakManager::negotiateContract() {
  // The step buttons carry only their images; each column stands under its heading.
  auto column = [&](const char* heading) {
    const auto texts = placedTexts(s_);
    const Placed* h = findText(texts, [&](const std::string& t) { return t == heading; });
    return h ? h->x : -1.f;
  };
  const float fightsX = column("No. of\nFights"), rankX = column("Minimum\nRanking"), titleX = column("Title\nShot"),
              purseX = column("Average\nPurse %");
  auto step = [&](float x, const char* image) {
    for (const ButtonInfo& b : buttonsLabelled(s_, image)) {
      if (std::abs(b.x - x) < 5) {
        s_.tapAt(b.x, b.y);
        return;
      }
    }
    fault_(std::string("the contract form has no ") + image + " in its column");
  };
  std::string verdicts[5];
  for (int c = 0; c <= 4; ++c) verdicts[c] = verdictText(c);

  for (int round = 0; round < offerRounds; ++round) {
    if (!tap("Offer\nContract", "a contract offer")) return false;
    int fights = 0, ranks = 0, purses = 0;
    bool title = false;
    for (int reply = 0; reply < 8; ++reply) {
      const auto texts = placedTexts(s_);
      std::string said;
      for (const Placed& p : texts) {
        const std::string& t = p.text;
        if (startsWith(t, "I expect more than ")) said = t, fights = 1;
        else if (t.find("It's too many.") != std::string::npos) said = t, fights = -1;
        else if (startsWith(t, "I would expect you to get me to a higher ranking spot")) said = t, ranks = 1;
        else if (startsWith(t, "I'm really looking for a manager who can get me a shot")) said = t, title = true;
        else if (startsWith(t, "I would expect you to get me more than ")) said = t, purses = 1;
        else if (std::find(std::begin(verdicts), std::end(verdicts), t) != std::end(verdicts)) said = t;
      }
      if (said.empty()) {
        fault_("the contract form shows no reply to an offer");
        return false;
      }
      const bool accepted = said == verdicts[0] || said == verdicts[1];
      const bool refused = !accepted && std::find(std::begin(verdicts), std::end(verdicts), said) != std::end(verdicts);
      tapScreen();
      if (accepted) return expectScene(scene::showStats.name, "a signed contract");
      if (refused) break;
    }
    if (fights) step(fightsX, fights > 0 ? "images/button_115x60_+1.png" : "images/button_115x60_-1.png");
    if (ranks) step(rankX, "images/button_115x60_-10.png");
    if (title) step(titleX, "images/button_115x60_up.png");
    if (purses) step(purseX, "images/button_115x60_+10.png");
  }
  tap("Back", "giving up on a contract");
  return false;
}

void SoakManager::bookFreeBoxers() {
  auto freeBoxers = [&] {
    std::vector<int> out;
    for (int k = 1; k <= stableSize; ++k) {
      const int l = w_.player.stableFighter[k];
      if (isBoxer(l) && w_.boxer[l].NextFightOpponent == noBoxer) out.push_back(l);
    }
    return out;
  };
  std::vector<int> tried;
  for (;;) {
    int next = 0;
    for (int l : freeBoxers())
      if (std::find(tried.begin(), tried.end(), l) == tried.end()) next = next ? next : l;
    if (!next) break;
    tried.push_back(next);
    if (s_.scene() == scene::game.name && !tap("Stable", "a booking")) return;
    if (!expectScene(scene::showStable.name, "the stable")) return;
    // His row by his ranking, which no one else shares.
    if (!tapOnLine(std::to_string(w_.boxer[next].Ranking) + ".", "Book\nMatch")) {
      fault_("no \"Book Match\" for " + boxerFullName(w_.boxer[next]) + ", who has no bout booked");
      continue;
    }
    if (!expectScene(scene::stableBookMatch.name, "the opponent choice")) return;
    if (bookFromOpponentChoice(next)) {
      ++figures_.bookings;
      if (!expectScene(scene::stableShowContract.name, "a booking made") || !tap("Stable", "after a booking")) return;
    } else if (!tap("Back", "no opponent found")) {
      return;
    }
  }
  if (s_.scene() == scene::showStable.name) tap("Back", "leaving the stable");
}

// The opponents listed, nearest in the ranking first (the better one of two
// as near): each negotiated until one is booked. True when one was.
bool SoakManager::bookFromOpponentChoice(int licence) {
  const int own = w_.boxer[licence].Ranking;
  // Each row's button by the ranking shown on its line; the list is the same
  // on every visit of the day.
  std::vector<std::pair<int, ButtonInfo>> rows;
  {
    const auto texts = placedTexts(s_);
    for (const ButtonInfo& b : buttonsLabelled(s_, "Book\nMatch"))
      if (const int r = rankOnLine(texts, b.x, b.y)) rows.emplace_back(r, b);
  }
  std::sort(rows.begin(), rows.end(), [&](auto& a, auto& b) {
    const int da = std::abs(a.first - own), db = std::abs(b.first - own);
    return da != db ? da < db : a.first < b.first;
  });
  int tries = 0;
  for (auto& [r, button] : rows) {
    if (tries++ >= opponentsTried) break;
    const int opponent = w_.rankingSlot[r];
    if (!isBoxer(opponent) || w_.boxer[opponent].MatchBooked == 1) {
      fault_("ranking " + std::to_string(r) + " offers \"Book Match\" to a boxer who is booked");
      continue;
    }
    s_.tapAt(button.x, button.y);
    s_.wait(sceneMs);
    if (negotiateBout(licence, opponent)) return true;
    if (!expectScene(scene::stableBookMatch.name, "a negotiation given up")) return false;
  }
  return false;
}

// The terms open at the largest cut the other side accepts and the first date
// with room; each date is proposed in turn until the opponent can be fit.
bool SoakManager::negotiateBout(int licence, int opponent) {
  const bool ownBoxers = w_.boxer[opponent].PlayerStable == 1;
  if (!expectScene(ownBoxers ? scene::stableStableMatchNegotiate.name : scene::stableMatchNegotiate.name,
                   "the negotiation"))
    return false;
  const std::string submit = ownBoxers ? "Confirm\nFight" : "Propose\nFight";
  auto dateShown = [&] {
    const auto texts = placedTexts(s_);
    const Placed* d = findText(texts, [](const std::string& t) { return startsWith(t, "Saturday\n"); });
    return d ? d->text : std::string();
  };
  const std::string first = dateShown();
  if (first.empty()) {
    fault_("the negotiation shows no date");
    tap("Cancel", "a negotiation without a date");
    return false;
  }
  for (int date = 0; date < 5; ++date) {
    if (!tap(submit, "proposing a bout")) return false;
    const auto texts = placedTexts(s_);
    const bool accepted = findText(texts, [](const std::string& t) { return startsWith(t, "Excellent!"); });
    if (findText(texts, [](const std::string& t) { return startsWith(t, "I would expect more than "); }))
      fault_("the opening cut of a negotiation was refused");
    tapScreen();
    if (accepted) {
      if (findText(placedTexts(s_), [](const std::string& t) { return startsWith(t, finalFightNotice); }))
        tapScreen();
      const Boxer& own = w_.boxer[licence];
      if (own.NextFightOpponent != opponent || w_.boxer[opponent].NextFightOpponent != licence)
        fault_("an accepted bout of " + boxerFullName(own) + " is not booked");
      // His contract card follows, showing the bout just booked.
      const auto card = placedTexts(s_);
      for (const std::string& t : {formatBoxerName(w_.boxer[opponent]), "Purse: " + std::to_string(own.NextFightPurse) + "%"})
        if (!findText(card, [&](const std::string& x) { return x == t; }))
          fault_("the contract card of " + boxerFullName(own) + " does not show \"" + t + "\" after his booking");
      return true;
    }
    // Refused for the date: the next one with room, until the first comes round again.
    const auto arrows = buttonsLabelled(s_, forwardArrow);
    if (arrows.empty()) {
      fault_("the negotiation has no forward arrow");
      break;
    }
    s_.tapAt(arrows.front().x, arrows.front().y);
    if (dateShown() == first) break;
  }
  tap("Cancel", "a bout the opponent cannot be fit for");
  return false;
}

// ---- the day and the night ------------------------------------------------

void SoakManager::onDailyUpdate() {
  const auto texts = placedTexts(s_);
  auto shown = [&](const char* head) {
    return findText(texts, [&](const std::string& t) { return startsWith(t, head); }) != nullptr;
  };
  if (shown(offerPrompt)) {
    // One offer in three is taken, at the cut it opens with.
    if (++offersSeen_ % 3 == 0) {
      tap("Negotiate/\nAccept", "taking an offer");
      if (!findText(placedTexts(s_), [](const std::string& t) { return startsWith(t, "Excellent!"); }))
        fault_("an offer taken at its opening cut was refused");
      ++figures_.offersAccepted;
    } else {
      tap("Reject", "turning an offer down");
      ++figures_.offersRejected;
    }
    return;
  }
  // The other manager's words, the final-fight notice, or the day's news:
  // each goes on with a tap, and the news back to the hub once the day is done.
  tapScreen();
}

void SoakManager::onPreEventCard() {
  if (findText(placedTexts(s_), [](const std::string& t) { return startsWith(t, nightReminder); })) tapScreen();
  tap("Sim\nEvent", "the night");
}

}  // namespace gm
