#!/usr/bin/env bash
# The clock's exec to its first frame on the screen against a bare SDL2 program opening one
# borderless 480 x 280 window with a streaming texture (sdl_floor), started in turn in
# the same run, the median of ROUNDS each (target: the clock at most 1.2 times the floor).
# A fresh profile and runtime folder keep the user's own out of it. Build the default
# preset first.
# usage: bench/desktop/start.sh [LUMIVANE] [FLOOR] [ROUNDS]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=${1:-build/default/bin/lumivane}
floor=${2:-build/default/bench/desktop/sdl_floor}
rounds=${3:-21}
[ -x "$lumivane" ] || e2e_fail "no clock at $lumivane"
[ -x "$floor" ] || e2e_fail "no floor program at $floor"

bench_fresh_clock

bench_load
# One start of each first, unmeasured: the files they load are then in the page cache.
bench_start_us "floor: first frame" "$floor" >/dev/null
bench_start_us "lumivane: first frame" "$lumivane" >/dev/null
clock=() bare=()
for _ in $(seq "$rounds"); do
  bare+=("$(bench_start_us "floor: first frame" "$floor")")
  clock+=("$(bench_start_us "lumivane: first frame" "$lumivane")")
done
clock_median=$(bench_median "${clock[@]}")
bare_median=$(bench_median "${bare[@]}")
awk -v c="$clock_median" -v f="$bare_median" -v n="$rounds" 'BEGIN {
  printf "exec to first frame, median of %d: clock %.1f ms, bare SDL2 %.1f ms: %.2f times the floor\n",
    n, c / 1000, f / 1000, c / f }'
bench_load
rm -rf "$E2E_OUT"
