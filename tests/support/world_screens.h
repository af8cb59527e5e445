#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/session.h"
#include "handover_print.h"
#include "rules/world_gen.h"

namespace gm::testing {

// A headless game with a freshly generated world, for the screens that show it.
struct WorldScreens : ::testing::Test {
  std::filesystem::path dir;
  std::unique_ptr<Session> s;

  SessionOptions options() {
    SessionOptions o;
    o.dataDir = dir;
    o.seed = 11;
    o.nowEpoch = 1700000000;
    return o;
  }
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("glovemont-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    s = std::make_unique<Session>(options());
    generateWorld(world(), s->game.random, s->game.clock);
  }
  void TearDown() override {
    s.reset();
    std::filesystem::remove_all(dir);
  }

  // Scenes that later work builds are stood in for by an empty scene, so a
  // test can see that a button leads there.
  void standIn(std::initializer_list<const char*> names) {
    struct Arrival : Scene {};
    for (const char* n : names)
      if (!s->engine.scenes().has(n)) s->engine.scenes().add(n, [] { return std::make_unique<Arrival>(); });
  }

  World& world() { return s->game.world; }
  Handover& handover() { return s->game.handover; }
  Boxer& ranked(int r) { return world().boxer[world().rankingSlot[r]]; }
  void show(const std::string& scene) {
    ASSERT_TRUE(s->go(scene)) << scene;
    s->wait(50);
    ASSERT_EQ(s->scene(), scene);
  }
  int countButtons(const std::string& label) {
    int n = 0;
    for (auto& b : s->buttons()) n += b.label == label;
    return n;
  }
  std::vector<ButtonInfo> buttonsLabelled(const std::string& label) {
    std::vector<ButtonInfo> out;
    for (auto& b : s->buttons())
      if (b.label == label) out.push_back(b);
    return out;
  }
  // The centre of the first visible text that equals t (y < 0 when none).
  std::pair<float, float> textAt(const std::string& t) {
    std::pair<float, float> at{-1, -1};
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto txt = dynamic_cast<const Text*>(&o);
      if (at.second < 0 && txt && txt->shownOnScreen() && txt->text() == t) {
        const Rect r = o.bounds();
        at = {r.x + r.w / 2, r.y + r.h / 2};
      }
    });
    return at;
  }
};

}  // namespace gm::testing
