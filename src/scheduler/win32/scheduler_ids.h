#pragma once
// Template and control ids of the scheduler's dialogs (scheduler.rc): the "Schedule Robot"
// wizard, its pages and the task dialog. Control ids are unique across all of them.

// Templates.
#define IDD_SCHEDULE_WIZARD 400
#define IDD_WIZARD_KIND 401
#define IDD_WIZARD_DAILY 402
#define IDD_WIZARD_WEEKLY 403
#define IDD_WIZARD_MONTHLY 404
#define IDD_WIZARD_ONCE 405
#define IDD_WIZARD_ACCOUNT 406
#define IDD_TASK_DIALOG 410

// The wizard's frame: where the pages go and its buttons.
#define IDC_WIZARD_PAGE_AREA 4001
#define IDC_WIZARD_BACK 4002
#define IDC_WIZARD_NEXT 4003

// Kind page: the six choices in order, neighbours as CheckRadioButton wants them.
#define IDC_KIND_DAILY 4101
#define IDC_KIND_WEEKLY 4102
#define IDC_KIND_MONTHLY 4103
#define IDC_KIND_ONCE 4104
#define IDC_KIND_STARTUP 4105
#define IDC_KIND_LOGON 4106

// Daily page.
#define IDC_DAILY_TIME 4201
#define IDC_DAILY_EVERY_DAY 4202
#define IDC_DAILY_WEEKDAYS 4203
#define IDC_DAILY_EVERY 4204
#define IDC_DAILY_DAYS 4205
#define IDC_DAILY_DAYS_SPIN 4206
#define IDC_DAILY_DAYS_LABEL 4207
#define IDC_DAILY_DATE 4208

// Weekly page: the days Monday to Sunday in order.
#define IDC_WEEKLY_TIME 4301
#define IDC_WEEKLY_WEEKS 4302
#define IDC_WEEKLY_WEEKS_SPIN 4303
#define IDC_WEEKLY_MONDAY 4304
#define IDC_WEEKLY_SUNDAY 4310

// Monthly page: the months January to December in order.
#define IDC_MONTHLY_TIME 4401
#define IDC_MONTHLY_DAY 4402
#define IDC_MONTHLY_THE 4403
#define IDC_MONTHLY_DAY_NUMBER 4404
#define IDC_MONTHLY_DAY_SPIN 4405
#define IDC_MONTHLY_WEEK 4406
#define IDC_MONTHLY_WEEKDAY 4407
#define IDC_MONTHLY_JANUARY 4410
#define IDC_MONTHLY_DECEMBER 4421

// One time only page.
#define IDC_ONCE_TIME 4501
#define IDC_ONCE_DATE 4502

// Account page.
#define IDC_ACCOUNT_CURRENT 4601
#define IDC_ACCOUNT_OTHER 4602
#define IDC_ACCOUNT_USER_LABEL 4603
#define IDC_ACCOUNT_USER 4604
#define IDC_ACCOUNT_PASSWORD_LABEL 4605
#define IDC_ACCOUNT_PASSWORD 4606
#define IDC_ACCOUNT_CONFIRM_LABEL 4607
#define IDC_ACCOUNT_CONFIRM 4608

// Task dialog.
#define IDC_TASK_LIST 4701
#define IDC_TASK_MODIFY 4702
#define IDC_TASK_DELETE 4703
