#include "keyboard/key_event_batch.h"

namespace tavrix {

void KeyEventBatch::FlushHeld() const {
  if (held_.empty()) return;
  keyboard_.InjectBatch(held_);
  held_.clear();
}

void KeyEventBatch::Inject(const KeyInjection& key) {
  held_.push_back(key);
  if (held_.size() >= kMostHeld) FlushHeld();
}

void KeyEventBatch::InjectBatch(std::span<const KeyInjection> keys) {
  for (const KeyInjection& key : keys) Inject(key);
}

void KeyEventBatch::PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                                   uint32_t lParam) {
  FlushHeld();
  keyboard_.PostKeyMessage(window, message, virtualKey, lParam);
}

bool KeyEventBatch::IsToggled(uint8_t virtualKey) const {
  FlushHeld();
  return keyboard_.IsToggled(virtualKey);
}

bool KeyEventBatch::IsDown(uint8_t virtualKey) const {
  FlushHeld();
  return keyboard_.IsDown(virtualKey);
}

KeyStates KeyEventBatch::ReadKeyStates(std::span<const uint8_t> virtualKeys) const {
  FlushHeld();
  return keyboard_.ReadKeyStates(virtualKeys);
}

void KeyEventBatch::ClearThreadKeyState(std::span<const uint8_t> virtualKeys) {
  FlushHeld();
  keyboard_.ClearThreadKeyState(virtualKeys);
}

WindowId KeyEventBatch::ForegroundWindow() const {
  FlushHeld();
  return keyboard_.ForegroundWindow();
}

WindowId KeyEventBatch::ParentWindow(WindowId window) const {
  FlushHeld();
  return keyboard_.ParentWindow(window);
}

void KeyEventBatch::Activate(WindowId window) {
  FlushHeld();
  keyboard_.Activate(window);
}

uint32_t KeyEventBatch::CurrentThread() const {
  FlushHeld();
  return keyboard_.CurrentThread();
}

uint32_t KeyEventBatch::WindowThread(WindowId window) const {
  FlushHeld();
  return keyboard_.WindowThread(window);
}

void KeyEventBatch::AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) {
  FlushHeld();
  keyboard_.AttachThreadInput(thread, toThread, attach);
}

}  // namespace tavrix
