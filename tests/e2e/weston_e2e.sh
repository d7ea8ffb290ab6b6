#!/usr/bin/env bash
# The real clock in a Wayland session: weston (its X11 backend, drawing into the Xvfb screen
# and taking its keys and pointer from there) with XWayland, and SDL_VIDEODRIVER=wayland set
# for the whole session as some desktops do for games. The clock opens through XWayland; the
# screen weston composes shows its picture with an active caption; F10 with the pointer
# resting where the menu opens, then S S Enter L, opens Location; help and About open and
# close by their keys; a second start from a terminal says so in one line and ends with 1;
# Alt+F4 ends the clock.
# usage: weston_e2e.sh LUMIVANE
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=$(realpath "$1")
e2e_outdir weston
work=$(mktemp -d)
weston_pid=""
stop_weston() {
  e2e_cleanup
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_weston EXIT
export DONT_FAKE_MONOTONIC=1 LUMIVANE_PROFILE=$work/profile.ini XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$work/run"
screen_display=$DISPLAY
# Input and pictures go through weston's window on the Xvfb screen, which it fills.
on_screen() { DISPLAY=$screen_display "$@"; }

socket=lumivane-e2e-$$
weston --backend=x11-backend.so --use-pixman --no-config --xwayland --socket="$socket" --width=1024 --height=768 \
  --idle-time=0 --log="$E2E_OUT/weston.log" >"$E2E_OUT/weston.out" 2>&1 &
weston_pid=$!
# XWayland takes the first free X display and weston names it in its log.
xwayland_display() {
  kill -0 "$weston_pid" 2>/dev/null || e2e_fail "weston ended: $(cat "$E2E_OUT/weston.out")"
  xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_OUT/weston.log" 2>/dev/null) && [ -n "$xwayland" ]
}
e2e_poll 60 xwayland_display || e2e_fail "weston started no XWayland: $(cat "$E2E_OUT/weston.log")"
export DISPLAY=$xwayland WAYLAND_DISPLAY=$socket SDL_VIDEODRIVER=wayland
# Weston's X11 backend passes the pointer on as relative motion, held at the screen's edges:
# a sweep to the far corner and back puts weston's pointer where the X server's is.
on_screen xdotool mousemove 1023 767 mousemove 0 0 mousemove 900 700

# Weston sometimes keeps the place asked for and sometimes chooses its own; the default one
# would put the caption's top row under its panel, which it does not count out of the screen.
printf '[Lumivane]\nPosition=200 150 680 430\n' >"$LUMIVANE_PROFILE"
e2e_start "${E2E_FAKETIME[@]}" '2026-06-21 10:30:05' "$lumivane"
trap stop_weston EXIT  # e2e_start set its own
main=$(e2e_wait_window Lumivane 60)
alive() { kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the clock ended: $(cat "$E2E_OUT/program.err")"; }
focus_is() { alive && [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
e2e_poll 60 focus_is Lumivane || e2e_fail "the clock did not get the keyboard"

# Weston places the window itself, and XWayland's coordinates need not be the screen's: the
# clock is looked for on the screen by its own picture, which must be there whole.
picture=$E2E_OUT/window.png
found_at() {
  alive
  import -window "$main" "$picture" 2>/dev/null || return 1
  on_screen e2e_screenshot "$E2E_OUT/screen.png"
  convert "$picture" -crop 120x30+0+0 +repage "$E2E_OUT/corner.png"
  local where
  where=$(compare -metric AE -subimage-search "$E2E_OUT/screen.png" "$E2E_OUT/corner.png" null: 2>&1 | sed -n 's/^0 @ \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  [ -n "$where" ] || return 1
  read -r sx sy <<<"$where"
  on_screen e2e_screenshot "$E2E_OUT/shown.png" "$sx" "$sy" 480 280
  e2e_same "$E2E_OUT/shown.png" "$picture" /dev/null
}
e2e_poll 60 found_at || e2e_fail "the screen does not show the clock's picture (images in $E2E_OUT)"
on_screen e2e_expect_pixel $((sx + 6)) $((sy + 6)) C0C0C0 "the system-menu box on the screen"
on_screen e2e_expect_pixel $((sx + 240)) $((sy + 4)) 000080 "the active caption on the screen"
echo "ok: weston shows the clock at $sx,$sy with an active caption"

# The pointer rests where the menu opens and chooses nothing until it moves.
on_screen xdotool mousemove $((sx + 60)) $((sy + 80))
on_screen xdotool key F10
e2e_poll 60 e2e_menu_shown "$main" || e2e_fail "F10 opened no system menu"
on_screen xdotool key s s Return l
e2e_poll 60 focus_is "Location Settings" || e2e_fail "F10 S S Enter L did not open Location"
on_screen xdotool key Escape
e2e_poll 60 focus_is Lumivane || e2e_fail "Escape did not bring the clock back from Location"
echo "ok: the system menu by the keyboard leads to Location"

on_screen xdotool key F1
e2e_poll 60 focus_is "Lumivane Help" || e2e_fail "F1 opened no help"
on_screen xdotool key Escape
e2e_poll 60 focus_is Lumivane || e2e_fail "Escape did not bring the clock back from help"
on_screen xdotool key F10
e2e_poll 60 e2e_menu_shown "$main" || e2e_fail "F10 opened no system menu for About"
on_screen xdotool key Up Up Return
e2e_poll 60 focus_is "About Lumivane" || e2e_fail "the menu's last item opened no About box"
on_screen xdotool key Escape
e2e_poll 60 focus_is Lumivane || e2e_fail "Escape did not close About"
echo "ok: help and About open and close"

# From a terminal, with the session's variables gone as under sudo or ssh: one line, exit 1.
code=0
env -u DISPLAY -u WAYLAND_DISPLAY "$lumivane" >"$E2E_OUT/second.out" 2>&1 </dev/null || code=$?
[ "$code" -eq 1 ] || e2e_fail "the second start ended with $code: $(cat "$E2E_OUT/second.out")"
[ "$(cat "$E2E_OUT/second.out")" = "Lumivane is already running (pid $E2E_PID); raised its window" ] ||
  e2e_fail "the second start said '$(cat "$E2E_OUT/second.out")'"
echo "ok: the second start answers in one line"

on_screen xdotool key alt+F4
e2e_wait_exit 60
[ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after Alt+F4: $(cat "$E2E_OUT/program.err")"
echo "PASS"
