#include "engine/printable.h"

namespace gm {

namespace {

// The length of the valid UTF-8 character at text[i], or 0 when the byte
// there starts none (a stray continuation, an overlong form, a surrogate, a
// code point past U+10FFFF, or a character cut short).
std::size_t characterAt(std::string_view text, std::size_t i, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  std::size_t n = 0;
  if (c < 0x80) n = 1, code = c;
  else if (c >= 0xC2 && c <= 0xDF) n = 2, code = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, code = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, code = c & 0x07;
  else return 0;
  if (i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (n == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
  if (n == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
  return n;
}

// The characters that make a line read otherwise than it is: the
// bidirectional controls, which reorder what follows them, and the line and
// paragraph separators, which break it where no line ends.
bool reorders(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string printable(std::string_view text, std::size_t most) {
  std::string out;
  out.reserve(text.size() < most ? text.size() : most);
  for (std::size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const std::size_t at = characterAt(text, i, code);
    const bool shown = at != 0 && code >= 0x20 && !(code >= 0x7F && code <= 0x9F) && !reorders(code);
    // A control character (or one that reorders the line) becomes one '?', a
    // byte of no character one each.
    const std::size_t n = at == 0 ? 1 : at;
    // Never a character cut in half.
    if (out.size() + (shown ? n : 1) > most) return out + "...";
    if (shown) out.append(text.substr(i, n));
    else out += '?';
    i += n;
  }
  return out;
}

std::string printable(std::string_view text) { return printable(text, std::string_view::npos); }

}  // namespace gm
