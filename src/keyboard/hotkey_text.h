#pragma once
// Hotkey text as robots store their start and end keys ("Ctrl + Shift + M", "Alt + <F2>",
// "<F11>", "None") turned into a key specification for ParseKeySpec ("^+M", "!<F2>").

#include <string>
#include <string_view>

namespace tavrix {

// The modifier words become "^", "+" and "!", the key name follows unchanged; text without
// modifier words is kept, lower-cased when it is a single character.
std::string HotkeyToSendKeys(std::string_view hotkeyText);

}  // namespace tavrix
