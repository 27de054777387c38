# Sourced first by the end-to-end test helpers. Arguments: the CTest emulator
# (scripts/wine-exec.sh, whose folder holds wine-env.sh) and the folder of desktop-holder.exe.
# Gives a scratch folder $work. On exit the program under test, when started as $program_pid,
# is stopped and the folder removed. Without a Wine session of the test run (a test run by
# hand) it starts one, and stops it on exit.
source "$(dirname "$1")/wine-env.sh"
work=$(mktemp -d)
program_pid=""
scratch_own_session=0

scratch_cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  [ "$scratch_own_session" -eq 0 ] || wine_session_stop
  rm -rf "$work"
}
trap scratch_cleanup EXIT

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  source "$(dirname "$1")/wine-session.sh"
  scratch_own_session=1
  # A step that fails here shows later as a window that never opens.
  wine_session_start "$2" >&2 || true
fi

# Whether the display's keyboard focus is on a window titled TITLE; with "owned", one that another
# window owns, as a message box is owned by the window it speaks for.
display_focus_on() {
  local window
  window=$(xdotool getwindowfocus 2>/dev/null) || return 1
  [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] || return 1
  [ "${2:-}" != owned ] || xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'
}

# Waits until the display's keyboard focus is on a window titled TITLE (with "owned", an owned
# one): a key pressed before that would go elsewhere. Wine may make a window the active one yet
# leave the display's focus where it was, most of all on a window shown or hidden just before,
# and with no window manager nothing mends that; after a while this gives the display's focus to
# the window, as a window manager would.
wait_display_focus() {
  local window
  for _ in $(seq 40); do
    display_focus_on "$@" && return 0
    sleep 0.05
  done
  for window in $(xdotool search --onlyvisible --name "^$1\$"); do
    if [ "${2:-}" != owned ] || xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null |
      grep -q 'window id'; then
      xdotool windowfocus "$window"
    fi
  done
  for _ in $(seq 100); do
    display_focus_on "$@" && return 0
    sleep 0.05
  done
  return 1
}
