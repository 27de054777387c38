#!/usr/bin/env bash
# Tavrix.exe started with a run request as the first instance: its window shows, hides, and the
# robot runs; the program stays with its keys registered. A request for a row of the list, as
# an older instance sends it, runs that row's robot. The tray menu of the hidden program offers
# Show; its Exit quits at once, without the quit question, with exit code 18 and the keys freed.
# Usage: first_start_request.sh WINE_EXEC TAVRIX_EXE WINDOW_PROBE
set -euo pipefail
test_name=first_start_request
source "$(dirname "$0")/program_session.sh" "$1" "$2" "$3"

robot Writer "Ctrl + Shift + 7" "Ctrl + Shift + 8" 1 0 "$(append writer.txt start)"$'\r\nWAIT(300)\r\n'"$(append writer.txt end)"
robot Other "Ctrl + Shift + 5" "Ctrl + Shift + 6" 1 0 "$(append other.txt ran)"

xdotool mousemove 640 900
cd "$work"
"$wine_exec" "$work/Tavrix.exe" -A WRITER >/dev/null 2>&1 &
program_pid=$!
started=$(date +%s.%N)
wait_for at_least "$work/out/writer.txt" end 1 || fail "Writer did not run on the command line's request"
wait_for eval 'probe list | grep -qx "window 0"' || fail "the window is not hidden after the run"
[ ! -e "$work/out/other.txt" ] || fail "another robot ran"
probe hotkey 6 0x37 >/dev/null && fail "Writer's start key is not registered"
echo "run on the command line's request after $(echo "$(date +%s.%N) - $started" | bc) s"

# A request by row runs the robot shown in that row, wherever the folder listed it.
row=$(probe list | awk '$1 == "row" && $6 == "Other" { print $2 }')
[ -n "$row" ] || fail "no row for Other"
probe row-request "$row"
[ "$(lines_in "$work/out/other.txt" ran)" -eq 1 ] || fail "the request for row $row did not run Other"
[ "$(lines_in "$work/out/writer.txt" end)" -eq 1 ] || fail "the request for row $row ran Writer"

# The hidden program's tray menu offers Show Tavrix (seen in the screenshot); a click elsewhere
# closes it. Once a left click has shown the window, the menu (Hide Tavrix, Show Help, About
# Tavrix, Exit Tavrix) is in front and takes keys: its Exit quits without a question.
probe tray 516
sleep 0.5
shot tray-menu-hidden
xdotool mousemove 200 200 click 1
probe tray 513
wait_for eval 'probe list | grep -qx "window 1"' || fail "the tray's left click did not show the window"
xdotool mousemove 640 900
probe tray 516
sleep 0.5
keys Down Down Down Down Return
status=0
for _ in $(seq 200); do
  kill -0 "$program_pid" 2>/dev/null || break
  probe message >/dev/null && fail "Exit asked a question"
  sleep 0.05
done
kill -0 "$program_pid" 2>/dev/null && fail "the tray menu's Exit did not quit"
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 18 ] || fail "exit code $status instead of 18"
probe hotkey 6 0x37 >/dev/null || fail "Writer's start key is still taken after Exit"
probe hotkey 6 0x36 >/dev/null || fail "Other's end key is still taken after Exit"
echo "$test_name: all checks passed in $(echo "$(date +%s.%N) - $started" | bc) s"
