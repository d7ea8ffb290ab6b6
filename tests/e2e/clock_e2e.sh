#!/usr/bin/env bash
# The real clock under Xvfb at a fixed wall-clock moment, driven with xdotool.
# usage (inside an X server): clock_e2e.sh LUMIVANE HEADLESS_CLOCK
set -euo pipefail
lumivane=$(realpath "$1")
headless=$(realpath "$2")
moment='2026-06-21 10:30:05'
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export LUMIVANE_PROFILE=$work/profile.ini XDG_RUNTIME_DIR=$work/run DONT_FAKE_MONOTONIC=1
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
passes=0 failures=0
check() {  # check WHAT COMMAND...: counts the outcome and goes on
  local what=$1; shift
  if "$@"; then echo "ok: $what"; passes=$((passes + 1)); else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
# Polls a condition for up to 5 seconds.
until_true() {
  for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
  return 1
}
clock_window() { xdotool search --onlyvisible --name '^Lumivane$' 2>/dev/null | head -1; }
shot() { /usr/bin/import -window "$(clock_window)" "$1"; }
same() { [ "$(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
height() { xdotool getwindowgeometry --shell "$(clock_window)" | sed -n 's/^HEIGHT=//p'; }
clock_shown() { test -n "$(clock_window)"; }  # asked anew on every poll
start() { faketime -f "$moment" "$lumivane" "$@" & pid=$!; until_true clock_shown; }
menu() { xdotool key --window "$(clock_window)" alt+space; sleep 0.3; xdotool key "$@"; sleep 0.3; }

start
faketime -f "$moment" "$headless" expected.png
# The first frame and status line are drawn at start; give the window a moment to present them.
until_true bash -c "$(declare -f shot same clock_window); shot actual.png && same actual.png expected.png"
check "window matches the headless rendering pixel for pixel" same actual.png expected.png

xdotool key --window "$(clock_window)" Tab
sleep 1.5
shot accelerated.png
check "Tab runs the clock accelerated" bash -c "! $(declare -f same); same accelerated.png expected.png"
xdotool key --window "$(clock_window)" Tab
until_true bash -c "$(declare -f shot same clock_window); shot back.png && same back.png expected.png"
check "Tab again returns to the present" same back.png expected.png

xdotool key --window "$(clock_window)" space
sleep 0.5
shot panel.png
check "Space lays the readout panel over the map" bash -c "! $(declare -f same); same panel.png expected.png"
xdotool key --window "$(clock_window)" space space space space space space  # round to 0
sleep 0.5

titled=$(height)
menu n
check "\"&No Title\" makes the window 2 x 20 pixels lower" test "$(height)" -lt "$titled"
eval "$(xdotool getwindowgeometry --shell "$(clock_window)")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 80 1
until_true test "$(height)" = "$titled"
check "a double click brings the title back" test "$(height)" = "$titled"

menu s s
check "\"&Save settings now\" writes the three keys" \
  bash -c "grep -q '^Position=' profile.ini && grep -q '^Location=' profile.ini && grep -q '^General=3 0 0' profile.ini"

faketime -f "$moment" "$lumivane" & second=$!
until_true test "$(xdotool search --onlyvisible --name '^Lumivane$' | wc -l)" -ge 2
xdotool key Return
check "a second start says the clock is already running and ends" wait "$second"

menu n
eval "$(xdotool getwindowgeometry --shell "$(clock_window)")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
check "a right click closes the compact form" wait "$pid"

rm -f profile.ini
start
kill -TERM "$pid"
check "SIGTERM ends the clock" wait "$pid"
check "ending with SaveOnExit on writes the profile" test -s profile.ini

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
