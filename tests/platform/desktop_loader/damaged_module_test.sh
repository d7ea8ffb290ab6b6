#!/usr/bin/env bash
# The clock with a damaged desktop module beside it (cut short, garbage, a version entry that
# gives nothing or another version): one line on standard error and exit code 1, never a
# crash; with or without a display, since the module is loaded first.
# usage: damaged_module_test.sh LUMIVANE MODULE NULL_VERSION_MODULE OTHER_VERSION_MODULE
set -uo pipefail
lumivane=$1 module=$2 null_version=$3 other_version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
# The program looks for the module beside itself.
cp "$lumivane" "$work/lumivane"
cp "$(dirname "$lumivane")/lumivane.hlp" "$work/" 2>/dev/null
export LUMIVANE_PROFILE=$work/profile.ini XDG_RUNTIME_DIR=$work
size=$(stat -c %s "$module")
head -c 20000 /dev/urandom >"$work/garbage"
for case in "cut at 4 KB" "cut at 64 KB" "cut at 116 KB" "cut at half" "cut by one byte" garbage \
  "null version" "other version"; do
  case $case in
    "cut at 4 KB") head -c 4096 "$module" ;;
    "cut at 64 KB") head -c 65536 "$module" ;;
    "cut at 116 KB") head -c 118784 "$module" ;;
    "cut at half") head -c $((size / 2)) "$module" ;;
    "cut by one byte") head -c $((size - 1)) "$module" ;;
    garbage) cat "$work/garbage" ;;
    "null version") cat "$null_version" ;;
    "other version") cat "$other_version" ;;
  esac >"$work/lumivane-desktop.so"
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/lumivane" 2>&1 >/dev/null)
  code=$?
  [ "$code" -eq 1 ] || fail "$case: exit code $code, expected 1; said: $err"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [[ $err == "lumivane: "*"desktop module"* ]] ||
    fail "$case: said: $err"
done
[ $status -eq 0 ] && echo "ok"
exit $status
