/*
 * Settings from the JSON file and from the environment are merged in one map keyed by environment
 * variable name, and only then checked, so both sources obey the same rules. loadSettings takes
 * the environment as an argument, and processEnvironment builds such a map from the running
 * process. The defaults are in place before either source is read, so a refused value has
 * something to fall back on.
 */
#include "scripts/game/config.h"

#include <cstdlib>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/printable.h"
#include "engine/store.h"

extern char** environ;

namespace gm {

const char* const kDevAnalyticsKey = "GLOVEMONTDEV2015KEY0";
const char* const kDevAdKey = "676c6f76656d6f6e742d6465762d6164732d6b65792d3031";

bool validAnalyticsKey(const std::string& k) {
  if (k.size() != 20) return false;
  for (char c : k)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Upper-case A to F fail, although they are hexadecimal digits too.
bool validAdKey(const std::string& k) {
  if (k.size() != 48) return false;
  for (char c : k)
    if (!((c >= 'a' && c <= 'f') || (c >= '0' && c <= '9'))) return false;
  return true;
}

namespace {

// A bad value as stderr shows it: its first few characters, on one line.
std::string shortened(const std::string& v) { return printable(v, 40); }

// Matching is exact and lower-case, so "True" is refused. An empty value means off without a
// message. The comma expressions set out first and then return true.
bool parseSwitch(const std::string& name, const std::string& v, bool& out) {
  if (v == "1" || v == "true" || v == "on" || v == "yes") return out = true, true;
  if (v == "0" || v == "false" || v == "off" || v == "no" || v.empty()) return out = false, true;
  std::cerr << "glovemont: setting " << name << " must be on or off, not \"" << shortened(v) << "\"; it stays off\n";
  out = false;
  return false;
}

// A refused value leaves out untouched, so the caller must have put the default there beforehand.
void applyKey(const std::string& name, const std::string& v, bool (*valid)(const std::string&), std::string& out) {
  // The key itself is never printed.
  if (valid(v)) out = v;
  else std::cerr << "glovemont: setting " << name << " has not the shape of a key; the development key is used\n";
}

}  // namespace

std::map<std::string, std::string> processEnvironment() {
  std::map<std::string, std::string> env;
  // The list ends with a null pointer; testing e as well covers a null environ.
  for (char** e = environ; e && *e; ++e) {
    std::string kv = *e;
    auto eq = kv.find('=');
    // Searching from position 0 makes this a prefix test. The split is at the first '=', so
    // "GLOVEMONT_X=a=b" yields the value "a=b".
    if (eq != std::string::npos && kv.rfind("GLOVEMONT_", 0) == 0) env[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  return env;
}

Settings loadSettings(const std::filesystem::path& dataDir, const std::map<std::string, std::string>& env) {
  Settings s;
  s.analyticsKey = kDevAnalyticsKey;
  s.adKey = kDevAdKey;
  std::map<std::string, std::string> values;
  const auto file = dataDir / "settings.json";
  std::string text, why;
  switch (readRegularFile(file, fileByteCap, text, why)) {
    case FileRead::missing: break;
    case FileRead::refused:
      std::cerr << "glovemont: " << printable(file.string()) << " " << why << "; default settings are used\n";
      break;
    case FileRead::ok:
      try {
        auto j = nlohmann::json::parse(text);
        const std::pair<const char*, const char*> keys[] = {{"analyticsKey", "GLOVEMONT_ANALYTICS_KEY"},
                                                            {"adKey", "GLOVEMONT_AD_KEY"},
                                                            {"debugAutoPlay", "GLOVEMONT_DEBUG_AUTOPLAY"},
                                                            {"adTestMode", "GLOVEMONT_AD_TEST_MODE"}};
        for (auto& [k, envName] : keys) {
          // Valid JSON that is not an object, such as an array, gives no settings and no message.
          if (!j.is_object() || !j.contains(k)) continue;
          const auto& v = j[k];
          // A boolean becomes "1" or "0", which parseSwitch understands; under a key's name it
          // fails the length check instead.
          if (v.is_boolean()) values[envName].assign(1, v.get<bool>() ? '1' : '0');
          else if (v.is_string()) values[envName] = v.get<std::string>();
          else std::cerr << "glovemont: " << printable(file.string()) << ": " << k << " has the wrong kind; ignored\n";
        }
      } catch (const std::exception&) {
        std::cerr << "glovemont: " << printable(file.string()) << " is not valid JSON; default settings are used\n";
      }
      break;
  }
  // Overwriting happens before validation, so a malformed key in the environment leads to the
  // development key even when the file holds a good one.
  for (auto& [k, v] : env) values[k] = v;
  if (auto it = values.find("GLOVEMONT_ANALYTICS_KEY"); it != values.end())
    applyKey(it->first, it->second, validAnalyticsKey, s.analyticsKey);
  if (auto it = values.find("GLOVEMONT_AD_KEY"); it != values.end()) applyKey(it->first, it->second, validAdKey, s.adKey);
  if (auto it = values.find("GLOVEMONT_DEBUG_AUTOPLAY"); it != values.end())
    parseSwitch(it->first, it->second, s.debugAutoPlay);
  if (auto it = values.find("GLOVEMONT_AD_TEST_MODE"); it != values.end())
    parseSwitch(it->first, it->second, s.adTestMode);
  return s;
}

}  // namespace gm
