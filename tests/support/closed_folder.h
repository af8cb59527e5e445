#pragma once
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gm::testing {

// A folder that takes no new file, for as long as this lives: read-only by
// its mode for an ordinary user; for root, whom the mode does not stop,
// immutable (as chattr +i makes it). Where neither holds, `closed` is false
// and the reason is in `why`, so a test can say so rather than pass unseen.
class ClosedFolder {
 public:
  explicit ClosedFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
    if (::geteuid() != 0) {
      closed = ::chmod(dir_.c_str(), 0555) == 0;
      if (!closed) why = "chmod failed";
      mode_ = true;
      return;
    }
    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      const int closedFlags = flags | FS_IMMUTABLE_FL;
      closed = ::ioctl(fd, FS_IOC_SETFLAGS, &closedFlags) == 0;
    }
    if (fd >= 0) ::close(fd);
    if (!closed) why = "this file system cannot make a folder immutable";
  }
  ~ClosedFolder() { open(); }
  ClosedFolder(const ClosedFolder&) = delete;
  ClosedFolder& operator=(const ClosedFolder&) = delete;

  // Takes files again.
  void open() {
    if (!closed) return;
    if (mode_) {
      ::chmod(dir_.c_str(), 0755);
    } else {
      const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
    closed = false;
  }

  bool closed = false;
  std::string why;

 private:
  std::filesystem::path dir_;
  bool mode_ = false;
};

}  // namespace gm::testing
