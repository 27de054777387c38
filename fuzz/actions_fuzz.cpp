// Both action conversions on arbitrary text, as a description and as a script line: each gives
// a result built from the text and the fixed templates, and a description shown for a line
// converts again without fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/action.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A key line's key and count may overlap in the text, so a result can hold a piece twice.
  const size_t bound = 2 * size + 64;
  const std::string line = tavrix::DescriptionToLine(text);
  const std::string description = tavrix::LineToDescription(text);
  if (line.size() > bound || description.size() > bound) std::abort();
  const std::string savedAgain = tavrix::DescriptionToLine(description);
  if (savedAgain.size() > 2 * bound + 64) std::abort();
  tavrix::LineToDescription(line);
  return 0;
}
