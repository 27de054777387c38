// KeySender: single key events, injected or posted, the pauses between them, the modifiers
// around a key, toggle keys, the key state, the joining of input threads and the release of
// what a run left down.

#include "keyboard/key_sender.h"

namespace tavrix {
namespace {

constexpr uint32_t kWmKeyDown = 256;
constexpr uint32_t kWmKeyUp = 257;
constexpr uint32_t kWmSysKeyDown = 260;
constexpr uint32_t kWmSysKeyUp = 261;

constexpr uint8_t kShift = 16;
constexpr uint8_t kCtrl = 17;
constexpr uint8_t kAlt = 18;
constexpr uint8_t kLeftWin = 91;

// Keys that are always sent with the extended-key flag.
bool IsExtendedKey(uint8_t virtualKey) {
  return (virtualKey >= 33 && virtualKey <= 40) || virtualKey == 45 || virtualKey == 46 ||
         (virtualKey >= 91 && virtualKey <= 93) || virtualKey == 95 || virtualKey == 111 ||
         virtualKey == 163 || (virtualKey >= 165 && virtualKey <= 183);
}

// Toggle keys change the system's state, so they are injected even when a target is set.
bool IsToggleKey(uint8_t virtualKey) {
  return virtualKey == 20 || virtualKey == 144 || virtualKey == 145;
}

}  // namespace

KeySender::Operation::Operation(KeySender& sender) : sender_(sender) {
  ++sender_.openOperations_;
}

KeySender::Operation::~Operation() {
  if (--sender_.openOperations_ > 0) return;
  sender_.keyboard_.Flush();
  sender_.keyState_.Forget();
}

void KeySender::Pause(int32_t milliseconds) {
  if (milliseconds < 0) return;
  // The events before a pause reach the system before it starts.
  keyboard_.Flush();
  int64_t now = 0;
  int64_t ticksPerSecond = 0;
  if (!clock_.HighResolutionCounter(now, ticksPerSecond)) {
    clock_.PreciseSleep(milliseconds);
    return;
  }
  const int64_t length = milliseconds * ticksPerSecond / 1000;
  // The first pause, and one that comes more than its own length late (after a slow event or
  // in a later send), start the schedule afresh: the keys never hurry to catch up.
  if (!pauseScheduled_ || now - pauseDue_ > length) pauseDue_ = now;
  pauseScheduled_ = true;
  pauseDue_ += length;
  if (milliseconds == 0) return clock_.PreciseSleep(0);  // a yield, whatever the schedule says
  clock_.SleepUntilCounter(pauseDue_);
}

void KeySender::PressKey(uint8_t virtualKey, bool extended) {
  const Operation operation(*this);
  KeyEventDown(virtualKey, extended);
  Pause(settings_.keyDownDelay);
  KeyEventUp(virtualKey, extended);
  Pause(settings_.keyDelay);
}

void KeySender::KeyEventDown(uint8_t virtualKey, bool extended) {
  const Operation operation(*this);
  KeyEvent(virtualKey, extended, false);
}

void KeySender::KeyEventUp(uint8_t virtualKey, bool extended) {
  const Operation operation(*this);
  KeyEvent(virtualKey, extended, true);
}

void KeySender::KeyEvent(uint8_t virtualKey, bool extended, bool release) {
  const bool extendedKey = extended || IsExtendedKey(virtualKey);
  if (target_ == 0 || IsToggleKey(virtualKey)) return InjectKey(virtualKey, extendedKey, release);

  const uint32_t scanCode = keyboard_.ScanCode(virtualKey) & 0xFFu;
  uint32_t lParam = 1 + (scanCode << 16) + (extendedKey ? 1u << 24 : 0u);
  if (release) lParam += 0xC0000000u;
  const bool systemKey = (modifierState_ & kOneShotAlt) && !(modifierState_ & kOneShotCtrl);
  uint32_t message = release ? kWmKeyUp : kWmKeyDown;
  if (systemKey) {
    message = release ? kWmSysKeyUp : kWmSysKeyDown;
    lParam |= 0x20000000u;
  }
  keyboard_.PostKeyMessage(target_, message, virtualKey, lParam);
}

void KeySender::InjectKey(uint8_t virtualKey, bool extended, bool release) {
  Inject({virtualKey, keyboard_.ScanCode(virtualKey), extended, release});
}

void KeySender::InjectModifier(uint8_t virtualKey, uint16_t scanCode, bool release) {
  Inject({virtualKey, scanCode, IsExtendedKey(virtualKey), release});
}

void KeySender::Inject(const KeyInjection& key) {
  keyboard_.Inject(key);
  injectedDown_[key.virtualKey] = !key.release;
  keyState_.Injected(key);
}

bool KeySender::KeyIsDown(uint8_t virtualKey) {
  return FollowsKeyState() ? keyState_.IsDown(keyboard_, virtualKey) : keyboard_.IsDown(virtualKey);
}

bool KeySender::KeyIsToggled(uint8_t virtualKey) {
  return FollowsKeyState() ? keyState_.IsToggled(keyboard_, virtualKey)
                           : keyboard_.IsToggled(virtualKey);
}

bool KeySender::SetToggle(uint8_t virtualKey, bool on) {
  const Operation operation(*this);
  const bool wasOn = KeyIsToggled(virtualKey);
  if (wasOn == on) return wasOn;
  const bool extended = IsExtendedKey(virtualKey);
  InjectKey(virtualKey, extended, false);
  Pause(settings_.keyDownDelay);
  InjectKey(virtualKey, extended, true);
  Pause(settings_.keyDelay);
  return wasOn;
}

void KeySender::PrepareModifiers(int32_t shiftState) {
  if (shiftState & 0x200) modifierState_ |= kOneShotCtrl;
  if (shiftState & 0x400) modifierState_ |= kOneShotAlt;
  if (shiftState & 0x100) modifierState_ |= kOneShotShift;
  // A held modifier is not pressed a second time.
  if (modifierState_ & kHeldCtrl) modifierState_ &= ~kOneShotCtrl;
  if (modifierState_ & kHeldAlt) modifierState_ &= ~kOneShotAlt;
  if (modifierState_ & kHeldShift) modifierState_ &= ~kOneShotShift;
  if (modifierState_ & (kHeldLeftWin | kHeldRightWin)) modifierState_ &= ~kOneShotWin;

  struct Modifier {
    uint8_t virtualKey;
    uint32_t heldBit;
    uint16_t scanCode;
  };
  const Modifier modifiers[] = {{kCtrl, kHeldCtrl, ctrlScan_},
                                {kAlt, kHeldAlt, altScan_},
                                {kShift, kHeldShift, shiftScan_},
                                {kLeftWin, kHeldLeftWin, lwinScan_}};
  if (target_ != 0) {
    // The target reads the modifiers from the thread's key state, which this thread shares.
    uint8_t released[4];
    size_t count = 0;
    for (const Modifier& modifier : modifiers) {
      if (!(modifierState_ & modifier.heldBit)) released[count++] = modifier.virtualKey;
    }
    keyboard_.ClearThreadKeyState({released, count});
    return;
  }
  // A modifier the user is holding would change the key: let go of it first.
  for (const Modifier& modifier : modifiers) {
    if (modifierState_ & modifier.heldBit) continue;
    if (!KeyIsDown(modifier.virtualKey)) continue;
    InjectModifier(modifier.virtualKey, modifier.scanCode, true);
    Pause(settings_.keyDelay);
  }
}

void KeySender::PressOneShotModifiers() {
  if (!(modifierState_ & (kOneShotWin | kOneShotShift | kOneShotCtrl | kOneShotAlt))) return;
  if (modifierState_ & kOneShotWin) InjectModifier(kLeftWin, lwinScan_, false);
  if (modifierState_ & kOneShotShift) InjectModifier(kShift, shiftScan_, false);
  if (modifierState_ & kOneShotCtrl) InjectModifier(kCtrl, ctrlScan_, false);
  if (modifierState_ & kOneShotAlt) InjectModifier(kAlt, altScan_, false);
  Pause(settings_.keyDownDelay);
}

void KeySender::ReleaseOneShotModifiers() {
  if (!(modifierState_ & (kOneShotWin | kOneShotShift | kOneShotCtrl | kOneShotAlt))) return;
  if (modifierState_ & kOneShotAlt) InjectModifier(kAlt, altScan_, true);
  if (modifierState_ & kOneShotCtrl) InjectModifier(kCtrl, ctrlScan_, true);
  if (modifierState_ & kOneShotShift) InjectModifier(kShift, shiftScan_, true);
  if (modifierState_ & kOneShotWin) InjectModifier(kLeftWin, lwinScan_, true);
  Pause(settings_.keyDelay);
}

void KeySender::AttachInputThreads() {
  attached_ = target_ != 0 || settings_.attachMode;
  if (!attached_) return;
  ownThread_ = keyboard_.CurrentThread();
  foregroundThread_ = keyboard_.WindowThread(keyboard_.ForegroundWindow());
  targetThread_ = target_ != 0 ? keyboard_.WindowThread(target_) : 0;
  // A thread cannot be attached to itself or to no thread.
  auto join = [this](uint32_t thread, uint32_t toThread) {
    if (thread != 0 && toThread != 0 && thread != toThread) {
      keyboard_.AttachThreadInput(thread, toThread, true);
    }
  };
  join(ownThread_, foregroundThread_);
  join(foregroundThread_, targetThread_);
  join(ownThread_, targetThread_);
}

void KeySender::DetachInputThreads() {
  if (!attached_) return;
  attached_ = false;
  auto part = [this](uint32_t thread, uint32_t toThread) {
    if (thread != 0 && toThread != 0 && thread != toThread) {
      keyboard_.AttachThreadInput(thread, toThread, false);
    }
  };
  part(ownThread_, targetThread_);
  part(foregroundThread_, targetThread_);
  part(ownThread_, foregroundThread_);
}

void KeySender::ReleaseHeldKeys() {
  const Operation operation(*this);
  modifierState_ = 0;
  for (size_t key = 0; key < injectedDown_.size(); ++key) {
    if (!injectedDown_[key]) continue;
    const auto virtualKey = static_cast<uint8_t>(key);
    InjectKey(virtualKey, IsExtendedKey(virtualKey), true);
  }
}

}  // namespace tavrix
