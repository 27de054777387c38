#pragma once
// What the hook library tells the recording window, and how: the two window messages it
// posts and the layout of their parameters. Shared by the library and the recorder, so it
// names the mouse messages by number instead of including <windows.h>.

#include <cstdint>

namespace tavrix {

// A pointer move or a button event: wParam is the mouse message, lParam the position of a
// move (x in bits 0-15, y in bits 16-31) or the milliseconds since the previous event.
inline constexpr uint32_t WM_HOOK_MOUSE = 0x040F;
// A key: wParam is the virtual-key code, lParam the milliseconds since the previous event in
// bits 0-15, bit 16 set for a release, and bit 24 always set.
inline constexpr uint32_t WM_HOOK_KEY = 0x0410;

inline constexpr uint32_t kHookKeyMark = 0x01000000;
inline constexpr uint32_t kHookKeyReleased = 0x00010000;

// The mouse messages the library reports, as the system numbers them.
namespace mouse_message {
inline constexpr uint32_t kMove = 0x0200;
inline constexpr uint32_t kLeftDown = 0x0201;
inline constexpr uint32_t kLeftUp = 0x0202;
inline constexpr uint32_t kLeftDoubleClick = 0x0203;
inline constexpr uint32_t kRightDown = 0x0204;
inline constexpr uint32_t kRightUp = 0x0205;
// The non-client forms: the same events over a window's frame, title bar or menu.
inline constexpr uint32_t kNonClientMove = 0x00A0;
inline constexpr uint32_t kNonClientOffset = kMove - kNonClientMove;
}  // namespace mouse_message

// A pointer position in one lParam, each coordinate cut to 16 bits.
inline uint32_t PackHookPosition(int32_t x, int32_t y) {
  return (static_cast<uint32_t>(x) & 0xFFFF) | ((static_cast<uint32_t>(y) & 0xFFFF) << 16);
}

// A key event's lParam: the mark, the release bit and the elapsed time cut to 16 bits.
inline uint32_t HookKeyParameter(bool released, uint32_t elapsed) {
  return kHookKeyMark | (released ? kHookKeyReleased : 0) | (elapsed & 0xFFFF);
}

}  // namespace tavrix
