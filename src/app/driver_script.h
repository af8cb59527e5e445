#pragma once
#include <iosfwd>
#include <string>

namespace gm {

class Session;

// Runs one driver script line by line against a session. Returns 0, or 1 at
// the first failing command (a tap that finds no button, an expect that fails).
int runDriverScript(Session& s, std::istream& script, std::ostream& out, std::ostream& err, bool render);

// A display size as "2532x1170": two whole numbers of pixels, 1 to 16384.
bool parseDisplaySize(const std::string& text, int& w, int& h);

}  // namespace gm
