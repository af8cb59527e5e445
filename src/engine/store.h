#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace gm {

// The most a file of ours may hold: far above any real save (about 200 KB
// after fifty game years), far below what would stall or exhaust the game.
constexpr std::size_t fileByteCap = 4u << 20;

enum class FileRead { ok, missing, refused };

// Reads a whole file without ever blocking: only a regular file of at most
// `cap` bytes is read. A FIFO, a device, a folder or a larger file is refused
// before a byte of it is read (past the cap), *why saying so. A file that does
// not exist is missing, and *why stays empty.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t cap, std::string& text, std::string& why);

// Writes all of `data` to fd, going on after a write cut short; 0 once all of
// it is written, else the system's reason (EIO for a write that takes nothing
// and gives none). `written`, when given, says how much went out.
int writeAll(int fd, const char* data, std::size_t size, std::size_t* written = nullptr);

// What a save does with the file it replaces when that file must not be lost:
// it is kept beside it under `as`, or `as` with "-2", "-3", ... when that name
// is taken, never over an earlier kept file; one line on stderr gives `why`
// and the name it is kept under.
struct KeepOld {
  std::string as;
  std::string why;
};

// Named JSON files in the data folder. A save goes to a temporary file of its
// own (<name>.tmp-XXXXXX, locked while it is written), which is then renamed
// over the old one, and the folder is synced so the new name lasts: an
// interrupted save keeps the previous file, and two games saving into one
// folder never take each other's file. A save first clears the temporary
// files that killed saves of the same name left.
class JsonStore {
 public:
  explicit JsonStore(std::filesystem::path dir);

  // Returns false when the file could not be written, with one line on stderr
  // naming the step and the system's reason; the previous file is then
  // untouched. With `keep`, the file the save replaces is first kept aside;
  // when it cannot be, nothing is saved. A folder that cannot be synced after
  // the rename gives one line on stderr, and true: the file is in place,
  // though it may not survive a power cut.
  bool save(const nlohmann::json& table, const std::string& name, const KeepOld* keep = nullptr);

  // Nothing for a missing file; nothing, with one line on stderr, for a file
  // that is not valid JSON or is refused by readRegularFile. With `why`, that
  // line is not printed but given there (empty for a missing file).
  std::optional<nlohmann::json> load(const std::string& name, std::string* why = nullptr) const;

  bool exists(const std::string& name) const;
  std::filesystem::path pathOf(const std::string& name) const;
  const std::filesystem::path& dir() const { return dir_; }

  // Test hook: runs after the temporary file is written and before the rename;
  // returning false aborts the save there, as a crash at that moment would.
  std::function<bool()> beforeRename;

  // Test hook: the steps of a save, each of which the system may refuse (a
  // full disk, a read-only folder, a file where the folder should be). A step
  // for which failAt returns true fails as the system call would, with the
  // reason it would likely give: EACCES for the open, a full disk (ENOSPC) for
  // the write and the rename, EIO for either sync. link, asked only when a
  // replaced file is kept aside, fails with EPERM as on a file system without
  // hard links, where the file is moved aside instead. syncFolder comes after
  // the rename.
  enum class SaveStep { open, write, sync, link, rename, syncFolder };
  std::function<bool(SaveStep)> failAt;

 private:
  // Where a replaced file was kept: `as` empty when there was none to keep;
  // `moved` when it no longer stands under its own name.
  struct Kept {
    std::string as;
    bool moved = false;
  };
  std::optional<Kept> keepAside(const std::string& name, const KeepOld& keep) const;

  std::filesystem::path dir_;
};

}  // namespace gm
