#!/usr/bin/env bash
# URLDownloadToFile against a loopback HTTP server started here: a whole download writes the
# exact bytes; a download cut off midway, an HTTP error and a closed port give 0 and leave no
# file, and a failed download leaves an existing file of that name as it was.
# Usage: url_download.sh WINE_EXEC TAVRIX_RUN
set -euo pipefail
wine_exec="$1"
runner="$2"
source "$(dirname "$wine_exec")/wine-env.sh"
work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$1"
  cat "$work/run.out" 2>/dev/null || true
  ls -la "$work"
  exit 1
}

timeout 90 python3 "$(dirname "$0")/url_download_server.py" "$work/port" "$work/expected.bin" &
server_pid=$!
for _ in $(seq 50); do
  [ -s "$work/port" ] && break
  sleep 0.1
done
[ -s "$work/port" ] || fail "the loopback server did not start"
port=$(cat "$work/port")
# A port that nothing listens on: bound and released again.
closed_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

folder=$(winepath -w "$work")
echo "old contents" >"$work/kept.bin"
cat >"$work/robot.txt" <<ROBOT
[General]
Name=url_download
StartKey=None
EndKey=<F11>
Description=Downloads from a loopback server
Enable=1
RepeatOption=0
RepeatTimes=1
[Script]
\$whole = URLDownloadToFile("http://127.0.0.1:$port/data", "$folder\\whole.bin")
\$cut = URLDownloadToFile("http://127.0.0.1:$port/cut", "$folder\\cut.bin")
\$missing = URLDownloadToFile("http://127.0.0.1:$port/missing", "$folder\\missing.bin")
\$closed = URLDownloadToFile("http://127.0.0.1:$closed_port/data", "$folder\\closed.bin")
\$kept = URLDownloadToFile("http://127.0.0.1:$port/cut", "$folder\\kept.bin")
ROBOT

timeout 120 "$wine_exec" "$runner" --globals "$work/robot.txt" >"$work/run.out" 2>&1 ||
  fail "the robot failed"
globals=$(tr -d '\r' <"$work/run.out")
for expected in '$WHOLE = 1' '$CUT = 0' '$MISSING = 0' '$CLOSED = 0' '$KEPT = 0'; do
  grep -qxF "$expected" <<<"$globals" || fail "expected $expected"
done
cmp "$work/expected.bin" "$work/whole.bin" || fail "the downloaded bytes differ"
for name in cut missing closed; do
  [ ! -e "$work/$name.bin" ] || fail "a failed download left $name.bin"
done
[ "$(cat "$work/kept.bin")" = "old contents" ] || fail "a failed download changed an existing file"
# Nothing else is left in the folder: no temporary file of a failed download.
leftovers=$(ls "$work" | grep -v -x -e port -e expected.bin -e robot.txt -e run.out -e whole.bin -e kept.bin || true)
[ -z "$leftovers" ] || fail "files left behind: $leftovers"
