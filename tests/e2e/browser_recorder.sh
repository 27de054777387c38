# Sourced by the online services' end-to-end tests after program_session.sh: makes a program
# that stands for the user's web browser. Wine's winebrowser, which the shell runs for web
# addresses, starts it by the prefix's WineBrowser setting, set here for the test and removed
# on exit. It writes every address it is given as a line of $work/browser.log and keeps a copy
# of each local page it is asked to open as $work/opened-N.html. `browsed N` waits until N
# addresses are in the log. Wine gives a local page as a file address of its path on this side.
cat >"$work/browser.sh" <<RECORDER
#!/bin/sh
for address in "\$@"; do
  printf '%s\n' "\$address" >>"$work/browser.log.part"
  case "\$address" in
    file://*) cp "\$(printf '%s' "\${address#file://}" | sed 's/%20/ /g')" \
                 "$work/opened-\$(wc -l <"$work/browser.log.part").html" ;;
  esac
done
cp "$work/browser.log.part" "$work/browser.log"
RECORDER
chmod +x "$work/browser.sh"

online_cleanup() {
  wine reg delete 'HKCU\Software\Wine\WineBrowser' /v Browsers /f >/dev/null 2>&1 || true
  scratch_cleanup
}
trap online_cleanup EXIT
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$work/browser.sh" /f \
  >/dev/null 2>&1 || fail "the test browser could not be set"

browsed() { [ -f "$work/browser.log" ] && [ "$(wc -l <"$work/browser.log")" -ge "$1" ]; }
