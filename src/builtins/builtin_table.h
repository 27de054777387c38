#pragma once
// The built-in functions: the one table of names, argument bounds and handlers that the
// program hands to the engine, kept in families.

#include <array>

#include "engine/builtin_registry.h"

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

inline constexpr int kBuiltinCount = 212;
extern const std::array<BuiltinEntry, kBuiltinCount> BuiltinTable;

// BuiltinTable with its names indexed, made once: what the program hands to the engine.
const BuiltinRegistry& StandardBuiltins();

// The family of the entry at `index` of BuiltinTable.
BuiltinFamily FamilyOf(int index);

}  // namespace tavrix
