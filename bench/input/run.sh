#!/usr/bin/env bash
# Sets up and builds, then measures the input timing natively and under Wine: how exact
# PreciseSleep is from 1 to 9 ms, how long SEND of 1000 letters takes with the default key
# delays (nominal 1000 x (5 + 1) ms), and how many key events per second SEND injects with both
# delays at -1, into Notepad under Wine. Natively the key events go nowhere, so only the pauses
# and the sender count.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" bench windows

source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start "$root/build/windows/tests/support"

robots="$root/bench/input"

# Arguments: the folder of the build's programs, then the command that runs a program there
# ("" natively, "wine" for the Windows build).
measure() {
  local programs="$1" launcher="$2" suffix=""
  [ -n "$launcher" ] && suffix=".exe"
  echo "-- PreciseSleep (ms)"
  $launcher "$programs/bench/precise-sleep-timing$suffix" | tr -d '\r'
  for robot in send_default_delays send_no_delays; do
    echo "-- $robot"
    $launcher "$programs/tavrix-run$suffix" --globals "$robots/$robot.txt" | tr -d '\r' |
      grep -E '^\$(MS|PERSECOND|NOTEPADACTIVE) '
  done
}

echo "== native"
measure "$root/build/bench" ""
echo "== Wine"
measure "$root/build/windows" wine
