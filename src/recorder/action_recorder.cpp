#include "recorder/action_recorder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "hook/hook_messages.h"
#include "keyboard/display_key_names.h"

namespace tavrix {
namespace {

constexpr char kMovePrefix[] = "Mouse move to ";
// Moves closer together than this are one sweep: only where it ended is kept.
constexpr uint32_t kSweepMilliseconds = 50;
// A pause before a move is kept only when it is longer than this...
constexpr uint32_t kMovePauseMilliseconds = 1000;
// ...and before a button or a key when it is longer than this.
constexpr uint32_t kPauseMilliseconds = 100;

constexpr std::array<std::pair<uint32_t, const char*>, 5> kButtonDescriptions = {{
    {mouse_message::kLeftDown, "Mouse Left Down"},
    {mouse_message::kLeftUp, "Mouse Left Up"},
    {mouse_message::kLeftDoubleClick, "Mouse Double Click"},
    {mouse_message::kRightDown, "Mouse Right Down"},
    {mouse_message::kRightUp, "Mouse Right Up"},
}};

// The description of a client or non-client button message; nullptr for any other message.
const char* ButtonDescription(uint32_t message) {
  for (const auto& [client, description] : kButtonDescriptions) {
    if (message == client || message + mouse_message::kNonClientOffset == client) {
      return description;
    }
  }
  return nullptr;
}

}  // namespace

void ActionRecorder::Start(uint32_t now, bool mouseOnly) {
  recorded_.clear();
  heldKeys_.clear();
  mouseOnly_ = mouseOnly;
  lastEventTime_ = now;
}

uint32_t ActionRecorder::TakePause(uint32_t now) {
  uint32_t pause = now - lastEventTime_;
  if (firstEvent_) {
    firstEvent_ = false;
    pause = 0;
  }
  lastEventTime_ = now;
  return pause;
}

void ActionRecorder::AppendWait(uint32_t pause) {
  recorded_.push_back("Wait " + std::to_string(pause) + " milliseconds");
}

void ActionRecorder::OnMouse(uint32_t message, uint32_t lParam, uint32_t now) {
  const uint32_t pause = TakePause(now);
  if (message == mouse_message::kMove || message == mouse_message::kNonClientMove) {
    RecordMove(lParam, pause);
    return;
  }
  const char* description = ButtonDescription(message);
  if (!description) return;
  if (pause > kPauseMilliseconds) AppendWait(pause);
  recorded_.push_back(description);
}

void ActionRecorder::RecordMove(uint32_t lParam, uint32_t pause) {
  if (!recorded_.empty() && recorded_.back().starts_with(kMovePrefix)) {
    if (pause < kSweepMilliseconds) {
      recorded_.pop_back();
    } else if (pause > kMovePauseMilliseconds) {
      AppendWait(pause);
    }
  }
  // Screen coordinates left of or above the primary monitor are negative: the library cuts
  // them to 16 bits, so they are read back with their sign.
  const int16_t x = static_cast<int16_t>(lParam & 0xFFFF);
  const int16_t y = static_cast<int16_t>(lParam >> 16);
  recorded_.push_back(kMovePrefix + std::to_string(x) + ", " + std::to_string(y));
}

void ActionRecorder::OnKey(uint32_t virtualKey, uint32_t lParam, uint32_t now) {
  if (mouseOnly_) return;
  const uint32_t pause = TakePause(now);
  const uint32_t kind = lParam >> 16;
  const bool pressed = kind == (kHookKeyMark >> 16);
  const bool released = kind == ((kHookKeyMark | kHookKeyReleased) >> 16);
  if (!pressed && !released) return;
  if (pause > kPauseMilliseconds) AppendWait(pause);
  RecordKey(virtualKey, released);
}

void ActionRecorder::RecordKey(uint32_t virtualKey, bool released) {
  const std::string name = KeyName(virtualKey);
  if (!released) {
    recorded_.push_back("Key Down " + name);
    heldKeys_.push_back(virtualKey);
    return;
  }
  const auto held = std::find(heldKeys_.begin(), heldKeys_.end(), virtualKey);
  if (held == heldKeys_.end()) {
    // Pressed before the recording started.
    recorded_.push_back("Key Press " + name);
    return;
  }
  heldKeys_.erase(held);
  recorded_.push_back("Key Up " + name);
}

}  // namespace tavrix
