#!/usr/bin/env bash
# The present is Universal Time from the system clock, whatever the process's zone: at one
# frozen moment, TZ unset, UTC, Kolkata (+5:30) and St John's (-3:30) give the same Universal
# Time, the same local clock in the saved zone, and the same picture, which is the picture of
# that local time named with --at.
# usage: zone_independence_e2e.sh LUMIVANE
source "$(dirname "$0")/lib.sh"
lumivane=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LUMIVANE_PROFILE=$work/profile.ini
printf '[Lumivane]\nLocation= 7.10   50.73  1.0 0\n' >"$LUMIVANE_PROFILE"
# 2026-06-21 09:30:05 UT, as a count of seconds, which libfaketime reads in no zone at all.
export FAKETIME_FMT=%s
moment=1782034205

"$lumivane" snapshot --at 2026-06-21T10:30:05 --zone 1 --dst 0 -o "$work/named.png"
for zone in unset UTC Asia/Kolkata America/St_Johns; do
  run() { if [ $zone = unset ]; then env -u TZ "$@"; else TZ=$zone "$@"; fi; }
  json=$(run "${E2E_FAKETIME[@]}" $moment "$lumivane" sun --json)
  grep -q '"displayClock":1782037805,' <<<"$json" || e2e_fail "TZ=$zone: not 10:30:05 on the clock: $json"
  hours=$(sed 's/.*"universalHours":\([^,]*\),.*/\1/' <<<"$json")
  awk -v h="$hours" 'BEGIN { exit !(h > 9.50138 && h < 9.50140) }' ||
    e2e_fail "TZ=$zone: Universal Time $hours, not 9:30:05"
  picture=$work/${zone//\//_}.png
  run "${E2E_FAKETIME[@]}" $moment "$lumivane" snapshot -o "$picture"
  cmp -s "$work/named.png" "$picture" || {
    cp "$picture" "zone_${zone//\//_}.actual.png"
    e2e_fail "TZ=$zone: the picture differs from the one of 10:30:05 at +1 (see zone_${zone//\//_}.actual.png)"
  }
done
echo "zone independence OK"
