/*
 * Plays the game from the title to the first stable choice and works the contract form through its
 * buttons, reading the result back from the texts on screen. The usual path is toStableChoice,
 * openNegotiation for a row, then offerAndTapThrough, which sets the terms with setOffer and
 * collects the replies. The helpers share the session s, which must exist before they are called,
 * and keep no state of their own. Buttons and values are found by position, image or drawing order
 * where a label cannot tell them apart.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/negotiation.h"
#include "../support/screen_texts.h"
#include "../support/world_screens.h"

namespace gm::testing {

// A game played through its screens from the title to the first stable
// choice, and the contract form worked as a player would.
struct SigningScreens : WorldScreens {
  void tapScreen() { s->tapAt(640, 300); }

  int count(const std::string& event) {
    return static_cast<int>(std::count(s->events().begin(), s->events().end(), event));
  }
  int adCalls(const std::string& call) {
    return static_cast<int>(std::count(s->ads.calls.begin(), s->ads.calls.end(), call));
  }

  // Two touches that both reach a control before the scene changes, as a
  // double tap might on a slow device.
  void doubleTouch(const std::string& label) {
    // Should several objects carry the label, the last one walked is used.
    DisplayObject* found = nullptr;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      if (o.label && o.label->text() == label && o.touchable() && o.shownOnScreen())
        found = const_cast<DisplayObject*>(&o);
    });
    ASSERT_NE(found, nullptr) << label;
    // The handler is copied before the first touch, so the second still reaches it if the first
    // changes or removes the control's own. Both calls run inside one engine event.
    TouchHandler h = found->onTouch;
    s->engine.event([&] {
      for (int i = 0; i < 2; ++i) h(TouchEvent{TouchPhase::Began, 0, 0, found, found->index});
    });
  }
  void doubleTouchScreen(float x = 640, float y = 300) {
    std::vector<TouchHandler> handlers;
    for (DisplayObject* o : hitTest(s->engine.root(), x, y)) handlers.push_back(o->onTouch);
    // Guards the front() below, which needs at least one handler. Both touches go to the first
    // object hitTest lists.
    ASSERT_FALSE(handlers.empty());
    s->engine.event([&] {
      for (int i = 0; i < 2; ++i) handlers.front()(TouchEvent{TouchPhase::Began, x, y, nullptr, 0});
    });
  }

  // Each scene is checked before the next touch, because tapScreen hits whatever lies at its fixed
  // point and would otherwise act on the wrong screen.
  void toStableChoice() {
    ASSERT_EQ(s->scene(), "scripts.start");
    ASSERT_TRUE(s->tap("New\nGame"));
    ASSERT_EQ(s->scene(), "scripts.intro");
    tapScreen();
    s->wait(150);
    ASSERT_EQ(s->scene(), "scripts.intro_choose_stable");
    tapScreen();
    s->wait(550);
    ASSERT_EQ(s->scene(), "scripts.stable_choice");
  }

  // "Stats" of row k (1 to 6) of the stable choice, then the card's "Offer Contract".
  void openCard(int k) {
    // The six buttons share one label, so they are sorted by height and touched by position: k = 1
    // is the top row.
    auto stats = buttonsLabelled("Stats");
    ASSERT_EQ(stats.size(), 6u);
    std::sort(stats.begin(), stats.end(), [](auto& a, auto& b) { return a.y < b.y; });
    s->tapAt(stats[k - 1].x, stats[k - 1].y);
    s->wait(20);
    ASSERT_EQ(s->scene(), "scripts.stable_choice_stats");
  }
  void openNegotiation(int k) {
    openCard(k);
    ASSERT_TRUE(s->tap("Offer\nContract"));
    s->wait(20);
    ASSERT_EQ(s->scene(), "scripts.offer_contract");
  }

  // The step buttons carry no label; they are told apart by their column and image.
  ButtonInfo stepButton(OfferStep step) {
    // Columns count from the left, starting at 0. The image alone is not enough, since "-1" occurs
    // in columns 0, 1 and 3. PurseUp10 is column 3 with "+10", so its label is
    // "images/button_115x60_+10.png".
    static const std::map<OfferStep, std::pair<int, std::string>> where = {
        {OfferStep::FightsUp1, {0, "+1"}},   {OfferStep::FightsDown1, {0, "-1"}}, {OfferStep::RankDown10, {1, "-10"}},
        {OfferStep::RankDown1, {1, "-1"}},   {OfferStep::RankUp1, {1, "+1"}},     {OfferStep::RankUp10, {1, "+10"}},
        {OfferStep::TitleUp, {2, "up"}},     {OfferStep::TitleDown, {2, "down"}}, {OfferStep::PurseUp10, {3, "+10"}},
        {OfferStep::PurseUp1, {3, "+1"}},    {OfferStep::PurseDown1, {3, "-1"}},  {OfferStep::PurseDown10, {3, "-10"}},
    };
    const std::string prefix = "images/button_115x60_";
    std::vector<ButtonInfo> steps;
    // A set keeps the positions sorted and free of duplicates, so its nth entry is the nth column.
    std::set<float> xs;
    for (auto& b : s->buttons()) {
      if (b.label.rfind(prefix, 0) == 0) {
        steps.push_back(b);
        xs.insert(b.x);
      }
    }
    EXPECT_EQ(steps.size(), 12u);
    EXPECT_EQ(xs.size(), 4u);
    const auto [column, sign] = where.at(step);
    // Comparing floats exactly works here because x is one of the buttons' own values.
    const float x = *std::next(xs.begin(), column);
    for (auto& b : steps)
      if (b.x == x && b.label == prefix + sign + ".png") return b;
    ADD_FAILURE() << "no step button " << sign << " in column " << column;
    return {};
  }
  void press(OfferStep step, int times = 1) {
    // Looked up once and touched repeatedly, which relies on the button staying in place between
    // touches.
    const ButtonInfo b = stepButton(step);
    for (int i = 0; i < times; ++i) s->tapAt(b.x, b.y);
  }

  // The value shown under a column's heading.
  const Text* valueText(const std::string& heading) {
    // Takes the first text walked directly after the heading, so it depends on the form adding
    // each value right behind its heading. Objects that are not texts are passed over. The result
    // is null if the heading is absent or nothing follows it.
    const Text* found = nullptr;
    bool next = false;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (!t || found) return;
      if (next) found = t;
      next = t->text() == heading;
    });
    return found;
  }
  const Text& shownValue(const std::string& heading) { return shownText(valueText(heading), "under " + heading); }
  std::string value(const std::string& heading) {
    const Text* t = valueText(heading);
    return t ? t->text() : "";
  }
  // The form must be on screen: std::stoi throws on the empty string that value() returns for a
  // missing heading. It reads leading digits, so a sign after the number does no harm.
  ContractOffer shownOffer() {
    ContractOffer o;
    o.fights = std::stoi(value("No. of\nFights"));
    o.rank = std::stoi(value("Minimum\nRanking"));
    o.title = value("Title\nShot");
    o.purse = std::stoi(value("Average\nPurse %"));
    return o;
  }
  bool red(const std::string& heading) { return shownValue(heading).color == Color{1, 0, 0}; }
  bool yellow(const std::string& heading) { return shownValue(heading).color == Color{1, 1, 0}; }

  // Steps the form to the offer, by the buttons.
  void setOffer(const ContractOffer& target) {
    // One press per round, in tens while at least 10 apart and then in ones: rank 50 to 27 takes
    // two presses of -10 and three of -1. The title is stepped with TitleUp alone. The guard ends
    // the loop when a target cannot be reached, and the check after it reports that.
    for (int guard = 0; guard < 200 && !(shownOffer() == target); ++guard) {
      const ContractOffer o = shownOffer();
      if (o.fights != target.fights) press(o.fights < target.fights ? OfferStep::FightsUp1 : OfferStep::FightsDown1);
      else if (o.rank - target.rank >= 10) press(OfferStep::RankDown10);
      else if (target.rank - o.rank >= 10) press(OfferStep::RankUp10);
      else if (o.rank != target.rank) press(o.rank < target.rank ? OfferStep::RankUp1 : OfferStep::RankDown1);
      else if (o.title != target.title) press(OfferStep::TitleUp);
      else if (o.purse - target.purse >= 10) press(OfferStep::PurseDown10);
      else if (target.purse - o.purse >= 10) press(OfferStep::PurseUp10);
      else press(o.purse < target.purse ? OfferStep::PurseUp1 : OfferStep::PurseDown1);
    }
    ASSERT_EQ(shownOffer(), target);
  }

  // The boxer's reply, while it shows.
  bool replyShowing() {
    // The gym picture marks a reply; one that exists but is hidden does not count.
    bool shown = false;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      if (auto img = dynamic_cast<const Image*>(&o); img && img->path() == "images/boxer_gym.jpg" && o.shownOnScreen())
        shown = true;
    });
    return shown;
  }
  // Relies on the reply being the last text listed while the picture is up.
  std::string reply() { return replyShowing() ? s->texts().back() : ""; }

  // What the boxer shown on the form demands.
  ContractDemands demandsOf(int ranking) { return contractDemands(ranked(ranking)); }
  ContractOffer acceptable(int ranking) {
    // Meets the demands exactly for fights, rank and purse, with no margin, and offers a "World"
    // title shot.
    const ContractDemands d = demandsOf(ranking);
    return {d.fights, d.expectedRank, "World", d.expectedPurse};
  }

  // Offers the terms and taps through every reply; returns what the boxer said.
  std::vector<std::string> offerAndTapThrough(const ContractOffer& o) {
    setOffer(o);
    std::vector<std::string> said;
    // Remembered because a reply may lead to another scene, which also ends the loop. The limit of
    // 10 keeps a reply that never goes away from hanging the test.
    const std::string scene = s->scene();
    EXPECT_TRUE(s->tap("Offer\nContract"));
    while (replyShowing() && s->scene() == scene && said.size() < 10) {
      // Read before the touch, since the touch may dismiss the reply or bring the next one.
      said.push_back(reply());
      tapScreen();
      s->wait(20);
    }
    return said;
  }
};

}  // namespace gm::testing
