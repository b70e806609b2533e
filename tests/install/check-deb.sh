#!/usr/bin/env bash
# Makes the Debian package as a packager does (scripts/package.sh: its own build, no test) into a
# scratch folder, and checks that it carries what the installed game needs and what the desktop,
# the software centres and man read, and that lintian finds neither an error nor a warning in it.
# Usage: check-deb.sh SOURCE_FOLDER
set -uo pipefail
source_folder=${1:?usage: check-deb.sh SOURCE_FOLDER}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=../lib/checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"

if ! "$source_folder/scripts/package.sh" --output "$work/out" >"$work/package.log" 2>&1; then
  tail -n 40 "$work/package.log"
  echo "scripts/package.sh failed"
  exit 1
fi
deb=$(find "$work/out" -maxdepth 1 -name 'zarvane_*.deb' | head -n1)

check "scripts/package.sh made a .deb" test -n "$deb" -a -s "$deb"
check "the package build has no test in it" grep -qx 'ZARVANE_TESTS:BOOL=OFF' "$source_folder/build-package/CMakeCache.txt"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
for path in usr/lib/zarvane/zarvane usr/games/zarvane usr/share/zarvane/DOMINOS.HLP \
  usr/share/applications/io.github.zarvane.zarvane.desktop \
  usr/share/metainfo/io.github.zarvane.zarvane.metainfo.xml \
  usr/share/man/man6/zarvane.6.gz usr/share/icons/hicolor/scalable/apps/zarvane.svg \
  usr/share/icons/hicolor/64x64/apps/zarvane.png \
  usr/share/doc/zarvane/copyright usr/share/doc/zarvane/changelog.Debian.gz; do
  check "the package carries $path" grep -qx "$path" "$work/contents"
done
check "the package has nothing in usr/bin" bash -c "! grep -q '^usr/bin/' '$work/contents'"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-qpa-plugins fonts-liberation libqt6widgets6; do
  check "the package depends on $needed" grep -q "$needed" <<<"$depends"
done
check "the maintainer has an address" bash -c "dpkg-deb -f '$deb' Maintainer | grep -Eq '<[^@> ]+@[^> ]+>$'"

# Unpacked, the program answers from the package's own files without a display.
dpkg-deb -x "$deb" "$work/root"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$work/root/usr/games/zarvane" --version 2>/dev/null)
package_version=$(dpkg-deb -f "$deb" Version)
check "the packaged program answers --version" test "$version" = "zarvane ${package_version%-*}"
check "the program is stripped" bash -c "file -L '$work/root/usr/lib/zarvane/zarvane' | grep -q ', stripped'"

# Debian's own checker, at its default level: neither an error nor a warning.
if command -v lintian >/dev/null; then
  lintian "$deb" >"$work/lintian.log" 2>&1
  status=$?
  check "lintian passes the package" test $status -eq 0
  check "lintian reports no error and no warning" bash -c "! grep -E '^[EW]: ' '$work/lintian.log'"
  grep -E '^[EW]: ' "$work/lintian.log"
else
  check "lintian is installed (scripts/install-deps.sh test)" false
fi

echo "debian package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
