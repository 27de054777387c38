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

# The display's keyboard focus is on a window that another one owns, as a message box is owned
# by the window it speaks for. Wine may show the box before the display gives it the focus, and
# a key pressed in between would go to the owner.
owned_window_focused() {
  xprop -id "$(xdotool getwindowfocus)" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'
}
