# Shared pieces of the desktop measurements under Xvfb. Source it after tests/e2e/lib.sh:
#
#   bench_load                       prints the machine's load averages (the figures are
#                                    only as good as the quiet around them)
#   bench_start_median LINE CMD...   starts the program 10 times, each until the first line
#                                    it prints (which must be LINE), and prints the median and
#                                    every start in milliseconds from exec
#   bench_cpu_ns PID                 CPU time of all the process's threads so far, in ns
#   bench_cpu_share NS SECS          prints NS of CPU over SECS of real time as % of a core
#   bench_memory PID                 prints the peak RSS and the thread count

bench_load() {
  echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) cores"
}

# Milliseconds from exec to the program's first line.
bench_start_ms() {
  local line=$1 begin end said
  shift
  begin=$(date +%s%N)
  coproc PROGRAM { exec "$@"; }
  read -r said <&"${PROGRAM[0]}"
  end=$(date +%s%N)
  [ "$said" = "$line" ] || e2e_fail "the program said '$said'"
  kill -TERM "$PROGRAM_PID"
  wait "$PROGRAM_PID" || true
  echo $(((end - begin) / 1000000))
}

bench_start_median() {
  local starts=() sorted
  for _ in $(seq 10); do starts+=("$(bench_start_ms "$@")"); done
  sorted=($(printf '%s\n' "${starts[@]}" | sort -n))
  echo "exec to first frame: median $(((sorted[4] + sorted[5]) / 2)) ms (all: ${starts[*]})"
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
