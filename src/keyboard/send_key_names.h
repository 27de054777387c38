#pragma once
// The key names of brace specifications ("{ENTER}", "<F5>"): plain rows name a virtual key,
// special rows an action of the key sender.

#include <cstdint>
#include <string_view>

namespace tavrix {

enum class SendKeyAction : int32_t {
  CtrlDown = 0, CtrlUp = 1, AltDown = 2, AltUp = 3, ShiftDown = 4, ShiftUp = 5,
  LWinDown = 6, LWinUp = 7, RWinDown = 8, RWinUp = 9, Asc = 10, NumpadEnter = 11, Alt = 12,
};

struct SendKeyName {
  std::string_view name;
  bool special;
  int32_t value;  // a virtual key for plain rows, a SendKeyAction for special ones
};

// The row whose name matches without regard to ASCII case, or nullptr.
const SendKeyName* FindSendKeyName(std::string_view name);

}  // namespace tavrix
