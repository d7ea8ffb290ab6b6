# Shared pieces of the desktop measurements under Xvfb. Source it after tests/e2e/lib.sh:
#
#   bench_fresh_clock                a scratch folder (E2E_OUT) with a fresh profile and
#                                    runtime folder, the clock saying when its first frame
#                                    is up: the user's own stay out of the figures
#   bench_load                       prints the machine's load averages (the figures are
#                                    only as good as the quiet around them)
#   bench_start_ms LINE CMD...       starts the program until the first line it prints
#                                    (which must be LINE), ends it, and prints the
#                                    milliseconds from exec to that line
#   bench_start_median LINE CMD...   the same 10 times: prints the median and every start
#   bench_median N...                the median of the numbers
#   bench_cpu_ns PID                 CPU time of all the process's threads so far, in ns
#   bench_cpu_share NS SECS          prints NS of CPU over SECS of real time as % of a core
#   bench_memory PID                 prints the peak RSS and the thread count

bench_fresh_clock() {
  E2E_OUT=$(mktemp -d)
  export LUMIVANE_PROFILE=$E2E_OUT/profile.ini XDG_RUNTIME_DIR=$E2E_OUT/run LUMIVANE_SAY_FIRST_FRAME=1
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

bench_load() {
  echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) cores"
}

bench_start_us() {
  local line=$1 begin end said
  shift
  begin=$(date +%s%N)
  coproc PROGRAM { exec "$@"; }
  read -r said <&"${PROGRAM[0]}"
  end=$(date +%s%N)
  [ "$said" = "$line" ] || e2e_fail "the program said '$said'"
  kill -TERM "$PROGRAM_PID"
  wait "$PROGRAM_PID" || true
  echo $(((end - begin) / 1000))
}

bench_start_ms() {
  echo $(($(bench_start_us "$@") / 1000))
}

bench_median() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

bench_start_median() {
  local starts=()
  for _ in $(seq 10); do starts+=("$(bench_start_ms "$@")"); done
  echo "exec to first frame: median $(bench_median "${starts[@]}") ms (all: ${starts[*]})"
}

# The scheduler's run time of each thread, in ns: finer than the clock ticks of /proc/PID/stat.
bench_cpu_ns() {
  cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

bench_cpu_share() {
  awk -v ns="$1" -v s="$2" 'BEGIN { printf "%.3f %% of a core over %d s (%.1f ms)", 100 * ns / 1e9 / s, s, ns / 1e6 }'
}

bench_memory() {
  echo "peak RSS: $(awk '/^VmHWM:/ {printf "%.1f MB", $2 / 1024}' "/proc/$1/status")"
  echo "threads: $(awk '/^Threads:/ {print $2}' "/proc/$1/status")"
}
