#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gm::testing {

// A file's bytes as they stand; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace gm::testing
