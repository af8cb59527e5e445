#pragma once
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <string>

#include <sys/resource.h>

namespace gm::testing {

// This process's file size limit (RLIMIT_FSIZE) at `bytes`, with SIGXFSZ
// ignored, so a write past it fails with EFBIG rather than ending the run;
// both as they were again once this goes or lift() is called. Anyone may
// lower their own limit; where it fails all the same, `set` is false and
// `why` says so.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) {
      why = "cannot be read";
      return;
    }
    rlimit low = old_;
    low.rlim_cur = bytes;
    oldSigxfsz_ = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &low) != 0) {
      const int e = errno;
      std::signal(SIGXFSZ, oldSigxfsz_);
      why = "cannot be set (" + std::string(std::strerror(e)) + ")";
      return;
    }
    set = true;
  }
  ~FileSizeLimit() { lift(); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False where the old limit cannot be put back.
  bool lift() {
    if (!set) return true;
    const bool ok = ::setrlimit(RLIMIT_FSIZE, &old_) == 0;
    std::signal(SIGXFSZ, oldSigxfsz_);
    set = false;
    return ok;
  }

  bool set = false;
  std::string why;

 private:
  rlimit old_{};
  void (*oldSigxfsz_)(int) = SIG_DFL;
};

}  // namespace gm::testing
