/*
 * Opens the screens of a fight night one at a time and checks what each shows and where its
 * buttons lead. A test usually shapes the world and the handover first, opens a scene with show(),
 * reads the displayed texts, images and buttons, then taps and looks at the scene and handover
 * that result. The order matters: a scene is shown again after the world changes, because the
 * checks read what it displayed when opened. Where only the exit of a screen is under test, an
 * empty scene takes the place of the next one, so the handover can be read as the tapped button
 * left it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/background.h"
#include "../support/layout.h"
#include "../support/display_shapes.h"
#include "model/save_table.h"
#include "night_fixture.h"
#include "rules/dates.h"
#include "rules/boxer_text.h"
#include "ui/date_line.h"
#include "scripts/night/pre_event_card.h"
#include "ui/colours.h"

namespace gm::testing {
namespace {

// Compared as a whole string by count() and text(), so any change of wording, spacing or
// punctuation on the card has to be made here too.
const std::string kReminder =
    "Don't forget that our stable is involved in tonight's event, so it would be good if you could be part of the "
    "corner team.";

// Expected names come from formatBoxerName itself, so most tests check where a name stands and how
// it is marked, not how the formatter builds it.
std::string name(const Boxer& b) { return formatBoxerName(b); }
// The mark begins with a space. Tests that rule out a stray mark search for the same " (c)", so
// the two must change together.
std::string champ(const Boxer& b) { return formatBoxerName(b) + " (c)"; }
// A name as the main event's row shows it.
std::string mainName(const Boxer& b) { return b.Ranking == 1 ? champ(b) : name(b); }

// Each test begins on the same seeded Saturday. Tests that loop over cases call setUpNight again
// when one case would leave signings, flags or ad calls behind for the next.
class NightScreens : public NightTest {
 protected:
  // Takes setUpNight's defaults, seed 77 with autoplay off; the autoplay test replaces this night
  // with one of its own.
  void SetUp() override {
    NightTest::SetUp();
    setUpNight();
  }
  // Counts whole texts only: "v" matches the lone letter between two corners but not the "v"
  // inside a calendar cell such as "A\nv\nB".
  int count(const std::string& t) {
    int n = 0;
    for (auto& x : s_->texts()) n += x == t;
    return n;
  }
  // Delivers the ad service's answer inside an engine event, and the caller then waits for the
  // scene to act on it.
  void send(bool error, const std::string& phase) {
    s_->engine.event([&] { s_->ads.send(error, phase); });
  }
  // Unlike standIn, this does not ask whether the scene already exists. The tests depend on the
  // empty scene taking the place of a real one, so that nothing runs on arrival and alters the
  // handover.
  void forceStandIn(const char* scene) {
    s_->engine.scenes().add(scene, [] { return std::make_unique<Scene>(); });
  }
  // Empties every corner of event slot e.
  void clearEvent(int e) {
    // Events own five consecutive slots: 1 to 5 are tonight's, 11 is the first of event 3 and 16
    // to 20 are event 4. The last slot of the five is the main event.
    for (int slot = firstBoutSlot(e); slot <= lastBoutSlot(e); ++slot)
      world().redFighter[slot] = world().blueFighter[slot] = noBoxer;
    // The number of booked matches is stored apart from the corners, so a test that changes one
    // has to set the other as well.
    world().matchesBooked[e] = 0;
  }
  // Puts two boxers not yet on any card into bout slot `slot`.
  std::pair<int, int> bookFree(int slot) {
    // Collects licence numbers in rising order, so the pair returned is the two lowest that stand
    // on no card. At least two boxers must be free.
    std::vector<int> free;
    for (int l = 1; l <= totalBoxers; ++l) {
      bool booked = false;
      // Looks through the slots of all events, not just the one being filled, so a boxer is never
      // booked twice.
      for (int b = 1; b <= totalBoutSlots; ++b) booked |= world().redFighter[b] == l || world().blueFighter[b] == l;
      if (!booked) free.push_back(l);
    }
    // The first number goes to the red corner and the second to the blue. matchesBooked is left
    // alone; callers set it once their bookings are done.
    world().redFighter[slot] = free[0];
    world().blueFighter[slot] = free[1];
    return {free[0], free[1]};
  }
};

// ---- the pre-event card ----

TEST_F(NightScreens, CardShowsTonightsBoutsMainEventOnTopInTheirCornersColours) {
  // The title heading expected in the first row needs a champion in bout 5, so one is crowned only
  // if neither corner holds him already.
  if (red(5).Ranking != 1 && blue(5).Ranking != 1) crown(red(5));
  show("scripts.pre_event_card");
  const char* headers[] = {"WORLD CHAMPIONSHIP MATCH", "Match 4", "Match 3", "Match 2", "Match 1"};
  float lastY = -1;
  int lastSize = 1000;
  // Rows run down the screen while slots run backwards: row 0 is slot 5, the main event, and row 4
  // is slot 1.
  for (int row = 0; row < 5; ++row) {
    const int slot = 5 - row;
    SCOPED_TRACE(slot);
    const Text* header = text(headers[row]);
    ASSERT_NE(header, nullptr);
    // lastY starts at -1, so the first header passes at any height from 0 down; each later one
    // must lie below its predecessor.
    EXPECT_GT(header->bounds().y, lastY);
    lastY = header->bounds().y;
    // Only the main event's row may carry the champion's mark. A champion in slots 1 to 4 is
    // expected under his plain name.
    const Text* r = text(slot == 5 ? mainName(red(slot)) : name(red(slot)));
    const Text* b = text(slot == 5 ? mainName(blue(slot)) : name(blue(slot)));
    ASSERT_TRUE(r && b);
    EXPECT_EQ(r->color, textColourRed);
    EXPECT_EQ(b->color, textColourBlue);
    EXPECT_EQ(header->color, textColourBlack);
    // Red ends left of the centre, blue begins right of it, on one line.
    EXPECT_LT(r->bounds().right(), kCanvasWidth / 2);
    EXPECT_GT(b->bounds().x, kCanvasWidth / 2);
    EXPECT_FLOAT_EQ(r->bounds().y, b->bounds().y);
    EXPECT_GT(r->bounds().y, header->bounds().y);
    // Names may keep their size or shrink down the card but never grow. The starting value of 1000
    // lets the first row through, and the strict step from main event to Match 4 is checked just
    // below.
    EXPECT_LE(r->size(), lastSize);
    if (row == 0) {
      EXPECT_GT(r->size(), shown(name(red(4))).size());
      EXPECT_GT(header->size(), shown("Match 4").size());
    }
    lastSize = r->size();
    for (const Boxer* x : {&red(slot), &blue(slot)}) {
      const Text* record = text(formatFightRecord(*x));
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->color, textColourBlack);
    }
  }
  // One lone "v" for each of the five bouts and no placeholder, which shows that tonight's card is
  // full.
  EXPECT_EQ(count("v"), 5);
  EXPECT_EQ(count("- - -"), 0);
  EXPECT_TRUE(hasButton("Attend\nEvent") && hasButton("Sim\nEvent") && hasButton("Back"));
}

// Uses one night for all four cases. crown() swaps with whoever is ranked first at that moment, so
// each case takes the title from the champion of the case before, and there is never more than
// one.
TEST_F(NightScreens, CardMarksTheChampionInTheMainEventOnly) {
  struct Case {
    int slot;
    bool redCorner;
  };
  for (Case c : {Case{5, true}, Case{5, false}, Case{2, true}, Case{4, false}}) {
    SCOPED_TRACE(std::to_string(c.slot) + (c.redCorner ? " red" : " blue"));
    Boxer& b = c.redCorner ? red(c.slot) : blue(c.slot);
    crown(b);
    show("scripts.pre_event_card");
    // A champion in slot 5 changes both the heading and his name; in any other slot neither
    // changes and his bout keeps its numbered heading.
    const bool main = c.slot == 5;
    EXPECT_EQ(text("WORLD CHAMPIONSHIP MATCH") != nullptr, main);
    EXPECT_EQ(text("MAIN EVENT") != nullptr, !main);
    EXPECT_EQ(text(champ(b)) != nullptr, main);
    EXPECT_EQ(text(name(b)) != nullptr, !main);
    if (!main) {
      EXPECT_NE(text("Match " + std::to_string(c.slot)), nullptr);
    }
    // No other text may carry the mark. For a champion outside the main event, champ(b) was found
    // absent above, so here no text at all has it.
    for (auto& t : s_->texts()) {
      if (t != champ(b)) {
        EXPECT_EQ(t.find(" (c)"), std::string::npos) << t;
      }
    }
  }
}

// The reminder depends on whether somebody of the stable fights tonight, not on how many do: three
// signed boxers still give one reminder. A boxer marked 333 gives none.
TEST_F(NightScreens, StableReminderOnceForThePlayersBoxersOnly) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, bool>> corners;  // slot, red corner
    int playerStable;
    bool reminded;
  };
  const Case cases[] = {
      {"one boxer in the opening bout", {{1, true}}, 1, true},
      {"both corners of one bout", {{3, true}, {3, false}}, 1, true},
      {"three boxers over the card", {{2, false}, {4, true}, {5, false}}, 1, true},
      {"a former stable boxer", {{5, true}}, 333, false},
      {"nobody of the stable", {}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Signings stay in the world, so each case needs a new night; otherwise the last two cases
    // would still find the boxers signed before them.
    setUpNight();
    for (auto [slot, isRed] : c.corners) signToPlayer(isRed ? red(slot) : blue(slot), c.playerStable);
    show("scripts.pre_event_card");
    EXPECT_EQ(count(kReminder), c.reminded ? 1 : 0);
    // The two pictures belong to the reminder and must come and go with its text.
    EXPECT_EQ(visibleImages("images/delia_main_1.png"), c.reminded ? 1 : 0);
    EXPECT_EQ(visibleImages("images/office_1.jpg"), c.reminded ? 1 : 0);
  }
}

// Checks the covering twice: by asking what lies topmost at each button, and by really touching
// the spot where "Back" is.
TEST_F(NightScreens, ReminderCoversTheCardAndItsDismissingTouchReachesNoButton) {
  signToPlayer(red(3));
  show("scripts.pre_event_card");
  ASSERT_EQ(count(kReminder), 1);
  // Every button lies under it: the topmost object at each takes the touch.
  for (auto& b : s_->buttons()) {
    // The buttons are still listed while covered, so their centres can be used for the hit test.
    if (b.label != "Attend\nEvent" && b.label != "Sim\nEvent" && b.label != "Back") continue;
    const auto hits = hitTest(s_->engine.root(), b.x, b.y);
    ASSERT_FALSE(hits.empty());
    // The front hit is the object that receives the touch. A null label means it is not one of the
    // labelled buttons beneath.
    EXPECT_EQ(hits.front()->label, nullptr) << b.label;
  }
  // Where "Back" lies: the first touch only hides the reminder.
  s_->tapAt(kCanvasWidth / 2 + 135, s_->engine.visibleRect().bottom() - 52);
  // Gives a scene change time to happen, so that staying on the card proves the touch did not pass
  // through to "Back".
  s_->wait(20);
  EXPECT_EQ(s_->scene(), "scripts.pre_event_card");
  EXPECT_EQ(count(kReminder), 0);
  EXPECT_EQ(visibleImages("images/office_1.jpg"), 0);
  EXPECT_TRUE(hasButton("Back"));
  // It does not come back while the card stays; the next touch there is "Back".
  s_->wait(5000);
  EXPECT_EQ(count(kReminder), 0);
  // The same button that was out of reach a moment ago now works, with its position read from the
  // button list.
  s_->tapAt(button("Back").x, button("Back").y);
  s_->wait(20);
  EXPECT_EQ(s_->scene(), "scripts.game");
}

TEST_F(NightScreens, ReminderTestSkipsAnEmptyCorner) {
  // No road opens the card with an empty corner, but the test never reads licence 999.
  world().blueFighter[2] = noBoxer;
  // With nobody signed the answer is no, even though one corner is empty; after the signing the
  // occupied red corner alone makes it yes.
  EXPECT_FALSE(stableFightsTonight(world()));
  signToPlayer(red(2));
  EXPECT_TRUE(stableFightsTonight(world()));
  show("scripts.pre_event_card");
  // One empty corner turns the whole bout into placeholders: both names and both records, hence
  // two of each, although the red corner is booked.
  EXPECT_EQ(count("- - -"), 2);
  EXPECT_EQ(count("( - - )"), 2);
  EXPECT_EQ(count(kReminder), 1);
}

// Three outcomes of the ad, shown, failed or no answer at all, have to lead to the same place with
// the same handover.
TEST_F(NightScreens, AttendEventRequestsTheAdAndReachesTheCardDriverThroughTheWait) {
  struct Case {
    const char* what;
    const char* ad;  // what the service reports, or nothing: the time limit
  };
  for (Case c : {Case{"shown", "shown"}, Case{"failed", "failed"}, Case{"time limit", nullptr}}) {
    SCOPED_TRACE(c.what);
    // A new session for each case lets the ad calls be counted from zero; the check for exactly
    // one load request relies on it.
    setUpNight();
    forceStandIn("scripts.run_card");
    Handover& h = handover();
    // Each value differs from what the button should leave, so a field that the button forgot to
    // set would show up. Event 3 and bout 4, for example, must both become 1.
    h.adState = "loaded", h.attendEvent = false, h.watchFight = false, h.eventIndex = 3, h.matchRunning = 4;
    show("scripts.pre_event_card");
    // Remembers how many events were logged before the tap, so that only those the tap adds are
    // compared.
    const size_t events = s_->events().size();
    ASSERT_TRUE(s_->tap("Attend\nEvent"));
    EXPECT_EQ(eventsFrom(events), std::vector<std::string>{"Event: Ad requested"});
    EXPECT_EQ(adCalls("loadInterstitial"), 1);
    // The leftover "loaded" of an earlier ad must be cleared on the request, or the waiting scene
    // could take it for the answer to this one.
    EXPECT_EQ(h.adState, "null");
    EXPECT_TRUE(h.attendEvent);
    EXPECT_TRUE(h.watchFight);
    EXPECT_EQ(h.eventIndex, 1);
    EXPECT_EQ(h.matchRunning, 1);
    EXPECT_EQ(s_->scene(), "scripts.show_inter_ad_event");
    if (c.ad) {
      s_->wait(500);
      // A failure is reported straight away. A success takes two reports: "loaded", upon which the
      // scene must ask for the ad to be shown, and then "shown".
      const bool failed = std::string(c.ad) == "failed";
      if (!failed) {
        send(false, "loaded");
        s_->wait(100);
        EXPECT_EQ(adCalls("showInterstitial"), 1);
      }
      send(failed, failed ? "failed" : "shown");
      s_->wait(100);
    } else {
      // Nothing is sent in this case. The limit is held in seconds and wait() takes milliseconds,
      // with half a second added to be past it.
      s_->wait(h.adWaitLimitSecs * 1000.0 + 500);
    }
    // Whether the ad was shown, failed or never answered, the night goes on, and still as an
    // attended one.
    EXPECT_EQ(s_->scene(), "scripts.run_card");
    EXPECT_TRUE(h.attendEvent);
    EXPECT_EQ(h.matchRunning, 1);
  }
}

// The opposite of attending: both flags start true and must end false, while the ad state stays
// "loaded" because no ad is touched.
TEST_F(NightScreens, SimEventGoesStraightToTheCardDriverWithoutAnAd) {
  forceStandIn("scripts.run_card");
  Handover& h = handover();
  h.adState = "loaded", h.attendEvent = true, h.watchFight = true, h.eventIndex = 3, h.matchRunning = 4;
  show("scripts.pre_event_card");
  const size_t events = s_->events().size();
  ASSERT_TRUE(s_->tap("Sim\nEvent"));
  EXPECT_EQ(s_->scene(), "scripts.run_card");
  EXPECT_TRUE(eventsFrom(events).empty());
  EXPECT_EQ(adCalls("loadInterstitial"), 0);
  EXPECT_EQ(h.adState, "loaded");
  EXPECT_FALSE(h.attendEvent);
  EXPECT_FALSE(h.watchFight);
  EXPECT_EQ(h.eventIndex, 1);
  EXPECT_EQ(h.matchRunning, 1);
}

TEST_F(NightScreens, BackLeavesTheSaturdayAndTheNextAdvanceSavesAndShowsTheCardAgain) {
  signToPlayer(blue(4));
  toHub();
  ASSERT_TRUE(s_->tap("Advance\nGame"));
  ASSERT_EQ(s_->scene(), "scripts.pre_event_card");
  // Advancing wrote the autosave before the card opened; this copy is kept to be compared with the
  // one the second advance writes.
  const auto first = *s_->store.load(saveFileName(autoSaveSlot));
  const World before = world();
  const Handover hBefore = handover();
  s_->tapAt(640, 400);  // the reminder
  // More than a minute passes on the card, so that the minutes stored by the second save must
  // differ from the first.
  s_->wait(61000);
  ASSERT_TRUE(s_->tap("Back"));
  EXPECT_EQ(s_->scene(), "scripts.game");
  // Opening the card, reading the reminder and going back must leave the world as it was: same
  // day, same bouts, nothing simulated.
  EXPECT_EQ(world(), before);
  EXPECT_EQ(handover().matchRunning, hBefore.matchRunning);
  EXPECT_EQ(handover().attendEvent, hBefore.attendEvent);
  EXPECT_TRUE(s_->hasText(dateLineText(world())));
  ASSERT_TRUE(s_->tap("Advance\nGame"));
  EXPECT_EQ(s_->scene(), "scripts.pre_event_card");
  const auto second = *s_->store.load(saveFileName(autoSaveSlot));
  // The differing minutes prove that the second advance really saved again, and the next check
  // that the saved world is otherwise the same.
  EXPECT_NE(first["actualMins"], second["actualMins"]);
  EXPECT_EQ(*worldFromSaveTable(second), before);
  // Dismissal lasts for one visit only; the card opened anew shows its reminder again.
  EXPECT_EQ(count(kReminder), 1);
  EXPECT_NE(text(mainName(red(5))), nullptr);
}

// Autoplay has to take the simulated road with or without the reminder, which must not hold it up
// waiting for a touch.
TEST_F(NightScreens, AutoPlaySimulatesTheNightAsSoonAsTheCardShows) {
  for (bool reminder : {false, true}) {
    SCOPED_TRACE(reminder);
    setUpNight(77, true);
    forceStandIn("scripts.run_card");
    if (reminder) signToPlayer(red(1));
    handover().attendEvent = true, handover().watchFight = true, handover().matchRunning = 3;
    // Uses go() and not show(), because show() insists that the scene is still the one opened
    // after 20 ms, and here the card has already moved on.
    ASSERT_TRUE(s_->go("scripts.pre_event_card"));
    s_->wait(20);
    EXPECT_EQ(s_->scene(), "scripts.run_card");
    EXPECT_FALSE(handover().attendEvent);
    EXPECT_FALSE(handover().watchFight);
    EXPECT_EQ(handover().eventIndex, 1);
    EXPECT_EQ(handover().matchRunning, 1);
    EXPECT_EQ(adCalls("loadInterstitial"), 0);
  }
}

// ---- the tale of the tape ----

TEST_F(NightScreens, TaleOfTapeHeadsEachBoutOfTheNight) {
  const char* headings[] = {"Opening Match", "Match 2", "Match 3", "Match 4"};
  // Takes the title out of bout 5 so that it is headed "MAIN EVENT". Both arguments refer to
  // boxers, not to places in the ranking, so they stay valid while the places are exchanged.
  if (red(5).Ranking == 1 || blue(5).Ranking == 1) swapRankings(ranked(1), ranked(60));
  for (int bout = 1; bout <= 5; ++bout) {
    SCOPED_TRACE(bout);
    handover().matchRunning = bout;
    show("scripts.tale_of_tape");
    EXPECT_NE(text(bout < 5 ? headings[bout - 1] : "MAIN EVENT"), nullptr);
    EXPECT_NE(text(formatEventDate(world(), 1, " ")), nullptr);
    // Puts the date together by hand, without leading zeros, as a check that does not rest on the
    // game's own formatter.
    EXPECT_TRUE(s_->hasText("Saturday " + std::to_string(world().day) + "." + std::to_string(world().month) + "." +
                            std::to_string(world().year)));
    const Text* r = text(name(red(bout)));
    const Text* b = text(name(blue(bout)));
    ASSERT_TRUE(r && b);
    EXPECT_EQ(r->color, textColourRed);
    EXPECT_EQ(b->color, textColourBlue);
    EXPECT_LT(r->bounds().right(), shown("v").bounds().x);
    EXPECT_GT(b->bounds().x, shown("v").bounds().right());
    EXPECT_EQ(visibleImages("images/world_title_belt.png"), 0);
  }
}

// The name's mark and the belt follow the champion into any bout, but the title heading belongs to
// bout 5 alone: in bout 3 he is marked under "Match 3".
TEST_F(NightScreens, TaleOfTapeMarksTheChampionInWhicheverBoutHeFights) {
  struct Case {
    int bout;
    bool redCorner;
    const char* heading;
  };
  for (Case c : {Case{3, true, "Match 3"}, Case{5, false, "WORLD CHAMPIONSHIP MATCH"}, Case{5, true,
                                                                                          "WORLD CHAMPIONSHIP MATCH"},
                 Case{1, false, "Opening Match"}}) {
    SCOPED_TRACE(c.bout);
    Boxer& b = c.redCorner ? red(c.bout) : blue(c.bout);
    crown(b);
    handover().matchRunning = c.bout;
    show("scripts.tale_of_tape");
    EXPECT_NE(text(c.heading), nullptr);
    const Text* t = text(champ(b));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->color, c.redCorner ? textColourRed : textColourBlue);
    EXPECT_EQ(visibleImages("images/world_title_belt.png"), 1);
  }
}

TEST_F(NightScreens, TaleOfTapeSetsTheNineRowsSideBySide) {
  Boxer& r = red(2);
  Boxer& b = blue(2);
  // Fights are wins, losses and draws together: 14 + 3 + 2 = 19. The knockouts are part of the
  // wins and losses and are not added again.
  r.Age = 31, r.Wins = 14, r.KOs = 9, r.Losses = 3, r.KOLosses = 1, r.Draws = 2;
  r.Footwork = 17, r.HandSpeed = 4, r.Strength = 20, r.Toughness = 11;
  b.Age = 19, b.Wins = 0, b.KOs = 0, b.Losses = 0, b.KOLosses = 0, b.Draws = 0;  // no bouts yet
  b.Footwork = 1, b.HandSpeed = 12, b.Strength = 8, b.Toughness = 13;
  handover().matchRunning = 2;
  show("scripts.tale_of_tape");
  struct Row {
    const char* label;
    std::string red, blue;
  };
  // Some values occur more than once, such as "19" for blue's age and red's fights, so finding a
  // text somewhere on the screen would prove nothing; each is looked up beside its label.
  const Row rows[] = {{"- Age -", "31", "19"},        {"- Fights -", "19", "0"},
                      {"- Wins (by KO) -", "14 (9)", "0 (0)"}, {"- Losses (by KO) -", "3 (1)", "0 (0)"},
                      {"- Draws -", "2", "0"},        {"- Footwork -", "17", "1"},
                      {"- Hand Speed -", "4", "12"},  {"- Strength -", "20", "8"},
                      {"- Toughness -", "11", "13"}};
  // The values of each row, left and right of its label and on its line.
  auto valueBeside = [&](const Text& label, bool left) -> std::string {
    // Stays empty when nothing stands on that side, which then fails against the expected value.
    std::string found;
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (!t || !t->shownOnScreen() || t == &label) return;
      const Rect a = t->bounds(), l = label.bounds();
      // Compares the middles of the two texts, with a tolerance of less than 2 units, so that
      // differing heights do not matter.
      const bool sameLine = std::abs((a.y + a.h / 2) - (l.y + l.h / 2)) < 2;
      if (sameLine && (left ? a.right() < l.x : a.x > l.right())) found = t->text();
    });
    return found;
  };
  float lastY = 0, lastGap = 0;
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(rows[i].label);
    const Text* label = text(rows[i].label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color, textColourWhite);
    EXPECT_EQ(valueBeside(*label, true), rows[i].red);
    EXPECT_EQ(valueBeside(*label, false), rows[i].blue);
    const float y = label->bounds().y;
    if (i > 0) {
      EXPECT_GT(y, lastY);
    }
    // One gap wider than the others, between the fifth row and the sixth.
    if (i == 5) {
      // lastGap holds the step from the fourth row to the fifth at this point, and the step to the
      // sixth must exceed it by more than 10 units.
      EXPECT_GT(y - lastY, lastGap + 10);
    }
    if (i > 0 && i != 5) lastGap = y - lastY;
    lastY = y;
  }
  EXPECT_TRUE(hasButton("Watch\nFight") && hasButton("Sim All\nRemaining\nFights") && hasButton("Sim\nFight"));
}

TEST_F(NightScreens, SpeedButtonStepsTheCommentarySpeedAndItsLabel) {
  world().commentarySpeed = 1.5;
  handover().matchRunning = 1;
  show("scripts.tale_of_tape");
  ASSERT_TRUE(hasButton("Commentary\nSpeed\n(1.5 secs)"));
  // Half-second steps that wrap from 4 to 0.5. Starting at 1.5, eight taps go once round and end
  // at 1.5 again.
  const double steps[] = {2, 2.5, 3, 3.5, 4, 0.5, 1, 1.5};
  const char* labels[] = {"2", "2.5", "3", "3.5", "4", "0.5", "1", "1.5"};
  for (int i = 0; i < 8; ++i) {
    // The label is the only handle on the button, so each tap must name the speed set by the tap
    // before; the first uses the starting 1.5.
    const std::string before = "Commentary\nSpeed\n(" + std::string(i ? labels[i - 1] : "1.5") + " secs)";
    ASSERT_TRUE(s_->tap(before));
    EXPECT_DOUBLE_EQ(world().commentarySpeed, steps[i]);
    EXPECT_TRUE(hasButton("Commentary\nSpeed\n(" + std::string(labels[i]) + " secs)")) << labels[i];
    EXPECT_EQ(s_->scene(), "scripts.tale_of_tape");
  }
  // The speed chosen is the one saved and the next screen's.
  world().commentarySpeed = 3.5;
  show("scripts.tale_of_tape");
  EXPECT_TRUE(hasButton("Commentary\nSpeed\n(3.5 secs)"));
  // A speed off the steps, which no writer of the game produces, stays as it is.
  world().commentarySpeed = 2.25;
  show("scripts.tale_of_tape");
  ASSERT_TRUE(s_->tap("Commentary\nSpeed\n(2.25 secs)"));
  EXPECT_DOUBLE_EQ(world().commentarySpeed, 2.25);
  EXPECT_TRUE(hasButton("Commentary\nSpeed\n(2.25 secs)"));
}

// The two flags part the three choices: watchFight governs this bout, and only "Sim All" gives up
// attendEvent, after which the later bouts of the night go without their screens.
TEST_F(NightScreens, TaleOfTapeButtonsChooseHowTheBoutAndTheNightRun) {
  struct Case {
    const char* label;
    bool watchFight, attendEvent;
  };
  for (Case c : {Case{"Watch\nFight", true, true}, Case{"Sim\nFight", false, true},
                 Case{"Sim All\nRemaining\nFights", false, false}}) {
    SCOPED_TRACE(c.label);
    setUpNight();
    forceStandIn("scripts.run_match");
    // watchFight starts as the opposite of what the case expects, so the button has to set it. The
    // bout number must stay 3 throughout.
    handover().matchRunning = 3, handover().attendEvent = true, handover().watchFight = !c.watchFight;
    const double speed = world().commentarySpeed;
    show("scripts.tale_of_tape");
    ASSERT_TRUE(s_->tap(c.label));
    EXPECT_EQ(s_->scene(), "scripts.run_match");
    EXPECT_EQ(handover().watchFight, c.watchFight);
    EXPECT_EQ(handover().attendEvent, c.attendEvent);
    EXPECT_EQ(handover().matchRunning, 3);
    EXPECT_DOUBLE_EQ(world().commentarySpeed, speed);
  }
}

// ---- the result screen ----

TEST_F(NightScreens, ResultScreenTellsWinnerLoserMethodAndTime) {
  // matchWinner is 1 for red, 2 for blue and 0 for a draw. A null method or time means that line
  // must not appear: a decision has no time and a draw has neither.
  struct Case {
    int matchWinner;
    const char* winType;
    int round, mins, secs;
    const char* method;
    const char* time;
  };
  const Case cases[] = {
      {2, "TKO", 3, 1, 8, "by technical knockout in", "1 minutes and 8 seconds of Round 3"},
      {1, "KO", 1, 0, 12, "by knockout in", "0 minutes and 12 seconds of Round 1"},
      {1, "Cut", 7, 2, 59, "after the referee stopped the fight due to a cut in", "2 minutes and 59 seconds of Round 7"},
      {2, "Pts", 10, 3, 0, "by judges' decision after the time limit expired.", nullptr},
      {0, "Pts", 10, 3, 0, nullptr, nullptr},
  };
  if (red(4).Ranking == 1 || blue(4).Ranking == 1) swapRankings(ranked(1), ranked(60));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.winType) + " " + std::to_string(c.matchWinner));
    Handover& h = handover();
    // The result is written straight into the handover, so each ending can be shown without
    // fighting a bout.
    h.matchRunning = 4, h.result.matchWinner = c.matchWinner, h.result.winType = c.winType;
    h.result.fightRound = c.round, h.result.roundMins = c.mins, h.result.roundSecs = c.secs;
    const Handover before = h;
    show("scripts.match_results");
    EXPECT_NE(text("Match 4"), nullptr);
    EXPECT_NE(text(formatEventDate(world(), 1, " ")), nullptr);
    // The winner stands first whatever his corner; in a draw red does.
    const Boxer& first = c.matchWinner == 2 ? blue(4) : red(4);
    const Boxer& second = c.matchWinner == 2 ? red(4) : blue(4);
    const Text* a = text(name(first));
    const Text* b = text(name(second));
    const Text* between = text(c.matchWinner ? "beat" : "drew with");
    ASSERT_TRUE(a && b && between);
    // The colour belongs to the corner, not to winning: a blue winner is still blue at the top.
    EXPECT_EQ(a->color, c.matchWinner == 2 ? textColourBlue : textColourRed);
    EXPECT_EQ(b->color, c.matchWinner == 2 ? textColourRed : textColourBlue);
    EXPECT_LT(a->bounds().bottom(), between->bounds().y);
    EXPECT_LT(between->bounds().bottom(), b->bounds().y);
    EXPECT_GT(a->size(), between->size());
    EXPECT_EQ(text(c.matchWinner ? "drew with" : "beat"), nullptr);
    if (c.method) {
      ASSERT_NE(text(c.method), nullptr);
      EXPECT_GT(shown(c.method).bounds().y, b->bounds().bottom());
    }
    if (c.time) {
      ASSERT_NE(text(c.time), nullptr);
      EXPECT_GT(shown(c.time).bounds().y, shown(c.method).bounds().bottom());
    }
    // Only the date, the heading, the three lines and what the case shows.
    const size_t shown = 5 + (c.method != nullptr) + (c.time != nullptr) + 1;  // and "Continue"
    // That makes 8 texts for a knockout, 7 for a decision and 6 for a draw, so an extra or
    // leftover line would be noticed.
    EXPECT_EQ(s_->texts().size(), shown);
    for (auto& t : s_->texts()) EXPECT_EQ(t.find(" (c)"), std::string::npos) << t;
    EXPECT_EQ(h.result, before.result);
  }
}

TEST_F(NightScreens, ResultScreenKeepsTheTitleHeadingWhenTheChampionLoses) {
  crown(red(5));
  // Read after the crowning, which may itself have changed it if blue held the title before.
  const int challengerRank = blue(5).Ranking;
  Handover& h = handover();
  h.matchRunning = 5;
  h.result = BoutResult{2, "KO", 9, 2, 5};
  show("scripts.match_results");
  EXPECT_NE(text("WORLD CHAMPIONSHIP MATCH"), nullptr);
  // Spelt out by hand as rank, first name and surname, without a mark. The beaten champion still
  // reads "1." because the ranking has not been touched when this screen shows.
  const Text* first = text(std::to_string(challengerRank) + ". " + blue(5).FirstName + " " + blue(5).Surname);
  const Text* second = text("1. " + red(5).FirstName + " " + red(5).Surname);
  ASSERT_TRUE(first && second);
  EXPECT_LT(first->bounds().y, second->bounds().y);
  EXPECT_EQ(visibleImages("images/world_title_belt.png"), 1);

  // The champion winning bout 2 of a night: no title heading, no mark.
  setUpNight();
  // Only a bout in the main event is a title bout, so the champion's win in bout 2 is reported
  // like any other.
  crown(blue(2));
  handover().matchRunning = 2;
  handover().result = BoutResult{2, "Pts", 10, 3, 0};
  show("scripts.match_results");
  EXPECT_NE(text("Match 2"), nullptr);
  EXPECT_NE(text(name(blue(2))), nullptr);
  EXPECT_EQ(text(champ(blue(2))), nullptr);
}

TEST_F(NightScreens, ContinueGoesOnToThePostFightSceneAndSetsNothing) {
  forceStandIn("scripts.post_fight_tasks");
  handover().matchRunning = 1;
  handover().result = BoutResult{1, "KO", 4, 1, 30};
  show("scripts.match_results");
  // Copies of the world and the handover are taken with the screen open, so that whatever differs
  // after the tap would come from "Continue" itself.
  const World w = world();
  const Handover h = handover();
  ASSERT_TRUE(s_->tap("Continue"));
  EXPECT_EQ(s_->scene(), "scripts.post_fight_tasks");
  EXPECT_EQ(world(), w);
  EXPECT_EQ(handover().matchRunning, h.matchRunning);
  EXPECT_EQ(handover().attendEvent, h.attendEvent);
  EXPECT_EQ(handover().watchFight, h.watchFight);
}

// ---- the event calendar and the card view ----

TEST_F(NightScreens, CalendarListsTheFiveEventsWithTheirCountsAndMainEvents) {
  // Emptied before any booking, because bookFree only takes boxers who stand on no card, and this
  // releases those of event 2.
  clearEvent(2);
  // Three of the player's bouts in event 3, from its first slot on, one against the champion.
  auto [a, b] = bookFree(11);
  bookFree(12);
  bookFree(13);
  world().matchesBooked[3] = 3;
  // Slot 11 is event 3's opening bout, not its main event, so the calendar has no place to show
  // this champion. He also takes the title from anybody in tonight's bout 5, which is why mainName
  // is used for that row.
  crown(world().boxer[b]);
  (void)a;
  // Event 4 full, the champion elsewhere: its main event shows plain names.
  for (int slot = 16; slot <= 20; ++slot) bookFree(slot);
  world().matchesBooked[4] = 5;
  show("scripts.show_calendar");
  EXPECT_TRUE(s_->hasText(dateLineText(world())));
  for (const char* h : {"Date", "Matches Booked", "Main Event"}) EXPECT_NE(text(h), nullptr) << h;
  float lastY = 0;
  for (int e = 1; e <= 5; ++e) {
    SCOPED_TRACE(e);
    const Text* date = text(formatEventDate(world(), e, " "));
    ASSERT_NE(date, nullptr);
    EXPECT_GT(date->bounds().y, lastY);
    lastY = date->bounds().y;
  }
  for (const char* c : {"0/5", "3/5", "5/5"}) EXPECT_NE(text(c), nullptr) << c;
  // Tonight's event and event 4 are full, events 2 and 5 are empty.
  EXPECT_EQ(count("5/5"), 2);
  EXPECT_EQ(count("0/5"), 2);
  // Events 2, 3 and 5. Event 3 has three bouts booked, but its main event, slot 15, is still open,
  // so it shows placeholders too.
  EXPECT_EQ(count("- - -\nv\n- - -"), 3);
  EXPECT_NE(text(mainName(red(5)) + "\nv\n" + mainName(blue(5))), nullptr);
  EXPECT_NE(text(name(red(20)) + "\nv\n" + name(blue(20))), nullptr);
  // Five "Show Card" buttons and "Back".
  EXPECT_EQ(s_->buttons().size(), 6u);

  // Each event's count, main event and "Show Card" stand on its own date's line.
  const std::string empty = "- - -\nv\n- - -";
  struct Row {
    const char* count;
    std::string mainEvent;
  };
  const Row rows[] = {{"5/5", mainName(red(5)) + "\nv\n" + mainName(blue(5))},
                      {"0/5", empty},
                      {"3/5", empty},
                      {"5/5", name(red(20)) + "\nv\n" + name(blue(20))},
                      {"0/5", empty}};
  auto onLine = [&](float y) {
    std::vector<std::string> out;
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      // Gathers the texts whose middle lies within 2 units of y, so that cells of different
      // heights count as one row.
      if (t && t->shownOnScreen() && std::abs(t->bounds().y + t->bounds().h / 2 - y) < 2) out.push_back(t->text());
    });
    return out;
  };
  for (int e = 1; e <= 5; ++e) {
    SCOPED_TRACE(e);
    // The lowest text of the date: on a Saturday the date line reads like event 1's date.
    Rect d{};
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (t && t->shownOnScreen() && t->text() == formatEventDate(world(), e, " ") && t->bounds().y > d.y)
        d = t->bounds();
    });
    const std::vector<std::string> line = onLine(d.y + d.h / 2);
    const Row& r = rows[e - 1];
    // Exactly one of each on the line: a count that slipped into the neighbouring row would pass
    // the totals above but fail here.
    EXPECT_EQ(std::count(line.begin(), line.end(), r.count), 1);
    EXPECT_EQ(std::count(line.begin(), line.end(), r.mainEvent), 1);
    EXPECT_EQ(std::count(line.begin(), line.end(), "Show Card"), 1);
  }
}

TEST_F(NightScreens, CalendarMarksTheChampionInEitherCornerOfAFullCard) {
  for (bool redCorner : {true, false}) {
    setUpNight();
    Boxer& c = redCorner ? red(5) : blue(5);
    crown(c);
    show("scripts.show_calendar");
    // Built after crowning, as the swap may change the other corner's ranking as well as the
    // champion's.
    const std::string expected = redCorner ? champ(c) + "\nv\n" + name(blue(5)) : name(red(5)) + "\nv\n" + champ(c);
    EXPECT_NE(text(expected), nullptr) << expected;
  }
}

TEST_F(NightScreens, CalendarButtonsLeadToEachCardAndBackToTheHub) {
  forceStandIn("scripts.show_card");
  for (int e = 1; e <= 5; ++e) {
    show("scripts.show_calendar");
    auto cards = [&] {
      std::vector<ButtonInfo> out;
      for (auto& b : s_->buttons())
        if (b.label == "Show Card") out.push_back(b);
      return out;
    }();
    ASSERT_EQ(cards.size(), 5u);
    // The buttons share one label, so only their height tells them apart; sorted from the top,
    // place e - 1 is the button of event e.
    std::sort(cards.begin(), cards.end(), [](auto& x, auto& y) { return x.y < y.y; });
    s_->tapAt(cards[e - 1].x, cards[e - 1].y);
    s_->wait(20);
    EXPECT_EQ(s_->scene(), "scripts.show_card");
    EXPECT_EQ(handover().eventIndex, e);
  }
  show("scripts.show_calendar");
  // An arbitrary leftover page position, which leaving for the hub must set back to 1.
  handover().pageStart = 71;
  ASSERT_TRUE(s_->tap("Back"));
  EXPECT_EQ(s_->scene(), "scripts.game");
  EXPECT_EQ(handover().pageStart, 1);
}

TEST_F(NightScreens, CardViewShowsTheChosenEventsCard) {
  // Event 3 holds two of the player's bouts, one against the champion.
  auto [a, b] = bookFree(11);
  bookFree(12);
  world().matchesBooked[3] = 2;
  // The champion fights in Match 1 of this card, so neither the title heading nor his mark may
  // appear.
  crown(world().boxer[b]);
  handover().eventIndex = 3;
  show("scripts.show_card");
  const Text* title = text(formatEventDate(world(), 3, " "));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->color, textColourBlack);
  EXPECT_LT(title->bounds().bottom(), shown("MAIN EVENT").bounds().y);
  EXPECT_EQ(text("WORLD CHAMPIONSHIP MATCH"), nullptr);
  EXPECT_NE(text(name(world().boxer[a])), nullptr);
  EXPECT_NE(text(name(world().boxer[b])), nullptr);
  EXPECT_EQ(text(champ(world().boxer[b])), nullptr);
  // Match 1 at the foot holds the first booking, Match 2 above it the second.
  EXPECT_GT(shown(name(world().boxer[a])).bounds().y, shown(name(red(12))).bounds().y);
  // Three of the five bouts are open, with two corners each: six missing names and six missing
  // records.
  EXPECT_EQ(count("- - -"), 6);
  EXPECT_EQ(count("( - - )"), 6);
  EXPECT_FALSE(s_->hasText(dateLineText(world())));

  // A full card with the champion in the main event.
  handover().eventIndex = 1;
  // Crowned only when needed, since a champion may already stand in the main event from the seeded
  // night.
  if (red(5).Ranking != 1 && blue(5).Ranking != 1) crown(blue(5));
  show("scripts.show_card");
  EXPECT_NE(text("WORLD CHAMPIONSHIP MATCH"), nullptr);
  EXPECT_NE(text(mainName(red(5))), nullptr);
  EXPECT_NE(text(mainName(blue(5))), nullptr);
  EXPECT_EQ(count("- - -"), 0);

  // An empty event: its date and five rows of placeholders.
  handover().eventIndex = 5;
  show("scripts.show_card");
  EXPECT_NE(text(formatEventDate(world(), 5, " ")), nullptr);
  EXPECT_EQ(count("- - -"), 10);
  EXPECT_EQ(count("( - - )"), 10);
  for (const char* h : {"MAIN EVENT", "Match 4", "Match 3", "Match 2", "Match 1"}) EXPECT_NE(text(h), nullptr) << h;
  // The card view has a single button, "Done", unlike the pre-event card with the same five rows.
  EXPECT_EQ(s_->buttons().size(), 1u);
}

TEST_F(NightScreens, DoneReturnsToTheCalendarBuiltAnew) {
  handover().eventIndex = 2;
  show("scripts.show_card");
  handover().pageStart = 31;
  // Changed while the card is open. Only a calendar that reads the world again on return can show
  // "4/5".
  world().matchesBooked[2] = 4;
  ASSERT_TRUE(s_->tap("Done"));
  EXPECT_EQ(s_->scene(), "scripts.show_calendar");
  EXPECT_EQ(handover().pageStart, 1);
  EXPECT_NE(text("4/5"), nullptr);
}

// ---- every screen of the night on three display shapes ----

TEST_F(NightScreens, ReadableOnEveryDisplayShape) {
  // The longest names the pools can give, the champion on tonight's main event.
  for (int slot : {1, 5})
    for (Boxer* b : {&red(slot), &blue(slot)}) {
      b->FirstName = "Maximilian-Alexander";
      b->Surname = "Featherstonehaugh";
      // Two digits in each part of the record make it as wide as the test wants it, to press
      // against the neighbouring texts.
      b->Wins = 88, b->KOs = 77, b->Losses = 66, b->KOLosses = 55, b->Draws = 44;
    }
  crown(red(5));
  // A three-digit rank lengthens the name further, as the rank is printed before it.
  swapRankings(blue(5), ranked(100));
  handover().result = BoutResult{2, "Cut", 10, 2, 59};
  world().commentarySpeed = 0.5;
  for (const auto& shape : gm::testing::kDisplayShapes) {
    gm::testing::useDisplay(s_->engine, shape);
    for (int bout : {1, 5}) {
      handover().matchRunning = bout;
      handover().eventIndex = bout == 5 ? 1 : 2;
      for (const char* scene : {"scripts.pre_event_card", "scripts.tale_of_tape", "scripts.match_results",
                                "scripts.show_calendar", "scripts.show_card"}) {
        // Set anew before each scene: the card view shows event 2 in the pass for bout 1 and
        // tonight's card in the pass for bout 5, and the other scenes get event 1.
        handover().eventIndex = std::string(scene) == "scripts.show_card" && bout == 1 ? 2 : 1;
        show(scene);
        // ADD_FAILURE does not stop the test, so one run lists the faults of all scenes and
        // shapes, each with its scene, bout and display.
        for (auto& f : layoutFaults(s_->engine)) ADD_FAILURE() << f << " (" << scene << ", bout " << bout << ", " << shape.name << ")";
        // The longest names still stand whole on light ground.
        for (auto& f : faintCornerTexts(s_->engine)) ADD_FAILURE() << f << " (" << scene << ", bout " << bout << ", " << shape.name << ")";
      }
    }
  }
}

// Kept apart from the test above, which signs nobody, because the reminder covers the card and
// needs different rules for overlaps.
TEST_F(NightScreens, StableReminderReadableOnEveryDisplayShape) {
  signToPlayer(red(3));
  for (const auto& shape : gm::testing::kDisplayShapes) {
    const Rect v = shape.visible();
    SCOPED_TRACE(shape.name);
    gm::testing::useDisplay(s_->engine, shape);
    show("scripts.pre_event_card");
    const Text* said = text(kReminder);
    // Must stop the test when the reminder is missing, since its parent is read next.
    ASSERT_NE(said, nullptr);
    // Its art is stacked by design: only its text against the visible area and its own pieces.
    for (auto& f : layoutFaults(s_->engine, *said->parent()))
      if (f.rfind("text", 0) == 0 && f.find(" image ") == std::string::npos) ADD_FAILURE() << f;
    // Checks all four edges directly against the area this display shows, so no part of the text
    // is cut off.
    const Rect t = said->bounds();
    EXPECT_TRUE(t.x >= v.x && t.right() <= v.right() && t.y >= v.y && t.bottom() <= v.bottom());
  }
}

}  // namespace
}  // namespace gm::testing
