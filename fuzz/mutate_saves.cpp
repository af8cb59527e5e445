// Real saves changed a few values at a time, each value keeping its kind: the
// mutations reach past the file's shape into the rules of the world (a boxer
// booked twice, a ranking table out of step, a date off by a day, a name too
// long). An accepted save written in the game's own form saves back to the
// very same bytes.
#include <climits>
#include <cstring>
#include <vector>

#include "property.h"

using nlohmann::json;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

class Rng {
 public:
  explicit Rng(unsigned seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  size_t below(size_t n) { return n ? static_cast<size_t>(next() % n) : 0; }

 private:
  uint64_t s_;
};

void collect(json& j, std::vector<json*>& leaves, std::vector<json*>& arrays) {
  if (j.is_object()) {
    for (auto& [k, v] : j.items()) collect(v, leaves, arrays);
  } else if (j.is_array()) {
    arrays.push_back(&j);
    for (auto& v : j) collect(v, leaves, arrays);
  } else {
    leaves.push_back(&j);
  }
}

// Another leaf of the same kind, to copy a value that means something elsewhere.
const json* sameKind(const json& v, const std::vector<json*>& leaves, Rng& r) {
  for (int tries = 0; tries < 20; ++tries) {
    const json* o = leaves[r.below(leaves.size())];
    if (o->type() == v.type()) return o;
  }
  return nullptr;
}

void mutateLeaf(json& v, const std::vector<json*>& leaves, Rng& r) {
  static const long wholes[] = {0,  1,  -1, 2,  3,  4,  5,  6,  7,  9,   10,  11,  12,   13,  18,   19,      20,
                                21, 24, 25, 26, 28, 29, 30, 31, 32, 35,  59,  60,  85,   86,  94,   95,      99,
                                100, 101, 333, 998, 999, 1000, 2015, 2016, 1000000000L, 1000000001L, INT_MAX, INT_MIN};
  static const double reals[] = {0.0, 0.5, 1.5, 4.0, 4.5, 59.999, 60.0, 99.5, 100.0, 100.25, -0.5, -100.0, -100.5, 1e300};
  static const char* texts[] = {"", "-", "World", "None", "Vacant", "none", "Saturday", "Sunday", "Win", "Loss",
                                "Draw", "KO", "TKO", "Cut", "Pts", "00", "09", "10", "59", "60", "Title Won",
                                "Title Challenge Failed", "a\nb", "Big Jim Smith"};
  const json* other = sameKind(v, leaves, r);
  switch (v.type()) {
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: {
      const long was = v.get<long>();
      switch (r.below(4)) {
        case 0: v = was + (r.below(2) ? 1 : -1); break;
        case 1: v = was + static_cast<long>(r.below(21)) - 10; break;
        case 2: v = wholes[r.below(std::size(wholes))]; break;
        default: if (other) v = *other; break;
      }
      break;
    }
    case json::value_t::number_float: {
      const double was = v.get<double>();
      switch (r.below(3)) {
        case 0: v = was + (static_cast<double>(r.below(2001)) - 1000) / 10; break;
        case 1: v = reals[r.below(std::size(reals))]; break;
        default: if (other) v = *other; break;
      }
      break;
    }
    case json::value_t::string: {
      std::string s = v.get<std::string>();
      switch (r.below(4)) {
        case 0: v = texts[r.below(std::size(texts))]; break;
        case 1: v = s.substr(0, r.below(s.size() + 1)); break;
        case 2: {
          const size_t n = 1 + r.below(60);
          for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + r.below(26));
          v = s;
          break;
        }
        default: if (other) v = *other; break;
      }
      break;
    }
    default: break;
  }
}

void swapTwo(json& a, Rng& r) {
  if (a.size() < 2) return;
  std::swap(a[r.below(a.size())], a[r.below(a.size())]);
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  json table = json::parse(data, data + size, nullptr, false);
  if (table.is_discarded() || !table.is_object()) return LLVMFuzzerMutate(data, size, maxSize);
  Rng r(seed);
  std::vector<json*> leaves, arrays;
  collect(table, leaves, arrays);
  if (leaves.empty()) return LLVMFuzzerMutate(data, size, maxSize);
  const size_t changes = 1 + r.below(3);
  for (size_t i = 0; i < changes; ++i) {
    if (r.below(8) == 0 && !arrays.empty()) swapTwo(*arrays[r.below(arrays.size())], r);
    else mutateLeaf(*leaves[r.below(leaves.size())], leaves, r);
  }
  const std::string out = table.dump();
  if (out.size() > maxSize) return size;
  std::memcpy(data, out.data(), out.size());
  return out.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<json> table = gm::fuzz::parsed(data, size);
  if (!table) return 0;
  std::optional<std::string> saved = gm::fuzz::checkLoad(*table);
  if (!saved) return 0;
  // A save in the game's own form, whatever it holds, is written back unchanged
  // (the moment of saving aside, which a save takes from the clock).
  if (std::string(reinterpret_cast<const char*>(data), size) != table->dump()) return 0;
  json back = json::parse(*saved);
  for (const char* k : {"actualYear", "actualMonth", "actualDay", "actualHour", "actualMins", "actualSecs"}) {
    back.erase(k);
    table->erase(k);
  }
  if (back.dump() != table->dump()) gm::fuzz::broken("an accepted save in the game's own form saves back changed");
  return 0;
}
