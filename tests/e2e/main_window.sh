#!/usr/bin/env bash
# Tavrix.exe started from a program folder of robots, used as a person uses it. One start serves
# every check: the window lists the robots with their check states; a start key runs its robot
# on a thread of its own and a second press while it runs starts nothing; a disabled robot's
# keys are not registered; an end key stops a robot that repeats until stopped; a second start
# with "-a" and the name in other letter case has the first instance run it, and ends once it
# has; the tray icon brings the hidden window back and opens its menu and the about box; a click
# on a check box writes Enable=0 and frees the robot's keys; the quit question's No keeps the
# program and its keys, Yes ends it with exit code 18 and frees every key.
# Usage: main_window.sh WINE_EXEC TAVRIX_EXE WINDOW_PROBE
set -euo pipefail
test_name=main_window
source "$(dirname "$0")/program_session.sh" "$1" "$2" "$3"

# The hotkeys: Ctrl+Shift and a digit (modifiers 6 for the probe, the digit's virtual key).
# Writer writes "start", waits and writes "end"; Looper writes "tick" until stopped; Sleeper
# is disabled.
robot Writer "Ctrl + Shift + 7" "Ctrl + Shift + 8" 1 0 "$(append writer.txt start)"$'\r\nWAIT(1500)\r\n'"$(append writer.txt end)"
robot Looper "Ctrl + Shift + 5" "Ctrl + Shift + 6" 1 1 "$(append looper.txt tick)"$'\r\nWAIT(100)'
robot Sleeper "Ctrl + Shift + 4" "Ctrl + Shift + 3" 0 0 "$(append sleeper.txt woke)"

xdotool mousemove 640 900
cd "$work"
"$wine_exec" "$work/Tavrix.exe" >/dev/null 2>&1 &
program_pid=$!
started=$(date +%s.%N)
wait_for xdotool search --onlyvisible --name '^Tavrix$' >/dev/null || fail "no window Tavrix"
wait_for eval 'probe list | grep -q "^row 2 "' || fail "the list has not three rows"
listing=$(probe list)
for row in "1 Looper" "0 Sleeper" "1 Writer"; do
  grep -Eq "^row [0-9] ${row% *} [0-9]+ [0-9]+ ${row#* }\$" <<<"$listing" ||
    fail "no row checked=${row% *} for ${row#* }"
done
echo "window with its robots after $(echo "$(date +%s.%N) - $started" | bc) s"
shot main-window

# Enabled robots' keys are taken, a disabled robot's are free.
probe hotkey 6 0x37 >/dev/null && fail "Writer's start key is not registered"
probe hotkey 6 0x34 >/dev/null || fail "the disabled Sleeper's start key is registered"

# A start key runs its robot once; pressing it again while it runs starts nothing.
keys ctrl+shift+7
wait_for at_least "$work/out/writer.txt" start 1 || fail "Writer's start key ran nothing"
keys ctrl+shift+7
wait_for at_least "$work/out/writer.txt" end 1 || fail "Writer did not finish"
[ "$(lines_in "$work/out/writer.txt" start)" -eq 1 ] || fail "a second press started another run"

# The disabled robot's key does nothing; the looper runs until its end key.
keys ctrl+shift+4 ctrl+shift+5
wait_for at_least "$work/out/looper.txt" tick 3 || fail "Looper did not start"
[ ! -e "$work/out/sleeper.txt" ] || fail "the disabled Sleeper ran"
keys ctrl+shift+6
stopped() {
  local before
  before=$(lines_in "$work/out/looper.txt" tick)
  sleep 0.4
  [ "$(lines_in "$work/out/looper.txt" tick)" -eq "$before" ]
}
wait_for stopped || fail "Looper's end key did not stop it"
# The runner is free again: Writer runs a second time.
keys ctrl+shift+7
wait_for at_least "$work/out/writer.txt" end 2 || fail "no run after the end key"

# A second start asks the first instance to run a robot by name in any letter case; it ends
# once the robot has run, and the first instance's window is hidden.
second_started=$(date +%s.%N)
"$wine_exec" "$work/Tavrix.exe" -a wRiTeR >/dev/null 2>&1 || true
[ "$(lines_in "$work/out/writer.txt" end)" -eq 3 ] ||
  fail "the second start ended before Writer ran in the first instance"
echo "second start handled in $(echo "$(date +%s.%N) - $second_started" | bc) s"
probe list | grep -qx 'window 0' || fail "the window is visible after the run request"

# The tray icon: a left click shows the window again, a right click opens the menu, whose
# About item opens the about box.
probe tray 513
wait_for eval 'probe list | grep -qx "window 1"' || fail "the tray's left click did not show the window"
probe tray 516
sleep 0.5
shot tray-menu
keys Down Down Down Return
wait_for xdotool search --onlyvisible --name '^About Tavrix$' >/dev/null || fail "no about box"
shot about-box
keys Return
wait_for eval '! xdotool search --onlyvisible --name "^About Tavrix\$" >/dev/null' ||
  fail "the about box stayed open"

# A real click on Writer's check box disables it: its file says so and its keys are free.
read -r x y <<<"$(probe list | awk '$1 == "row" && $6 == "Writer" { print $4, $5 }')"
[ -n "$x" ] && [ "$x" -ge 0 ] || fail "no check box for Writer"
xdotool mousemove "$x" "$y" click 1
wait_for grep -q '^Enable=0' "$work/script/Writer.txt" || fail "Writer's file not saved with Enable=0"
wait_for probe hotkey 6 0x37 >/dev/null || fail "the disabled Writer's start key is still taken"
probe list | grep -Eq '^row [0-9] 0 [0-9]+ [0-9]+ Writer$' || fail "Writer's row is still checked"
shot unchecked

# The quit question: No keeps the program and its keys, Yes ends it with exit code 18.
question='You will not be able to run robots by hotkey if you quit Tavrix.|You can run Tavrix in system tray by right click tray icon and select '"'"'Hide Tavrix'"'"'.||Are you sure you want to quit Tavrix?'
main_id=$(xdotool search --onlyvisible --name '^Tavrix$' | head -n 1)
xdotool windowactivate --sync "$main_id" 2>/dev/null || true
keys Escape
wait_for eval 'probe message | grep -qxF "message $question"' || fail "no quit question"
shot quit-question
keys n
wait_for eval '! probe message >/dev/null' || fail "the quit question stayed"
kill -0 "$program_pid" || fail "No ended the program"
probe hotkey 6 0x35 >/dev/null && fail "No let go of Looper's start key"
xdotool windowactivate --sync "$main_id" 2>/dev/null || true
keys Escape
wait_for eval 'probe message | grep -qxF "message $question"' || fail "no quit question the second time"
keys y
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 18 ] || fail "exit code $status instead of 18"
probe hotkey 6 0x35 >/dev/null || fail "Looper's start key is still taken after quitting"
probe hotkey 6 0x36 >/dev/null || fail "Looper's end key is still taken after quitting"
echo "$test_name: all checks passed in $(echo "$(date +%s.%N) - $started" | bc) s"
