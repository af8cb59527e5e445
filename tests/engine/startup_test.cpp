/*
 * Builds a Session from fixed options and checks what construction alone leaves behind: the
 * console text, the first scene, the first ad call and the settings taken from the environment.
 * The environment comes in as a map, so a test switches a setting by adding an entry. The last
 * test checks the development keys directly, without a session.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/session.h"

using namespace gm;
namespace fs = std::filesystem;

namespace {
// The process id in the directory name keeps test processes that run at the same time apart;
// sessions within one process share the directory.
SessionOptions options(std::map<std::string, std::string> env) {
  SessionOptions o;
  o.dataDir = fs::temp_directory_path() / ("glovemont-startup-" + std::to_string(::getpid()));
  o.seed = 1;
  o.nowEpoch = 1700000000;
  o.env = std::move(env);
  return o;
}
const std::string stars(32, '*');
}  // namespace

TEST(StartUp, PrintsNothingWithBothSwitchesOffAndShowsTheTitle) {
  Session s(options({}));
  EXPECT_EQ(s.console.str(), "");
  EXPECT_EQ(s.scene(), "scripts.start");
  EXPECT_EQ(s.game.handover.adState, "null");
  EXPECT_EQ(s.game.handover.adWaitLimitSecs, 15);
  EXPECT_EQ(s.ads.calls.front(), "start");
}

TEST(StartUp, WarnsForEachSwitchThatIsOn) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string expected;
  };
  const Case cases[] = {
      {{{"GLOVEMONT_DEBUG_AUTOPLAY", "1"}}, stars + "\nWARNING - debugAutoPlay is ON!!!\n" + stars + "\n"},
      {{{"GLOVEMONT_AD_TEST_MODE", "true"}}, stars + "\nWARNING - adTestMode is ON!!!\n" + stars + "\n"},
      {{{"GLOVEMONT_DEBUG_AUTOPLAY", "on"}, {"GLOVEMONT_AD_TEST_MODE", "1"}},
       stars + "\nWARNING - debugAutoPlay is ON!!!\n" + stars + "\n" + stars + "\nWARNING - adTestMode is ON!!!\n" +
           stars + "\n"},
  };
  for (const auto& c : cases) {
    Session s(options(c.env));
    EXPECT_EQ(s.console.str(), c.expected);
  }
}

TEST(StartUp, BadSettingsFallBackAndKeysAreNeverPrinted) {
  // Capturing starts before the Session is built because the complaint about "perhaps" is written
  // to stderr during construction.
  testing::internal::CaptureStderr();
  Session s(options({{"GLOVEMONT_DEBUG_AUTOPLAY", "perhaps"}, {"GLOVEMONT_AD_KEY", "not-a-key-SECRETVALUE"}}));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.console.str(), "");
  EXPECT_FALSE(s.game.debugAutoPlay);
  EXPECT_NE(err.find("GLOVEMONT_DEBUG_AUTOPLAY"), std::string::npos);
  EXPECT_EQ(err.find("SECRETVALUE"), std::string::npos);
  EXPECT_EQ(s.game.settings.adKey, kDevAdKey);
}

TEST(StartUp, DevelopmentKeysHaveTheirShapes) {
  EXPECT_TRUE(validAnalyticsKey(kDevAnalyticsKey));
  EXPECT_TRUE(validAdKey(kDevAdKey));
}
