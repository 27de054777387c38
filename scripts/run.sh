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
