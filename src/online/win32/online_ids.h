#pragma once
// Template and control ids of the online services' dialogs (online.rc).

// Templates.
#define IDD_LIVE_UPDATE 500
#define IDD_SHARE_ROBOT 501

// The live update's "please wait" text.
#define IDC_UPDATE_TEXT 5000
// The share dialog's view of the share page; its Close button is IDCANCEL, like Esc.
#define IDC_SHARE_VIEW 5001
