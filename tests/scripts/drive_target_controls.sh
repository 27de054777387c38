#!/usr/bin/env bash
# Controls for real: with the input target running, tavrix-run.exe runs a robot that drives its
# controls with the control built-ins. Every global the robot set must read as expected, and
# the target's log must show what its controls told it, in the order the robot acted: the
# selection notifications, the tab changes, two clicks of OK, the check box's two clicks, the second
# window coming in front, and then the keys arriving in the main window's second edit control.
# Usage: drive_target_controls.sh WINE_EXEC TAVRIX_RUN INPUT_TARGET ROBOT EXPECTED_GLOBALS
set -euo pipefail
wine_exec="$1"
runner="$2"
target="$3"
robot="$4"
expected="$5"
source "$(dirname "$0")/target_session.sh" "$wine_exec"
fail() {
  echo "$1"
  cat "$work/run.out" 2>/dev/null || true
  grep -v -e WM_MOUSEMOVE -e '^window ' -e '^handle ' "$log" || true
  exit 1
}

start_target "$wine_exec" "$target" "input target"

"$wine_exec" "$runner" --globals "$robot" >"$work/run.out" 2>&1 || fail "the robot failed"
tr -d '\r' <"$work/run.out" >"$work/globals"
while IFS= read -r line; do
  grep -qxF -- "$line" "$work/globals" || fail "missing global: $line"
done <"$expected"

# The log from "ready" on, without the pointer's moves, and the first line matching each
# pattern after the previous one's.
tr -d '\r' <"$log" | sed -n '/^ready$/,$p' | grep -v WM_MOUSEMOVE >"$work/events"
position=0
expect_next() {
  local found
  found=$(awk -v start="$position" -v pattern="$1" 'NR > start && $0 ~ pattern { print NR; exit }' \
    "$work/events")
  [ -n "$found" ] || fail "the target did not log, in order: $1"
  position=$found
}
expect_next ' command id=106 code=1 from=list sel=1 item=Banana$'
expect_next ' command id=106 code=2 from=list sel=1 item=Banana$'
expect_next ' command id=107 code=1 from=combo sel=1 item=Green$'
expect_next ' command id=107 code=9 from=combo sel=1 item=Green$'
expect_next ' tab sel=1$'
expect_next ' tab sel=0$'
expect_next ' clicked id=101$'
expect_next ' clicked id=101$'
expect_next ' clicked id=105$'
expect_next ' clicked id=105$'
expect_next ' activate second$'
after_activation=$position
expect_next '^text2 hello world$'
expect_next '^text2 hello worldxx$'
[ "$(grep -c ' clicked id=101$' "$work/events")" -eq 2 ] || fail "OK was not clicked exactly twice"
# Nothing took the second window's place in front before the keys arrived.
if awk -v from="$after_activation" -v to="$position" \
  'NR > from && NR <= to && / activate / { found = 1 } END { exit !found }' "$work/events"; then
  fail "another window became active before the keys arrived"
fi
exit 0
