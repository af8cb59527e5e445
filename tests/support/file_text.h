#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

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

// A folder of the temporary folder for the running test alone:
// glovemont_<kind>_<process>_<test>. Nothing is made or removed here.
inline std::filesystem::path testFolder(const std::string& kind) {
  return std::filesystem::temp_directory_path() /
         ("glovemont_" + kind + "_" + std::to_string(::getpid()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

}  // namespace gm::testing
