/*
 * Sets up and reads the pages' count fields through their up-down control and buddy edit, and
 * fills drop-down option lists. A count read back always lies within its range, and the edit is
 * rewritten to show it.
 */
#include "editor/win32/page_fields.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "app/robot_file.h"
#include "ui/win32/control_text.h"

namespace tavrix {

void SetUpCountField(HWND spin, CountRange range) {
  SendMessageA(spin, UDM_SETRANGE32, static_cast<WPARAM>(range.lowest),
               static_cast<LPARAM>(range.highest));
  // The buddy edit starts at the lowest count.
  SendMessageA(spin, UDM_SETPOS32, 0, static_cast<LPARAM>(range.lowest));
}

int32_t ReadCountField(HWND edit, CountRange range) {
  std::string text = ControlText(edit);
  // For example, 500 typed in a field with range 1 to 99 gives 99, and the field then shows 99.
  int32_t count = std::clamp(ParseDecimal(text), range.lowest, range.highest);
  UpdateControlText(edit, std::to_string(count));
  return count;
}

void FillOptionList(HWND combo, std::span<const std::string_view> options) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (std::string_view option : options) {
    std::string text(option);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // Index 0 is the first option added, so a list always opens with a choice made.
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

}  // namespace tavrix
