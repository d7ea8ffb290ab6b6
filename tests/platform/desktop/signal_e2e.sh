#!/usr/bin/env bash
# SIGTERM ends the demonstration in order: the end-session query reaches its window, then
# the window closes and the program ends with exit code 0. Once right after the start, and
# once while it waits ten minutes for its timer with nothing going on (a wait without SDL,
# which the signal must wake too).
# usage: signal_e2e.sh DEMO
source "$(dirname "$0")/../../e2e/lib.sh"
e2e_under_xvfb "$@"

ends_in_order() {
  kill -TERM "$E2E_PID"
  e2e_wait_exit
  [ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after SIGTERM $1"
  grep -qxF "lumivane_demo: end session" "$E2E_OUT/program.out" || e2e_fail "no end-session query $1"
}

e2e_outdir signal
e2e_start "$1"
e2e_wait_line "lumivane_demo: ready"
ends_in_order "at the start"

e2e_outdir signal_asleep
e2e_start "$1" --sleep-after 3
e2e_wait_line "lumivane_demo: asleep"
ends_in_order "while asleep"
echo "PASS"
