/*
 * Sets SIGXFSZ to be ignored for the whole process through std::signal.
 */
#include "engine/process.h"

#include <csignal>

namespace gm {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace gm
