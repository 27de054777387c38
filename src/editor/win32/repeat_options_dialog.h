#pragma once
// "Robot Repeat Options": run the robot a number of times or until its end key is pressed.
// It always opens with the first choice and the count 1.

#include <windows.h>

#include <cstdint>

#include "ui/win32/dialog.h"

namespace tavrix {

class RepeatOptionsDialog final : public Dialog {
 public:
  // True when the user chose OK; the choice is then in option() and count().
  bool Run(HWND owner);
  // 1 until the end key, 0 count() times.
  int32_t option() const { return option_; }
  int32_t count() const { return count_; }

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  int32_t option_ = 0;
  int32_t count_ = 1;
};

}  // namespace tavrix
