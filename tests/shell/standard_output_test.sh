#!/usr/bin/env bash
# The real program's standard streams: a full device is a failure said in one line, a
# picture written to /dev/stdout or "-" goes down the pipe, "-" on a terminal is refused, and
# input that cannot be read (a folder, a closed descriptor) is said in one line with exit
# code 1, never an abort.
# Usage: standard_output_test.sh LUMIVANE
set -uo pipefail
lumivane=$1
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
export LUMIVANE_PROFILE=$(mktemp -d)/lumivane.ini

for command in "sun" "sun --json" "sun --help" "snapshot --help" "--help" "--version" "--help-file"; do
  # shellcheck disable=SC2086
  err=$("$lumivane" $command 2>&1 >/dev/full)
  code=$?
  [ "$code" -eq 1 ] || fail "lumivane $command >/dev/full: exit code $code, expected 1"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [[ $err == *"cannot write standard output: No space left on device" ]] ||
    fail "lumivane $command >/dev/full said: $err"
done

signature=$("$lumivane" snapshot --size 130x75 -o /dev/stdout | head -c 8 | od -An -tx1 | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || fail "snapshot -o /dev/stdout into a pipe gave bytes $signature"
err=$("$lumivane" snapshot --size 130x75 -o /dev/stdout 2>&1 >/dev/full)
[ "$err" = "lumivane snapshot: cannot write '/dev/stdout': No space left on device" ] ||
  fail "snapshot -o /dev/stdout >/dev/full said: $err"
[ -c /dev/full ] || fail "/dev/full is no longer a device"

# "-o -" is standard output: the picture down a pipe, refused on a terminal (script gives one).
signature=$("$lumivane" snapshot --size 130x75 -o - | head -c 8 | od -An -tx1 | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || fail "snapshot -o - into a pipe gave bytes $signature"
said=$(cd "$(dirname "$LUMIVANE_PROFILE")" && script -qec "'$lumivane' snapshot --size 130x75 -o -" /dev/null)
code=$?
[ "$code" -eq 1 ] && [[ "$said" == *"standard output is a terminal"* ]] ||
  fail "snapshot -o - on a terminal: exit code $code, said: $said"
[ ! -e "$(dirname "$LUMIVANE_PROFILE")/-" ] || fail "snapshot -o - wrote a file named '-'"
for input in / closed; do
  if [ $input = closed ]; then
    err=$("$lumivane" sun --stdin 2>&1 >/dev/null <&-)
  else
    err=$("$lumivane" sun --stdin 2>&1 >/dev/null <"$input")
  fi
  code=$?
  [ "$code" -eq 1 ] || fail "sun --stdin from $input: exit code $code, expected 1; said: $err"
  reason=$([ $input = closed ] && echo "Bad file descriptor" || echo "Is a directory")
  [ "$err" = "lumivane sun: cannot read standard input: $reason" ] || fail "sun --stdin from $input said: $err"
done

rm -rf "$(dirname "$LUMIVANE_PROFILE")"
exit $status
