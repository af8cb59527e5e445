#pragma once
#include <string>

namespace gm {

// The 31 texts of the unseen fight view: 1..11 facts from the history of the
// heavyweight division, 12..31 tips, each beginning "TIP: ". Any other number
// gives "-", the line's empty value.
constexpr int fightFactCount = 31;
const std::string& fightFactText(int number);

}  // namespace gm
