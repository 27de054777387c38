#!/usr/bin/env bash
# Message boxes, splash windows, the progress window and sound as a robot meets them: a box
# with a time-out of one second ends itself and gives -1; a picture splash shows its red while
# the robot runs on and is gone once the desktop beneath has been repainted after SplashOff;
# playing a sound on a machine without a sound device fails quickly instead of hanging; a
# picture that cannot be loaded stops the robot with its message.
# Usage: popups_from_robot.sh WINE_EXEC TAVRIX_RUN
set -euo pipefail
wine_exec="$1"
runner="$2"
source "$(dirname "$wine_exec")/wine-env.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$1"
  cat "$work/run.out" 2>/dev/null || true
  exit 1
}

python3 - "$work" <<'PY'
import struct, sys, wave
folder = sys.argv[1]
width, height = 16, 12
row = b"\x00\x00\xff" * width  # blue, green, red
with open(folder + "/red.bmp", "wb") as bitmap:
    pixels = row * height
    bitmap.write(b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54))
    bitmap.write(struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0))
    bitmap.write(pixels)
with wave.open(folder + "/tone.wav", "wb") as sound:
    sound.setnchannels(1)
    sound.setsampwidth(2)
    sound.setframerate(8000)
    sound.writeframes(b"".join(struct.pack("<h", 1000 if (i // 10) % 2 else -1000) for i in range(8000)))
PY

folder=$(winepath -w "$work")
cat >"$work/robot.txt" <<ROBOT
[General]
Name=popups_from_robot
StartKey=None
EndKey=<F11>
Description=Message box, splash, progress and sound
Enable=1
RepeatOption=0
RepeatTimes=1
[Script]
\$t = TimerInit()
\$box = MsgBox(0, "Tavrix robot box", "Nobody answers", 1)
\$waited = TimerDiff(\$t)
SplashImageOn("Tavrix red", "$folder\\red.bmp", 120, 90, 300, 200, 1)
For \$i = 1 To 100
\$x = \$i
Next
\$inside = PixelGetColor(360, 245)
ProgressOn("Tavrix progress", "Main", "Sub", 10, 10)
ProgressSet(50, "half")
SplashOff()
Delay(300)
\$afteroff = PixelGetColor(360, 245)
ProgressOff()
\$t = TimerInit()
\$sound = SoundPlay("$folder\\tone.wav", 1)
\$soundtime = TimerDiff(\$t)
\$volume = SoundSetWaveVolume(101)
\$volumeerror = @error
\$cd = CDTray("Q:", "open")
SplashImageOn("Tavrix missing", "$folder\\missing.bmp")
\$never = 1
ROBOT

status=0
timeout 60 "$wine_exec" "$runner" --globals "$work/robot.txt" >"$work/run.out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the robot ended with $status, expected 1 (the missing picture)"
output=$(tr -d '\r' <"$work/run.out")
value() { sed -n "s/^\\\$$1 = //p" <<<"$output"; }
grep -qF "Error: The requested picture file could not be loaded." <<<"$output" ||
  fail "no report of the missing picture"
[ -z "$(value NEVER)" ] || fail "the robot went on after the missing picture"
[ "$(value BOX)" = "-1" ] || fail "MsgBox gave $(value BOX), expected -1"
python3 -c "import sys; w = float(sys.argv[1]); sys.exit(0 if 990 <= w < 2500 else 1)" "$(value WAITED)" ||
  fail "MsgBox waited $(value WAITED) ms for a time-out of one second"
[ "$(value INSIDE)" = "$((0xFF0000))" ] || fail "the splash picture is not on the screen: $(value INSIDE)"
[ "$(value AFTEROFF)" != "$((0xFF0000))" ] || fail "the splash picture stayed after SplashOff"
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) < 10000 else 1)" "$(value SOUNDTIME)" ||
  fail "SoundPlay took $(value SOUNDTIME) ms"
[ "$(value VOLUMEERROR)" = "1" ] || fail "a volume of 101 percent did not set the error value"
[ "$(value CD)" = "0" ] || fail "CDTray on a drive that is no CD drive gave $(value CD)"
