/*
 * Damages the JSON form of a saved world and checks that worldFromSaveTable refuses it or reads it
 * whole. One test puts a wrong value at random leaves of a good table and, when the reader accepts
 * it, saves and reads the result again to compare both worlds. The other tests remove, add or
 * reshape members, which must be refused. The seeds are fixed, so a failure shows up again on the
 * next run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.h"
#include "model/save_table.h"
#include "../support/new_game.h"

using namespace gm;
using nlohmann::json;

namespace {

// Every leaf of a table, by JSON pointer.
void leaves(const json& j, const std::string& at, std::vector<std::string>& out) {
  // Empty objects and arrays add no path. Keys are joined unescaped, so a key holding a slash or a
  // tilde would point elsewhere.
  if (j.is_object()) {
    for (auto& [k, v] : j.items()) leaves(v, at + "/" + k, out);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) leaves(j[i], at + "/" + std::to_string(i), out);
  } else {
    out.push_back(at);
  }
}

json oddValue(Random& r, const json& was) {
  switch (r.range(1, 9)) {
    case 1: return nullptr;
    case 2: return "not a number";
    case 3: return -1;
    case 4: return 1000000;
    case 5: return json::array({1, 2});
    case 6: return json::object();
    case 7: return true;
    case 8: return 2.5;
    // A number is moved by up to 150 and turns into a floating value: 20 with a draw of -30
    // becomes -10.0.
    default: return was.is_number() ? json(was.get<double>() + r.range(-150, 150)) : json(999);
  }
}

}  // namespace

// A hand-edited or damaged file may hold anything anywhere. Reading it never
// crashes or throws; whatever it accepts is a world that saves and reads back
// as itself, so a game loaded from it is whole.
TEST(SaveTableMutation, AnyOneDamagedValueIsRefusedOrGivesAWholeWorld) {
  gm::testing::NewGame g(21);
  g.sign(97);
  g.firstCard();
  const json good = saveTable(g.world);
  std::vector<std::string> paths;
  leaves(good, "", paths);
  ASSERT_GT(paths.size(), 1000u);

  Random r(77);
  int refused = 0, accepted = 0;
  json bad = good;
  json::json_pointer last;
  for (int i = 0; i < 300; ++i) {
    // A default pointer names the whole document, so the first turn copies good over a table still
    // equal to it. Later turns undo just the previous damage.
    bad[last] = good[last];  // one damaged value at a time
    const json::json_pointer p(paths[static_cast<size_t>(r.range(0, static_cast<int>(paths.size()) - 1))]);
    last = p;
    bad[p] = oddValue(r, good[p]);
    std::optional<World> w;
    ASSERT_NO_THROW(w = worldFromSaveTable(bad)) << p.to_string();
    if (!w) {
      ++refused;
      continue;
    }
    ++accepted;
    auto again = worldFromSaveTable(saveTable(*w));
    ASSERT_TRUE(again.has_value()) << "accepted " << p.to_string() << " = " << bad[p].dump()
                                   << " but its world does not read back";
    EXPECT_TRUE(*again == *w) << p.to_string();
  }
  // Both roads were taken, so the test really probes the checks.
  EXPECT_GT(refused, 20);
  EXPECT_GT(accepted, 5);
}

TEST(SaveTableMutation, MissingOrExtraKeysAndWrongShapesAreRefused) {
  gm::testing::NewGame g(22);
  g.firstCard();
  const json good = saveTable(g.world);
  ASSERT_TRUE(worldFromSaveTable(good).has_value());
  for (auto& [key, value] : good.items()) {
    json missing = good;
    missing.erase(key);
    EXPECT_FALSE(worldFromSaveTable(missing).has_value()) << "without " << key;
    json wrongShape = good;
    // An array becomes a number, and anything else, object or scalar, becomes an empty array, so
    // the kind differs for every key.
    wrongShape[key] = value.is_array() ? json(7) : json::array();
    EXPECT_FALSE(worldFromSaveTable(wrongShape).has_value()) << key << " of the wrong shape";
  }
  json extra = good;
  extra["cheat"] = 1;
  EXPECT_FALSE(worldFromSaveTable(extra).has_value());
  for (const json& notATable : {json(nullptr), json(3), json("save"), json::array()})
    EXPECT_FALSE(worldFromSaveTable(notATable).has_value()) << notATable.dump();
}

TEST(SaveTableMutation, ARecordWithAMemberTooManyIsRefused) {
  gm::testing::NewGame g(22);
  g.firstCard();
  const json good = saveTable(g.world);
  // The records at 0 and 7 of worldRecord have different member lists, so both are probed.
  for (const char* record : {"/player", "/boxer/0", "/boxer/0/History/0", "/worldRecord/0", "/worldRecord/7",
                             "/worldEvent/0"}) {
    json extra = good;
    extra[json::json_pointer(record)]["cheat"] = 1;
    EXPECT_FALSE(worldFromSaveTable(extra).has_value()) << record;
  }
}
