#include "engine/analytics.h"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/clock.h"

namespace gm {

void FileAnalytics::log(const std::string& event) {
  std::ofstream out(file_, std::ios::app);
  if (!out) {
    if (!reported_) std::cerr << "glovemont: cannot write analytics to " << file_.string() << "\n";
    reported_ = true;
    return;
  }
  out << nlohmann::json{{"time", clock_.epochSeconds()}, {"event", event}}.dump() << "\n";
}

}  // namespace gm
