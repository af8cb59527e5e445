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
    mode_ = ::geteuid() != 0;
    closed = mode_ ? ::chmod(dir_.c_str(), 0555) == 0 : setImmutable(true);
    if (!closed) why = mode_ ? "chmod failed" : "this file system cannot make a folder immutable";
  }
  ~ClosedFolder() { open(); }
  ClosedFolder(const ClosedFolder&) = delete;
  ClosedFolder& operator=(const ClosedFolder&) = delete;

  // Takes files again.
  void open() {
    if (!closed) return;
    if (mode_) ::chmod(dir_.c_str(), 0755);
    else setImmutable(false);
    closed = false;
  }

  bool closed = false;
  std::string why;

 private:
  // The folder's immutable flag, as chattr sets it; false where it cannot be set.
  bool setImmutable(bool on) const {
    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
  }

  std::filesystem::path dir_;
  bool mode_ = false;  // closed by its mode, not its flag
};

}  // namespace gm::testing
