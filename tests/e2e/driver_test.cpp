#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include <SDL_image.h>

#include "app/session.h"
#include "app/driver_script.h"

using namespace gm;
namespace fs = std::filesystem;

namespace {
struct DriverRun {
  int code;
  std::string out, err;
};
DriverRun run(const std::string& script, uint64_t seed = 3, bool render = false) {
  SessionOptions o;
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
                     {"frobnicate\n", "unknown command"}};
  for (auto& b : bad) {
    auto f = run(b.script);
    EXPECT_EQ(f.code, 1) << b.script;
    EXPECT_NE(f.err.find(b.why), std::string::npos) << f.err;
    EXPECT_NE(f.err.find("line 1"), std::string::npos) << f.err;
  }
}

TEST(Driver, BoutsWritesOneLinePerBoutAndTheSameSeedTheSameLines) {
  const fs::path a = fs::temp_directory_path() / "glovemont-bouts-a.jsonl";
  const fs::path b = fs::temp_directory_path() / "glovemont-bouts-b.jsonl";
  ASSERT_EQ(run("bouts 20 " + a.string() + "\n", 11).code, 0);
  ASSERT_EQ(run("bouts 20 " + b.string() + "\n", 11).code, 0);
  std::ifstream fa(a), fb(b);
  std::stringstream sa, sb;
  sa << fa.rdbuf();
  sb << fb.rdbuf();
  EXPECT_EQ(sa.str(), sb.str());
  std::istringstream lines(sa.str());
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
