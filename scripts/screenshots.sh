#!/usr/bin/env bash
# Sets everything up, builds the Windows programs and photographs the real program under Wine
# for the README: the main window with the example robots, the editor with a robot open and
# the recording window, each cut out of the screen and kept small, in docs/screenshots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" windows
probe="$root/build/windows/tests/e2e/window-probe.exe"
shots="$root/docs/screenshots"

source "$root/scripts/wine-session.sh"
# Always a display of its own, so that nothing else is in the pictures.
unset DISPLAY
program=$(mktemp -d)
tavrix_pid=""
cleanup() {
  if [ -n "$tavrix_pid" ]; then kill "$tavrix_pid" 2>/dev/null || true; fi
  wine_session_stop
  rm -rf "$program"
}
trap cleanup EXIT
wine_session_start "$root/build/windows/tests/support"

mkdir -p "$program/script" "$shots"
cp "$root/build/windows/Tavrix.exe" "$root/build/windows/tavrix.dll" "$program/"
cp "$root/build/windows/packaging/Tavrix/script/"*.txt "$program/script/"

probe() { wine "$probe" "$@" 2>/dev/null | tr -d '\r'; }
wait_until() {
  for _ in $(seq 300); do
    if eval "$1"; then return 0; fi
    sleep 0.05
  done
  echo "screenshots: $2" >&2
  exit 1
}
where() { probe list | awk -v kind="$1" -v id="$2" '$1 == kind && $2 == id { print $3, $4 }'; }
click_at() {
  local x y
  read -r x y <<<"$1"
  xdotool mousemove "$x" "$y" click 1
}
# The screen without the taskbar, cut down to what differs from the desktop, at NAME.png.
shoot() {
  sleep 0.5
  import -window root png:- |
    convert - -crop 1280x975+0+0 +repage -fuzz 2% -trim +repage \
      -define png:compression-level=9 "$shots/$1.png"
  echo "screenshots: $shots/$1.png"
}

xdotool mousemove 640 990
(cd "$program" && wine "$program/Tavrix.exe" >/dev/null 2>&1) &
tavrix_pid=$!
wait_until 'probe list | grep -q "^row 4 "' "the main window did not list the examples"
shoot main-window

# The editor over the Notepad greeting.
click_at "$(probe list | awk '$1 == "row" && $6 == "Notepad" { print $4 + 50, $5 }')"
click_at "$(where button 1007)"
wait_until 'probe list | grep -qx "iconic 1"' "the editor did not open"
shoot editor
xdotool key Escape
wait_until 'probe list | grep -qx "iconic 0"' "the editor did not close"

# The recording window, opened by Record Robot over the hidden editor.
click_at "$(where button 1005)"
wait_until 'probe list | grep -qx "iconic 1"' "the editor did not open to record"
sleep 1
shoot recording-window
xdotool key Escape
sleep 0.5
xdotool key Escape
wait_until 'probe list | grep -qx "iconic 0"' "the editor did not close after recording"
kill "$tavrix_pid" 2>/dev/null || true
