// glovemont-driver: plays a script of taps and waits against the game, headless,
// on virtual time.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <SDL.h>

#include "app/session.h"
#include "app/driver_script.h"
#include "engine/process.h"
#include "scripts/game/config.h"

namespace fs = std::filesystem;

// Turns the arguments into SessionOptions, opens the script from a file or standard input, builds
// one Session and hands both to runDriverScript, whose result becomes the exit status. A bad
// argument, an unreadable script or a data folder that cannot be made ends the run with 2 before
// SDL starts.
static int usage() {
  std::cerr << "usage: glovemont-driver [--data-dir D] [--seed N] [--now 'YYYY-MM-DD HH:MM:SS'] [--autoplay] "
               "[--render] [--display WxH] SCRIPT\n";
  return 2;
}

int main(int argc, char** argv) {
  gm::ignoreFileSizeSignal();
  gm::SessionOptions opts;
  opts.env = gm::processEnvironment();  // the settings the game itself would read
  bool render = false;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--data-dir" && i + 1 < argc) {
      opts.dataDir = argv[++i];
    } else if (a == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      const char* v = argv[++i];
      unsigned long long seed = std::strtoull(v, &end, 10);
      // strtoull leaves end at the first character it did not read, so 12x stops at the x and is
      // refused; the test of *v catches an empty value.
      if (!*v || *end) {
        std::cerr << "glovemont-driver: --seed needs a whole number\n";
        return 2;
      }
      opts.seed = seed;
    } else if (a == "--now" && i + 1 < argc) {
      if (!gm::parseLocalTime(argv[++i], opts.nowEpoch)) {
        std::cerr << "glovemont-driver: --now needs 'YYYY-MM-DD HH:MM:SS'\n";
        return 2;
      }
    } else if (a == "--autoplay") {
      opts.autoplay = true;
    } else if (a == "--render") {
      render = true;
    } else if (a == "--display" && i + 1 < argc) {
      if (!gm::parseDisplaySize(argv[++i], opts.displayWidth, opts.displayHeight)) {
        std::cerr << "glovemont-driver: --display needs WIDTHxHEIGHT in pixels, such as 2532x1170\n";
        return 2;
      }
    } else if (scriptPath.empty() && (a == "-" || a[0] != '-')) {
      scriptPath = a;
    } else {
      // Also reached by a second script name, and by an option that needs a value but comes last.
      return usage();
    }
  }
  if (scriptPath.empty()) return usage();
  std::ifstream file;
  std::istream* in = &std::cin;
  if (scriptPath != "-") {
    file.open(scriptPath);
    if (!file) {
      std::cerr << "glovemont-driver: cannot read " << scriptPath << "\n";
      return 2;
    }
    in = &file;
  }
  // Without --data-dir the run gets a folder of its own, so it never touches a player's saves.
  fs::path temp;
  if (opts.dataDir.empty()) {
    // mkdtemp writes the folder's real name over the Xs, so this must be a writable array.
    char tmpl[] = "/tmp/glovemont-driver-XXXXXX";
    if (!mkdtemp(tmpl)) {
      std::cerr << "glovemont-driver: cannot make a data folder\n";
      return 2;
    }
    temp = tmpl;
    opts.dataDir = temp;
  }
  SDL_Init(0);
  int code;
  {
    // The inner block destroys the session before SDL_Quit and before its data folder is removed.
    gm::Session session(opts);
    std::cout << session.console.str();
    code = gm::runDriverScript(session, *in, std::cout, std::cerr, render);
  }
  SDL_Quit();
  // temp is set only for a folder made here, so one given with --data-dir is kept.
  if (!temp.empty()) {
    std::error_code ec;
    fs::remove_all(temp, ec);
  }
  return code;
}
