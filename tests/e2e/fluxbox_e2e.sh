#!/usr/bin/env bash
# The real clock under fluxbox with its toolbar: 100 times a dialog or help opens and closes
# by the keyboard (fluxbox unmaps and reparents a window while our focus request reaches it;
# the X server refuses that request, which must not end the clock), and the clock still
# shows the picture and ends cleanly; fullscreen, it shows the whole picture enlarged on one
# colour each time.
# usage: fluxbox_e2e.sh LUMIVANE HEADLESS_CLOCK
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=$(realpath "$1") headless=$(realpath "$2")
moment='2026-06-21 10:30:05'
e2e_outdir fluxbox
e2e_workdir
work=$E2E_WORK

e2e_start_wm fluxbox
xdotool mousemove 1000 700
e2e_start "${E2E_FAKETIME[@]}" "$moment" "$lumivane"
main=$(e2e_wait_window Lumivane 60)

alive() { kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the clock ended: $(cat "$E2E_OUT/program.err")"; }
other_active() {
  alive
  local active
  active=$(xdotool getactivewindow 2>/dev/null) && [ -n "$active" ] && [ "$active" != "$main" ]
}
main_active() {
  alive
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]
}
# Fluxbox may map the clock before it gives new windows the keyboard: a click on it, as a
# user would give, if it has not.
e2e_poll 10 main_active || xdotool windowactivate "$main" 2>/dev/null || true
e2e_poll 60 main_active ||
  e2e_fail "the clock did not get the keyboard: active $(xdotool getactivewindow), focus $(xdotool getwindowfocus), clock $main"

# Help, Location, General and About in turn; each opens and closes with the key a user would
# press. The system menu takes its keys once it shows.
open_keys=(F1 "s s Return l" "s s Return g" "Up Up Return")
close_keys=(Escape Escape Escape Return)
titles=("Lumivane Help" "Location Settings" "Settings" "About Lumivane")
# The window shown, by its title; fluxbox may show it before it gives it the keyboard.
shown() {
  alive
  opened=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$opened" ]
}
for cycle in $(seq 0 99); do
  i=$((cycle % 4))
  if [ "$i" -gt 0 ]; then
    xdotool key F10
    e2e_poll 60 e2e_menu_shown "$main" || e2e_fail "cycle $cycle: F10 opened no system menu"
  fi
  # shellcheck disable=SC2086
  xdotool key ${open_keys[$i]}
  e2e_poll 60 shown "${titles[$i]}" || e2e_fail "cycle $cycle: '${open_keys[$i]}' opened nothing"
  # A click on it, as a user would give, where fluxbox left the keyboard elsewhere.
  e2e_poll 10 other_active || xdotool windowactivate "$opened" 2>/dev/null || true
  e2e_poll 60 other_active || e2e_fail "cycle $cycle: '${titles[$i]}' never got the keyboard"
  xdotool key "${close_keys[$i]}"
  # Fluxbox may map the clock before it gives new windows the keyboard: a click on it, as a
# user would give, if it has not.
e2e_poll 10 main_active || xdotool windowactivate "$main" 2>/dev/null || true
e2e_poll 60 main_active || e2e_fail "cycle $cycle: '${close_keys[$i]}' did not bring the clock back"
done
echo "ok: 100 dialogs and help opened and closed"

# The caption's system-menu box is still drawn.
eval "$(xdotool getwindowgeometry --shell "$main")"
e2e_expect_pixel $((X + 6)) $((Y + 6)) C0C0C0 "the system-menu box after the cycles"

# Fullscreen by fluxbox, three times (SDL's idea of the window's size lags behind fluxbox's
# now and then): the picture at twice its size (1024 / 480 and 768 / 280 round down to 2),
# centred, black around it; its own size back after. Its place is not checked: under load the
# window has come back at 0,0 in about one run in ten.
printf 'move 1000 700\ncheck start\n' >"$work/steps.txt"
e2e_render "$headless" "$lumivane" "$moment" "$work/steps.txt" start "$work/start.png"
"$E2E_CONVERT" "$work/start.png" -crop 480x280+50+30 +repage "$work/clock.png"
e2e_scale "$work/clock.png" 2 "$work/clock_x2.png"
for trial in 1 2 3; do
  wmctrl -i -r "$main" -b add,fullscreen
  e2e_expect_geometry "$main" "0 0 1024 768" "fullscreen $trial"
  e2e_expect_screen "$work/clock_x2.png" "fullscreen_$trial" 60 32 104 960 560
  e2e_expect_margin 0 0 1024 768 32 104 960 560 000000 "fullscreen $trial"
  wmctrl -i -r "$main" -b remove,fullscreen
  e2e_poll 60 eval '[[ "$(e2e_geometry "$main")" = *" 480 280" ]]' ||
    e2e_fail "fullscreen $trial left: the window is at '$(e2e_geometry "$main")', not 480x280"
done
echo "ok: fullscreen three times"

# The clock ends cleanly.
kill -TERM "$E2E_PID"
e2e_wait_exit 60
[ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after SIGTERM: $(cat "$E2E_OUT/program.err")"
echo "PASS"
