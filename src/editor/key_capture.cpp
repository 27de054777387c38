#include "editor/key_capture.h"

#include "keyboard/display_key_names.h"
#include "keyboard/hotkey_text.h"

namespace tavrix {
namespace {

struct CodeRange {
  uint32_t first;
  uint32_t last;
};

// Keys that cannot be hotkeys: mouse buttons, Backspace, Tab, Clear, Enter, Pause, Caps Lock,
// the IME keys, Esc, Page Up and Down, Print, Execute, Print Screen, Delete, Help, the Windows
// and Applications keys, Sleep, the keypad digits, Num Lock, the browser, volume, media and
// launch keys, and the remaining OEM and special keys.
constexpr CodeRange kNoHotkeyCodes[] = {
    {1, 6},     {8, 9},     {12, 13},   {19, 21},   {23, 23},   {25, 25},   {27, 31},
    {33, 34},   {42, 44},   {46, 47},   {91, 93},   {95, 105},  {144, 144}, {146, 150},
    {166, 183}, {223, 223}, {225, 231}, {233, 236}, {239, 251}, {253, 254},
};

constexpr uint32_t kShiftKey = 16;
constexpr uint32_t kAltKey = 18;

bool CannotBeHotkey(uint32_t virtualKey) {
  for (const CodeRange& range : kNoHotkeyCodes) {
    if (virtualKey >= range.first && virtualKey <= range.last) return true;
  }
  return false;
}

}  // namespace

std::string CapturedKeyText(uint32_t virtualKey, bool hotkeyMode, HeldModifiers held) {
  if (!hotkeyMode) return KeyName(virtualKey);
  if (CannotBeHotkey(virtualKey)) return "None";
  // Shift, Ctrl and Alt alone show as their prefix, which the held state gives.
  const bool modifierKey = virtualKey >= kShiftKey && virtualKey <= kAltKey;
  return HotkeyPrefix(held.ctrl, held.shift, held.alt) +
         (modifierKey ? std::string() : KeyName(virtualKey));
}

}  // namespace tavrix
