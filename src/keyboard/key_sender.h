#pragma once
// Turns key strings into synthetic keyboard input, injected into the system's input stream or
// posted as key messages to one target window: modifier characters, brace specifications with
// counts, held modifiers, key up and down, toggle keys, Alt+numpad codes, and the fallbacks for
// characters the layout cannot type. Injected events with no pause between them reach the
// system together; a send into the system's input stream with no input threads joined reads
// the key state once and follows it from there.

#include <atomic>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "keyboard/brace_spec.h"
#include "keyboard/high_char_table.h"
#include "keyboard/key_event_batch.h"
#include "keyboard/key_state_tracker.h"
#include "platform/engine_host.h"
#include "platform/keyboard_input.h"

namespace tavrix {

// Bits of KeySender's modifier state. One-shot bits apply to the next key only; held bits stay
// until the matching release command.
enum ModifierBits : uint32_t {
  kOneShotAlt = 0x01, kOneShotShift = 0x02, kOneShotCtrl = 0x04, kOneShotWin = 0x08,
  kHeldAlt = 0x10, kHeldShift = 0x20, kHeldCtrl = 0x40, kHeldLeftWin = 0x80, kHeldRightWin = 0x100,
  kHeldBits = 0x1F0,
};

struct KeySendSettings {
  int32_t keyDelay = 5;      // after each key release; -1 no pause, 0 a yield
  int32_t keyDownDelay = 1;  // between a key's press and its release
  bool capsLockMode = true;  // CapsLock off during a send, restored afterwards
  bool attachMode = false;   // join the foreground input thread even without a target
};

class KeySender {
 public:
  // `stopRequest`, when given, ends a send early once it is set: a long key string or count
  // never outlasts the user's request to stop the run.
  KeySender(KeyboardInput& keyboard, Clock& clock,
            const std::atomic<bool>* stopRequest = nullptr);

  // Default settings, no modifiers, no target; reads the layout's modifier scan codes and
  // dead keys.
  void Reset();
  void SetSettings(const KeySendSettings& settings) { settings_ = settings; }
  const KeySendSettings& Settings() const { return settings_; }
  uint32_t ModifierState() const { return modifierState_; }

  // A key string with the full syntax; `target` 0 injects into the system input stream.
  void SendKeys(std::string_view text, WindowId target);
  // Every character typed as itself.
  void SendKeysRaw(std::string_view text, WindowId target);

  // The window that PressKey, KeyEventDown and KeyEventUp post to; 0 injects them into the
  // system's input stream. SendKeys and SendKeysRaw set it too.
  void SetTarget(WindowId target) { target_ = target; }
  void PressKey(uint8_t virtualKey, bool extended = false);
  void KeyEventDown(uint8_t virtualKey, bool extended = false);
  void KeyEventUp(uint8_t virtualKey, bool extended = false);
  void SendChar(char character, int32_t count);
  // Brings a toggle key into the wanted state; returns the state it had.
  bool SetToggle(uint8_t virtualKey, bool on);

  // Lets go of everything this sender still holds down: modifiers held by {CTRLDOWN} and its
  // siblings, and keys sent down without an up. Called when a run ends, however it ended.
  void ReleaseHeldKeys();

 private:
  // One call from outside. The end of the outermost one hands the held events to the system
  // and forgets the key state it read: between calls the system may change it.
  class Operation {
   public:
    explicit Operation(KeySender& sender);
    ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

   private:
    KeySender& sender_;
  };

  void SendBraceSpec(const BraceSpec& spec);
  void SendSpecialRow(int32_t action, const BraceSpec& spec);
  void HoldModifier(uint32_t heldBit, uint8_t virtualKey);
  void LetGoOfModifier(uint32_t heldBit, uint8_t virtualKey);
  void SendAltCode(std::string_view digits);
  void SendHighChar(unsigned char character);
  void PressWithModifiers(uint8_t virtualKey, int32_t shiftState, int32_t count);

  void PrepareModifiers(int32_t shiftState);
  void PressOneShotModifiers();
  void ReleaseOneShotModifiers();
  void InjectModifier(uint8_t virtualKey, uint16_t scanCode, bool release);
  void InjectKey(uint8_t virtualKey, bool extended, bool release);
  void Inject(const KeyInjection& key);
  void KeyEvent(uint8_t virtualKey, bool extended, bool release);
  // -1 no pause, 0 a yield. Pauses keep to a schedule: each ends its length after the previous
  // one was due to end, so the time the system takes to inject an event is not added to every
  // pause.
  void Pause(int32_t milliseconds);

  void AttachInputThreads();
  void DetachInputThreads();

  // Only this sender changes the key state during a send into the system's input stream with
  // no input threads joined; otherwise other threads share it, and every question reads it.
  bool FollowsKeyState() const { return target_ == 0 && !settings_.attachMode; }
  bool KeyIsDown(uint8_t virtualKey);
  bool KeyIsToggled(uint8_t virtualKey);

  bool Stopping() const { return stopRequest_ != nullptr && stopRequest_->load(); }

  KeyEventBatch keyboard_;
  KeyStateTracker keyState_;
  int openOperations_ = 0;
  Clock& clock_;
  const std::atomic<bool>* stopRequest_;
  bool pauseScheduled_ = false;
  int64_t pauseDue_ = 0;  // high-resolution counter ticks
  KeySendSettings settings_;
  uint32_t modifierState_ = 0;
  WindowId target_ = 0;
  uint16_t ctrlScan_ = 0;
  uint16_t altScan_ = 0;
  uint16_t shiftScan_ = 0;
  uint16_t lwinScan_ = 0;
  DeadKeyTable deadKeys_;
  // Whether the key string being sent names CapsLock itself: its own change is then kept.
  bool capsLockNamed_ = false;
  // Keys injected down and not yet up, released by ReleaseHeldKeys.
  std::bitset<256> injectedDown_;

  // The input threads joined for the current send.
  bool attached_ = false;
  uint32_t ownThread_ = 0;
  uint32_t foregroundThread_ = 0;
  uint32_t targetThread_ = 0;
};

}  // namespace tavrix
