/*
 * Shows the manager's career figures in two columns of labelled values, with a button back to the
 * hub. create() copies the totals and the stored percentages from the player into text, so nothing
 * is calculated here but the layout. Both columns go through one helper, addEntry, and willShow()
 * connects the Back button that create() made.
 */
#include "scripts/ranking/player_manager_stats.h"

#include "rules/boxer_text.h"
#include "ui/colours.h"
#include "ui/labelled_value.h"

namespace gm {

namespace {
constexpr int textSize = 24;
// Rows of the left column. The right one has one fewer but uses the same row height, so its rows
// stay level with those on the left.
constexpr int lines = 6;

// "12 (13%)": a count with its share, rounded halves upwards.
std::string withPercent(int count, double percent) {
  return std::to_string(count) + " (" + percentText(percent) + ")";
}
}  // namespace

void PlayerManagerStatsScene::create() {
  const Player& p = game.world.player;
  const Rect v = engine().visibleRect();
  auto& bg = view().addImage("images/ralo_records_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  const float cx = v.x + v.w / 2;
  Text& title = view().addText("Your Manager Stats", cx, v.y + 16, 40, 0, Align::Center);
  title.setAnchor(0.5f, 0);
  title.setColor(textColourWhite);

  struct Entry {
    std::string label, value;
  };
  // The last value spans two lines: rank 4 reached in month 6 of year 12 gives "4. " and the name,
  // then "(6.12)" below.
  const Entry left[lines] = {
      {"Total Stable Fights:", std::to_string(p.TotalFights)},
      {"Total Stable Wins:", withPercent(p.TotalWins, p.TotalWinPercent)},
      {"Total Stable KOs:", withPercent(p.TotalKOs, p.TotalKOPercent)},
      {"Total Stable Losses:", withPercent(p.TotalLosses, p.TotalLossPercent)},
      {"Total Stable Draws:", withPercent(p.TotalDraws, p.TotalDrawPercent)},
      {"Highest Ranked\nBoxer Ever Managed:", std::to_string(p.HighestRank) + ". " + p.HighestRankName + "\n(" +
                                                  std::to_string(p.HighestRankMonth) + "." +
                                                  std::to_string(p.HighestRankYear) + ")"},
  };
  const Entry right[lines - 1] = {
      {"Stable World\nTitle Fights:", std::to_string(p.WorldTitleFights)},
      {"Stable World\nTitle Defences:", std::to_string(p.WorldTitleDefences)},
      {"Stable World\nTitle Challenges:", std::to_string(p.WorldTitleChallenges)},
      {"Successful Stable\nWorld Title Challenges:",
       withPercent(p.WorldChallengeSuccess, p.WorldChallengeSuccessPercent)},
      {"Successful Stable\nWorld Title Defences:", withPercent(p.WorldDefencesSuccess, p.WorldDefencesSuccessPercent)},
  };

  const float top = v.y + 80, bottom = v.bottom() - 100;
  // With a visible area from 0 to 720 the rows share 80 to 620, 90 each, and the first is centred
  // at 125.
  const float lineH = (bottom - top) / lines;
  const float labelRight[2] = {cx - 250, cx + 380};
  // The left values stop 300 before the line where the right labels end, which keeps that space
  // for those labels: 380 - 300 + 250 = 330 wide.
  const float valueRoom[2] = {labelRight[1] - 300 - labelRight[0], v.right() - labelRight[1] - 30};
  auto addEntry = [&](const Entry& e, int column, int line) {
    addLabelledValue(view(), e.label, e.value, labelRight[column], top + lineH * (line + 0.5f), textSize,
                     valueRoom[column]);
  };
  for (int i = 0; i < lines; ++i) addEntry(left[i], 0, i);
  for (int i = 0; i < lines - 1; ++i) addEntry(right[i], 1, i);
  back_ = addBottomRow(view(), v, std::vector<std::string>{"Back"});
}

void PlayerManagerStatsScene::willShow() {
  onButtons(*this, back_, [this](int) {
    game.handover.pageStart = 1;
    go(scene::game);
  });
}

}  // namespace gm
