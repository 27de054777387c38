#!/usr/bin/env bash
# The installer as a user runs it, silently (/S): the program, its hook library, the console
# runner, the manual and the example robots go into %LOCALAPPDATA%\Programs\Tavrix with a
# Start-menu shortcut and an entry among the installed programs; the installed program starts
# and lists the examples; the uninstaller, also silent, removes all that and keeps the script
# folder with the user's robots.
# Usage: install_package.sh WINE_EXEC TAVRIX_EXE WINDOW_PROBE SETUP_EXE
set -euo pipefail
test_name=install_package
source "$(dirname "$0")/program_session.sh" "$1" "$2" "$3"
setup="$4"

# A folder of the prefix's user, named by its environment variable, as a Unix path.
user_folder() {
  "$wine_exec" cmd /c echo "%$1%" >"$work/folder.txt" 2>/dev/null
  winepath -u "$(tr -d '\r' <"$work/folder.txt")"
}
install="$(user_folder LOCALAPPDATA)/Programs/Tavrix"
shortcut="$(user_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Tavrix.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrix'
registered() { "$wine_exec" reg query "$uninstall_key" /v "$1" >"$work/reg.txt" 2>&1; }
remove_install() {
  rm -rf "$install"
  rm -f "$shortcut"
  "$wine_exec" reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
}
trap 'remove_install; scratch_cleanup' EXIT
remove_install

"$wine_exec" "$setup" /S >/dev/null 2>&1 || fail "the silent install failed"
program_files=(Tavrix.exe tavrix.dll tavrix-run.exe Uninstall.exe Help/introduction.html)
robots=("Countdown with tags" "Invoice totals" "Machine note" "Notepad greeting"
  "Wait for Notepad")
for file in "${program_files[@]}"; do
  [ -f "$install/$file" ] || fail "not installed: $file"
done
for name in "${robots[@]}"; do
  [ -f "$install/script/$name.txt" ] || fail "example robot not installed: $name"
done
[ -d "$install/share" ] || fail "no share folder"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
registered DisplayName && grep -q 'REG_SZ *Tavrix' "$work/reg.txt" ||
  fail "not among the installed programs: $(cat "$work/reg.txt")"
registered QuietUninstallString && grep -qF 'Uninstall.exe" /S' "$work/reg.txt" ||
  fail "no quiet uninstall: $(cat "$work/reg.txt")"

# The installed program starts from its own folder and lists the examples.
xdotool mousemove 640 900
cd "$install"
"$wine_exec" "$install/Tavrix.exe" >/dev/null 2>&1 &
program_pid=$!
wait_for eval 'probe list | grep -q "^row 4 "' || fail "the installed program lists no five robots"
shot installed-program
main_id=$(xdotool search --onlyvisible --name '^Tavrix$' | head -n 1)
xdotool windowactivate --sync "$main_id" 2>/dev/null || true
keys Escape
wait_for eval 'probe message >/dev/null' || fail "no quit question"
keys y
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 18 ] || fail "the installed program quit with $status"
cd "$work"

# A robot of the user's own, and a changed example, outlive the program.
printf 'kept\r\n' >"$install/script/Mine.txt"
"$wine_exec" "$install/Uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
# The uninstaller runs from a copy of itself and returns at once.
wait_for eval '[ ! -e "$install/Uninstall.exe" ]' || fail "the uninstaller did not finish"
for file in "${program_files[@]}" share; do
  [ ! -e "$install/$file" ] || fail "left behind: $file"
done
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut stayed"
! registered DisplayName || fail "still among the installed programs"
[ "$(cat "$install/script/Mine.txt")" = $'kept\r' ] || fail "the user's robot was not kept"
for name in "${robots[@]}"; do
  [ -f "$install/script/$name.txt" ] || fail "an example robot went: $name"
done
