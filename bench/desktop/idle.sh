#!/usr/bin/env bash
# The desktop backend's cost under Xvfb, with the demonstration program (a one-second timer
# that changes one number a minute): CPU over 60 s of idling (target under 0.1 % of a core),
# peak RSS (under 20 MB), and exec to the first presented frame, the median of 10 starts
# (under 100 ms). Build the default preset first.
# usage: bench/desktop/idle.sh [DEMO] [IDLE_SECONDS]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
e2e_under_xvfb "$@"
demo=${1:-build/default/tests/platform/desktop/lumivane_demo}
idle=${2:-60}
[ -x "$demo" ] || e2e_fail "no demonstration program at $demo"

# Milliseconds from exec to the line the demo prints once its window is on screen.
start_ms() {
  local begin end line
  begin=$(date +%s%N)
  coproc DEMO { exec "$demo"; }
  read -r line <&"${DEMO[0]}"
  end=$(date +%s%N)
  [ "$line" = "lumivane_demo: ready" ] || e2e_fail "the demo said '$line'"
  kill -TERM "$DEMO_PID"
  wait "$DEMO_PID" || true
  echo $(((end - begin) / 1000000))
}

starts=()
for _ in $(seq 10); do starts+=("$(start_ms)"); done
sorted=($(printf '%s\n' "${starts[@]}" | sort -n))
echo "exec to first frame: median $(((sorted[4] + sorted[5]) / 2)) ms (all: ${starts[*]})"

E2E_OUT=$(mktemp -d)
e2e_start "$demo"
e2e_wait_line "lumivane_demo: ready"
ticks() { awk '{print $14 + $15}' "/proc/$E2E_PID/stat"; }
before=$(ticks)
sleep "$idle"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$idle" \
  'BEGIN { printf "CPU while idle: %.3f %% of a core over %d s (%d ticks)\n", 100 * t / hz / s, s, t }'
echo "peak RSS: $(awk '/^VmHWM:/ {printf "%.1f MB", $2 / 1024}' "/proc/$E2E_PID/status")"
echo "threads: $(awk '/^Threads:/ {print $2}' "/proc/$E2E_PID/status")"
kill -TERM "$E2E_PID"
e2e_wait_exit
rm -rf "$E2E_OUT"
