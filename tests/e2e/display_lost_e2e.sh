#!/usr/bin/env bash
# The clock's X server goes away under it, once ended (SIGTERM) and once killed (SIGKILL):
# the clock saves its settings (the profile asks for a save on exit), says so in one line on
# standard error and ends with exit code 1, not with an abort.
# usage: display_lost_e2e.sh LUMIVANE
source "$(dirname "$0")/lib.sh"
lumivane=$(realpath "$1")
work=$(mktemp -d)
server=""
trap 'e2e_cleanup; [ -z "$server" ] || kill -KILL "$server" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run LUMIVANE_SAY_FIRST_FRAME=1
mkdir -m 700 "$XDG_RUNTIME_DIR"

for signal in TERM KILL; do
  E2E_OUT=$work/$signal
  mkdir "$E2E_OUT"
  export LUMIVANE_PROFILE=$E2E_OUT/profile.ini
  # shellcheck disable=SC2086
  coproc XVFB { exec Xvfb -displayfd 1 $E2E_SCREEN 2>/dev/null; }
  server=$XVFB_PID
  read -r -t 60 number <&"${XVFB[0]}" || e2e_fail "Xvfb did not start"
  export DISPLAY=:$number
  # The start reads the panel's mode and writes nothing; only the save adds the other keys.
  printf '[Lumivane]\nGeneral=3 0 2\n' >"$LUMIVANE_PROFILE"
  e2e_start "$lumivane"
  e2e_wait_line "lumivane: first frame" 60
  e2e_wait_window Lumivane 60 >/dev/null
  kill "-$signal" "$server"
  e2e_wait_exit 60
  wait "$server" 2>/dev/null || true
  server=""
  [ "$E2E_EXIT" -eq 1 ] || e2e_fail "exit code $E2E_EXIT after the X server's SIG$signal (1 expected); its errors: $(cat "$E2E_OUT/program.err")"
  grep -qxF "General=3 0 2" "$LUMIVANE_PROFILE" && grep -qxF "Position=50 30 530 310" "$LUMIVANE_PROFILE" ||
    e2e_fail "the settings were not saved after SIG$signal: $(cat "$LUMIVANE_PROFILE" 2>&1)"
  [ "$(wc -l <"$E2E_OUT/program.err")" -eq 1 ] && grep -q "display" "$E2E_OUT/program.err" ||
    e2e_fail "not one line about the display after SIG$signal: $(cat "$E2E_OUT/program.err")"
  echo "ok: SIG$signal to the X server: saved, one line, exit code 1"
done
echo "PASS"
