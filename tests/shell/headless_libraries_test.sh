#!/usr/bin/env bash
# The commands without windows load no desktop library: a running `sun --stdin` maps none of
# SDL, X11, xcb or Wayland, and nothing the program links pulls one in; a snapshot that draws
# no text never starts fontconfig.
# usage: headless_libraries_test.sh LUMIVANE
set -uo pipefail
lumivane=$1
desktop_libraries='/lib(SDL2|X11|xcb|wayland)[^/]*$'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
out=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$out"' EXIT

# sun --stdin answers a line and waits for the next while its maps are read.
mkfifo "$out/in"
"$lumivane" sun --stdin <"$out/in" >"$out/sun.out" &
pid=$!
exec 3>"$out/in"
echo "2026-06-21T10:30:05 7.1 50.73 1 0" >&3
for _ in $(seq 600); do
  [ -s "$out/sun.out" ] && break
  sleep 0.1
done
[ -s "$out/sun.out" ] || fail "sun --stdin gave no answer within a minute"
mapped=$(grep -E "$desktop_libraries" "/proc/$pid/maps" | awk '{print $NF}' | sort -u)
[ -z "$mapped" ] || fail "sun --stdin maps desktop libraries:" $mapped
exec 3>&-
wait "$pid" || fail "sun --stdin ended with $?"

linked=$(ldd "$lumivane" | awk '{print $1}' | grep -E "$desktop_libraries" | sort -u)
[ -z "$linked" ] || fail "the program links desktop libraries:" $linked

# fontconfig without its configuration complains as soon as it starts.
export FONTCONFIG_FILE=$out/missing-fonts.conf
"$lumivane" snapshot --at 2026-06-21T10:30:05 --panel 0 -o "$out/map.png" 2>"$out/map.err" ||
  fail "snapshot --panel 0 failed: $(cat "$out/map.err")"
[ ! -s "$out/map.err" ] || fail "snapshot --panel 0 started fontconfig: $(head -1 "$out/map.err")"
"$lumivane" snapshot --at 2026-06-21T10:30:05 --panel 1 -o "$out/panel.png" 2>"$out/panel.err"
[ -s "$out/panel.err" ] || fail "snapshot --panel 1 drew its figures' labels without fontconfig: the probe sees nothing"

[ $failures -eq 0 ] && echo "headless commands load no desktop library and no font"
exit $((failures > 0))
