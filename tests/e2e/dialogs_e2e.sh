#!/usr/bin/env bash
# The dialogs and help of the real clock under Xvfb at a fixed wall-clock moment, played from
# dialogs_steps.txt: after each check the screen must equal the headless replay's up to that
# check. The Location dialog's held arrow must move the red cross, "&Go" then Cancel must run
# the clock accelerated with the step it had, F1 must open help at its index; the profile
# written at the end holds what the dialogs chose.
# usage: dialogs_e2e.sh LUMIVANE HEADLESS_CLOCK STEPS
source "$(dirname "$0")/lib.sh"
e2e_under_xvfb "$@"
lumivane=$(realpath "$1") headless=$(realpath "$2") steps=$(realpath "$3")
moment='2026-06-21 10:30:05'
# Where the steps lead: latitude 50.73 held up to 86.73, zone "-1:00 Azores" (as the profile
# writes it).
chosen='Location= 7.10   86.73 -1.0 0'
e2e_outdir dialogs
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
export DONT_FAKE_MONOTONIC=1
mkdir -m 700 "$work/run" "$work/replay_run"

# The headless clock at the same moment with a profile of its own. It runs where the real
# program's help file lies, so that ".\lumivane.hlp" is found in its current directory.
headless_clock() {
  local profile=$1
  shift
  (cd "$(dirname "$lumivane")" &&
    LUMIVANE_PROFILE=$profile XDG_RUNTIME_DIR=$work/replay_run "${E2E_FAKETIME[@]}" "$moment" "$headless" "$@")
}
render() { headless_clock "$work/replay.ini" --replay "$steps" --until "$1" -o "$2"; }

cd "$work"
xdotool mousemove 1000 700
LUMIVANE_PROFILE=$work/profile.ini XDG_RUNTIME_DIR=$work/run e2e_start "${E2E_FAKETIME[@]}" "$moment" "$lumivane"
main=$(e2e_wait_window Lumivane)
e2e_play "$steps" "" location_done render

# The red cross moved: the window is the clock started at the chosen place and zone.
printf '[Lumivane]\n%s\n' "$chosen" >moved.ini
headless_clock "$work/moved.ini" "$E2E_OUT/moved.expected.png"
headless_clock "$work/replay.ini" "$E2E_OUT/start.expected.png"
e2e_same "$E2E_OUT/moved.expected.png" "$E2E_OUT/start.expected.png" /dev/null &&
  e2e_fail "the rendering at the new place equals the one at the old place"
eval "$(xdotool getwindowgeometry --shell "$main")"
e2e_expect_screen "$E2E_OUT/moved.expected.png" location_moved "$E2E_WAIT" "$X" "$Y" "$WIDTH" "$HEIGHT"

e2e_play "$steps" location_done help_closed render

# Ending saves (SaveOnExit is on by default).
kill -TERM "$E2E_PID"
e2e_wait_exit
[ "$E2E_EXIT" -eq 0 ] || e2e_fail "exit code $E2E_EXIT after SIGTERM"
grep -qxF "$chosen" profile.ini ||
  e2e_fail "the profile does not hold the chosen place and zone: $(cat profile.ini)"
# Cancel kept the step the clock had: StepIndex 0, not the chosen " 1 day" (7).
grep -qxF 'General=3 0 0' profile.ini || e2e_fail "the profile's General is not '3 0 0': $(cat profile.ini)"
rm -f "$E2E_OUT"/*.expected.png
echo "PASS"
