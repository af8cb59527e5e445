#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace gm {

// Named JSON files in the data folder. A save goes to a temporary file that is
// then renamed over the old one, so an interrupted save keeps the previous file.
class JsonStore {
 public:
  explicit JsonStore(std::filesystem::path dir);

  // Returns false (and says why on stderr) when the file could not be written;
  // the previous file is then untouched.
  bool save(const nlohmann::json& table, const std::string& name);

  // Nothing for a missing file; nothing, with one line on stderr, for a file
  // that is not valid JSON.
  std::optional<nlohmann::json> load(const std::string& name) const;

  bool exists(const std::string& name) const;
  std::filesystem::path pathOf(const std::string& name) const;
  const std::filesystem::path& dir() const { return dir_; }

  // Test hook: runs after the temporary file is written and before the rename;
  // returning false aborts the save there, as a crash at that moment would.
  std::function<bool()> beforeRename;

  // Test hook: the steps of a save, each of which the system may refuse (a
  // full disk, a read-only folder, a file where the folder should be). A step
  // for which failAt returns true fails as the system call would.
  enum class SaveStep { open, write, sync, rename };
  std::function<bool(SaveStep)> failAt;

 private:
  std::filesystem::path dir_;
};

}  // namespace gm
