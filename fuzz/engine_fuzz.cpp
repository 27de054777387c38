// The whole engine: arbitrary bytes as a robot's script, prepared and run over the sim host
// within a budget of turns and simulated time (fuzz_engine_run.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_engine_run.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tavrix::LowerValueBoundsForFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (tavrix::IsRunnableFuzzScript(text)) tavrix::RunFuzzScript(text, true);
  return 0;
}
