#pragma once
#include <string>

namespace gm {

class Session;

// The driver's commands over the world model.
bool dumpWorld(Session& s, const std::string& file, std::string& why);
bool simulateBouts(Session& s, long n, const std::string& file, std::string& why);

}  // namespace gm
