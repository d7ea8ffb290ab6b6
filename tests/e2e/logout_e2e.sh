#!/usr/bin/env bash
# A logout: the clock is asked to end (SIGTERM or SIGHUP) and its X server dies, in either
# order and at any distance. Whatever comes first, the settings are saved once, whole, from
# the window's geometry, and the clock ends. ROUNDS rounds of each ordering (default 50),
# the signal's distance from the server's death (0 to 50 ms) varied from round to round.
# usage: logout_e2e.sh LUMIVANE [ROUNDS]
source "$(dirname "$0")/lib.sh"
lumivane=$(realpath "$1")
rounds=${2:-50}
work=$(mktemp -d)
server=""
trap 'e2e_cleanup; [ -z "$server" ] || kill -KILL "$server" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run LUMIVANE_SAY_FIRST_FRAME=1
mkdir -m 700 "$XDG_RUNTIME_DIR"
E2E_OUT=$work
export LUMIVANE_PROFILE=$work/profile.ini
# The profile below after one save: the start writes nothing, and the save keeps the key it
# found and adds the others, the window's place and the default place on the Earth among them.
saved_whole() {
  local text
  text=$(cat "$LUMIVANE_PROFILE") || return 1
  [ "$(head -n 1 <<<"$text")" = "[Lumivane]" ] && [ "$(sed -n 2p <<<"$text")" = "General=3 0 2" ] &&
    grep -qxF "Position=50 30 530 310" <<<"$text" && grep -q "^Location= 7.10   50.73 " <<<"$text" &&
    ! tail -n +2 <<<"$text" | grep -qv "^[A-Za-z]*=[^=]*$"
}

start_server() {
  # shellcheck disable=SC2086
  coproc XVFB { exec Xvfb -displayfd 1 $E2E_SCREEN 2>/dev/null; }
  server=$XVFB_PID
  read -r -t "$E2E_WAIT" number <&"${XVFB[0]}" || e2e_fail "Xvfb did not start"
  export DISPLAY=:$number
}
stop_server() {
  kill -KILL "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
}

# Started with standard error closed, the clock still comes up (its warning about the
# profile, a folder here, goes nowhere rather than into the X connection) and a SIGTERM
# still ends it.
start_server
LUMIVANE_PROFILE=$work "$lumivane" >"$E2E_OUT/program.out" 2>&- &
E2E_PID=$!
e2e_wait_line "lumivane: first frame"
e2e_wait_window Lumivane >/dev/null
kill -TERM "$E2E_PID"
e2e_wait_exit
[ "$E2E_EXIT" -eq 0 ] || e2e_fail "with standard error closed: exit code $E2E_EXIT after SIGTERM"
stop_server
echo "ok: standard error closed: the window shows and SIGTERM ends the clock"

# A write into the socket of a display that has died raises SIGPIPE, on whichever thread meets
# it first: the clock outlives it and ends in order, saving, at the SIGTERM that follows (a
# pending SIGPIPE is delivered before a pending SIGTERM).
printf '[Lumivane]\nGeneral=3 0 2\n' >"$LUMIVANE_PROFILE"
start_server
e2e_start "$lumivane"
e2e_wait_line "lumivane: first frame"
kill -PIPE "$E2E_PID"
kill -TERM "$E2E_PID"
e2e_wait_exit
[ "$E2E_EXIT" -eq 0 ] || e2e_fail "after SIGPIPE: exit code $E2E_EXIT"
saved_whole || e2e_fail "after SIGPIPE, the profile holds: $(cat "$LUMIVANE_PROFILE")"
stop_server
echo "ok: SIGPIPE is outlived, and the following SIGTERM saves"

# An odd count, so that both signals meet every gap; 50 ms is as long as a save can take
# under a sanitizer on a loaded machine.
gaps=(0 0.001 0.003 0.005 0.01 0.02 0.05)
for order in signal-first display-first; do
  for ((round = 1; round <= rounds; round++)); do
    gap=${gaps[round % ${#gaps[@]}]}
    signal=$([ $((round % 2)) -eq 0 ] && echo TERM || echo HUP)
    printf '[Lumivane]\nGeneral=3 0 2\n' >"$LUMIVANE_PROFILE"
    # The line awaited must be this round's: the start truncates the output only once it runs.
    rm -f "$E2E_OUT/program.out" "$E2E_OUT/program.err"
    start_server
    e2e_start "$lumivane"
    e2e_wait_line "lumivane: first frame"
    [ "$round" -gt 1 ] || e2e_wait_window Lumivane >/dev/null
    if [ "$order" = signal-first ]; then
      kill "-$signal" "$E2E_PID"
      sleep "$gap"
      stop_server
    else
      kill -KILL "$server"
      sleep "$gap"
      kill "-$signal" "$E2E_PID" 2>/dev/null || true
      stop_server
    fi
    e2e_wait_exit
    what="$order, SIG$signal, ${gap}s apart (round $round)"
    [ "$E2E_EXIT" -eq 0 ] || [ "$E2E_EXIT" -eq 1 ] || e2e_fail "$what: exit code $E2E_EXIT"
    saved_whole || e2e_fail "$what: the profile holds: $(cat "$LUMIVANE_PROFILE")"
    # At most the display's loss is said: no failed or second save.
    grep -qvxF "lumivane: the display went away" "$E2E_OUT/program.err" &&
      e2e_fail "$what: said: $(cat "$E2E_OUT/program.err")"
  done
  echo "ok: $order: $rounds of $rounds profiles whole and right"
done
echo "PASS"
