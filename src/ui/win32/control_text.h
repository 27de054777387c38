#pragma once
// The text of a control as std::string, through the ANSI functions: the one place where a
// control's text is converted.

#include <windows.h>

#include <string>

namespace tavrix {

std::string ControlText(HWND control);
void SetControlText(HWND control, const std::string& text);
// Sets the text only when it differs, so that a control refreshed by a timer does not flicker.
void UpdateControlText(HWND control, const std::string& text);

}  // namespace tavrix
