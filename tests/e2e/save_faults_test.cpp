#include <gtest/gtest.h>

#include <fstream>

#include "../support/file_text.h"
#include "model/save_table.h"
#include "shell_fixture.h"

namespace gm::testing {
namespace {

class SaveFaults : public ShellTest {
 protected:
  std::string fileText(int slot) const { return testing::fileText(file(slot)); }
  void writeFile(int slot, const std::string& text) const { std::ofstream(file(slot), std::ios::binary) << text; }
};

// A Saturday's automatic save that the disk refuses: the old automatic slot
// stays as it was, and the night goes on as if the save had been made.
TEST_F(SaveFaults, TheGameGoesOnWhenTheAutomaticSaveFails) {
  Session& s = start();
  newWorld();
  World& w = s.game.world;
  w.day = 18, w.dayText = "Saturday";
  ASSERT_TRUE(autoSaveGame(w, s.clock, s.store));
  const std::string old = fileText(3);
  for (auto step : {JsonStore::SaveStep::open, JsonStore::SaveStep::write, JsonStore::SaveStep::sync,
                    JsonStore::SaveStep::rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    s.store.failAt = [step](JsonStore::SaveStep at) { return at == step; };
    w.boxer[5].Wins += 1;  // the world has moved on since the last save
    toHub();
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s.tap("Advance\nGame"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("boxingGameSaveTableAuto.json is unchanged"), std::string::npos) << err;
    EXPECT_EQ(s.scene(), "scripts.pre_event_card");
    EXPECT_EQ(fileText(3), old);
  }
  s.store.failAt = nullptr;
  toHub();
  ASSERT_TRUE(s.tap("Advance\nGame"));
  EXPECT_EQ(worldFromSaveTable(nlohmann::json::parse(fileText(3))), w);
}

// A well-formed save whose names no screen could hold is not offered, and
// the one line on stderr says which text is at fault.
TEST_F(SaveFaults, ASaveWithAnOverlongTextShowsAsEmpty) {
  struct Case {
    const char* field;
    void (*damage)(World&);
  };
  const Case cases[] = {
      {"boxer[7].FirstName", [](World& w) { w.boxer[7].FirstName = std::string(1'000'000, 'a'); }},
      {"boxer[7].Surname", [](World& w) { w.boxer[7].Surname = std::string(nameBound + 1, 'b'); }},
      {"boxer[7].History[2].Opponent", [](World& w) { w.boxer[7].History[2].Opponent = std::string(500, 'c'); }},
      {"boxer[7].History[1].Note", [](World& w) { w.boxer[7].History[1].Note = std::string(noteBound + 1, 'd'); }},
      {"worldRecord[4].holder", [](World& w) { w.worldRecord[4].holder = std::string(fullNameBound + 1, 'e'); }},
      {"player.HighestRankName", [](World& w) { w.player.HighestRankName = std::string(1000, 'f'); }},
      {"boxer[7].FirstName", [](World& w) { w.boxer[7].FirstName = "Line\nbreak"; }},
  };
  Session& s = start(false, false);
  newWorld();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    World bad = s.game.world;
    c.damage(bad);
    writeFile(1, saveTable(bad).dump());
    ASSERT_TRUE(s.go("scripts.start"));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s.go("scripts.start_load_game"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(slotText(1), "SLOT 1 - EMPTY");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err.substr(0, 300);
    EXPECT_NE(err.find(c.field), std::string::npos) << err.substr(0, 300);
    EXPECT_LT(err.size(), 300u);
  }
  // The longest texts the bounds allow load and show.
  World longest = s.game.world;
  longest.boxer[longest.rankingSlot[1]].FirstName = std::string(nameBound, 'W');
  longest.boxer[longest.rankingSlot[1]].Surname = std::string(nameBound, 'W');
  writeFile(1, saveTable(longest).dump());
  ASSERT_TRUE(s.go("scripts.start"));
  ASSERT_TRUE(s.go("scripts.start_load_game"));
  EXPECT_EQ(slotText(1).rfind("SLOT 1 - MANUAL SAVE", 0), 0u);
  ASSERT_TRUE(restoreGame(s.game.world, s.store, 1));
  s.game.handover.pageStart = 1;
  ASSERT_TRUE(s.go("scripts.display_rankings"));
  bool shown = false;
  for (auto& t : s.texts()) shown = shown || t.find(std::string(nameBound, 'W')) != std::string::npos;
  EXPECT_TRUE(shown);
}

// A file of the right shape whose bouts overlap is refused whole.
TEST_F(SaveFaults, ASaveThatBooksABoxerTwiceIsRefused) {
  Session& s = start();
  newWorld();
  World bad = s.game.world;
  bad.redFighter[6] = bad.redFighter[1];
  bad.blueFighter[6] = bad.blueFighter[2];
  bad.matchesBooked[2] = 1;
  writeFile(2, saveTable(bad).dump());
  const World before = s.game.world;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(restoreGame(s.game.world, s.store, 2));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("stands in bout slots 1 and 6"), std::string::npos) << err;
  EXPECT_EQ(s.game.world, before);
}

}  // namespace
}  // namespace gm::testing
