#!/usr/bin/env bash
# The version and release date set once in the build are the ones that --version, the manual
# page, the AppStream data and the package's changelog give.
# usage: version_test.sh LUMIVANE BUILD_DIR SOURCE_DIR VERSION RELEASE_DATE
set -uo pipefail
lumivane=$1 build=$2 source=$3 version=$4 date=$5
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

said=$("$lumivane" --version | head -n 1)
[ "$said" = "lumivane $version ($date)" ] || fail "--version says '$said'"

header=$(grep -m 1 '^\.TH ' "$build/data/lumivane.1")
[ "$header" = ".TH LUMIVANE 1 $date \"Lumivane $version\" \"User Commands\"" ] ||
  fail "the manual page's header is '$header'"

grep -q "<release version=\"$version\" date=\"$date\"" "$build/data/io.github.lumivane.Lumivane.metainfo.xml" ||
  fail "the AppStream data has no release $version of $date"

# The package's version is the upstream one, as the source package is Debian's own (native).
changelog=$source/debian/changelog
first=$(head -n 1 "$changelog")
[[ "$first" == "lumivane ($version) "* ]] || fail "the package's changelog begins '$first'"
trailer=$(grep -m 1 '^ -- ' "$changelog")
[ "$(date -u -d "${trailer##*>  }" +%F)" = "$date" ] || fail "the package's changelog is dated '${trailer##*>  }'"

[ $failures -eq 0 ] && echo "version $version of $date everywhere"
exit $((failures > 0))
