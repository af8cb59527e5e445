#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "../support/hostile_files.h"
#include "model/save_table.h"
#include "shell_fixture.h"

namespace gm::testing {
namespace {

namespace fs = std::filesystem;

// What may stand in a slot's place that the load refuses: the files that are
// no save at all, and saves whose values play never writes.
struct BadSlot {
  std::string what;
  std::function<void(const fs::path&)> make;
  std::string refusal;  // in the one line on stderr
};

std::vector<BadSlot> badSlots(const World& good) {
  std::vector<BadSlot> slots;
  for (const HostileFile& h : hostileFiles()) slots.push_back({h.what, h.make, h.refusal});
  auto saved = [good](std::function<void(World&)> damage) {
    return [good, damage](const fs::path& p) {
      World w = good;
      damage(w);
      std::ofstream(p, std::ios::binary) << saveTable(w).dump();
    };
  };
  slots.push_back({"a billion wins, losses and draws",
                   saved([](World& w) { w.boxer[1].Wins = w.boxer[1].Losses = w.boxer[1].Draws = 1000000000; }),
                   "boxer[1].Wins"});
  slots.push_back({"born in year 1e9, aged 200",
                   saved([](World& w) { w.boxer[1].BirthYear = 1000000000, w.boxer[1].Age = 200; }),
                   "boxer[1].BirthYear"});
  slots.push_back({"aged 200", saved([](World& w) { w.boxer[1].Age = 200; }), "boxer[1].Age is 200"});
  slots.push_back({"a KO percentage of 101", saved([](World& w) { w.player.TotalKOPercent = 101; }),
                   "player.TotalKOPercent"});
  slots.push_back({"a save cut short",
                   [good](const fs::path& p) {
                     const std::string text = saveTable(good).dump();
                     std::ofstream(p, std::ios::binary) << text.substr(0, text.size() / 3);
                   },
                   "is not a readable save"});
  slots.push_back({"a later version's save with a key of its own",
                   [good](const fs::path& p) {
                     nlohmann::json t = saveTable(good);
                     t["saveVersion"] = 3;
                     std::ofstream(p, std::ios::binary) << t.dump();
                   },
                   "has 24 members instead of 23"});
  return slots;
}

class HostileSlots : public ShellTest {
 protected:
  static int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }
  // The kept copies of a slot's file.
  std::vector<std::string> kept(int slot) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string n = e.path().filename().string();
      if (n.rfind(saveFileName(slot) + ".damaged-", 0) == 0) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  void saveFromTheScreen(int slot) {
    toHub();
    ASSERT_TRUE(s_->tap("Game\nMenu"));
    ASSERT_TRUE(s_->tap("Save"));
    if (slot != 1) {
      ASSERT_TRUE(s_->tap(slotText(slot)));
    }
    ASSERT_TRUE(s_->tap("Save"));
    ASSERT_TRUE(s_->tap("Confirm\n  Save\nSlot " + std::to_string(slot) + "?"));
  }
};

// Both load screens come up over slots that stall, exhaust or overflow a
// careless reader: each such slot shows as empty and cannot be loaded, one
// line on stderr names its file and why, and nothing on disk changes. A good
// save beside them still loads.
TEST_F(HostileSlots, TheLoadScreensShowEveryRefusedSlotAsEmptyAndTouchNothing) {
  HangGuard guard;
  Session& s = start();
  newWorld();
  const World good = s.game.world;
  const std::vector<BadSlot> bad = badSlots(good);
  const World unmade;
  constexpr int valid = -1;
  // Each arrangement puts a bad slot, or a good save, in slots 1 to 3.
  std::vector<std::vector<int>> arrangements;
  for (int i = 0; i < static_cast<int>(bad.size()); i += 2)
    arrangements.push_back({i, i + 1 < static_cast<int>(bad.size()) ? i + 1 : valid, valid});
  arrangements.push_back({0, 1, 4});  // a FIFO, a device and 200 MB at once
  for (const auto& arrangement : arrangements) {
    for (const char* screen : {"scripts.start_load_game", "scripts.load_screen"}) {
      std::string names;
      for (int k : arrangement) names += (k == valid ? std::string("a good save") : bad[static_cast<size_t>(k)].what) + ", ";
      SCOPED_TRACE(std::string(screen) + " over " + names);
      for (int n = 1; n <= 3; ++n) {
        fs::remove_all(file(n));
        const int k = arrangement[static_cast<size_t>(n - 1)];
        if (k == valid) ASSERT_TRUE(saveGameToSlot(good, s.clock, s.store, n));
        else bad[static_cast<size_t>(k)].make(file(n));
      }
      const std::string disk = folderSnapshot(dir_);
      s.game.world = good;
      ::testing::internal::CaptureStderr();
      const bool shown = s.go(screen);
      s.wait(20);
      const std::string err = ::testing::internal::GetCapturedStderr();
      ASSERT_TRUE(shown);
      int refused = 0;
      for (int n = 1; n <= 3; ++n) {
        const int k = arrangement[static_cast<size_t>(n - 1)];
        if (k == valid) {
          EXPECT_EQ(slotText(n).rfind("SLOT " + std::to_string(n) + " - ", 0), 0u);
          EXPECT_EQ(slotText(n).find("EMPTY"), std::string::npos) << slotText(n);
          continue;
        }
        ++refused;
        EXPECT_EQ(slotText(n), "SLOT " + std::to_string(n) + " - EMPTY");
        EXPECT_NE(err.find(saveFileName(n) + " "), std::string::npos) << err;
        EXPECT_NE(err.find(bad[static_cast<size_t>(k)].refusal), std::string::npos) << err;
      }
      EXPECT_EQ(lines(err), refused) << err;
      // Slot 1 is refused: "Load" does nothing.
      ::testing::internal::CaptureStderr();
      ASSERT_TRUE(s.tap("Load"));
      ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(s.scene(), screen);
      EXPECT_FALSE(s.hasText("Confirm\n  Load\nSlot 1?"));
      EXPECT_EQ(folderSnapshot(dir_), disk);
      if (arrangement[2] != valid) continue;
      // The good save in slot 3 loads.
      s.game.world = unmade;
      ASSERT_TRUE(s.tap(slotText(3)));
      ASSERT_TRUE(s.tap("Load"));
      if (std::string(screen) == "scripts.load_screen") {
        ASSERT_TRUE(s.tap("Confirm\n  Load\nSlot 3?"));
      }
      EXPECT_EQ(s.game.world.boxer, good.boxer);
      EXPECT_EQ(folderSnapshot(dir_), disk);
    }
  }
}

// A save over a slot whose file the load refuses keeps that file beside it,
// under a name of its own and never over an earlier kept file, with one line
// on stderr naming it; the screens show only what they always show.
TEST_F(HostileSlots, ASaveOverARefusedSlotKeepsItsFileAside) {
  HangGuard guard;
  Session& s = start();
  newWorld();
  const World good = s.game.world;
  const std::regex keptName(R"(boxingGameSaveTable1\.json\.damaged-\d{8}-\d{6}(-2)?)");
  for (const BadSlot& b : badSlots(good)) {
    SCOPED_TRACE(b.what);
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    b.make(file(1));
    const std::string first = snapshot(file(1));
    ::testing::internal::CaptureStderr();
    saveFromTheScreen(1);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(slotText(1).rfind("SLOT 1 - MANUAL SAVE\n", 0), 0u) << slotText(1);
    for (const std::string& t : s.texts()) EXPECT_EQ(t.find("damaged"), std::string::npos) << t;
    std::vector<std::string> names = kept(1);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], keptName)) << names[0];
    EXPECT_EQ(snapshot(dir_ / names[0]), first) << "the same file, kept as it was";
    // One line when the save screen read the slot, one when the save kept it.
    EXPECT_EQ(lines(err), 2) << err;
    EXPECT_NE(err.find("it is kept as " + names[0] + " before the save replaces it"), std::string::npos) << err;
    EXPECT_NE(err.find(b.refusal), std::string::npos) << err;
    std::optional<World> saved = worldFromSave(*s.store.load(saveFileName(1)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, s.game.world);

    // Damaged again within the same second: kept under a second name, the first untouched.
    const std::string firstKept = snapshot(dir_ / names[0]);
    fs::remove_all(file(1));
    b.make(file(1));
    ::testing::internal::CaptureStderr();
    saveFromTheScreen(1);
    err = ::testing::internal::GetCapturedStderr();
    names = kept(1);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], names[0] + "-2");
    EXPECT_EQ(snapshot(dir_ / names[0]), firstKept);
    EXPECT_NE(err.find("it is kept as " + names[1]), std::string::npos) << err;
  }
  // A good save, or none, is saved over with nothing kept.
  for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
  saveFromTheScreen(1);
  saveFromTheScreen(1);
  EXPECT_TRUE(kept(1).empty());
}

// The automatic save keeps a refused automatic slot aside just the same.
TEST_F(HostileSlots, TheAutomaticSaveKeepsARefusedSlotAside) {
  HangGuard guard;
  Session& s = start();
  newWorld();
  std::ofstream(file(autoSaveSlot), std::ios::binary) << "{\"player\": ";
  toHub();
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(s.tap("Advance\nGame"));  // a Sunday: the automatic slot is written first
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::vector<std::string> names = kept(autoSaveSlot);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_NE(err.find("boxingGameSaveTableAuto.json is not a readable save"), std::string::npos) << err;
  EXPECT_NE(err.find("it is kept as " + names[0]), std::string::npos) << err;
  std::ifstream in(dir_ / names[0], std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{\"player\": ");
  EXPECT_TRUE(worldFromSave(*s.store.load(saveFileName(autoSaveSlot))));
}

}  // namespace
}  // namespace gm::testing
