#!/usr/bin/env bash
# `lumivane sun --stdin` stops at the first answer it cannot write: a reader that went away
# (with SIGPIPE ignored, as under many supervisors) or a full disk. Endless input shows it
# stops rather than answering every line.
# usage: sun_stdin_output_test.sh LUMIVANE
set -uo pipefail
lumivane=$1
fail() { echo "FAIL: $*"; exit 1; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

trap '' PIPE
yes "1994-03-21T00:00:00 0 50 0 0" 2>/dev/null | timeout 60 "$lumivane" sun --stdin 2>"$errors" | head -n 1 >/dev/null
status=${PIPESTATUS[1]}
[ "$status" -eq 1 ] || fail "exit $status after the reader went away (124: it never stopped)"
[ "$(wc -l <"$errors")" -eq 1 ] || fail "expected one line on standard error: $(head -c 300 "$errors")"
grep -q '^lumivane sun: cannot write standard output: Broken pipe$' "$errors" || fail "said: $(cat "$errors")"

yes "1994-03-21T00:00:00 0 50 0 0" 2>/dev/null | timeout 60 "$lumivane" sun --stdin 2>"$errors" >/dev/full
status=${PIPESTATUS[1]}
[ "$status" -eq 1 ] || fail "exit $status writing to a full disk"
grep -q '^lumivane sun: cannot write standard output: No space left on device$' "$errors" || fail "said: $(cat "$errors")"
echo "ok"
