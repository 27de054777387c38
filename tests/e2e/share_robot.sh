#!/usr/bin/env bash
# Share Robot on the selected row of Tavrix.exe: the share page of a robot whose description
# holds a quote and whose script holds "</TEXTAREA>" is written to the share folder byte for
# byte, escaped, and handed to the web browser as a file address (Wine has no HTML engine for
# the dialog's own view); the maximised "Upload Robot" dialog says so and closes with Close.
# Sharing again replaces the page.
# Usage: share_robot.sh WINE_EXEC TAVRIX_EXE WINDOW_PROBE WEB_SITE EXPECTED_PAGE
set -euo pipefail
test_name=share_robot
source "$(dirname "$0")/program_session.sh" "$1" "$2" "$3"
web_site="$4"
expected_page="$5"
source "$(dirname "$0")/browser_recorder.sh"

# The robot of the expected page, written as the program writes robot files.
printf '[General]\r\nName=Fill & Send\r\nStartKey=None\r\nEndKey=<F11>\r\nDescription=Says "hi" & <waves>\r\nEnable=1\r\nRepeatOption=0\r\nRepeatTimes=1\r\n[Script]\r\nSend("a < b")\r\nMsgBox(0, "x", "</TEXTAREA>")\r\n' \
  >"$work/script/Fill & Send.txt"

where() { probe list | awk -v kind="$1" -v id="$2" '$1 == kind && $2 == id { print $3, $4 }'; }
click_at() {
  local x y
  read -r x y <<<"$1"
  [ -n "$x" ] || fail "nothing to click"
  xdotool mousemove "$x" "$y" click 1
}
share_dialog() { xdotool search --onlyvisible --name '^Upload Robot$' 2>/dev/null | head -n 1; }

xdotool mousemove 640 900
cd "$work"
"$wine_exec" "$work/Tavrix.exe" >/dev/null 2>&1 &
program_pid=$!
started=$(date +%s.%N)
wait_for eval 'probe list | grep -q "^row 0 "' || fail "the robot is not listed"
row=$(probe list | awk '$1 == "row" && $2 == 0 { print $4 + 50, $5 }')
click_at "$row"
click_at "$(where button 1009)"

wait_for eval '[ -n "$(share_dialog)" ]' || fail "no Upload Robot dialog"
wait_for browsed 1 || fail "the share page was not handed to the browser"
page="$work/share/robot_share.html"
# Wine hands the browser the page's file by its path on this side.
opened=$(sed -n 1p "$work/browser.log")
[ "${opened#file://}" -ef "$page" ] || fail "the browser was given $opened"
# The expected page, for this build's site, the test session's virtual desktop of 1280 x 1000
# and Wine, which reports a Windows version that has no name in the form.
sed -e "s|ACTION=\"https://www.tavrix.example/|ACTION=\"$web_site/|" \
  -e 's/value="1024 x 768"/value="1280 x 1000"/' \
  -e 's/NAME=os_version size=40 value="WinXP"/NAME=os_version size=40 value=""/' \
  "$expected_page" >"$work/expected.html"
cmp "$work/expected.html" "$page" || fail "the share page differs from the expected bytes"
cmp "$page" "$work/opened-1.html" || fail "the browser was given another page"

# Maximised: the dialog fills the desktop's work area.
geometry=$(xdotool getwindowgeometry "$(share_dialog)" | awk '/Geometry/ { print $2 }')
[ "${geometry%x*}" -ge 1200 ] || fail "the dialog is not maximised: $geometry"
shot share-robot
keys Return
wait_for eval '[ -z "$(share_dialog)" ]' || fail "Close did not close the dialog"

# Sharing again writes the page anew.
echo "stale" >"$page"
click_at "$row"
click_at "$(where button 1009)"
wait_for browsed 2 || fail "the second share did not reach the browser"
cmp "$work/expected.html" "$page" || fail "the second share did not rewrite the page"
keys Escape
wait_for eval '[ -z "$(share_dialog)" ]' || fail "Esc did not close the dialog"
probe list | grep -qx "window 1" || fail "the main window is gone"
echo "$test_name: all checks passed in $(echo "$(date +%s.%N) - $started" | bc) s"
