#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace gm {

// What the platform reads before the game starts.
struct AppConfig {
  static constexpr const char* displayName = "Glovemont";
};

// Settings of one installation. The service keys are secrets of a kind: they
// are passed to the services and never logged or shown.
struct Settings {
  std::string analyticsKey;
  std::string adKey;
  bool debugAutoPlay = false;
  bool adTestMode = false;
};

// The development keys, used where no key is set.
extern const char* const kDevAnalyticsKey;
extern const char* const kDevAdKey;

bool validAnalyticsKey(const std::string& k);  // 20 upper-case letters and digits
bool validAdKey(const std::string& k);         // 48 lower-case hexadecimal digits

// Reads settings.json in the data folder, then the environment
// (GLOVEMONT_ANALYTICS_KEY, GLOVEMONT_AD_KEY, GLOVEMONT_DEBUG_AUTOPLAY,
// GLOVEMONT_AD_TEST_MODE), which wins. A bad value is reported on stderr and
// the default is kept.
Settings loadSettings(const std::filesystem::path& dataDir, const std::map<std::string, std::string>& env);
std::map<std::string, std::string> processEnvironment();

}  // namespace gm
