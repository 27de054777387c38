// Compiled expressions against the token walker: arbitrary bytes as a robot's script, run once
// with every expression compiled where it can be and once with every expression walked token
// by token. Both runs must leave the same globals and make the same reports, word for word.
// Scripts naming RANDOM are not compared: each run seeds its random numbers from the real clock.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_engine_run.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tavrix::LowerValueBoundsForFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!tavrix::IsRunnableFuzzScript(text)) return 0;
  if (tavrix::UpperCased(text).find("RANDOM") != std::string::npos) return 0;
  const tavrix::FuzzRunOutcome walked = tavrix::RunFuzzScript(text, false);
  const tavrix::FuzzRunOutcome compiled = tavrix::RunFuzzScript(text, true);
  if (walked.reports != compiled.reports || walked.globals != compiled.globals) {
    std::fprintf(stderr, "walked reports:\n");
    for (const auto& report : walked.reports) std::fprintf(stderr, "  %s\n", report.c_str());
    std::fprintf(stderr, "compiled reports:\n");
    for (const auto& report : compiled.reports) std::fprintf(stderr, "  %s\n", report.c_str());
    std::fprintf(stderr, "walked globals:\n%s\ncompiled globals:\n%s\n", walked.globals.c_str(),
                 compiled.globals.c_str());
    std::abort();
  }
  return 0;
}
