#!/usr/bin/env bash
# The clipboard across programs: one tavrix-run.exe puts a text on the clipboard and ends; a
# second one, a separate process, reads the same text back.
# Usage: clipboard_round_trip.sh WINE_EXEC TAVRIX_RUN
set -euo pipefail
wine_exec="$1"
runner="$2"
source "$(dirname "$wine_exec")/wine-env.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$1"
  cat "$work"/*.out 2>/dev/null || true
  exit 1
}

robot() {
  cat >"$work/$1.txt" <<ROBOT
[General]
Name=$1
StartKey=None
EndKey=<F11>
Description=Clipboard round trip
Enable=1
RepeatOption=0
RepeatTimes=1
[Script]
$2
ROBOT
}

text="Tavrix clipboard $$ at $(date +%s%N), with punctuation: (1/2) & 3%"
robot put "\$put = ClipPut(\"$text\")"
robot get "\$got = ClipGet()
\$error = @error"

"$wine_exec" "$runner" --globals "$work/put.txt" >"$work/put.out" 2>&1 || fail "the putting robot failed"
grep -qx '$PUT = 1' <(tr -d '\r' <"$work/put.out") || fail "ClipPut did not report success"
"$wine_exec" "$runner" --globals "$work/get.txt" >"$work/get.out" 2>&1 || fail "the reading robot failed"
globals=$(tr -d '\r' <"$work/get.out")
grep -qxF "\$GOT = \"$text\"" <<<"$globals" || fail "ClipGet in another process did not read the text back"
grep -qx '$ERROR = 0' <<<"$globals" || fail "ClipGet set the error value"
