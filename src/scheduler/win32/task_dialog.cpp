/*
 * Shows one robot's scheduled task as a single list-view row of trigger description, next run time
 * and last run time, and lets the user edit or delete it. ShowTask reads the three values from the
 * scheduler and writes them into row 0, creating the row only the first time. That lets it run
 * again after an edit to refresh the row. Delete removes the row and disables both task buttons.
 */
#include "scheduler/win32/task_dialog.h"

#include <commctrl.h>

#include <array>

#include "scheduler/task_texts.h"
#include "scheduler/win32/schedule_wizard_dialog.h"
#include "scheduler/win32/scheduler_error.h"
#include "scheduler/win32/scheduler_ids.h"
#include "scheduler/win32/task_scheduler.h"
#include "ui/win32/dialog.h"
#include "ui/win32/list_view.h"

namespace tavrix {
namespace {

struct Column {
  const char* title;
  int width;  // at least; wider where the text needs it
};
constexpr std::array<Column, 3> kColumns = {
    {{"Task Description", 230}, {"Next Run Time", 150}, {"Last Run Time", 150}}};

// Every cell goes to row 0. Column 0 inserts the row when the list is empty, and every other call
// sets text on the existing row.
void SetCell(HWND list, int column, const std::string& text) {
  LVITEMA item = {};
  item.mask = LVIF_TEXT;
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  if (column == 0) {
    if (SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == 0) {
      SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
      return;
    }
  }
  SendMessageA(list, LVM_SETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
}

class TaskDialog final : public Dialog {
 public:
  TaskDialog(std::string robotName, std::string taskName)
      : robotName_(std::move(robotName)), taskName_(std::move(taskName)) {}

  void Run(HWND owner) { RunModal(IDD_TASK_DIALOG, owner); }

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void ShowTask();
  void Modify();
  void Delete();

  std::string robotName_;
  std::string taskName_;
};

INT_PTR TaskDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      CenterOnOwner();
      HWND list = Item(IDC_TASK_LIST);
      const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
      SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
      for (const Column& column : kColumns) AddListColumn(list, column.title, column.width);
      ShowTask();
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_TASK_MODIFY:
          Modify();
          return TRUE;
        case IDC_TASK_DELETE:
          Delete();
          return TRUE;
        case IDOK:
        case IDCANCEL:
          // OK and Cancel both end with IDOK, and Run ignores the result either way.
          EndDialog(hwnd(), IDOK);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

void TaskDialog::ShowTask() {
  HWND list = Item(IDC_TASK_LIST);
  // Only the first trigger is described.
  const std::string description = GetTriggerText(taskName_, 0);
  SetCell(list, 0, description);
  SetCell(list, 1, NextRunText(GetNextRunTime(taskName_), description));
  SetCell(list, 2, RunTimeText(GetLastRunTime(taskName_)));
  // Each column is sized to its text and then widened back to its minimum, so an auto size of 120
  // for Next Run Time becomes 150.
  for (size_t i = 0; i < kColumns.size(); ++i) {
    SendMessageA(list, LVM_SETCOLUMNWIDTH, i, LVSCW_AUTOSIZE);
    if (SendMessageA(list, LVM_GETCOLUMNWIDTH, i, 0) < kColumns[i].width) {
      SendMessageA(list, LVM_SETCOLUMNWIDTH, i, kColumns[i].width);
    }
  }
}

void TaskDialog::Modify() {
  // Where the system has no property pages for tasks (Wine), the wizard makes the task anew
  // under the same name.
  const HRESULT result = EditTask(taskName_, hwnd());
  // A failed edit falls back to the wizard; if the user cancels that too, the row is left as it
  // was.
  if (FAILED(result) && !RunScheduleWizard(hwnd(), robotName_)) return;
  ShowTask();
}

void TaskDialog::Delete() {
  const HRESULT result = DeleteTask(taskName_);
  if (FAILED(result)) {
    ShowSchedulerError(hwnd(), result);
    return;
  }
  // Removes row 0, the only row.
  SendMessageA(Item(IDC_TASK_LIST), LVM_DELETEITEM, 0, 0);
  // Nothing is left to change or delete.
  EnableWindow(Item(IDC_TASK_MODIFY), FALSE);
  EnableWindow(Item(IDC_TASK_DELETE), FALSE);
  FocusItem(Item(IDOK));
}

}  // namespace

void RunTaskDialog(HWND owner, const std::string& robotName, const std::string& taskName) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  TaskDialog dialog(robotName, taskName);
  dialog.Run(owner);
}

}  // namespace tavrix
