#pragma once
// Template and control ids of the recording window (recorder.rc).

#define IDD_RECORDING 300

#define IDC_RECORD_START 3001
#define IDC_RECORD_STOP 3002
#define IDC_MOUSE_ONLY 3003
