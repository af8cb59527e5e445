#pragma once
#include <filesystem>

namespace gm {

// Where the images are: $GLOVEMONT_ASSETS, beside the program, or the build tree.
std::filesystem::path defaultAssetDir();

}  // namespace gm
