/*
 * Turns a world into a JSON table and back, and checks a world in memory against the same limits.
 * The field lists (worldFields and those it calls) name each field once with its limits and are
 * templates over a visitor: Writer stores, Reader loads and validates, RangeCheck reports. A
 * visitor therefore needs the same set of calls with matching arguments. Reader keeps the first
 * fault and then does nothing more, while RangeCheck gathers all it finds. Loading ends with two
 * checks that no single field can make: the save's date, and the ranking table against the boxers'
 * own rankings.
 */
#include "model/save_table.h"

#include <climits>
#include <cmath>
#include <cctype>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "model/real_date.h"

namespace gm {

using nlohmann::json;

namespace {

// Default for alt, the one value a field may hold outside lo..hi, such as 999 for a HighestRank
// beside 1..100. The range text of a message leaves out its "or" part when alt is this.
constexpr long noAlt = LONG_MIN;
// What a field that no rule reads, or only a label shows, may hold.
constexpr long bigCount = 1000000000L;
// Must equal the number of io calls in boxerFields, History counted as one. Reader compares it
// with the members of each boxer, so a field added there without raising this makes loading refuse
// the tables saveTable writes.
constexpr int boxerFieldCount = 82;

// A list at namespace scope keeps its backing array for the whole run, so it can be handed to
// choice() by value, which copies no words.
const std::initializer_list<const char*> weekdays = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
const std::initializer_list<const char*> titleWords = {"World", "None"};

// Why a text cannot stand in a world (too long for its kind, or holding a
// control character that no name or note has), or nothing.
std::string textFault(const std::string& s, std::size_t bound) {
  // size() counts bytes, so a letter stored in two bytes uses up two of the bound.
  if (s.size() > bound) return "is longer than " + std::to_string(bound) + " characters";
  // Read as unsigned char: as a signed char, the bytes of an accented UTF-8 letter would be
  // negative, fall below 0x20 and be refused.
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return "holds a control character";
  return {};
}

// ---- writing ----

class Writer {
 public:
  // Made an object at once, since a json starts as null and Reader refuses anything but an object.
  explicit Writer(json& o) : o_(o) { o_ = json::object(); }
  // The limits are taken and ignored so that the field lists can call all visitors alike. Writing
  // validates nothing; fieldRangeFaults is the check for a world in memory.
  void whole(const char* n, const int& v, long = 0, long = 0, long = noAlt) { o_[n] = v; }
  void real(const char* n, const double& v, double = 0, double = 0) { o_[n] = v; }
  void text(const char* n, const std::string& v, std::size_t) { o_[n] = v; }
  void choice(const char* n, const std::string& v, std::initializer_list<const char*>) { o_[n] = v; }
  // Keeps the form the value has: the text "07" is stored as a text, the int 12 as a number.
  void clock(const char* n, const NumberOrText& v, int = 0) {
    if (const auto* s = std::get_if<std::string>(&v)) o_[n] = *s;
    else o_[n] = std::get<int>(v);
  }
  template <std::size_t N>
  void wholeList(const char* n, const OneBased<int, N>& list, long = 0, long = 0, long = noAlt) {
    json a = json::array();
    for (int v : list) a.push_back(v);
    o_[n] = std::move(a);
  }
  // The place handed to fields counts from 1, like the table itself. It matters to some of them:
  // boxerFields takes it as the licence number and worldRecordFields uses it to tell which kind of
  // record it has.
  template <typename T, std::size_t N, typename Fields>
  void recordList(const char* n, const OneBased<T, N>& list, Fields fields) {
    json a = json::array();
    for (long i = 1; i <= static_cast<long>(N); ++i) {
      json rec;
      // w writes into rec by reference, so rec may be moved into the array only after fields has
      // run.
      Writer w(rec);
      fields(w, list[i], static_cast<int>(i));
      a.push_back(std::move(rec));
    }
    o_[n] = std::move(a);
  }
  // A single record has no place in a list, so fields gets 0 for it.
  template <typename T, typename Fields>
  void record(const char* n, const T& rec, Fields fields) {
    json r;
    Writer w(r);
    fields(w, rec, 0);
    o_[n] = std::move(r);
  }

 private:
  json& o_;
};

// ---- reading ----

struct Fault {
  // One Fault is shared by reference between the top Reader and those it makes for nested records,
  // so a fault deep in one boxer stops the reading at all levels.
  bool set = false;
  std::string why;
};

// Accepts a float without a fraction as well, so 3.0 reads as 3 while 3.5 is refused. On false,
// out is left as it was.
bool asWhole(const json& v, long& out) {
  if (v.is_number_integer()) {
    // nlohmann counts unsigned numbers as integers too, so they are split off here; one above
    // LONG_MAX would not survive the cast to long.
    if (v.is_number_unsigned()) {
      const auto u = v.get<unsigned long long>();
      if (u > static_cast<unsigned long long>(LONG_MAX)) return false;
      out = static_cast<long>(u);
    } else {
      out = static_cast<long>(v.get<long long>());
    }
    return true;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // Up to 1e15, below 2^53, a double holds whole numbers exactly. The finite test comes first
    // because floor leaves infinity equal to itself.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 1e15) return false;
    out = static_cast<long>(d);
    return true;
  }
  return false;
}

// Reads fields by name from one JSON object. A value is stored only after it has passed its
// checks, so a refused field keeps what it held before; the caller learns of it from the shared
// Fault and not from a return value.
class Reader {
 public:
  Reader(const json& o, std::string path, Fault& fault) : o_(o), path_(std::move(path)), fault_(fault) {
    // After this fault the lookups through find() return null, so the field calls that follow have
    // no effect.
    if (!o_.is_object()) fail(path_.empty() ? "the file" : path_, "is not an object");
  }

  void whole(const char* n, int& out, long lo, long hi, long alt = noAlt) {
    const json* v = find(n);
    if (!v) return;
    long x = 0;
    if (!asWhole(*v, x)) return fail(n, "is not a whole number");
    // Takes the range or the one extra value: with 1..100 and 999, a HighestRank of 100 or 999
    // passes, 0 and 101 do not.
    if (!((x >= lo && x <= hi) || x == alt)) return fail(n, "is out of range");
    out = static_cast<int>(x);
  }
  void real(const char* n, double& out, double lo, double hi) {
    const json* v = find(n);
    if (!v) return;
    if (!v->is_number()) return fail(n, "is not a number");
    const double d = v->get<double>();
    // The finite test is needed for NaN, which is neither below lo nor above hi and would
    // otherwise pass.
    if (!std::isfinite(d) || d < lo || d > hi) return fail(n, "is out of range");
    out = d;
  }
  void text(const char* n, std::string& out, std::size_t bound) {
    const json* v = find(n);
    if (!v) return;
    if (!v->is_string()) return fail(n, "is not a text");
    const std::string& s = v->get_ref<const std::string&>();
    if (const std::string why = textFault(s, bound); !why.empty()) return fail(n, why);
    out = s;
  }
  void choice(const char* n, std::string& out, std::initializer_list<const char*> allowed) {
    const json* v = find(n);
    if (!v) return;
    if (!v->is_string()) return fail(n, "is not a text");
    const std::string& s = v->get_ref<const std::string&>();
    // The match is exact, capitals included: "Win" passes and "win" is an unknown value.
    for (const char* a : allowed)
      if (s == a) {
        out = s;
        return;
      }
    fail(n, "has an unknown value");
  }
  // A number 0..hi, or a text of two digits.
  void clock(const char* n, NumberOrText& out, int hi) {
    const json* v = find(n);
    if (!v) return;
    if (v->is_string()) {
      const std::string s = v->get<std::string>();
      // The order matters: the size is known before the two characters are read, and both are
      // digits before stoi runs, so stoi cannot throw. With hi 23, "07" passes, "7" and "24" do
      // not.
      if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9' || std::stoi(s) > hi)
        return fail(n, "is not a two-digit text");
      out = s;
      return;
    }
    long x = 0;
    // A plain number below ten is accepted too and stays a number; the form is not changed to the
    // two-digit text.
    if (!asWhole(*v, x) || x < 0 || x > hi) return fail(n, "is not a time value");
    out = static_cast<int>(x);
  }
  template <std::size_t N>
  void wholeList(const char* n, OneBased<int, N>& list, long lo, long hi, long alt = noAlt) {
    // The list must have exactly N entries, so the loop below can index it without a further test.
    const json* v = array(n, N);
    if (!v) return;
    for (std::size_t i = 0; i < N; ++i) {
      long x = 0;
      const json& e = (*v)[i];
      if (!asWhole(e, x) || !((x >= lo && x <= hi) || x == alt))
        return fail(n, "holds a bad value at " + std::to_string(i + 1));
      // JSON lists count from 0 and OneBased from 1, hence the shift; the message above gives the
      // place counted from 1 as well. Entries before a bad one have already been stored.
      list[static_cast<long>(i + 1)] = static_cast<int>(x);
    }
  }
  template <typename T, std::size_t N, typename Fields>
  void recordList(const char* n, OneBased<T, N>& list, Fields fields) {
    const json* v = array(n, N);
    if (!v) return;
    for (std::size_t i = 0; i < N && !fault_.set; ++i) {
      // The path grows with each level, so a fault names its exact spot, as in
      // "boxer[7].History[2].Round is out of range".
      Reader r((*v)[i], at(n) + "[" + std::to_string(i + 1) + "]", fault_);
      // Set here when the entry is not an object, which the constructor of r has just found out.
      if (fault_.set) return;
      fields(r, list[static_cast<long>(i + 1)], static_cast<int>(i + 1));
    }
  }
  template <typename T, typename Fields>
  void record(const char* n, T& rec, Fields fields) {
    const json* v = find(n);
    if (!v) return;
    Reader r(*v, at(n), fault_);
    if (fault_.set) return;
    fields(r, rec, 0);
  }
  // A record must hold its fields and nothing else.
  void expectSize(std::size_t n) {
    // Call this after the fields have been read. By then each of the n names has been found, so a
    // size equal to n leaves no room for an unknown member: a boxer with 83 members has one that
    // no rule reads.
    if (!fault_.set && o_.size() != n) fail(path_.empty() ? "the file" : path_, "has " + std::to_string(o_.size()) +
                                                                                   " members instead of " + std::to_string(n));
  }

 private:
  std::string at(const char* n) const { return path_.empty() ? std::string(n) : path_ + "." + n; }
  void fail(const std::string& where, const std::string& what) {
    // The first fault wins, so the message tells where the trouble began.
    if (fault_.set) return;
    fault_.set = true;
    fault_.why = where + " " + what;
  }
  // A const char* is a field name and gets the path in front. A std::string goes to the overload
  // above and is used as it stands, as the constructor and expectSize need for a path that is
  // already whole.
  void fail(const char* n, const std::string& what) { fail(at(n), what); }
  // The gate for all reading: once a fault is set it returns null, and the callers return on null.
  // That is why the field lists can run to their end without testing for faults between fields.
  const json* find(const char* n) {
    if (fault_.set) return nullptr;
    auto it = o_.find(n);
    if (it == o_.end()) {
      fail(n, "is missing");
      return nullptr;
    }
    return &*it;
  }
  const json* array(const char* n, std::size_t size) {
    const json* v = find(n);
    if (!v) return nullptr;
    if (!v->is_array() || v->size() != size) {
      fail(n, "is not a list of " + std::to_string(size));
      return nullptr;
    }
    return v;
  }

  const json& o_;
  std::string path_;
  Fault& fault_;
};

// ---- checking a world in memory against the same ranges ----

class RangeCheck {
 public:
  // Runs the field lists over a world without changing it and adds one line per fault. It does not
  // stop at the first, and nested checks append to the same vector.
  RangeCheck(std::string path, std::vector<std::string>& faults) : path_(std::move(path)), faults_(faults) {}

  void whole(const char* n, const int& v, long lo, long hi, long alt = noAlt) {
    if (!((v >= lo && v <= hi) || v == alt)) fault(n, std::to_string(v), range(lo, hi, alt));
  }
  void real(const char* n, const double& v, double lo, double hi) {
    // NaN fails neither comparison, so it must be caught by the finite test.
    if (!std::isfinite(v) || v < lo || v > hi) fault(n, formatted(v), formatted(lo) + ".." + formatted(hi));
  }
  void text(const char* n, const std::string& v, std::size_t bound) {
    if (const std::string why = textFault(v, bound); !why.empty()) faults_.push_back(at(n) + " " + why);
  }
  void choice(const char* n, const std::string& v, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed)
      if (v == a) return;
    // Cut to 40 bytes so that an overlong value cannot swamp the message.
    faults_.push_back(at(n) + " has the unknown value \"" + v.substr(0, 40) + "\"");
  }
  void clock(const char* n, const NumberOrText& v, int hi) {
    // The -1 is a filler for a text, whose own branch below does not look at x.
    const int x = std::holds_alternative<int>(v) ? std::get<int>(v) : -1;
    const auto* s = std::get_if<std::string>(&v);
    // Same rule as Reader::clock. The casts are needed because isdigit is undefined for negative
    // char values, and stoi is reached only with two digits.
    const bool ok = s ? (s->size() == 2 && std::isdigit(static_cast<unsigned char>((*s)[0])) &&
                         std::isdigit(static_cast<unsigned char>((*s)[1])) && std::stoi(*s) <= hi)
                      : (x >= 0 && x <= hi);
    if (!ok) faults_.push_back(at(n) + " is not a time value");
  }
  template <std::size_t N>
  void wholeList(const char* n, const OneBased<int, N>& list, long lo, long hi, long alt = noAlt) {
    for (long i = 1; i <= static_cast<long>(N); ++i) {
      const int v = list[i];
      // A list entry is reported with its place counted from 1, as in "redFighter[3] is 0, outside
      // 1..100 or 999".
      if (!((v >= lo && v <= hi) || v == alt))
        fault((std::string(n) + "[" + std::to_string(i) + "]").c_str(), std::to_string(v), range(lo, hi, alt));
    }
  }
  template <typename T, std::size_t N, typename Fields>
  void recordList(const char* n, const OneBased<T, N>& list, Fields fields) {
    for (long i = 1; i <= static_cast<long>(N); ++i) {
      RangeCheck c(at(n) + "[" + std::to_string(i) + "]", faults_);
      fields(c, list[i], static_cast<int>(i));
    }
  }
  template <typename T, typename Fields>
  void record(const char* n, const T& rec, Fields fields) {
    RangeCheck c(at(n), faults_);
    fields(c, rec, 0);
  }

 private:
  std::string at(const char* n) const { return path_.empty() ? std::string(n) : path_ + "." + n; }
  static std::string formatted(double v) {
    std::ostringstream o;
    // The stream's default form gives 0.5 as "0.5", where std::to_string would give "0.500000".
    o << v;
    return o.str();
  }
  static std::string range(long lo, long hi, long alt) {
    std::string r = std::to_string(lo) + ".." + std::to_string(hi);
    if (alt != noAlt) r += " or " + std::to_string(alt);
    return r;
  }
  void fault(const char* n, const std::string& value, const std::string& allowed) {
    faults_.push_back(at(n) + " is " + value + ", outside " + allowed);
  }

  std::string path_;
  std::vector<std::string>& faults_;
};

// ---- the fields, once for both directions ----

// Checks that a record holds exactly the fields written for it.
template <typename Fields>
auto exact(Fields fields, std::size_t (*count)(int)) {
  // The result is a generic lambda, so one wrapped field list serves all three visitors, with
  // const records for Writer and RangeCheck and changeable ones for Reader.
  return [fields, count](auto& io, auto& rec, int i) {
    fields(io, rec, i);
    // Of the three visitors Reader alone has expectSize, and for the others this compiles to
    // nothing. The count depends on the place because world records come in two sizes.
    if constexpr (requires { io.expectSize(0); }) io.expectSize(count(i));
  };
}

// The record type is a template parameter too, so that H can be a const entry when saving or
// checking and a plain one when loading.
template <typename Io, typename H>
void historyFields(Io& io, H& h, int) {
  io.text("Opponent", h.Opponent, fullNameBound);
  io.choice("WinLoss", h.WinLoss, {"-", "Win", "Loss", "Draw"});
  io.choice("ResultType", h.ResultType, {"-", "KO", "TKO", "Cut", "Pts"});
  io.whole("Round", h.Round, 0, 10);
  io.whole("Mins", h.Mins, 0, 3);
  io.clock("Secs", h.Secs, 59);
  io.text("Note", h.Note, noteBound);
  io.whole("Day", h.Day, 0, 31);
  io.whole("Month", h.Month, 0, 12);
  // The extra 0 lets an unused entry through, whose default year, month and day are all 0.
  io.whole("Year", h.Year, firstGameYear, lastGameYear, 0);
}

// The calls also fix what a saved boxer must contain: Reader needs each of these names and,
// through boxerFieldCount, no others. Adding, removing or renaming one therefore changes which
// tables can be loaded.
template <typename Io, typename B>
void boxerFields(Io& io, B& b, int licence) {
  io.text("FirstName", b.FirstName, nameBound);
  io.text("Surname", b.Surname, nameBound);
  // Both limits are the place in the table, so boxer[7] must carry licence 7. The ranking check in
  // worldFromSaveTable relies on this when it uses a licence as an index.
  io.whole("LicenseNo", b.LicenseNo, licence, licence);
  io.whole("PlayerStable", b.PlayerStable, 0, 1, 333);
  io.whole("HappyWithPlayer", b.HappyWithPlayer, 0, 1);
  io.whole("Age", b.Age, youngestAge, oldestAge);
  io.whole("BirthYear", b.BirthYear, firstBirthYear, lastBirthYear);
  io.whole("BirthMonth", b.BirthMonth, 1, 12);
  io.whole("BirthDay", b.BirthDay, 1, 31);
  io.whole("Ranking", b.Ranking, 1, totalBoxers);
  io.whole("NextFightDay", b.NextFightDay, 0, 31);
  io.whole("NextFightMonth", b.NextFightMonth, 0, 12);
  io.whole("NextFightYear", b.NextFightYear, firstGameYear, lastGameYear, 0);
  io.whole("NextFightOpponent", b.NextFightOpponent, 1, totalBoxers, noBoxer);
  io.whole("NextFightPurse", b.NextFightPurse, 0, 100);
  io.whole("ContractExpiring", b.ContractExpiring, 0, 1);
  io.whole("ContractExpired", b.ContractExpired, 0, 1);
  io.whole("FightsBooked", b.FightsBooked, 0, countBound);
  // Here 999 is the upper end of the range and not an extra value beside it, so all counts from 0
  // to 999 pass.
  io.whole("PromiseFights", b.PromiseFights, 0, noBoxer);
  io.choice("PromiseTitleShot", b.PromiseTitleShot, titleWords);
  io.whole("PromisePurse", b.PromisePurse, 0, 100);
  io.whole("PromiseRank", b.PromiseRank, 0, totalBoxers, noBoxer);
  io.whole("ContractFights", b.ContractFights, 0, countBound);
  io.choice("ContractTitle", b.ContractTitle, titleWords);
  io.whole("ContractPurse", b.ContractPurse, 0, purseSumBound);
  io.whole("HighestRank", b.HighestRank, 1, totalBoxers, noBoxer);
  io.whole("Recovery", b.Recovery, 1, 20);
  io.whole("Strength", b.Strength, 1, 20);
  io.whole("Stamina", b.Stamina, 1, 20);
  io.whole("Chin", b.Chin, 1, 20);
  io.whole("Toughness", b.Toughness, 1, 20);
  io.whole("Intelligence", b.Intelligence, 1, 20);
  io.whole("Accuracy", b.Accuracy, 1, 20);
  io.whole("Defence", b.Defence, 1, 20);
  io.whole("Determination", b.Determination, 1, 20);
  io.whole("Awareness", b.Awareness, 1, 20);
  io.whole("Dodging", b.Dodging, 1, 20);
  io.whole("HandSpeed", b.HandSpeed, 1, 20);
  io.whole("Footwork", b.Footwork, 1, 20);
  io.whole("Cuts", b.Cuts, 1, 20);
  // Gets the very wide range, as do RoundDowns, TimesWorld and the arm, leg and hand conditions;
  // real limits here would turn away worlds for values that no rule reads.
  io.whole("FatigueFactor", b.FatigueFactor, -bigCount, bigCount);
  io.whole("EmotionRecord", b.EmotionRecord, 0, 6);
  io.whole("EmotionStable", b.EmotionStable, 0, 6);
  io.whole("EmotionTraining", b.EmotionTraining, 0, 6);
  io.whole("EmotionOverall", b.EmotionOverall, 0, 6);
  io.real("Energy", b.Energy, 0, 100);
  io.whole("RoundDowns", b.RoundDowns, -bigCount, bigCount);
  io.whole("OverallRating", b.OverallRating, 1, 20);
  io.whole("MatchBooked", b.MatchBooked, 0, 1);
  io.whole("Wins", b.Wins, 0, countBound);
  io.whole("Losses", b.Losses, 0, countBound);
  io.whole("Draws", b.Draws, 0, countBound);
  io.whole("WinStreak", b.WinStreak, 0, countBound);
  io.whole("LossStreak", b.LossStreak, 0, countBound);
  io.whole("KOs", b.KOs, 0, countBound);
  io.whole("KOLosses", b.KOLosses, 0, countBound);
  io.whole("TimesWorld", b.TimesWorld, -bigCount, bigCount);
  io.whole("AutoTraining", b.AutoTraining, 0, 1);
  io.whole("TrainWeights", b.TrainWeights, 0, 1);
  io.whole("TrainSkip", b.TrainSkip, 0, 1);
  io.whole("TrainSpar", b.TrainSpar, 0, 1);
  io.whole("TrainSpeedBag", b.TrainSpeedBag, 0, 1);
  io.whole("TrainHeavyBag", b.TrainHeavyBag, 0, 1);
  io.whole("TrainCardio", b.TrainCardio, 0, 1);
  io.real("IncRecovery", b.IncRecovery, -100, 100);
  io.real("IncStrength", b.IncStrength, -100, 100);
  io.real("IncStamina", b.IncStamina, -100, 100);
  io.real("IncToughness", b.IncToughness, -100, 100);
  io.real("IncIntelligence", b.IncIntelligence, -100, 100);
  io.real("IncAccuracy", b.IncAccuracy, -100, 100);
  io.real("IncDefence", b.IncDefence, -100, 100);
  io.real("IncAwareness", b.IncAwareness, -100, 100);
  io.real("IncDodging", b.IncDodging, -100, 100);
  io.real("IncHandSpeed", b.IncHandSpeed, -100, 100);
  io.real("IncFootwork", b.IncFootwork, -100, 100);
  io.real("CutCondition", b.CutCondition, 0, 100);
  io.whole("ArmCondition", b.ArmCondition, -bigCount, bigCount);
  io.whole("LegCondition", b.LegCondition, -bigCount, bigCount);
  io.whole("HandCondition", b.HandCondition, -bigCount, bigCount);
  io.real("BruiseCondition", b.BruiseCondition, 0, 100);
  // Unlike the other conditions this one may be below zero, down to -100.
  io.real("KOCondition", b.KOCondition, -100, 100);
  // historyFields is a template and cannot be passed as an argument by itself, hence the lambda
  // around it. The 10 is the number of its io calls and must change with them.
  io.recordList("History", b.History, exact([](auto& i, auto& h, int n) { historyFields(i, h, n); },
                                            [](int) -> std::size_t { return 10; }));
}

template <typename Io, typename P>
void playerFields(Io& io, P& p, int) {
  io.whole("stableFighters", p.stableFighters, 0, stableSize);
  // Each place holds a licence or 999 for empty. Whether stableFighters agrees with the places
  // taken is not checked.
  io.wholeList("stableFighter", p.stableFighter, 1, totalBoxers, noBoxer);
  io.whole("TotalFights", p.TotalFights, 0, countBound);
  io.whole("TotalWins", p.TotalWins, 0, countBound);
  io.whole("TotalWinPercent", p.TotalWinPercent, 0, 100);
  io.whole("TotalLosses", p.TotalLosses, 0, countBound);
  io.whole("TotalLossPercent", p.TotalLossPercent, 0, 100);
  io.whole("TotalDraws", p.TotalDraws, 0, countBound);
  io.whole("TotalDrawPercent", p.TotalDrawPercent, 0, 100);
  io.whole("TotalKOs", p.TotalKOs, 0, countBound);
  io.real("TotalKOPercent", p.TotalKOPercent, 0, 100 + 1e-9);  // the division may leave a hair over 100
  io.whole("WorldTitleFights", p.WorldTitleFights, 0, countBound);
  io.whole("WorldTitleDefences", p.WorldTitleDefences, 0, countBound);
  io.whole("WorldTitleChallenges", p.WorldTitleChallenges, 0, countBound);
  io.whole("WorldDefencesSuccess", p.WorldDefencesSuccess, 0, countBound);
  io.whole("WorldDefencesSuccessPercent", p.WorldDefencesSuccessPercent, 0, 100);
  io.whole("WorldChallengeSuccess", p.WorldChallengeSuccess, 0, countBound);
  io.whole("WorldChallengeSuccessPercent", p.WorldChallengeSuccessPercent, 0, 100);
  io.whole("HighestRank", p.HighestRank, 1, totalBoxers, noBoxer);
  io.text("HighestRankName", p.HighestRankName, fullNameBound);
  io.whole("HighestRankMonth", p.HighestRankMonth, 0, 12);
  io.whole("HighestRankYear", p.HighestRankYear, firstGameYear, lastGameYear, 0);
}

template <typename Io, typename R>
void worldRecordFields(Io& io, R& r, int entry) {
  io.text("holder", r.holder, fullNameBound);
  io.whole("day", r.day, 0, 31);
  io.whole("month", r.month, 0, 12);
  io.whole("year", r.year, firstGameYear, lastGameYear, 0);
  // The place decides the shape: four common fields plus three for an age record, or plus one for
  // the others. The counts 7 and 5 in worldFields come from this and use the same isAgeRecord
  // test.
  if (isAgeRecord(entry)) {
    io.whole("recordYears", r.recordYears, 0, oldestAge);
    // An age's months and days, or the youngest record's start above any age.
    io.whole("recordMonths", r.recordMonths, 0, ageMonthsBound, youngestStartMonths);
    io.whole("recordDays", r.recordDays, 0, ageDaysBound, youngestStartDays);
  } else {
    io.whole("record", r.record, 0, recordBound);
  }
}

// Year, month and day each allow 0, so a date that is not set passes.
template <typename Io, typename D>
void eventDateFields(Io& io, D& d, int) {
  io.whole("Year", d.Year, firstGameYear, lastGameYear, 0);
  io.whole("Month", d.Month, 0, 12);
  io.whole("Day", d.Day, 0, 31);
}

// The top level of a save, without the moment it was made. The field names become the keys of the
// table, and each key here is counted in saveTableKeys.
template <typename Io, typename W>
void worldFields(Io& io, W& w) {
  io.record("player", w.player, exact([](auto& i, auto& p, int n) { playerFields(i, p, n); },
                                      [](int) -> std::size_t { return 22; }));
  // Checks just the range of each licence; that none comes twice is left to worldFromSaveTable.
  io.wholeList("rankingSlot", w.rankingSlot, 1, totalBoxers);
  io.recordList("boxer", w.boxer, exact([](auto& i, auto& b, int n) { boxerFields(i, b, n); },
                                        [](int) -> std::size_t { return boxerFieldCount; }));
  io.recordList("worldRecord", w.worldRecord,
                exact([](auto& i, auto& r, int n) { worldRecordFields(i, r, n); },
                      [](int n) -> std::size_t { return isAgeRecord(n) ? 7 : 5; }));
  io.recordList("worldEvent", w.worldEvent, exact([](auto& i, auto& d, int n) { eventDateFields(i, d, n); },
                                                  [](int) -> std::size_t { return 3; }));
  io.wholeList("matchesBooked", w.matchesBooked, 0, boutsPerEvent);
  io.wholeList("cardRun", w.cardRun, 0, 1);
  io.wholeList("redFighter", w.redFighter, 1, totalBoxers, noBoxer);
  io.wholeList("blueFighter", w.blueFighter, 1, totalBoxers, noBoxer);
  io.whole("year", w.year, firstGameYear, lastGameYear);
  io.whole("month", w.month, 1, 12);
  io.whole("day", w.day, 1, 31);
  io.choice("dayText", w.dayText, weekdays);
  io.whole("leapYearCount", w.leapYearCount, 1, leapCycle);
  io.whole("isLeapYear", w.isLeapYear, 0, 1);
  // Any value from 0.5 to 4 passes, also one between the steps: 1.7 loads, and
  // usableCommentarySpeed then counts it as 2.
  io.real("commentarySpeed", w.commentarySpeed, 0.5, 4);
  io.whole("boxersOnContract", w.boxersOnContract, 0, totalBoxers);
}

// The moment of saving, read from and written to the same table as the world but not part of
// World. After loading it serves the date check and is then dropped.
struct Moment {
  int year = 0, month = 0, day = 0;
  NumberOrText hour = 0, mins = 0, secs = 0;
};

template <typename Io, typename M>
void momentFields(Io& io, M& m) {
  io.whole("actualYear", m.year, 0, bigCount);
  io.whole("actualMonth", m.month, 1, 12);
  io.whole("actualDay", m.day, 1, 31);
  io.clock("actualHour", m.hour, 23);
  io.clock("actualMins", m.mins, 59);
  io.clock("actualSecs", m.secs, 59);
}

// The 17 keys of worldFields and the 6 of momentFields, which share one object.
constexpr std::size_t saveTableKeys = 23;

}  // namespace

// An empty result means that each field is within its limits. It does not compare fields with each
// other, so a licence ranked twice is not reported here. The empty path leaves top-level names
// without a prefix.
std::vector<std::string> fieldRangeFaults(const World& w) {
  std::vector<std::string> faults;
  RangeCheck c("", faults);
  worldFields(c, w);
  return faults;
}

json saveTable(const World& w, const LocalTime& savedAt) {
  json table;
  Writer out(table);
  worldFields(out, w);
  // clockField gives the saved form: 9 minutes becomes the text "09", 12 stays the number 12.
  const Moment m{savedAt.year, savedAt.month, savedAt.day, clockField(savedAt.hour), clockField(savedAt.minute),
                 clockField(savedAt.second)};
  momentFields(out, m);
  return table;
}

// Gives a world only when all checks pass; on a fault the partly filled w is dropped and nullopt
// returned. The order is fields first, then the date, then the ranking table, each step relying on
// the ranges the earlier ones have proved.
std::optional<World> worldFromSaveTable(const json& table, std::string* why) {
  Fault fault;
  World w;
  Moment m;
  {
    Reader in(table, "", fault);
    worldFields(in, w);
    momentFields(in, m);
    // Comes after both field lists, since the size covers the keys of the two together.
    in.expectSize(saveTableKeys);
  }
  // Day 31 passes the field range in any month, so the date is tested as a whole: 29.2.2023 is
  // refused, 29.2.2024 is not. It follows the device's calendar because the moment is the device's
  // time and not the game's.
  if (!fault.set && !isRealDay(m.day, m.month, isDeviceLeapYear(m.year)))
    fault = {true, "actualDay is " + std::to_string(m.day) + ": " + std::to_string(m.day) + "." +
                       std::to_string(m.month) + "." + std::to_string(m.year) + " is not a real date"};
  if (!fault.set) {
    // The ranking table must hold every licence once, each at his own Ranking.
    std::vector<int> seen(totalBoxers + 1, 0);
    // One hundred places with licences from 1 to 100 and none twice must hold each licence once,
    // so no separate search for a missing one is needed.
    for (int r = 1; r <= totalBoxers && !fault.set; ++r) {
      // Reader has already held l to 1..100, which makes it a valid index for both seen and boxer.
      const int l = w.rankingSlot[r];
      // The old count is tested before it is raised: 0 on the first meeting, 1 on the second,
      // which is the fault.
      if (seen[static_cast<std::size_t>(l)]++) {
        fault = {true, "rankingSlot holds licence " + std::to_string(l) + " twice"};
      } else if (w.boxer[l].Ranking != r) {
        // The two tables must mirror each other: if place 4 holds licence 17, boxer 17 must have
        // Ranking 4.
        fault = {true, "rankingSlot place " + std::to_string(r) + " disagrees with the Ranking of licence " +
                           std::to_string(l)};
      }
    }
  }
  if (fault.set) {
    // why may be null when the caller does not want the reason; on success it is left untouched.
    if (why) *why = fault.why;
    return std::nullopt;
  }
  return w;
}

}  // namespace gm
