#!/usr/bin/env bash
# Sets everything up, builds the Windows programs and runs Tavrix's main job under Wine:
# tavrix-run runs every example robot, printing the values it computed or the errors it met.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" windows

source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start "$root/build/windows/tests/support"

for robot in "$root"/examples/*.txt; do
  echo "== tavrix-run --globals $(basename "$robot")"
  if wine "$root/build/windows/tavrix-run.exe" --globals "$(winepath -w "$robot")"; then
    echo "   ran to its end"
  else
    echo "   exit status $?"
  fi
done

# Then Tavrix itself, with the example robots in the script folder of a program folder of its
# own (the program writes its robots' files back as it loads them).
program="$root/build/run-program"
rm -rf "$program"
mkdir -p "$program/script"
cp "$root/build/windows/Tavrix.exe" "$root/build/windows/tavrix.dll" "$program/"
cp -r "$root/build/windows/Help" "$program/"
cp "$root"/examples/*.txt "$program/script/"
own_display=0
[ -z "$wine_session_xvfb_pid" ] || own_display=1

echo "== Tavrix.exe with the example robots on display $DISPLAY"
wine "$program/Tavrix.exe" >/dev/null 2>&1 &
tavrix_pid=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Tavrix$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.05
done
if [ -z "$window" ]; then
  echo "   the main window did not appear" >&2
  kill "$tavrix_pid" 2>/dev/null || true
  exit 1
fi
sleep 0.5  # the list is filled before the window shows; give the paint a moment
shot="$program/tavrix-main-window.png"
import -window root "$shot"
echo "   screenshot of the main window: $shot"

if [ "$own_display" -eq 0 ]; then
  echo "   Tavrix runs on your display; quit it (close its window and answer Yes, or Exit in"
  echo "   its tray menu) to end this script."
  wait "$tavrix_pid" || true
  exit 0
fi

# On a display of our own nobody else can quit it: answer the quit question ourselves.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key Escape
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --name '^Tavrix$' 2>/dev/null | wc -l)" -ge 2 ] && break
  sleep 0.05
done
xdotool key y
for _ in $(seq 200); do
  kill -0 "$tavrix_pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$tavrix_pid" 2>/dev/null; then
  echo "   Tavrix did not quit when asked; stopping it" >&2
  kill "$tavrix_pid" 2>/dev/null || true
fi
status=0
wait "$tavrix_pid" || status=$?
echo "   Tavrix quit with exit code $status"
