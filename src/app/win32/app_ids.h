#pragma once
// Resource and control ids of the program's own windows (app.rc): the main window, the about
// box, the tray menu and the icon.

#define IDI_TAVRIX 131
#define IDB_BACKGROUND 132
#define IDD_MAIN_WINDOW 102
// The buttons' pictures.
#define IDI_RUN 140
#define IDI_SCHEDULE 141
#define IDI_LIVE_UPDATE 142
#define IDI_HELP_BUTTON 143
#define IDI_RECORD 144
#define IDI_ADD 145
#define IDI_EDIT 146
#define IDI_REMOVE 147
#define IDI_SHARE 148
#define IDD_ABOUT 103
#define IDR_TRAY_MENU 104

// The main window.
#define IDC_ROBOT_LIST 1000
#define IDC_RUN 1001
#define IDC_SCHEDULE 1002
#define IDC_LIVE_UPDATE 1003
#define IDC_HELP_BUTTON 1004
#define IDC_RECORD 1005
#define IDC_ADD 1006
#define IDC_EDIT 1007
#define IDC_REMOVE 1008
#define IDC_SHARE 1009

// The about box.
#define IDC_ABOUT_NAME 1101
#define IDC_ABOUT_VERSION 1102
#define IDC_ABOUT_SUPPORT 1103
#define IDC_ABOUT_SALES 1104
#define IDC_ABOUT_WEB 1105

// The tray menu.
#define IDM_SHOW 32771
#define IDM_HIDE 32772
#define IDM_HELP 32773
#define IDM_ABOUT 32774
#define IDM_EXIT 32775
