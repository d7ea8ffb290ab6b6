#!/usr/bin/env bash
# The real clock on a 1280x800 screen under a window manager, with what the window manager
# leaves to windows (_NET_WORKAREA: fluxbox keeps its toolbar out of it): a stored place
# below the work area opens inside it, status bar and all, and is saved again as it was read;
# a window the window manager maximises saves the place it had before and opens there the
# next time; a zoom asked for that would not fit the work area is lowered to one that does,
# with one line on standard error.
# usage: work_area_e2e.sh LUMIVANE WINDOW_MANAGER
E2E_SCREEN="-screen 0 1280x800x24 -nolisten tcp -br -noreset"
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=$(realpath "$1") wm=$2
moment='2026-06-21 10:30:05'
e2e_outdir "work_area_$wm"
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
export DONT_FAKE_MONOTONIC=1 LUMIVANE_PROFILE=$work/profile.ini XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$work/run"

e2e_start_wm "$wm"
xdotool mousemove 1270 10
read -r ax ay aw ah <<<"$(e2e_work_area)"
foot=$((ay + ah))
echo "work area ${aw}x$ah+$ax+$ay"

start_clock() {  # ARGS...: the clock's arguments; its window in $main
  e2e_start "${E2E_FAKETIME[@]}" "$moment" "$lumivane" "$@"
  main=$(e2e_wait_window Lumivane)
}
end_clock() {
  kill -TERM "$E2E_PID"
  e2e_wait_exit
  [ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after SIGTERM: $(cat "$E2E_OUT/program.err")"
}
expect_saved() {  # POSITION WHAT
  grep -qxF "Position=$1" "$LUMIVANE_PROFILE" || e2e_fail "$2: saved $(grep Position "$LUMIVANE_PROFILE"), not $1"
}

# A place whose foot lies 180 pixels below the work area's: moved up to end at its foot, where
# the status bar shows (grey right of its text); saved as read, since the user never moved it.
printf '[Lumivane]\nPosition=100 %d 580 %d\n' $((foot - 100)) $((foot + 180)) >"$LUMIVANE_PROFILE"
start_clock
e2e_expect_geometry "$main" "100 $((foot - 280)) 480 280" "a place below the work area"
e2e_expect_pixel 565 $((foot - 14)) 808080 "the status bar at the work area's foot"
end_clock
expect_saved "100 $((foot - 100)) 580 $((foot + 180))" "a place moved only to fit"
echo "ok: a place below the work area opens inside it and is saved as read"

# Maximised by the window manager (as its keys, a pager or a task bar ask: EWMH's state
# request), then closed: the place before is saved, and the next start opens there.
printf '[Lumivane]\nPosition=300 200 780 480\n' >"$LUMIVANE_PROFILE"
start_clock
e2e_expect_geometry "$main" "300 200 480 280" "the stored place"
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
at_corner() { read -r x y _ <<<"$(e2e_geometry "$main")" && [ "$x" = "$ax" ] && [ "$y" = "$ay" ]; }
e2e_poll "$E2E_WAIT" at_corner || e2e_fail "not maximised: the window is at '$(e2e_geometry "$main")'"
end_clock
expect_saved "300 200 780 480" "closed while maximised"
start_clock
e2e_expect_geometry "$main" "300 200 480 280" "the start after closing maximised"
e2e_expect_pixel 306 206 C0C0C0 "the system-menu box where the window was before maximised"
end_clock
echo "ok: closed while maximised, the place before is saved and reopened"

# Zoom 3 would be 1440x840: zoom 2 (960x560) fits, said in one line.
rm -f "$LUMIVANE_PROFILE"
start_clock --zoom 3
read -r x y w h <<<"$(e2e_geometry "$main")"
[ "$w $h" = "960 560" ] || e2e_fail "--zoom 3 gave a ${w}x$h window, not 960x560 (zoom 2)"
[ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le "$foot" ] ||
  e2e_fail "--zoom 3: the window at $x,$y is not inside the work area"
e2e_expect_pixel $((x + 2 * 465)) $((y + 2 * 266)) 808080 "the status bar at zoom 2"
end_clock
grep -q "zoom 3 .* zoom 2 instead" "$E2E_OUT/program.err" && [ "$(wc -l <"$E2E_OUT/program.err")" -eq 1 ] ||
  e2e_fail "not one line about the lowered zoom: $(cat "$E2E_OUT/program.err")"
echo "ok: --zoom 3 lowered to 2"
echo "PASS"
