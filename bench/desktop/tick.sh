#!/usr/bin/env bash
# The accelerated clock's tick against a bare SDL2 program that draws a whole new 480 x 280
# frame and presents it once a second (sdl_floor --every-second): the CPU time per second of
# each over the same number of seconds, measured in turn in the same run, the median of
# ROUNDS each (target: the clock at most 1.3 times the floor). The clock runs at its
# default size and zoom 1 in AccelerateMode, where every tick of the one-second timer steps
# the clock, draws the frame and the status line and presents them. Build the default
# preset first. LUMIVANE_TICK_EXTRAS=1 measures the clock with the twilight bands and the
# marks of the sun and the moon chosen.
# usage: bench/desktop/tick.sh [LUMIVANE] [FLOOR] [SECONDS] [ROUNDS]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=${1:-build/default/bin/lumivane}
floor=${2:-build/default/bench/desktop/sdl_floor}
seconds=${3:-20}
rounds=${4:-3}
[ -x "$lumivane" ] || e2e_fail "no clock at $lumivane"
[ -x "$floor" ] || e2e_fail "no floor program at $floor"

bench_fresh_clock
[ "${LUMIVANE_TICK_EXTRAS:-0}" = 1 ] && printf '[Lumivane]\nTwilight=1\nSunAndMoon=1\n' >"$LUMIVANE_PROFILE"

# CPU nanoseconds per second of the running program over `seconds`, past its start.
per_second() {
  local before
  sleep 2
  before=$(bench_cpu_ns "$E2E_PID")
  sleep "$seconds"
  echo $((($(bench_cpu_ns "$E2E_PID") - before) / seconds))
}

bench_load
clock=() bare=()
for _ in $(seq "$rounds"); do
  e2e_start "$floor" --every-second
  e2e_wait_line "floor: first frame" 60
  bare+=("$(per_second)")
  kill -TERM "$E2E_PID"
  e2e_wait_exit 60

  e2e_start "$lumivane"
  e2e_wait_line "lumivane: first frame" 60
  window=$(e2e_wait_window Lumivane 60)
  "$E2E_IMPORT" -window "$window" "$E2E_OUT/one.png"
  xdotool key --window "$window" Tab
  e2e_poll 60 bash -c "'$E2E_IMPORT' -window $window '$E2E_OUT/two.png' &&
    ! '$E2E_COMPARE' -metric AE '$E2E_OUT/one.png' '$E2E_OUT/two.png' /dev/null 2>/dev/null" ||
    e2e_fail "Tab did not start AccelerateMode"
  clock+=("$(per_second)")
  kill -TERM "$E2E_PID"
  e2e_wait_exit 60
  # Each round's pair, so that the spread shows how quiet the machine was.
  awk -v c="${clock[-1]}" -v f="${bare[-1]}" 'BEGIN { printf "round: clock %.3f ms, floor %.3f ms: %.2f\n", c / 1e6, f / 1e6, c / f }'
done
awk -v c="$(bench_median "${clock[@]}")" -v f="$(bench_median "${bare[@]}")" -v n="$rounds" -v s="$seconds" 'BEGIN {
  printf "CPU per one-second tick, median of %d runs of %d s: clock %.3f ms, bare SDL2 present %.3f ms: %.2f times the floor\n",
    n, s, c / 1e6, f / 1e6, c / f }'
bench_load
rm -rf "$E2E_OUT"
