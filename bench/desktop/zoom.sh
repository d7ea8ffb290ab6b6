#!/usr/bin/env bash
# The running clock at each zoom, in AccelerateMode (every one-second tick steps the clock,
# draws and presents the whole window): CPU per tick as a ratio to zoom 1 measured in the
# same run, and the peak RSS (target under 20 MB at every zoom). The screen is large enough
# for the largest window at zoom 4. Build the default preset first.
# usage: bench/desktop/zoom.sh [LUMIVANE] [ACCELERATED_SECONDS]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
E2E_SCREEN="-screen 0 2048x1280x24 -nolisten tcp -br"
e2e_under_xvfb "$@"
lumivane=${1:-build/default/bin/lumivane}
accelerated=${2:-20}
[ -x "$lumivane" ] || e2e_fail "no clock at $lumivane"

bench_fresh_clock

bench_load
first_tick=""
for zoom in 1 2 3 4; do
  e2e_start "$lumivane" --zoom "$zoom"
  e2e_wait_line "lumivane: first frame" 60
  window=$(e2e_wait_window Lumivane 60)
  xdotool key --window "$window" Tab
  "$E2E_IMPORT" -window "$window" "$E2E_OUT/one.png"
  e2e_poll 60 bash -c "'$E2E_IMPORT' -window $window '$E2E_OUT/two.png' &&
    ! '$E2E_COMPARE' -metric AE '$E2E_OUT/one.png' '$E2E_OUT/two.png' /dev/null 2>/dev/null" ||
    e2e_fail "Tab did not start AccelerateMode at zoom $zoom"
  before=$(bench_cpu_ns "$E2E_PID")
  sleep "$accelerated"
  tick=$((($(bench_cpu_ns "$E2E_PID") - before) / accelerated))
  first_tick=${first_tick:-$tick}
  awk -v z="$zoom" -v t="$tick" -v f="$first_tick" -v rss="$(awk '/^VmHWM:/ {print $2}' "/proc/$E2E_PID/status")" \
    'BEGIN { printf "zoom %d: CPU per tick %.3f ms (%.2f times zoom 1), peak RSS %.1f MB\n", z, t / 1e6, t / f, rss / 1024 }'
  kill -TERM "$E2E_PID"
  e2e_wait_exit 60
done
bench_load
rm -rf "$E2E_OUT"
