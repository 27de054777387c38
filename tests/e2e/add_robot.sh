#!/usr/bin/env bash
# A robot made in the "Add Robot" editor with real key presses and clicks: the refusals of
# Delete and Move with nothing selected, of Save without a name and without a start key, and
# of a mouse move to X "abc", each seen in its message box and leaving the focus on the field
# to correct; hotkeys captured by pressing them (typing inserts nothing, Alt+S is a hotkey and
# not the Save button's mnemonic, Tab leaves the field); the repeat options chosen and
# cancelled; steps inserted from every page, keys and mouse alike, including the pointer
# position copied by Ctrl+Alt+P; a step moved and one inserted before the selected step; a
# delete declined and then confirmed. The saved file must equal the expected one byte for
# byte.
# Usage: add_robot.sh WINE_EXEC EDITOR_DRIVER EXPECTED_FOLDER
set -euo pipefail
expected="$3/add_robot.expected"
source "$(dirname "$0")/editor_session.sh" "$1" "$2"
fail() {
  echo "add_robot: $1"
  log_lines | grep -v -e '^control ' -e '^row ' | tail -n 40
  exit 1
}

start_editor "Add Robot" add
expect '^focus 1001$'
shot add-opened

# Nothing is selected in the empty list.
click 1008
answer_message "No item selected, please select one item from list above to delete." Return
click 1009
answer_message "No item selected, please select one item from list above." Return

# Save refuses a robot without a name, then one whose start key is still None.
click 1
answer_message "Robot name is empty. Please enter robot name." Return
expect '^focus 1001$'
typed "Demo robot"
expect '^text 1001 Demo robot$'
click 1
answer_message "Robot's Start/End Hotkey is not set. Please set the start/End Hotkey for robot." Return
expect '^focus 1002$'

# The hotkey fields show the keys pressed in them.
typed "xy"
expect '^text 1002 Y$'
keys alt+s
expect '^text 1002 Alt \+ S$'
keys ctrl+shift+m
expect '^text 1002 Ctrl \+ Shift \+ M$'
keys Tab
expect '^focus 1003$'
keys F9
expect '^text 1003 <F9>$'
keys Tab
expect '^focus 1004$'
typed "Made in the editor test"
expect '^text 1004 Made in the editor test$'

# Repeat options: three times; then "until" chosen and cancelled changes nothing.
click 1005
expect_window "Robot Repeat Options"
repeat=$serial
expect '^text 1503 1$'
shot repeat-options
click "$repeat" 1503
keys Up Up
expect '^text 1503 3$'
keys Return
expect_each "^close $repeat " '^text 1006 Run 3 times$'
click 1005
expect_window "Robot Repeat Options"
repeat=$serial
expect '^text 1503 1$'
click "$repeat" 1502
keys Escape
expect "^close $repeat "

# Key input page: Key Down A twice, then Key Press <F5> by keyboard alone (Enter on the
# focused Insert Action inserts, it does not save; in the key field Enter is a key like any).
click 1101
keys shift+a
expect '^text 1101 A$'
keys Tab
expect '^focus 1102$'
keys Down
expect '^text 1102 Key Down$'
keys Tab
expect '^focus 1103$'
keys Up
expect '^text 1103 2$'
click 1105
expect '^step 1 Key Down A, 2 times$'
click 1101
keys Return
expect '^text 1101 <Enter>$'
keys F5
expect '^text 1101 <F5>$'
keys Tab Up Tab Down
expect '^text 1103 1$'
keys Tab Return
expect '^step 2 Key Press <F5>$'
shot add-key-page

# Mouse clicks page: a double click twice; a move to where the pointer was when Ctrl+Alt+P
# was pressed; a move to X "abc" refused.
click_tab 1
click 1202
keys End BackSpace
typed 2
expect '^text 1202 2$'
keys shift+Tab Down Down
expect '^text 1201 Double Click$'
click 1204
expect '^step 3 Mouse Double Click, 2 times$'
xdotool mousemove 640 960
expect_each '^text 1208 640$' '^text 1209 960$'
keys ctrl+alt+p
expect_each '^text 1205 640$' '^text 1206 960$'
shot add-mouse-page
click 1207
expect '^step 4 Mouse move to 640, 960$'
click 1205
keys End BackSpace BackSpace BackSpace
typed abc
expect '^text 1205 abc$'
click 1207
answer_message "X must be a whole number of screen pixels, for example 250, or -40 left of the main screen." Return
expect '^focus 1205$'

# Other input page: every kind of step it makes.
click_tab 2
click 1301
keys End BackSpace
typed 5
keys Tab Down
expect '^text 1303 seconds$'
click 1304
expect '^step 5 Wait 5 seconds$'
click 1305
typed "hello world"
click 1306
expect '^step 6 Input text hello world$'
click 1307
typed Again
click 1308
expect '^step 7 TAG Again$'
keys Tab Down
expect '^text 1309 Again$'
keys Tab space
expect '^step 8 Switch to TAG Again$'
click 1311
keys Up Up
expect '^text 1311 3$'
click 1313
expect '^step 9 Start loop1, loop 3 times$'
click 1314
expect '^step 10 End loop block$'
shot add-other-page

# Record page: "Start Record" opens the recording window; closed without "stop" it inserts
# nothing.
click_tab 3
shot add-record-page
click 1401
expect_recording_window
keys Escape
expect "^close $recorder "

# The step list: Move Down, Move Up at the top (nothing happens), an insert before the
# selected step, which stays selected one further down with the list focused; a delete
# declined, then confirmed.
click_step 2
expect '^steps 10 selected 2$'
click 1010
expect '^steps 10 selected 3$'
click_step 1
expect '^steps 10 selected 1$'
click 1009
click_step 5
expect '^steps 10 selected 5$'
click_tab 2
click 1301
keys End BackSpace
typed 200
keys Tab Up
expect '^text 1303 milliseconds$'
click 1304
expect_each '^steps 11 selected 6$' '^step 6 Wait 5 seconds$' '^focus 1007$'
click 1008
answer_message "Are you sure you want to delete the selected robot action?" n
click 1008
answer_message "Are you sure you want to delete the selected robot action?" y
expect '^steps 10 selected 6$'
expect '^step 6 Input text hello world$'
shot add-steps

click 1
finish_editor "saved Demo robot"
cmp "$expected" "$scripts/Demo robot.txt" ||
  fail "the saved robot differs: $(od -c "$scripts/Demo robot.txt" | head -c 3000)"
