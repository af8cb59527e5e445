#include "engine/analytics.h"

#include <cerrno>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/clock.h"

namespace gm {

void FileAnalytics::log(const std::string& event) {
  // Appended to a regular file only: opening a FIFO there would wait for a
  // reader for ever, and a device would take the lines to nowhere.
  struct stat st {};
  const bool there = ::stat(file_.c_str(), &st) == 0;
  int fd = there && !S_ISREG(st.st_mode)
               ? -1
               : ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    fd = -1;
  }
  if (fd < 0) {
    if (!reported_) std::cerr << "glovemont: cannot write analytics to " << file_.string() << "\n";
    reported_ = true;
    return;
  }
  const std::string line = nlohmann::json{{"time", clock_.epochSeconds()}, {"event", event}}.dump() + "\n";
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace gm
