# Sourced: starts and stops what Windows programs need under Wine: an Xvfb display, the 32-bit
# prefix with a virtual desktop (created when missing), a persistent wine server and a small
# program that keeps the virtual desktop open. Everything started here is stopped by pid.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

wine_session_xvfb_pid=""
wine_session_holder_pid=""

wine_session_pick_display() {
  local number
  for number in $(seq 99 140); do
    if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
      echo ":$number"
      return 0
    fi
  done
  echo "wine-session: no free X display number" >&2
  return 1
}

wine_session_configure_prefix() {
  local marker="$WINEPREFIX/.tavrix-configured"
  [ -f "$marker" ] && return 0
  mkdir -p "$WINEPREFIX"
  echo "wine-session: creating the Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  # Without a virtual desktop, hiding a window blocks for seconds and focus follows the pointer;
  # a crash prints a backtrace instead of opening a dialog that waits forever.
  local regfile="$WINEPREFIX/tavrix-settings.reg"
  cat >"$regfile" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x1000"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
  wine regedit /S "$regfile" >/dev/null 2>&1
  wineserver -w
  touch "$marker"
}

# Argument: the folder that holds desktop-holder.exe (the Windows build's tests/support).
wine_session_start() {
  local holder_folder="$1"
  if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    DISPLAY=$(wine_session_pick_display)
    export DISPLAY
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    wine_session_xvfb_pid=$!
    local tries=0
    until xdpyinfo >/dev/null 2>&1; do
      tries=$((tries + 1))
      if [ "$tries" -gt 100 ]; then
        echo "wine-session: Xvfb on $DISPLAY did not answer" >&2
        return 1
      fi
      sleep 0.1
    done
  fi
  mkdir -p "$tavrix_root/build"
  echo "$DISPLAY" >"$tavrix_root/build/wine-display"
  wine_session_configure_prefix
  # Exits with 2 when a server of the prefix already runs (left by an earlier session): that
  # one serves as well.
  wineserver -p || [ $? -eq 2 ]
  wine "$holder_folder/desktop-holder.exe" >/dev/null 2>&1 &
  wine_session_holder_pid=$!
}

wine_session_stop() {
  if [ -n "$wine_session_holder_pid" ]; then
    kill "$wine_session_holder_pid" 2>/dev/null || true
    wait "$wine_session_holder_pid" 2>/dev/null || true
    wine_session_holder_pid=""
  fi
  wineserver -k 2>/dev/null || true
  if [ -n "$wine_session_xvfb_pid" ]; then
    kill "$wine_session_xvfb_pid" 2>/dev/null || true
    wait "$wine_session_xvfb_pid" 2>/dev/null || true
    wine_session_xvfb_pid=""
  fi
  rm -f "$tavrix_root/build/wine-display"
}
