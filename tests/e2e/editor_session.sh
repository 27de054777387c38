# Sourced by the robot editor's end-to-end tests. Arguments: the CTest emulator
# (scripts/wine-exec.sh, whose folder holds wine-env.sh) and the editor driver. Gives a scratch
# folder $work with a script folder $scripts, the driver's log $log, and the means to drive the
# editor as a person does: keys and clicks through xdotool on the display Wine draws on, and
# `expect`, which waits for what the editor then shows. The script's own `fail` is called
# when something does not come; the driver ($program_pid) is stopped and the scratch folder
# removed on exit.
# Without a Wine session of the test run (a test run by hand) it starts one and stops it.
wine_exec="$1"
driver="$2"
source "$(dirname "${BASH_SOURCE[0]}")/scratch_session.sh" "$wine_exec" \
  "$(dirname "$driver")/../support"
scripts="$work/script"
log="$work/editor.log"
mkdir -p "$scripts"
position=0
editor=""

# The log without the carriage returns of Windows line ends.
log_lines() { { tr -d '\r' <"$log"; } 2>/dev/null || true; }

# Waits until a line after the last one matched matches the extended regular expression,
# makes it the last one matched and keeps it in $match.
match=""
expect() {
  local found=""
  for _ in $(seq 300); do
    # The pattern through the environment: awk -v would take its backslashes as escapes.
    found=$(log_lines | pattern="$1" awk -v start="$position" \
      'NR > start && $0 ~ ENVIRON["pattern"] { print NR "\t" $0; exit }')
    [ -n "$found" ] && break
    sleep 0.05
  done
  [ -n "$found" ] || fail "the editor did not show: $1"
  position=${found%%$'\t'*}
  match=${found#*$'\t'}
}

# Waits for every pattern, in whatever order the lines come (effects of one action that the
# watcher may see in different polls); the last of them becomes the last one matched.
expect_each() {
  local start=$position furthest=$position
  for pattern in "$@"; do
    position=$start
    expect "$pattern"
    [ "$position" -gt "$furthest" ] && furthest=$position
  done
  position=$furthest
}

# Waits for a window with the title to open; its serial goes to $serial.
serial=""
expect_window() {
  expect "^open [0-9]+ $1\$"
  serial=$(awk '{ print $2 }' <<<"$match")
}

# The centre of a control of a window: SERIAL ID.
centre() {
  log_lines | awk -v serial="$1" -v id="$2" \
    '$1 == "control" && $2 == serial && $3 == id { x = int(($4 + $6) / 2); y = int(($5 + $7) / 2) }
     END { if (x == "") exit 1; print x, y }' || fail "no control $2 in window $1"
}

# A real click on a control of the editor, or of the window SERIAL given first.
click() {
  local serial="$editor"
  if [ "$#" -eq 2 ]; then serial="$1"; shift; fi
  local x y
  read -r x y <<<"$(centre "$serial" "$1")"
  xdotool mousemove "$x" "$y" click 1
}

# A real click on the tab of a page of the editor (0 Key Input ... 3 Record).
click_tab() {
  local x y
  read -r x y <<<"$(log_lines | awk -v serial="$editor" -v index_="$1" \
    '$1 == "tab" && $2 == serial && $3 == index_ { print int(($4 + $6) / 2), int(($5 + $7) / 2) }')"
  [ -n "$x" ] || fail "no tab $1"
  xdotool mousemove "$x" "$y" click 1
}

# A real click on a row of the step list (1 is the first).
click_step() {
  local x y
  read -r x y <<<"$(log_lines | awk -v row="$1" \
    '$1 == "row" && $2 == row { x = $3 + 30; y = int(($4 + $6) / 2) } END { print x, y }')"
  [ -n "$x" ] || fail "no step $1"
  xdotool mousemove "$x" "$y" click 1
}

# TEXT as an extended regular expression that matches only itself.
literal() { printf '%s' "$1" | sed 's/[][\\.*^$(){}+?|/]/\\&/g'; }

keys() { xdotool key --delay 30 "$@"; }
typed() { xdotool type --delay 30 "$1"; }

# Starts the driver: MODE [NAME]; waits for the editor's window with the given title.
start_editor() {
  local title="$1"
  shift
  "$wine_exec" "$driver" "$(winepath -w "$scripts")" "$(winepath -w "$log")" "$@" \
    >/dev/null 2>&1 &
  program_pid=$!
  expect_window "$title"
  editor=$serial
  # The focus is set before the window shows.
  position=0
}

# Waits for the recording window to open and for its "start" to take the focus, which may
# come before or after the window shows; its serial goes to $recorder.
recorder=""
expect_recording_window() {
  local opened_from=$position
  expect_window "Record keyboard and mouse actions"
  recorder=$serial
  position=$opened_from
  expect '^focus 3001$'
  wait_display_focus "Record keyboard and mouse actions" ||
    fail "the display did not give the focus to the recording window"
}

# Waits for a message box with exactly TEXT (line breaks as \n), presses KEY to answer it and
# waits for it to go. What the answer brings about may be logged before the box is seen gone,
# so later expectations look on from the message.
answer_message() {
  expect_window Tavrix
  local box=$serial
  expect "^message $box $(literal "$1")\$"
  local shown=$position
  wait_display_focus Tavrix owned || fail "the message did not take the focus: $1"
  keys "$2"
  expect "^close $box Tavrix\$"
  position=$shown
}

# Waits for the driver to end and for its result line.
finish_editor() {
  expect "^result $1\$"
  wait "$program_pid" || fail "the driver failed"
  program_pid=""
}

# A system colour the driver logged (greytext or windowtext) as "#RRGGBB".
system_colour() {
  log_lines | awk -v name="$1" '$1 == name { printf "#%02X%02X%02X\n", $2, $3, $4; exit }'
}

# How many pixels of a row of the step list (1 is the first) show the colour "#RRGGBB".
row_pixels() {
  local left top right bottom pixels
  read -r left top right bottom <<<"$(log_lines | awk -v row="$1" \
    '$1 == "row" && $2 == row { r = $3 " " $4 " " $5 " " $6 } END { print r }')"
  [ -n "$left" ] || fail "no step $1"
  pixels=$(import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" txt:-)
  grep -ci -- "$2" <<<"$pixels" || true
}

# Waits until a row of the step list is drawn in the text colour "#RRGGBB" (at least 20 of
# its pixels, whatever the smoothing of the font) and not in the colour "#RRGGBB" given second.
expect_row_colour() {
  for _ in $(seq 60); do
    if [ "$(row_pixels "$1" "$2")" -ge 20 ] && [ "$(row_pixels "$1" "$3")" -lt 20 ]; then
      return 0
    fi
    sleep 0.05
  done
  fail "step $1 is not drawn in $2"
}

# A screenshot of the display into the folder TAVRIX_SHOTS names, when it names one.
shot() {
  [ -n "${TAVRIX_SHOTS:-}" ] || return 0
  mkdir -p "$TAVRIX_SHOTS"
  sleep 0.3
  import -window root "$TAVRIX_SHOTS/$1.png"
}
