#!/usr/bin/env bash
# Installs into a temporary prefix and checks what the desktop and the user rely on: files in
# their standard places, the help file and the desktop module found from anywhere, valid
# desktop entry and AppStream data, and a manual page that renders without warnings.
# usage: install_test.sh CMAKE BUILD_DIR MODULE (the desktop module's path in the prefix)
set -uo pipefail
cmake=$1 build=$2 module=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
prefix=$(realpath "$prefix")
# A lock of its own: a clock already running for this user would answer as the second copy.
export XDG_RUNTIME_DIR=$prefix/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

id=io.github.lumivane.Lumivane
metainfo=share/metainfo/$id.metainfo.xml
for f in bin/lumivane "$module" share/lumivane/lumivane.hlp share/applications/$id.desktop \
         share/icons/hicolor/scalable/apps/$id.svg share/man/man1/lumivane.1.gz \
         "$metainfo" share/doc/lumivane/copyright; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
# Each size the desktops ask for, a PNG of that size (its header's width and height).
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  header=$(od -An -tx1 -j 16 -N 8 "$png" 2>/dev/null | tr -d ' \n')
  [ "$header" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "no $size pixel icon: $png ($header)"
done
[ -x "$prefix/bin/lumivane" ] || fail "bin/lumivane is not executable"

# The help file is found through the binary's own place, not the working directory.
found=$(cd / && "$prefix/bin/lumivane" --help-file) || fail "the installed lumivane finds no help file"
[ "$found" = "$prefix/share/lumivane/lumivane.hlp" ] || fail "help file found at '$found'"

# The clock loads its desktop module through the binary's own place too: with no display it
# gets as far as the module's own complaint. Without the module, it says so in one line and
# the commands without windows still work.
said=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/lumivane" 2>&1)
[ $? -eq 1 ] && [ "$said" = "lumivane: no display (set DISPLAY, or use 'lumivane snapshot')" ] ||
  fail "the installed clock without a display said '$said'"
mv "$prefix/$module" "$prefix/$module.away"
said=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/lumivane" 2>&1)
[ $? -eq 1 ] && [ "$(wc -l <<<"$said")" -eq 1 ] && [[ "$said" == *"desktop module"*missing* ]] ||
  fail "the clock without its module said '$said'"
(cd / && "$prefix/bin/lumivane" --version >/dev/null) || fail "--version needs the desktop module"
mv "$prefix/$module.away" "$prefix/$module"

# The entry starts the installed program by name and shows the installed icon.
entry=$prefix/share/applications/$id.desktop
grep -qx 'Exec=lumivane' "$entry" || fail "the desktop entry does not run lumivane"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not show the installed icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" ||
  fail "the AppStream data does not launch $id.desktop"
grep -q '<project_license>MIT</project_license>' "$prefix/$metainfo" || fail "the AppStream data names no MIT licence"
grep -qx 'License: MIT' "$prefix/share/doc/lumivane/copyright" || fail "the copyright file names no MIT licence"

desktop-file-validate "$entry" || fail "desktop-file-validate"
# Pedantic too, where only the capitals of the id (the reverse domain name's) may show.
said=$(appstreamcli validate --pedantic --no-net "$prefix/$metainfo" 2>&1)
grep -v -e '^$' -e 'cid-contains-uppercase-letter' -e 'Validation was successful' <<<"$said" | grep -q . &&
  fail "appstreamcli validate --pedantic: $said"
grep -q "StartupWMClass=lumivane" "$entry" || fail "the desktop entry names no window class"

page=$prefix/share/man/man1/lumivane.1.gz
# At a terminal's width and at lintian's, where groff warns of a table row met by a page end.
for width in 80 120; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=$width man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l at $width columns warns: $warnings"
done
# The sections of Debian's manual pages, in their order.
headings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -E '^[A-Z][A-Z ]+$' | tr '\n' ',')
expected="NAME,SYNOPSIS,DESCRIPTION,KEYS AND MOUSE,EXIT STATUS,ENVIRONMENT,FILES,ACCURACY,EXAMPLES,COPYRIGHT,SEE ALSO,"
[ "$headings" = "$expected" ] || fail "the manual page's sections are $headings"

[ $failures -eq 0 ] && echo "install layout OK"
exit $((failures > 0))
