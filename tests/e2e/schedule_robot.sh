#!/usr/bin/env bash
# The Schedule command as a person uses it, against Wine's real Task Scheduler: a robot without
# a task opens the "Schedule Robot" wizard; "Next >" waits for a day on the weekly page;
# another account needs the same password twice; Finish stores the task as Velmo_<name>.job.
# Schedule again shows the task dialog with the trigger in words, the next run on one of the
# chosen days and "Never" as the last run; Modify makes the task anew through the wizard, Delete
# removes it, and Schedule opens the wizard again.
# Usage: schedule_robot.sh WINE_EXEC TAVRIX_EXE WINDOW_PROBE
set -euo pipefail
test_name=schedule_robot
source "$(dirname "$0")/program_session.sh" "$1" "$2" "$3"

robot Nightly "" "" 0 0 "$(append nightly.txt ran)"
job="$(winepath -u 'C:\windows\tasks')/Velmo_Nightly.job"
rm -f "$job"
trap 'rm -f "$job"; scratch_cleanup' EXIT

wizard="Schedule Robot"
task_dialog="Scheduled Robot"
# What a dialog shows: "control ID ENABLED CHECKED X Y TEXT" and "cell ROW COLUMN TEXT".
seen() { probe dialog "$1"; }
# The centre of a control of the dialog; the value of one field of it (3 enabled, 4 checked,
# 7 its text).
control() { seen "$1" | awk -v id="$2" '$1 == "control" && $2 == id { print $5, $6 }'; }
# The text after the first N words of a line, blanks kept.
after='function after(line, n) { while (n-- > 0) line = substr(line, index(line, " ") + 1); return line }'
field() {
  seen "$1" | awk -v id="$2" -v n="$3" "$after"'
    $1 == "control" && $2 == id { if (n < 7) print $n; else print after($0, 6) }'
}
cell() {
  seen "$task_dialog" | awk -v c="$1" "$after"'
    $1 == "cell" && $2 == 0 && $3 == c { print after($0, 3) }'
}
showing() { [ -n "$(control "$1" "$2")" ]; }
click_at() {
  local x y
  read -r x y <<<"$1"
  [ -n "$x" ] || fail "nothing to click"
  xdotool mousemove "$x" "$y" click 1
}
press() { click_at "$(control "$1" "$2")"; }
message_shown() { probe message | grep -qxF "message $1"; }
row_name() { probe list | awk -v name="$1" '$1 == "row" && $6 == name { print $4 + 50, $5 }'; }
schedule() {
  click_at "$(row_name Nightly)"
  click_at "$(probe list | awk '$1 == "button" && $2 == 1002 { print $3, $4 }')"
}

xdotool mousemove 640 900
cd "$work"
"$wine_exec" "$work/Tavrix.exe" >/dev/null 2>&1 &
program_pid=$!
started=$(date +%s.%N)
wait_for eval 'probe list | grep -q "^row 0 "' || fail "no robot row"

schedule
wait_for showing "$wizard" 4101 || fail "Schedule did not open the wizard"
[ "$(field "$wizard" 4101 4)" = 1 ] || fail "Daily is not chosen at first"
[ "$(field "$wizard" 4002 3)" = 0 ] || fail "< Back is enabled on the first page"
shot schedule-wizard-kind

press "$wizard" 4102
keys Return
wait_for showing "$wizard" 4304 || fail "Next > did not lead to the weekly page"
wait_for eval '[ "$(field "$wizard" 4003 3)" = 0 ]' || fail "Next > is enabled without a day"
keys Return
sleep 0.3
showing "$wizard" 4304 || fail "Next > left the weekly page without a day"
press "$wizard" 4302
keys End BackSpace 2
press "$wizard" 4304
press "$wizard" 4308
wait_for eval '[ "$(field "$wizard" 4003 3)" = 1 ]' || fail "Next > stays disabled with days"
shot schedule-wizard-weekly

press "$wizard" 4003
wait_for showing "$wizard" 4601 || fail "Next > did not lead to the account page"
[ "$(field "$wizard" 4003 7)" = "&Finish" ] || fail "the last page has no Finish"
[ "$(field "$wizard" 4604 3)" = 0 ] || fail "the user name is enabled for the current account"
press "$wizard" 4602
wait_for eval '[ "$(field "$wizard" 4604 3)" = 1 ]' || fail "the user name stays disabled"
press "$wizard" 4604
xdotool type --delay 40 builder
press "$wizard" 4606
xdotool type --delay 40 one
press "$wizard" 4608
xdotool type --delay 40 two
shot schedule-wizard-account
press "$wizard" 4003
differ="The password and its confirmation are not the same. Please type the password again in both fields."
wait_for message_shown "$differ" || fail "different passwords were not told"
keys Return
wait_for eval '! probe message >/dev/null' || fail "the message stayed"
showing "$wizard" 4601 || fail "the wizard left the account page"
[ ! -e "$job" ] || fail "a task was made with different passwords"

press "$wizard" 4601
press "$wizard" 4003
wait_for eval '! seen "$wizard" >/dev/null' || fail "Finish did not close the wizard"
wait_for test -e "$job" || fail "no task file $job"

schedule
wait_for showing "$task_dialog" 4701 || fail "Schedule did not show the robot's task"
description=$(cell 0)
next_run=$(cell 1)
echo "$test_name: the task dialog shows '$description' | '$next_run' | '$(cell 2)'"
[[ "$description" =~ ^At\ [0-9]{2}:[0-9]{2}\ every\ Mon,\ Fri\ of\ every\ 2\ weeks,\ starting\ [0-9]+/[0-9]+/[0-9]{4}$ ]] ||
  fail "the description is '$description'"
[[ "$next_run" =~ ^(Monday|Friday),\ [A-Z][a-z]+\ [0-9]{2},\ [0-9]{4}\ \ [0-9]{2}:[0-9]{2}:00$ ]] ||
  fail "the next run time is '$next_run'"
[ "$(cell 2)" = Never ] || fail "the last run time is '$(cell 2)'"
shot schedule-task-dialog

# The system has no property pages for a task here: Modify makes the task anew in the wizard.
press "$task_dialog" 4702
wait_for showing "$wizard" 4101 || fail "Modify did not open the wizard"
press "$wizard" 4106
keys Return
wait_for showing "$wizard" 4601 || fail "When I log on did not lead to the account page"
press "$wizard" 4002
wait_for showing "$wizard" 4101 || fail "< Back did not lead to the first page"
keys Return
wait_for showing "$wizard" 4601 || fail "Next > did not lead to the account page again"
keys Return
wait_for eval '[ "$(cell 0)" = "Run at user logon" ]' || fail "the modified task shows '$(cell 0)'"
[ "$(cell 1)" = "Next logon" ] || fail "the next run of a logon task is '$(cell 1)'"
shot schedule-task-modified

press "$task_dialog" 4703
wait_for eval '[ -z "$(cell 0)" ]' || fail "Delete left the row"
[ ! -e "$job" ] || fail "Delete left the task file"
[ "$(field "$task_dialog" 4703 3)" = 0 ] || fail "Delete stays enabled with nothing to delete"
press "$task_dialog" 1
wait_for eval '! seen "$task_dialog" >/dev/null' || fail "OK did not close the task dialog"

schedule
wait_for showing "$wizard" 4101 || fail "Schedule did not open the wizard after Delete"
keys Escape
wait_for eval '! seen "$wizard" >/dev/null' || fail "Cancel did not close the wizard"
[ ! -e "$job" ] || fail "Cancel made a task"
echo "$test_name: all checks passed in $(echo "$(date +%s.%N) - $started" | bc) s"
