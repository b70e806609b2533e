#!/usr/bin/env bash
# Installs a built tree into a scratch folder, as the Debian package does, and checks what the game
# and the desktop need from the layout: the program in games/, its help in share/zarvane/ (found
# there by the installed program: its help window shows the document and its pictures), the
# desktop entry, the icons, the software-centre data and the manual page.
# Usage: check-install.sh BUILD_FOLDER
set -uo pipefail
build=${1:?usage: check-install.sh BUILD_FOLDER}
e2e=$(cd "$(dirname "${BASH_SOURCE[0]}")/../e2e" && pwd)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

if ! DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1; then
  cat "$stage/install.log"
  echo "cmake --install failed"
  exit 1
fi
usr=$stage/usr

# shellcheck source=../lib/checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
is_elf_program() { [ -f "$1" ] && [ ! -L "$1" ] && [ -x "$1" ] && [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }

# The program itself in games/, the games' folder on the PATH, and nothing of it anywhere else.
check "games/zarvane is the program file itself" is_elf_program "$usr/games/zarvane"
check "games/ holds the program alone" test "$(ls -A "$usr/games")" = zarvane
check "nothing in bin/ (a game's command is in games/)" test ! -e "$usr/bin"
check "nothing in lib/ (the program is in games/)" test ! -e "$usr/lib"
# The build folder's marker stays there: an installed copy keeps the player's files in the
# player's data folder, not in the program's.
check "the build folder has the marker" test -f "$build/zarvane-files-here"
check "the marker is not installed" bash -c "! find '$stage' -name zarvane-files-here | grep -q ."

# The help document and every picture it shows, in the data folder.
check "DOMINOS.HLP lies in share/zarvane" test -f "$usr/share/zarvane/DOMINOS.HLP" -a ! -L "$usr/share/zarvane/DOMINOS.HLP"
pictures=$(grep -o '<img [^>]*src="[^"]*"' "$usr/share/zarvane/DOMINOS.HLP" 2>/dev/null | sed 's/.*src="\([^"]*\)"/\1/')
check "the help shows pictures" test -n "$pictures"
for picture in $pictures; do
  check "picture $picture beside the help" test -s "$usr/share/zarvane/$picture"
done
# Each translated copy in its language's folder, showing the same pictures from there.
for language in es pt_BR fr ar; do
  copy=$usr/share/zarvane/$language/DOMINOS.HLP
  check "the $language copy lies in share/zarvane/$language" test -f "$copy" -a ! -L "$copy"
  copied=$(grep -o '<img [^>]*src="[^"]*"' "$copy" 2>/dev/null | sed 's/.*src="\([^"]*\)"/\1/')
  check "the $language copy shows the English one's pictures" \
    test "$(echo "$copied" | xargs -rn1 basename)" = "$(echo "$pictures" | xargs -rn1 basename)"
  for picture in $copied; do
    check "picture $picture beside the $language copy" test -s "$usr/share/zarvane/$language/$picture"
  done
done

# The desktop entry and its icon.
app_id=io.github.zarvane.zarvane
desktop=$usr/share/applications/$app_id.desktop
check "desktop entry installed" test -f "$desktop"
check "desktop entry validates" desktop-file-validate "$desktop"
check "desktop entry starts the program on the PATH" grep -qx 'Exec=zarvane' "$desktop"
check "desktop entry names the icon" grep -qx 'Icon=zarvane' "$desktop"
for language in es pt_BR fr ar; do
  for key in GenericName Comment Keywords; do
    check "desktop entry has $key in $language" grep -q "^$key\[$language\]=." "$desktop"
  done
done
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
# shellcheck source=../lib/appstream.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/appstream.sh"
appstream_options "$metainfo"
check "appstreamcli validates the installed tree" \
  appstreamcli validate-tree --no-net "${appstream_options[@]}" "$stage" >"$stage/validate-tree.log" 2>&1
grep -E '^[EW]:' "$stage/validate-tree.log"

# The manual page, compressed, in section 6.
manual=$usr/share/man/man6/zarvane.6.gz
check "manual page installed as man6/zarvane.6.gz" test -f "$manual"
check "the manual page is gzip data that renders" bash -c "gzip -dc '$manual' | groff -man -Tutf8 -ww -z"

# The installed program answers --version without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$usr/games/zarvane" --version 2>/dev/null)
check "games/zarvane --version answers without a display" test "${version%% *}" = zarvane

# Started where it was installed, the program finds its help in the data folder: Help > Contents
# shows the document with its pictures (on an X server of the test's own).
shows_help() {
  python3 "$e2e/keyboard_e2e.py" installed-help --in-place --program "$usr/games/zarvane" \
    --artifacts "$stage/e2e" --time-limit 90 >"$stage/help.log" 2>&1 || { cat "$stage/help.log"; return 1; }
}
check "the installed program shows its help document with its pictures" shows_help

echo "install layout: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
