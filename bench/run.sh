#!/usr/bin/env bash
# Sets up and builds, then times the benchmark robots natively and under Wine beside Lua 5.4,
# Python 3 and Tcl 8.6 (bench/compare.py prints the table).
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
