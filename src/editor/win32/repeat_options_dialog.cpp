/*
 * Runs the modal repeat dialog. On OK it stores the radio choice in option_ (1 for until the end
 * key, 0 for a number of times) and the clamped count; on cancel both keep their earlier values.
 */
#include "editor/win32/repeat_options_dialog.h"

#include "editor/robot_editor.h"
#include "editor/win32/page_fields.h"
#include "editor/win32/robot_editor_ids.h"

namespace tavrix {

bool RepeatOptionsDialog::Run(HWND owner) { return RunModal(IDD_REPEAT_OPTIONS, owner) == IDOK; }

INT_PTR RepeatOptionsDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterOnOwner();
      SetUpCountField(Item(IDC_REPEAT_SPIN), kRepeatCountRange);
      // Opens on "times" whatever was chosen the last time.
      CheckRadioButton(hwnd(), IDC_REPEAT_TIMES, IDC_REPEAT_UNTIL, IDC_REPEAT_TIMES);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_REPEAT_COUNT:
          // Typing a count means running that many times.
          if (HIWORD(wParam) == EN_SETFOCUS) {
            CheckRadioButton(hwnd(), IDC_REPEAT_TIMES, IDC_REPEAT_UNTIL, IDC_REPEAT_TIMES);
          }
          // Every notification from the count edit is reported as handled.
          return TRUE;
        case IDOK:
          // "Until" wins only when checked; any other state counts as "times".
          option_ = IsDlgButtonChecked(hwnd(), IDC_REPEAT_UNTIL) == BST_CHECKED ? 1 : 0;
          // Read before EndDialog, so a count outside the range is clamped and shown before the
          // dialog closes.
          count_ = ReadCountField(Item(IDC_REPEAT_COUNT), kRepeatCountRange);
          EndDialog(hwnd(), IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(hwnd(), IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace tavrix
