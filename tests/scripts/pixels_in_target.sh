#!/usr/bin/env bash
# The pixel built-ins on the real screen: with the pixel target showing its two known colours,
# a robot reads a colour in both colour modes, finds both colours (exactly and within a
# shade), takes the checksum of the target twice, clicks the target to change its right half
# and takes it again, then searches relative to the (now foreground) target. The checksum must
# equal the Adler-32 of the target's red, green and blue bytes column by column.
# Usage: pixels_in_target.sh WINE_EXEC TAVRIX_RUN PIXEL_TARGET
set -euo pipefail
wine_exec="$1"
runner="$2"
target="$3"
source "$(dirname "$0")/target_session.sh" "$wine_exec"
fail() {
  echo "$1"
  cat "$work/run.out" 2>/dev/null || true
  cat "$log" 2>/dev/null || true
  exit 1
}

start_target "$wine_exec" "$target" "pixel target"
read -r left top right bottom <<<"$(tr -d '\r' <"$log" | sed -n 's/^ready //p')"
last_x=$((right - 1))
last_y=$((bottom - 1))
middle=$(((left + right) / 2))

cat >"$work/robot.txt" <<ROBOT
[General]
Name=pixels_in_target
StartKey=None
EndKey=<F11>
Description=Reads and searches the pixel target's colours
Enable=1
RepeatOption=0
RepeatTimes=1
[Script]
MouseMove(5, 5)
Delay(300)
\$colour = PixelGetColor($((left + 10)), $((top + 10)))
Opt("ColorMode", 1)
\$system = PixelGetColor($((left + 10)), $((top + 10)))
Opt("ColorMode", 0)
\$a = PixelSearch(0, 0, 1279, 999, 0x13579B)
\$leftx = \$a[0]
\$lefty = \$a[1]
\$a = PixelSearch(0, 0, 1279, 999, 0x2468AC)
\$rightx = \$a[0]
\$righty = \$a[1]
\$a = PixelSearch(0, 0, 1279, 999, 0x2668AA, 2)
\$shadex = \$a[0]
\$a = PixelSearch($left, $top, $last_x, $last_y, 0x2668AA, 1)
\$shadeerror = @error
\$a = PixelSearch($((left + 1)), $top, $last_x, $last_y, 0x13579B, 0, 2)
\$stepx = \$a[0]
\$before = PixelChecksum($left, $top, $last_x, $last_y)
\$again = PixelChecksum($left, $top, $last_x, $last_y)
MouseClick("left")
MouseMove($((middle + 50)), $((top + 50)))
MouseClick("left")
MouseMove(5, 5)
Delay(300)
\$after = PixelChecksum($left, $top, $last_x, $last_y)
Opt("PixelCoordMode", 0)
\$a = PixelSearch(0, 0, 300, 200, 0xCA8642)
\$relx = \$a[0]
\$rely = \$a[1]
ROBOT

timeout 60 "$wine_exec" "$runner" --globals "$work/robot.txt" >"$work/run.out" 2>&1 ||
  fail "the robot failed"
globals=$(tr -d '\r' <"$work/run.out")
value() { sed -n "s/^\\\$$1 = //p" <<<"$globals"; }

# The checksums of the target before and after the click, worked out here.
read -r sum_before sum_after <<<"$(python3 - "$((right - left))" "$((bottom - top))" <<'PY'
import sys, zlib
width, height = int(sys.argv[1]), int(sys.argv[2])
def checksum(right_colour):
    data = bytearray()
    for x in range(width):
        colour = (0x13, 0x57, 0x9B) if x < width // 2 else right_colour
        data += bytes(colour) * height
    return zlib.adler32(bytes(data))
print(checksum((0x24, 0x68, 0xAC)), checksum((0xCA, 0x86, 0x42)))
PY
)"

check() {
  [ "$(value "$1")" = "$2" ] || fail "\$$1 is $(value "$1"), expected $2"
}
check COLOUR $((0x13579B))
check SYSTEM $((0x9B5713))
check LEFTX "$left"
check LEFTY "$top"
check RIGHTX "$middle"
check RIGHTY "$top"
check SHADEX "$middle"
check SHADEERROR 1
check STEPX $((left + 1))
check BEFORE "$sum_before"
check AGAIN "$sum_before"
check AFTER "$sum_after"
check RELX $((middle - left))
check RELY 0
grep -q '^changed' "$log" || fail "the target saw no click"
