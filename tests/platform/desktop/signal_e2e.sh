#!/usr/bin/env bash
# SIGTERM ends the demonstration in order: the end-session query reaches its window, then
# the window closes and the program ends with exit code 0.
# usage: signal_e2e.sh DEMO
source "$(dirname "$0")/../../e2e/lib.sh"
e2e_under_xvfb "$@"
e2e_outdir signal
e2e_start "$1"
e2e_wait_line "lumivane_demo: ready"
kill -TERM "$E2E_PID"
e2e_wait_exit
[ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after SIGTERM"
grep -qxF "lumivane_demo: end session" "$E2E_OUT/program.out" || e2e_fail "no end-session query"
echo "PASS"
