#!/usr/bin/env bash
# Fails when a program folder includes a header of a folder above it. The folders, bottom up,
# as the top-level CMakeLists.txt adds them; a folder may include its own headers and those of
# the folders below it.
set -u
root=${1:?usage: upward_includes.sh SOURCE_DIR}
layers="ephemeris platform state panel status_bar map dialogs shell"

cd "$root" || exit 2
# shellcheck disable=SC2086 # one argument per folder
grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' $layers |
  awk -v layers="$layers" '
    BEGIN { n = split(layers, names, " "); for (i = 1; i <= n; ++i) level[names[i]] = i }
    {
      split($0, at, ":"); file = at[1]; line = at[2]
      split(file, parts, "/"); own = parts[1]
      included = $0; sub(/^[^"]*"/, "", included); sub(/\/.*/, "", included)
      if ((included in level) && level[included] > level[own]) {
        printf "%s:%s: %s/ includes %s/, which is above it\n", file, line, own, included > "/dev/stderr"
        failed = 1
      }
    }
    END { exit failed }'
