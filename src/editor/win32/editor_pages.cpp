/*
 * Handles the messages of the editor's four pages. At WM_INITDIALOG each page fills its option
 * lists and sets its count ranges. On an Insert click it reads its fields into locals and hands
 * the owner one lambda that calls the matching RobotEditor insert. The lambdas hold those locals
 * by reference, which holds because Insert runs the command before it returns. The mouse page also
 * polls the pointer on a timer and listens for a global hotkey, and drops both at WM_DESTROY; the
 * tag insert refills the switch list from the model's tags.
 */
#include "editor/win32/editor_pages.h"

#include <string>

#include "editor/win32/key_capture_field.h"
#include "editor/win32/page_fields.h"
#include "editor/win32/robot_editor_ids.h"
#include "ui/win32/control_text.h"

namespace tavrix {
namespace {

// Timer ids belong to a window, so this id on the page's own window does not meet the editor
// dialog's timer of the same value.
constexpr UINT_PTR kPointTimer = 1;
constexpr UINT kPointInterval = 100;

// True only for a click notification from control `id`; any other notification from that control
// is passed on as unhandled.
bool IsClick(WPARAM wParam, int id) {
  return LOWORD(wParam) == id && HIWORD(wParam) == BN_CLICKED;
}

}  // namespace

INT_PTR KeyPage::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // false: the key field captures Enter and Esc as keys, unlike the editor's hotkey fields.
      KeyCaptureField::Attach(Item(IDC_KEY_TO_PRESS), false);
      FillOptionList(Item(IDC_PRESS_OPTIONS), kPressOptions);
      SetUpCountField(Item(IDC_PRESS_SPIN), kPressCountRange);
      // FALSE from WM_INITDIALOG asks the dialog manager to set no focus, so creating a page does
      // not take the focus from the editor.
      return FALSE;
    case WM_COMMAND:
      if (IsClick(wParam, IDC_KEY_INSERT)) {
        std::string option = ControlText(Item(IDC_PRESS_OPTIONS));
        std::string key = ControlText(Item(IDC_KEY_TO_PRESS));
        // Clamped to the range and written back to the field, so the step gets the count the user
        // now sees.
        int32_t count = ReadCountField(Item(IDC_PRESS_COUNT), kPressCountRange);
        // Insert runs the lambda at once, while option, key and count are still in scope.
        owner_.Insert([&](RobotEditor& editor) { editor.InsertKey(option, key, count); });
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR MousePage::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      FillOptionList(Item(IDC_CLICK_OPTIONS), kClickOptions);
      SetUpCountField(Item(IDC_CLICK_SPIN), kClickCountRange);
      SetControlText(Item(IDC_MOVE_X), "0");
      SetControlText(Item(IDC_MOVE_Y), "0");
      // Ticks every 100 ms for as long as the page window exists; WM_TIMER keeps the shown
      // position current.
      SetTimer(hwnd(), kPointTimer, kPointInterval, nullptr);
      // Another program may hold Ctrl+Alt+P; the page works without it.
      pointHotkey_ = std::make_unique<GlobalHotkey>(hwnd(), "^!p", MOD_CONTROL | MOD_ALT, 'P');
      return FALSE;
    case WM_TIMER:
      if (wParam == kPointTimer) {
        POINT point;
        // When GetCursorPos fails, the fields keep the position last shown.
        if (GetCursorPos(&point)) {
          UpdateControlText(Item(IDC_POINT_X), std::to_string(point.x));
          UpdateControlText(Item(IDC_POINT_Y), std::to_string(point.y));
        }
        return TRUE;
      }
      return FALSE;
    case WM_HOTKEY:
      // pointHotkey_ is null until WM_INITDIALOG and after WM_DESTROY; a WM_HOTKEY with another id
      // is left unhandled.
      if (pointHotkey_ && wParam == pointHotkey_->id()) {
        // Copies the shown numbers, not a fresh reading, so X and Y get the position from the last
        // tick, at most about 100 ms old.
        SetControlText(Item(IDC_MOVE_X), ControlText(Item(IDC_POINT_X)));
        SetControlText(Item(IDC_MOVE_Y), ControlText(Item(IDC_POINT_Y)));
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      if (IsClick(wParam, IDC_CLICK_INSERT)) {
        std::string option = ControlText(Item(IDC_CLICK_OPTIONS));
        int32_t count = ReadCountField(Item(IDC_CLICK_COUNT), kClickCountRange);
        owner_.Insert([&](RobotEditor& editor) { editor.InsertClick(option, count); });
        return TRUE;
      }
      if (IsClick(wParam, IDC_MOVE_INSERT)) {
        InsertMove();
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      // The timer and hotkey end with the window, so no tick or hotkey message comes for a
      // destroyed page.
      KillTimer(hwnd(), kPointTimer);
      pointHotkey_.reset();
      return FALSE;
    default:
      return FALSE;
  }
}

// X and Y go to the model as text for it to check; when it refuses one, the focus moves to that
// field so the user can correct it.
void MousePage::InsertMove() {
  std::string x = ControlText(Item(IDC_MOVE_X));
  std::string y = ControlText(Item(IDC_MOVE_Y));
  // Stays None when the model accepts both coordinates.
  EditorField refused = EditorField::None;
  owner_.Insert([&](RobotEditor& editor) { refused = editor.InsertMouseMove(x, y); });
  if (refused == EditorField::MoveX) FocusItem(Item(IDC_MOVE_X));
  if (refused == EditorField::MoveY) FocusItem(Item(IDC_MOVE_Y));
}

INT_PTR OtherPage::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetUpCountField(Item(IDC_WAIT_SPIN), kWaitCountRange);
      FillOptionList(Item(IDC_WAIT_UNIT), kWaitUnits);
      SetUpCountField(Item(IDC_LOOP_SPIN), kLoopCountRange);
      return FALSE;
    case WM_COMMAND:
      if (IsClick(wParam, IDC_WAIT_INSERT)) {
        int32_t count = ReadCountField(Item(IDC_WAIT_COUNT), kWaitCountRange);
        std::string unit = ControlText(Item(IDC_WAIT_UNIT));
        owner_.Insert([&](RobotEditor& editor) { editor.InsertWait(count, unit); });
      } else if (IsClick(wParam, IDC_TEXT_INSERT)) {
        std::string text = ControlText(Item(IDC_INPUT_TEXT));
        owner_.Insert([&](RobotEditor& editor) { editor.InsertInputText(text); });
      } else if (IsClick(wParam, IDC_TAG_INSERT)) {
        InsertTag();
      } else if (IsClick(wParam, IDC_SWITCH_INSERT)) {
        std::string tag = ControlText(Item(IDC_SWITCH_TAG));
        owner_.Insert([&](RobotEditor& editor) { editor.InsertSwitch(tag); });
      } else if (IsClick(wParam, IDC_LOOP_START)) {
        int32_t count = ReadCountField(Item(IDC_LOOP_COUNT), kLoopCountRange);
        owner_.Insert([&](RobotEditor& editor) { editor.InsertLoopStart(count); });
      } else if (IsClick(wParam, IDC_LOOP_END)) {
        owner_.Insert([](RobotEditor& editor) { editor.InsertLoopEnd(); });
      } else {
        return FALSE;
      }
      // Each branch above handled its click, so this one TRUE serves them all.
      return TRUE;
    default:
      return FALSE;
  }
}

void OtherPage::InsertTag() {
  std::string name = ControlText(Item(IDC_TAG_NAME));
  std::vector<std::string> tags;
  owner_.Insert([&](RobotEditor& editor) {
    editor.InsertTag(name);
    // Read inside the command, so the list gets the tags as the model has them right after this
    // insert.
    tags = editor.switchTags();
  });
  // The switch list offers the tags inserted so far; the user's choice in it stays.
  HWND list = Item(IDC_SWITCH_TAG);
  std::string chosen = ControlText(list);
  // Emptying the list drops its selection, which is why the choice was read first.
  SendMessageA(list, CB_RESETCONTENT, 0, 0);
  for (const std::string& tag : tags) {
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tag.c_str()));
  }
  // An empty choice leaves nothing selected. Otherwise it is looked up again from the start (-1);
  // when it is no longer in the list, CB_FINDSTRINGEXACT gives CB_ERR (-1), which CB_SETCURSEL
  // takes as no selection.
  if (!chosen.empty()) {
    LRESULT index = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(chosen.c_str()));
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

INT_PTR RecordPage::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  // Only the Start Record click is handled; the owner runs the recording and inserts its result.
  if (message == WM_COMMAND && IsClick(wParam, IDC_START_RECORD)) {
    owner_.StartRecord();
    return TRUE;
  }
  return FALSE;
}

}  // namespace tavrix
