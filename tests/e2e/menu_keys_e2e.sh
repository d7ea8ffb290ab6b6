#!/usr/bin/env bash
# The keys that open the system menu, on the real clock under openbox, which keeps Alt+Space
# for its own window menu: F10, Shift+F10, the Menu key, and a tap of Alt (the menu's box
# lights up) followed by Down or Enter; F10 also in the compact form. Each time S, S steps
# from Size to the Settings popup, Enter opens it and L chooses Location, whose dialog must
# then show; Escape closes it.
# usage: menu_keys_e2e.sh LUMIVANE
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=$(realpath "$1")
e2e_outdir menu_keys_e2e
work=$(mktemp -d)
export LUMIVANE_PROFILE=$work/profile.ini XDG_RUNTIME_DIR=$work/run DONT_FAKE_MONOTONIC=1
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

e2e_start_wm
e2e_start "${E2E_FAKETIME[@]}" '2026-06-21 10:30:05' "$lumivane"
trap 'e2e_cleanup; rm -rf "$work"' EXIT
clock=$(e2e_wait_window Lumivane 60)

# The colour of one screen pixel as #RRGGBB.
pixel() { "$E2E_CONVERT" x:root -crop "1x1+$1+$2" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
box_is() {  # box_is COLOUR: the system-menu box of the clock shows that colour
  local x y
  eval "$(xdotool getwindowgeometry --shell "$clock")"
  x=$((X + 6)) y=$((Y + 6))
  [ "$(pixel "$x" "$y")" = "$1" ]
}
location_shown() { xdotool search --onlyvisible --name '^Location Settings$' >/dev/null 2>&1; }
location_gone() { ! location_shown; }
# Active for the window manager, and holding the X server's keyboard focus, where keys go.
clock_active() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$clock" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$clock" ]
}

for route in F10 shift+F10 Menu "Alt_L Down" "Alt_L Return"; do
  xdotool windowactivate "$clock" 2>/dev/null || true
  e2e_poll 60 clock_active || e2e_fail "$route: the clock did not get the keyboard"
  if [ "${route#Alt_L}" != "$route" ]; then
    xdotool key Alt_L
    e2e_poll 60 box_is '#000080' || e2e_fail "$route: a tap of Alt did not light the system-menu box"
    xdotool key "${route#Alt_L }"
  else
    xdotool key "$route"
  fi
  e2e_poll 60 e2e_menu_shown "$clock" || e2e_fail "$route: no system menu on the screen"
  xdotool key s s Return l
  e2e_poll 60 location_shown || e2e_fail "$route: the system menu did not lead to the Location dialog"
  xdotool key Escape
  e2e_poll 60 location_gone || e2e_fail "$route: Escape did not close the Location dialog"
  e2e_poll 60 box_is '#C0C0C0' || e2e_fail "$route: the system-menu box stayed lit"
  echo "ok: $route opens the system menu"
done

# The compact form has no menu of its own: F10 brings the title back, 40 pixels taller, with
# the menu open.
height_is() { eval "$(xdotool getwindowgeometry --shell "$clock")"; [ "$HEIGHT" = "$1" ]; }
eval "$(xdotool getwindowgeometry --shell "$clock")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 80 1
e2e_poll 60 height_is 240 || e2e_fail "a double click did not switch to the compact form"
e2e_poll 60 clock_active || e2e_fail "the compact clock did not get the keyboard"
xdotool key F10
e2e_poll 60 e2e_menu_shown "$clock" || e2e_fail "F10 in the compact form: no system menu on the screen"
e2e_poll 60 height_is 280 || e2e_fail "F10 in the compact form did not bring the title back"
xdotool key s s Return l
e2e_poll 60 location_shown || e2e_fail "F10 in the compact form: the menu did not lead to the Location dialog"
xdotool key Escape
e2e_poll 60 location_gone || e2e_fail "F10 in the compact form: Escape did not close the Location dialog"
echo "ok: F10 in the compact form brings the title back and opens the system menu"

# Alt+F4 is the window manager's here too: it asks the clock to close, which it does.
xdotool key alt+F4
e2e_wait_exit 60
[ "$E2E_EXIT" = 0 ] || e2e_fail "the clock ended with exit code $E2E_EXIT: $(cat "$E2E_OUT/program.err")"
