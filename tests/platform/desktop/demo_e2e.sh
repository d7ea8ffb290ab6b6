#!/usr/bin/env bash
# The demonstration on the desktop backend under Xvfb, driven by its steps file: after each
# check the screen must equal the headless replay's up to that check (scaled by the zoom).
# Then Alt+F4 ends it with exit code 0.
# usage: demo_e2e.sh DEMO STEPS ZOOM LAST_CHECK
source "$(dirname "$0")/../../e2e/lib.sh"
e2e_under_xvfb "$@"
demo=$1 steps=$2 zoom=$3 last=$4
e2e_outdir "demo_zoom$zoom"

# Logical screen: the X screen divided by the zoom.
screen="$((1024 / zoom))x$((768 / zoom))"
xdotool mousemove 1000 20
# Still: the replay's counter never moves, so the live one must not either.
e2e_start "$demo" --zoom "$zoom" --still 1
e2e_wait_line "lumivane_demo: ready"
window=$(e2e_wait_window "Lumivane Demo")

# The headless replay up to a check, scaled to the real pixels.
render() {
  "$demo" --replay "$steps" --until "$1" --screen "$screen" -o "$2.headless.png" >/dev/null
  e2e_scale "$2.headless.png" "$zoom" "$2"
  rm -f "$2.headless.png"
}
E2E_ZOOM=$zoom
e2e_play "$steps" "" keyboard_menu_done render
# "Co&lour", "&Yellow" painted the client area: a point near its bottom right corner, far from
# the text and the click mark.
eval "$(xdotool getwindowgeometry --shell "$window")"
e2e_expect_pixel $((X + WIDTH - 20 * zoom)) $((Y + HEIGHT - 20 * zoom)) FFFF80 "the background chosen from the menu"
e2e_play "$steps" keyboard_menu_done "$last" render

xdotool key alt+F4
e2e_wait_exit
[ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after Alt+F4"
echo "PASS"
