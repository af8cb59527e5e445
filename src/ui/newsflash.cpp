/*
 * Builds every piece once and afterwards changes only texts, positions and visibility. A news item
 * passes through nine fixed Text objects: the strings move up one slot, slot 1 takes the new one,
 * and the stack is laid out again because wrapped texts differ in height. The panel keeps plain
 * pointers to pieces added to the caller's view, so it must not be used once they are gone.
 */
#include "ui/newsflash.h"

#include "ui/colours.h"
#include "ui/date_line.h"

namespace gm {

namespace {
constexpr float lineOneBelowMiddle = 210;
constexpr float headerBottomAboveMiddle = 311;
constexpr float sideMargin = 50;
}  // namespace

NewsflashPanel::NewsflashPanel(Group& view, const World& w, const Rect& visible, const std::string& backgroundImage,
                               NewsflashStart start)
    : showOnFirstItem_(start == NewsflashStart::HiddenUntilFirstItem) {
  background_ = &view.addImage(backgroundImage);
  background_->setPosition(kCanvasWidth / 2, kCanvasHeight / 2);

  const float newsflashTextX = visible.x + sideMargin;
  const int newsflashTextWindowWidth = static_cast<int>(visible.w - 2 * sideMargin);
  newsflashTextY_ = kCanvasHeight / 2 + lineOneBelowMiddle;
  groupNewsflash_ = &view.addGroup();
  for (int k = 1; k <= newsflashLines; ++k) {
    Text& t = groupNewsflash_->addText("", newsflashTextX, newsflashTextY_, newsflashTextSize,
                                       newsflashTextWindowWidth, Align::Left);
    // Anchored at the lower left corner, so y is a line's lower edge and a wrapped text grows
    // upwards.
    t.setAnchor(0, 1);
    t.setColor(textColourWhite);
    lines_[k] = &t;
  }
  layOut();

  // The header lies over the lines: lines that rise into it pass behind it.
  groupHeader_ = &view.addGroup();
  Image& header = groupHeader_->addImage("images/ralo_daily_update_header.jpg");
  header.setAnchor(0.5f, 1);
  header.setPosition(kCanvasWidth / 2, kCanvasHeight / 2 - headerBottomAboveMiddle);
  dateLine_ = &addDateLine(*groupHeader_, w, visible);

  if (showOnFirstItem_) {
    background_->visible = false;
    groupNewsflash_->visible = false;
    groupHeader_->visible = false;
  }
}

void NewsflashPanel::pushNewsflash(const std::string& text) {
  for (int k = newsflashLines; k > 1; --k) lines_[k]->setText(lines_[k - 1]->text());
  lines_[1]->setText(text);
  layOut();
  if (showOnFirstItem_) show();
}

void NewsflashPanel::show() {
  background_->visible = true;
  groupNewsflash_->visible = true;
  groupHeader_->visible = true;
}

void NewsflashPanel::setDate(const World& w) { dateLine_->setText(dateLineText(w)); }

void NewsflashPanel::layOut() {
  lines_[1]->y = newsflashTextY_;
  for (int k = 1; k < newsflashLines; ++k)
    lines_[k + 1]->y = lines_[k]->y - lines_[k]->height() - newsflashTextYSpacing;
}

}  // namespace gm
