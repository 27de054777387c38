#!/usr/bin/env bash
# The editor opened to record: 20 ms after it opens the recording window comes up, always on
# top, with "stop" unavailable. Without tavrix.dll to be found, "start" says so and the window
# stays; closing it with Esc records nothing and the editor comes back. Cancel then discards
# the name and the step given meanwhile: nothing is written.
# Usage: record_mode.sh WINE_EXEC EDITOR_DRIVER EXPECTED_FOLDER
set -euo pipefail
source "$(dirname "$0")/editor_session.sh" "$1" "$2"
fail() {
  echo "record_mode: $1"
  log_lines | grep -v -e '^control ' -e '^row ' | tail -n 40
  exit 1
}

# A folder without the hook library, so that loading it fails.
cd "$work"
start_editor "Add Robot" record
expect_recording_window
shot record-mode
click "$recorder" 3001
answer_message "Failed to load tavrix.dll." Return
keys Escape
expect "^close $recorder "

click 1001
typed "Never saved"
expect '^text 1001 Never saved$'
click_tab 0
click 1101
keys F2
click 1105
expect '^step 1 Key Press <F2>$'
keys Escape
finish_editor cancelled
[ -z "$(ls -A "$scripts")" ] || fail "a cancelled editor wrote: $(ls -A "$scripts")"
