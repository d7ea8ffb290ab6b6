#!/usr/bin/env bash
# Without a display the program says so in one line and ends with exit code 1, rather than
# running unseen on SDL's offscreen driver: with no DISPLAY at all, and with a DISPLAY that
# names no server; and under Wayland without XWayland.
# usage: no_display_e2e.sh DEMO
source "$(dirname "$0")/../../e2e/lib.sh"
e2e_outdir no_display
expected="lumivane: no display (set DISPLAY, or use 'lumivane snapshot')"
for display in "" ":4711"; do
  code=0
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" "$1" >"$E2E_OUT/out" 2>"$E2E_OUT/err" || code=$?
  [ "$code" -eq 1 ] || e2e_fail "DISPLAY='$display': exit code $code"
  [ "$(cat "$E2E_OUT/err")" = "$expected" ] || e2e_fail "DISPLAY='$display': said '$(cat "$E2E_OUT/err")'"
  [ ! -s "$E2E_OUT/out" ] || e2e_fail "DISPLAY='$display': wrote '$(cat "$E2E_OUT/out")'"
done
# A Wayland session without XWayland: the same, saying what the clock needs.
code=0
env -u DISPLAY WAYLAND_DISPLAY=wayland-lumivane-none SDL_VIDEODRIVER=wayland "$1" >"$E2E_OUT/out" 2>"$E2E_OUT/err" || code=$?
[ "$code" -eq 1 ] || e2e_fail "Wayland alone: exit code $code"
[ "$(cat "$E2E_OUT/err")" = "lumivane: no X display; under Wayland the clock runs through XWayland (set DISPLAY, or use 'lumivane snapshot')" ] ||
  e2e_fail "Wayland alone: said '$(cat "$E2E_OUT/err")'"
echo "PASS"
