/*
 * Exercises the save slots through real files: saving, reading labels, restoring, and what happens
 * when a file is broken, missing or only half replaced. The fixture gives each test an empty
 * folder, a store on it, a started game and a clock set to a fixed moment, so label texts and file
 * contents can be compared exactly. Many tests save first, then disturb the file or the world, and
 * then compare whole worlds or whole texts. The last two tests need no files and check how booking
 * flags and the stable's count are repaired.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

#include "../support/file_text.h"
#include "../support/new_game.h"
#include "engine/clock.h"
#include "engine/store.h"
#include "model/save_table.h"
#include "rules/booking.h"
#include "saves/saves.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

class Slots : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::testFolder("saves");
    // Files left by a run that ended before TearDown would otherwise make slots look filled, so
    // the folder is cleared before the store is opened on it.
    fs::remove_all(dir_);
    store_ = std::make_unique<JsonStore>(dir_);
    game_.sign(95);
    game_.firstCard();
    int64_t epoch = 0;
    // A fatal failure in SetUp skips the test body, so no test runs with the clock at a wrong
    // time.
    ASSERT_TRUE(parseLocalTime("2021-03-07 09:05:30", epoch));
    clock_.setStart(epoch);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string fileText(int slot) const { return testing::fileText(store_->pathOf(saveFileName(slot))); }
  // Writes past the store, so a test can put any bytes into a slot. The temporary stream closes at
  // the end of the statement, which puts the text on disk before the next read.
  void writeFile(int slot, const std::string& text) {
    std::ofstream(store_->pathOf(saveFileName(slot)), std::ios::binary) << text;
  }

  fs::path dir_;
  std::unique_ptr<JsonStore> store_;
  testing::NewGame game_{31};
  ManualClock clock_;
};

TEST(SaveFileName, TheThreeFiles) {
  EXPECT_EQ(saveFileName(1), "boxingGameSaveTable1.json");
  EXPECT_EQ(saveFileName(2), "boxingGameSaveTable2.json");
  EXPECT_EQ(saveFileName(3), "boxingGameSaveTableAuto.json");
}

TEST_F(Slots, EmptyLabels) {
  const auto labels = readSlotLabels(*store_, {1, 2, 3});
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].text, "SLOT 1 - EMPTY");
  EXPECT_EQ(labels[1].text, "SLOT 2 - EMPTY");
  EXPECT_EQ(labels[2].text, "SLOT 3 - EMPTY");
  for (const auto& l : labels) EXPECT_FALSE(l.exists);
}

TEST_F(Slots, LabelsOfSavedSlots) {
  World& w = game_.world;
  // Only the day and its name are set here; the 4.2015 in the expected labels comes from the new
  // game.
  w.dayText = "Saturday";
  w.day = 18;
  // The automatic save goes to slot 3, as the third label below shows.
  ASSERT_TRUE(autoSaveGame(w, clock_, *store_));
  ASSERT_TRUE(saveGameToSlot(w, clock_, *store_, 2));
  const auto labels = readSlotLabels(*store_, {1, 2, 3});
  EXPECT_EQ(labels[0].text, "SLOT 1 - EMPTY");
  EXPECT_TRUE(labels[1].exists);
  EXPECT_EQ(labels[1].text, "SLOT 2 - MANUAL SAVE\nGame Date: Saturday 18.4.2015\nDate Saved: 7.3.2021 09:05:30");
  EXPECT_EQ(labels[2].text, "SLOT 3 - AUTO SAVE\nGame Date: Saturday 18.4.2015\nDate Saved: 7.3.2021 09:05:30");
  ASSERT_TRUE(saveGameToSlot(w, clock_, *store_, 1));
  EXPECT_EQ(readSlotLabels(*store_, {1})[0].text,
            "SLOT 1 - MANUAL SAVE\nGame Date: Saturday 18.4.2015\nDate Saved: 7.3.2021 09:05:30");
  const auto two = readSlotLabels(*store_, {1, 2});
  ASSERT_EQ(two.size(), 2u);
  // Labels come back in the order asked for, and each carries its slot number, so a caller need
  // not work it out from the index.
  EXPECT_EQ(two[1].slot, 2);
}

TEST_F(Slots, SaveLoadSaveGivesTheSameFile) {
  ASSERT_TRUE(saveGameToSlot(game_.world, clock_, *store_, 1));
  const std::string first = fileText(1);
  World loaded;
  ASSERT_TRUE(restoreGame(loaded, *store_, 1));
  EXPECT_EQ(loaded, game_.world);
  ASSERT_TRUE(saveGameToSlot(loaded, clock_, *store_, 1));
  // The file also holds the moment of saving. The texts can match only because the clock is not
  // moved between the two saves.
  EXPECT_EQ(fileText(1), first);
}

TEST_F(Slots, BrokenFilesShowEmptyCannotLoadAndStayOnDisk) {
  ASSERT_TRUE(saveGameToSlot(game_.world, clock_, *store_, 1));
  const std::string good = fileText(1);
  nlohmann::json missing = nlohmann::json::parse(good);
  missing.erase("worldRecord");
  nlohmann::json badLicence = nlohmann::json::parse(good);
  // Still well-formed JSON with every key in place, so only a check of the value itself can refuse
  // it.
  badLicence["blueFighter"][2] = 250;
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 bytes(4);
  std::string noise(3000, '\0');
  for (char& c : noise) c = static_cast<char>(bytes());

  const std::pair<const char*, std::string> files[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"random bytes", noise},
      {"missing key", missing.dump()},
      {"licence 250", badLicence.dump()},
      {"empty file", ""},
  };
  for (const auto& [what, text] : files) {
    SCOPED_TRACE(what);
    writeFile(2, text);
    const auto labels = readSlotLabels(*store_, {2});
    EXPECT_FALSE(labels[0].exists);
    EXPECT_EQ(labels[0].text, "SLOT 2 - EMPTY");
    World memory = game_.world;
    // Makes the world in memory differ from the save that the broken files were made from. A
    // restore that copied some boxers before refusing would lose the 77.
    memory.boxer[1].Wins = 77;  // something the file cannot hold
    const World before = memory;
    EXPECT_FALSE(restoreGame(memory, *store_, 2));
    EXPECT_EQ(memory, before);
    EXPECT_EQ(fileText(2), text) << "left untouched on disk";
  }
}

TEST_F(Slots, MissingSlotCannotBeLoaded) {
  World memory = game_.world;
  EXPECT_FALSE(restoreGame(memory, *store_, 3));
  EXPECT_EQ(memory, game_.world);
}

TEST_F(Slots, InterruptedSaveKeepsTheOldFile) {
  ASSERT_TRUE(saveGameToSlot(game_.world, clock_, *store_, 3));
  const std::string old = fileText(3);
  World later = game_.world;
  // The later world differs in its day, so the file shows which of the two saves it holds.
  later.day = 13;
  later.dayText = "Monday";
  // Returning false stops the save just before the new file would take the old one's place.
  store_->beforeRename = [] { return false; };
  EXPECT_FALSE(autoSaveGame(later, clock_, *store_));
  store_->beforeRename = nullptr;
  EXPECT_EQ(fileText(3), old);
  World loaded;
  ASSERT_TRUE(restoreGame(loaded, *store_, 3));
  EXPECT_EQ(loaded.dayText, "Sunday");
}

TEST_F(Slots, RestoreReplacesTheWorldAsAWhole) {
  ASSERT_TRUE(saveGameToSlot(game_.world, clock_, *store_, 1));
  testing::NewGame other(99);
  // A game from another seed, without the signing and the first card, so anything the restore
  // failed to replace would break the comparison.
  World memory = other.world;
  ASSERT_TRUE(restoreGame(memory, *store_, 1));
  EXPECT_EQ(memory, game_.world);
}

TEST(RecheckMatchBooked, OnlyEverClearsAFlag) {
  World w;
  w.boxer[4].MatchBooked = 1;  // stands nowhere: cleared
  w.boxer[5].MatchBooked = 1;  // stands in a blue corner: kept
  w.blueFighter[17] = 5;
  w.boxer[6].MatchBooked = 0;  // stands in a red corner but saved unbooked: left at 0
  w.redFighter[2] = 6;
  // What the check decides, asked without writing.
  for (int l : {4, 5, 6}) EXPECT_EQ(stillBooked(w, l), l == 5) << l;
  for (int l : {4, 5, 6}) recheckMatchBooked(w, l);
  EXPECT_EQ(w.boxer[4].MatchBooked, 0);
  EXPECT_EQ(w.boxer[5].MatchBooked, 1);
  EXPECT_EQ(w.boxer[6].MatchBooked, 0);
}

TEST(RepairMatchBookings, RecountsTheStableWithoutMovingPlaces) {
  World w;
  w.player.stableFighter[1] = 12;
  w.player.stableFighter[3] = 47;
  // One too many on purpose: only places 1 and 3 are filled, so the recount has to bring 3 down to
  // 2.
  w.player.stableFighters = 3;
  w.boxer[8].MatchBooked = 1;
  repairMatchBookings(w);
  EXPECT_EQ(w.player.stableFighters, 2);
  EXPECT_EQ(w.player.stableFighter[1], 12);
  // The gap stays open: 47 keeps place 3 and does not move up into place 2.
  EXPECT_EQ(w.player.stableFighter[2], 999);
  EXPECT_EQ(w.player.stableFighter[3], 47);
  EXPECT_EQ(w.boxer[8].MatchBooked, 0);
}

}  // namespace
}  // namespace gm
