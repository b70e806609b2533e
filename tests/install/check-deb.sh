#!/usr/bin/env bash
# Builds the Debian package from a built tree into a scratch folder and checks that it carries what
# the installed game needs and what the desktop, the software centres and man read.
# Usage: check-deb.sh BUILD_FOLDER
set -uo pipefail
build=${1:?usage: check-deb.sh BUILD_FOLDER}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "cpack failed"
  exit 1
fi
deb=$(find "$work/out" -maxdepth 1 -name 'zarvane_*.deb' | head -n1)

# shellcheck source=../lib/checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"

check "cpack made a .deb" test -n "$deb" -a -s "$deb"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
for path in usr/lib/zarvane/zarvane usr/bin/zarvane usr/share/zarvane/DOMINOS.HLP \
  usr/share/applications/io.github.zarvane.Zarvane.desktop \
  usr/share/metainfo/io.github.zarvane.Zarvane.metainfo.xml \
  usr/share/man/man6/zarvane.6.gz usr/share/icons/hicolor/scalable/apps/zarvane.svg \
  usr/share/icons/hicolor/64x64/apps/zarvane.png; do
  check "the package carries $path" grep -qx "$path" "$work/contents"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-qpa-plugins fonts-liberation libqt6widgets6; do
  check "the package depends on $needed" grep -q "$needed" <<<"$depends"
done

# Unpacked, the program answers from the package's own files without a display.
dpkg-deb -x "$deb" "$work/root"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$work/root/usr/bin/zarvane" --version 2>/dev/null)
check "the packaged program answers --version" test "$version" = "zarvane $(dpkg-deb -f "$deb" Version)"

echo "debian package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
