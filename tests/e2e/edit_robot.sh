#!/usr/bin/env bash
# A robot whose file holds hand-written lines, changed in the "Edit Robot" editor with real
# key presses and clicks. The editor opens with the robot's fields, repeat setting and steps,
# the hand-written lines shown as script lines in grey text; Save refuses an end key of Shift
# alone, a start key that another robot holds and a start key equal to the end key, each seen
# in its message box and leaving the focus on the field to correct. A key press inserted before
# the hand-written EndIf is saved, and every hand-written line is saved exactly as it was.
# Usage: edit_robot.sh WINE_EXEC EDITOR_DRIVER EXPECTED_FOLDER
set -euo pipefail
expected="$3/edit_robot.expected"
source "$(dirname "$0")/editor_session.sh" "$1" "$2"
fail() {
  echo "edit_robot: $1"
  log_lines | grep -v -e '^control ' -e '^row ' | tail -n 40
  exit 1
}
cp "$3/edit_robot/Hand made.txt" "$3/edit_robot/Other.txt" "$scripts/"

start_editor "Edit Robot" edit "Hand made"
expect_each '^text 1001 Hand made$' '^text 1002 Ctrl \+ <F2>$' '^text 1003 <F11>$' \
  '^text 1004 Written by hand$' '^text 1006 Run until pressing end key$' '^steps 5 selected 0$'
expect '^step 1 Script line: \$x = 1$'
expect '^step 2 Script line: If \$x Then$'
expect '^step 3 Mouse Left Click$'
expect '^step 4 Script line: EndIf$'
expect '^step 5 Wait 1500 milliseconds$'
shot edit-opened

# Hand-written lines are drawn in the grey of unavailable text, actions are not.
grey=$(system_colour greytext)
black=$(system_colour windowtext)
expect_row_colour 2 "$grey" "$black"
expect_row_colour 3 "$black" "$grey"

# Refused saves.
click 1003
keys shift
expect '^text 1003 Shift \+ $'
click 1
answer_message "You can not specify key 'Shift + ' as Start or End Hotkey.\n\nPlease specify Start or End Hotkey like something below:\n'Ctrl + Shift + Alt + M', 'Ctrl + K', 'Ctrl + Shift + 9' or <F2>" Return
expect '^focus 1003$'
keys F11
expect '^text 1003 <F11>$'
click 1002
keys ctrl+k
expect '^text 1002 Ctrl \+ K$'
click 1
answer_message "Start hotkey you specified for this robot has been taken by another robot.\n\nYou may try to use different hotkeys like:\n'Ctrl + Shift + Alt + M', 'Ctrl + K', 'Ctrl + Shift + 9'" Return
expect '^focus 1002$'
keys F11
expect '^text 1002 <F11>$'
click 1
answer_message "Start Hotkey and End Hotkey can not be same.\nPlease use different key for Start Hotkey and End Hotkey." Return
expect '^focus 1002$'
keys ctrl+F2
expect '^text 1002 Ctrl \+ <F2>$'

# A key press before the hand-written EndIf.
click_step 4
expect '^steps 5 selected 4$'
click 1101
keys space
expect '^text 1101 <Space>$'
click 1105
expect_each '^steps 6 selected 5$' '^step 4 Key Press <Space>$' '^focus 1007$'
shot edit-inserted

click 1
finish_editor "saved Hand made"
cmp "$expected" "$scripts/Hand made.txt" ||
  fail "the saved robot differs: $(od -c "$scripts/Hand made.txt" | head -c 3000)"
