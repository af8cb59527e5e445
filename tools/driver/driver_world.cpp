/*
 * Stands in for the world dump and the bout simulation: both always fail, with the reason in why.
 */
#include "driver_world.h"

#include "app/session.h"

namespace gm {

bool dumpWorld(Session&, const std::string&, std::string& why) {
  why = "the world model is not built into this driver";
  return false;
}

bool simulateBouts(Session&, long, const std::string&, std::string& why) {
  why = "the fight engine is not built into this driver";
  return false;
}

}  // namespace gm
