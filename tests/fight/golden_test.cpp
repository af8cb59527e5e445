/*
 * Runs whole bouts from fixed seeds and compares what they leave behind with stored results. Six
 * bouts are kept as readable lines that show which value moved, while two digests fold thousands
 * of simulated bouts and forty watched ones into a single number each. The generator's draws feed
 * both the boxers and the fight, so the order of draws is part of what is pinned. The watched test
 * also plays the viewer, answering events so that the bout can go on.
 */
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "fight/bout.h"
#include "fixtures.h"

// Pinned bouts: a seed must keep giving the same bout, to the last bit of every
// condition, whatever is done to the engine's speed. A change that moves these
// numbers changes the fight itself and needs a reason of its own.
namespace gm {
namespace {

using test::randomBoxer;

// FNV-1a over everything a bout leaves behind.
struct Digest {
  uint64_t h = 14695981039346656037ull;
  void bytes(const void* p, size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    // FNV-1a takes the xor before the multiplication; the product wraps at 64 bits, which is well
    // defined for unsigned numbers.
    for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
  }
  void add(int v) { bytes(&v, sizeof v); }
  void add(double v) {
    // Hashing the bits instead of a rounded value makes a change in the last place show, and even
    // tells 0.0 from -0.0.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    bytes(&bits, sizeof bits);
  }
  void add(const std::string& s) {
    // The length goes in first so that "ab" then "c" cannot hash like "a" then "bc".
    add(static_cast<int>(s.size()));
    bytes(s.data(), s.size());
  }
  void add(const BoutResult& r) {
    add(r.matchWinner);
    add(r.winType);
    add(r.fightRound);
    add(r.roundMins);
    add(r.roundSecs);
    add(r.winningFighter);
    add(r.losingFighter);
  }
  void add(const Boxer& b) {
    add(b.Energy);
    add(b.KOCondition);
    add(b.BruiseCondition);
    add(b.CutCondition);
  }
};

std::string line(const BoutResult& r, const Boxer& red, const Boxer& blue) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%d %s %d %d:%02d | %.6f %.6f %.6f %.6f | %.6f %.6f %.6f %.6f", r.matchWinner,
                r.winType.c_str(), r.fightRound, r.roundMins, r.roundSecs, red.Energy, red.KOCondition,
                red.BruiseCondition, red.CutCondition, blue.Energy, blue.KOCondition, blue.BruiseCondition,
                blue.CutCondition);
  return buf;
}

TEST(GoldenBouts, SeededUnseenBoutsKeepTheirResults) {
  const char* const expected[] = {
      "1 KO 3 0:34 | 39.045375 100.000000 70.021413 77.906365 | 11.383473 -61.061977 63.374029 76.632730",
      "1 KO 2 2:50 | 95.168679 100.000000 100.000000 100.000000 | 22.724431 8.626831 78.000000 78.000000",
      "2 Pts 10 3:00 | 17.431645 100.000000 80.000000 80.000000 | 1.000000 53.110312 51.555094 57.157213",
      "1 KO 2 0:58 | 10.220677 100.000000 79.010495 65.029142 | 5.211696 -85.650525 79.457917 82.022472",
      "2 Cut 1 1:52 | 60.625484 94.877784 81.169757 0.000000 | 93.000000 100.000000 100.000000 100.000000",
      "1 KO 2 0:46 | 98.722222 100.000000 100.000000 100.000000 | 1.437989 -98.850279 69.164882 61.086650",
  };
  for (int i = 0; i < 6; ++i) {
    Random make(500 + i);
    Boxer red = randomBoxer(make, 1), blue = randomBoxer(make, 2);
    // The fight has its own seed, so the number of draws used to make the boxers cannot shift the
    // punches.
    Random rng(900 + i);
    const BoutResult r = simulateBout(red, blue, rng);
    EXPECT_EQ(line(r, red, blue), expected[i]) << "bout " << i;
  }
}

TEST(GoldenBouts, ThousandsOfUnseenBoutsDigest) {
  // One generator runs through all 3000 bouts. A single draw more or less in one bout changes the
  // boxers and fights after it.
  Random rng(424242);
  Digest d;
  for (int i = 0; i < 3000; ++i) {
    Boxer red = randomBoxer(rng, 1), blue = randomBoxer(rng, 2);
    if (i % 3 == 2) {  // some come in worn
      red.Energy = rng.range(20, 100);
      blue.KOCondition = rng.range(40, 100);
      red.CutCondition = rng.range(30, 100);
    }
    Bout bout(red, blue, rng);
    while (!bout.over()) bout.frame();
    d.add(bout.framesRun());
    d.add(bout.result());
    d.add(red);
    d.add(blue);
  }
  EXPECT_EQ(d.h, 17222030776588713325ull) << "digest " << d.h;
}

// Watched bouts draw more numbers (the colour commentary) and post every
// line; the digest covers the texts too.
TEST(GoldenBouts, WatchedBoutsDigest) {
  Random rng(777);
  Digest d;
  for (int i = 0; i < 40; ++i) {
    Boxer red = randomBoxer(rng, 1), blue = randomBoxer(rng, 2);
    if (i % 2 == 1) red.PlayerStable = 1;
    BoutOptions o;
    o.watchFight = true;
    Bout bout(red, blue, rng, o);
    // The frame limit ends the test even if a bout stops making progress.
    for (int f = 0; f < 200000 && !bout.over(); ++f) {
      bout.frame();
      // An accepted answer may post new events at once, so the queue is taken again before the
      // next frame.
      for (bool more = true; more;) {
        more = false;
        for (auto& e : bout.takeEvents()) {
          if (auto* c = std::get_if<CommentaryEvent>(&e)) {
            d.add(static_cast<int>(c->message.colour));
            for (int l = 0; l < c->message.lineCount; ++l) d.add(c->message.lines[l]);
            bout.commentaryDone();
          }
          if (auto* c = std::get_if<CountEvent>(&e)) {
            d.add(c->figure);
            bout.countSecondDone();
          }
          if (auto* p = std::get_if<TacticsPanelEvent>(&e); p && p->shown)
            more |= bout.chooseTactic(static_cast<Tactic>(bout.fightRound() % 4));
          if (std::holds_alternative<CornerPanelEvent>(e))
            more |= bout.cornerSecondsLeft() > 40 ? bout.cornerAction(CornerAction::Sponge) : bout.returnToFight();
        }
      }
    }
    d.add(bout.framesRun());
    d.add(bout.result());
    d.add(red);
    d.add(blue);
  }
  EXPECT_EQ(d.h, 8354805807518973316ull) << "digest " << d.h;
}

}  // namespace
}  // namespace gm
