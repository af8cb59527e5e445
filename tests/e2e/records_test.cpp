/*
 * Shows the world records screen and the manager statistics screen and compares the texts on them
 * with the world's data, first as a new world has it, then with values written into the world by
 * the test. The data has to be set before the scene is shown, and a test that changes it again
 * shows the scene again. Texts are checked by exact match, by how often they occur, or as a whole
 * row read from left to right. The last test fills both screens with long values and looks for
 * layout faults on each display shape.
 */
#include <gtest/gtest.h>

#include "../support/layout.h"
#include "../support/world_screens.h"
#include "../support/display_shapes.h"

using namespace gm;
using gm::testing::WorldScreens;

namespace {
struct RecordScreens : WorldScreens {
  void SetUp() override {
    WorldScreens::SetUp();
    standIn({"scripts.game"});
  }
  // Compares whole texts, so "0" does not count a "0 (0%)". The manager statistics test relies on
  // this to tell the two apart.
  int count(const std::string& t) {
    int n = 0;
    for (auto& x : s->texts()) n += x == t;
    return n;
  }
  // The texts on the line of `label`, left to right.
  std::vector<std::string> lineOf(const std::string& label) {
    // A row is recognised by height alone: a visible text belongs to it when its vertical centre
    // is less than 2 units from the label's. Comparing centres lets a two-line label match the
    // one-line values beside it.
    const float y = textAt(label).second;
    std::vector<std::pair<float, std::string>> found;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (t && t->shownOnScreen() && std::abs(o.bounds().y + o.bounds().h / 2 - y) < 2)
        found.push_back({o.bounds().x, t->text()});
    });
    // The walk follows the display tree, which need not run from left to right. The pairs sort by
    // x first, and by text where x is equal.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& [x, t] : found) out.push_back(t);
    return out;
  }
};
}  // namespace

TEST_F(RecordScreens, RecordsOfANewWorld) {
  // Any value other than 1 would do here: the 1 expected after Back then shows that leaving the
  // screen has set it.
  handover().pageStart = 41;
  show("scripts.display_records");
  EXPECT_TRUE(s->hasText("Records"));
  EXPECT_EQ(count("Vacant"), 9);
  EXPECT_EQ(count("Date Set:"), 9);
  EXPECT_EQ(count("0.0.0"), 9);
  using Line = std::vector<std::string>;
  EXPECT_EQ(lineOf("Most Wins:"), (Line{"Most Wins:", "Vacant", "0", "Date Set:", "0.0.0"}));
  EXPECT_EQ(lineOf("Most Fights\nWithout A Win:"), (Line{"Most Fights\nWithout A Win:", "Vacant", "0", "Date Set:", "0.0.0"}));
  EXPECT_EQ(lineOf("Oldest Fighter:"), (Line{"Oldest Fighter:", "Vacant", "0 yrs 0 mths 0 days", "Date Set:", "0.0.0"}));
  // The youngest record starts at a very high age where the oldest starts at zero, because here
  // the lower age is the better one.
  EXPECT_EQ(lineOf("Youngest Fighter:"),
            (Line{"Youngest Fighter:", "Vacant", "99 yrs 99 mths 999 days", "Date Set:", "0.0.0"}));
  for (const char* l : {"Most Losses:", "Most Fights\nWithout Defeat:", "Longest\nWinning Streak:",
                        "Longest\nLosing Streak:", "Most Fights:"})
    EXPECT_TRUE(s->hasText(l)) << l;
  EXPECT_EQ(s->buttons().size(), 1u);
  ASSERT_TRUE(s->tap("Back"));
  EXPECT_EQ(s->scene(), "scripts.game");
  EXPECT_EQ(handover().pageStart, 1);
}

TEST_F(RecordScreens, RecordsShowWhatWasStored) {
  WorldRecord& wins = world().worldRecord[1];
  // The date appears as day.month.year without leading zeros, so 5, 9 and 2017 give "5.9.2017".
  wins.holder = "Dean Rourke", wins.record = 23, wins.day = 5, wins.month = 9, wins.year = 2017;
  WorldRecord& oldest = world().worldRecord[8];
  // An age record is kept in three fields of its own, not in the single number that the wins use.
  oldest.holder = "Luis Ortega", oldest.recordYears = 41, oldest.recordMonths = 2, oldest.recordDays = 17;
  show("scripts.display_records");
  using Line = std::vector<std::string>;
  EXPECT_EQ(lineOf("Most Wins:"), (Line{"Most Wins:", "Dean Rourke", "23", "Date Set:", "5.9.2017"}));
  // Index 0 is the label and 1 the holder, so 2 is the record's value.
  EXPECT_EQ(lineOf("Oldest Fighter:")[2], "41 yrs 2 mths 17 days");
}

TEST_F(RecordScreens, ManagerStatsOfANewGame) {
  handover().pageStart = 71;
  show("scripts.player_manager_stats");
  EXPECT_TRUE(s->hasText("Your Manager Stats"));
  EXPECT_EQ(count("0 (0%)"), 6);
  EXPECT_EQ(count("0"), 4);
  EXPECT_TRUE(s->hasText("999. none\n(0.0)"));
  using Line = std::vector<std::string>;
  // The table has two columns of labels and values, so one height yields two pairs.
  EXPECT_EQ(lineOf("Total Stable KOs:"),
            (Line{"Total Stable KOs:", "0 (0%)", "Stable World\nTitle Challenges:", "0"}));
  ASSERT_TRUE(s->tap("Back"));
  EXPECT_EQ(s->scene(), "scripts.game");
  EXPECT_EQ(handover().pageStart, 1);
}

TEST_F(RecordScreens, ManagerPercentagesRoundHalvesUpwards) {
  Player& p = world().player;
  p.TotalFights = 60, p.TotalWins = 56, p.TotalWinPercent = 93;
  // The knock-out share is kept as a quotient of reals: 7 in 56 means 12.5.
  p.TotalKOs = 7, p.TotalKOPercent = p.TotalKOs / (p.TotalWins / 100.0);
  p.TotalLosses = 3, p.TotalLossPercent = 5, p.TotalDraws = 1, p.TotalDrawPercent = 2;
  p.WorldTitleFights = 4, p.WorldTitleDefences = 2, p.WorldTitleChallenges = 2;
  p.WorldChallengeSuccess = 1, p.WorldChallengeSuccessPercent = 50;
  p.WorldDefencesSuccess = 2, p.WorldDefencesSuccessPercent = 100;
  p.HighestRank = 1, p.HighestRankName = "Dean Rourke", p.HighestRankMonth = 11, p.HighestRankYear = 2016;
  show("scripts.player_manager_stats");
  for (const char* t : {"60", "56 (93%)", "7 (13%)", "3 (5%)", "1 (2%)", "4", "1 (50%)", "2 (100%)",
                        "1. Dean Rourke\n(11.2016)"})
    EXPECT_TRUE(s->hasText(t)) << t;

  // 2 / 0.03 is 66.67, which has to appear as 67%.
  p.TotalKOs = 2, p.TotalWins = 3, p.TotalKOPercent = 2 / (3 / 100.0);
  show("scripts.player_manager_stats");
  EXPECT_TRUE(s->hasText("2 (67%)"));
  // 12.5 is exact in binary, so this is a true half: it must become 13, where rounding halves to
  // the even number would give 12. The 7 in 56 above divides by 0.56, which has no exact binary
  // form, and must still give 13%.
  p.TotalKOs = 1, p.TotalWins = 8, p.TotalKOPercent = 12.5;
  show("scripts.player_manager_stats");
  EXPECT_TRUE(s->hasText("1 (13%)"));
}

TEST_F(RecordScreens, ReadableOnEveryDisplayShape) {
  world().worldRecord[5].holder = "Maximilian-Alexander Featherstonehaugh";
  world().player.HighestRankName = "Maximilian-Alexander Featherstonehaugh";
  world().player.HighestRank = 100;
  world().player.TotalKOs = 1234, world().player.TotalKOPercent = 100;
  for (const auto& shape : gm::testing::kDisplayShapes) {
    // The shape is set before the scene is shown, so that the scene is laid out for it.
    gm::testing::useDisplay(s->engine, shape);
    for (const char* scene : {"scripts.display_records", "scripts.player_manager_stats"}) {
      show(scene);
      for (auto& f : gm::testing::layoutFaults(s->engine)) ADD_FAILURE() << f << " (" << scene << ", " << shape.name << ")";
    }
  }
}
