#!/usr/bin/env bash
# Instructions per loop turn of the benchmark robots, counted by callgrind: each program runs
# its algorithm once and then twice in one process, and the difference of the two counts,
# divided by the turns of one run, is what a turn costs with start-up and preparation cancelled
# out. Unlike wall-clock times these counts hardly move on a busy machine. Lua 5.4 and CPython
# run the same algorithms for comparison.
#
#   bench/callgrind.sh [--tavrix-only] [BENCHMARK...]
#
# Uses build/bench/tavrix-run (scripts/build.sh bench), or the tavrix-run named by TAVRIX_RUN.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scripts="$root/bench/scripts"
tavrix_run="${TAVRIX_RUN:-$root/build/bench/tavrix-run}"

# Turns of one run: every turn of every loop, or every call where calls are what is measured.
declare -A turns=(
  [numeric_loop]=1000000
  [string_append]=100000
  [function_calls]=100000    # 50,000 calls of Add, 500 x 100 of SumTo
  [array_fill_sum]=2000000
  [dispatch]=500000
  [sieve]=3122044            # 999,998 numbers looked at, 2,122,046 marked
  [recursion]=2692537        # the calls that Fib(30) makes
  [string_scan]=360461       # 13 doublings, 360,448 characters
  [sort]=984701              # 2,000 made, 1,999 inserted, 978,702 moved, 2,000 summed
  [grid_2d]=1030300          # 10,100 turns to fill, 1,010,100 to multiply, 10,100 to sum
)
order=(numeric_loop string_append function_calls array_fill_sum dispatch
       sieve recursion string_scan sort grid_2d)

others=1
if [ "${1:-}" = "--tavrix-only" ]; then
  others=0
  shift
fi
benchmarks=("$@")
[ "${#benchmarks[@]}" -gt 0 ] || benchmarks=("${order[@]}")
for benchmark in "${benchmarks[@]}"; do
  if [ -z "${turns[$benchmark]:-}" ]; then
    echo "callgrind: unknown benchmark '$benchmark'" >&2
    exit 2
  fi
done
if [ ! -x "$tavrix_run" ]; then
  echo "callgrind: no $tavrix_run; run scripts/build.sh bench" >&2
  exit 2
fi

if ! command -v valgrind >/dev/null; then
  echo "callgrind: installing valgrind"
  sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
  sudo_if_needed apt-get update -qq
  DEBIAN_FRONTEND=noninteractive sudo_if_needed apt-get install -y -qq --no-install-recommends \
    valgrind
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions the command executes, from callgrind's summary. Callgrind counts every byte a
# "rep movsb" or "rep stosb" moves as one instruction, and runs such copies many times slower,
# so glibc is told to copy and fill with its vector loops at every size instead.
instructions() {
  local out="$work/callgrind.out" tunables
  tunables=glibc.cpu.x86_rep_movsb_threshold=4294967295
  tunables+=:glibc.cpu.x86_rep_stosb_threshold=4294967295
  if ! GLIBC_TUNABLES=$tunables valgrind --tool=callgrind --callgrind-out-file="$out" "$@" \
      >/dev/null 2>"$work/log"; then
    echo "callgrind: $* failed:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  awk '/^summary:/ { print $2 }' "$out"
}

# Arguments: the benchmark and the number of runs in the process.
tavrix_runs() {
  sed "s/^RepeatTimes=.*/RepeatTimes=$2/" "$scripts/$1.txt" >"$work/$1.txt"
  instructions "$tavrix_run" "$work/$1.txt"
}
lua_runs() {
  instructions lua5.4 -e "for _ = 1, $2 do dofile('$scripts/$1.lua') end"
}
# A fixed hash seed: with random ones the dictionaries' collisions move the counts by a few
# per cent.
python_runs() {
  PYTHONHASHSEED=0 instructions /usr/bin/python3 -c 'import sys
code = compile(open(sys.argv[1]).read(), sys.argv[1], "exec")
for _ in range(int(sys.argv[2])):
    exec(code, {"__name__": "__main__"})' "$scripts/$1.py" "$2"
}

# Instructions per turn for one language: (two runs - one run) / turns of a run.
per_turn() {
  local runs="$1" benchmark="$2" once twice
  once=$("$runs" "$benchmark" 1)
  twice=$("$runs" "$benchmark" 2)
  awk -v once="$once" -v twice="$twice" -v turns="${turns[$benchmark]}" \
    'BEGIN { printf "%.0f", (twice - once) / turns }'
}

if [ "$others" -eq 1 ]; then
  printf '%-16s %10s %10s %10s %10s %10s %10s\n' benchmark turns Tavrix "Lua 5.4" "Python 3" \
    "vs Lua" "vs Python"
else
  printf '%-16s %10s %10s\n' benchmark turns Tavrix
fi
for benchmark in "${benchmarks[@]}"; do
  tavrix=$(per_turn tavrix_runs "$benchmark")
  if [ "$others" -eq 1 ]; then
    lua=$(per_turn lua_runs "$benchmark")
    python=$(per_turn python_runs "$benchmark")
    printf '%-16s %10s %10s %10s %10s %9.1fx %9.1fx\n' "$benchmark" "${turns[$benchmark]}" \
      "$tavrix" "$lua" "$python" "$(awk -v a="$tavrix" -v b="$lua" 'BEGIN { print a / b }')" \
      "$(awk -v a="$tavrix" -v b="$python" 'BEGIN { print a / b }')"
  else
    printf '%-16s %10s %10s\n' "$benchmark" "${turns[$benchmark]}" "$tavrix"
  fi
done
