# Shared pieces of the end-to-end tests: a program of ours under Xvfb (no window manager),
# driven with xdotool and checked by screenshots (ImageMagick's import) compared pixel for
# pixel with the headless backend's rendering. Source it from a bash test script:
#
#   e2e_under_xvfb "$@"          re-runs the calling script under an Xvfb of its own on a
#                                1024x768x24 screen (or the one E2E_SCREEN, set before
#                                sourcing, gives) with a black root window, unless it
#                                already runs there. The server does not reset when its last
#                                client leaves: a program started just after another ended
#                                would find its connection closed by the reset
#   e2e_outdir NAME              sets E2E_OUT to a fresh folder NAME for the test's images
#   e2e_workdir                  sets E2E_WORK to a fresh folder, removed when the script exits,
#                                that holds the program's profile and runtime folder (exported)
#   e2e_start PROGRAM ARGS...    starts the program in the background (E2E_PID), its output
#                                in $E2E_OUT/program.out and program.err; ended when the
#                                script exits
#   e2e_wait_line TEXT [SECS]    waits until the program's standard output has the line TEXT
#   e2e_wait_window NAME [SECS]  waits until a visible window has the title NAME; prints its id
#   e2e_geometry WINDOW          prints "X Y WIDTH HEIGHT" of the window as the X server has it
#   e2e_expect_geometry WINDOW "X Y W H" WHAT  waits until the window has that geometry
#   e2e_screenshot FILE [X Y W H]  the screen, or a region of it, as a PNG
#   e2e_compare ACTUAL EXPECTED NAME  exact comparison; on a difference writes NAME.actual.png,
#                                NAME.expected.png and NAME.diff.png into $E2E_OUT and fails
#   e2e_expect_screen EXPECTED NAME [SECS] [X Y W H]  polls screenshots until one equals
#                                EXPECTED (no fixed sleeps), else fails as e2e_compare does
#   e2e_expect_change X Y W H [SECS]  polls the screen region until it differs from how it
#                                looked at the call (a running picture), else fails
#   e2e_expect_colour X Y W H RRGGBB WHAT  polls until every pixel of the region is RRGGBB
#   e2e_expect_margin X Y W H PX PY PW PH RRGGBB WHAT  the same for the window X Y W H outside
#                                the picture PX PY PW PH on it (the margin of an enlarged
#                                window), side by side
#   e2e_play STEPS FROM LAST RENDER  plays an input steps file (format in input_steps.h) with
#                                xdotool, from behind its line "check FROM" (from the top when
#                                FROM is empty) to its line "check LAST"; at each check, runs
#                                RENDER NAME FILE to make the expected screen, and expects it
#                                (or the check's region of it) as e2e_expect_screen does.
#                                Step coordinates are multiplied by E2E_ZOOM (default 1).
#   e2e_scale FILE ZOOM OUT      scales an image by an integer factor, nearest neighbour
#   e2e_render HEADLESS LUMIVANE MOMENT STEPS CHECK FILE  the headless clock's screen at the
#                                steps' line "check CHECK" (as e2e_play's RENDER), at MOMENT,
#                                with a profile of its own, run where the real program's help
#                                file lies
#   e2e_wait_exit [SECS]         waits for the program to end; its exit code in E2E_EXIT
#   e2e_work_area                "X Y WIDTH HEIGHT" of the work area the window manager
#                                gives (_NET_WORKAREA), else the whole screen
#   e2e_start_wm [WM]            starts openbox (Debian's default configuration, no session
#                                manager), fluxbox (its default configuration with its toolbar,
#                                in a home of its own, without a wallpaper), or i3 (tiling, on
#                                a configuration of its own without a bar or the first start's
#                                questions), on the
#                                display (E2E_WM_PID) and waits until it manages the screen;
#                                ended by e2e_stop_wm or when the script exits
#   e2e_stop_wm                  ends that window manager and waits until it has let go
#   e2e_fail MESSAGE             prints the message and ends the test with failure
#   "${E2E_FAKETIME[@]}" MOMENT PROGRAM ARGS...  runs the program with the wall clock stopped
#                                at MOMENT ("2026-06-21 10:30:05"), libfaketime preloaded into
#                                it behind E2E_PRELOAD (the sanitizer's runtime, if any); the
#                                program replaces the command, so a background start's $! is
#                                the program's own process
#
# SECS defaults to E2E_WAIT, 60 seconds: a sanitizer build on a machine loaded several times
# over still passes, and a wait that runs out says what it awaited. Nothing waits longer than
# its condition takes. Screen coordinates are the X screen's pixels.
set -euo pipefail

E2E_CONVERT=/usr/bin/convert
E2E_IMPORT=/usr/bin/import
E2E_COMPARE=/usr/bin/compare
E2E_SCREEN=${E2E_SCREEN:-"-screen 0 1024x768x24 -nolisten tcp -br -noreset"}
E2E_OUT=${E2E_OUT:-.}
E2E_PID=""
E2E_WM_PID=""
E2E_ZOOM=${E2E_ZOOM:-1}
E2E_WAIT=${E2E_WAIT:-60}
# The clock takes its first zone and place from the system's zone, and libfaketime reads the
# moments in it: an hour east of Greenwich, no daylight saving, a name no database zone has.
export TZ='<+01>-1'
E2E_LIBFAKETIME=${E2E_LIBFAKETIME:-$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)}
export E2E_LIBFAKETIME
E2E_FAKETIME=(sh "$(dirname "${BASH_SOURCE[0]}")/at_moment")

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb chooses a free display itself and says which (-displayfd): xvfb-run -a guesses one
# from the lock files, and two test runs guessing at once can take the same.
e2e_under_xvfb() {
  [ -n "${E2E_UNDER_XVFB:-}" ] && return 0
  export E2E_UNDER_XVFB=1
  local number status=0
  # shellcheck disable=SC2086
  coproc E2E_XVFB { exec Xvfb -displayfd 1 $E2E_SCREEN 2>/dev/null; }
  E2E_XVFB_SERVER=$E2E_XVFB_PID
  trap 'kill "$E2E_XVFB_SERVER" 2>/dev/null' EXIT
  read -r -t "$E2E_WAIT" number <&"${E2E_XVFB[0]}" || e2e_fail "Xvfb did not say its display within $E2E_WAIT s"
  DISPLAY=:$number bash "$0" "$@" || status=$?
  exit "$status"
}

e2e_outdir() {
  E2E_OUT=$(pwd)/$1
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
}

E2E_WORK=""
e2e_workdir() {
  E2E_WORK=$(mktemp -d)
  mkdir -m 700 "$E2E_WORK/run"
  export DONT_FAKE_MONOTONIC=1 LUMIVANE_PROFILE=$E2E_WORK/profile.ini XDG_RUNTIME_DIR=$E2E_WORK/run
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  e2e_stop_wm
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill -KILL "$E2E_PID" 2>/dev/null || true
  fi
  [ -z "$E2E_WORK" ] || rm -rf "$E2E_WORK"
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
  local secs=${2:-$E2E_WAIT}
  e2e_poll "$secs" grep -qsxF "$1" "$E2E_OUT/program.out" ||
    e2e_fail "no line '$1' from the program within $secs s; its errors: $(cat "$E2E_OUT/program.err")"
}

e2e_wait_window() {
  local id secs=${2:-$E2E_WAIT}
  id=$(timeout "$secs" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
    e2e_fail "no visible window '$1' within $secs s"
  echo "$id"
}

e2e_geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

e2e_has_geometry() { [ "$(e2e_geometry "$1")" = "$2" ]; }

e2e_expect_geometry() {
  e2e_poll "$E2E_WAIT" e2e_has_geometry "$1" "$2" || e2e_fail "$3: the window is at '$(e2e_geometry "$1")', not '$2'"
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

# The screen's colour at a point, as RRGGBB.
e2e_pixel() {
  "$E2E_IMPORT" -window root -crop "1x1+$1+$2" +repage -depth 8 -format '%[hex:u.p{0,0}]' info:
}

# Waits until the screen shows RRGGBB at X Y, an absolute check independent of any replay.
e2e_expect_pixel() {
  local x=$1 y=$2 colour=$3 what=$4
  pixel_is() { [ "$(e2e_pixel "$x" "$y")" = "$colour" ]; }
  e2e_poll "$E2E_WAIT" pixel_is ||
    e2e_fail "$what: #$(e2e_pixel "$x" "$y") at $x,$y after $E2E_WAIT s, not #$colour"
}

e2e_expect_colour() {
  local x=$1 y=$2 w=$3 h=$4 colour=$5 what=$6 seen=""
  one_colour() {
    seen=$("$E2E_IMPORT" -window root -crop "${w}x$h+$x+$y" +repage -depth 8 -format '%k %[hex:u.p{0,0}]' info:)
    [ "$seen" = "1 $colour" ]
  }
  e2e_poll "$E2E_WAIT" one_colour || {
    e2e_screenshot "$E2E_OUT/colour.actual.png"
    e2e_fail "$what: ${w}x$h+$x+$y has $seen (colours, the first) after $E2E_WAIT s, not only #$colour (screen in $E2E_OUT)"
  }
}

e2e_expect_margin() {
  local x=$1 y=$2 w=$3 h=$4 px=$5 py=$6 pw=$7 ph=$8 colour=$9 what=${10}
  local right=$((px + pw)) bottom=$((py + ph))
  [ "$py" -le "$y" ] || e2e_expect_colour "$x" "$y" "$w" $((py - y)) "$colour" "$what, above"
  [ "$bottom" -ge $((y + h)) ] || e2e_expect_colour "$x" "$bottom" "$w" $((y + h - bottom)) "$colour" "$what, below"
  [ "$px" -le "$x" ] || e2e_expect_colour "$x" "$py" $((px - x)) "$ph" "$colour" "$what, left"
  [ "$right" -ge $((x + w)) ] || e2e_expect_colour "$right" "$py" $((x + w - right)) "$ph" "$colour" "$what, right"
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
  local expected=$1 name=$2 secs=${3:-$E2E_WAIT}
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

e2e_expect_change() {
  local first="$E2E_OUT/change.first.png" now="$E2E_OUT/change.now.png"
  local secs=${5:-$E2E_WAIT}
  local deadline=$((SECONDS + secs))
  e2e_screenshot "$first" "$1" "$2" "$3" "$4"
  while :; do
    e2e_screenshot "$now" "$1" "$2" "$3" "$4"
    e2e_same "$now" "$first" /dev/null || break
    [ $SECONDS -lt $deadline ] || e2e_fail "the region $3x$4+$1+$2 did not change within $secs s (image in $E2E_OUT)"
  done
  rm -f "$first" "$now"
}

e2e_play() {
  local steps=$1 from=$2 last=$3 render=$4
  local verb a b c d e z=$E2E_ZOOM playing=1
  [ -z "$from" ] || playing=0
  while read -r verb a b c d e; do
    case "$verb" in
      "" | "#"*) continue ;;
    esac
    if [ "$playing" = 0 ]; then
      [ "$verb $a" = "check $from" ] && playing=1
      continue
    fi
    case "$verb" in
      type) xdotool type --delay 20 "$a" ;;
      key) xdotool key "$a" ;;
      move) xdotool mousemove $((a * z)) $((b * z)) ;;
      click) xdotool mousemove $((a * z)) $((b * z)) click 1 ;;
      doubleclick) xdotool mousemove $((a * z)) $((b * z)) click --repeat 2 --delay 80 1 ;;
      down) xdotool mousemove $((a * z)) $((b * z)) mousedown 1 ;;
      up) xdotool mousemove $((a * z)) $((b * z)) mouseup 1 ;;
      wait) ;;  # the next check polls until the time has done its work
      changes) e2e_expect_change $((a * z)) $((b * z)) $((c * z)) $((d * z)) ;;
      check)
        local expected="$E2E_OUT/$a.expected.png" region=()
        "$render" "$a" "$expected"
        if [ -n "$b" ]; then
          region=($((b * z)) $((c * z)) $((d * z)) $((e * z)))
          "$E2E_CONVERT" "$expected" -crop "${region[2]}x${region[3]}+${region[0]}+${region[1]}" +repage "$expected"
        fi
        e2e_expect_screen "$expected" "$a" "$E2E_WAIT" "${region[@]}"
        rm -f "$expected"
        [ "$a" = "$last" ] && return 0
        ;;
      *) e2e_fail "unknown step '$verb'" ;;
    esac
  done <"$steps"
  e2e_fail "no check '$last' in $steps"
}

e2e_scale() {
  "$E2E_CONVERT" "$1" -scale "$(($2 * 100))%" "$3"
}

e2e_work_area() {
  local area
  area=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
  [ -n "$area" ] || area="0 0 $(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')"
  echo "$area"
}

e2e_render() {
  local headless=$1 lumivane=$2 moment=$3 steps=$4 check=$5 file=$6 replay status=0
  replay=$(mktemp -d)
  mkdir -m 700 "$replay/run"
  (cd "$(dirname "$lumivane")" && LUMIVANE_PROFILE=$replay/profile.ini XDG_RUNTIME_DIR=$replay/run \
    "${E2E_FAKETIME[@]}" "$moment" "$headless" --replay "$steps" --until "$check" -o "$file") || status=$?
  rm -rf "$replay"
  return "$status"
}

# A child that ended stays a zombie until waited for: that counts as ended.
e2e_ended() {
  local state
  state=$(awk '/^State:/ {print $2}' "/proc/$E2E_PID/status" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

e2e_wait_exit() {
  local secs=${1:-$E2E_WAIT}
  e2e_poll "$secs" e2e_ended || e2e_fail "the program did not end within $secs s"
  E2E_EXIT=0
  wait "$E2E_PID" || E2E_EXIT=$?
  E2E_PID=""
}

# The window manager names its check window on the root window as soon as it has taken the
# screen over, but a window mapped before it has taken over the windows already there can be
# left unmanaged, never shown (and SDL waits for it to show). Openbox lists its clients on
# the root window (_NET_CLIENT_LIST, empty at first) at the end of its start: only then does
# it run. Fluxbox sets the work area (_NET_WORKAREA) once its toolbar stands, at the end of
# its start.
e2e_wm_running() {  # NAME ROOT_PROPERTY
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | grep -q "\"$1\"" &&
    xprop -root "$2" 2>/dev/null | grep -q "^$2("
}

# I3 answers on its socket only from its main loop, once it has taken the windows already there.
e2e_i3_running() { e2e_wm_running i3 _NET_CLIENT_LIST && i3-msg -t get_version >/dev/null 2>&1; }

e2e_start_wm() {
  local wm=${1:-openbox}
  case "$wm" in
    openbox)
      openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$E2E_OUT/$wm.out" 2>&1 &
      E2E_WM_PID=$!
      trap e2e_cleanup EXIT
      e2e_poll 60 e2e_wm_running Openbox _NET_CLIENT_LIST || e2e_fail "openbox did not take the screen: $(cat "$E2E_OUT/$wm.out")"
      ;;
    fluxbox)
      # No wallpaper: where fluxbox cannot set it, it says so in a window that takes the
      # keyboard from the program under test.
      mkdir -p "$E2E_OUT/fluxbox_home/.fluxbox"
      echo "background: none" >"$E2E_OUT/fluxbox_home/.fluxbox/overlay"
      HOME=$E2E_OUT/fluxbox_home fluxbox >"$E2E_OUT/$wm.out" 2>&1 &
      E2E_WM_PID=$!
      trap e2e_cleanup EXIT
      e2e_poll 60 e2e_wm_running Fluxbox _NET_WORKAREA || e2e_fail "fluxbox did not take the screen: $(cat "$E2E_OUT/$wm.out")"
      ;;
    i3)
      # Windows get the keyboard by clicks and keys only: the pointer resting on a tile does
      # not move it.
      printf '%s\n' '# i3 config file (v4)' 'font pango:monospace 8' 'focus_follows_mouse no' >"$E2E_OUT/i3.config"
      i3 -c "$E2E_OUT/i3.config" >"$E2E_OUT/$wm.out" 2>&1 &
      E2E_WM_PID=$!
      trap e2e_cleanup EXIT
      e2e_poll 60 e2e_i3_running || e2e_fail "i3 did not take the screen: $(cat "$E2E_OUT/$wm.out")"
      ;;
    *) e2e_fail "no window manager '$wm' known" ;;
  esac
}

# Fluxbox can hang in its own handler of the signal: it is killed outright after 10 s.
e2e_wm_ended() {
  local state
  state=$(awk '/^State:/ {print $2}' "/proc/$E2E_WM_PID/status" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

e2e_stop_wm() {
  [ -n "$E2E_WM_PID" ] || return 0
  kill "$E2E_WM_PID" 2>/dev/null || true
  e2e_poll 10 e2e_wm_ended || kill -KILL "$E2E_WM_PID" 2>/dev/null || true
  wait "$E2E_WM_PID" 2>/dev/null || true
  E2E_WM_PID=""
}

# A popup menu of the started program on the screen (in E2E_MENU), besides its window WINDOW:
# menus wait mapped, parked far off the screen, so a visible one counts only where it can be
# seen.
E2E_MENU=""
e2e_menu_shown() {
  local main=$1 w X Y WIDTH HEIGHT SCREEN WINDOW
  for w in $(xdotool search --onlyvisible --pid "$E2E_PID" --class lumivane 2>/dev/null); do
    [ "$w" != "$main" ] || continue
    X=-1 Y=-1
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && E2E_MENU=$w && return 0
  done
  return 1
}
