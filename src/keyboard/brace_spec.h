#pragma once
// The content of one brace specification of a key string: "ENTER 3", "F1 down", "ASC 065".

#include <cstdint>
#include <string_view>

namespace tavrix {

enum class BraceParameter { Count, Down, Up, On, Off };

struct BraceSpec {
  std::string_view name;       // up to the first space
  std::string_view parameter;  // after the spaces and tabs that follow it
  BraceParameter kind = BraceParameter::Count;
  int32_t count = 1;           // a positive repeat count (1 unless the parameter gives one)
};

BraceSpec ParseBraceSpec(std::string_view content);

}  // namespace tavrix
