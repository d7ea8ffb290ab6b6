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
e2e_start "$demo" --zoom "$zoom"
e2e_wait_line "lumivane_demo: ready"
e2e_wait_window "Lumivane Demo" >/dev/null

while read -r verb a b; do
  case "$verb" in
    "" | "#"*) continue ;;
    type) xdotool type --delay 20 "$a" ;;
    key) xdotool key "$a" ;;
    move) xdotool mousemove $((a * zoom)) $((b * zoom)) ;;
    click) xdotool mousemove $((a * zoom)) $((b * zoom)) click 1 ;;
    doubleclick) xdotool mousemove $((a * zoom)) $((b * zoom)) click --repeat 2 --delay 80 1 ;;
    check)
      "$demo" --replay "$steps" --until "$a" --screen "$screen" -o "$E2E_OUT/$a.headless.png" >/dev/null
      e2e_scale "$E2E_OUT/$a.headless.png" "$zoom" "$E2E_OUT/$a.expected.png"
      e2e_expect_screen "$E2E_OUT/$a.expected.png" "$a"
      rm -f "$E2E_OUT/$a.headless.png" "$E2E_OUT/$a.expected.png"
      [ "$a" = "$last" ] && break
      ;;
    *) e2e_fail "unknown step '$verb'" ;;
  esac
done <"$steps"

xdotool key alt+F4
e2e_wait_exit
[ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after Alt+F4"
echo "PASS"
