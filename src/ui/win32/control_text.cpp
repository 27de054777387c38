/*
 * Reads and writes a control's text with the ANSI window functions, and UpdateControlText writes
 * only when the text differs.
 */
#include "ui/win32/control_text.h"

namespace tavrix {

std::string ControlText(HWND control) {
  int length = GetWindowTextLengthA(control);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int copied = GetWindowTextA(control, text.data(), length + 1);
  // Keeps only what was copied and drops the terminator, so a failed copy (0) gives empty text.
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

void SetControlText(HWND control, const std::string& text) {
  SetWindowTextA(control, text.c_str());
}

void UpdateControlText(HWND control, const std::string& text) {
  if (ControlText(control) != text) SetControlText(control, text);
}

}  // namespace tavrix
