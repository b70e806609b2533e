#!/usr/bin/env bash
# Makes the Debian package as a packager does (scripts/package.sh: dpkg-buildpackage on debian/, no
# test) into a scratch folder, and checks that it carries what the installed game needs and what
# the desktop, the software centres and man read, that the installed program finds its help, that
# the build leaves nothing beside the checkout, and that lintian, at every level it has, finds
# nothing to say of the package nor of the source package beyond the notes listed below.
# Usage: check-deb.sh SOURCE_FOLDER
set -uo pipefail
source_folder=$(cd "${1:?usage: check-deb.sh SOURCE_FOLDER}" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=../lib/checks.sh
. "$here/../lib/checks.sh"

# What a Debian build leaves, beside the checkout and in it (its build folders aside), before the
# build, to compare with after it.
parent=$(dirname "$source_folder")
results_beside() { ls -A "$parent" | grep -E '^zarvane(-dbgsym)?_' || true; }
checkout() { ls -A "$source_folder" | grep -v '^build'; ls -A "$source_folder/debian"; }
results_beside >"$work/parent.before"
checkout >"$work/checkout.before"

if ! "$source_folder/scripts/package.sh" --output "$work/out" >"$work/package.log" 2>&1; then
  tail -n 40 "$work/package.log"
  echo "scripts/package.sh failed"
  exit 1
fi
deb=$(find "$work/out" -maxdepth 1 -name 'zarvane_*.deb' | head -n1)
check "scripts/package.sh made a .deb" test -n "$deb" -a -s "$deb"
check "scripts/package.sh names the .deb it made last" test "$(tail -n1 "$work/package.log")" = "Made $deb"
changes=$(find "$work/out" -maxdepth 1 -name 'zarvane_*.changes' | head -n1)
check "the build's .changes went with it" test -n "$changes"

results_beside >"$work/parent.after"
checkout >"$work/checkout.after"
check "the build left nothing beside the checkout" diff "$work/parent.before" "$work/parent.after"
check "the build left nothing in the checkout or its debian/" diff "$work/checkout.before" "$work/checkout.after"

# The build as debian/rules configured it: Debian's build type, no test, warnings not fatal.
cache=$(find "$source_folder/build-package" -maxdepth 3 -path '*/obj-*/CMakeCache.txt' | head -n1)
check "the package was built by debhelper in its build folder" test -n "$cache"
for setting in ZARVANE_TESTS=OFF ZARVANE_WARNINGS_AS_ERRORS=OFF CMAKE_BUILD_TYPE=None CMAKE_UNITY_BUILD=ON \
  ZARVANE_PRECOMPILED_QT=ON CMAKE_INSTALL_PREFIX=/usr; do
  check "the package build has $setting" grep -qx "${setting%%=*}:[A-Z]*=${setting#*=}" "$cache"
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
for path in usr/games/zarvane usr/share/zarvane/DOMINOS.HLP usr/share/zarvane/help-images/zarvane.png \
  usr/share/zarvane/es/DOMINOS.HLP usr/share/zarvane/pt_BR/DOMINOS.HLP usr/share/zarvane/fr/DOMINOS.HLP \
  usr/share/zarvane/ar/DOMINOS.HLP \
  usr/share/applications/io.github.zarvane.zarvane.desktop \
  usr/share/metainfo/io.github.zarvane.zarvane.metainfo.xml \
  usr/share/man/man6/zarvane.6.gz usr/share/icons/hicolor/scalable/apps/zarvane.svg \
  usr/share/icons/hicolor/64x64/apps/zarvane.png \
  usr/share/doc/zarvane/copyright usr/share/doc/zarvane/changelog.gz; do
  check "the package carries $path" grep -qx "$path" "$work/contents"
done
check "the package has nothing in usr/bin" bash -c "! grep -q '^usr/bin/' '$work/contents'"
check "the package has nothing in usr/lib" bash -c "! grep -q '^usr/lib/' '$work/contents'"
# By name, without the t64 that Debian 13 gave some libraries (64-bit time).
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//; s/t64$//' >"$work/depends"
# Worked out from the program's libraries, and the two things it loads at run time.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins fonts-liberation; do
  check "the package depends on $needed" grep -qxF "$needed" "$work/depends"
done
check "the package is in section games" test "$(dpkg-deb -f "$deb" Section)" = games
# The project has no mail address: the maintainer's is in the .invalid domain, which never
# reaches anyone, rather than one that looks as if it did.
check "the maintainer's address says it reaches no one" \
  bash -c "dpkg-deb -f '$deb' Maintainer | grep -Eq '^[^<>]+ <[^@<> ]+@([^@<> ]+\\.)?invalid>\$'"

# The licence, in Debian's machine-readable format, word for word LICENSE's terms.
dpkg-deb -x "$deb" "$work/root"
copyright=$work/root/usr/share/doc/zarvane/copyright
check "the copyright file is in Debian's machine-readable format" \
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
check "the copyright file gives the Expat (MIT) licence" grep -qx 'License: Expat' "$copyright"
sed -n '/^Permission is hereby granted/,$p' "$source_folder/LICENSE" >"$work/licence.expected"
awk '/^ Permission is hereby granted/ {on = 1} on && !/^ / {exit} on' "$copyright" |
  sed 's/^ //; s/^\.$//' >"$work/licence.packed"
check "the copyright file's terms are LICENSE's" diff "$work/licence.expected" "$work/licence.packed"
check "the changelog names the package's version" \
  bash -c "gzip -dc '$work/root/usr/share/doc/zarvane/changelog.gz' | head -n1 | grep -qF 'zarvane ($(dpkg-deb -f "$deb" Version))'"

# Unpacked, the program answers from the package's own files without a display, stripped and
# hardened as Debian builds programs.
program=$work/root/usr/games/zarvane
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" --version 2>/dev/null)
check "the packaged program answers --version with the package's version" \
  test "$version" = "zarvane $(dpkg-deb -f "$deb" Version)"
check "the program is a file, not a link" test -f "$program" -a ! -L "$program"
check "the program is stripped" bash -c "file '$program' | grep -q ', stripped'"
check "the program is position-independent" bash -c "readelf -d '$program' | grep -q 'Flags:.*PIE'"
check "the program binds its symbols at start (bindnow)" bash -c "readelf -d '$program' | grep -q BIND_NOW"
# Help > Contents of the unpacked program shows the document and its pictures from
# usr/share/zarvane, on an X server of the test's own.
shows_help() {
  python3 "$here/../e2e/keyboard_e2e.py" installed-help --in-place --program "$program" \
    --artifacts "$work/e2e" --time-limit 90 >"$work/help.log" 2>&1 || { cat "$work/help.log"; return 1; }
}
check "the packaged program shows its help document with its pictures" shows_help

# The source package, as dpkg-source makes it from a clean copy of the checkout: the copy
# scripts/package.sh built in, cleaned by debian/rules.
copy=$(find "$source_folder/build-package" -mindepth 1 -maxdepth 1 -type d -name 'zarvane-*' | head -n1)
mkdir -p "$work/source"
tar -C "$(dirname "$copy")" --exclude='*/obj-*' -cf - "$(basename "$copy")" | tar -C "$work/source" -xf -
make_source() {
  (cd "$work/source/$(basename "$copy")" && dpkg-buildpackage -S -us -uc) >"$work/source.log" 2>&1 ||
    { tail -n 20 "$work/source.log"; return 1; }
}
check "dpkg-buildpackage -S makes the source package" make_source
dsc=$(find "$work/source" -maxdepth 1 -name 'zarvane_*.dsc' | head -n1)
check "the source package is native, with no Debian revision" \
  test "$(basename "$dsc")" = "zarvane_$(dpkg-deb -f "$deb" Version).dsc"
check "the source package leaves out the build" \
  bash -c "! tar -tf '$work/source'/zarvane_*.tar.* | grep -Eq '/(obj-[^/]*|debian/zarvane|debian/\\.debhelper)/'"

# Debian's own checker, at every level it has (errors, warnings, notes, pedantic and experimental
# points), on the build (the .changes: the package, its debugging symbols and the .changes itself)
# and on the source package. An overridden tag carries its reason in debian/. The one note let
# through: on Debian 13, Standards-Version 4.6.2 is out of date, but it is the newest that Debian
# 12's lintian knows (a newer one is a warning there).
allowed='out-of-date-standards-version'
if command -v lintian >/dev/null; then
  for what in "$changes" "$dsc"; do
    name=$(basename "$what")
    lintian --pedantic --display-info --display-experimental "$what" >"$work/lintian.log" 2>&1
    status=$?
    check "lintian passes $name" test $status -eq 0
    check "lintian reports no error and no warning on $name" bash -c "! grep -E '^[EW]: ' '$work/lintian.log'"
    check "lintian has no note on $name" \
      bash -c "! grep -E '^[IPX]: ' '$work/lintian.log' | grep -Ev ': ($allowed)( |$)'"
    grep -E '^[EWIPX]: ' "$work/lintian.log"
  done
else
  check "lintian is installed (scripts/install-deps.sh test)" false
fi

echo "debian package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
