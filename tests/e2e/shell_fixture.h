#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/session.h"
#include "engine/clock.h"
#include "saves/saves.h"
#include "rules/world_gen.h"

namespace gm::testing {

// A whole game on virtual time with its own data folder. Scenes that other
// parts of the game build are stood in for by empty scenes of the same name,
// so a test sees where a screen leads without running what comes after.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("glovemont_e2e_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    s_.reset();
    std::filesystem::remove_all(dir_);
  }

  Session& start(bool autoplay = false, bool standIns = true) {
    SessionOptions o;
    o.dataDir = dir_;
    o.seed = 20150412;
    o.nowEpoch = 1700000000;
    o.autoplay = autoplay;
    s_ = std::make_unique<Session>(o);
    if (!standIns) return *s_;
    for (const char* name : {"scripts.daily_update", "scripts.pre_event_card", "scripts.player_manager_stats",
                             "scripts.show_calendar", "scripts.display_rankings", "scripts.display_records",
                             "scripts.show_stable", "scripts.run_card"})
      s_->engine.scenes().add(name, [] { return std::make_unique<Scene>(); });
    return *s_;
  }

  // The world a new game leaves on the hub: generated, its first card booked.
  void newWorld() {
    Game& g = s_->game;
    generateWorld(g.world, g.random, g.clock);
    const FirstCard card = calculateInitialCards(g.world, g.random);
    g.handover.eventIndex = card.eventIndex;
    ASSERT_EQ(card.booked, 5);
  }

  void toHub() {
    ASSERT_TRUE(s_->go("scripts.game"));
    ASSERT_EQ(s_->scene(), "scripts.game");
  }

  // The events logged from index `from` on.
  std::vector<std::string> eventsFrom(size_t from) const {
    const auto& e = s_->events();
    return {e.begin() + static_cast<long>(std::min(from, e.size())), e.end()};
  }
  int count(const std::string& event) const {
    return static_cast<int>(std::count(s_->events().begin(), s_->events().end(), event));
  }
  int adCalls(const std::string& call) const {
    return static_cast<int>(std::count(s_->ads.calls.begin(), s_->ads.calls.end(), call));
  }
  bool fileExists(int slot) const { return std::filesystem::exists(dir_ / saveFileName(slot)); }
  std::filesystem::path file(int slot) const { return dir_ / saveFileName(slot); }

  // The label of slot n on the screen now.
  std::string slotText(int n) {
    const std::string head = "SLOT " + std::to_string(n) + " - ";
    for (auto& t : s_->texts())
      if (t.rfind(head, 0) == 0) return t;
    ADD_FAILURE() << "no label for slot " << n;
    return {};
  }

  ButtonInfo button(const std::string& label) {
    for (auto& b : s_->buttons())
      if (b.label == label) return b;
    ADD_FAILURE() << "no button " << label;
    return {};
  }

  std::filesystem::path dir_;
  std::unique_ptr<Session> s_;
};

}  // namespace gm::testing
