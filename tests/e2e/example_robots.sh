#!/usr/bin/env bash
# The example robots a fresh install brings, run by tavrix-run under Wine as a user would start
# them: the countdown's tag, jump and loop; the greeting typed into a Notepad it opens; the
# wait for that Notepad, which then moves it; and the two robots that only compute.
# Usage: example_robots.sh WINE_EXEC TAVRIX_RUN EXAMPLES_FOLDER
set -euo pipefail
wine_exec="$1"
tavrix_run="$2"
examples="$3"
source "$(dirname "$0")/scratch_session.sh" "$wine_exec" "$(dirname "$tavrix_run")/tests/support"

fail() {
  echo "example_robots: $1"
  exit 1
}
# Runs a robot file with --globals; its globals go to $globals.
globals=""
run_robot() {
  "$wine_exec" "$tavrix_run" --globals "$1" >"$work/out.txt" 2>"$work/err.txt" ||
    fail "$(basename "$1") failed: $(cat "$work/err.txt")"
  globals=$(tr -d '\r' <"$work/out.txt")
}
global_is() { grep -qxF "$1" <<<"$globals" || fail "no '$1' among:
$globals"; }
# A robot of its own lines, for looking at Notepad from outside.
helper_robot() {
  { printf '[General]\r\nName=helper\r\nStartKey=None\r\nEndKey=<F11>\r\nDescription=\r\n'
    printf 'Enable=1\r\nRepeatOption=0\r\nRepeatTimes=1\r\n[Script]\r\n'
    printf '%s\r\n' "$@"; } >"$work/helper.txt"
  run_robot "$work/helper.txt"
}
cleanup_notepad() { helper_robot 'WinKill("Untitled - Notepad")' >/dev/null 2>&1 || true; }
trap 'cleanup_notepad; scratch_cleanup' EXIT

run_robot "$examples/Countdown with tags.txt"
global_is '$LOG = "3.3.2.2.1.1."'
global_is '$ROUND = 0'

run_robot "$examples/Invoice totals.txt"
global_is '$SUMMARY = "Subtotal 139.9, discount 5%, total 132.905"'
run_robot "$examples/Machine note.txt"
grep -q '^\$NOTE = "20[0-9][0-9]-' <<<"$globals" || fail "no dated note: $globals"

xdotool mousemove 640 900
run_robot "$examples/Notepad greeting.txt"
global_is '$OPENED = 1'
# Notepad's text with its line ends shown as "|". The keys reach Notepad's queue before the
# robot ends, but Notepad takes them in at its own pace, so its text is read until it is whole.
greeting='^\$TEXT = "Hello from Tavrix!\|It is [0-9]{1,2}:[0-9]{2} here\.\|"$'
for _ in $(seq 25); do
  helper_robot '$text = StringReplace(ControlGetText("Untitled - Notepad", "", "Edit1"), @CRLF, "|")'
  grep -qE "$greeting" <<<"$globals" && break
  sleep 0.2
done
grep -qE "$greeting" <<<"$globals" || fail "Notepad holds: $globals"

run_robot "$examples/Wait for Notepad.txt"
global_is '$FOUND = 1'
global_is '$REPORT = "Notepad is at 20, 20"'
