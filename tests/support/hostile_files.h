#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gm::testing {

// Files a hostile user may leave where the game reads: none of them is a
// regular file of a size a save can have, and a read of any of them would
// stall the game (a FIFO waits for a writer for ever) or exhaust it.
struct HostileFile {
  const char* what;
  void (*make)(const std::filesystem::path&);
  const char* refusal;  // what the one line on stderr says of it
};

inline constexpr long long hugeFileBytes = 200ll << 20;

inline const std::vector<HostileFile>& hostileFiles() {
  static const std::vector<HostileFile> files = {
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a FIFO"},
      {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "is a device"},
      {"a link to /dev/urandom",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/urandom", p); }, "is a device"},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); },
       "is a folder"},
      // Sparse, so it costs nothing to make: a save's opening and 200 MB after it.
      {"a 200 MB file",
       [](const std::filesystem::path& p) {
         const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::write(fd, "{\"player\": ", 11), 11);
         ASSERT_EQ(::ftruncate(fd, hugeFileBytes), 0);
         ::close(fd);
       },
       "is larger than"},
  };
  return files;
}

// What stands at a path, told without reading it: its kind, size, change time
// and, for a link, its target. Equal snapshots: the file was left as it was.
inline std::string snapshot(const std::filesystem::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "nothing";
  std::string s = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                  std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " " +
                  std::to_string(st.st_ino);
  if (S_ISLNK(st.st_mode)) s += " -> " + std::filesystem::read_symlink(p).string();
  return s;
}

// Every entry of a folder with its snapshot, one a line.
inline std::string folderSnapshot(const std::filesystem::path& dir) {
  std::vector<std::string> lines;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    lines.push_back(e.path().filename().string() + ": " + snapshot(e.path()));
  std::sort(lines.begin(), lines.end());
  std::string s;
  for (auto& l : lines) s += l + "\n";
  return s;
}

// Should a FIFO ever be opened for reading again, the alarm ends the test
// run, which then fails, in place of a run that waits for ever.
class HangGuard {
 public:
  HangGuard() { ::alarm(300); }
  ~HangGuard() { ::alarm(0); }
};

}  // namespace gm::testing
