#!/usr/bin/env bash
# Keys sent for real: the input target program runs with its edit control focused, tavrix-run.exe
# runs robots one after the other that type into it with SEND, KEYSEND, KEYDOWN and KEYUP, and
# the edit control's text must end up as expected.
# Usage: type_into_target.sh WINE_EXEC TAVRIX_RUN INPUT_TARGET EXPECTED_TEXT_FILE ROBOT...
set -euo pipefail
wine_exec="$1"
runner="$2"
target="$3"
expected=$(cat "$4")
shift 4
source "$(dirname "$0")/target_session.sh" "$wine_exec"
fail() {
  echo "$1"
  exit 1
}

start_target "$wine_exec" "$target" "input target"

for robot in "$@"; do
  "$wine_exec" "$runner" "$robot" >"$work/run.out" 2>&1 || { cat "$work/run.out"; exit 1; }
done

# The last keys reach the edit control some time after SendInput returns: milliseconds after
# a few keys, seconds after hundreds sent without pauses, each of which the target logs.
text=""
for _ in $(seq 150); do
  text=$(grep '^text ' "$log" | tail -n 1 | sed 's/^text //' | tr -d '\r')
  [ "$text" = "$expected" ] && exit 0
  sleep 0.1
done
echo "expected: $expected"
echo "typed:    $text"
cat "$log"
exit 1
