#!/usr/bin/env bash
# The headless commands' whole-process cost against floors measured in the same run, run
# alternately, the median of RUNS each (default 21): `lumivane --version` against a process
# that does nothing, and `lumivane snapshot` against a process that writes the same frame's
# pixels as a PNG file through libpng (target: at most 1.5 times), with and without the panel.
# CPU time is the steadier figure on a busy machine; wall time counts the waits too. A fresh
# profile keeps the user's own out of it. Build the default preset first (the floors
# come from it; LUMIVANE may be another build's program, such as the run preset's).
# usage: bench/headless/commands.sh [LUMIVANE] [RUNS]
set -euo pipefail
lumivane=${1:-build/default/bin/lumivane}
runs=${2:-21}
empty=build/default/bench/headless/empty_process
floor=build/default/bench/headless/png_floor
for p in "$lumivane" "$empty" "$floor"; do
  [ -x "$p" ] || { echo "no program at $p: build the default preset first" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LUMIVANE_PROFILE=$out/profile.ini
moment=(--at 2026-06-21T10:30:05 --lon 7.1 --lat 50.73 --zone 1 --dst 1)

# One run of the command: wall and CPU (user and system) milliseconds, from fork to exit.
TIMEFORMAT='%3R %3U %3S'
run_once() { { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.0f %.0f\n", $1 * 1000, ($2 + $3) * 1000 }'; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# compare NAME -- COMMAND... -- FLOOR...: alternate runs, then the medians and their ratios.
compare() {
  local name=$1 command=() floor_command=()
  shift 2
  while [ "$1" != -- ]; do command+=("$1"); shift; done
  shift
  floor_command=("$@")
  : >"$out/a" && : >"$out/b"
  for _ in $(seq "$runs"); do
    run_once "${command[@]}" >>"$out/a"
    run_once "${floor_command[@]}" >>"$out/b"
  done
  local wall cpu floor_wall floor_cpu
  wall=$(cut -d' ' -f1 "$out/a" | median) cpu=$(cut -d' ' -f2 "$out/a" | median)
  floor_wall=$(cut -d' ' -f1 "$out/b" | median) floor_cpu=$(cut -d' ' -f2 "$out/b" | median)
  awk -v n="$name" -v w="$wall" -v c="$cpu" -v fw="$floor_wall" -v fc="$floor_cpu" 'BEGIN {
    printf "%-22s wall %4d ms (floor %4d ms) ratio %.2f   CPU %4d ms (floor %4d ms) ratio %.2f\n",
           n, w, fw, w / (fw ? fw : 1), c, fc, c / (fc ? fc : 1) }'
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
compare "--version" -- "$lumivane" --version -- "$empty"
for panel in 0 6; do
  "$lumivane" snapshot "${moment[@]}" --panel "$panel" -o "$out/frame.png"
  size=$("$floor" --rgb "$out/frame.png" "$out/frame.rgb")
  compare "snapshot --panel $panel" -- "$lumivane" snapshot "${moment[@]}" --panel "$panel" -o "$out/snapshot.png" \
    -- "$floor" "$out/frame.rgb" $size "$out/floor.png"
  cmp -s "$out/snapshot.png" "$out/floor.png" || echo "  (the two PNG files differ: $(stat -c %s "$out/snapshot.png") and $(stat -c %s "$out/floor.png") bytes)"
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
