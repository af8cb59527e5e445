#include "engine/store.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/printable.h"

namespace gm {

namespace fs = std::filesystem;

namespace {

std::string kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

std::string systemError(int e) { return std::strerror(e); }

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// A save's temporary file is <name>.tmp-XXXXXX, its own six characters
// drawn at random so that two games on one folder never share one.
constexpr char tempAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t tempSuffixLength = 6;

std::string tempPrefix(const std::string& name) { return name + ".tmp-"; }

bool isTempOf(const std::string& entry, const std::string& prefix) {
  return entry.size() == prefix.size() + tempSuffixLength && entry.compare(0, prefix.size(), prefix) == 0 &&
         entry.find_first_not_of(tempAlphabet, prefix.size()) == std::string::npos;
}

std::string randomSuffix() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    // No randomness to be had: the process, the moment and a count still
    // differ between two saves; a clash is caught by O_EXCL anyway.
    static std::atomic<std::uint64_t> count{0};
    bits = (static_cast<std::uint64_t>(::getpid()) << 40) ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (++count * 0x9E3779B97F4A7C15ull);
  }
  std::string s;
  for (std::size_t i = 0; i < tempSuffixLength; ++i, bits /= sizeof tempAlphabet - 1)
    s += tempAlphabet[bits % (sizeof tempAlphabet - 1)];
  return s;
}

// A new file under a name no other save uses, locked; -1 with errno when
// none can be made. Nothing that stood under the name is ever written
// through: O_EXCL and O_NOFOLLOW refuse a FIFO, a link or a folder there.
int openOwnTemp(const fs::path& dir, const std::string& name, fs::path& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = dir / (tempPrefix(name) + randomSuffix());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Between the open and the lock another save may have taken the file
    // for a leftover and removed it: then another name is tried. A file
    // system without locks leaves the file unlocked, and no other save
    // removes it either, since none can take its lock.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}


// The temporary files that saves of this name left behind when their game
// was killed. A save writing one right now holds its lock, so a file is
// removed only while its lock is held here, and only if its name still
// stands for the file locked (not renamed into place meanwhile). Links,
// folders and whatever else is no regular file are left alone.
void removeLeftovers(const fs::path& dir, const std::string& name) {
  DIR* folder = ::opendir(dir.c_str());
  if (!folder) return;
  const int dfd = ::dirfd(folder);
  const std::string prefix = tempPrefix(name);
  while (const dirent* e = ::readdir(folder)) {
    const std::string entry = e->d_name;
    if (!isTempOf(entry, prefix)) continue;
    struct stat named {}, held {};
    if (::fstatat(dfd, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) continue;
    Descriptor f{::openat(dfd, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (f.fd < 0 || ::flock(f.fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(f.fd, &held) != 0) continue;
    if (::fstatat(dfd, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(held.st_mode) ||
        named.st_dev != held.st_dev || named.st_ino != held.st_ino)
      continue;
    ::unlinkat(dfd, entry.c_str(), 0);
  }
  ::closedir(folder);
}

}  // namespace

int writeAll(int fd, const char* data, std::size_t size, std::size_t* written) {
  std::size_t done = 0;
  int error = 0;
  while (done < size && error == 0) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    else if (n == 0) error = EIO;  // nothing taken and no reason: it would only do so again
    else done += static_cast<std::size_t>(n);
  }
  if (written) *written = done;
  return error;
}

FileRead readRegularFile(const fs::path& path, std::size_t cap, std::string& text, std::string& why) {
  text.clear();
  why.clear();
  auto refuse = [&why](std::string reason) {
    why = std::move(reason);
    return FileRead::refused;
  };
  // Looked at before it is opened, since opening a device or a FIFO may
  // itself wait or act; then looked at again through the open descriptor, in
  // case the name was swapped in between.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileRead::missing;
    return refuse("cannot be examined (" + systemError(errno) + ")");
  }
  if (!S_ISREG(st.st_mode)) return refuse("is " + kindOf(st.st_mode) + ", not a regular file, and is not read");
  Descriptor d{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (d.fd < 0) {
    if (errno == ENOENT) return FileRead::missing;
    return refuse("cannot be opened (" + systemError(errno) + ")");
  }
  if (::fstat(d.fd, &st) != 0) return refuse("cannot be examined (" + systemError(errno) + ")");
  if (!S_ISREG(st.st_mode)) return refuse("is " + kindOf(st.st_mode) + ", not a regular file, and is not read");
  const std::string over = "is larger than the " + std::to_string(cap) + " bytes a file of ours may hold, and is not read";
  if (static_cast<unsigned long long>(st.st_size) > cap) return refuse(over);
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size) + 1);
  char chunk[1 << 16];
  for (;;) {
    // One byte past the cap at most, to tell a file that grew since fstat.
    const std::size_t room = cap + 1 - out.size();
    const ssize_t n = ::read(d.fd, chunk, room < sizeof chunk ? room : sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return refuse("cannot be read (" + systemError(errno) + ")");
    }
    if (n == 0) break;
    out.append(chunk, static_cast<std::size_t>(n));
    if (out.size() > cap) return refuse(over);
  }
  text = std::move(out);
  return FileRead::ok;
}

JsonStore::JsonStore(fs::path dir) : dir_(std::move(dir)) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec)
    std::cerr << "glovemont: cannot create data folder " << printable(dir_.string()) << ": " << ec.message() << "\n";
}

fs::path JsonStore::pathOf(const std::string& name) const { return dir_ / name; }

bool JsonStore::exists(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(pathOf(name), ec);
}

std::optional<JsonStore::Kept> JsonStore::keepAside(const std::string& name, const KeepOld& keep) const {
  const fs::path target = pathOf(name);
  for (int n = 1; n <= 1000; ++n) {
    const std::string as = n == 1 ? keep.as : keep.as + "-" + std::to_string(n);
    const fs::path kept = dir_ / as;
    // A second name for the same file, so the old name goes only when the
    // new save is renamed over it; the link itself is not followed.
    int linked = -1;
    if (failAt && failAt(SaveStep::link)) errno = EPERM;
    else linked = ::linkat(AT_FDCWD, target.c_str(), AT_FDCWD, kept.c_str(), 0);
    if (linked == 0) return Kept{as, false};
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return Kept{};  // gone meanwhile: nothing to keep
    // A folder, or a file system without hard links: moved instead, and
    // never over an earlier kept file either.
    if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return Kept{as, true};
    if (errno == EEXIST) continue;
    std::cerr << "glovemont: cannot keep " << name << " aside as " << as << " (" << systemError(errno) << "); " << name
              << " is unchanged\n";
    return std::nullopt;
  }
  std::cerr << "glovemont: no free name to keep " << name << " aside under; " << name << " is unchanged\n";
  return std::nullopt;
}

bool JsonStore::save(const nlohmann::json& table, const std::string& name, const KeepOld* keep) {
  const fs::path target = pathOf(name);
  std::string text;
  try {
    text = table.dump();
  } catch (const std::exception& e) {
    std::cerr << "glovemont: cannot encode " << name << ": " << printable(e.what(), 160) << "\n";
    return false;
  }
  auto fails = [&](SaveStep step) { return failAt && failAt(step); };
  removeLeftovers(dir_, name);
  fs::path temp;
  // Open, and so locked, until the rename is done: the lock tells every
  // other save that this file is being written and is no leftover.
  const bool refusedOpen = fails(SaveStep::open);
  Descriptor d{refusedOpen ? -1 : openOwnTemp(dir_, name, temp)};
  if (d.fd < 0) {
    const int e = refusedOpen ? EACCES : errno;
    std::cerr << "glovemont: cannot create a file for " << name << " in " << printable(dir_.string()) << " ("
              << systemError(e) << "); " << name << " is unchanged\n";
    return false;
  }
  auto giveUp = [&](const char* step, int e) {
    std::cerr << "glovemont: " << step << " " << printable(temp.string()) << " failed (" << systemError(e) << "); "
              << name << " is unchanged\n";
    ::unlink(temp.c_str());
    return false;
  };
  if (fails(SaveStep::write)) {
    // Half of it goes out, as on a disk that fills up midway.
    writeAll(d.fd, text.data(), text.size() / 2);
    return giveUp("writing", ENOSPC);
  }
  if (const int e = writeAll(d.fd, text.data(), text.size()); e != 0) return giveUp("writing", e);
  if (fails(SaveStep::sync)) return giveUp("syncing", EIO);
  if (::fsync(d.fd) != 0) return giveUp("syncing", errno);
  // As a crash would, this leaves the file behind, unlocked once d is
  // closed, for a later save to clear.
  if (beforeRename && !beforeRename()) return false;
  Kept kept;
  if (keep) {
    const std::optional<Kept> k = keepAside(name, *keep);
    if (!k) {
      ::unlink(temp.c_str());
      return false;
    }
    kept = *k;
    if (!kept.as.empty())
      std::cerr << "glovemont: " << name << " " << keep->why << "; it is kept as " << kept.as
                << " before the save replaces it\n";
  }
  int renameError = 0;
  if (fails(SaveStep::rename)) renameError = ENOSPC;
  else if (::rename(temp.c_str(), target.c_str()) != 0) renameError = errno;
  if (renameError != 0) {
    // A file moved aside is no longer under its name: the line says where it is.
    std::cerr << "glovemont: cannot replace " << printable(target.string()) << " (" << systemError(renameError)
              << "); "
              << (kept.moved ? "the old " + name + " was moved aside and now stands as " + kept.as
                             : name + " is unchanged")
              << "\n";
    ::unlink(temp.c_str());
    return false;
  }
  // The new name lasts through a power cut only once the folder is on disk
  // too. The file is in place by now whatever happens here, so the save is
  // reported as made: false would tell the caller the old file is still
  // there, which it is not; the line says what is at risk.
  int folderError = 0;
  if (fails(SaveStep::syncFolder)) {
    folderError = EIO;
  } else {
    Descriptor folder{::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0 || ::fsync(folder.fd) != 0) folderError = errno;
  }
  if (folderError != 0) {
    std::cerr << "glovemont: " << name << " is saved, but the data folder " << printable(dir_.string())
              << " cannot be synced (" << systemError(folderError) << "); the save may not survive a power cut\n";
  }
  return true;
}

std::optional<nlohmann::json> JsonStore::load(const std::string& name, std::string* why) const {
  std::string text, reason;
  if (why) why->clear();
  auto refuse = [&](const std::string& r) -> std::optional<nlohmann::json> {
    if (why) *why = r;
    else std::cerr << "glovemont: " << name << " " << r << "; treating it as empty\n";
    return std::nullopt;
  };
  switch (readRegularFile(pathOf(name), fileByteCap, text, reason)) {
    case FileRead::missing: return std::nullopt;
    case FileRead::refused: return refuse(reason);
    case FileRead::ok: break;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    // The parser quotes what it read, which may be most of the file, and
    // any bytes of it.
    return refuse(std::string("is not a readable save (").append(printable(e.what(), 160)).append(")"));
  }
}

}  // namespace gm
