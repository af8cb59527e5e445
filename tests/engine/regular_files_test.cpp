#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "../support/file_size_limit.h"
#include "../support/file_text.h"
#include "../support/hostile_files.h"
#include "scripts/game/config.h"
#include "engine/analytics.h"
#include "engine/clock.h"
#include "engine/printable.h"
#include "engine/process.h"
#include "engine/store.h"

namespace gm {
namespace {

namespace fs = std::filesystem;
using testing::folderSnapshot;
using testing::HangGuard;
using testing::hostileFiles;
using testing::snapshot;

class RegularFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::testFolder("regular_files");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void clear() {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  static int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }
  fs::path dir_;
};

// The store reads no FIFO, device, folder or oversized file: each is refused
// with one line before a byte past the cap is read, and stays as it was.
TEST_F(RegularFiles, TheStoreRefusesWhatIsNoRegularFileOrTooLarge) {
  HangGuard guard;
  for (const auto& h : hostileFiles()) {
    SCOPED_TRACE(h.what);
    clear();
    JsonStore store(dir_);
    const fs::path p = store.pathOf("slot.json");
    h.make(p);
    const std::string before = snapshot(p);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.load("slot.json").has_value());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("slot.json " + std::string(h.refusal)), std::string::npos) << err;
    EXPECT_EQ(snapshot(p), before);
    std::string why;
    EXPECT_FALSE(store.load("slot.json", &why).has_value());
    EXPECT_NE(why.find(h.refusal), std::string::npos) << "the quiet load gives the same reason: " << why;
  }
}

// The cap lies between what a file may and may not hold, to the byte.
TEST_F(RegularFiles, AFileOfTheCapLoadsAndOneByteMoreIsRefused) {
  JsonStore store(dir_);
  const std::string table = "{\"game\": 1}";
  std::ofstream(store.pathOf("at.json"), std::ios::binary) << table << std::string(fileByteCap - table.size(), ' ');
  std::ofstream(store.pathOf("over.json"), std::ios::binary) << table << std::string(fileByteCap + 1 - table.size(), ' ');
  ASSERT_EQ(fs::file_size(store.pathOf("at.json")), fileByteCap);
  EXPECT_EQ(store.load("at.json"), nlohmann::json::parse(table));
  std::string why;
  EXPECT_FALSE(store.load("over.json", &why).has_value());
  EXPECT_NE(why.find("is larger than the 4194304 bytes"), std::string::npos) << why;
  // A link to a regular file is read as the file itself.
  fs::create_symlink(store.pathOf("at.json"), store.pathOf("link.json"));
  EXPECT_EQ(store.load("link.json"), nlohmann::json::parse(table));
}

// Whatever stands at the temporary name saves once shared is never written
// through and is in no save's way: a FIFO there would stall the save, a link
// would write elsewhere.
TEST_F(RegularFiles, ASaveWritesNoThroughWhatStandsAtItsTemporaryName) {
  HangGuard guard;
  JsonStore store(dir_);
  ASSERT_EQ(::mkfifo(store.pathOf("a.json.tmp").c_str(), 0600), 0);
  EXPECT_TRUE(store.save({{"game", "a"}}, "a.json"));
  const fs::path elsewhere = dir_ / "elsewhere";
  std::ofstream(elsewhere) << "keep me";
  fs::create_symlink(elsewhere, store.pathOf("b.json.tmp"));
  EXPECT_TRUE(store.save({{"game", "b"}}, "b.json"));
  EXPECT_EQ(store.load("a.json"), (nlohmann::json{{"game", "a"}}));
  EXPECT_EQ(store.load("b.json"), (nlohmann::json{{"game", "b"}}));
  std::ifstream in(elsewhere);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "keep me");
}

// settings.json is read the same way: a hostile one gives the default
// settings and one line, and is left as it was.
TEST_F(RegularFiles, TheSettingsReaderRefusesWhatIsNoRegularFileOrTooLarge) {
  HangGuard guard;
  for (const auto& h : hostileFiles()) {
    SCOPED_TRACE(h.what);
    clear();
    const fs::path p = dir_ / "settings.json";
    h.make(p);
    const std::string before = snapshot(p);
    ::testing::internal::CaptureStderr();
    const Settings s = loadSettings(dir_, {});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("settings.json " + std::string(h.refusal)), std::string::npos) << err;
    EXPECT_FALSE(s.debugAutoPlay);
    EXPECT_EQ(s.adKey, kDevAdKey);
    EXPECT_EQ(snapshot(p), before);
  }
}

// A bad setting is quoted by its first 40 characters only, on one line,
// from the file and from the environment alike.
TEST_F(RegularFiles, ABadSettingIsQuotedByAShortPrefix) {
  struct Case {
    const char* what;
    std::string value;
    std::string quoted;
    bool inFile = true;  // JSON holds no invalid UTF-8: such a value comes from the environment only
  };
  std::string accents;
  for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";  // é, two bytes each
  // The first quote is appended to: gcc 12 at -O3 warns falsely (-Wrestrict) on "..." + std::string(...).
  const Case cases[] = {
      {"a megabyte", std::string(1 << 20, 'x'), std::string("\"").append(40, 'x').append("...\"")},
      {"line breaks", "maybe\nWARNING - adTestMode is ON!!!\n" + std::string(50, '*'),
       "\"maybe?WARNING - adTestMode is ON!!!?****...\""},
      {"a character at the cut", "a" + accents, "\"a" + accents.substr(0, 38) + "...\""},
      {"short", "perhaps", "\"perhaps\""},
      // A terminal may take C1's CSI (U+009B, as UTF-8 or as a lone byte) for the start of a command.
      {"C1 controls", "x\xC2\x9B" "31mred\xC2\x85", "\"x?31mred?\""},
      {"a lone C1 byte", "x\x9B" "31mred", "\"x?31mred\"", false},
      {"DEL and escape", "a\x7F\x1B[2Jb", "\"a??[2Jb\""},
      // Characters that reorder the line or break it, each one '?'; their
      // neighbours (the joiners, an unassigned point, a narrow space) stand.
      {"the Arabic letter mark", "a\xD8\x9C" "b", "\"a?b\""},
      {"the marks left-to-right and right-to-left", "a\xE2\x80\x8E" "b\xE2\x80\x8F" "c", "\"a?b?c\""},
      {"the embeddings and overrides", "a\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE" "b",
       "\"a?????b\""},
      {"the isolates", "a\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9" "b", "\"a????b\""},
      {"the line and paragraph separators", "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c", "\"a?b?c\""},
      {"their neighbours", "a\xE2\x80\x8D" "b\xE2\x81\xA5" "c\xE2\x80\xAF" "d\xE2\x80\x8C" "e",
       "\"a\xE2\x80\x8D" "b\xE2\x81\xA5" "c\xE2\x80\xAF" "d\xE2\x80\x8C" "e\""},
      {"invalid UTF-8", "a\xFF\xC3(\xE2\x82\xC0\x80\xED\xA0\x80\xF4\x90\x80\x80z",
       "\"a?" "?(" "???????????z\"", false},
      {"an invalid byte at the cut", std::string(39, 'x') + "\xFF\xFFyy", std::string("\"").append(39, 'x').append("?...\""),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.inFile) std::ofstream(dir_ / "settings.json") << nlohmann::json{{"debugAutoPlay", c.value}}.dump();
    else fs::remove(dir_ / "settings.json");
    for (bool fromEnv : {false, true}) {
      if (!fromEnv && !c.inFile) continue;
      std::map<std::string, std::string> env;
      if (fromEnv) env["GLOVEMONT_AD_TEST_MODE"] = c.value;
      if (!c.inFile) env["GLOVEMONT_DEBUG_AUTOPLAY"] = c.value;
      ::testing::internal::CaptureStderr();
      const Settings s = loadSettings(dir_, env);
      const std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_FALSE(s.debugAutoPlay);
      EXPECT_FALSE(s.adTestMode);
      EXPECT_EQ(lines(err), fromEnv ? 2 : 1) << err.substr(0, 300);
      EXPECT_LT(err.size(), 400u);
      EXPECT_NE(err.find("GLOVEMONT_DEBUG_AUTOPLAY must be on or off, not " + c.quoted), std::string::npos)
          << err.substr(0, 300);
      if (fromEnv) {
        EXPECT_NE(err.find("GLOVEMONT_AD_TEST_MODE must be on or off, not " + c.quoted), std::string::npos);
      }
    }
  }
}

// The analytics log is only ever appended to as a regular file: in the place
// of one, the events are dropped with one line, and the game goes on.
TEST_F(RegularFiles, AnalyticsAppendOnlyToARegularFile) {
  HangGuard guard;
  ManualClock clock(1700000000);
  for (const auto& h : hostileFiles()) {
    if (std::string(h.refusal) == "is larger than") continue;  // a regular file: appended to
    SCOPED_TRACE(h.what);
    clear();
    const fs::path p = dir_ / "analytics.log";
    h.make(p);
    const std::string before = snapshot(p);
    FileAnalytics analytics(p, clock);
    ::testing::internal::CaptureStderr();
    analytics.log("Main Menu Page Viewed");
    analytics.log("Main Menu Page Viewed");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_EQ(snapshot(p), before);
  }
  clear();
  FileAnalytics analytics(dir_ / "analytics.log", clock);
  analytics.log("New Game Started");
  analytics.log("Main Menu Page Viewed");
  std::ifstream in(dir_ / "analytics.log");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, R"({"event":"New Game Started","time":1700000000})");
  EXPECT_EQ(second, R"({"event":"Main Menu Page Viewed","time":1700000000})");
}


// Past a limit on the size of a file a line of the log is refused: one line
// on stderr with the system's reason, however many events follow, no part of
// a line left in the log, and once there is room again the events go on as
// whole lines after the earlier ones.
TEST_F(RegularFiles, AnalyticsPastAFileSizeLimitAreSaidOnceAndLeaveWholeLines) {
  ManualClock clock(1700000000);
  const std::string line = R"({"event":"Main Menu Page Viewed","time":1700000000})" "\n";
  // Enough of them that the limit leaves room for the captured stderr, a
  // file under the same limit.
  std::string earlier;
  for (int i = 0; i < 300; ++i) earlier += line;
  struct Case {
    const char* what;
    std::size_t room;  // the bytes the limit leaves past the earlier lines
    int fit;           // of the three events, the lines that fit
  };
  const Case cases[] = {
      {"a log at the limit", 0, 0},
      {"a log a part of a line short of it", 10, 0},
      {"room for a line and a part", line.size() + 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    const fs::path p = dir_ / "analytics.log";
    std::ofstream(p, std::ios::binary) << earlier;
    auto added = [&] {
      const std::string text = testing::fileText(p);
      EXPECT_EQ(text.compare(0, earlier.size(), earlier), 0) << "the earlier lines stay";
      return text.substr(std::min(earlier.size(), text.size()));
    };
    FileAnalytics analytics(p, clock);
    std::string err;
    {
      testing::FileSizeLimit limit(earlier.size() + c.room);
      ASSERT_TRUE(limit.set) << limit.why;
      ::testing::internal::CaptureStderr();
      for (int i = 0; i < 3; ++i) analytics.log("Main Menu Page Viewed");
      err = ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(err, "glovemont: cannot write analytics to " + p.string() + " (File too large)\n");
    std::string fit;
    for (int i = 0; i < c.fit; ++i) fit += line;
    EXPECT_EQ(added(), fit);

    ::testing::internal::CaptureStderr();
    analytics.log("Main Menu Page Viewed");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(added(), fit + line);
  }
}

// With SIGXFSZ as the system leaves it, what every program of ours does first
// has a line past the limit refused and said, and the game go on, where the
// signal would end it.
TEST_F(RegularFiles, AnalyticsPastAFileSizeLimitEndNoGame) {
  ManualClock clock(1700000000);
  const fs::path p = dir_ / "analytics.log";
  std::ofstream(p, std::ios::binary) << std::string(4096, 'x') << "\n";
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        ignoreFileSizeSignal();
        rlimit low{};
        ::getrlimit(RLIMIT_FSIZE, &low);
        low.rlim_cur = fs::file_size(p);
        if (::setrlimit(RLIMIT_FSIZE, &low) != 0) std::_Exit(2);
        FileAnalytics(p, clock).log("New Game Started");
        std::_Exit(fs::file_size(p) == low.rlim_cur ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "cannot write analytics to .*analytics.log \\(File too large\\)");
}


// The log is written only as a regular file right in the data folder, never
// through a link, symbolic or hard: what a link leads to stays as it was (or
// missing), the events are dropped with one line, and the game goes on. A
// data folder reached through a link is the data folder all the same.
TEST_F(RegularFiles, AnalyticsNeverWriteThroughALink) {
  ManualClock clock(1700000000);
  const fs::path outside = dir_.string() + "_outside", log = dir_ / "analytics.log";
  struct Case {
    const char* what;
    std::function<void()> make;
    fs::path given;  // the log's name as the game has it
    bool written;
    const char* why = "";  // the reason the line gives, if any
  };
  const Case cases[] = {
      {"a link to a file elsewhere", [&] { fs::create_symlink(outside / "elsewhere.log", log); }, log, false},
      {"a link to no file yet elsewhere", [&] { fs::create_symlink(outside / "missing.log", log); }, log, false},
      {"a link to a file in the data folder", [&] { fs::create_symlink(dir_ / "other.log", log); }, log, false},
      {"a hard link to a file elsewhere", [&] { fs::create_hard_link(outside / "elsewhere.log", log); }, log, false,
       "has another name"},
      {"a hard link to a file in the data folder", [&] { fs::create_hard_link(dir_ / "other.log", log); }, log, false,
       "has another name"},
      {"a regular file", [&] { std::ofstream(log) << "earlier\n"; }, log, true},
      {"no file yet", [] {}, log, true},
      {"a data folder reached through a link", [&] { fs::create_symlink(dir_, outside / "data"); },
       outside / "data" / "analytics.log", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    fs::remove_all(outside);
    fs::create_directories(outside);
    std::ofstream(outside / "elsewhere.log") << "keep me\n";
    std::ofstream(dir_ / "other.log") << "keep me\n";
    c.make();
    const std::string outsideBefore = folderSnapshot(outside), otherBefore = snapshot(dir_ / "other.log"),
                      logBefore = snapshot(log), earlier = fs::is_regular_file(log) ? testing::fileText(log) : "";
    FileAnalytics analytics(c.given, clock);
    ::testing::internal::CaptureStderr();
    analytics.log("New Game Started");
    analytics.log("Main Menu Page Viewed");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(folderSnapshot(outside), outsideBefore);
    EXPECT_EQ(testing::fileText(outside / "elsewhere.log"), "keep me\n");
    EXPECT_EQ(snapshot(dir_ / "other.log"), otherBefore);
    if (c.written) {
      EXPECT_EQ(err, "");
      EXPECT_EQ(testing::fileText(log), earlier +
                                            "{\"event\":\"New Game Started\",\"time\":1700000000}\n"
                                            "{\"event\":\"Main Menu Page Viewed\",\"time\":1700000000}\n");
    } else {
      EXPECT_EQ(lines(err), 1) << err;
      EXPECT_NE(err.find("cannot write analytics to"), std::string::npos) << err;
      EXPECT_NE(err.find(c.why), std::string::npos) << err;
      EXPECT_EQ(snapshot(log), logBefore);
    }
  }
  fs::remove_all(outside);
}

// What the store and the log print of outside bytes (a parse error quoting
// the file, the names of the data folder and its files) comes out as one
// printable line.
TEST_F(RegularFiles, WhatTheStoreSaysOfOutsideBytesIsPrintable) {
  HangGuard guard;
  const fs::path odd = dir_ / "data\x1B[2J\xC2\x9B" "31m\xFF\xE2\x80\xAE" "gol.";
  using Step = JsonStore::SaveStep;
  auto failedSave = [&](Step step) {
    return [&, step] {
      JsonStore store(odd);
      store.failAt = [step](Step s) { return s == step; };
      store.save({{"game", 1}}, "slot.json");
    };
  };
  auto unreadable = [&](std::string text) {
    return [&, text] {
      std::ofstream(dir_ / "bad.json", std::ios::binary) << text;
      JsonStore(dir_).load("bad.json");
    };
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* said;
  };
  const Case cases[] = {
      {"a parse error quoting a C1 control", unreadable("{\"a\": \"x\xC2\x9B" "31m"), "is not a readable save"},
      {"a parse error quoting invalid UTF-8", unreadable("{\"a\": \"x\xFF\xFE"), "is not a readable save"},
      {"a failed open", failedSave(Step::open), "is unchanged"},
      {"a failed write", failedSave(Step::write), "is unchanged"},
      {"a failed rename", failedSave(Step::rename), "is unchanged"},
      {"a failed folder sync", failedSave(Step::syncFolder), "may not survive a power cut"},
      {"a data folder that cannot be made",
       [&] {
         std::ofstream(dir_ / "file") << "no folder";
         JsonStore store(dir_ / "file" / odd.filename());
       },
       "cannot create data folder"},
      {"a log that is a FIFO",
       [&] {
         ManualClock clock(1700000000);
         fs::create_directories(odd);
         ASSERT_EQ(::mkfifo((odd / "analytics.log").c_str(), 0600), 0);
         FileAnalytics(odd / "analytics.log", clock).log("Main Menu Page Viewed");
       },
       "cannot write analytics to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    ::testing::internal::CaptureStderr();
    c.act();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    if (!err.empty() && err.back() == '\n') err.pop_back();
    EXPECT_EQ(printable(err), err);
  }
}

}  // namespace
}  // namespace gm
