/*
 * Drives a game session from a text script, one command a line, and writes what the session shows
 * to an output stream. A line is trimmed, split at its first space into command and argument, and
 * matched against a chain of names; the session does the work. Commands act in script order on the
 * one session, so each sees the state the earlier ones left. The first failure ends the run.
 */
#include "app/driver_script.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/session.h"
#include "app/driver_world.h"
#include "engine/printable.h"
#include "engine/sdl/renderer.h"

namespace gm {

namespace {

// Only a backslash followed by n is turned into a line break; any other backslash, even one ending
// the text, stays as it is.
std::string unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Keeps a label or text with line breaks on one output line, in the form that tap and expect take
// back.
std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

// Dropping \r as well lets scripts with Windows line ends run.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

bool parseDisplaySize(const std::string& text, int& w, int& h) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto number = [](const std::string& digits, int& v) {
    // Five digits at most keep stoi from overflowing, and the digit test refuses signs, spaces and
    // a second x.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    v = std::stoi(digits);
    return v >= 1 && v <= 16384;
  };
  int pw, ph;
  if (!number(text.substr(0, x), pw) || !number(text.substr(x + 1), ph)) return false;
  // Written only once both numbers hold, so a refused text leaves the caller's size as it was.
  // "1280x720" gives 1280 and 720.
  w = pw, h = ph;
  return true;
}

// Returns 0 when the script runs to its end, 1 at the first failed line.
int runDriverScript(Session& s, std::istream& script, std::ostream& out, std::ostream& err, bool render) {
  std::string line;
  int lineNo = 0;
  while (std::getline(script, line)) {
    // Blank and comment lines count too, so the number in an error matches the script file.
    ++lineNo;
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto sp = line.find(' ');
    const std::string cmd = line.substr(0, sp);
    const std::string arg = sp == std::string::npos ? std::string() : trim(line.substr(sp + 1));
    auto fail = [&](const std::string& why) {
      err << "line " << lineNo << ": " << printable(line) << ": " << printable(why) << "\n";
      return 1;
    };
    if (cmd == "tap") {
      if (!s.tap(unescape(arg))) return fail("no visible button has this label");
    } else if (cmd == "tapxy") {
      std::istringstream a(arg);
      float x, y;
      if (!(a >> x >> y)) return fail("expected: tapxy X Y");
      s.tapAt(x, y);
    } else if (cmd == "wait") {
      std::istringstream a(arg);
      double ms;
      if (!(a >> ms) || ms < 0) return fail("expected: wait MS");
      s.wait(ms);
    } else if (cmd == "expect") {
      if (!s.hasText(unescape(arg))) return fail("no visible text equals this");
    } else if (cmd == "scene") {
      out << s.scene() << "\n";
    } else if (cmd == "texts") {
      for (auto& t : s.texts()) out << escape(t) << "\n";
    } else if (cmd == "buttons") {
      for (auto& b : s.buttons()) out << escape(b.label) << " " << b.x << " " << b.y << "\n";
    } else if (cmd == "log") {
      for (auto& e : s.events()) out << e << "\n";
    } else if (cmd == "ad") {
      if (arg == "loaded") s.engine.event([&] { s.ads.send(false, "loaded"); });
      else if (arg == "shown") s.engine.event([&] { s.ads.send(false, "shown"); });
      else if (arg == "failed") s.engine.event([&] { s.ads.send(true, "failed"); });
      else return fail("expected: ad loaded|shown|failed");
    } else if (cmd == "go") {
      if (!s.go(arg)) return fail("no scene of this name");
    } else if (cmd == "dump") {
      if (arg.empty()) return fail("expected: dump FILE");
      std::string why;
      if (!dumpWorld(s, arg, why)) return fail(why);
    } else if (cmd == "bouts") {
      std::istringstream a(arg);
      long n;
      std::string file;
      // The file name ends at the first space here, while dump and shot take the whole rest of the
      // line.
      if (!(a >> n >> file) || n < 0) return fail("expected: bouts N FILE");
      std::string why;
      if (!simulateBouts(s, n, file, why)) return fail(why);
    } else if (cmd == "shot") {
      if (!render) return fail("shot needs --render");
      if (arg.empty()) return fail("expected: shot FILE");
      if (!renderToPng(s.engine, arg)) return fail("the frame could not be written");
    } else {
      return fail("unknown command");
    }
  }
  return 0;
}

}  // namespace gm
