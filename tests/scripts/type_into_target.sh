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
source "$(dirname "$wine_exec")/wine-env.sh"
work=$(mktemp -d)
target_pid=""
cleanup() {
  if [ -n "$target_pid" ]; then
    kill "$target_pid" 2>/dev/null || true
    wait "$target_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

log="$work/target.log"
"$wine_exec" "$target" "$(winepath -w "$log" 2>/dev/null)" >/dev/null 2>&1 &
target_pid=$!
for _ in $(seq 100); do
  grep -q '^ready' "$log" 2>/dev/null && break
  sleep 0.1
done
grep -q '^ready' "$log" || { echo "the input target did not start"; exit 1; }

for robot in "$@"; do
  "$wine_exec" "$runner" "$robot" >"$work/run.out" 2>&1 || { cat "$work/run.out"; exit 1; }
done

# The last keys reach the edit control a few milliseconds after SendInput returns.
text=""
for _ in $(seq 30); do
  text=$(grep '^text ' "$log" | tail -n 1 | sed 's/^text //' | tr -d '\r')
  [ "$text" = "$expected" ] && exit 0
  sleep 0.1
done
echo "expected: $expected"
echo "typed:    $text"
cat "$log"
exit 1
