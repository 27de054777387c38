#pragma once
// The macros: the read-only values that scripts name with "@", and how each one is made.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/variant.h"
#include "engine/version_record.h"
#include "platform/environment.h"
#include "platform/system_info.h"

namespace tavrix {

// What macro values are made from.
struct MacroSources {
  int32_t errorCode;
  const std::string& scriptPath;
  const std::string& scriptDirectory;
  const std::string& scriptFileName;
  const VersionRecord& version;
  const SystemInfo& system;
  const Environment& environment;
};

using MacroFunction = Variant (*)(const MacroSources& sources);

struct MacroEntry {
  std::string_view name;  // upper case, as matched
  MacroFunction value;
};

// Text values are cut to this many characters.
inline constexpr size_t kMacroTextLimit = 260;

inline constexpr int kMacroCount = 73;
extern const std::array<MacroEntry, kMacroCount> MacroTable;

// Index of the entry named `name` in any letter case, or -1.
int LookupMacro(std::string_view name);

}  // namespace tavrix
