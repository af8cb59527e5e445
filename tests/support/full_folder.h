#pragma once
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/mount.h>

#include "file_size_limit.h"

namespace gm::testing {

// A folder whose disk holds `room` bytes and no more, for as long as this
// lives: a tmpfs of that size mounted on it (hiding what it held meanwhile).
// An ordinary user may not mount: there the process's own file size limit
// (RLIMIT_FSIZE) stands in, set to `room` with SIGXFSZ ignored, so a write
// past it fails with EFBIG rather than ending the run. `reason` is the errno
// a write past the room fails with; `fallback` says why the limit stands in,
// empty on a really full disk. Where neither holds, `full` is false and the
// reason is in `fallback`.
class FullFolder {
 public:
  explicit FullFolder(std::filesystem::path dir, std::size_t room = 64 << 10) : dir_(std::move(dir)) {
    const std::string size = "size=" + std::to_string(room);
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, size.c_str()) == 0) {
      mounted_ = true;
      full = true;
      reason = ENOSPC;
      return;
    }
    const int e = errno;
    fallback = std::string("no tmpfs can be mounted (") + std::strerror(e) +
               "); the file size limit stands in, past which a write fails with EFBIG";
    limit_ = std::make_unique<FileSizeLimit>(room);
    if (!limit_->set) {
      fallback += ", but " + limit_->why;
      limit_.reset();
      return;
    }
    full = true;
    reason = EFBIG;
  }
  ~FullFolder() {
    makeRoom();
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  // Room again, the files kept: the tmpfs grown well past any save, or the
  // limit put back as it was. False where that fails.
  bool makeRoom() {
    if (!full) return true;
    bool ok = true;
    if (mounted_) ok = ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT, "size=64m") == 0;
    if (limit_) ok = limit_->lift();
    limit_.reset();
    full = false;
    return ok;
  }

  bool full = false;
  int reason = 0;
  std::string fallback;

 private:
  std::filesystem::path dir_;
  bool mounted_ = false;
  std::unique_ptr<FileSizeLimit> limit_;
};

}  // namespace gm::testing
