#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include <SDL_image.h>

#include "../support/file_text.h"
#include "../support/new_game.h"
#include "app/driver_script.h"
#include "app/session.h"
#include "engine/geometry.h"
#include "rules/monday_booking.h"
#include "saves/saves.h"

using namespace gm;
using gm::testing::fileText;
namespace fs = std::filesystem;

namespace {
uint32_t byteOf(float v) { return static_cast<uint32_t>(std::lround(v * 255)); }

struct DriverRun {
  int code;
  std::string out, err;
};
DriverRun run(const std::string& script, uint64_t seed = 3, bool render = false, int displayW = 1280,
              int displayH = 962) {
  SessionOptions o;
  o.displayWidth = displayW, o.displayHeight = displayH;
  o.dataDir = fs::temp_directory_path() / ("glovemont-driver-test-" + std::to_string(::getpid()));
  fs::remove_all(o.dataDir);
  o.seed = seed;
  o.nowEpoch = 1700000000;
  Session s(o);
  std::istringstream in(script);
  std::ostringstream out, err;
  const int code = runDriverScript(s, in, out, err, render);
  fs::remove_all(o.dataDir);
  return {code, out.str(), err.str()};
}
}  // namespace

TEST(Driver, CommandsAndFailures) {
  auto r = run("# a comment\nscene\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "scripts.start\n");
  struct Bad {
    const char* script;
    const char* why;
  };
  const Bad bad[] = {{"tap No Such\\nButton\n", "no visible button"},
                     {"expect Nothing like this\n", "no visible text"},
                     {"go scripts.nowhere\n", "no scene"},
                     {"wait soon\n", "expected: wait MS"},
                     {"shot x.png\n", "needs --render"},
                     {"frobnicate\n", "unknown command"},
                     // What the script says is quoted with its control characters as '?'.
                     {"go scripts.\x1b[2J\xc2\x9bnowhere\n", "line 1: go scripts.?[2J?nowhere: no scene"},
                     {"tap \x1b]0;title\x07\n", "line 1: tap ?]0;title?: no visible button"}};
  for (auto& b : bad) {
    ::testing::internal::CaptureStderr();
    auto f = run(b.script);
    const std::string engineErr = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(engineErr.find_first_of("\x1b\x07"), std::string::npos) << engineErr;
    EXPECT_EQ(f.code, 1) << b.script;
    EXPECT_NE(f.err.find(b.why), std::string::npos) << f.err;
    EXPECT_NE(f.err.find("line 1"), std::string::npos) << f.err;
    EXPECT_EQ(f.err.find_first_of("\x1b\x07"), std::string::npos) << f.err;
  }
}

TEST(Driver, BoutsWritesOneLinePerBoutAndTheSameSeedTheSameLines) {
  const fs::path a = fs::temp_directory_path() / "glovemont-bouts-a.jsonl";
  const fs::path b = fs::temp_directory_path() / "glovemont-bouts-b.jsonl";
  ASSERT_EQ(run("bouts 20 " + a.string() + "\n", 11).code, 0);
  ASSERT_EQ(run("bouts 20 " + b.string() + "\n", 11).code, 0);
  const std::string textA = fileText(a);
  EXPECT_EQ(textA, fileText(b));
  std::istringstream lines(textA);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    auto j = nlohmann::json::parse(line);
    EXPECT_TRUE(j.contains("red") && j.contains("blue"));
    ++n;
  }
  EXPECT_EQ(n, 20);
  fs::remove(a);
  fs::remove(b);
}

TEST(Driver, ShotWritesTheTitleFrameAtCanvasSize) {
  const fs::path png = fs::temp_directory_path() / ("glovemont-title-" + std::to_string(::getpid()) + ".png");
  ASSERT_EQ(run("shot " + png.string() + "\n", 3, true).code, 0);
  SDL_Surface* img = IMG_Load(png.c_str());
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 1280);
  EXPECT_EQ(img->h, 962);
  SDL_FreeSurface(img);
  fs::remove(png);
}

// Each shot draws with a renderer of its own: nothing drawn by an earlier one
// (its text textures above all) may reach a later shot.
TEST(Driver, TwoShotsInOneRunMatchTheSameShotsTakenInSeparateRuns) {
  const fs::path dir = fs::temp_directory_path() / ("glovemont-shots-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto png = [&](const char* name) { return (dir / name).string(); };
  const std::string toIntro = "tap New\\nGame\nwait 500\n";
  ASSERT_EQ(run("shot " + png("one_a.png") + "\n" + toIntro + "shot " + png("one_b.png") + "\n", 3, true).code, 0);
  ASSERT_EQ(run("shot " + png("alone_a.png") + "\n", 3, true).code, 0);
  ASSERT_EQ(run(toIntro + "shot " + png("alone_b.png") + "\n", 3, true).code, 0);
  auto same = [&](const char* a, const char* b) {
    SDL_Surface* x = IMG_Load(png(a).c_str());
    SDL_Surface* y = IMG_Load(png(b).c_str());
    bool equal = x && y && x->w == y->w && x->h == y->h && x->format->format == y->format->format;
    for (int row = 0; equal && row < x->h; ++row)
      equal = std::memcmp(static_cast<const char*>(x->pixels) + row * x->pitch,
                          static_cast<const char*>(y->pixels) + row * y->pitch,
                          static_cast<size_t>(x->w) * x->format->BytesPerPixel) == 0;
    if (x) SDL_FreeSurface(x);
    if (y) SDL_FreeSurface(y);
    return equal;
  };
  EXPECT_TRUE(same("one_a.png", "alone_a.png"));
  EXPECT_TRUE(same("one_b.png", "alone_b.png"));
  EXPECT_FALSE(same("one_a.png", "one_b.png"));  // two different frames, so the check can tell
  fs::remove_all(dir);
}

TEST(Driver, DisplaySizesReadAsWidthByHeight) {
  struct Case {
    const char* text;
    bool ok;
    int w = 0, h = 0;
  };
  const Case cases[] = {{"2532x1170", true, 2532, 1170}, {"1280X962", true, 1280, 962}, {"1x1", true, 1, 1},
                        {"2532", false, 0, 0},           {"x1170", false, 0, 0},        {"2532x", false, 0, 0},
                        {"-5x100", false, 0, 0},         {"100x-5", false, 0, 0},       {"0x100", false, 0, 0},
                        {"20000x100", false, 0, 0},      {"12.5x100", false, 0, 0},     {"2532x1170x3", false, 0, 0},
                        {" 2532x1170", false, 0, 0},     {"", false, 0, 0}};
  for (const auto& c : cases) {
    int w = 7, h = 7;
    EXPECT_EQ(parseDisplaySize(c.text, w, h), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.w, c.h)) << c.text;
    else EXPECT_EQ(std::make_pair(w, h), std::make_pair(7, 7)) << c.text;
  }
}

// On a 19.5:9 phone: the screens laid out for the 16:9 band, touches on what
// lies beyond it doing nothing, and the shot what the phone shows, bars and all.
TEST(Driver, ADisplayWiderThan16To9ShowsThe16To9BandWithBars) {
  const fs::path png = fs::temp_directory_path() / ("glovemont-wide-" + std::to_string(::getpid()) + ".png");
  const auto r = run("buttons\n"
                     "tap New\\nGame\n"
                     "tapxy 640 60\n"
                     "tapxy 640 900\n"
                     "scene\n"
                     "shot " + png.string() + "\n"
                     "tapxy 640 300\n"
                     "wait 150\n"
                     "scene\n",
                     3, true, 2532, 1170);
  ASSERT_EQ(r.code, 0) << r.err;
  // The title's buttons stand at the foot of the band.
  std::istringstream lines(r.out);
  std::string label, x, y;
  std::getline(lines, label, ' ');
  lines >> x >> y;
  EXPECT_EQ(label, "New\\nGame");
  EXPECT_NEAR(std::stof(y), 841 - 70, 1) << r.out;
  // Taps above and below the band left the welcome as it was; one within it went on.
  EXPECT_NE(r.out.find("scripts.intro\nscripts.intro_choose_stable\n"), std::string::npos) << r.out;

  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 2532);
  EXPECT_EQ(img->h, 1170);
  auto at = [&](int px, int py) { return static_cast<const uint32_t*>(img->pixels)[py * (img->pitch / 4) + px] & 0xffffff; };
  const uint32_t bar = (byteOf(kBarColour.r) << 16) | (byteOf(kBarColour.g) << 8) | byteOf(kBarColour.b);
  // The canvas 2080 pixels wide in the middle, a bar of 226 at each side, the same all down.
  for (int py : {0, 585, 1169}) {
    for (int px : {0, 225, 2307, 2531}) EXPECT_EQ(at(px, py), bar) << px << ", " << py;
  }
  int canvasPixels = 0;
  for (int px = 226; px < 2306; px += 10) canvasPixels += at(px, 585) != bar;
  EXPECT_GT(canvasPixels, 150);
  SDL_FreeSurface(img);
  fs::remove(png);
}
namespace {

// A new game on its first Sunday, two rookies signed, in slot 1 of `dir`.
void saveNewGameTo(const fs::path& dir) {
  gm::testing::NewGame g(21);
  g.sign(g.world.rankingSlot[96]);
  g.sign(g.world.rankingSlot[99]);
  ASSERT_EQ(g.firstCard(), 5);
  fs::remove_all(dir);
  JsonStore store(dir);
  ASSERT_TRUE(saveGameToSlot(g.world, g.clock, store, 1));
}

// Runs a script in a session on `dir` (kept), with a hook on the session
// before the script; gives the dump the script wrote.
std::string dumpAfter(const fs::path& dir, uint64_t seed, const std::string& script,
                      const std::function<void(Session&)>& before = {}) {
  SessionOptions o;
  o.dataDir = dir;
  o.seed = seed;
  o.nowEpoch = 1700000000;
  const fs::path dump = dir / "dump.json";
  fs::remove(dump);
  Session s(o);
  if (before) before(s);
  std::istringstream in(script + "dump " + dump.string() + "\n");
  std::ostringstream out, err;
  EXPECT_EQ(runDriverScript(s, in, out, err, false), 0) << err.str();
  return fileText(dump);
}

// The bouts of the Monday's event, red and blue of each slot.
std::vector<int> mondayBouts(const std::string& dump) {
  const auto j = nlohmann::json::parse(dump);
  std::vector<int> out;
  for (int slot = firstBoutSlot(mondayEvent); slot < firstBoutSlot(mondayEvent + 1); ++slot)
    for (const char* corner : {"redFighter", "blueFighter"}) out.push_back(j[corner][slot - 1].get<int>());
  return out;
}

const char* const loadAndPlayMonday =
    "tap Load\\nGame\ntap Load\nwait 16000\nexpect Sunday 12.4.2015\ntap Advance\\nGame\nwait 3000\n";
}  // namespace

// A loaded game draws its days from the run's own seed: another seed books
// another Monday, the same seed the same one.
TEST(Driver, ALoadedGamesDaysFollowTheSeed) {
  const fs::path dir = fs::temp_directory_path() / ("glovemont-driver-seed-" + std::to_string(::getpid()));
  saveNewGameTo(dir);
  const std::string one = dumpAfter(dir, 1, loadAndPlayMonday);
  const std::string two = dumpAfter(dir, 2, loadAndPlayMonday);
  EXPECT_EQ(dumpAfter(dir, 1, loadAndPlayMonday), one);
  EXPECT_EQ(dumpAfter(dir, 2, loadAndPlayMonday), two);
  EXPECT_NE(nlohmann::json::parse(one)["day"], 12) << "the Monday was played";
  EXPECT_NE(mondayBouts(one), mondayBouts(two));
  fs::remove_all(dir);
}

// A new game reseeds before its first draw, so the generator's state before
// that (all that the seed now also fixes) changes nothing of it: its run is
// what it was before the seed fixed that state.
TEST(Driver, ANewGamesRunDependsOnNothingDrawnBeforeItsWorld) {
  const fs::path dir = fs::temp_directory_path() / ("glovemont-driver-new-" + std::to_string(::getpid()));
  const std::string script =
      "tap New\\nGame\nwait 200\ntapxy 640 300\nwait 200\ntapxy 640 300\nwait 600\n"
      // The first rookie's card, then an offer he takes: ten places better and his purse.
      "tapxy 1060 279\nwait 50\ntap Offer\\nContract\nwait 50\ntapxy 533 431\ntapxy 1060 431\n"
      "tap Offer\\nContract\ntapxy 640 300\ntapxy 640 300\ntapxy 640 300\ntapxy 640 300\ntapxy 640 300\n"
      "wait 50\ntap Continue\nwait 16000\nexpect Sunday 12.4.2015\n"
      "tap Advance\\nGame\nwait 3000\ntapxy 640 300\nwait 100\nexpect Monday 13.4.2015\n";
  fs::remove_all(dir);
  const std::string seeded = dumpAfter(dir, 5, script);
  fs::remove_all(dir);
  const std::string scrambled = dumpAfter(dir, 5, script, [](Session& s) {
    for (int i = 0; i < 7; ++i) s.game.random.next();
  });
  fs::remove_all(dir);
  EXPECT_FALSE(seeded.empty());
  EXPECT_EQ(seeded, scrambled);
}

#ifdef GLOVEMONT_DRIVER
namespace {
// Runs the driver program on a one-line script with the given environment
// prefix (a shell's VAR=value words) and data folder; gives its stdout.
std::string driverOutput(const std::string& envWords, const fs::path& dataDir) {
  const fs::path script = dataDir / "script.txt";
  std::ofstream(script) << "scene\n";
  const std::string cmd = "env -u GLOVEMONT_DEBUG_AUTOPLAY -u GLOVEMONT_AD_TEST_MODE " + envWords + " '" +
                          std::string(GLOVEMONT_DRIVER) + "' --seed 3 --data-dir '" + dataDir.string() + "' '" +
                          script.string() + "' 2>/dev/null";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[512];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}
}  // namespace

// The driver takes its settings where the game does: the GLOVEMONT_*
// environment over settings.json in the data folder.
TEST(Driver, ReadsTheSettingsOfTheEnvironmentAndTheDataFolder) {
  const fs::path dir = fs::temp_directory_path() / ("glovemont-driver-env-" + std::to_string(::getpid()));
  const std::string autoPlay = "WARNING - debugAutoPlay is ON!!!", adTest = "WARNING - adTestMode is ON!!!";
  struct Case {
    const char* env;
    const char* settings;  // settings.json, or nothing
    bool autoPlay, adTest;
  };
  const Case cases[] = {
      {"", nullptr, false, false},
      {"GLOVEMONT_DEBUG_AUTOPLAY=1", nullptr, true, false},
      {"GLOVEMONT_AD_TEST_MODE=on", nullptr, false, true},
      {"", R"({"debugAutoPlay": true})", true, false},
      {"GLOVEMONT_DEBUG_AUTOPLAY=0", R"({"debugAutoPlay": true, "adTestMode": true})", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.env) + " " + (c.settings ? c.settings : "-"));
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (c.settings) std::ofstream(dir / "settings.json") << c.settings;
    const std::string out = driverOutput(c.env, dir);
    EXPECT_NE(out.find("scripts.start\n"), std::string::npos) << out;
    EXPECT_EQ(out.find(autoPlay) != std::string::npos, c.autoPlay) << out;
    EXPECT_EQ(out.find(adTest) != std::string::npos, c.adTest) << out;
  }
  fs::remove_all(dir);
}
#endif
