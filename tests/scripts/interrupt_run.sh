#!/usr/bin/env bash
# Ctrl+C stops a robot that repeats until stopped: tavrix-run lists the globals of the finished
# repetitions and exits with 130. A process that the signal simply ended lists nothing.
# Arguments: the tavrix-run program and the robot file, whose every repetition prints an error
# report (the sign that the run is going).
set -uo pipefail
runner="$1"
robot="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# With job control the background job keeps the terminal's Ctrl+C instead of ignoring it.
set -m
"$runner" --globals "$robot" >"$work/out" 2>"$work/err" &
pid=$!

fail() {
  echo "interrupt_run: $*" >&2
  kill -KILL "$pid" 2>/dev/null
  exit 1
}

for _ in $(seq 200); do
  grep -q '^Error:' "$work/err" && break
  sleep 0.05
done
grep -q '^Error:' "$work/err" || fail "the robot did not start within 10 s"

kill -INT "$pid"
for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "tavrix-run still runs 10 s after Ctrl+C"
wait "$pid"
status=$?

[ "$status" -eq 130 ] || fail "exit status $status, expected 130"
grep -Eq '^\$COUNT = [1-9][0-9]*$' "$work/out" || fail "no count of repetitions in: $(cat "$work/out")"
echo "stopped after $(grep '^\$COUNT' "$work/out")"
