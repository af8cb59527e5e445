#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/file_text.h"
#include "../support/new_game.h"
#include "saves/saves.h"
#include "scripts/shell/hub.h"
#include "scripts/shell/save_screen.h"

extern char** environ;

#ifdef GLOVEMONT_DRIVER
namespace gm {
namespace {

namespace fs = std::filesystem;

struct Ended {
  int status = 0;
  std::string out, err;
};

// In a forked child: SIGXFSZ as the system leaves it, neither ignored nor
// blocked, the file size limit at `limit` bytes, then the program.
[[noreturn]] void execUnderLimit(char* const argv[], char* const envp[], rlim_t limit) {
  sigset_t xfsz;
  ::sigemptyset(&xfsz);
  ::sigaddset(&xfsz, SIGXFSZ);
  ::sigprocmask(SIG_UNBLOCK, &xfsz, nullptr);
  ::signal(SIGXFSZ, SIG_DFL);
  rlimit low{};
  ::getrlimit(RLIMIT_FSIZE, &low);
  low.rlim_cur = std::min(limit, low.rlim_max);
  if (::setrlimit(RLIMIT_FSIZE, &low) != 0) ::_exit(126);
  ::execve(argv[0], argv, envp);
  ::_exit(127);
}

// Runs the driver program with these arguments as a shell under `ulimit -f`
// would start the game: its file size limit at `limit` bytes and SIGXFSZ as
// the system leaves it, neither ignored nor blocked. Its output comes back
// through pipes, which the limit does not touch; the GLOVEMONT_* settings of
// this process are left out.
Ended runDriverUnderLimit(std::vector<std::string> args, rlim_t limit) {
  args.insert(args.begin(), GLOVEMONT_DRIVER);
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "GLOVEMONT_", 10) != 0) envp.push_back(*e);
  envp.push_back(nullptr);
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe: " << std::strerror(errno);
    return {};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    execUnderLimit(argv.data(), envp.data(), limit);
  }
  ::close(out[1]);
  ::close(err[1]);
  Ended ended;
  pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[] = {&ended.out, &ended.err};
  for (int open = 2; open > 0;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !fds[i].revents) continue;
      char buf[4096];
      const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        into[i]->append(buf, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& f : fds)
    if (f.fd >= 0) ::close(f.fd);
  if (pid < 0 || ::waitpid(pid, &ended.status, 0) != pid) ADD_FAILURE() << "the driver did not run";
  return ended;
}

// A new game to its first Sunday on the hub, one rookie signed.
const std::string toTheHub =
    "tap New\\nGame\nwait 200\ntapxy 640 300\nwait 200\ntapxy 640 300\nwait 600\n"
    "tapxy 1060 279\nwait 50\ntap Offer\\nContract\nwait 50\ntapxy 533 431\ntapxy 1060 431\n"
    "tap Offer\\nContract\ntapxy 640 300\ntapxy 640 300\ntapxy 640 300\ntapxy 640 300\ntapxy 640 300\n"
    "wait 50\ntap Continue\nwait 16000\nexpect Sunday 12.4.2015\n";

// Under a file size limit that a save passes, with SIGXFSZ at its default as
// a game started under `ulimit -f` has it, the save is refused as on a full
// disk: the game is not ended by the signal, stderr gives the reason, the
// assistant says so, no temporary file is left, the slot is as it was, and
// play goes on. Not even a new game's save (about 200 KB) fits the limit.
TEST(FileSizeLimit, ASavePastItIsRefusedAndPlayGoesOn) {
  const fs::path dir = testing::testFolder("file_size_limit");
  const fs::path data = dir / "data", script = dir / "script.txt";
  constexpr rlim_t limit = 100 << 10;
  struct Case {
    const char* what;
    int slot;
    bool held;  // the slot held a save before
    std::string then;  // the save, the notice, and play on past it
  };
  const std::string manual = "tap Game\\nMenu\ntap Save\ntap Save\ntap Confirm\\n  Save\\nSlot 1?\nexpect " +
                             saveFailedText(1) + "\ntapxy 640 300\nscene\ntap Back\nscene\n";
  const std::string weekend = "tap Advance\\nGame\nexpect " + std::string(autoSaveFailedText) +
                              "\ntapxy 640 300\nwait 3000\ntapxy 640 300\nwait 100\nexpect Monday 13.4.2015\nscene\n";
  const Case cases[] = {
      {"a manual save to an empty slot", 1, false, manual},
      {"a manual save over a save", 1, true, manual},
      {"the weekend's automatic save over a save", autoSaveSlot, true, weekend},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(data);
    std::ofstream(script) << toTheHub << c.then;
    const fs::path slot = data / saveFileName(c.slot);
    if (c.held) {
      testing::NewGame g(21);
      JsonStore store(data);
      ASSERT_TRUE(c.slot == autoSaveSlot ? autoSaveGame(g.world, g.clock, store)
                                         : saveGameToSlot(g.world, g.clock, store, c.slot));
    }
    const std::string before = c.held ? testing::fileText(slot) : "";

    const Ended r = runDriverUnderLimit(
        {"--seed", "3", "--now", "2023-11-14 22:13:20", "--data-dir", data.string(), script.string()}, limit);
    EXPECT_FALSE(WIFSIGNALED(r.status)) << "ended by signal " << WTERMSIG(r.status) << "\n" << r.err;
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.err;
    EXPECT_NE(r.err.find("(File too large); " + saveFileName(c.slot) + " is unchanged\n"), std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find(c.slot == autoSaveSlot ? "scripts.game\n" : "scripts.save_screen\nscripts.game_menu\n"),
              std::string::npos)
        << r.out;
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(data)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, c.held ? std::vector<std::string>{saveFileName(c.slot)} : std::vector<std::string>{});
    EXPECT_EQ(fs::exists(slot), c.held);
    if (c.held) {
      EXPECT_EQ(testing::fileText(slot), before);
    }
  }
  fs::remove_all(dir);
}

// What the driver's own commands write is refused past the limit too, and
// said: the command fails, naming its file, even where the limit leaves out
// no more than the file's last byte.
TEST(FileSizeLimit, TheDriversOwnFilesPastItFailTheirCommand) {
  const fs::path dir = testing::testFolder("file_size_limit");
  const fs::path file = dir / "out", script = dir / "script.txt";
  struct Case {
    const char* command;
    bool render;
  };
  const Case cases[] = {{"dump", false}, {"bouts 5", false}, {"shot", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string line = std::string(c.command) + " " + file.string();
    std::ofstream(script) << line << "\n";
    std::vector<std::string> args = {"--seed", "3", "--data-dir", (dir / "data").string(), script.string()};
    if (c.render) args.insert(args.begin(), "--render");
    const Ended whole = runDriverUnderLimit(args, RLIM_INFINITY);
    ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << whole.err;
    const auto size = fs::file_size(file);
    fs::remove(file);

    const Ended r = runDriverUnderLimit(args, size - 1);
    EXPECT_FALSE(WIFSIGNALED(r.status)) << "ended by signal " << WTERMSIG(r.status) << "\n" << r.err;
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << r.err;
    EXPECT_NE(r.err.find("line 1: " + line + ": "), std::string::npos) << r.err;
  }
  fs::remove_all(dir);
}

#ifdef GLOVEMONT_GAME
// The signals a process ignores, as /proc shows them; nothing once it has ended.
std::optional<unsigned long long> ignoredSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigIgn:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
  return std::nullopt;
}

// The game's own program, started as a shell under `ulimit -f` starts it
// (SIGXFSZ at its default), ignores the signal from its start on, and plays
// on: a save or a line of the log past the limit then fails as above instead
// of ending it.
TEST(FileSizeLimit, TheGameIgnoresTheSignalFromItsStart) {
  const fs::path dir = testing::testFolder("file_size_limit_game");
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string program = GLOVEMONT_GAME, flag = "--data-dir", data = (dir / "data").string();
  char* argv[] = {program.data(), flag.data(), data.data(), nullptr};
  // The fork starts with the signal at its default, so only the game can ignore it.
  const auto testsOwn = std::signal(SIGXFSZ, SIG_DFL);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    execUnderLimit(argv, environ, 4096);
  }
  std::signal(SIGXFSZ, testsOwn);
  ASSERT_GT(pid, 0) << std::strerror(errno);
  const unsigned long long xfszBit = 1ull << (SIGXFSZ - 1);
  std::optional<unsigned long long> ignored;
  // Until the program has replaced the fork and made its start.
  for (int tries = 0; tries < 400; ++tries) {
    ignored = ignoredSignals(pid);
    int status = 0;
    if (!ignored || ::waitpid(pid, &status, WNOHANG) == pid) {
      ADD_FAILURE() << "the game ended at its start: status " << status;
      return;
    }
    if (*ignored & xfszBit) break;
    ::usleep(25000);
  }
  ASSERT_TRUE(ignored && (*ignored & xfszBit)) << "SIGXFSZ is not ignored: SigIgn " << std::hex << ignored.value_or(0);
  ::usleep(500000);  // and plays on past its start
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the game ended: status " << status;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  fs::remove_all(dir);
}
#endif

}  // namespace
}  // namespace gm
#endif
