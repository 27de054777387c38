#pragma once
// The names under which keys are shown to the user and written in action lines: a printable
// key is its character ("A", "7", ";"), every other key a name in angle brackets ("<F1>",
// "<L Shift>"). Names are exact and case-sensitive.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrix {

// The name of a virtual key; empty for a code without one.
std::string KeyName(uint32_t virtualKey);
// The virtual key of a name; 57 (the 9 key) for a name that is not known.
int32_t KeyCode(std::string_view name);

}  // namespace tavrix
