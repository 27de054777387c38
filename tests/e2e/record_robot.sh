#!/usr/bin/env bash
# A robot recorded from real input and played back. The editor opened to record starts the
# recording window; "start", pressed from the keyboard, loads tavrix.dll, and a move and a
# click into the input target and a typed word are recorded; the click on "stop" over the
# recording window is not. The editor
# then holds the recorded steps between two comments, saves them, and the saved robot, run by
# tavrix-run, types the same word into a fresh target.
# Usage: record_robot.sh WINE_EXEC EDITOR_DRIVER HOOK_LIBRARY INPUT_TARGET TAVRIX_RUN
set -euo pipefail
source "$(dirname "$0")/editor_session.sh" "$1" "$2"
hook_library="$3"
input_target="$4"
tavrix_run="$5"
fail() {
  echo "record_robot: $1"
  log_lines | grep -v -e '^control ' -e '^row ' | tail -n 40
  exit 1
}
target_pid=""
stop_target() {
  if [ -n "$target_pid" ]; then
    kill "$target_pid" 2>/dev/null || true
    wait "$target_pid" 2>/dev/null || true
    target_pid=""
  fi
}
trap 'stop_target; scratch_cleanup' EXIT

# The input target, logging to FILE; waits until it is ready.
start_target() {
  "$wine_exec" "$input_target" "$(winepath -w "$1")" >/dev/null 2>&1 &
  target_pid=$!
  wait_until "grep -q '^ready' '$1' 2>/dev/null" || fail "the input target did not start"
}
wait_until() {
  for _ in $(seq 300); do
    if eval "$1"; then return 0; fi
    sleep 0.05
  done
  return 1
}
# The last whole text of the target's edit control.
edit_text() { tr -d '\r' <"$1" | sed -n 's/^text //p' | tail -n 1; }

# The library is found in the current folder, as the program finds it beside itself.
cp "$hook_library" "$work/"
cd "$work"
start_target "$work/target.log"
read -r x y <<<"$(tr -d '\r' <"$work/target.log" | awk '$1 == "window" && $2 == "edit" {
  split($3, l, "="); split($4, t, "="); split($5, r, "="); split($6, b, "=")
  print int((l[2] + r[2]) / 2), int((t[2] + b[2]) / 2) }')"
[ -n "$x" ] || fail "the input target logged no edit control"

start_editor "Add Robot" record
expect_recording_window
shot recording-window
# The space bar presses the focused "start"; the key is up before the hooks are in.
keys space
expect '^focus 3002$'

xdotool mousemove "$x" "$y"
sleep 0.4
xdotool click 1
sleep 0.4
xdotool type --delay 40 "hello"
wait_until '[ "$(edit_text "$work/target.log")" = hello ]' ||
  fail "the typing did not reach the target: $(edit_text "$work/target.log")"
shot recording
click "$recorder" 3002
expect "^close $recorder "

expect '^step 1 Comment: ==== Start recorded actions ====$'
click 1001
typed "Recorded"
expect '^text 1001 Recorded$'
click 1002
keys F8
expect '^text 1002 <F8>$'
click 1003
keys F9
expect '^text 1003 <F9>$'
shot recorded-steps
click 1
finish_editor "saved Recorded"

# The steps as the editor lists them. Pauses of 400 ms come before the click and the typing;
# pauses between keys are under 100 ms unless the machine is slow, so only those two are
# checked, and the other steps exactly.
"$wine_exec" "$tavrix_run" --describe "$scripts/Recorded.txt" >"$work/steps.txt" 2>&1 ||
  fail "tavrix-run could not describe the robot: $(cat "$work/steps.txt")"
steps=$(tr -d '\r' <"$work/steps.txt")
expected="Comment: ==== Start recorded actions ====
Mouse move to $x, $y
Mouse Left Down
Mouse Left Up"
for letter in H E L L O; do
  expected+=$'\n'"Key Down $letter"$'\n'"Key Up $letter"
done
expected+=$'\n'"Comment: ==== End of recorded actions ===="
[ "$(grep -v '^Wait ' <<<"$steps")" = "$expected" ] || fail "recorded steps differ:
$steps"
long_pause_before() {
  grep -B1 -x "$1" <<<"$steps" | head -n 1 |
    awk '$1 == "Wait" && $3 == "milliseconds" && $2 >= 300 && $2 < 5000 { found = 1 }
         END { exit !found }'
}
long_pause_before "Mouse Left Down" || fail "no pause recorded before the click:
$steps"
long_pause_before "Key Down H" || fail "no pause recorded before the typing:
$steps"

# Played back into a fresh target, the robot types the same word.
stop_target
start_target "$work/replay.log"
"$wine_exec" "$tavrix_run" "$scripts/Recorded.txt" >"$work/replay.txt" 2>&1 ||
  fail "the recorded robot failed: $(cat "$work/replay.txt")"
wait_until '[ "$(edit_text "$work/replay.log")" = hello ]' ||
  fail "the replay typed: $(edit_text "$work/replay.log")"
