#pragma once
// The names of the built-in functions with their argument bounds. A function token carries the
// index of its entry in BuiltinTable.

#include <array>
#include <cstdint>
#include <string_view>

namespace tavrix {

enum class BuiltinFamily {
  Options,
  Keyboard,
  Mouse,
  Windows,
  Controls,
  Strings,
  Files,
  RegistryProcesses,
  Other,
};

struct BuiltinEntry {
  std::string_view name;  // upper case, as matched
  uint8_t minParams;
  uint8_t maxParams;  // 255: any number up to 255
  BuiltinFamily family;
};

inline constexpr int kBuiltinCount = 212;
extern const std::array<BuiltinEntry, kBuiltinCount> BuiltinTable;

// Index of the entry named exactly `upperName`, or -1.
int LookupBuiltin(std::string_view upperName);

}  // namespace tavrix
