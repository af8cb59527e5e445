#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include <unistd.h>

#include "../support/closed_folder.h"
#include "../support/file_text.h"
#include "../support/full_folder.h"
#include "engine/store.h"

namespace gm {

using testing::fileText;

namespace {

namespace fs = std::filesystem;
using Step = JsonStore::SaveStep;

class FailingStore : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::testFolder("failing_store");
    fs::remove_all(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_);
  }
  // Nothing but the slot file itself is left in the folder.
  void expectOnlyTheSlotFile() const {
    for (auto& e : fs::directory_iterator(dir_)) EXPECT_EQ(e.path().filename(), "slot.json") << e.path();
  }
  fs::path dir_;
  const nlohmann::json before{{"game", "before"}}, after{{"game", "after"}};
};

// Every step of a save may fail: the save says so on one line, naming the
// step and the system's reason, the previous file stays whole, no temporary
// file is left behind, and the next save works again.
TEST_F(FailingStore, EachFailedStepKeepsThePreviousFileAndReportsTheFailure) {
  struct Case {
    Step step;
    std::string said;  // what the line says of the step
    int reason;        // what the system would have said
  };
  const std::string temp = (dir_ / "slot.json.tmp-").string();
  const Case cases[] = {
      {Step::open, "glovemont: cannot create a file for slot.json in " + dir_.string(), EACCES},
      {Step::write, "glovemont: writing " + temp, ENOSPC},
      {Step::sync, "glovemont: syncing " + temp, EIO},
      {Step::rename, "glovemont: cannot replace " + (dir_ / "slot.json").string(), ENOSPC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    JsonStore store(dir_);
    ASSERT_TRUE(store.save(before, "slot.json"));
    const std::string old = fileText(store.pathOf("slot.json"));
    std::vector<Step> asked;
    store.failAt = [&](Step s) {
      asked.push_back(s);
      return s == c.step;
    };
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.save(after, "slot.json"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    EXPECT_NE(err.find("(" + std::string(std::strerror(c.reason)) + "); slot.json is unchanged\n"), std::string::npos)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(asked.back(), c.step) << "the save stops at the failed step";
    EXPECT_EQ(fileText(store.pathOf("slot.json")), old);
    EXPECT_EQ(store.load("slot.json"), before);
    expectOnlyTheSlotFile();

    store.failAt = nullptr;
    EXPECT_TRUE(store.save(after, "slot.json"));
    EXPECT_EQ(store.load("slot.json"), after);
    fs::remove_all(dir_);
  }
}

// A folder on a disk that is really full: the write's line names the
// system's own reason, the previous file stays whole, the half-written
// temporary file is gone, and once there is room again the same save works.
TEST_F(FailingStore, ASaveIntoAFullFolderNamesTheReason) {
  fs::create_directories(dir_);
  testing::FullFolder full(dir_);
  ASSERT_TRUE(full.full) << full.fallback;
  if (!full.fallback.empty()) std::cerr << "the disk cannot be filled: " << full.fallback << "\n";
  JsonStore store(dir_);
  ASSERT_TRUE(store.save(before, "slot.json"));
  const std::string old = fileText(store.pathOf("slot.json"));
  const nlohmann::json large{{"game", std::string(200 << 10, 'x')}};  // about a real save's size
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.save(large, "slot.json"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("glovemont: writing " + (dir_ / "slot.json.tmp-").string()), std::string::npos) << err;
  EXPECT_NE(err.find("(" + std::string(std::strerror(full.reason)) + "); slot.json is unchanged\n"), std::string::npos)
      << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(fileText(store.pathOf("slot.json")), old);
  EXPECT_EQ(store.load("slot.json"), before);
  expectOnlyTheSlotFile();

  ASSERT_TRUE(full.makeRoom());
  EXPECT_TRUE(store.save(large, "slot.json"));
  EXPECT_EQ(store.load("slot.json"), large);
  expectOnlyTheSlotFile();
}

// A refused file that a save keeps aside is linked under its kept name, or
// moved there on a file system without hard links. When the save then fails,
// its line says where the old file is: under its own name still, or only
// under the kept one. Nothing else is left in the folder.
TEST_F(FailingStore, AFailedSaveSaysWhereAFileKeptAsideNowIs) {
  const std::string damaged = "{\"player\": ";
  const KeepOld keep{"slot.json.damaged-20270105-041500", "is not a readable save"};
  for (bool hardLinks : {true, false}) {
    SCOPED_TRACE(hardLinks ? "with hard links" : "without hard links");
    fs::create_directories(dir_);
    std::ofstream(dir_ / "slot.json", std::ios::binary) << damaged;
    JsonStore store(dir_);
    store.failAt = [hardLinks](Step s) { return s == Step::rename || (!hardLinks && s == Step::link); };
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.save(after, "slot.json", &keep));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("glovemont: slot.json is not a readable save; it is kept as " + keep.as), std::string::npos)
        << err;
    const std::string reason = "(" + std::string(std::strerror(ENOSPC)) + "); ";
    if (hardLinks) {
      EXPECT_NE(err.find(reason + "slot.json is unchanged\n"), std::string::npos) << err;
      EXPECT_EQ(fileText(dir_ / "slot.json"), damaged);
    } else {
      EXPECT_NE(err.find(reason + "the old slot.json was moved aside and now stands as " + keep.as + "\n"),
                std::string::npos)
          << err;
      EXPECT_EQ(err.find("is unchanged"), std::string::npos) << err;
      EXPECT_FALSE(fs::exists(dir_ / "slot.json"));
    }
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_EQ(fileText(dir_ / keep.as), damaged);
    for (auto& e : fs::directory_iterator(dir_)) {
      const std::string n = e.path().filename().string();
      EXPECT_TRUE(n == keep.as || (hardLinks && n == "slot.json")) << n;
    }

    store.failAt = nullptr;
    EXPECT_TRUE(store.save(after, "slot.json"));
    EXPECT_EQ(store.load("slot.json"), after);
    EXPECT_EQ(fileText(dir_ / keep.as), damaged);
    fs::remove_all(dir_);
  }
}

TEST_F(FailingStore, AFileWhereTheFolderShouldBe) {
  // SetUp removed dir_, so its path is free for a plain file. The temporary stream closes at the
  // end of the statement, so the text is on disk before the store is built.
  std::ofstream(dir_) << "not a folder";
  ::testing::internal::CaptureStderr();
  JsonStore store(dir_);
  EXPECT_FALSE(store.save(after, "slot.json"));
  EXPECT_FALSE(store.load("slot.json").has_value());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("is unchanged"), std::string::npos) << err;
  EXPECT_EQ(fileText(dir_), "not a folder");
}

TEST_F(FailingStore, AFolderWhereTheSlotFileShouldBe) {
  JsonStore store(dir_);
  fs::create_directories(dir_ / "slot.json" / "inside");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.save(after, "slot.json"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot replace"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_directory(dir_ / "slot.json" / "inside"));
  expectOnlyTheSlotFile();
}

// A folder that takes no file: closed for root too (immutable), else the
// store's injected failure at the open.
TEST_F(FailingStore, AClosedFolder) {
  JsonStore store(dir_);
  ASSERT_TRUE(store.save(before, "slot.json"));
  testing::ClosedFolder closed(dir_);
  if (!closed.closed) {
    std::cerr << "the folder cannot be closed (" << closed.why << "); the failure is injected\n";
    store.failAt = [](Step s) { return s == Step::open; };
  }
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.save(after, "slot.json"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("slot.json is unchanged"), std::string::npos) << err;
  closed.open();
  EXPECT_EQ(store.load("slot.json"), before);
  expectOnlyTheSlotFile();
}

// The folder is synced once the new file stands under the slot's name, so
// a power cut cannot lose the name. When that sync fails, the file is in
// place all the same: the save is true, and one line says what is at risk.
TEST_F(FailingStore, TheFolderIsSyncedAfterTheRename) {
  for (bool syncFails : {false, true}) {
    SCOPED_TRACE(syncFails);
    JsonStore store(dir_);
    ASSERT_TRUE(store.save(before, "slot.json"));
    std::vector<Step> asked;
    store.failAt = [&](Step s) {
      asked.push_back(s);
      return syncFails && s == Step::syncFolder;
    };
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(store.save(after, "slot.json"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(asked, (std::vector<Step>{Step::open, Step::write, Step::sync, Step::rename, Step::syncFolder}));
    if (syncFails) {
      EXPECT_NE(err.find("slot.json is saved, but the data folder"), std::string::npos) << err;
      EXPECT_NE(err.find("the save may not survive a power cut"), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    } else {
      EXPECT_EQ(err, "");
    }
    EXPECT_EQ(store.load("slot.json"), after);
    expectOnlyTheSlotFile();
    fs::remove_all(dir_);
  }
}

}  // namespace
}  // namespace gm
