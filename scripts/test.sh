#!/usr/bin/env bash
# Sets everything up and runs every test: the native suite (with sanitizers), a short run of
# every fuzz target, and the Windows build's suite under Wine. Exits non-zero when any test
# fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" native windows fuzz

source "$root/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start "$root/build/windows/tests/support"

status=0
ctest --test-dir "$root/build/native" --output-on-failure --parallel "$(nproc)" || status=1
"$root/scripts/fuzz.sh" 12 || status=1
ctest --test-dir "$root/build/windows" --output-on-failure --parallel "$(nproc)" || status=1
exit "$status"
