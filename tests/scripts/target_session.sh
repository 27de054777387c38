# Sourced by the scripts that drive a test target program under Wine. Argument: the CTest
# emulator (scripts/wine-exec.sh), whose folder holds wine-env.sh. Gives a scratch folder
# $work, the target's log $log, and start_target, which starts a target program that writes
# that log and waits for its "ready" line (calling the script's own `fail` when it never
# comes). The target is stopped and the scratch folder removed on exit.
source "$(dirname "$1")/wine-env.sh"
work=$(mktemp -d)
log="$work/target.log"
target_pid=""
cleanup() {
  if [ -n "$target_pid" ]; then
    kill "$target_pid" 2>/dev/null || true
    wait "$target_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Arguments: the emulator, the target program, and what to call it in a failure.
start_target() {
  "$1" "$2" "$(winepath -w "$log" 2>/dev/null)" >/dev/null 2>&1 &
  target_pid=$!
  for _ in $(seq 100); do
    grep -q '^ready' "$log" 2>/dev/null && break
    sleep 0.1
  done
  grep -q '^ready' "$log" || fail "the $3 did not start"
}
