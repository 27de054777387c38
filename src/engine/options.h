#pragma once
// The engine's options, changed by the built-in OPT and kept for the life of the program.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrix {

// Booleans hold 0 or 1; delays are in milliseconds.
struct EngineOptions {
  int32_t CaretCoordMode = 1;         // caret positions relative to the screen, else the window
  int32_t ColorMode = 0;              // 1: colours as 0x00BBGGRR instead of 0xRRGGBB
  int32_t ExpandEnvStrings = 0;       // expand "%name%" in string literals
  int32_t MouseClickDelay = 10;       // after each click or wheel notch
  int32_t MouseClickDownDelay = 10;   // between button press and release
  int32_t MouseClickDragDelay = 250;
  int32_t MouseCoordMode = 1;
  int32_t MustDeclareVars = 0;
  int32_t PixelCoordMode = 1;
  int32_t RunErrorsFatal = 1;         // 0: a program that fails to start sets the error value
  int32_t SendAttachMode = 0;
  int32_t SendCapslockMode = 1;
  int32_t SendKeyDelay = 5;           // -1: no pause at all
  int32_t SendKeyDownDelay = 1;       // -1: no pause at all
  int32_t TrayIconDebug = 0;          // kept for OPT to read back; nothing else uses it
  int32_t WinDetectHiddenText = 0;
  int32_t WinSearchChildren = 0;
  int32_t WinTextMatchMode = 1;       // 1 or 2
  int32_t WinTitleMatchMode = 1;      // 1 to 4
  int32_t WinWaitDelay = 250;

  bool operator==(const EngineOptions&) const = default;
};

// OPT(name, value): the name compared without regard to letter case; returns false for an
// unknown name (the caller reports the error); otherwise sets `previous` to the value OPT
// returns and stores the new value by the option's rule. Out-of-range values are never an
// error: a delay below its bound is ignored, a match mode out of range becomes 1.
bool SetOption(EngineOptions& options, std::string_view name, int32_t value, int32_t& previous);

// Every name SetOption knows, spelt and ordered as in its table.
std::vector<std::string_view> OptionNames();

}  // namespace tavrix
