/*
 * Turns a button name into a button and posts that button's press and release messages to the
 * middle of a control, after making its window active.
 */
#include "builtins/control_click.h"

#include "engine/builtin_context.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

struct ButtonMessages {
  uint32_t down;
  uint32_t up;
  uintptr_t downFlag;  // the button's bit in the message's key state
};

// Left, and any value the switch does not name, fall through to the left button's messages.
ButtonMessages MessagesFor(ControlButton button) {
  switch (button) {
    case ControlButton::Right: return {0x0204, 0x0205, 0x0002};   // WM_RBUTTONDOWN, UP
    case ControlButton::Middle: return {0x0207, 0x0208, 0x0010};  // WM_MBUTTONDOWN, UP
    case ControlButton::Left: break;
  }
  return {0x0201, 0x0202, 0x0001};  // WM_LBUTTONDOWN, UP
}

}  // namespace

ControlButton ControlButtonNamed(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) {
    // Only ASCII letters are raised by 32; other bytes stay as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  if (upper == "RIGHT") return ControlButton::Right;
  if (upper == "MIDDLE") return ControlButton::Middle;
  return ControlButton::Left;
}

void PostControlClicks(BuiltinContext& context, WindowId window, WindowId control,
                       ControlButton button, int32_t clicks) {
  WindowSystem& windows = context.Windows();
  windows.SetActive(window);
  WindowRect client;
  // Without the control's client rect, nothing is posted and nothing reports it.
  if (!windows.ClientRect(control, client)) return;
  const uint32_t x = static_cast<uint32_t>(client.Width() / 2) & 0xFFFF;
  const uint32_t y = static_cast<uint32_t>(client.Height() / 2) & 0xFFFF;
  // Half the width goes in the low 16 bits and half the height in the high bits: a 200 by 30
  // client gives x 100, y 15 and 0x000F0064.
  const auto point = static_cast<intptr_t>(x | (y << 16));
  const ButtonMessages messages = MessagesFor(button);
  for (; clicks > 0; --clicks) {
    windows.Post(control, messages.down, messages.downFlag, point);
    windows.Post(control, messages.up, 0, point);
    // The pause follows every click, the last one too.
    context.HostClock().PreciseSleep(context.Options().MouseClickDelay);
  }
}

}  // namespace tavrix
