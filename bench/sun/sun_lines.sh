#!/usr/bin/env bash
# Lines per second of `lumivane sun --stdin` against the same cases through libnova
# (libnova_sun, built beside the benchmarks), whole processes on one input file, run
# alternately; prints the medians and their ratio (target: at least 30). Build the default
# preset first.
# usage: bench/sun/sun_lines.sh [BUILD_DIR] [LINES] [ROUNDS]
set -euo pipefail
build=${1:-build/default}
lines=${2:-20000}
rounds=${3:-5}
lumivane=$build/bin/lumivane
floor=$build/bench/sun/libnova_sun
for program in "$lumivane" "$floor"; do
  [ -x "$program" ] || { echo "no program at $program (build the default preset; libnova_sun needs libnova-dev)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Moments over a century, places over the globe, every zone: polar days and nights included.
awk -v n="$lines" 'BEGIN {
  srand(1)
  for (i = 0; i < n; i++)
    printf "%04d-%02d-%02dT%02d:%02d:%02d %.4f %.4f %d %d\n", 1950 + int(rand() * 100), 1 + int(rand() * 12),
           1 + int(rand() * 28), int(rand() * 24), int(rand() * 60), int(rand() * 60), rand() * 360 - 180,
           rand() * 178 - 89, int(rand() * 25) - 12, int(rand() * 2)
}' >"$work/cases"

# "REAL CPU" seconds of one whole process over the cases (CPU: user and system, which a
# loaded machine disturbs less); its answers must be one a line.
run() {
  local TIMEFORMAT='%R %U %S' spent
  spent=$({ time "$@" <"$work/cases" >"$work/answers"; } 2>&1)
  [ "$(wc -l <"$work/answers")" -eq "$lines" ] || { echo "$1 answered $(wc -l <"$work/answers") of $lines lines"; exit 1; }
  awk '{ print $1, $2 + $3 }' <<<"$spent"
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) cores"
ours_real=() ours_cpu=() theirs_real=() theirs_cpu=()
for _ in $(seq "$rounds"); do
  read -r real cpu < <(run "$lumivane" sun --stdin)
  ours_real+=("$real") ours_cpu+=("$cpu")
  read -r real cpu < <(run "$floor")
  theirs_real+=("$real") theirs_cpu+=("$cpu")
done
report() {
  awk -v what="$1" -v n="$lines" -v a="$2" -v b="$3" 'BEGIN {
    printf "%-9s lumivane sun --stdin %.0f lines/s, libnova %.0f lines/s: ratio %.1f (target at least 30)\n",
           what, n / a, n / b, b / a
  }'
}
echo "$lines lines, medians of $rounds runs each"
report "real:" "$(median "${ours_real[@]}")" "$(median "${theirs_real[@]}")"
report "CPU:" "$(median "${ours_cpu[@]}")" "$(median "${theirs_cpu[@]}")"
