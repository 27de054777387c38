#pragma once
// Synthetic keyboard input: key events injected into the system's input stream or posted to a
// window, the key state, the active layout's answers and the joining of input threads.

#include <bitset>
#include <cstdint>
#include <span>
#include <string>

#include "platform/keyboard_layout.h"
#include "platform/window_id.h"

namespace tavrix {

struct KeyInjection {
  uint8_t virtualKey = 0;
  uint16_t scanCode = 0;
  bool extended = false;
  bool release = false;
};

// Keys read at one moment: each named key's bits as IsDown and IsToggled give them; the bits of
// keys not named are clear.
struct KeyStates {
  std::bitset<256> down;
  std::bitset<256> toggled;
};

class KeyboardInput : public KeyboardLayout {
 public:
  // The layout: KeyScan (inherited), the scan code of a virtual key (0 when it has none) and
  // the layout's name, eight hexadecimal digits such as "00000409".
  virtual uint16_t ScanCode(uint8_t virtualKey) const = 0;
  virtual std::string LayoutName() const = 0;

  virtual void Inject(const KeyInjection& key) = 0;
  // The events in their order, handed to the system in one call where it has one, so that no
  // other input comes between them.
  virtual void InjectBatch(std::span<const KeyInjection> keys) {
    for (const KeyInjection& key : keys) Inject(key);
  }
  virtual void PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                              uint32_t lParam) = 0;

  // The toggle bit of the calling thread's key state (CapsLock, NumLock, ScrollLock).
  virtual bool IsToggled(uint8_t virtualKey) const = 0;
  // Down by the asynchronous or by the calling thread's key state.
  virtual bool IsDown(uint8_t virtualKey) const = 0;
  // The named keys at one moment, in one look at the system where it allows that.
  virtual KeyStates ReadKeyStates(std::span<const uint8_t> virtualKeys) const {
    KeyStates states;
    for (const uint8_t key : virtualKeys) {
      states.down[key] = IsDown(key);
      states.toggled[key] = IsToggled(key);
    }
    return states;
  }
  // Marks the keys as up in the calling thread's key state only (nothing is injected).
  virtual void ClearThreadKeyState(std::span<const uint8_t> virtualKeys) = 0;

  virtual WindowId ForegroundWindow() const = 0;
  virtual WindowId ParentWindow(WindowId window) const = 0;
  // Brings the window to the foreground and to the top.
  virtual void Activate(WindowId window) = 0;
  virtual uint32_t CurrentThread() const = 0;
  virtual uint32_t WindowThread(WindowId window) const = 0;
  virtual void AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) = 0;
};

}  // namespace tavrix
