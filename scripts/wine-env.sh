# Sourced: the environment every Wine process of the project runs in. A 32-bit prefix inside
# the build tree (the program and its hook DLL are 32-bit), no debug noise, no Mono or Gecko
# prompts.
tavrix_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$tavrix_root/build/wine-prefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ -z "${DISPLAY:-}" ] && [ -f "$tavrix_root/build/wine-display" ]; then
  DISPLAY=$(cat "$tavrix_root/build/wine-display")
  export DISPLAY
fi
