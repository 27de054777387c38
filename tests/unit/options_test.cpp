/*
 * Tests SetOption, which finds an option by name without regard to case, stores a value in the
 * matching EngineOptions field by that option's rule, and reports the earlier value through an
 * out-parameter. Each table case starts from default options and compares the whole struct with
 * defaults plus one changed field, so a rule that touches a second field fails. The out-parameter
 * is pre-filled with a sentinel so a missing write is visible. A final sequence shows that values
 * carry over between calls on one options object.
 */
#include "engine/options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tavrix {
namespace {

using O = EngineOptions;

// A pointer to member lets one table name any int32_t option and lets the loop set that field on
// the expected struct.
struct OptionCase {
  const char* name;
  int32_t value;
  int32_t O::*field;  // null for names that change nothing
  int32_t previous;
  int32_t stored;
};

// Each case starts from the defaults, so `previous` is also the option's default. Only the
// named field may change.
TEST(SetOption, EachRuleFromTheDefaults) {
  // Bounds differ by option. Mouse and window delays accept 0 and up, so -1 is ignored; key delays
  // accept -1 and up, so -2 is ignored. Title match mode takes 1 to 4 and text match mode 1 to 2.
  const OptionCase cases[] = {
      // Booleans: any non-zero value stores 1.
      {"CaretCoordMode", 0, &O::CaretCoordMode, 1, 0},
      {"ColorMode", 5, &O::ColorMode, 0, 1},
      {"ExpandEnvStrings", -1, &O::ExpandEnvStrings, 0, 1},
      {"MouseCoordMode", 5, &O::MouseCoordMode, 1, 1},
      {"MustDeclareVars", 1, &O::MustDeclareVars, 0, 1},
      {"PixelCoordMode", 0, &O::PixelCoordMode, 1, 0},
      {"RunErrorsFatal", 0, &O::RunErrorsFatal, 1, 0},
      {"SendAttachMode", 2, &O::SendAttachMode, 0, 1},
      {"SendCapslockMode", 0, &O::SendCapslockMode, 1, 0},
      {"TrayIconDebug", 7, &O::TrayIconDebug, 0, 1},
      {"WinDetectHiddenText", 1, &O::WinDetectHiddenText, 0, 1},
      {"WinSearchChildren", INT32_MIN, &O::WinSearchChildren, 0, 1},
      // Delays: a value below the bound is ignored.
      {"MouseClickDelay", 0, &O::MouseClickDelay, 10, 0},
      {"MouseClickDelay", -1, &O::MouseClickDelay, 10, 10},
      {"MouseClickDownDelay", 30, &O::MouseClickDownDelay, 10, 30},
      {"MouseClickDragDelay", -5, &O::MouseClickDragDelay, 250, 250},
      {"WinWaitDelay", 0, &O::WinWaitDelay, 250, 0},
      {"WinWaitDelay", -1, &O::WinWaitDelay, 250, 250},
      {"SendKeyDelay", -1, &O::SendKeyDelay, 5, -1},
      {"SendKeyDelay", -2, &O::SendKeyDelay, 5, 5},
      {"SendKeyDownDelay", -1, &O::SendKeyDownDelay, 1, -1},
      {"SendKeyDownDelay", INT32_MIN, &O::SendKeyDownDelay, 1, 1},
      {"SendKeyDownDelay", INT32_MAX, &O::SendKeyDownDelay, 1, INT32_MAX},
      // Match modes: out of range stores 1.
      {"WinTitleMatchMode", 4, &O::WinTitleMatchMode, 1, 4},
      {"WinTitleMatchMode", 0, &O::WinTitleMatchMode, 1, 1},
      {"WinTextMatchMode", 2, &O::WinTextMatchMode, 1, 2},
      {"WinTextMatchMode", 3, &O::WinTextMatchMode, 1, 1},
      // Names compare without regard to letter case.
      {"wintitlematchmode", 2, &O::WinTitleMatchMode, 1, 2},
      {"MOUSECLICKDRAGDELAY", 100, &O::MouseClickDragDelay, 250, 100},
      {"sendKEYdownDELAY", 3, &O::SendKeyDownDelay, 1, 3},
      // Accepted names that change nothing and read as 1.
      {"TrayIconHide", 1, nullptr, 1, 0},
      {"TrayIconHide", 0, nullptr, 1, 0},
      {"GUICoordMode", 0, nullptr, 1, 0},
      {"guinotifymode", 5, nullptr, 1, 0},
      {"GUIResizeMode", 1, nullptr, 1, 0},
      {"GUITASKBARENTRY", 0, nullptr, 1, 0},
  };
  for (const OptionCase& c : cases) {
    std::string label = std::string(c.name) + ", " + std::to_string(c.value);
    EngineOptions options;
    // 12345 is no option's default, so the check below shows that SetOption really wrote the
    // previous value.
    int32_t previous = 12345;
    ASSERT_TRUE(SetOption(options, c.name, c.value, previous)) << label;
    EXPECT_EQ(previous, c.previous) << label;
    EngineOptions expected;
    // A null field means the name changes nothing, so `stored` goes unused and the expected struct
    // stays at its defaults.
    if (c.field != nullptr) expected.*c.field = c.stored;
    EXPECT_TRUE(options == expected) << label;
  }
}

TEST(SetOption, UnknownNamesChangeNothing) {
  // A name must match a whole option name, apart from case. Prefixes, longer names, inner or
  // trailing spaces and the empty string all return false, leave previous untouched and change no
  // field.
  for (const char* name : {"", "WinTitleMatch", "WinTitleMatchModes", "Win TitleMatchMode",
                           "TrayIconHid", "MouseClickDelay ", "GUI"}) {
    EngineOptions options;
    int32_t previous = 12345;
    EXPECT_FALSE(SetOption(options, name, 2, previous)) << '"' << name << '"';
    EXPECT_EQ(previous, 12345) << '"' << name << '"';
    EXPECT_TRUE(options == EngineOptions()) << '"' << name << '"';
  }
}

// Each step's previous value is whatever the last call on the same options stored. For example,
// WinTitleMatchMode gets 3, then 7 is out of range and stores 1, so the next call reports 1.
TEST(SetOption, ValuesLastUntilChangedAgain) {
  EngineOptions options;
  struct Step {
    const char* name;
    int32_t value;
    int32_t previous;
  };
  const Step steps[] = {
      {"WinTitleMatchMode", 3, 1},  {"SendKeyDelay", 20, 5},    {"MustDeclareVars", 9, 0},
      {"winTitleMatchMode", 7, 3},  {"SendKeyDelay", -2, 20},   {"MustDeclareVars", 0, 1},
      {"WinTitleMatchMode", 2, 1},  {"SendKeyDelay", 0, 20},    {"TrayIconHide", 0, 1},
      {"MustDeclareVars", 1, 0},    {"SendKeyDelay", 8, 0},     {"WinTitleMatchMode", 1, 2},
  };
  for (const Step& step : steps) {
    int32_t previous = -100;
    ASSERT_TRUE(SetOption(options, step.name, step.value, previous)) << step.name;
    EXPECT_EQ(previous, step.previous) << step.name << ", " << step.value;
  }
  // Only the three options the steps set differ from the defaults at the end; the TrayIconHide
  // step leaves no trace.
  EngineOptions expected;
  expected.WinTitleMatchMode = 1;
  expected.SendKeyDelay = 8;
  expected.MustDeclareVars = 1;
  EXPECT_TRUE(options == expected);
}

}  // namespace
}  // namespace tavrix
