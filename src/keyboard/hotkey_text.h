#pragma once
// Hotkey text as robots store their start and end keys ("Ctrl + Shift + M", "Alt + <F2>",
// "<F11>", "None") turned into a key specification for ParseKeySpec ("^+M", "!<F2>").

#include <string>
#include <string_view>

namespace tavrix {

// The modifier words become "^", "+" and "!", the key name follows unchanged; text without
// modifier words is kept, lower-cased when it is a single character.
std::string HotkeyToSendKeys(std::string_view hotkeyText);

// The modifier words for the held keys, always in the order Ctrl, Shift, Alt
// ("Ctrl + Shift + "); empty when none is held.
std::string HotkeyPrefix(bool ctrl, bool shift, bool alt);

// True for the text that stands for no hotkey, "None" in any letter case.
bool IsNoHotkey(std::string_view text);

// True when `text` is modifier words alone ("Ctrl + "), ignoring letter case: only modifier
// keys were pressed.
bool IsHotkeyPrefixOnly(std::string_view text);

}  // namespace tavrix
