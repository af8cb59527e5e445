#include "engine/store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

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
  if (ec) std::cerr << "glovemont: cannot create data folder " << dir_ << ": " << ec.message() << "\n";
}

fs::path JsonStore::pathOf(const std::string& name) const { return dir_ / name; }

bool JsonStore::exists(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(pathOf(name), ec);
}

std::optional<std::string> JsonStore::keepAside(const std::string& name, const KeepOld& keep) const {
  const fs::path target = pathOf(name);
  for (int n = 1; n <= 1000; ++n) {
    const std::string as = n == 1 ? keep.as : keep.as + "-" + std::to_string(n);
    const fs::path kept = dir_ / as;
    // A second name for the same file, so the old name goes only when the
    // new save is renamed over it; the link itself is not followed.
    if (::linkat(AT_FDCWD, target.c_str(), AT_FDCWD, kept.c_str(), 0) == 0) return as;
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return std::string();  // gone meanwhile: nothing to keep
    // A folder, or a file system without hard links: moved instead, and
    // never over an earlier kept file either.
    if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return as;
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
  const fs::path temp = dir_ / (name + ".tmp");
  std::string text;
  try {
    text = table.dump();
  } catch (const std::exception& e) {
    std::cerr << "glovemont: cannot encode " << name << ": " << e.what() << "\n";
    return false;
  }
  auto fails = [&](SaveStep step) { return failAt && failAt(step); };
  {
    // A fresh file, whatever stood under the temporary name before: a FIFO
    // there would stall the open, a link would write through to elsewhere.
    ::unlink(temp.c_str());
    Descriptor d{fails(SaveStep::open) ? -1
                                       : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
    FILE* f = d.fd < 0 ? nullptr : ::fdopen(d.fd, "wb");
    if (!f) {
      std::cerr << "glovemont: cannot write " << temp << "; " << name << " is unchanged\n";
      if (d.fd >= 0) ::unlink(temp.c_str());
      return false;
    }
    d.fd = -1;  // the stream owns it now
    const std::size_t written = fails(SaveStep::write) ? text.size() / 2 : std::fwrite(text.data(), 1, text.size(), f);
    bool ok = written == text.size() && std::fflush(f) == 0;
    ok = ok && !fails(SaveStep::sync) && fsync(fileno(f)) == 0;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
      std::cerr << "glovemont: writing " << temp << " failed; " << name << " is unchanged\n";
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  if (beforeRename && !beforeRename()) return false;
  if (keep) {
    const std::optional<std::string> kept = keepAside(name, *keep);
    if (!kept) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
    if (!kept->empty())
      std::cerr << "glovemont: " << name << " " << keep->why << "; it is kept as " << *kept
                << " before the save replaces it\n";
  }
  std::error_code ec;
  if (fails(SaveStep::rename)) ec = std::make_error_code(std::errc::no_space_on_device);
  else fs::rename(temp, target, ec);
  if (ec) {
    std::cerr << "glovemont: cannot replace " << target << ": " << ec.message() << "; " << name << " is unchanged\n";
    fs::remove(temp, ec);
    return false;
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
    // The parser quotes what it read, which may be most of the file.
    std::string what = e.what();
    if (what.size() > 160) what = what.substr(0, 160) + "...";
    return refuse("is not a readable save (" + what + ")");
  }
}

}  // namespace gm
