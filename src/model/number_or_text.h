#pragma once
#include <string>
#include <variant>

namespace gm {

// A value saved as a number for some values and as a text for others (the
// seconds of a fight time, the clock fields of a save's moment). It keeps the
// form it was given, through saving and loading.
using NumberOrText = std::variant<int, std::string>;

// Below 10 the text of a zero and the digit ("00".."09"), else the number.
inline NumberOrText clockField(int v) {
  if (v >= 0 && v < 10) return std::string("0") + static_cast<char>('0' + v);
  return v;
}

// The value as shown: a text unchanged, a number in plain digits.
inline std::string shownText(const NumberOrText& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return std::to_string(std::get<int>(v));
}

}  // namespace gm
