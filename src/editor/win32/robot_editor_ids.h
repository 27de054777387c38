#pragma once
// Template and control ids of the robot editor's dialogs (robot_editor.rc). Control ids are
// unique across the editor and its pages, so that each names one control.

// Templates.
#define IDD_ROBOT_EDITOR 200
#define IDD_KEY_PAGE 201
#define IDD_MOUSE_PAGE 202
#define IDD_OTHER_PAGE 203
#define IDD_RECORD_PAGE 204
#define IDD_REPEAT_OPTIONS 205

// The editor: robot information, the step list and its buttons, the pages.
#define IDC_NAME 1001
#define IDC_START_KEY 1002
#define IDC_END_KEY 1003
#define IDC_DESCRIPTION 1004
#define IDC_REPEAT_OPTIONS 1005
#define IDC_REPEAT_TEXT 1006
#define IDC_STEPS 1007
#define IDC_DELETE 1008
#define IDC_MOVE_UP 1009
#define IDC_MOVE_DOWN 1010
#define IDC_PAGES 1011

// Key input page.
#define IDC_KEY_TO_PRESS 1101
#define IDC_PRESS_OPTIONS 1102
#define IDC_PRESS_COUNT 1103
#define IDC_PRESS_SPIN 1104
#define IDC_KEY_INSERT 1105

// Mouse clicks page.
#define IDC_CLICK_OPTIONS 1201
#define IDC_CLICK_COUNT 1202
#define IDC_CLICK_SPIN 1203
#define IDC_CLICK_INSERT 1204
#define IDC_MOVE_X 1205
#define IDC_MOVE_Y 1206
#define IDC_MOVE_INSERT 1207
#define IDC_POINT_X 1208
#define IDC_POINT_Y 1209

// Other input page.
#define IDC_WAIT_COUNT 1301
#define IDC_WAIT_SPIN 1302
#define IDC_WAIT_UNIT 1303
#define IDC_WAIT_INSERT 1304
#define IDC_INPUT_TEXT 1305
#define IDC_TEXT_INSERT 1306
#define IDC_TAG_NAME 1307
#define IDC_TAG_INSERT 1308
#define IDC_SWITCH_TAG 1309
#define IDC_SWITCH_INSERT 1310
#define IDC_LOOP_COUNT 1311
#define IDC_LOOP_SPIN 1312
#define IDC_LOOP_START 1313
#define IDC_LOOP_END 1314

// Record page.
#define IDC_START_RECORD 1401

// Repeat options dialog.
// The two choices are neighbours, as CheckRadioButton wants them.
#define IDC_REPEAT_TIMES 1501
#define IDC_REPEAT_UNTIL 1502
#define IDC_REPEAT_COUNT 1503
#define IDC_REPEAT_SPIN 1504
