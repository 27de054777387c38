#pragma once
// tavrix-run --check: tokenise every script line of a robot file and report lexical errors.

#include <ostream>
#include <string>

#include "engine/builtin_registry.h"
#include "platform/environment.h"

namespace tavrix {

inline constexpr int kCheckClean = 0;
inline constexpr int kCheckFoundErrors = 1;
inline constexpr int kCheckUnreadable = 2;

// Prints each error report to `errors`, followed by an empty line. Returns kCheckClean,
// kCheckFoundErrors, or kCheckUnreadable (after a one-line message naming the file) when the
// file cannot be read or has no [Script] section.
int CheckRobotScript(const std::string& path, const Environment& environment,
                     const BuiltinRegistry& builtins, std::ostream& errors);

}  // namespace tavrix
