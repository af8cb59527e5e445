#include "engine/analytics.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/printable.h"
#include "engine/store.h"

namespace gm {

namespace fs = std::filesystem;

void FileAnalytics::log(const std::string& event) {
  // Appended to a regular file of one name right in the data folder only:
  // opening a FIFO there would wait for a reader for ever, a device would
  // take the lines to nowhere, and a link, symbolic or hard, would have the
  // game write to a file elsewhere. O_NOFOLLOW refuses a symbolic link put
  // there after the look.
  const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
  const std::string leaf = file_.filename().string();
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  const bool there = dfd >= 0 && ::fstatat(dfd, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  int fd = dfd < 0 || leaf.empty() || (there && !S_ISREG(st.st_mode))
               ? -1
               : ::openat(dfd, leaf.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (dfd >= 0) ::close(dfd);
  // A hard link is no link to refuse by its name: only the file's count of
  // names tells that it stands elsewhere too, and the lines would go there.
  bool otherName = false;
  if (fd >= 0) {
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    otherName = regular && st.st_nlink > 1;
    if (!regular || st.st_nlink != 1) {
      ::close(fd);
      fd = -1;
    }
  }
  // Said once, however often it happens: events come at every screen, and a
  // disk or a limit that refuses one line most likely refuses the next ones.
  auto refused = [this](const std::string& why) {
    if (!reported_)
      std::cerr << "glovemont: cannot write analytics to " << printable(file_.string()) << why << "\n";
    reported_ = true;
  };
  if (fd < 0) return refused(otherName ? " (the file has another name too, a hard link)" : "");
  const std::string line = nlohmann::json{{"time", clock_.epochSeconds()}, {"event", event}}.dump() + "\n";
  std::size_t done = 0;
  const int error = writeAll(fd, line.data(), line.size(), &done);
  // What went out of a line cut short is cut off again, while it still ends
  // the file (a line another game appended since stays), so the log holds
  // whole lines and a later one does not start in the middle of it.
  if (error != 0 && done > 0) {
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    struct stat now {};
    if (end >= static_cast<off_t>(done) && ::fstat(fd, &now) == 0 && now.st_size == end &&
        ::ftruncate(fd, end - static_cast<off_t>(done)) != 0) {
      // The part stays then; the line on stderr says the write failed all the same.
    }
  }
  ::close(fd);
  if (error != 0) refused(std::string(" (") + std::strerror(error) + ")");
}

}  // namespace gm
