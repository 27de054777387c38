/*
 * Maps option names to fields of EngineOptions through one fixed table, so that a single function
 * can apply any option by that option's rule. FindOption scans the table and compares names
 * without regard to ASCII letter case. SetOption then reads the old value through the entry's
 * member pointer before it stores the new one. Accepted entries have no field and always report 1
 * without changing anything.
 */
#include "engine/options.h"

namespace tavrix {
namespace {

enum class OptionRule : uint8_t {
  Boolean,   // any value; non-zero stores 1
  AtLeast,   // stored only when at least `low`, otherwise ignored
  InRange,   // `low` to `high`; any other value stores 1
  Accepted,  // known name with no effect; reads as 1
};

struct OptionEntry {
  std::string_view name;
  int32_t EngineOptions::*field;  // null for Accepted
  OptionRule rule;
  // For AtLeast this is the lowest value that gets stored; for InRange it is the lower end. Only
  // InRange uses high, and Boolean ignores both bounds.
  int32_t low;
  int32_t high;
};

using enum OptionRule;

// The first matching entry wins, so a duplicate name further down could never be found. The table
// order is also the order OptionNames returns. SendKeyDelay's low bound of -1 lets -1 through,
// while -2 is ignored.
constexpr OptionEntry kOptionTable[] = {
    {"CaretCoordMode", &EngineOptions::CaretCoordMode, Boolean, 0, 0},
    {"ColorMode", &EngineOptions::ColorMode, Boolean, 0, 0},
    {"ExpandEnvStrings", &EngineOptions::ExpandEnvStrings, Boolean, 0, 0},
    {"MouseClickDelay", &EngineOptions::MouseClickDelay, AtLeast, 0, 0},
    {"MouseClickDownDelay", &EngineOptions::MouseClickDownDelay, AtLeast, 0, 0},
    {"MouseClickDragDelay", &EngineOptions::MouseClickDragDelay, AtLeast, 0, 0},
    {"MouseCoordMode", &EngineOptions::MouseCoordMode, Boolean, 0, 0},
    {"MustDeclareVars", &EngineOptions::MustDeclareVars, Boolean, 0, 0},
    {"PixelCoordMode", &EngineOptions::PixelCoordMode, Boolean, 0, 0},
    {"RunErrorsFatal", &EngineOptions::RunErrorsFatal, Boolean, 0, 0},
    {"SendAttachMode", &EngineOptions::SendAttachMode, Boolean, 0, 0},
    {"SendCapslockMode", &EngineOptions::SendCapslockMode, Boolean, 0, 0},
    {"SendKeyDelay", &EngineOptions::SendKeyDelay, AtLeast, -1, 0},
    {"SendKeyDownDelay", &EngineOptions::SendKeyDownDelay, AtLeast, -1, 0},
    {"TrayIconDebug", &EngineOptions::TrayIconDebug, Boolean, 0, 0},
    {"TrayIconHide", nullptr, Accepted, 0, 0},
    {"WinDetectHiddenText", &EngineOptions::WinDetectHiddenText, Boolean, 0, 0},
    {"WinSearchChildren", &EngineOptions::WinSearchChildren, Boolean, 0, 0},
    {"WinTextMatchMode", &EngineOptions::WinTextMatchMode, InRange, 1, 2},
    {"WinTitleMatchMode", &EngineOptions::WinTitleMatchMode, InRange, 1, 4},
    {"WinWaitDelay", &EngineOptions::WinWaitDelay, AtLeast, 0, 0},
    {"GUICoordMode", nullptr, Accepted, 0, 0},
    {"GUINotifyMode", nullptr, Accepted, 0, 0},
    {"GUIResizeMode", nullptr, Accepted, 0, 0},
    {"GuiTaskbarEntry", nullptr, Accepted, 0, 0},
};

char LowerAsciiLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Only A to Z are folded; every other byte must match exactly.
bool EqualIgnoringCase(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  for (size_t i = 0; i < left.size(); ++i) {
    if (LowerAsciiLetter(left[i]) != LowerAsciiLetter(right[i])) return false;
  }
  return true;
}

const OptionEntry* FindOption(std::string_view name) {
  for (const OptionEntry& entry : kOptionTable) {
    if (EqualIgnoringCase(entry.name, name)) return &entry;
  }
  return nullptr;
}

}  // namespace

bool SetOption(EngineOptions& options, std::string_view name, int32_t value, int32_t& previous) {
  const OptionEntry* entry = FindOption(name);
  if (entry == nullptr) return false;
  // This test must come before the member-pointer access, because Accepted entries have a null
  // field.
  if (entry->rule == Accepted) {
    previous = 1;
    return true;
  }
  int32_t& stored = options.*(entry->field);
  // The old value is captured before any write, so OPT returns it even when the new value ends up
  // ignored.
  previous = stored;
  if (entry->rule == Boolean) {
    stored = value != 0 ? 1 : 0;
  } else if (entry->rule == AtLeast) {
    // MouseClickDelay set to -5 is below its bound of 0, so the stored delay stays unchanged.
    if (value >= entry->low) stored = value;
  } else {
    // WinTitleMatchMode set to 3 stores 3, while 7 or 0 stores 1.
    stored = value >= entry->low && value <= entry->high ? value : 1;
  }
  return true;
}

std::vector<std::string_view> OptionNames() {
  std::vector<std::string_view> names;
  // The views point at the table's string literals, which stay valid for the whole run.
  for (const OptionEntry& entry : kOptionTable) names.push_back(entry.name);
  return names;
}

}  // namespace tavrix
