#!/usr/bin/env bash
# A time-lapse of a year of daily frames, `lumivane snapshot --from --to --step 1d -o FILE.gif`,
# against a process that encodes the same frames with giflib and does nothing else (target: at
# most 1.3 times it), alternately, the median of RUNS each (default 5). The floor gets the
# frames as palette indexes, so it neither composes nor maps colours. CPU time is the steadier
# figure on a busy machine. Build the default preset first (LUMIVANE may be another build's).
# usage: bench/headless/time_lapse.sh [LUMIVANE] [RUNS] [EXTRA SNAPSHOT OPTIONS...]
set -euo pipefail
lumivane=${1:-build/default/bin/lumivane}
runs=${2:-5}
shift $(($# > 2 ? 2 : $#))
floor=build/default/bench/headless/gif_floor
for p in "$lumivane" "$floor"; do
  [ -x "$p" ] || { echo "no program at $p: build the default preset first" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LUMIVANE_PROFILE=$out/profile.ini
lapse=(snapshot --from 2025-01-01T12:00:00 --to 2025-12-31T12:00:00 --step 1d --lon 7.1 --lat 50.73 --zone 1 --dst 0 "$@")

TIMEFORMAT='%3R %3U %3S'
run_once() { { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.0f %.0f\n", $1 * 1000, ($2 + $3) * 1000 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$lumivane" "${lapse[@]}" -o "$out/year.gif"
"$floor" --raw "$out/year.gif" "$out/year.raw"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg); $(head -1 "$out/year.raw" | awk '{ print $3 " frames of " $1 "x" $2 ", " $4 " colours" }')"
: >"$out/a" && : >"$out/b"
for _ in $(seq "$runs"); do
  run_once "$lumivane" "${lapse[@]}" -o "$out/lapse.gif" >>"$out/a"
  run_once "$floor" "$out/year.raw" "$out/floor.gif" >>"$out/b"
done
wall=$(cut -d' ' -f1 "$out/a" | median) cpu=$(cut -d' ' -f2 "$out/a" | median)
floor_wall=$(cut -d' ' -f1 "$out/b" | median) floor_cpu=$(cut -d' ' -f2 "$out/b" | median)
awk -v w="$wall" -v c="$cpu" -v fw="$floor_wall" -v fc="$floor_cpu" 'BEGIN {
  printf "year of daily frames  wall %5d ms (floor %5d ms) ratio %.2f   CPU %5d ms (floor %5d ms) ratio %.2f\n",
         w, fw, w / (fw ? fw : 1), c, fc, c / (fc ? fc : 1) }'
cmp -s "$out/lapse.gif" "$out/floor.gif" || echo "  (the two GIF files differ: $(stat -c %s "$out/lapse.gif") and $(stat -c %s "$out/floor.gif") bytes)"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
