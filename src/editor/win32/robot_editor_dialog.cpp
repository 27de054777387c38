/*
 * Hosts the modal robot editor: a RobotEditor model that uses the dialog for its prompts, a
 * virtual step list, and four page dialogs laid over a tab control. The list stores no text;
 * ShowSteps gives it the step count, and it asks for each cell's text and colour, which are read
 * from the model's steps. Before each command that depends on the selection, Synced copies the
 * list's selection into the model, and ShowSteps afterwards copies the model's count and selection
 * back. Save reads the four fields into the model, and the dialog ends with IDOK only when the
 * model saved.
 */
#include "editor/win32/robot_editor_dialog.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <array>
#include <functional>
#include <utility>

#include "editor/win32/editor_pages.h"
#include "editor/win32/key_capture_field.h"
#include "editor/win32/repeat_options_dialog.h"
#include "editor/win32/robot_editor_ids.h"
#include "recorder/win32/recording_window.h"
#include "ui/win32/control_text.h"
#include "ui/win32/dialog.h"
#include "ui/win32/list_view.h"

namespace tavrix {
namespace {

constexpr char kCaption[] = "Tavrix";
// One-shot timer that starts recording in record mode from the message loop, after WM_INITDIALOG
// has returned, instead of inside it.
constexpr UINT_PTR kRecordTimer = 1;
constexpr UINT kRecordDelay = 20;
// Index of the Record entry in kPages; it must follow that array's order.
constexpr int kRecordPageIndex = 3;

struct PageTemplate {
  const char* title;
  int templateId;
};
// The order here gives both the tab index and the index into pageWindows_ and into MakePages' page
// array.
constexpr std::array<PageTemplate, 4> kPages = {{{"Key Input", IDD_KEY_PAGE},
                                                 {"Mouse Clicks", IDD_MOUSE_PAGE},
                                                 {"Other Input", IDD_OTHER_PAGE},
                                                 {"Record", IDD_RECORD_PAGE}}};

class RobotEditorDialog final : public Dialog, private EditorPrompts, private EditorPageOwner {
 public:
  // The pages take this dialog as their owner, and so do editor_'s prompts; all are built before
  // the window exists.
  RobotEditorDialog(EditorMode mode, const Robot& robot, std::string scriptFolder,
                    EditorHost& host)
      : editor_(mode, robot, std::move(scriptFolder), host, *this),
        keyPage_(*this),
        mousePage_(*this),
        otherPage_(*this),
        recordPage_(*this) {}

  bool Run(HWND owner) { return RunModal(IDD_ROBOT_EDITOR, owner) == IDOK; }
  const Robot& savedRobot() const { return editor_.savedRobot(); }

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnInit();
  bool OnCommand(int id);
  INT_PTR OnNotify(const NMHDR& header, LPARAM lParam);

  void Tell(const std::string& message) override;
  bool Ask(const std::string& question) override;
  void Insert(const std::function<void(RobotEditor&)>& command) override;
  void StartRecord() override;

  void MakePages();
  void ShowPage(int index);
  void ShowSteps();
  void ShowRepeat();
  void ChooseRepeat();
  void Save();
  // The model, holding the step the list shows selected.
  RobotEditor& Synced();
  HWND FieldControl(EditorField field) const;
  LRESULT DrawStep(NMLVCUSTOMDRAW& draw) const;
  void GiveCellText(NMLVDISPINFOA& info);

  RobotEditor editor_;
  KeyPage keyPage_;
  MousePage mousePage_;
  OtherPage otherPage_;
  RecordPage recordPage_;
  // Null for a page whose creation failed; ShowPage skips those.
  std::array<HWND, kPages.size()> pageWindows_ = {};
  std::string cellText_;
};

INT_PTR RobotEditorDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit();
      return TRUE;
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam)) ? TRUE : FALSE;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), lParam);
    case WM_TIMER:
      // Killed before StartRecord so the one-shot timer cannot fire a second time while the
      // recording runs.
      if (wParam != kRecordTimer) return FALSE;
      KillTimer(hwnd(), kRecordTimer);
      StartRecord();
      return TRUE;
    case WM_DESTROY:
      // In record mode the editor can be closed before the timer has fired.
      KillTimer(hwnd(), kRecordTimer);
      return FALSE;
    default:
      return FALSE;
  }
}

void RobotEditorDialog::OnInit() {
  SetWindowTextA(hwnd(), editor_.Title().c_str());
  RobotFields fields = editor_.InitialFields();
  SetControlText(Item(IDC_NAME), fields.name);
  SetControlText(Item(IDC_START_KEY), fields.startKey);
  SetControlText(Item(IDC_END_KEY), fields.endKey);
  SetControlText(Item(IDC_DESCRIPTION), fields.description);
  // Hotkey mode: Enter and Esc in these fields still save and cancel the editor.
  KeyCaptureField::Attach(Item(IDC_START_KEY), true);
  KeyCaptureField::Attach(Item(IDC_END_KEY), true);
  ShowRepeat();

  HWND list = Item(IDC_STEPS);
  DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER;
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  AddListColumn(list, "Steps", 40);
  AddListColumn(list, "Robot Actions Description", 400);
  // The steps are shown before the pages are created, so the list has its count before any insert.
  ShowSteps();

  MakePages();
  bool recording = editor_.mode() == EditorMode::Record;
  // Record mode opens on the Record page and then starts recording from the timer.
  ShowPage(recording ? kRecordPageIndex : 0);
  if (recording) SetTimer(hwnd(), kRecordTimer, kRecordDelay, nullptr);
}

// The tab control's screen rectangle is moved into the dialog's client coordinates and shrunk by
// TCM_ADJUSTRECT to the display area under the tabs. Each page is created there as a child of the
// dialog, not of the tab control.
void RobotEditorDialog::MakePages() {
  HWND tabs = Item(IDC_PAGES);
  std::array<EditorPage*, kPages.size()> pages = {&keyPage_, &mousePage_, &otherPage_,
                                                  &recordPage_};
  RECT area;
  GetWindowRect(tabs, &area);
  // Two points: the rectangle's top-left and bottom-right corners.
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&area), 2);
  for (size_t i = 0; i < kPages.size(); ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(kPages[i].title);
    SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  // FALSE turns the window rectangle into the display area.
  SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  for (size_t i = 0; i < kPages.size(); ++i) {
    HWND page = pages[i]->Create(kPages[i].templateId, hwnd());
    pageWindows_[i] = page;
    if (!page) continue;
    EnableThemeDialogTexture(page, ETDT_ENABLETAB);
    // Right after the tab control in the tab order, over its display area.
    SetWindowPos(page, tabs, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOACTIVATE);
  }
}

// Sets the tab as well, so it serves both the first page shown and TCN_SELCHANGE, where the tab is
// already set.
void RobotEditorDialog::ShowPage(int index) {
  SendMessageA(Item(IDC_PAGES), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  for (size_t i = 0; i < pageWindows_.size(); ++i) {
    if (pageWindows_[i]) {
      ShowWindow(pageWindows_[i], static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
    }
  }
}

bool RobotEditorDialog::OnCommand(int id) {
  switch (id) {
    case IDC_REPEAT_OPTIONS:
      ChooseRepeat();
      return true;
    case IDC_DELETE:
      // Synced first, so the command acts on the row the user selected in the list.
      Synced().DeleteSelected();
      ShowSteps();
      return true;
    case IDC_MOVE_UP:
      Synced().MoveUp();
      ShowSteps();
      return true;
    case IDC_MOVE_DOWN:
      Synced().MoveDown();
      ShowSteps();
      return true;
    case IDOK:
      // Save ends the dialog only when the model saved; otherwise the editor stays open.
      Save();
      return true;
    case IDCANCEL:
      EndDialog(hwnd(), IDCANCEL);
      return true;
    default:
      return false;
  }
}

INT_PTR RobotEditorDialog::OnNotify(const NMHDR& header, LPARAM lParam) {
  if (header.idFrom == IDC_PAGES && header.code == TCN_SELCHANGE) {
    // TCM_GETCURSEL gives the tab just chosen.
    ShowPage(static_cast<int>(SendMessageA(header.hwndFrom, TCM_GETCURSEL, 0, 0)));
    return TRUE;
  }
  if (header.idFrom != IDC_STEPS) return FALSE;
  switch (header.code) {
    case LVN_GETDISPINFOA:
      GiveCellText(*reinterpret_cast<NMLVDISPINFOA*>(lParam));
      return TRUE;
    case NM_CUSTOMDRAW:
      // A dialog procedure's return value only says whether the message was handled, so the draw
      // result goes back through SetResult.
      SetResult(DrawStep(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam)));
      return TRUE;
    default:
      return FALSE;
  }
}

// Column 0 shows the 1-based step number and column 1 the step's list text; for example, row 0
// shows "1". A row past the model's steps gets an empty text.
void RobotEditorDialog::GiveCellText(NMLVDISPINFOA& info) {
  // Nothing to fill when the list asks for no text or gives no room for it.
  if (!(info.item.mask & LVIF_TEXT) || !info.item.pszText || info.item.cchTextMax <= 0) return;
  const auto& steps = editor_.steps();
  size_t row = static_cast<size_t>(info.item.iItem);
  cellText_.clear();
  if (row < steps.size()) {
    cellText_ = info.item.iSubItem == 0 ? std::to_string(row + 1) : steps[row].ListText();
  }
  // The list's own buffer; a longer text is cut to fit.
  lstrcpynA(info.item.pszText, cellText_.c_str(), info.item.cchTextMax);
}

LRESULT RobotEditorDialog::DrawStep(NMLVCUSTOMDRAW& draw) const {
  // Asking for item notifications at prepaint is what brings the CDDS_ITEMPREPAINT stage below.
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  size_t row = static_cast<size_t>(draw.nmcd.dwItemSpec);
  const auto& steps = editor_.steps();
  // Script lines the editor keeps as written stand apart from its actions.
  if (row < steps.size() && steps[row].IsScriptLine()) {
    draw.clrText = GetSysColor(COLOR_GRAYTEXT);
    // CDRF_NEWFONT makes the list use the changed text colour for this row.
    return CDRF_NEWFONT;
  }
  return CDRF_DODEFAULT;
}

RobotEditor& RobotEditorDialog::Synced() {
  // Copied every time, as the user can change the selection in the list without the model hearing
  // of it.
  editor_.Select(ListSelection(Item(IDC_STEPS)));
  return editor_;
}

// The list is virtual: a new count and a repaint make it ask for the cell texts again through
// LVN_GETDISPINFOA. The model's selection is shown once the count is set.
void RobotEditorDialog::ShowSteps() {
  HWND list = Item(IDC_STEPS);
  SendMessageA(list, LVM_SETITEMCOUNT, editor_.steps().size(), 0);
  ShowListSelection(list, editor_.selection());
  InvalidateRect(list, nullptr, FALSE);
}

void RobotEditorDialog::Insert(const std::function<void(RobotEditor&)>& command) {
  RobotEditor& editor = Synced();
  // The count before the command tells whether a step was added; a refused insert leaves the focus
  // where it was.
  size_t before = editor.steps().size();
  command(editor);
  // For example, with 5 steps and row 2 selected, an insert gives 6 steps, and the focus goes to
  // the list only because the count grew while a row is selected.
  ShowSteps();
  // A step inserted before the selected one leaves the list in charge, the selection moved on.
  if (editor.steps().size() > before && editor.selection() >= 0) FocusItem(Item(IDC_STEPS));
}

void RobotEditorDialog::ShowRepeat() { SetControlText(Item(IDC_REPEAT_TEXT), editor_.RepeatText()); }

void RobotEditorDialog::ChooseRepeat() {
  RepeatOptionsDialog options;
  if (!options.Run(hwnd())) return;
  // Only reached on OK; a cancel leaves the model's repeat unchanged.
  editor_.SetRepeat(options.option(), options.count());
  ShowRepeat();
}

void RobotEditorDialog::Save() {
  RobotFields fields;
  fields.name = ControlText(Item(IDC_NAME));
  fields.startKey = ControlText(Item(IDC_START_KEY));
  fields.endKey = ControlText(Item(IDC_END_KEY));
  fields.description = ControlText(Item(IDC_DESCRIPTION));
  // The model checks the fields, using the host's name and hotkey rules, before it saves.
  RobotEditor::SaveOutcome outcome = editor_.Save(fields);
  if (outcome.saved) {
    EndDialog(hwnd(), IDOK);
    return;
  }
  // A refused save focuses the field the model names; FieldControl gives null for any field other
  // than these three.
  FocusItem(FieldControl(outcome.focus));
}

HWND RobotEditorDialog::FieldControl(EditorField field) const {
  switch (field) {
    case EditorField::Name: return Item(IDC_NAME);
    case EditorField::StartKey: return Item(IDC_START_KEY);
    case EditorField::EndKey: return Item(IDC_END_KEY);
    default: return nullptr;
  }
}

// The editor steps aside while the user records (the recording window hides it); what was
// recorded goes in before the selected step.
void RobotEditorDialog::StartRecord() {
  // An empty result means nothing was recorded, and nothing is inserted.
  if (const auto recorded = RunRecordingWindow(hwnd())) {
    Insert([&](RobotEditor& editor) { editor.InsertRecording(*recorded); });
  }
  // Shown again and brought forward whether or not anything was recorded.
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
}

void RobotEditorDialog::Tell(const std::string& message) {
  MessageBoxA(hwnd(), message.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

// True only when the user answers Yes.
bool RobotEditorDialog::Ask(const std::string& question) {
  return MessageBoxA(hwnd(), question.c_str(), kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

bool RunRobotEditor(HWND owner, EditorMode mode, const Robot& robot,
                    const std::string& scriptFolder, EditorHost& host, Robot& saved) {
  // Registers the classes the editor's templates use (list, tabs, up-down, standard controls)
  // before the dialog is created.
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES |
                                                         ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  RobotEditorDialog dialog(mode, robot, scriptFolder, host);
  if (!dialog.Run(owner)) return false;
  // `saved` is written only after OK, so the caller's robot stays unchanged on cancel.
  saved = dialog.savedRobot();
  return true;
}

}  // namespace tavrix
