#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/new_game.h"
#include "../support/screen_texts.h"
#include "rules/contracts.h"
#include "shell_fixture.h"

namespace gm::testing {

// A seeded new game on the Saturday of its first card, with the real scenes
// of the night; a scene that is not built yet is stood in for by an empty one.
class NightTest : public ShellTest {
 protected:
  Session& setUpNight(uint64_t seed = 77, bool autoplay = false) {
    Session& s = start(autoplay, false);
    standIn({"scripts.daily_update", "scripts.post_fight_tasks", "scripts.run_card", "scripts.show_stable"});
    NewGame ng(seed);
    EXPECT_EQ(ng.firstCard(), 5);
    s.game.world = ng.world;
    World& w = s.game.world;
    w.day = w.worldEvent[1].Day, w.month = w.worldEvent[1].Month, w.year = w.worldEvent[1].Year;
    w.dayText = "Saturday";
    return s;
  }

  void standIn(std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (!s_->engine.scenes().has(n)) s_->engine.scenes().add(n, [] { return std::make_unique<Scene>(); });
  }

  World& world() { return s_->game.world; }
  Handover& handover() { return s_->game.handover; }
  Boxer& red(int slot) { return world().boxer[world().redFighter[slot]]; }
  Boxer& blue(int slot) { return world().boxer[world().blueFighter[slot]]; }
  Boxer& ranked(int r) { return world().boxer[world().rankingSlot[r]]; }

  void show(const std::string& scene) {
    ASSERT_TRUE(s_->go(scene)) << scene;
    s_->wait(20);
    ASSERT_EQ(s_->scene(), scene);
  }

  // Exchanges two boxers' places in the ranking, as an upset would.
  void swapRankings(Boxer& a, Boxer& b) {
    std::swap(a.Ranking, b.Ranking);
    world().rankingSlot[a.Ranking] = a.LicenseNo;
    world().rankingSlot[b.Ranking] = b.LicenseNo;
  }
  // Makes boxer b the champion.
  void crown(Boxer& b) { swapRankings(b, ranked(1)); }

  // Signs b to the player, or with another PlayerStable (333: a former stable
  // boxer) only marks him so.
  void signToPlayer(Boxer& b, int playerStable = 1) {
    if (playerStable == 1)
      signToStable(world(), b.LicenseNo);
    else
      b.PlayerStable = playerStable;
  }

  // The first visible text that equals t (nullptr when none shows), and the
  // same for a test that reads it.
  const Text* text(const std::string& t) { return findText(s_->engine, t); }
  const Text& shown(const std::string& t) { return shownText(s_->engine, t); }
  bool hasButton(const std::string& label) {
    for (auto& b : s_->buttons())
      if (b.label == label) return true;
    return false;
  }
  int visibleImages(const std::string& path) {
    int n = 0;
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      if (auto i = dynamic_cast<const Image*>(&o); i && i->shownOnScreen() && i->path() == path) ++n;
    });
    return n;
  }

  // The scenes shown, in order, while ms of virtual time pass, frame by frame.
  std::vector<std::string> road(double ms) {
    std::vector<std::string> seen{s_->scene()};
    const double end = s_->engine.nowMs() + ms;
    while (s_->engine.nowMs() < end) {
      s_->wait(1000.0 / 60);
      if (s_->scene() != seen.back()) seen.push_back(s_->scene());
    }
    return seen;
  }
};

}  // namespace gm::testing
