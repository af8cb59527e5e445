#pragma once

namespace gm {

// The saved globals of one game. Filled in by the world model.
struct World {};

}  // namespace gm
