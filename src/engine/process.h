#pragma once

namespace gm {

// For every program of ours, first thing: past a limit on the size of a file
// (ulimit -f) a write then fails with EFBIG, which the saves and the analytics
// log say and play survives, where SIGXFSZ would end the process on the spot,
// the play since the last save lost and a temporary file left behind.
void ignoreFileSizeSignal();

}  // namespace gm
