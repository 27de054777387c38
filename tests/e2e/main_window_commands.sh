#!/usr/bin/env bash
# The main window's buttons and list as a person uses them: Run Robot without a selected row
# says so; Help asks the shell for the manual beside the program; clicks on the Name header
# sort the rows up and down; a selected row's robot runs from Run Robot; Add Robot, by its
# Alt+A, minimises the window and opens the editor with every robot key withdrawn, and
# cancelling it restores the window and the keys; Remove Robot asks, and Yes deletes the robot's row and file.
# Usage: main_window_commands.sh WINE_EXEC TAVRIX_EXE WINDOW_PROBE
set -euo pipefail
test_name=main_window_commands
source "$(dirname "$0")/program_session.sh" "$1" "$2" "$3"

robot Beta "Ctrl + Shift + 7" "Ctrl + Shift + 8" 1 0 "$(append beta.txt ran)"
robot Alpha "Ctrl + Shift + 5" "Ctrl + Shift + 6" 1 0 "$(append alpha.txt ran)"

# Where the probe saw something: KIND and ID ("button 1001", "column 1"); "x y".
where() { probe list | awk -v kind="$1" -v id="$2" '$1 == kind && $2 == id { print $3, $4 }'; }
click_at() {
  local x y
  read -r x y <<<"$1"
  [ -n "$x" ] || fail "nothing to click"
  xdotool mousemove "$x" "$y" click 1
}
# The names of the rows in order, one line.
names() { probe list | awk '$1 == "row" { printf "%s ", $6 }'; }
# The centre of a row's name: right of its check box.
row_name() { probe list | awk -v name="$1" '$1 == "row" && $6 == name { print $4 + 50, $5 }'; }
message_shown() { probe message | grep -qxF "message $1"; }
answer() {
  wait_for message_shown "$1" || fail "no message: $1"
  wait_display_focus Tavrix owned || fail "the message did not take the focus: $1"
  keys "$2"
  wait_for eval '! probe message >/dev/null' || fail "the message stayed: $1"
}

xdotool mousemove 640 900
cd "$work"
"$wine_exec" "$work/Tavrix.exe" >/dev/null 2>&1 &
program_pid=$!
started=$(date +%s.%N)
wait_for eval 'probe list | grep -q "^row 1 "' || fail "the list has not two rows"

click_at "$(where button 1001)"
answer "No robot selected! Please select a robot from list above to run." Return

# Help opens the manual beside the program; Wine's fresh prefix has no program for .html
# pages, so the shell refuses and the message names the page it was asked for.
click_at "$(where button 1004)"
answer "Unable to load web $(winepath -w "$work")\Help\introduction.html." Return

# Clicks on the header further apart than a double click; the folder may list either first.
click_at "$(where column 1)"
wait_for eval '[ "$(names)" = "Alpha Beta " ]' || fail "not sorted up by name: $(names)"
sleep 0.6
click_at "$(where column 1)"
wait_for eval '[ "$(names)" = "Beta Alpha " ]' || fail "not sorted down by name: $(names)"
sleep 0.6
click_at "$(where column 1)"
wait_for eval '[ "$(names)" = "Alpha Beta " ]' || fail "not sorted up again: $(names)"
shot sorted-up

click_at "$(row_name Alpha)"
click_at "$(where button 1001)"
wait_for at_least "$work/out/alpha.txt" ran 1 || fail "Run Robot did not run the selected Alpha"
[ ! -e "$work/out/beta.txt" ] || fail "Run Robot ran Beta"

keys alt+a
wait_for xdotool search --onlyvisible --name '^Add Robot$' >/dev/null || fail "Alt+A opened no editor"
wait_for eval 'probe list | grep -qx "iconic 1"' || fail "the window is not minimised"
probe hotkey 6 0x37 >/dev/null || fail "Beta's start key is registered while the editor is open"
shot add-robot-open
keys Escape
wait_for eval '! xdotool search --onlyvisible --name "^Add Robot\$" >/dev/null' ||
  fail "the editor stayed open"
wait_for eval 'probe list | grep -qx "iconic 0"' || fail "the window is not restored"
probe hotkey 6 0x37 >/dev/null && fail "Beta's start key is not registered again"

click_at "$(row_name Alpha)"
click_at "$(where button 1008)"
answer "Are you sure you want to delete the selected robot?" y
wait_for eval '[ "$(names)" = "Beta " ]' || fail "Alpha's row is still listed: $(names)"
[ ! -e "$work/script/Alpha.txt" ] || fail "Alpha's file is still there"
probe hotkey 6 0x35 >/dev/null || fail "the removed Alpha's start key is still taken"
echo "$test_name: all checks passed in $(echo "$(date +%s.%N) - $started" | bc) s"
