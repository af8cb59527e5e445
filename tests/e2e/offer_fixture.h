#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/display.h"
#include "rules/booking.h"
#include "rules/contracts.h"
#include "rules/world_gen.h"
#include "../support/stable.h"
#include "../support/world_screens.h"

namespace gm::testing {

// A generated world arranged so that Monday's booking offers the player a
// bout: licence `redLicence` (ranked 47) is the only boxer fit to be drawn red,
// and the player's own boxer (ranked 50, gap +3: 70 for the other manager, an
// opening cut of 30) is the only opponent his window holds. Four bouts already
// stand in event slot 2, so an accepted offer completes the card.
struct OfferScreens : WorldScreens {
  int red = 0, own = 0;

  void arrangeOffer() {
    World& w = world();
    calculateInitialCards(w, s->game.random);
    w.dayText = "Monday";
    w.day = 13;
    red = w.rankingSlot[47];
    own = w.rankingSlot[50];
    for (Boxer& b : w.boxer) b.Energy = 30;
    w.boxer[red].Energy = 100;
    signToStable(w, own, ContractTerms{4, 40, 40, "None"});
    // Four bouts of boxers who are booked already, from the first card.
    for (int i = 0; i < 4; ++i) {
      w.redFighter[6 + i] = w.redFighter[1 + i];
      w.blueFighter[6 + i] = w.blueFighter[1 + i];
    }
    w.matchesBooked[2] = 4;
    for (int s : {red, own}) ASSERT_EQ(w.boxer[s].MatchBooked, 0);
  }

  // Taps somewhere on the screen that holds no control of the offer.
  void tapEmpty(float x = 640, float y = 250) { s->tapAt(x, y); }

  Color colourOf(const std::string& text) {
    Color c{};
    bool found = false;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (!found && t && t->shownOnScreen() && t->text() == text) {
        c = t->color;
        found = true;
      }
    });
    EXPECT_TRUE(found) << "no text " << text;
    return c;
  }

  // The visible button drawn with this image (the step buttons carry no label).
  bool tapImage(const std::string& image) {
    for (auto& b : s->buttons())
      if (b.label == image) {
        s->tapAt(b.x, b.y);
        return true;
      }
    return false;
  }
  void step(int by, int times = 1) {
    const std::string image = std::string("images/button_115x80_") + (by > 0 ? "+" : "") + std::to_string(by) + ".png";
    for (int i = 0; i < times; ++i) ASSERT_TRUE(tapImage(image)) << image;
  }

  std::string opening() {
    const World& w = world();
    return "How do you feel about a match between your fighter, " + w.boxer[own].FirstName + " " +
           w.boxer[own].Surname + " and my boy, " + w.boxer[red].FirstName + " " + w.boxer[red].Surname +
           "? You can either accept the offer, reject the offer, or negotiate.";
  }
};

}  // namespace gm::testing
