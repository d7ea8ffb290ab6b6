#!/usr/bin/env bash
# The real clock under Xvfb at a fixed wall-clock moment, driven with xdotool.
# usage: clock_e2e.sh LUMIVANE HEADLESS_CLOCK
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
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
# Polls a condition for up to E2E_WAIT seconds; the check after it names what was awaited.
until_true() { e2e_poll "$E2E_WAIT" "$@"; }
clock_window() { xdotool search --onlyvisible --name '^Lumivane$' 2>/dev/null | head -1; }
shot() { /usr/bin/import -window "$(clock_window)" "$1"; }
same() { [ "$(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
height() { xdotool getwindowgeometry --shell "$(clock_window)" | sed -n 's/^HEIGHT=//p'; }
has_window() { [ -n "$(clock_window)" ]; }
shows() { shot "$1" && same "$1" "$2"; }  # shows ACTUAL EXPECTED: a fresh screenshot equals it
differs() { shot "$1" && ! same "$1" "$2"; }
height_is() { [ "$(height)" = "$1" ]; }
windows_at_least() { [ "$(xdotool search --onlyvisible --name '^Lumivane$' | wc -l)" -ge "$1" ]; }
start() {
  "${E2E_FAKETIME[@]}" "$moment" "$lumivane" "$@" &
  pid=$!
  until_true has_window || e2e_fail "no visible window 'Lumivane' within $E2E_WAIT s"
}
# Without a window manager nothing gives the focus back when another program's window closes.
# The menu takes the keys that follow once it shows on the screen.
menu() {
  xdotool windowfocus "$(clock_window)"
  /usr/bin/import -window root menu_closed.png
  xdotool key alt+space
  until_true screen_differs_from menu_closed.png ||
    e2e_fail "the system menu did not show within $E2E_WAIT s of Alt+Space"
  xdotool key --delay 100 "$@"
}
screen_differs_from() { /usr/bin/import -window root menu_open.png && ! same menu_open.png "$1"; }
ended() { ! kill -0 "$1" 2>/dev/null; }

start
"${E2E_FAKETIME[@]}" "$moment" "$headless" expected.png
# The first frame and status line are drawn at start; give the window a moment to present them.
until_true shows actual.png expected.png || true
check "window matches the headless rendering pixel for pixel" same actual.png expected.png

# The cross by hand, not by the replay. The map view's client area is 470 x 230 at 5,25 in
# the window; the default place is 7.10 E, 50.73 N in zone +1. At 09:30:05 UT, with the
# equation of time near -1.7 min, the sun's Greenwich hour angle is 21.47 h, so the map is
# turned by 470 - trunc(470 x 21.47 / 24) = 50 columns; the place is then at column
# 235 + trunc(7.10 / (360 / 470)) - 50 = 194, and at row
# trunc(87 x 230 / 151) - trunc(50.73 / (151 / 230)) = 132 - 77 = 55.
cross_is_red() {
  [ "$(/usr/bin/convert actual.png -crop 1x1+$((5 + 194))+$((25 + 55)) -depth 8 -format '%[hex:u.p{0,0}]' info:)" = FF0000 ]
}
check "the red cross stands at the default place on the turned map" cross_is_red

xdotool key --window "$(clock_window)" Tab
until_true differs accelerated.png expected.png || true
check "Tab runs the clock accelerated" eval '! same accelerated.png expected.png'
xdotool key --window "$(clock_window)" Tab
until_true shows back.png expected.png || true
check "Tab again returns to the present" same back.png expected.png

xdotool key --window "$(clock_window)" space
until_true differs panel.png expected.png || true
check "Space lays the readout panel over the map" eval '! same panel.png expected.png'
xdotool key --window "$(clock_window)" space space space space space space  # round to 0
until_true shows rounded.png expected.png || true

titled=$(height)
# "&No Title" shares its mnemonic with the platform's "Mi&nimize": reached from the bottom,
# up from Move (lit at first: Restore is greyed) past Restore.
no_title() { menu Up Up Up Up Up Up Return; }
no_title
until_true height_is $((titled - 40)) || true
check "\"&No Title\" makes the window 2 x 20 pixels lower" height_is $((titled - 40))
eval "$(xdotool getwindowgeometry --shell "$(clock_window)")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 80 1
until_true height_is "$titled" || true
check "a double click brings the title back" test "$(height)" = "$titled"

menu Up Up Up Up Right Up Return
saved() { grep -qs '^Position=' profile.ini && grep -q '^Location=' profile.ini && grep -q '^General=3 0 0' profile.ini; }
until_true saved || true
check "\"&Save settings now\" writes the three keys" saved

# Its message box must have the keyboard before Return: until then keys reach the first.
first=$(clock_window)
focus_left() { [ "$(xdotool getwindowfocus 2>/dev/null)" != "$first" ]; }
"${E2E_FAKETIME[@]}" "$moment" "$lumivane" & second=$!
until_true windows_at_least 2 || true
until_true focus_left || true
xdotool key Return
until_true ended "$second" || true
check "a second start says the clock is already running and ends" wait "$second"

no_title
until_true height_is $((titled - 40)) || true
eval "$(xdotool getwindowgeometry --shell "$(clock_window)")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
until_true ended "$pid" || true
check "a right click closes the compact form" ended "$pid"
ended "$pid" || { kill "$pid"; wait "$pid" || true; }

# Twilight and the sun and moon chosen in the profile: the map shows the snapshot with the same
# options. By hand: at 09:30:05 UT the sun stands over 37.9 E (Greenwich solar time 9.47 h)
# and 23.44 N, so with the map turned by 50 columns its disc is centred at column
# 235 + trunc(37.9 / 0.766) - 50 = 234, row 132 - trunc(23.44 / 0.657) = 97.
printf '[Lumivane]\nTwilight=1\nSunAndMoon=1\n' >profile.ini
start
"${E2E_FAKETIME[@]}" "$moment" "$lumivane" snapshot --twilight --marks -o extras_expected.png
map_shows_extras() { shot extras.png && /usr/bin/convert extras.png -crop 470x230+5+25 +repage extras_map.png && same extras_map.png extras_expected.png; }
until_true map_shows_extras || true
check "with the extras chosen the map equals snapshot --twilight --marks pixel for pixel" same extras_map.png extras_expected.png
sun_is_yellow() {
  [ "$(/usr/bin/convert extras.png -crop 1x1+$((5 + 234))+$((25 + 97)) -depth 8 -format '%[hex:u.p{0,0}]' info:)" = FFFF00 ]
}
check "the sun's yellow disc stands over the subsolar point" sun_is_yellow
kill -TERM "$pid"
until_true ended "$pid" || true

rm -f profile.ini
start
kill -TERM "$pid"
until_true ended "$pid" || true
check "SIGTERM ends the clock" ended "$pid"
check "ending with SaveOnExit on writes the profile" test -s profile.ini

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
