#!/usr/bin/env bash
# Sets up and builds, then measures the script engine beside Lua 5.4, Python 3 and Tcl 8.6:
# the benchmark robots' times natively and under Wine (bench/compare.py prints the table; the
# arguments of this script go to it), start-up, memory per array element and, last and
# slowest, callgrind's instructions per loop turn. Each part also runs on its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" bench
"$root/scripts/build.sh" windows

source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start "$root/build/windows/tests/support"

/usr/bin/python3 "$root/bench/compare.py" --tavrix "$root/build/bench/tavrix-run" \
  --tavrix-wine "$root/build/windows/tavrix-run.exe" "$@"
# The rest needs no Wine, and timings go better without its server running.
wine_session_stop

echo
/usr/bin/python3 "$root/bench/startup.py"
echo
"$root/bench/array_memory.sh"
echo
"$root/bench/callgrind.sh"
