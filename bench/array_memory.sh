#!/usr/bin/env bash
# Memory per element of a numeric array: the peak resident size of a run that fills a
# 1,000,000-element array, minus that of a run that only declares one, divided by 1,000,000.
# Lua 5.4 filling a table of the same size serves for comparison.
#
# Tavrix's Dim sets up a slot for every element before any is written, so two differences are
# given: beside the same array declared and left empty (what writing an element costs), and
# beside a one-element array (what the whole array costs, as Lua's empty table is to its full one).
#
#   bench/array_memory.sh
#
# Uses build/bench/tavrix-run (scripts/build.sh bench), or the tavrix-run named by TAVRIX_RUN.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tavrix_run="${TAVRIX_RUN:-$root/build/bench/tavrix-run}"
if [ ! -x "$tavrix_run" ]; then
  echo "array_memory: no $tavrix_run; run scripts/build.sh bench" >&2
  exit 2
fi
elements=1000000

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Arguments: the robot's file name, then its script lines.
robot() {
  local file="$work/$1"
  shift
  printf '%s\n' '[General]' "Name=array_memory" 'StartKey=None' 'EndKey=<F11>' \
    'Description=array memory' 'Enable=1' 'RepeatOption=0' 'RepeatTimes=1' '[Script]' "$@" >"$file"
}
robot filled.txt "Dim \$a[$elements]" "For \$i = 0 To $((elements - 1))" '  $a[$i] = $i' 'Next'
robot declared.txt "Dim \$a[$elements]"
robot single.txt 'Dim $a[1]'
printf 'local a = {}\nfor i = 1, %d do\n  a[i] = i\nend\n' "$elements" >"$work/filled.lua"
printf 'local a = {}\n' >"$work/empty.lua"

# Peak resident size in KiB, the smallest of three runs.
peak_kib() {
  local best="" kib
  for _ in 1 2 3; do
    /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null
    kib=$(cat "$work/peak")
    if [ -z "$best" ] || [ "$kib" -lt "$best" ]; then best=$kib; fi
  done
  echo "$best"
}

# Arguments: a label, the peak of the full run and that of the baseline, in KiB.
report() {
  awk -v label="$1" -v full="$2" -v base="$3" -v n="$elements" 'BEGIN {
    printf "%-44s %9d KiB %9d KiB %8.1f bytes\n", label, full, base, (full - base) * 1024 / n
  }'
}

filled=$(peak_kib "$tavrix_run" "$work/filled.txt")
declared=$(peak_kib "$tavrix_run" "$work/declared.txt")
single=$(peak_kib "$tavrix_run" "$work/single.txt")
lua_filled=$(peak_kib lua5.4 "$work/filled.lua")
lua_empty=$(peak_kib lua5.4 "$work/empty.lua")

printf '%-44s %13s %13s %14s\n' "1,000,000 numbers, peak resident size" full baseline "per element"
report "Tavrix, beside the array declared and empty" "$filled" "$declared"
report "Tavrix, beside a one-element array" "$filled" "$single"
report "Lua 5.4, beside an empty table" "$lua_filled" "$lua_empty"
