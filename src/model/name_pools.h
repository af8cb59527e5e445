#pragma once
#include <array>
#include <string_view>

namespace gm {

// The pools new boxers' names are drawn from, every entry equally likely; a
// name listed twice comes up twice as often.
constexpr int totalFirstNames = 145;
constexpr int totalSurnames = 220;

extern const std::array<std::string_view, totalFirstNames> firstNames;
extern const std::array<std::string_view, totalSurnames> surnames;

// Entry k, counted from 1.
inline std::string_view firstNameAt(int k) { return firstNames.at(static_cast<std::size_t>(k - 1)); }
inline std::string_view surnameAt(int k) { return surnames.at(static_cast<std::size_t>(k - 1)); }

}  // namespace gm
