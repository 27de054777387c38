/*
 * Runs the modal Schedule Robot wizard, a frame dialog holding six child page dialogs laid over
 * its page area, with ShowPage showing one at a time. Every decision reads the controls afresh
 * through ReadChoices, so the pages keep no state of their own. Page order and whether Next is
 * allowed come from NextPage, PreviousPage and CanGoOn. A 200 ms timer calls KeepConsistent to
 * enable or disable controls as the choices change. Finish builds a ScheduledTask with WizardTask,
 * replaces any task of that name, and only then ends with IDOK.
 */
#include "scheduler/win32/schedule_wizard_dialog.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "scheduler/schedule_wizard.h"
#include "scheduler/win32/scheduler_error.h"
#include "scheduler/win32/scheduler_ids.h"
#include "scheduler/win32/task_scheduler.h"
#include "ui/win32/control_text.h"
#include "ui/win32/dialog.h"

namespace tavrix {
namespace {

// WM_TIMER checks this id, and WM_DESTROY kills the timer by it.
constexpr UINT_PTR kConsistencyTimer = 1;
// Milliseconds between KeepConsistent passes.
constexpr UINT kConsistencyPeriod = 200;

// Indexed by WizardPage, so pages_[i] and views_[i] hold the page made from kPageTemplates[i].
// That is why OnInit's pages_[0], [1], [3] and [5] are Kind, Daily, Monthly and Account.
constexpr std::array<int, kWizardPageCount> kPageTemplates = {
    IDD_WIZARD_KIND, IDD_WIZARD_DAILY, IDD_WIZARD_WEEKLY,
    IDD_WIZARD_MONTHLY, IDD_WIZARD_ONCE, IDD_WIZARD_ACCOUNT};
// The kind page's choices in the order of ScheduleKind.
constexpr std::array<int, 6> kKindButtons = {IDC_KIND_DAILY, IDC_KIND_WEEKLY,  IDC_KIND_MONTHLY,
                                             IDC_KIND_ONCE,  IDC_KIND_STARTUP, IDC_KIND_LOGON};
// The combo order is the selection index ReadChoices stores: "first" is 0 and "last" is 4.
constexpr std::array<std::string_view, 5> kWeekNames = {"first", "second", "third", "fourth",
                                                        "last"};
// Starts at Monday, so weekday index 0 is Monday and 6 is Sunday, unlike the record's day bits,
// which start at Sunday.
constexpr std::array<std::string_view, 7> kDayNames = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// A page is a child dialog; its controls' notifications need nothing of it, since the wizard
// reads the controls when it needs them.
class WizardPageView final : public Dialog {
 private:
  INT_PTR OnMessage(UINT, WPARAM, LPARAM) override { return FALSE; }
};

bool Checked(HWND control) { return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// True only for an auto radio button. The class name is compared without case, and the buffer cuts
// longer names to 15 characters.
bool IsRadioButton(HWND control) {
  char className[16] = {};
  GetClassNameA(control, className, sizeof className);
  return lstrcmpiA(className, "Button") == 0 &&
         (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// Adds the texts in order and selects the first, so the monthly combo boxes start on "first" and
// "Monday".
void Fill(HWND combo, const auto& texts) {
  for (std::string_view text : texts) {
    const std::string item(text);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

// Sets the spin control's range from lowest to highest and starts its position at the lowest
// value.
void SetUpNumber(HWND spin, WizardRange range) {
  SendMessageA(spin, UDM_SETRANGE32, static_cast<WPARAM>(range.lowest),
               static_cast<LPARAM>(range.highest));
  SendMessageA(spin, UDM_SETPOS32, 0, static_cast<LPARAM>(range.lowest));
}

// The number a field holds within its range, shown in the field as it is used.
std::string ReadNumber(HWND edit, WizardRange range) {
  const std::string number = std::to_string(FieldNumber(ControlText(edit), range));
  UpdateControlText(edit, number);
  return number;
}

// Falls back to the current local time when the picker holds no valid value, so a start time is
// always filled in.
SYSTEMTIME PickerTime(HWND picker) {
  SYSTEMTIME time = {};
  if (SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) != GDT_VALID) {
    GetLocalTime(&time);
  }
  return time;
}

void Enable(HWND control, bool enabled) {
  // Calls EnableWindow only when the state differs, so the timer's repeated passes do nothing
  // while the choices stay the same.
  if ((IsWindowEnabled(control) != FALSE) != enabled) EnableWindow(control, enabled);
}

class ScheduleWizardDialog final : public Dialog {
 public:
  explicit ScheduleWizardDialog(std::string robotName) : robotName_(std::move(robotName)) {}

  // True only when Finish ended the dialog; Cancel gives IDCANCEL.
  bool Run(HWND owner) { return RunModal(IDD_SCHEDULE_WIZARD, owner) == IDOK; }

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnInit();
  void ShowPage(WizardPage page);
  void Next();
  void Finish();
  void KeepConsistent();
  WizardChoices ReadChoices(bool correctNumbers);
  // Ids are unique across pages, but each control lives in its own child dialog, so the page must
  // be named.
  HWND Control(WizardPage page, int id) const {
    return GetDlgItem(pages_[static_cast<size_t>(page)], id);
  }

  std::string robotName_;
  std::array<WizardPageView, kWizardPageCount> views_;
  std::array<HWND, kWizardPageCount> pages_ = {};
  WizardPage page_ = WizardPage::Kind;
};

INT_PTR ScheduleWizardDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit();
      return FALSE;  // the focus is placed
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_WIZARD_NEXT:
          Next();
          return TRUE;
        case IDC_WIZARD_BACK:
          // Reads without correcting numbers, so going back leaves the fields as typed; only the
          // kind decides which page comes before.
          ShowPage(PreviousPage(page_, ReadChoices(false).kind));
          return TRUE;
        case IDCANCEL:
          EndDialog(hwnd(), IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_TIMER:
      if (wParam != kConsistencyTimer) return FALSE;
      KeepConsistent();
      return TRUE;
    case WM_DESTROY:
      KillTimer(hwnd(), kConsistencyTimer);
      return FALSE;
    default:
      return FALSE;
  }
}

void ScheduleWizardDialog::OnInit() {
  CenterOnOwner();
  RECT area;
  GetWindowRect(Item(IDC_WIZARD_PAGE_AREA), &area);
  // Converts the area's screen rectangle into the frame's client coordinates, which SetWindowPos
  // takes for a child; the RECT passes as two POINTs.
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&area), 2);
  for (size_t i = 0; i < pages_.size(); ++i) {
    pages_[i] = views_[i].Create(kPageTemplates[i], hwnd());
    if (!pages_[i]) throw std::runtime_error("a wizard page could not be made");
    EnableThemeDialogTexture(pages_[i], ETDT_ENABLE);
    // In the tab order before the buttons.
    SetWindowPos(pages_[i], Item(IDC_WIZARD_PAGE_AREA), area.left, area.top,
                 area.right - area.left, area.bottom - area.top, SWP_NOACTIVATE | SWP_HIDEWINDOW);
  }
  // Tasks start at a whole minute, on a 24-hour clock as their descriptions show it.
  const std::array<std::pair<WizardPage, int>, 4> timePickers = {{{WizardPage::Daily, IDC_DAILY_TIME},
                                                                  {WizardPage::Weekly, IDC_WEEKLY_TIME},
                                                                  {WizardPage::Monthly, IDC_MONTHLY_TIME},
                                                                  {WizardPage::Once, IDC_ONCE_TIME}}};
  for (const auto& [page, id] : timePickers) {
    SendMessageA(Control(page, id), DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>("HH:mm"));
  }
  // Sets the default choices. CheckRadioButton needs each group's ids to be consecutive from first
  // to last, as scheduler_ids.h keeps them.
  CheckRadioButton(pages_[0], IDC_KIND_DAILY, IDC_KIND_LOGON, IDC_KIND_DAILY);
  CheckRadioButton(pages_[1], IDC_DAILY_EVERY_DAY, IDC_DAILY_EVERY, IDC_DAILY_EVERY_DAY);
  SetUpNumber(Control(WizardPage::Daily, IDC_DAILY_DAYS_SPIN), kDaysIntervalRange);
  SetUpNumber(Control(WizardPage::Weekly, IDC_WEEKLY_WEEKS_SPIN), kWeeksIntervalRange);
  CheckRadioButton(pages_[3], IDC_MONTHLY_DAY, IDC_MONTHLY_THE, IDC_MONTHLY_DAY);
  SetUpNumber(Control(WizardPage::Monthly, IDC_MONTHLY_DAY_SPIN), kDayOfMonthRange);
  Fill(Control(WizardPage::Monthly, IDC_MONTHLY_WEEK), kWeekNames);
  Fill(Control(WizardPage::Monthly, IDC_MONTHLY_WEEKDAY), kDayNames);
  // All twelve month boxes start checked; January to December are consecutive ids.
  for (int id = IDC_MONTHLY_JANUARY; id <= IDC_MONTHLY_DECEMBER; ++id) {
    CheckDlgButton(pages_[3], id, BST_CHECKED);
  }
  CheckRadioButton(pages_[5], IDC_ACCOUNT_CURRENT, IDC_ACCOUNT_OTHER, IDC_ACCOUNT_CURRENT);
  ShowPage(WizardPage::Kind);
  KeepConsistent();
  SetTimer(hwnd(), kConsistencyTimer, kConsistencyPeriod, nullptr);
}

void ScheduleWizardDialog::ShowPage(WizardPage page) {
  page_ = page;
  for (size_t i = 0; i < pages_.size(); ++i) {
    ShowWindow(pages_[i], i == static_cast<size_t>(page) ? SW_SHOW : SW_HIDE);
  }
  // Back is off on the first page, and Next becomes Finish on the Account page.
  Enable(Item(IDC_WIZARD_BACK), page != WizardPage::Kind);
  UpdateControlText(Item(IDC_WIZARD_NEXT), page == WizardPage::Account ? "&Finish" : "&Next >");
  KeepConsistent();
  // The page's first control; when that is a choice, the chosen one of its group.
  HWND first = GetNextDlgTabItem(pages_[static_cast<size_t>(page)], nullptr, FALSE);
  // With no checked button in the group, the first tab stop keeps the focus; the walk stops at the
  // first sibling that is not a radio button.
  for (HWND control = first; control && IsRadioButton(control);
       control = GetWindow(control, GW_HWNDNEXT)) {
    if (Checked(control)) {
      first = control;
      break;
    }
  }
  FocusItem(first);
}

void ScheduleWizardDialog::Next() {
  // Numbers are corrected in their fields before CanGoOn judges them, so the user sees the value
  // that is used.
  const WizardChoices choices = ReadChoices(true);
  if (!CanGoOn(page_, choices)) return;
  if (page_ == WizardPage::Account) {
    Finish();
    return;
  }
  ShowPage(NextPage(page_, choices.kind));
}

void ScheduleWizardDialog::Finish() {
  const WizardChoices choices = ReadChoices(true);
  // The account is checked before any scheduler call. On a problem its text is shown, the focus
  // goes to the password, and the wizard stays open.
  const std::string problem = AccountProblem(choices);
  if (!problem.empty()) {
    MessageBoxA(hwnd(), problem.c_str(), "Tavrix", MB_OK | MB_ICONEXCLAMATION);
    FocusItem(Control(WizardPage::Account, IDC_ACCOUNT_PASSWORD));
    return;
  }
  // The task runs this same program from the current folder, shaped by whether the system is of
  // the NT family.
  const TaskProgram program{RunningProgramPath(), CurrentFolder(), IsNtFamily()};
  const ScheduledTask task = WizardTask(robotName_, program, choices, LocalTimeNow());
  // Passing false replaces an existing task of the same name rather than failing.
  const HRESULT result = CreateScheduledTask(task, task.taskName, false);
  // On failure the wizard stays open with the scheduler's error, so the user can change the
  // choices and try again.
  if (FAILED(result)) {
    ShowSchedulerError(hwnd(), result);
    return;
  }
  EndDialog(hwnd(), IDOK);
}

void ScheduleWizardDialog::KeepConsistent() {
  // Reads without correcting numbers, so the timer never rewrites a field while the user types in
  // it.
  const WizardChoices choices = ReadChoices(false);
  Enable(Item(IDC_WIZARD_NEXT), CanGoOn(page_, choices));
  const bool everyNDays = choices.dailyMode == DailyMode::EveryNDays;
  for (int id : {IDC_DAILY_DAYS, IDC_DAILY_DAYS_SPIN, IDC_DAILY_DAYS_LABEL}) {
    Enable(Control(WizardPage::Daily, id), everyNDays);
  }
  const bool byWeek = choices.monthlyMode == MonthlyMode::WeekAndDay;
  for (int id : {IDC_MONTHLY_DAY_NUMBER, IDC_MONTHLY_DAY_SPIN}) {
    Enable(Control(WizardPage::Monthly, id), !byWeek);
  }
  for (int id : {IDC_MONTHLY_WEEK, IDC_MONTHLY_WEEKDAY}) {
    Enable(Control(WizardPage::Monthly, id), byWeek);
  }
  // The ids from the user label to the confirm field are consecutive, so the loop takes all six
  // account controls: three labels and three fields.
  for (int id = IDC_ACCOUNT_USER_LABEL; id <= IDC_ACCOUNT_CONFIRM; ++id) {
    Enable(Control(WizardPage::Account, id), choices.otherAccount);
  }
}

WizardChoices ScheduleWizardDialog::ReadChoices(bool correctNumbers) {
  WizardChoices choices;
  for (size_t i = 0; i < kKindButtons.size(); ++i) {
    // The kind buttons are in ScheduleKind order, so the checked button's index is the kind.
    if (Checked(Control(WizardPage::Kind, kKindButtons[i]))) {
      choices.kind = static_cast<ScheduleKind>(i);
    }
  }
  // The start time and date of the chosen kind's page; start-up and logon take the time now.
  int timeId = 0;
  int dateId = 0;
  // The page that follows Kind for this kind holds its time and date pickers; the Weekly and
  // Monthly pages have no date picker.
  WizardPage page = NextPage(WizardPage::Kind, choices.kind);
  switch (choices.kind) {
    case ScheduleKind::Daily:
      timeId = IDC_DAILY_TIME;
      dateId = IDC_DAILY_DATE;
      break;
    case ScheduleKind::Weekly:
      timeId = IDC_WEEKLY_TIME;
      break;
    case ScheduleKind::Monthly:
      timeId = IDC_MONTHLY_TIME;
      break;
    case ScheduleKind::Once:
      timeId = IDC_ONCE_TIME;
      dateId = IDC_ONCE_DATE;
      break;
    default:
      break;
  }
  if (timeId != 0) {
    const SYSTEMTIME time = PickerTime(Control(page, timeId));
    choices.startHour = time.wHour;
    choices.startMinute = time.wMinute;
  }
  if (dateId != 0) {
    const SYSTEMTIME date = PickerTime(Control(page, dateId));
    choices.startYear = date.wYear;
    choices.startMonth = date.wMonth;
    choices.startDay = date.wDay;
  }

  auto number = [&](WizardPage on, int id, WizardRange range) {
    // With correctNumbers the field is rewritten to its corrected value; otherwise its raw text is
    // taken as typed.
    return correctNumbers ? ReadNumber(Control(on, id), range) : ControlText(Control(on, id));
  };
  if (Checked(Control(WizardPage::Daily, IDC_DAILY_WEEKDAYS))) {
    choices.dailyMode = DailyMode::Weekdays;
  } else if (Checked(Control(WizardPage::Daily, IDC_DAILY_EVERY))) {
    choices.dailyMode = DailyMode::EveryNDays;
  }
  choices.daysInterval = number(WizardPage::Daily, IDC_DAILY_DAYS, kDaysIntervalRange);
  choices.weeksInterval = number(WizardPage::Weekly, IDC_WEEKLY_WEEKS, kWeeksIntervalRange);
  for (size_t i = 0; i < choices.weekdays.size(); ++i) {
    choices.weekdays[i] =
        Checked(Control(WizardPage::Weekly, IDC_WEEKLY_MONDAY + static_cast<int>(i)));
  }
  // The monthly mode is set only for the week-and-day choice; otherwise it keeps the WizardChoices
  // default.
  if (Checked(Control(WizardPage::Monthly, IDC_MONTHLY_THE))) {
    choices.monthlyMode = MonthlyMode::WeekAndDay;
  }
  choices.dayOfMonth = number(WizardPage::Monthly, IDC_MONTHLY_DAY_NUMBER, kDayOfMonthRange);
  // This is the 0-based selection index, so "first" is 0 and "last" is 4.
  choices.whichWeek = static_cast<int>(
      SendMessageA(Control(WizardPage::Monthly, IDC_MONTHLY_WEEK), CB_GETCURSEL, 0, 0));
  choices.weekday = static_cast<int>(
      SendMessageA(Control(WizardPage::Monthly, IDC_MONTHLY_WEEKDAY), CB_GETCURSEL, 0, 0));
  for (size_t i = 0; i < choices.months.size(); ++i) {
    choices.months[i] =
        Checked(Control(WizardPage::Monthly, IDC_MONTHLY_JANUARY + static_cast<int>(i)));
  }
  choices.otherAccount = Checked(Control(WizardPage::Account, IDC_ACCOUNT_OTHER));
  choices.userName = ControlText(Control(WizardPage::Account, IDC_ACCOUNT_USER));
  choices.password = ControlText(Control(WizardPage::Account, IDC_ACCOUNT_PASSWORD));
  choices.confirmPassword = ControlText(Control(WizardPage::Account, IDC_ACCOUNT_CONFIRM));
  return choices;
}

}  // namespace

// Registers the date picker, up-down and standard control classes before the frame and pages are
// created from templates that use them.
bool RunScheduleWizard(HWND owner, const std::string& robotName) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_DATE_CLASSES | ICC_UPDOWN_CLASS |
                                                        ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  ScheduleWizardDialog wizard(robotName);
  return wizard.Run(owner);
}

}  // namespace tavrix
