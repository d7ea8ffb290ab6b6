#!/usr/bin/env bash
# The real clock under a window manager (openbox) on Xvfb at a fixed wall-clock moment: the
# window's class and icon are the desktop's; owned windows are transient for the clock, typed and kept out of the task bar, and a modal
# dialog stays in front of a click on its owner; a reused window takes its new title; the
# first drag on an inactive clock moves it; a size set by the window manager reaches the
# picture; fullscreen shows it whole and undistorted and is not kept; windows open inside the
# screen; a second start brings the clock to the front, restored, and says so (a box from a
# launcher, one line from a terminal or without a display); and
# 20 starts leave the window and the profile where they were.
# usage: wm_e2e.sh LUMIVANE HEADLESS_CLOCK STEPS
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=$(realpath "$1") headless=$(realpath "$2") steps=$(realpath "$3")
moment='2026-06-21 10:30:05'
e2e_outdir wm
work=$(mktemp -d)
helper=""
trap 'e2e_cleanup; [ -z "$helper" ] || kill "$helper" 2>/dev/null; rm -rf "$work"' EXIT
export DONT_FAKE_MONOTONIC=1 LUMIVANE_PROFILE=$work/profile.ini XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$work/run" "$work/replay_run"
cd "$work"

render() {
  (cd "$(dirname "$lumivane")" && LUMIVANE_PROFILE=$work/replay.ini XDG_RUNTIME_DIR=$work/replay_run \
    "${E2E_FAKETIME[@]}" "$moment" "$headless" --replay "$steps" --until "$1" -o "$2")
}
# Active for the window manager, and holding the X server's keyboard focus, where keys go.
active_is() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
expect_active() {  # WINDOW WHAT
  e2e_poll 60 active_is "$1" || e2e_fail "$2: the active window is $(xdotool getactivewindow), not $1"
}
# The window manager makes a new window of the program active. Between two active windows
# there may be none, which is not yet the new one.
active_other=""
other_active() {
  active_other=$(xdotool getactivewindow 2>/dev/null) && [ -n "$active_other" ] && [ "$active_other" != "$main" ]
}
expect_other_active() {  # WHAT: prints the window
  e2e_poll 60 other_active || e2e_fail "$1 did not open"
  echo "$active_other"
}
inside_screen() {  # WINDOW WHAT
  local x y w h
  read -r x y w h <<<"$(e2e_geometry "$1")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 768 ] ||
    e2e_fail "$2 opened at $x,$y size ${w}x$h, not inside the 1024x768 screen"
}
# drag FROM_X FROM_Y TO_X TO_Y WINDOW "X Y W H" WHAT: a left-button drag that ends once the
# window has that geometry. The window manager's move or resize starts some time after the
# press, so the pointer goes on moving by a pixel until the window follows.
drag() {
  local deadline=$((SECONDS + 60)) i=0
  xdotool mousemove "$1" "$2" mousedown 1
  until e2e_has_geometry "$5" "$6"; do
    if [ $SECONDS -ge $deadline ]; then
      xdotool mouseup 1
      e2e_fail "$7: the window is at '$(e2e_geometry "$5")', not '$6'"
    fi
    xdotool mousemove $(($3 + i % 2)) "$4"
    i=$((i + 1))
    sleep 0.05
  done
  xdotool mouseup 1 mousemove 1000 700
}
term_clock() {
  kill -TERM "$E2E_PID"
  e2e_wait_exit 60
  [ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after SIGTERM"
}

e2e_start_wm
xdotool mousemove 1000 700
e2e_start "${E2E_FAKETIME[@]}" "$moment" "$lumivane"
main=$(e2e_wait_window Lumivane 60)
e2e_expect_geometry "$main" "50 30 480 280" "a fresh start"
# Task bars group the clock with its launcher (the desktop entry's StartupWMClass) and show
# its icon: 64 x 64, transparent in the corner, the observer's red cross at (25, 32).
class=$(xprop -id "$main" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "lumivane", "lumivane"' ] || e2e_fail "the clock's window class: $class"
read -r -a icon <<<"$(xprop -id "$main" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //; s/,//g')"
[ "${icon[0]:-}x${icon[1]:-}" = 64x64 ] && [ "${icon[2]}" = 0 ] && [ "${icon[$((2 + 32 * 64 + 25))]}" = $((0xffff0000)) ] ||
  e2e_fail "the clock's _NET_WM_ICON begins ${icon[*]:0:3}"
e2e_play "$steps" "" location render

# The Location dialog: transient for the clock, a modal dialog without a task-bar button.
dialog=$(expect_other_active "the Location dialog")
props=$(xprop -id "$dialog" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE)
grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$main")\$" <<<"$props" ||
  e2e_fail "the dialog is not transient for the clock: $props"
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG$' <<<"$props" || e2e_fail "not typed a dialog: $props"
grep -q '_NET_WM_STATE_MODAL' <<<"$props" || e2e_fail "the dialog is not modal: $props"
grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" || e2e_fail "the dialog has a task-bar button: $props"
e2e_play "$steps" location location_clicked render
expect_active "$dialog" "after a click on the clock behind its dialog"
[ "$(xdotool getwindowfocus)" = "$dialog" ] || e2e_fail "the keyboard is not with the dialog after a click on the clock"

# The About box reuses the Location dialog's window and takes its own title; Escape closes it.
e2e_play "$steps" location_clicked about render
about=$(expect_other_active "the About box")
[ "$(xdotool getwindowname "$about")" = "About Lumivane" ] || e2e_fail "the About box is named '$(xdotool getwindowname "$about")'"
e2e_play "$steps" about about_closed render
expect_active "$main" "the About box closed"

# Another program's window in front: the first drag on the clock's caption moves it.
xmessage -geometry +600+450 "another program" &
helper=$!
other=$(e2e_wait_window xmessage 60)
expect_active "$other" "xmessage started"
drag 300 40 400 140 "$main" "150 130 480 280" "a drag on the inactive clock's caption"
expect_active "$main" "a drag on the clock"

# Sized by the mouse to its least, then by the window manager: the picture follows.
read -r _ _ least_w least_h <<<"$(xprop -id "$main" WM_NORMAL_HINTS | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\)/0 0 \1 \2/p')"
drag 628 408 160 140 "$main" "150 130 $least_w $least_h" "a mouse resize to the least size"
wmctrl -i -r "$main" -e 0,-1,-1,480,280
e2e_expect_geometry "$main" "150 130 480 280" "wmctrl -e 0,-1,-1,480,280"
render start "$E2E_OUT/start.png"
"$E2E_CONVERT" "$E2E_OUT/start.png" -crop 480x280+50+30 +repage "$E2E_OUT/clock.png"
e2e_expect_screen "$E2E_OUT/clock.png" resized_back 60 150 130 480 280

# Fullscreen by the window manager: the picture at twice its size (1024 / 480 and 768 / 280
# round down to 2), centred on black; a click on it reaches the point under it, its menu shows
# at its scale; leaving fullscreen brings the window's place and size back.
wmctrl -i -r "$main" -b add,fullscreen
e2e_expect_geometry "$main" "0 0 1024 768" "fullscreen"
e2e_scale "$E2E_OUT/clock.png" 2 "$E2E_OUT/clock_x2.png"
e2e_expect_screen "$E2E_OUT/clock_x2.png" fullscreen 60 32 104 960 560
for corner in "0 0" "1023 0" "0 767" "1023 767" "31 400" "992 400"; do
  e2e_expect_pixel $corner 000000 "the border around the fullscreen picture"
done
xdotool mousemove $((32 + 2 * 12)) $((104 + 2 * 12)) click 1 mousemove 1000 700
e2e_poll 60 e2e_menu_shown "$main" || e2e_fail "no system menu from its box in fullscreen"
# The menu shows at the picture's scale under the box (the box ends 24 logical pixels below the
# window's top); a click on its last item, "About ...", opens the About box.
menu=$(xdotool search --onlyvisible --pid "$E2E_PID" --class lumivane | while read -r w; do
  [ "$w" = "$main" ] || { read -r x y _ _ <<<"$(e2e_geometry "$w")"; [ "$x" -lt 0 ] || echo "$w"; }
done | head -n 1)
read -r x y w h <<<"$(e2e_geometry "$menu")"
[ "$x" -ge 32 ] && [ "$x" -lt 80 ] && [ "$y" -ge $((104 + 2 * 20)) ] && [ "$y" -lt $((104 + 2 * 30)) ] && [ "$w" -gt 300 ] ||
  e2e_fail "the system menu of the fullscreen clock is at $x,$y size ${w}x$h, not under its box at twice its size"
xdotool mousemove $((x + 60)) $((y + h - 12)) click 1 mousemove 1000 700
about=$(expect_other_active "the About box from the fullscreen clock's menu")
[ "$(xdotool getwindowname "$about")" = "About Lumivane" ] || e2e_fail "not the About box: '$(xdotool getwindowname "$about")'"
# The window manager's Alt+F4 closes it.
xdotool key alt+F4
expect_active "$main" "the About box closed over the fullscreen clock"
# A double-click on the map switches to the compact form, also in fullscreen; leaving
# fullscreen then shows the compact window where the clock was, and a double-click brings the
# titled form back.
xdotool mousemove 512 384 click --repeat 2 --delay 80 1 mousemove 1000 700
e2e_expect_pixel 512 $((104 + 2 * 10)) 000000 "the compact form in fullscreen, 40 pixels lower, without caption"
wmctrl -i -r "$main" -b remove,fullscreen
e2e_expect_geometry "$main" "150 130 480 240" "fullscreen left in the compact form"
xdotool mousemove 390 250 click --repeat 2 --delay 80 1 mousemove 1000 700
e2e_expect_geometry "$main" "150 130 480 280" "the titled form back"
e2e_expect_screen "$E2E_OUT/clock.png" fullscreen_left 60 150 130 480 280

# A second start from a launcher brings the running clock to the front and says so in a box
# titled apart from the clock.
xdotool windowactivate "$other"
expect_active "$other" "xmessage activated"
"$lumivane" >second.out 2>&1 &
second=$!
box=""
second_box() { box=$(xdotool getactivewindow) && [ "$box" != "$other" ] && [ "$box" != "$main" ]; }
e2e_poll 60 second_box || e2e_fail "the second start showed no message box"
[ "$box" != "$other" ] && [ "$(xdotool getwindowpid "$box")" = "$second" ] && [ "$(xdotool getwindowname "$box")" = "Already running" ] ||
  e2e_fail "the active window is not the second start's message box: '$(xdotool getwindowname "$box")'"
xdotool key Return
e2e_poll 60 eval '! kill -0 "$second" 2>/dev/null' || e2e_fail "the second start did not end"
wait "$second" || e2e_fail "the second start ended with failure"
expect_active "$main" "the second start's message box closed"

# From a terminal (a pseudo-terminal here), and with no display: one line and exit code 1 at
# once, and the minimised clock restored and in front.
for how in terminal no_display; do
  xdotool windowminimize "$main"
  e2e_poll 60 eval '! xdotool search --onlyvisible --name "^Lumivane\$" >/dev/null' || e2e_fail "$how: the clock was not minimised"
  if [ "$how" = terminal ]; then
    timeout 60 script -qec "$lumivane" /dev/null >second.out 2>&1 </dev/null && code=0 || code=$?
  else
    env -u DISPLAY timeout 60 "$lumivane" >second.out 2>&1 </dev/null && code=0 || code=$?
  fi
  [ "$code" = 1 ] || e2e_fail "$how: a second start ended with $code, not 1: $(cat second.out)"
  said=$(tr -d '\r' <second.out)  # the terminal ends its lines with CR LF
  [ "$said" = "Lumivane is already running (pid $E2E_PID); raised its window" ] ||
    e2e_fail "$how: a second start said: $said"
  expect_active "$main" "$how: the minimised clock after a second start"
done

# The user's move and size are kept.
term_clock
grep -qx 'Position=150 130 630 410' profile.ini || e2e_fail "the profile does not hold the moved clock: $(cat profile.ini)"

# Windows open inside the screen: help at zoom 2, the Location dialog of a clock in a corner.
rm profile.ini
e2e_start "$lumivane" --zoom 2
main=$(e2e_wait_window Lumivane 60)
expect_active "$main" "a fresh start at zoom 2"
xdotool key F1
inside_screen "$(expect_other_active "help")" "help at zoom 2"
kill -TERM "$E2E_PID"
e2e_wait_exit 60
printf '[Lumivane]\nPosition=540 480 1020 760\n' >profile.ini
e2e_start "$lumivane"
main=$(e2e_wait_window Lumivane 60)
e2e_expect_geometry "$main" "540 480 480 280" "a clock in the lower right corner"
xdotool mousemove 552 492 click 1 mousemove 1000 700
e2e_poll 60 e2e_menu_shown "$main" || e2e_fail "no system menu from its box"
xdotool key Up Up Up Right l
inside_screen "$(expect_other_active "the Location dialog")" "the Location dialog of a clock in the corner"
kill -TERM "$E2E_PID"
e2e_wait_exit 60

# Twenty starts with the default profile: the clock opens where it was and nothing creeps.
rm profile.ini
for start in $(seq 20); do
  LUMIVANE_SAY_FIRST_FRAME=1 e2e_start "$lumivane"
  e2e_wait_line "lumivane: first frame" 60
  main=$(e2e_wait_window Lumivane 60)
  e2e_expect_geometry "$main" "50 30 480 280" "start $start"
  kill -TERM "$E2E_PID"
  e2e_wait_exit 60
  [ "$start" -gt 1 ] || cp profile.ini first.ini
  cmp -s profile.ini first.ini || e2e_fail "start $start changed the profile: $(diff first.ini profile.ini)"
done
grep -qx 'Position=50 30 530 310' profile.ini || e2e_fail "the profile moved the clock: $(cat profile.ini)"
rm -f "$E2E_OUT"/*.png
echo "PASS"
