# Shared pieces of the end-to-end tests: a program of ours under Xvfb (no window manager),
# driven with xdotool and checked by screenshots (ImageMagick's import) compared pixel for
# pixel with the headless backend's rendering. Source it from a bash test script:
#
#   e2e_under_xvfb "$@"          re-runs the calling script under xvfb-run on a 1024x768x24
#                                screen with a black root window, unless it already runs there
#   e2e_outdir NAME              sets E2E_OUT to a fresh folder NAME for the test's images
#   e2e_start PROGRAM ARGS...    starts the program in the background (E2E_PID), its output
#                                in $E2E_OUT/program.out and program.err; ended when the
#                                script exits
#   e2e_wait_line TEXT [SECS]    waits until the program's standard output has the line TEXT
#   e2e_wait_window NAME [SECS]  waits until a visible window has the title NAME; prints its id
#   e2e_screenshot FILE [X Y W H]  the screen, or a region of it, as a PNG
#   e2e_compare ACTUAL EXPECTED NAME  exact comparison; on a difference writes NAME.actual.png,
#                                NAME.expected.png and NAME.diff.png into $E2E_OUT and fails
#   e2e_expect_screen EXPECTED NAME [SECS] [X Y W H]  polls screenshots until one equals
#                                EXPECTED (no fixed sleeps), else fails as e2e_compare does
#   e2e_scale FILE ZOOM OUT      scales an image by an integer factor, nearest neighbour
#   e2e_wait_exit [SECS]         waits for the program to end; its exit code in E2E_EXIT
#   e2e_fail MESSAGE             prints the message and ends the test with failure
#
# SECS defaults to 10. Screen coordinates are the X screen's pixels.
set -euo pipefail

E2E_CONVERT=/usr/bin/convert
E2E_IMPORT=/usr/bin/import
E2E_COMPARE=/usr/bin/compare
E2E_SCREEN="-screen 0 1024x768x24 -nolisten tcp -br"
E2E_OUT=${E2E_OUT:-.}
E2E_PID=""

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_under_xvfb() {
  [ -n "${E2E_UNDER_XVFB:-}" ] && return 0
  export E2E_UNDER_XVFB=1
  exec xvfb-run -a -s "$E2E_SCREEN" bash "$0" "$@"
}

e2e_outdir() {
  E2E_OUT=$(pwd)/$1
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
}

e2e_cleanup() {
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill -KILL "$E2E_PID" 2>/dev/null || true
  fi
}

e2e_start() {
  "$@" >"$E2E_OUT/program.out" 2>"$E2E_OUT/program.err" &
  E2E_PID=$!
  trap e2e_cleanup EXIT
}

# Polls `condition` (a command) every 20 ms until it succeeds or SECS pass.
e2e_poll() {
  local secs=$1
  shift
  local deadline=$((SECONDS + secs))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.02
  done
}

e2e_wait_line() {
  e2e_poll "${2:-10}" grep -qsxF "$1" "$E2E_OUT/program.out" ||
    e2e_fail "no line '$1' from the program; its errors: $(cat "$E2E_OUT/program.err")"
}

e2e_wait_window() {
  local id
  id=$(timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
    e2e_fail "no window '$1'"
  echo "$id"
}

e2e_screenshot() {
  local file=$1
  shift
  if [ $# -eq 4 ]; then
    "$E2E_IMPORT" -window root -crop "$3x$4+$1+$2" +repage "$file"
  else
    "$E2E_IMPORT" -window root "$file"
  fi
}

# Succeeds when the images have the same size and pixels; writes the difference picture.
e2e_same() {
  local differing
  differing=$("$E2E_COMPARE" -metric AE "$1" "$2" "$3" 2>&1 >/dev/null) || true
  [ "$differing" = "0" ]
}

e2e_compare() {
  local actual=$1 expected=$2 name=$3
  if ! e2e_same "$actual" "$expected" "$E2E_OUT/$name.diff.png"; then
    [ "$actual" -ef "$E2E_OUT/$name.actual.png" ] || cp "$actual" "$E2E_OUT/$name.actual.png"
    [ "$expected" -ef "$E2E_OUT/$name.expected.png" ] || cp "$expected" "$E2E_OUT/$name.expected.png"
    e2e_fail "screen '$name' differs from the headless rendering (images in $E2E_OUT)"
  fi
  rm -f "$E2E_OUT/$name.diff.png"
}

e2e_expect_screen() {
  local expected=$1 name=$2 secs=${3:-10}
  local region=("${@:4}")
  local shot="$E2E_OUT/$name.shot.png"
  local deadline=$((SECONDS + secs))
  while :; do
    e2e_screenshot "$shot" "${region[@]}"
    if e2e_same "$shot" "$expected" /dev/null; then
      rm -f "$shot"
      return 0
    fi
    [ $SECONDS -lt $deadline ] || break
  done
  e2e_compare "$shot" "$expected" "$name"
}

e2e_scale() {
  "$E2E_CONVERT" "$1" -scale "$(($2 * 100))%" "$3"
}

# A child that ended stays a zombie until waited for: that counts as ended.
e2e_ended() {
  local state
  state=$(awk '/^State:/ {print $2}' "/proc/$E2E_PID/status" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

e2e_wait_exit() {
  e2e_poll "${1:-10}" e2e_ended || e2e_fail "the program did not end"
  E2E_EXIT=0
  wait "$E2E_PID" || E2E_EXIT=$?
  E2E_PID=""
}
