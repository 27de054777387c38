# Sourced by the end-to-end tests of Tavrix.exe. Arguments: the CTest emulator
# (scripts/wine-exec.sh, whose folder holds wine-env.sh), Tavrix.exe and window-probe.exe; the
# test sets $test_name first. Gives a program folder $work with Tavrix.exe, its Help and an
# empty script folder, a folder $work/out for what robots write ($out in Windows form), `robot`
# to write a robot file, `append` for script lines that add a line to a file of $out, `probe`
# to look at the running program from outside, `wait_for`, `keys` and `shot`. The program, when
# started as $program_pid, is stopped and the folder removed on exit. Without a Wine session of
# the test run (a test run by hand) it starts one and stops it.
wine_exec="$1"
tavrix="$2"
probe="$3"
source "$(dirname "${BASH_SOURCE[0]}")/scratch_session.sh" "$wine_exec" \
  "$(dirname "$probe")/../support"

fail() {
  echo "$test_name: $1"
  "$wine_exec" "$probe" list 2>/dev/null | tr -d '\r' || true
  exit 1
}

# Waits (up to 15 s) until the command succeeds.
wait_for() {
  for _ in $(seq 300); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}

probe() { "$wine_exec" "$probe" "$@" 2>/dev/null | tr -d '\r'; }
lines_in() { { tr -d '\r' <"$1" 2>/dev/null || true; } | grep -c -x "$2" || true; }
at_least() { [ "$(lines_in "$1" "$2")" -ge "$3" ]; }
keys() { xdotool key --delay 40 "$@"; }

shot() {
  [ -n "${TAVRIX_SHOTS:-}" ] || return 0
  mkdir -p "$TAVRIX_SHOTS"
  sleep 0.3
  import -window root "$TAVRIX_SHOTS/$1.png"
}

# Every robot writes into $work/out; robot NAME START END ENABLE REPEATOPTION SCRIPT.
out=$(winepath -w "$work/out")
mkdir -p "$work/script" "$work/out"
cp "$tavrix" "$work/Tavrix.exe"
cp "$(dirname "$tavrix")/tavrix.dll" "$work/"
cp -r "$(dirname "$tavrix")/Help" "$work/Help"
robot() {
  printf '[General]\r\nName=%s\r\nStartKey=%s\r\nEndKey=%s\r\nDescription=%s robot\r\nEnable=%s\r\nRepeatOption=%s\r\nRepeatTimes=1\r\n[Script]\r\n%s\r\n' \
    "$1" "$2" "$3" "$1" "$4" "$5" "$6" >"$work/script/$1.txt"
}
append() { printf '$h = FileOpen("%s\\%s", 1)\r\nFileWriteLine($h, "%s")\r\nFileClose($h)' "$out" "$1" "$2"; }
