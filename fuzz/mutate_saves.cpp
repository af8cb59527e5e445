// Real saves changed a few values at a time, by the edit scripts of edits.h.
// An accepted save must save back to the very same bytes.
#include "edits.h"

namespace {

std::vector<gm::fuzz::Save> saves;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gm::fuzz::readSaves(GLOVEMONT_FUZZ_SAVES, saves);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gm::fuzz::withEdits(saves, data, size,
                      [](const nlohmann::json& table) { gm::fuzz::checkLoad(table, std::nullopt, true); });
  return 0;
}
