#!/usr/bin/env bash
# Live Update against a loopback server named by TAVRIX_UPDATE_URL, in one run of Tavrix.exe:
# a newer version is offered and Yes opens its download address (decoded, as given); a newer
# major version opens the upgrade page; No opens nothing; a version no newer says "Tavrix is up
# to date!"; an HTTP error and a server that is gone say "Unable to check for updates" with the
# reason. The waiting dialog shows while a slow server answers; a server that does not answer
# is given up after 15 seconds, and meanwhile a robot's start key still runs its robot.
# Usage: update_check.sh WINE_EXEC TAVRIX_EXE WINDOW_PROBE WEB_SITE
set -euo pipefail
test_name=update_check
source "$(dirname "$0")/program_session.sh" "$1" "$2" "$3"
web_site="$4"
source "$(dirname "$0")/browser_recorder.sh"

server_pid=""
update_cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  online_cleanup
}
trap update_cleanup EXIT

# serve STATUS DELAY BODY: the server's next answers.
serve() { printf '%s %s\n%s' "$1" "$2" "$3" >"$work/answer.tmp" && mv "$work/answer.tmp" "$work/answer"; }
serve 200 0 ""
timeout 150 python3 "$(dirname "$0")/update_server.py" "$work/port" "$work/answer" &
server_pid=$!
wait_for test -s "$work/port" || fail "the loopback server did not start"
port=$(cat "$work/port")
download="http://127.0.0.1:$port/download/tavrix41.exe?lang=en&amp;arch=x86"

where() { probe list | awk -v kind="$1" -v id="$2" '$1 == kind && $2 == id { print $3, $4 }'; }
message_shown() { probe message | grep -qxF "message $1"; }
answer() {
  wait_for message_shown "$1" || fail "no message: $1 (shown: $(probe message))"
  wait_display_focus Tavrix owned || fail "the message did not take the focus: $1"
  keys "$2"
  wait_for eval '! probe message >/dev/null' || fail "the message stayed: $1"
}
live_update() {
  local x y
  read -r x y <<<"$(where button 1003)"
  xdotool mousemove "$x" "$y" click 1
}
requests() { wc -l <"$work/answer.log" 2>/dev/null || echo 0; }

robot Marker "Ctrl + Shift + 7" "Ctrl + Shift + 8" 1 0 "$(append marker.txt ran)"

xdotool mousemove 640 900
cd "$work"
TAVRIX_UPDATE_URL="http://127.0.0.1:$port/tavrix/tavrix_up.xml" \
  "$wine_exec" "$work/Tavrix.exe" >/dev/null 2>&1 &
program_pid=$!
started=$(date +%s.%N)
wait_for eval 'probe list | grep -qx "window 1"' || fail "the main window did not show"

# A slow answer shows the waiting dialog meanwhile.
serve 200 2 "<?xml version=\"1.0\"?>
<!-- the latest Tavrix -->
<tavrix version=\"041\"
downlink=\"$download\">
  <notes>Faster robots</notes>
</tavrix>
"
live_update
wait_for xdotool search --name '^Live Update$' >/dev/null || fail "no waiting dialog"
shot live-update-waiting
answer "A newer version 4.1 is available, do you wish to download it now?" y
wait_for browsed 1 || fail "Yes opened nothing"
[ "$(sed -n 1p "$work/browser.log")" = "http://127.0.0.1:$port/download/tavrix41.exe?lang=en&arch=x86" ] ||
  fail "Yes opened $(sed -n 1p "$work/browser.log")"
[ "$(sed -n 1p "$work/answer.log")" = /tavrix/tavrix_up.xml ] || fail "the document asked for: $(cat "$work/answer.log")"
xdotool search --name '^Live Update$' >/dev/null && fail "the waiting dialog stayed"

serve 200 0 "<tavrix version='050' downlink='$download'/>"
live_update
answer "A newer version 5.0 is available, do you wish to download it now?" y
wait_for browsed 2 || fail "Yes to a new major version opened nothing"
[ "$(sed -n 2p "$work/browser.log")" = "$web_site/tavrix/tavrix_upgrade.html" ] ||
  fail "Yes to 5.0 opened $(sed -n 2p "$work/browser.log")"

serve 200 0 "<tavrix version=\"105\" downlink=\"$download\"/>"
live_update
wait_for message_shown "A newer version 10.5 is available, do you wish to download it now?" ||
  fail "10.5 was not offered"
shot live-update-question
answer "A newer version 10.5 is available, do you wish to download it now?" n

serve 200 0 "<tavrix version=\"040\" downlink=\"$download\"/>"
live_update
wait_for message_shown "Tavrix is up to date!" || fail "040 is not up to date"
shot live-update-up-to-date
answer "Tavrix is up to date!" Return

serve 404 0 "<html>Not Found</html>"
live_update
answer "Unable to check for updates: the server answered with HTTP status 404." Return

serve 200 0 "<tavrix version=041 downlink=\"$download\"/>"
live_update
answer "Unable to check for updates: the version document names no version." Return

# A server that keeps the check waiting: the program stays responsive and gives up in time.
serve 200 60 "<tavrix version=\"041\" downlink=\"$download\"/>"
live_update
wait_for xdotool search --name '^Live Update$' >/dev/null || fail "no waiting dialog for the silent server"
asked=$(date +%s.%N)
keys ctrl+shift+7
wait_for at_least "$work/out/marker.txt" ran 1 || fail "a start key did not run its robot during the check"
timed_out="Unable to check for updates: the server did not answer within 15 seconds."
wait_for message_shown "$timed_out" || wait_for message_shown "$timed_out" ||
  fail "the silent server was not given up: $(probe message)"
waited=$(echo "$(date +%s.%N) - $asked" | bc)
[ "$(echo "$waited < 20" | bc)" -eq 1 ] || fail "the check was given up only after $waited s"
echo "the silent server was given up after $waited s"
answer "$timed_out" Return

kill "$server_pid"
wait "$server_pid" 2>/dev/null || true
server_pid=""
live_update
wait_for message_shown "Unable to check for updates: the server could not be reached." ||
  fail "a server that is gone: $(probe message)"
shot live-update-unreachable
answer "Unable to check for updates: the server could not be reached." Return

[ "$(wc -l <"$work/browser.log")" -eq 2 ] || fail "more was opened: $(cat "$work/browser.log")"
[ "$(requests)" -eq 7 ] || fail "the server was asked $(requests) times"
probe list | grep -qx "window 1" || fail "the main window is gone"
echo "$test_name: all checks passed in $(echo "$(date +%s.%N) - $started" | bc) s"
