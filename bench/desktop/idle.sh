#!/usr/bin/env bash
# The desktop backend's cost under Xvfb, with the demonstration program (a one-second timer
# that changes one number a minute): CPU over 60 s of idling (target under 0.1 % of a core),
# peak RSS (under 20 MB), and exec to the first presented frame, the median of 10 starts
# (under 100 ms). Build the default preset first.
# usage: bench/desktop/idle.sh [DEMO] [IDLE_SECONDS]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
demo=${1:-build/default/tests/platform/desktop/lumivane_demo}
idle=${2:-60}
[ -x "$demo" ] || e2e_fail "no demonstration program at $demo"

bench_load
# The demo prints its line once its window is on screen.
bench_start_median "lumivane_demo: ready" "$demo"

E2E_OUT=$(mktemp -d)
e2e_start "$demo"
e2e_wait_line "lumivane_demo: ready"
before=$(bench_cpu_ns "$E2E_PID")
sleep "$idle"
echo "CPU while idle: $(bench_cpu_share $(($(bench_cpu_ns "$E2E_PID") - before)) "$idle")"
bench_memory "$E2E_PID"
bench_load
kill -TERM "$E2E_PID"
e2e_wait_exit
rm -rf "$E2E_OUT"
