#!/usr/bin/env bash
# The keys that open the system menu, on the real clock under openbox, which keeps Alt+Space
# for its own window menu: F10, Shift+F10, the Menu key, and a tap of Alt (the menu's box
# lights up) followed by Down or Enter. Each time S, S steps from Size to the Settings popup,
# Enter opens it and L chooses Location, whose dialog must then show; Escape closes it.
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
# Another visible window of the clock's: the menu, open on the screen.
menu_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$E2E_PID" --class lumivane 2>/dev/null); do
    [ "$w" != "$clock" ] && return 0
  done
  return 1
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
  e2e_poll 60 menu_shown || e2e_fail "$route: no system menu on the screen"
  xdotool key s s Return l
  e2e_poll 60 location_shown || e2e_fail "$route: the system menu did not lead to the Location dialog"
  xdotool key Escape
  e2e_poll 60 location_gone || e2e_fail "$route: Escape did not close the Location dialog"
  e2e_poll 60 box_is '#C0C0C0' || e2e_fail "$route: the system-menu box stayed lit"
  echo "ok: $route opens the system menu"
done

# Alt+F4 is the window manager's here too: it asks the clock to close, which it does.
xdotool key alt+F4
e2e_wait_exit 60
[ "$E2E_EXIT" = 0 ] || e2e_fail "the clock ended with exit code $E2E_EXIT: $(cat "$E2E_OUT/program.err")"
