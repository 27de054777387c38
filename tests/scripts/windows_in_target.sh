#!/usr/bin/env bash
# The window functions for real: with the input target running, tavrix-run.exe runs a robot that
# calls each window function against the target's two windows and collects every value that is
# not the expected one in $FAILURES. Handles and rectangles that only the running target knows
# are filled into the robot from the target's log. Menus are chosen in tests/win32: Wine cannot
# read another program's menus.
# Usage: windows_in_target.sh WINE_EXEC TAVRIX_RUN INPUT_TARGET ROBOT_TEMPLATE
set -euo pipefail
wine_exec="$1"
runner="$2"
target="$3"
template="$4"
source "$(dirname "$0")/target_session.sh" "$wine_exec"
fail() {
  echo "$1"
  cat "$work/run.out" 2>/dev/null || true
  grep -v WM_MOUSEMOVE "$log" || true
  exit 1
}

start_target "$wine_exec" "$target" "input target"

handle() { tr -d '\r' <"$log" | sed -n "s/^handle $1 \([0-9A-F]*\)$/\1/p"; }
rectangle() {
  tr -d '\r' <"$log" | sed -n "s/^window $1 left=\(-*[0-9]*\) top=\(-*[0-9]*\) right=\(-*[0-9]*\) bottom=\(-*[0-9]*\)$/\1 \2 \3 \4/p"
}
read -r edit_left edit_top edit_right edit_bottom <<<"$(rectangle edit)"
read -r second_left second_top second_right second_bottom <<<"$(rectangle second)"
second_size="$((second_right - second_left)),$((second_bottom - second_top))"

robot="$work/robot.txt"
sed -e "s/@MAIN@/$(handle main)/g" -e "s/@SECOND@/$(handle second)/g" \
    -e "s/@CHECK@/$(handle check)/g" \
    -e "s/@EDITLEFT@/$edit_left/g" -e "s/@EDITTOP@/$edit_top/g" \
    -e "s/@EDITRIGHT@/$edit_right/g" -e "s/@EDITBOTTOM@/$edit_bottom/g" \
    -e "s/@SECONDPOS@/$second_left,$second_top,$second_size/g" \
    -e "s/@SECONDSIZE@/$second_size/g" "$template" >"$robot"

"$wine_exec" "$runner" --globals "$robot" >"$work/run.out" 2>&1 || fail "the robot failed"
globals=$(tr -d '\r' <"$work/run.out")
grep -qx '\$FAILURES = ""' <<<"$globals" || fail "unexpected values: $(grep '^\$FAILURES' <<<"$globals")"

# WinKill closed the program through its close message.
wait "$target_pid" || fail "the target did not end cleanly"
target_pid=""
