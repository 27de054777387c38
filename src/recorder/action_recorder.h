#pragma once
// Turns the hook library's messages into action descriptions the moment they arrive: pointer
// moves, mouse buttons and keys, with the pauses between them as wait actions. The recording
// window feeds it and hands what it recorded to the editor.

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix {

class ActionRecorder {
 public:
  // A new recording at tick `now`: what was recorded and the held keys are cleared. The
  // first event after the recorder was made is never preceded by a wait, however long the
  // user waited after starting. With `mouseOnly` key messages are ignored.
  void Start(uint32_t now, bool mouseOnly);

  // A WM_HOOK_MOUSE message and a WM_HOOK_KEY message, at tick `now`. The time the library
  // measured and put in the message is not used: the pause is the one seen here.
  void OnMouse(uint32_t message, uint32_t lParam, uint32_t now);
  void OnKey(uint32_t virtualKey, uint32_t lParam, uint32_t now);

  const std::vector<std::string>& recorded() const { return recorded_; }

 private:
  // The milliseconds since the previous message, 0 for the first one; then the previous
  // message is this one.
  uint32_t TakePause(uint32_t now);
  void AppendWait(uint32_t pause);
  void RecordMove(uint32_t lParam, uint32_t pause);
  void RecordKey(uint32_t virtualKey, bool released);

  std::vector<std::string> recorded_;
  std::vector<uint32_t> heldKeys_;
  uint32_t lastEventTime_ = 0;
  bool firstEvent_ = true;
  bool mouseOnly_ = false;
};

}  // namespace tavrix
