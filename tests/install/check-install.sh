#!/usr/bin/env bash
# Installs a built tree into a scratch folder, as the Debian package does, and checks what the game
# and the desktop need from the layout: the program reached through games/, its help beside it, the
# desktop entry, the icons, the software-centre data, the manual page and the licence.
# Usage: check-install.sh BUILD_FOLDER
set -uo pipefail
build=${1:?usage: check-install.sh BUILD_FOLDER}

stage=$(mktemp -d)
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null; fi
  rm -rf "$stage"
}
trap cleanup EXIT

if ! DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1; then
  cat "$stage/install.log"
  echo "cmake --install failed"
  exit 1
fi
usr=$stage/usr

# shellcheck source=../lib/checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
relative_link() { [ -L "$1" ] && [[ "$(readlink "$1")" != /* ]]; }
same_file() { [ "$(readlink -f "$1")" = "$(readlink -f "$2")" ]; }
is_elf_program() { [ -f "$1" ] && [ ! -L "$1" ] && [ -x "$1" ] && [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }

# The program and the way to it.
check "lib/zarvane/zarvane is the program file itself" is_elf_program "$usr/lib/zarvane/zarvane"
check "games/zarvane is a relative link" relative_link "$usr/games/zarvane"
check "games/zarvane leads to lib/zarvane/zarvane" same_file "$usr/games/zarvane" "$usr/lib/zarvane/zarvane"
check "nothing in bin/ (a game's command is in games/)" test ! -e "$usr/bin"
# The build folder's marker stays there: an installed copy keeps the player's files in the
# player's data folder, not in the program's.
check "the build folder has the marker" test -f "$build/zarvane-files-here"
check "the marker is not installed" bash -c "! find '$stage' -name zarvane-files-here | grep -q ."

# The help document beside the program, with every picture it shows reachable from there.
check "DOMINOS.HLP is in the program's folder" test -f "$usr/lib/zarvane/DOMINOS.HLP"
check "DOMINOS.HLP there is a relative link" relative_link "$usr/lib/zarvane/DOMINOS.HLP"
check "DOMINOS.HLP lies in share/zarvane" test -f "$usr/share/zarvane/DOMINOS.HLP" -a ! -L "$usr/share/zarvane/DOMINOS.HLP"
pictures=$(grep -o '<img [^>]*src="[^"]*"' "$usr/share/zarvane/DOMINOS.HLP" 2>/dev/null | sed 's/.*src="\([^"]*\)"/\1/')
check "the help shows pictures" test -n "$pictures"
for picture in $pictures; do
  check "picture $picture beside the program" test -s "$usr/lib/zarvane/$picture"
done

# The desktop entry and its icon.
app_id=io.github.zarvane.zarvane
desktop=$usr/share/applications/$app_id.desktop
check "desktop entry installed" test -f "$desktop"
check "desktop entry validates" desktop-file-validate "$desktop"
check "desktop entry starts the program on the PATH" grep -qx 'Exec=zarvane' "$desktop"
check "desktop entry names the icon" grep -qx 'Icon=zarvane' "$desktop"
check "scalable icon installed" test -s "$usr/share/icons/hicolor/scalable/apps/zarvane.svg"
for size in 16 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/zarvane.png
  check "${size}x${size} icon is a PNG of that size" \
    test "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}"
done

# The software centres' data about the game, beside the desktop entry it names.
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
check "metainfo installed in share/metainfo" test -f "$metainfo"
check "metainfo names the installed desktop entry" grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"
check "appstreamcli validates the installed tree" appstreamcli validate-tree --no-net "$stage" >"$stage/validate-tree.log" 2>&1
grep -E '^[EW]:' "$stage/validate-tree.log"

# The manual page, compressed, in section 6.
manual=$usr/share/man/man6/zarvane.6.gz
check "manual page installed as man6/zarvane.6.gz" test -f "$manual"
check "the manual page is gzip data that renders" bash -c "gzip -dc '$manual' | groff -man -Tutf8 -ww -z"

# The licence and the changelog, where Debian keeps them.
copyright=$usr/share/doc/zarvane/copyright
check "copyright file installed" test -f "$copyright"
check "copyright file in Debian's machine-readable format" \
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
check "copyright file carries the MIT (Expat) terms" grep -q '^ Permission is hereby granted, free of charge' "$copyright"
check "changelog.Debian.gz is gzip data naming the version" \
  bash -c "gzip -dc '$usr/share/doc/zarvane/changelog.Debian.gz' | head -n1 | grep -q '^zarvane ('"

# The installed program answers --version without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$usr/games/zarvane" --version 2>/dev/null)
check "games/zarvane --version answers without a display" test "${version%% *}" = zarvane

# Started through games/zarvane, the program runs from lib/zarvane, the folder that holds its help.
QT_QPA_PLATFORM=offscreen "$usr/games/zarvane" >"$stage/program.log" 2>&1 &
program_pid=$!
sleep 2
if kill -0 "$program_pid" 2>/dev/null; then
  running_from=$(dirname "$(readlink "/proc/$program_pid/exe")")
  check "the program runs from the folder that holds DOMINOS.HLP" test -f "$running_from/DOMINOS.HLP"
else
  check "the program started through games/zarvane keeps running" false
  cat "$stage/program.log"
fi

echo "install layout: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
