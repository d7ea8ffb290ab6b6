#!/usr/bin/env bash
# The running clock's cost under Xvfb, at its largest window (the size of a fresh profile):
# exec to the first frame on the screen, the median of 10 starts (target under 100 ms); CPU
# over 60 s in real time (under 0.1 % of a core); then in AccelerateMode, where every tick of
# the one-second timer steps the clock, draws the frame and the status line and presents
# them, the CPU time per tick (under 1 ms at zoom 1); peak RSS over both (under 20 MB).
# A fresh profile and runtime folder keep the user's own out of it. Build the default
# preset first.
# usage: bench/desktop/clock.sh [LUMIVANE] [REAL_TIME_SECONDS] [ACCELERATED_SECONDS]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=${1:-build/default/bin/lumivane}
real_time=${2:-60}
accelerated=${3:-30}
[ -x "$lumivane" ] || e2e_fail "no clock at $lumivane"

bench_fresh_clock
line="lumivane: first frame"

bench_load
bench_start_median "$line" "$lumivane"

e2e_start "$lumivane"
e2e_wait_line "$line"
window=$(e2e_wait_window Lumivane)
before=$(bench_cpu_ns "$E2E_PID")
sleep "$real_time"
echo "CPU in real time: $(bench_cpu_share $(($(bench_cpu_ns "$E2E_PID") - before)) "$real_time")"

xdotool key --window "$window" Tab
"$E2E_IMPORT" -window "$window" "$E2E_OUT/one.png"
sleep 1.5
"$E2E_IMPORT" -window "$window" "$E2E_OUT/two.png"
! e2e_same "$E2E_OUT/one.png" "$E2E_OUT/two.png" /dev/null || e2e_fail "Tab did not start AccelerateMode"
before=$(bench_cpu_ns "$E2E_PID")
sleep "$accelerated"
spent=$(($(bench_cpu_ns "$E2E_PID") - before))
awk -v ns="$spent" -v n="$accelerated" \
  'BEGIN { printf "CPU per accelerated tick: %.3f ms (%d ticks, one a second)\n", ns / 1e6 / n, n }'
bench_memory "$E2E_PID"
bench_load
kill -TERM "$E2E_PID"
e2e_wait_exit
rm -rf "$E2E_OUT"
