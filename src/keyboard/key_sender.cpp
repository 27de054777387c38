// KeySender: the walk over a key string, brace specifications and characters.

#include "keyboard/key_sender.h"

#include <string>

#include "keyboard/send_key_names.h"

namespace tavrix {
namespace {

constexpr uint8_t kCapsLock = 20;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kAlt = 18;

}  // namespace

KeySender::KeySender(KeyboardInput& keyboard, Clock& clock, const std::atomic<bool>* stopRequest)
    : keyboard_(keyboard), clock_(clock), stopRequest_(stopRequest) {
  Reset();
}

void KeySender::Reset() {
  settings_ = KeySendSettings{};
  modifierState_ = 0;
  target_ = 0;
  ctrlScan_ = keyboard_.ScanCode(17);
  altScan_ = keyboard_.ScanCode(18);
  shiftScan_ = keyboard_.ScanCode(16);
  lwinScan_ = keyboard_.ScanCode(91);
  deadKeys_.Reset(keyboard_);
}

void KeySender::SendKeys(std::string_view text, WindowId target) {
  const Operation operation(*this);
  target_ = target;
  AttachInputThreads();
  capsLockNamed_ = false;
  const bool capsLockWasOn = settings_.capsLockMode && SetToggle(kCapsLock, false);
  for (size_t position = 0; position < text.size() && !Stopping(); ++position) {
    switch (text[position]) {
      case '!': modifierState_ |= kOneShotAlt; continue;
      case '+': modifierState_ |= kOneShotShift; continue;
      case '^': modifierState_ |= kOneShotCtrl; continue;
      case '#': modifierState_ |= kOneShotWin; continue;
      case '{': {
        const size_t close = text.find('}', position + 1);
        if (close == std::string_view::npos) {
          SendChar('{', 1);
        } else {
          SendBraceSpec(ParseBraceSpec(text.substr(position + 1, close - position - 1)));
          position = close;
        }
        break;
      }
      default: SendChar(text[position], 1); break;
    }
    modifierState_ &= kHeldBits;
  }
  if (settings_.capsLockMode && !capsLockNamed_) SetToggle(kCapsLock, capsLockWasOn);
  DetachInputThreads();
}

void KeySender::SendKeysRaw(std::string_view text, WindowId target) {
  const Operation operation(*this);
  target_ = target;
  AttachInputThreads();
  capsLockNamed_ = false;
  const bool capsLockWasOn = settings_.capsLockMode && SetToggle(kCapsLock, false);
  for (const char character : text) {
    if (Stopping()) break;
    SendChar(character, 1);
    modifierState_ &= kHeldBits;
  }
  if (settings_.capsLockMode && !capsLockNamed_) SetToggle(kCapsLock, capsLockWasOn);
  DetachInputThreads();
}

void KeySender::SendBraceSpec(const BraceSpec& spec) {
  // An empty name names no key: nothing is sent.
  if (spec.name.empty()) return;
  if (const SendKeyName* row = FindSendKeyName(spec.name)) {
    if (row->special) return SendSpecialRow(row->value, spec);
    const auto virtualKey = static_cast<uint8_t>(row->value);
    if (virtualKey == kCapsLock) capsLockNamed_ = true;
    switch (spec.kind) {
      case BraceParameter::Down: return KeyEventDown(virtualKey);
      case BraceParameter::Up: return KeyEventUp(virtualKey);
      case BraceParameter::On: SetToggle(virtualKey, true); return;
      case BraceParameter::Off: SetToggle(virtualKey, false); return;
      case BraceParameter::Count: return PressWithModifiers(virtualKey, 0, spec.count);
    }
    return;
  }
  // An unknown name stands for its first character.
  const char character = spec.name[0];
  if (spec.kind == BraceParameter::Down || spec.kind == BraceParameter::Up) {
    const int scan = keyboard_.KeyScan(character);
    if (scan < 0) return;
    const auto virtualKey = static_cast<uint8_t>(scan & 0xFF);
    if (spec.kind == BraceParameter::Down) return KeyEventDown(virtualKey);
    return KeyEventUp(virtualKey);
  }
  SendChar(character, spec.count);
}

void KeySender::SendSpecialRow(int32_t action, const BraceSpec& spec) {
  switch (static_cast<SendKeyAction>(action)) {
    case SendKeyAction::CtrlDown: return HoldModifier(kHeldCtrl, 17);
    case SendKeyAction::ShiftDown: return HoldModifier(kHeldShift, 16);
    case SendKeyAction::LWinDown: return HoldModifier(kHeldLeftWin, 91);
    case SendKeyAction::RWinDown: return HoldModifier(kHeldRightWin, 92);
    case SendKeyAction::CtrlUp: return LetGoOfModifier(kHeldCtrl, 17);
    case SendKeyAction::ShiftUp: return LetGoOfModifier(kHeldShift, 16);
    case SendKeyAction::LWinUp: return LetGoOfModifier(kHeldLeftWin, 91);
    case SendKeyAction::RWinUp: return LetGoOfModifier(kHeldRightWin, 92);
    case SendKeyAction::AltDown:
      if (modifierState_ & kHeldAlt) return;
      // The one-shot bit makes a posted Alt a system key message.
      modifierState_ |= kHeldAlt | kOneShotAlt;
      return KeyEventDown(kAlt);
    case SendKeyAction::AltUp:
      if (!(modifierState_ & kHeldAlt)) return;
      modifierState_ = (modifierState_ & ~kHeldAlt) | kOneShotAlt;
      return KeyEventUp(kAlt);
    case SendKeyAction::Alt:
      if (modifierState_ & kHeldAlt) return;
      modifierState_ |= kOneShotAlt;
      if (spec.kind == BraceParameter::Down) return KeyEventDown(kAlt);
      if (spec.kind == BraceParameter::Up) return KeyEventUp(kAlt);
      return PressKey(kAlt);
    case SendKeyAction::NumpadEnter:
      if (spec.kind == BraceParameter::Down) return KeyEventDown(kEnter, true);
      if (spec.kind == BraceParameter::Up) return KeyEventUp(kEnter, true);
      return PressKey(kEnter, true);
    case SendKeyAction::Asc: return SendAltCode(spec.parameter);
  }
}

void KeySender::HoldModifier(uint32_t heldBit, uint8_t virtualKey) {
  if (modifierState_ & heldBit) return;
  modifierState_ |= heldBit;
  KeyEventDown(virtualKey);
}

void KeySender::LetGoOfModifier(uint32_t heldBit, uint8_t virtualKey) {
  if (!(modifierState_ & heldBit)) return;
  modifierState_ &= ~heldBit;
  KeyEventUp(virtualKey);
}

void KeySender::SendAltCode(std::string_view digits) {
  if (target_ != 0) {
    const WindowId parent = keyboard_.ParentWindow(target_);
    if (parent != 0 && parent != keyboard_.ForegroundWindow()) {
      // Alt+numpad is composed by the foreground window only.
      keyboard_.Activate(parent);
      Pause(250);
    }
  }
  const bool altHeld = (modifierState_ & kHeldAlt) != 0;
  if (!altHeld) {
    InjectModifier(kAlt, altScan_, false);
    Pause(settings_.keyDownDelay);
  }
  // Only digits become numpad keys: any other character would land on an unrelated key.
  for (const char digit : digits) {
    if (digit >= '0' && digit <= '9') PressKey(static_cast<uint8_t>(digit + 48));
  }
  if (!altHeld) {
    InjectModifier(kAlt, altScan_, true);
    Pause(settings_.keyDelay);
  }
}

void KeySender::SendChar(char character, int32_t count) {
  const Operation operation(*this);
  const int scan = keyboard_.KeyScan(character);
  if (scan < 0) {
    // A character below 0x80 that the layout cannot type has no fallback: nothing is sent.
    SendHighChar(static_cast<unsigned char>(character));
    return;
  }
  PressWithModifiers(static_cast<uint8_t>(scan & 0xFF), scan & 0x700, count);
}

void KeySender::SendHighChar(unsigned char character) {
  if (character < 0x80) return;
  const HighCharRecipe recipe = HighCharFor(character, deadKeys_);
  if (!recipe.composed) {
    // Without an OEM code the character is typed by its own ANSI code: Alt with "0" first.
    if (recipe.altCode == 0) {
      std::string ansiCode = "0";
      ansiCode += std::to_string(character);
      return SendAltCode(ansiCode);
    }
    return SendAltCode(std::to_string(recipe.altCode));
  }
  if (recipe.deadKey != ' ') {
    SendChar(recipe.deadKey, 1);
    // The accent's own Shift or AltGr must not reach the letter after it.
    modifierState_ &= kHeldBits;
  }
  SendChar(recipe.baseLetter, 1);
}

void KeySender::PressWithModifiers(uint8_t virtualKey, int32_t shiftState, int32_t count) {
  PrepareModifiers(shiftState);
  PressOneShotModifiers();
  for (int32_t i = 0; i < count && !Stopping(); ++i) PressKey(virtualKey);
  ReleaseOneShotModifiers();
}

}  // namespace tavrix
