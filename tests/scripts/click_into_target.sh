#!/usr/bin/env bash
# The mouse for real: with the input target running, tavrix-run.exe runs a robot made here from
# the target's window rectangles. It moves onto the OK button (in screen coordinates) and
# clicks it, reads the pointer back, moves onto the edit control relative to the window with
# MouseCoordMode 0, turns the wheel and drags across the edit control. The target's log must
# show the click, the wheel turns and the drag, and the positions read back must be exact.
# Usage: click_into_target.sh WINE_EXEC TAVRIX_RUN INPUT_TARGET
set -euo pipefail
wine_exec="$1"
runner="$2"
target="$3"
source "$(dirname "$0")/target_session.sh" "$wine_exec"
fail() {
  echo "$1"
  cat "$work/run.out" 2>/dev/null || true
  grep -v WM_MOUSEMOVE "$log" || true
  exit 1
}

start_target "$wine_exec" "$target" "input target"

# "left top right bottom" of a window in the log.
rectangle() {
  tr -d '\r' <"$log" | sed -n "s/^window $1 left=\(-*[0-9]*\) top=\(-*[0-9]*\) right=\(-*[0-9]*\) bottom=\(-*[0-9]*\)$/\1 \2 \3 \4/p"
}
read -r main_left main_top _ _ <<<"$(rectangle main)"
read -r ok_left ok_top ok_right ok_bottom <<<"$(rectangle ok)"
read -r edit_left edit_top edit_right edit_bottom <<<"$(rectangle edit)"
ok_x=$(((ok_left + ok_right) / 2))
ok_y=$(((ok_top + ok_bottom) / 2))
edit_x=$(((edit_left + edit_right) / 2))
edit_y=$(((edit_top + edit_bottom) / 2))

robot="$work/robot.txt"
cat >"$robot" <<ROBOT
[General]
Name=click_into_target
StartKey=None
EndKey=<F11>
Description=Clicks, wheels and drags in the input target
Enable=1
RepeatOption=0
RepeatTimes=1
[Script]
Delay(300)
MouseMove($ok_x, $ok_y)
Delay(100)
\$p = MouseGetPos()
\$okx = \$p[0]
\$oky = \$p[1]
MouseClick("left")
Opt("MouseCoordMode", 0)
MouseMove($((edit_x - main_left)), $((edit_y - main_top)))
Delay(100)
\$p = MouseGetPos()
\$editx = \$p[0]
\$edity = \$p[1]
MouseWheel("up", 2)
MouseClickDrag("left", $((edit_left + 20 - main_left)), $((edit_top + 20 - main_top)), $((edit_left + 120 - main_left)), $((edit_top + 60 - main_top)), 0)
ROBOT

"$wine_exec" "$runner" --globals "$robot" >"$work/run.out" 2>&1 || fail "the robot failed"
globals=$(tr -d '\r' <"$work/run.out")
grep -qx "\$OKX = $ok_x" <<<"$globals" || fail "MouseGetPos x is not $ok_x"
grep -qx "\$OKY = $ok_y" <<<"$globals" || fail "MouseGetPos y is not $ok_y"
grep -qx "\$EDITX = $((edit_x - main_left))" <<<"$globals" || fail "relative x is off"
grep -qx "\$EDITY = $((edit_y - main_top))" <<<"$globals" || fail "relative y is off"

# The messages arrive a few milliseconds after SendInput returns.
for _ in $(seq 30); do
  if grep -q 'clicked id=101' "$log" && [ "$(grep -c 'WM_MOUSEWHEEL' "$log")" -eq 2 ] &&
     grep -q 'WM_LBUTTONUP button=left .* in=edit' "$log"; then
    exit 0
  fi
  sleep 0.1
done
fail "the target did not receive the click, the two wheel turns and the drag"
