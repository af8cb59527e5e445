// The loader over arbitrary bytes: whatever a slot file holds, the load never
// crashes, and what it accepts is a sound world that saves back as itself.
#include "property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (auto table = gm::fuzz::parsed(data, size)) gm::fuzz::checkLoad(*table, std::nullopt);
  return 0;
}
