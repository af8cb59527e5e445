#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace gm {

// Outside input as stderr may show it: every control character (C0, DEL and
// C1, which a terminal may take as the start of a command), every character
// that reorders or breaks the line (the bidirectional controls, U+2028 and
// U+2029) and every byte that is not part of a valid UTF-8 character becomes
// '?'; the rest is unchanged.
std::string printable(std::string_view text);

// The same, cut to at most `most` bytes (never inside a character), with
// "..." after a cut.
std::string printable(std::string_view text, std::size_t most);

}  // namespace gm
