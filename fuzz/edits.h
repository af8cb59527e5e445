#pragma once
// Real saves changed a few values at a time. A fuzzer's input is a short
// script of edits: its first byte picks one of the automatic-slot files in
// fuzz/saves, then each edit aims at one value of it (set it to a value that
// means something somewhere, move it, copy another value of its kind into it,
// or swap two entries of a table). Every value keeps its kind, so the edits
// reach past the file's shape into the rules of the world: a boxer booked
// twice, a ranking table out of step, an event off by a day, a name too long,
// a count at the bound it is loaded within.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "property.h"

namespace gm::fuzz {

struct Save {
  nlohmann::json table;
  std::string text;
  std::vector<nlohmann::json*> leaves;
  std::vector<nlohmann::json*> tables;  // arrays, for swaps
};

inline void collect(nlohmann::json& j, Save& s) {
  if (j.is_object()) {
    for (auto& [k, v] : j.items()) collect(v, s);
  } else if (j.is_array()) {
    s.tables.push_back(&j);
    for (auto& v : j) collect(v, s);
  } else {
    s.leaves.push_back(&j);
  }
}

class Script {
 public:
  Script(const uint8_t* d, size_t n) : d_(d), n_(n) {}
  bool more() const { return at_ < n_; }
  uint32_t take(int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | (at_ < n_ ? d_[at_++] : 0);
    return v;
  }

 private:
  const uint8_t* d_;
  size_t n_, at_ = 0;
};

// Values that mean something somewhere: day, month and ranking ends, the
// no-boxer sentinel, the first game years, and a count at the bound it is
// loaded within and one below it (play adds to a count, so that is where play
// and the load must agree).
inline constexpr long wholes[] = {0,    1,    -1,   2,    3,    4,    5,    6,    7,    9,    10,   11,   12,   13,
                                  18,   19,   20,   21,   24,   25,   26,   28,   29,   30,   31,   32,   35,   59,
                                  60,   85,   86,   94,   95,   99,   100,  101,  333,  998,  999,  1000, 2015, 2016,
                                  countBound - 1, countBound, 1000000000L, 1000000001L, INT_MAX, INT_MIN};
inline constexpr double reals[] = {0.0,  0.5,   1.5,    4.0,  4.5,    59.999, 60.0,
                                   99.5, 100.0, 100.25, -0.5, -100.0, -100.5, 1e300};
inline constexpr const char* texts[] = {"", "-", "World", "None", "Vacant", "none", "Saturday", "Sunday", "Win",
                                        "Loss", "Draw", "KO", "TKO", "Cut", "Pts", "00", "09", "10", "59", "60",
                                        "Title Won", "Title Challenge Failed", "a\nb", "Big Jim Smith"};

inline bool sameKind(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number_integer() && b.is_number_integer()) return true;  // signed or unsigned alike
  return a.type() == b.type();
}

// One edit; what it changed is kept so that it can be undone.
struct Undo {
  nlohmann::json* leaf = nullptr;
  nlohmann::json old;
  nlohmann::json* table = nullptr;
  size_t i = 0, j = 0;
};

inline Undo edit(Save& s, Script& in) {
  const uint32_t op = in.take(1), target = in.take(3), arg = in.take(2);
  Undo u;
  if (op % 5 == 4) {  // swap two entries of a table
    nlohmann::json& t = *s.tables[target % s.tables.size()];
    if (t.size() < 2) return u;
    u.table = &t, u.i = (arg >> 8) % t.size(), u.j = (arg & 0xff) % t.size();
    std::swap(t[u.i], t[u.j]);
    return u;
  }
  nlohmann::json& v = *s.leaves[target % s.leaves.size()];
  u.leaf = &v;
  u.old = v;
  const int16_t delta = static_cast<int16_t>(arg);
  if (op % 5 == 3) {  // copy a value of the same kind from elsewhere
    const size_t from = (static_cast<size_t>(arg) * s.leaves.size()) >> 16;
    for (size_t k = 0; k < 64; ++k) {
      const nlohmann::json& o = *s.leaves[(from + k) % s.leaves.size()];
      if (sameKind(o, v)) {
        v = o;
        break;
      }
    }
    return u;
  }
  if (v.is_number_integer()) {
    const long was = v.get<long>();
    if (op % 5 == 0) v = wholes[arg % std::size(wholes)];
    else if (op % 5 == 1) v = was + delta;
    else v = was + (delta % 2 ? 1 : -1);
  } else if (v.is_number_float()) {
    if (op % 5 == 0) v = reals[arg % std::size(reals)];
    else v = v.get<double>() + delta / 10.0;
  } else if (v.is_string()) {
    std::string t = v.get<std::string>();
    if (op % 5 == 0) {
      v = texts[arg % std::size(texts)];
    } else if (op % 5 == 1) {
      v = t.substr(0, arg % (t.size() + 1));
    } else {
      for (uint32_t k = 0; k <= arg % 80; ++k) t += static_cast<char>('a' + (arg + k) % 26);
      v = t;
    }
  }
  return u;
}

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The saves of a folder, in the order of their names (a script's first byte
// picks one by its place there). Each must be in the
// game's own form (its dump is the file's bytes), load and save back as
// itself, and, written in play, keep every rule of play, not only the loaded
// world's. The leaves point into the tables, so the saves stay where they are.
inline void readSaves(const char* folder, std::vector<Save>& saves) {
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  saves.resize(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    Save& s = saves[i];
    s.text = readFile(files[i]);
    s.table = nlohmann::json::parse(s.text);
    if (s.table.dump() != s.text || !checkLoad(s.table, std::string_view(s.text)))
      broken(files[i].string() + " is not a sound save in the game's own form");
    if (auto faults = checkWorld(*worldFromSave(s.table)); !faults.empty())
      broken(files[i].string() + ": " + faults.front());
    collect(s.table, s);
  }
  if (saves.empty()) broken(std::string("no saves in ") + folder);
}

// Runs the input's script on the save it picks, shows `use` the edited
// table, and undoes the edits, last first, so the next input starts from the
// real save again.
template <typename Use>
void withEdits(std::vector<Save>& saves, const uint8_t* data, size_t size, Use use) {
  Script in(data, size);
  Save& s = saves[in.take(1) % saves.size()];
  std::vector<Undo> undo;
  for (int n = 0; n < 8 && in.more(); ++n) undo.push_back(edit(s, in));
  use(std::as_const(s.table));
  for (auto u = undo.rbegin(); u != undo.rend(); ++u) {
    if (u->table) std::swap((*u->table)[u->i], (*u->table)[u->j]);
    else if (u->leaf) *u->leaf = std::move(u->old);
  }
}

}  // namespace gm::fuzz
