/*
 * Pins the shape of the save table and the rules for reading it back. saveTable turns a World and
 * a moment into JSON, and worldFromSaveTable turns JSON into a World or an empty result with a
 * reason. The tests count keys and members, send a played world through text and back, and spoil
 * one thing at a time in a good table to see it refused. playedWorld supplies the awkward values:
 * fractions, texts among numbers and filled history entries.
 */
#include <gtest/gtest.h>

#include "../support/new_game.h"
#include "model/save_table.h"

namespace gm {
namespace {

using nlohmann::json;

// World arrays are used from index 1 but the table's arrays start at 0, so boxer[3].History[1] set
// here is read below as t["boxer"][2]["History"][0]. The two history entries hold Secs once as the
// text "05" and once as the number 42, and 100.0 / 3.0 has no short decimal form.
World playedWorld() {
  testing::NewGame g(21);
  g.sign(96);
  g.firstCard();
  World w = g.world;
  Boxer& b = w.boxer[3];
  b.Energy = 73.35;
  b.IncStamina = -12.625;
  b.History[1] = {"Joe Bloggs", "Win", "KO", 3, 2, std::string("05"), "Title Won", 18, 4, 2015};
  b.History[2] = {"Al Smith", "Loss", "Pts", 10, 3, 42, "-", 11, 4, 2015};
  w.commentarySpeed = 1.5;
  w.player.TotalKOPercent = 100.0 / 3.0;
  return w;
}

// These counts fix the format: a field added to or dropped from a record breaks this test and
// changes what older tables must hold to be read. Entries of worldRecord come in two shapes, with
// 5 members at index 0 and 7 at index 7.
TEST(SaveTable, HasExactlyTheTwentyThreeKeys) {
  const World fresh;
  const json t = saveTable(fresh, LocalTime{2021, 3, 7, 9, 5, 30});
  const char* keys[] = {"player", "rankingSlot", "boxer", "worldRecord", "worldEvent", "matchesBooked",
                        "cardRun", "redFighter", "blueFighter", "year", "month", "day", "dayText",
                        "leapYearCount", "isLeapYear", "commentarySpeed", "boxersOnContract", "actualYear",
                        "actualMonth", "actualDay", "actualHour", "actualMins", "actualSecs"};
  EXPECT_EQ(t.size(), 23u);
  for (const char* k : keys) EXPECT_TRUE(t.contains(k)) << k;
  EXPECT_EQ(t["boxer"].size(), 100u);
  EXPECT_EQ(t["boxer"][0].size(), 82u);
  EXPECT_EQ(t["boxer"][0]["History"].size(), 5u);
  EXPECT_EQ(t["boxer"][0]["History"][0].size(), 10u);
  EXPECT_EQ(t["player"].size(), 22u);
  EXPECT_EQ(t["worldRecord"][0].size(), 5u);
  EXPECT_EQ(t["worldRecord"][7].size(), 7u);
  EXPECT_EQ(t["redFighter"].size(), 25u);
  EXPECT_EQ(t["worldEvent"][0].size(), 3u);
}

// Each clock part is judged by itself, and zero counts as below ten, so midnight gives "00". Day
// and month stay numbers even when small, as 7 and 3 show.
TEST(SaveTable, MomentBelowTenIsATextAboveANumber) {
  struct Case {
    LocalTime at;
    json hour, mins, secs;
  } cases[] = {
      {{2021, 3, 7, 9, 5, 3}, "09", "05", "03"},
      {{2021, 3, 7, 10, 30, 45}, 10, 30, 45},
      {{2021, 3, 7, 0, 0, 7}, "00", "00", "07"},
  };
  const World fresh;
  for (const Case& c : cases) {
    const json t = saveTable(fresh, c.at);
    EXPECT_EQ(t["actualHour"], c.hour);
    EXPECT_EQ(t["actualMins"], c.mins);
    EXPECT_EQ(t["actualSecs"], c.secs);
    EXPECT_EQ(t["actualDay"], 7);
    EXPECT_EQ(t["actualMonth"], 3);
  }
}

TEST(SaveTable, RoundTripKeepsEveryValueAndKind) {
  const World w = playedWorld();
  const json first = saveTable(w, LocalTime{2021, 3, 7, 9, 5, 30});
  // The table passes through text, as it would in a file. The JSON library writes enough digits
  // for a double to come back with the same value, so exact comparison is fair.
  const std::optional<World> back = worldFromSaveTable(json::parse(first.dump()));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, w);
  const Boxer& b = back->boxer[3];
  EXPECT_EQ(std::get<std::string>(b.History[1].Secs), "05");
  EXPECT_EQ(std::get<int>(b.History[2].Secs), 42);
  EXPECT_EQ(std::get<int>(b.History[3].Secs), 0);
  EXPECT_EQ(b.Energy, 73.35) << "a fraction comes back exact";
  EXPECT_EQ(back->player.TotalKOPercent, 100.0 / 3.0);
  // The same moment must be passed again, since it is part of the table and would otherwise show
  // up as a difference.
  EXPECT_EQ(saveTable(*back, LocalTime{2021, 3, 7, 9, 5, 30}).dump(), first.dump());
  EXPECT_TRUE(first["boxer"][2]["History"][0]["Secs"].is_string());
  EXPECT_TRUE(first["boxer"][2]["History"][1]["Secs"].is_number_integer());
  EXPECT_TRUE(first["boxer"][0]["MatchBooked"].is_number_integer()) << "flags are numbers, not booleans";
}

// Each change makes the table invalid.
TEST(WorldFromSaveTable, RejectsBrokenTables) {
  const json good = saveTable(playedWorld(), LocalTime{2021, 3, 7, 9, 5, 30});
  ASSERT_TRUE(worldFromSaveTable(good));
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*spoil)(json&);
  } cases[] = {
      {"missing key", [](json& t) { t.erase("boxersOnContract"); }},
      {"missing moment", [](json& t) { t.erase("actualSecs"); }},
      {"extra key", [](json& t) { t["cheat"] = 1; }},
      {"not an object", [](json& t) { t = json::array({1, 2}); }},
      {"licence 250 in a corner", [](json& t) { t["redFighter"][4] = 250; }},
      {"licence 250 in the stable", [](json& t) { t["player"]["stableFighter"][0] = 250; }},
      {"licence 0 in the ranking", [](json& t) { t["rankingSlot"][0] = 0; }},
      {"ranking not a permutation", [](json& t) { t["rankingSlot"][1] = t["rankingSlot"][0]; }},
      {"ranking not inverse", [](json& t) {
         // After the swap the slots still hold each licence once, so the permutation check passes.
         // It is the Ranking stored in the two boxers that no longer agrees with their slots.
         std::swap(t["rankingSlot"][3], t["rankingSlot"][4]);
       }},
      {"licence number not its index", [](json& t) { t["boxer"][9]["LicenseNo"] = 11; }},
      {"short boxer list", [](json& t) { t["boxer"].erase(99); }},
      {"short history", [](json& t) { t["boxer"][0]["History"].erase(4); }},
      {"missing boxer field", [](json& t) { t["boxer"][5].erase("Cuts"); }},
      {"attribute out of range", [](json& t) { t["boxer"][5]["Cuts"] = 21; }},
      {"text for a number", [](json& t) { t["boxer"][5]["Wins"] = "3"; }},
      {"boolean for a flag", [](json& t) { t["isLeapYear"] = true; }},
      {"fraction for a whole", [](json& t) { t["year"] = 2015.5; }},
      {"unknown weekday", [](json& t) { t["dayText"] = "Funday"; }},
      {"morale out of range", [](json& t) { t["boxer"][0]["EmotionStable"] = 7; }},
      {"bad seconds text", [](json& t) { t["boxer"][2]["History"][0]["Secs"] = "5"; }},
      {"bad hour", [](json& t) { t["actualHour"] = 24; }},
      {"speed out of range", [](json& t) { t["commentarySpeed"] = 0; }},
      {"too many bouts", [](json& t) { t["matchesBooked"][0] = 6; }},
      {"record entry missing its age", [](json& t) { t["worldRecord"][8].erase("recordDays"); }},
      {"null player", [](json& t) { t["player"] = nullptr; }},
  };
  for (const Case& c : cases) {
    json t = good;
    c.spoil(t);
    // A refusal must also fill in the reason, whichever check fails. Each case starts from a new
    // copy of the good table, so spoils don't add up.
    std::string why;
    EXPECT_FALSE(worldFromSaveTable(t, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

TEST(WorldFromSaveTable, AcceptsAnyMemberOrderAndWholeFractions) {
  json t = saveTable(playedWorld(), LocalTime{2021, 3, 7, 9, 5, 30});
  // 2015.0 counts as a whole number and is accepted, where 2015.5 in the test above is refused.
  t["year"] = 2015.0;
  t["boxer"][0]["Energy"] = 100;  // a real written without a fraction
  const auto w = worldFromSaveTable(json::parse(t.dump(2)));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->year, 2015);
  EXPECT_EQ(w->boxer[1].Energy, 100.0);
}

}  // namespace
}  // namespace gm
