#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/file_text.h"
#include "../support/hostile_files.h"
#include "engine/store.h"

namespace gm {
namespace {

namespace fs = std::filesystem;
using testing::fileText;
using testing::HangGuard;
using testing::snapshot;

// Two games, or one game and what a killed one left, on one data folder.
class SharedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::testFolder("shared_folder");
    elsewhere_ = dir_.string() + "_elsewhere";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    fs::remove(elsewhere_);
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_, elsewhere_;
};

// Large enough that writing one takes a while.
nlohmann::json tableOf(int who, int n) {
  return {{"who", who}, {"n", n}, {"pad", std::string(20000, static_cast<char>('a' + who))}};
}

// Which game's which save a table is, when it is one of them whole.
std::string whose(const std::optional<nlohmann::json>& t, int saves = 1) {
  if (!t || !t->is_object()) return "nothing";
  const int who = t->value("who", -1), n = t->value("n", -1);
  if (who < 0 || who > 1 || n < 0 || n >= saves || *t != tableOf(who, n)) return "no table of theirs";
  return std::to_string(who) + "/" + std::to_string(n);
}

bool whole(const std::optional<nlohmann::json>& t, int saves) { return whose(t, saves).find('/') != std::string::npos; }

// Game B makes a whole save of the slot while game A is between writing its
// file and renaming it. Each renames its own file: both saves are true, B's
// was in place, and A's, renamed last, is what the slot holds.
TEST_F(SharedFolder, ASaveInTheMiddleOfAnotherTakesNothingOfIt) {
  JsonStore a(dir_), b(dir_);
  bool bSaved = false;
  std::optional<nlohmann::json> afterB;
  a.beforeRename = [&] {
    bSaved = b.save(tableOf(1, 0), "slot.json");
    afterB = b.load("slot.json");
    return true;
  };
  EXPECT_TRUE(a.save(tableOf(0, 0), "slot.json"));
  EXPECT_TRUE(bSaved);
  EXPECT_EQ(whose(afterB), "1/0");
  EXPECT_EQ(whose(a.load("slot.json")), "0/0");
  EXPECT_EQ(entries(), std::vector<std::string>{"slot.json"});
}

// Two games saving into one slot over and over, as two threads and as two
// processes: every save is true, the slot always holds one table whole, it
// ends with the last save of the game that saved last, and no temporary
// file is left.
TEST_F(SharedFolder, TwoGamesSavingIntoOneSlotAtOnce) {
  constexpr int saves = 100;
  // One game's saves; its faults are saves reported false and loads of the
  // slot that gave no whole table.
  auto play = [this](int who) {
    JsonStore store(dir_);
    int faults = 0;
    for (int n = 0; n < saves; ++n) {
      if (!store.save(tableOf(who, n), "slot.json")) ++faults;
      std::string why;
      if (!whole(store.load("slot.json", &why), saves)) ++faults;
    }
    return faults;
  };
  struct Case {
    const char* what;
    std::function<std::vector<int>()> race;
  };
  const Case cases[] = {
      {"two threads",
       [&] {
         std::vector<int> faults(2);
         std::thread first([&] { faults[0] = play(0); }), second([&] { faults[1] = play(1); });
         first.join();
         second.join();
         return faults;
       }},
      {"two processes",
       [&] {
         std::vector<pid_t> games;
         for (int who = 0; who < 2; ++who) {
           const pid_t pid = ::fork();
           if (pid == 0) ::_exit(std::min(play(who), 100));
           games.push_back(pid);
         }
         std::vector<int> faults;
         for (pid_t pid : games) {
           int status = 0;
           ::waitpid(pid, &status, 0);
           faults.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
         }
         return faults;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    EXPECT_EQ(c.race(), (std::vector<int>{0, 0}));
    const std::string last = whose(JsonStore(dir_).load("slot.json"), saves);
    EXPECT_EQ(last.substr(last.find('/') + 1), std::to_string(saves - 1)) << "the last save of either: " << last;
    EXPECT_EQ(entries(), std::vector<std::string>{"slot.json"});
  }
}

// What killed games left at their saves' temporary names blocks no save:
// their files are cleared by the next save of that slot, so they do not
// pile up, while whatever is no leftover file of that slot stays as it was:
// a folder at the old shared name, a link, a folder, a FIFO, another slot's
// file, a name of another form, and the file a live save is writing.
TEST_F(SharedFolder, LeftoversOfKilledSavesBlockNothingAndAreCleared) {
  HangGuard guard;
  std::ofstream(elsewhere_) << "keep me";
  auto halfFile = [](const fs::path& p) { std::ofstream(p) << "{\"half\": "; };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool cleared;
  };
  const Case cases[] = {
      {"slot.json.tmp", [](const fs::path& p) { fs::create_directories(p / "inside"); }, false},
      {"slot.json.tmp-Ab12Cd", halfFile, true},
      {"slot.json.tmp-zzzzzz", [](const fs::path& p) { std::ofstream{p}; }, true},
      {"slot.json.tmp-LINK00", [this](const fs::path& p) { fs::create_symlink(elsewhere_, p); }, false},
      {"slot.json.tmp-DIR000", [](const fs::path& p) { fs::create_directories(p / "inside"); }, false},
      {"slot.json.tmp-FIFO00", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
      {"other.json.tmp-Ab12Cd", halfFile, false},
      {"slot.json.tmp-notes", halfFile, false},
      {"slot.json.tmp-Ab12Cd7", halfFile, false},
      {"slot.json.tmp-LIVE00", halfFile, false},
  };
  for (const Case& c : cases) c.make(dir_ / c.name);
  // A save of another game that is writing this file right now.
  const int live = ::open((dir_ / "slot.json.tmp-LIVE00").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  std::vector<std::string> before;
  for (const Case& c : cases) before.push_back(snapshot(dir_ / c.name));

  // A game killed between writing its save and renaming it.
  auto killedSave = [this](int n) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      JsonStore store(dir_);
      store.beforeRename = [] {
        ::_exit(0);
        return true;
      };
      store.save(tableOf(1, n), "slot.json");
      ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  auto leftovers = [&] {
    int n = 0;
    for (const std::string& e : entries())
      n += e.rfind("slot.json.tmp-", 0) == 0 &&
           std::none_of(std::begin(cases), std::end(cases), [&](const Case& c) { return e == c.name; });
    return n;
  };
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(killedSave(n)) << "the killed game had written its file";
    EXPECT_EQ(leftovers(), 1) << "each killed save cleared the one before";
  }
  // One stopped as a crash would stop it, in this process.
  JsonStore store(dir_);
  store.beforeRename = [] { return false; };
  EXPECT_FALSE(store.save(tableOf(1, 9), "slot.json"));
  store.beforeRename = nullptr;
  EXPECT_EQ(leftovers(), 1);

  EXPECT_TRUE(store.save(tableOf(0, 0), "slot.json"));
  EXPECT_EQ(whose(store.load("slot.json")), "0/0");
  EXPECT_EQ(leftovers(), 0);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(snapshot(dir_ / cases[i].name), cases[i].cleared ? "nothing" : before[i]);
  }
  EXPECT_EQ(fileText(elsewhere_), "keep me");
  ::close(live);
  EXPECT_TRUE(store.save(tableOf(0, 1), "slot.json"));
  EXPECT_FALSE(fs::exists(dir_ / "slot.json.tmp-LIVE00")) << "once the live save is gone, its file is a leftover";
}

}  // namespace
}  // namespace gm
