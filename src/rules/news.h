#pragma once
#include <string>
#include <vector>

namespace gm {

// Where the rules report their news, one item at a time in the order of the
// work; a scene shows them in its newsflash panel in that order.
using News = std::vector<std::string>;

}  // namespace gm
