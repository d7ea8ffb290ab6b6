#!/usr/bin/env bash
# The real clock under i3, a tiling window manager, on a 1024x768 screen at a fixed moment:
# the tile is larger than the clock can be, so the picture shows at a whole scale, centred,
# and everything the user sees is checked where it shows. The system menu opens under the
# enlarged system box (a click there must not land on one of its items), the Location dialog
# beside the enlarged picture at its scale; with help tiled beside the clock both
# show one picture each with one colour around it, as does the compact form of the clock.
# usage: i3_e2e.sh LUMIVANE HEADLESS_CLOCK STEPS
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=$(realpath "$1") headless=$(realpath "$2") steps=$(realpath "$3")
moment='2026-06-21 10:30:05'
e2e_outdir i3
e2e_workdir
work=$E2E_WORK

render() { e2e_render "$headless" "$lumivane" "$moment" "$steps" "$1" "$2"; }
# The clock's logical rectangle (50,30 480x280, its first place) shows at 2 x 2 from 32,104:
# 1024 / 480 and 768 / 280 round down to 2.
real_x() { echo $((32 + 2 * ($1 - 50))); }
real_y() { echo $((104 + 2 * ($1 - 30))); }
# The logical point that shows at a real one of the enlarged clock.
logical_x() { echo $((50 + ($1 - 32) / 2)); }
logical_y() { echo $((30 + ($1 - 104) / 2)); }
# expect_shown WINDOW CHECK X Y: the window shows at twice its size what the headless clock
# shows at that check from the logical point X Y.
expect_shown() {
  local x y w h
  read -r x y w h <<<"$(e2e_geometry "$1")"
  render "$2" "$work/$2.png"
  "$E2E_CONVERT" "$work/$2.png" -crop "$((w / 2))x$((h / 2))+$3+$4" +repage "$work/$2.crop.png"
  e2e_scale "$work/$2.crop.png" 2 "$work/$2.x2.png"
  e2e_expect_screen "$work/$2.x2.png" "$2" 60 "$x" "$y" "$w" "$h"
}

e2e_start_wm i3
xdotool mousemove 1000 700
e2e_start "${E2E_FAKETIME[@]}" "$moment" "$lumivane"
main=$(e2e_wait_window Lumivane 60)
e2e_expect_geometry "$main" "0 0 1024 768" "the clock tiled alone"
render start "$work/start.png"
"$E2E_CONVERT" "$work/start.png" -crop 480x280+50+30 +repage "$work/clock.png"
e2e_scale "$work/clock.png" 2 "$work/clock_x2.png"
e2e_expect_screen "$work/clock_x2.png" tiled 60 32 104 960 560
e2e_expect_margin 0 0 1024 768 32 104 960 560 000000 "around the tiled clock"

# A click on the system box opens the menu under it at the picture's scale; the release on
# the box leaves it open.
xdotool mousemove "$(real_x 62)" "$(real_y 42)" click 1
e2e_poll 60 e2e_menu_shown "$main" || e2e_fail "no system menu from its box: $(cat "$E2E_OUT/program.err")"
read -r x y w h <<<"$(e2e_geometry "$E2E_MENU")"
[ "$x" -ge 32 ] && [ "$x" -lt 80 ] && [ "$y" -ge $((104 + 2 * 20)) ] && [ "$y" -lt $((104 + 2 * 30)) ] && [ "$w" -gt 300 ] ||
  e2e_fail "the system menu of the tiled clock is at $x,$y size ${w}x$h, not under its box at twice its size"
expect_shown "$E2E_MENU" system_menu "$(logical_x "$x")" "$(logical_y "$y")"

# Settings, then Location: a dialog, which i3 floats.
xdotool key Up Up Up Right l
dialog=$(e2e_wait_window "Location Settings" 60)
# I3 puts a floating window lower and further right than asked, by its title bar and border
# (which it does not draw here), so the dialog is found where the program asked for it: the
# position it was made at.
read -r x y <<<"$(xprop -id "$dialog" WM_NORMAL_HINTS | sed -n 's/.*user specified location: \([0-9-]*\), \([0-9-]*\)/\1 \2/p')"
[ -n "$x" ] || e2e_fail "the Location dialog was made at no position: $(xprop -id "$dialog" WM_NORMAL_HINTS)"
expect_shown "$dialog" location "$(logical_x "$x")" "$(logical_y "$y")"
xdotool key Escape
e2e_poll 60 eval '! xdotool search --onlyvisible --name "^Location Settings\$" >/dev/null' || e2e_fail "Escape left Location open"

# Help tiles beside the clock: each half shows its picture once, centred, black around it.
xdotool key F1
help=$(e2e_wait_window "Lumivane Help" 60)
e2e_expect_geometry "$main" "0 0 512 768" "the clock beside help"
e2e_expect_geometry "$help" "512 0 512 768" "help beside the clock"
# Help is 440x380: one to one at (512 - 440) / 2, (768 - 380) / 2 on its half.
e2e_expect_margin 512 0 512 768 548 194 440 380 000000 "around help"
e2e_expect_pixel 549 195 C0C0C0 "help's frame"
e2e_expect_pixel 768 204 000080 "help's active caption"
e2e_expect_pixel 948 544 FFFFFF "help's page"
render help "$work/help.png"
"$E2E_CONVERT" "$work/help.png" -crop 480x280+50+30 +repage "$work/inactive_clock.png"
e2e_expect_screen "$work/inactive_clock.png" beside_help 60 16 244 480 280
e2e_expect_margin 0 0 512 768 16 244 480 280 000000 "around the clock beside help"
xdotool key Escape
e2e_expect_geometry "$main" "0 0 1024 768" "the clock alone again"
e2e_expect_screen "$work/clock_x2.png" help_closed 60 32 104 960 560

# The compact form, 480x240, keeps its tile: twice its size from 32,144, nothing of the titled
# form left around it.
xdotool mousemove "$(real_x 290)" "$(real_y 170)" click --repeat 2 --delay 80 1
render compact "$work/compact.png"
"$E2E_CONVERT" "$work/compact.png" -crop 480x240+50+30 +repage "$work/compact_clock.png"
e2e_scale "$work/compact_clock.png" 2 "$work/compact_x2.png"
e2e_expect_screen "$work/compact_x2.png" compact 60 32 144 960 480
e2e_expect_margin 0 0 1024 768 32 144 960 480 000000 "around the compact clock"

kill -TERM "$E2E_PID"
e2e_wait_exit 60
[ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after SIGTERM: $(cat "$E2E_OUT/program.err")"
rm -f "$E2E_OUT"/*.png
echo "PASS"
