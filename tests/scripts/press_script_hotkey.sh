#!/usr/bin/env bash
# A script hotkey pressed for real: tavrix-run.exe runs a robot that sets Ctrl+Shift+K with
# HOTKEYSET and waits in DELAY; xdotool presses the keys on the X display Wine draws on until
# the robot ends. The hotkey's function must have run.
# Usage: press_script_hotkey.sh WINE_EXEC TAVRIX_RUN ROBOT
set -euo pipefail
wine_exec="$1"
runner="$2"
robot="$3"
# The display Wine draws on, for xdotool too.
source "$(dirname "$wine_exec")/wine-env.sh"
output=$(mktemp)
trap 'rm -f "$output"' EXIT

"$wine_exec" "$runner" --globals "$robot" >"$output" 2>&1 &
run=$!
# The robot gives up after eight seconds; keep pressing until it has ended.
while kill -0 "$run" 2>/dev/null; do
  xdotool key ctrl+shift+k
  sleep 0.3
done
wait "$run"
tr -d '\r' <"$output" | grep -qx '\$PRESSED = 1' || { cat "$output"; exit 1; }
