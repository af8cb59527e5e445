/*
 * Builds a boxer's header, attribute grid and history table from one sample boxer and reads back
 * their texts, colours, visibility and bounds. The fixture gives each test its own engine, so
 * nothing drawn by one test reaches another. Positions are compared in canvas units, with y
 * growing downwards. The expected strings are exact, so a change of wording or number format in
 * the pieces has to be made here too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "model/boxer.h"
#include "ui/attribute_grid.h"
#include "ui/boxer_header.h"
#include "ui/colours.h"
#include "ui/history_table.h"

using namespace gm;

namespace {
// The order of the members matters: the engine is built on the clock, and the group and visible
// area come from the engine.
struct BoxerPieces : ::testing::Test {
  ManualClock clock;
  Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};
  Group& view = engine.sceneLayer().addGroup();
  const Rect v = engine.visibleRect();
};

Boxer sample() {
  Boxer b;
  b.FirstName = "Marcus", b.Surname = "Hale", b.Ranking = 1;
  b.BirthDay = 9, b.BirthMonth = 11, b.BirthYear = 1990, b.Age = 24;
  b.Wins = 12, b.KOs = 8, b.Losses = 2, b.KOLosses = 1, b.Draws = 1;
  // Each attribute its own value, so a swapped field shows.
  b.Accuracy = 1, b.Awareness = 2, b.Chin = 3, b.Cuts = 4, b.Defence = 5, b.Determination = 6, b.Dodging = 7;
  b.Footwork = 8, b.HandSpeed = 9, b.Intelligence = 10, b.Recovery = 11, b.Stamina = 12, b.Strength = 13,
  b.Toughness = 14;
  // A half, so the grid has to round: 87.5 is expected as "88%", where cutting off the fraction
  // would give 87.
  b.Energy = 87.5;
  return b;
}

// The comparisons are strict, so rectangles that share just an edge do not overlap: one ending at
// x 100 and one starting there give 100 < 100, which is false.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

void expectApart(const std::vector<const Text*>& texts) {
  // Each pair is tested once, as j starts past i. A pair with an empty text is passed over, since
  // it has no letters to run into.
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      if (!texts[i]->text().empty() && !texts[j]->text().empty()) {
        EXPECT_FALSE(overlap(texts[i]->bounds(), texts[j]->bounds()))
            << "\"" << texts[i]->text() << "\" runs into \"" << texts[j]->text() << "\"";
      }
}
}  // namespace

TEST_F(BoxerPieces, HeaderShowsTheBeltForTheChampionOnly) {
  Boxer b = sample();
  BoxerHeader h = addBoxerHeader(view, {v.x, v.y, v.w, 90}, b);
  EXPECT_EQ(h.title->text(), "1. Marcus Hale");
  EXPECT_EQ(h.born->text(), "Born 9.11.1990 (Age 24). W12(8)-L2(1)-D1");
  EXPECT_EQ(h.title->color, textColourWhite);
  EXPECT_EQ(h.born->color, textColourYellow);
  EXPECT_TRUE(h.belt->visible);
  EXPECT_GT(h.born->bounds().y, h.title->bounds().y);
  EXPECT_FALSE(overlap(h.title->bounds(), h.born->bounds()));

  // Filled again for another boxer, it follows him.
  b.Ranking = 2;
  h.fill(b);
  EXPECT_EQ(h.title->text(), "2. Marcus Hale");
  EXPECT_FALSE(h.belt->visible);
}

TEST_F(BoxerPieces, HeaderKeepsALongNameClearOfTheBelt) {
  Boxer b = sample();
  b.FirstName = "Maximilian-Alexander Bartholomew";
  b.Surname = "Featherstonehaugh-Montgomery";
  BoxerHeader h = addBoxerHeader(view, {v.x, v.y, v.w, 90}, b);
  // The overlap check below means something only against real art, so a missing image stops the
  // test here.
  ASSERT_TRUE(h.belt->loaded());
  EXPECT_FALSE(overlap(h.title->bounds(), h.belt->bounds()));
  EXPECT_GE(h.title->bounds().x, v.x);
  EXPECT_LE(h.title->bounds().right(), v.right());
}

TEST_F(BoxerPieces, GridRowsInLabelOrderWithConditionAndMorale) {
  AttributeGrid g = addAttributeGrid(view, {v.x, 100, v.w, 320}, sample(), "Morale:", "Happy");
  const char* left[] = {"Accuracy:", "Awareness:",    "Chin:",    "Cut Resistance:",
                        "Defence:",  "Determination:", "Dodging:", "Physical Condition:"};
  const char* right[] = {"Footwork:", "Hand Speed:", "Intelligence:", "Recovery:",
                         "Stamina:",  "Strength:",   "Toughness:",    "Morale:"};
  std::vector<const Text*> all;
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(g.label[0][r]->text(), left[r]);
    EXPECT_EQ(g.label[1][r]->text(), right[r]);
    if (r < 7) {
      // The sample numbers its attributes 1 to 14 in label order, seven to a column: row 2 must
      // read 3 for the chin and 10 for intelligence.
      EXPECT_EQ(g.value[0][r]->text(), std::to_string(r + 1));
      EXPECT_EQ(g.value[1][r]->text(), std::to_string(r + 8));
    }
    for (int c = 0; c < 2; ++c) {
      EXPECT_EQ(g.label[c][r]->color, r < 7 ? textColourWhite : textColourYellow) << r;
      EXPECT_EQ(g.value[c][r]->color, textColourYellow);
      // A value stands beside its label, on the same line.
      EXPECT_NEAR(g.value[c][r]->bounds().y + g.value[c][r]->bounds().h / 2,
                  g.label[c][r]->bounds().y + g.label[c][r]->bounds().h / 2, 1);
      all.push_back(g.label[c][r]);
      all.push_back(g.value[c][r]);
    }
  }
  EXPECT_EQ(g.value[0][7]->text(), "88%");
  EXPECT_EQ(g.value[1][7]->text(), "Happy");
  expectApart(all);
  for (auto* t : all) {
    EXPECT_GE(t->bounds().x, v.x);
    EXPECT_LE(t->bounds().right(), v.right());
  }
}

TEST_F(BoxerPieces, HistoryTableShowsFiveRowsNewestFirst) {
  Boxer b = sample();
  // Index 1 is the newest bout and lands in table row 0. The days run 19, 18, 17, so a reversed or
  // shifted table shows a wrong first date. Entries 4 and 5 keep their defaults.
  for (int n = 1; n <= 3; ++n) {
    HistoryEntry& e = b.History[n];
    e.Opponent = "Opponent " + std::to_string(n);
    e.WinLoss = "Win", e.ResultType = "Pts", e.Round = 10, e.Mins = 3, e.Secs = clockField(0);
    e.Day = 20 - n, e.Month = 4, e.Year = 2015;
  }
  b.History[1].Opponent = "Bartholomew Featherstonehaugh-Montgomery";
  b.History[1].Note = "Title Challenge Failed";
  HistoryTable t = addHistoryTable(view, {v.x, 500, v.w, 280}, b);
  EXPECT_EQ(t.title->text(), "Record (Last 5 Matches)");
  EXPECT_EQ(t.heading[0]->text(), "Date");
  EXPECT_EQ(t.heading[1], nullptr);
  EXPECT_EQ(t.heading[6]->text(), "Note");
  EXPECT_EQ(t.cell[0][0]->text(), "19.4.2015");
  EXPECT_EQ(t.cell[2][2]->text(), "Opponent 3");
  // A row without a bout prints the zeros of its default entry, not blanks.
  EXPECT_EQ(t.cell[3][0]->text(), "0.0.0");
  EXPECT_EQ(t.cell[4][5]->text(), "0:0");
  std::vector<const Text*> all{t.title};
  for (auto* h : t.heading) {
    if (!h) continue;
    all.push_back(h);
    EXPECT_EQ(h->color, textColourWhite);
  }
  for (auto& row : t.cell) {
    for (auto* c : row) {
      all.push_back(c);
      EXPECT_EQ(c->color, textColourYellow);
    }
  }
  expectApart(all);
}
