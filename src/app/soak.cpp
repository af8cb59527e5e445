#include "app/soak.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/session.h"
#include "model/save_table.h"
#include "rules/bout_history.h"
#include "rules/check_world.h"
#include "rules/day.h"
#include "rules/negotiation.h"
#include "rules/world_gen.h"
#include "saves/saves.h"
#include "scripts/scene_names.h"
#include "ui/date_line.h"

namespace gm {

namespace fs = std::filesystem;

namespace {

constexpr double stepMs = 100;
constexpr double stallMs = 10 * 60 * 1000;  // ten virtual minutes without a new day: the game is stuck

struct Identity {
  std::string first, last;
  int year = 0, month = 0, day = 0;
  bool operator==(const Identity&) const = default;
};

std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// What a new game leaves on the hub: the world generated, two of the six
// rookies signed on terms they accept, the first card booked.
void newGame(Session& s) {
  Game& g = s.game;
  g.world = World{};
  generateWorld(g.world, g.random, g.clock);
  for (int r : {95, 98}) signContract(g.world, g.world.rankingSlot[r], ContractOffer{4, 90, "None", 30});
  g.handover.eventIndex = calculateInitialCards(g.world, g.random).eventIndex;
}

}  // namespace

SoakReport runSoak(const SoakOptions& o) {
  const auto started = std::chrono::steady_clock::now();
  SoakReport rep;
  rep.seed = o.seed;
  SessionOptions so;
  so.dataDir = o.dataDir;
  so.seed = o.seed;
  so.nowEpoch = 1700000000;
  so.autoplay = !o.manage;
  rep.managed = o.manage;
  Session s(so);
  World& w = s.game.world;
  newGame(s);
  auto fault = [&](const std::string& text) {
    if (rep.faults.size() < 50) rep.faults.push_back(dateLineText(w) + ": " + text);
  };
  std::optional<SoakManager> manager;
  if (o.manage) manager.emplace(s, rep.manager, fault);
  if (!s.go(scene::game.name)) {
    fault("the hub cannot be shown");
    return rep;
  }

  const int endYear = w.year + o.years;
  const int endMonth = w.month, endDay = w.day;
  std::string lastDate = dateLineText(w);
  int lastMonth = w.month, months = 0;
  int champion = w.rankingSlot[1];
  std::vector<Identity> ids(totalBoxers + 1);
  auto identity = [&](int l) {
    const Boxer& b = w.boxer[l];
    return Identity{b.FirstName, b.Surname, b.BirthYear, b.BirthMonth, b.BirthDay};
  };
  for (int l = 1; l <= totalBoxers; ++l) ids[l] = identity(l);
  bool offerShowing = false;
  // A Saturday's card as the hub left it: its boxers and their results then,
  // and whether it opens a fight night. The night was fought when any of them
  // (not retired since) has more.
  std::vector<std::pair<int, int>> card;
  bool fightNight = false;
  auto results = [&](int l) { return w.boxer[l].Wins + w.boxer[l].Losses + w.boxer[l].Draws; };
  auto takeCard = [&] {
    card.clear();
    fightNight = openDay(w) == DayOpening::FightNight;
    if (w.dayText != "Saturday") return;
    for (int s = firstBoutSlot(1); s <= lastBoutSlot(1); ++s)
      for (int l : {w.redFighter[s], w.blueFighter[s]})
        if (isBoxer(l)) card.emplace_back(l, results(l));
  };
  takeCard();
  bool wasSaturday = w.dayText == "Saturday";
  // The stable as the hub last left it: a boxer gone from it since, a former
  // stable boxer now, has come to the end of his contract.
  auto stable = [&] {
    std::vector<int> v;
    for (int k = 1; k <= stableSize; ++k) v.push_back(w.player.stableFighter[k]);
    return v;
  };
  std::vector<int> lastStable = stable();
  double sinceNewDay = 0;

  // The automatic slot as it stands, copied into the fuzzers' corpus.
  auto keepForCorpus = [&] {
    if (o.corpusDir.empty()) return;
    if (!autoSaveGame(w, s.clock, s.store)) return fault("the automatic slot for the corpus cannot be saved");
    std::error_code ec;
    fs::create_directories(o.corpusDir, ec);
    const std::string game = o.manage ? "managed-" : "auto-";
    const fs::path copy = o.corpusDir / (game + std::to_string(o.seed) + "-" + std::to_string(w.year) + "-" +
                                         std::to_string(w.month) + "-" + std::to_string(w.day) + ".json");
    // A copy cut short would be a corpus save that is no save.
    if (!fs::copy_file(s.store.pathOf(saveFileName(autoSaveSlot)), copy, fs::copy_options::overwrite_existing, ec))
      fault("the corpus copy " + copy.string() + " failed (" + ec.message() + ")");
  };
  keepForCorpus();
  // Whether tonight's main event is the champion's bout with one corner the
  // player's: a save from before it reaches the title's bookkeeping and the
  // manager's title totals.
  bool titleNightKept = false;
  auto playerFightsForTitle = [&] {
    if (!fightNight) return false;
    const Boxer& red = w.boxer[w.redFighter[lastBoutSlot(1)]];
    const Boxer& blue = w.boxer[w.blueFighter[lastBoutSlot(1)]];
    return (red.PlayerStable == 1) != (blue.PlayerStable == 1) && isWorldTitleFight(red, blue);
  };

  auto onNewDay = [&] {
    ++rep.days;
    const std::vector<int> now = stable();
    for (int l : lastStable)
      if (isBoxer(l) && std::find(now.begin(), now.end(), l) == now.end() && w.boxer[l].PlayerStable == 333)
        ++rep.contractsEnded;
    bool fought = false;
    for (int l = 1; l <= totalBoxers; ++l) {
      Identity now = identity(l);
      if (!(now == ids[l])) {
        ++rep.retirements;
        ids[l] = std::move(now);
        continue;
      }
      for (auto& [boxer, before] : card) fought = fought || (boxer == l && results(l) > before);
    }
    if (wasSaturday) ++(fought ? rep.nights : rep.cancelled);
    if (wasSaturday && !fought && fightNight) fault("Saturday's full card was not fought");
    wasSaturday = w.dayText == "Saturday";
    takeCard();
    if (o.corpusTitleNight && !titleNightKept && playerFightsForTitle()) {
      keepForCorpus();
      titleNightKept = true;
    }
    if (w.rankingSlot[1] != champion) {
      ++rep.champions;
      champion = w.rankingSlot[1];
    }
    if (!o.checkEveryDay) return;
    for (const std::string& f : checkWorld(w)) fault(f);
    if (w.month == lastMonth) return;
    lastMonth = w.month;
    ++months;
    // A save to the automatic slot and a validated load give back the same world.
    if (!autoSaveGame(w, s.clock, s.store)) return fault("the monthly automatic save failed");
    World loaded;
    if (!restoreGame(loaded, s.store, autoSaveSlot)) return fault("the monthly automatic save does not load");
    if (!(loaded == w)) fault("the monthly automatic save loads as another world");
    const fs::path file = s.store.pathOf(saveFileName(autoSaveSlot));
    if (saveTable(loaded, s.clock.localTime()).dump() != fileText(file))
      fault("the loaded world does not save back byte for byte");
    if (months % o.corpusEvery == 0) keepForCorpus();
  };

  while (w.year < endYear || (w.year == endYear && (w.month < endMonth || (w.month == endMonth && w.day < endDay)))) {
    s.wait(stepMs);
    sinceNewDay += stepMs;
    const std::string current = s.scene();
    if (current == scene::dailyUpdate.name) {
      bool shown = false;
      for (const std::string& t : s.texts()) shown = shown || t == offerPrompt;
      if (shown && !offerShowing) ++rep.offers;
      offerShowing = shown;
    }
    if (current == scene::game.name && dateLineText(w) != lastDate) {
      lastDate = dateLineText(w);
      sinceNewDay = 0;
      onNewDay();
    }
    if (manager) manager->act();
    if (current == scene::game.name) lastStable = stable();
    if (sinceNewDay > stallMs) {
      fault("no new day for ten minutes of game time, on " + current);
      break;
    }
  }
  rep.playerFights = w.player.TotalFights;
  rep.years = w.year - (endYear - o.years) - ((w.month < endMonth || (w.month == endMonth && w.day < endDay)) ? 1 : 0);
  rep.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return rep;
}

}  // namespace gm
