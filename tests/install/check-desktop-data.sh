#!/usr/bin/env bash
# The game as the console, the software centres and man see it.
#
#   check-desktop-data.sh command-line PROGRAM VERSION
#       --help, -h and --version answer on standard output and exit 0 with no display at all; any
#       other argument gets the usage line on standard error and exit status 2, display or none.
#   check-desktop-data.sh metainfo METAINFO DESKTOP_FILE VERSION
#       The AppStream file validates (pedantic) and points at no address, names the desktop entry
#       it comes with, and carries the release, the content rating and a caption for every
#       screenshot it may have.
#   check-desktop-data.sh manual PAGE VERSION
#       The manual page renders without a warning and documents both options.
set -uo pipefail

# shellcheck source=../lib/checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
finish() {
  echo "$1: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case "${1:-}" in
  command-line)
    program=${2:?program}
    version=${3:?version}
    # No display of any kind, and the X11 platform asked for: a window made before the
    # answer would end the program with an error instead.
    run() {
      env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" "$@" \
        >"$work/out" 2>"$work/err"
    }
    run --version
    check "--version exits 0 without a display" test $? -eq 0
    check "--version prints 'zarvane $version'" test "$(cat "$work/out")" = "zarvane $version"
    check "--version is quiet on standard error" test ! -s "$work/err"
    for option in --help -h; do
      run "$option"
      check "$option exits 0 without a display" test $? -eq 0
      check "$option begins with the usage line" test "$(head -n1 "$work/out")" = "Usage: zarvane [--help | --version]"
      check "$option names --version" grep -q -- '--version' "$work/out"
      check "$option is quiet on standard error" test ! -s "$work/err"
    done
    check "--help lists -h" grep -q -- '^  -h, --help ' "$work/out"
    # Refused before Qt starts: with no display, Qt would abort (134) instead.
    for argument in --bogus -v -platform --help=x file.txt; do
      run "$argument"
      check "$argument exits 2 without a display" test $? -eq 2
      check "$argument: the usage line on standard error" grep -qx 'Usage: zarvane \[--help | --version\]' "$work/err"
      check "$argument: nothing on standard output" test ! -s "$work/out"
    done
    run --help --bogus
    check "a bad argument beside --help still exits 2" test $? -eq 2
    # With a display the answer is the same, and no window comes up first.
    QT_QPA_PLATFORM=offscreen timeout 20 "$program" --bogus >"$work/out" 2>"$work/err"
    check "--bogus exits 2 on a display" test $? -eq 2
    check "--bogus names itself on a display" grep -q "unknown option '--bogus'" "$work/err"
    # An answer that cannot be written is not a success.
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" --version >/dev/full 2>/dev/null
    check "--version into a full device fails" test $? -ne 0
    finish "command line"
    ;;

  metainfo)
    metainfo=${2:?metainfo}
    desktop=${3:?desktop file}
    version=${4:?version}
    # The project has no web site: a home page or a screenshot address here would be made up, and
    # a software centre would show a dead link. So the validator runs with its network checks
    # (no --no-net): had the file an address, it would have to be reachable.
    # shellcheck source=../lib/appstream.sh
    . "$(dirname "${BASH_SOURCE[0]}")/../lib/appstream.sh"
    appstream_options "$metainfo"
    appstreamcli validate --pedantic "${appstream_options[@]}" "$metainfo" >"$work/validate" 2>&1
    status=$?
    check "appstreamcli validate --pedantic passes" test $status -eq 0
    check "appstreamcli validate --pedantic warns of nothing" bash -c "! grep -Eq '^[EW]: ' '$work/validate'"
    [ $status -eq 0 ] && ! grep -Eq '^[EW]: ' "$work/validate" || cat "$work/validate"
    check "the metainfo gives no web address" bash -c "! grep -Eq '(https?|ftp)://' '$metainfo'"
    python3 - "$metainfo" "$(basename "$desktop")" "$version" >"$work/fields" 2>&1 <<'PY'
import sys
import xml.etree.ElementTree as ET

metainfo, desktop, version = sys.argv[1:]
root = ET.parse(metainfo).getroot()
problems = []
if root.tag != "component" or root.get("type") != "desktop-application":
    problems.append("not a desktop-application component")
cid = root.findtext("id", "")
if cid + ".desktop" != desktop:
    problems.append("id %r does not match the desktop entry %r" % (cid, desktop))
launchables = [l.text for l in root.findall("launchable") if l.get("type") == "desktop-id"]
if launchables != [desktop]:
    problems.append("launchable %r is not the desktop entry %r" % (launchables, desktop))
if not root.findtext("summary", "").strip():
    problems.append("no summary")
if root.find("description") is None or not list(root.find("description")):
    problems.append("no description")
if version not in [r.get("version") for r in root.findall("releases/release")]:
    problems.append("no release %s" % version)
if root.findtext("project_license", "") != "MIT":
    problems.append("the project's licence is not given as MIT")
if cid != cid.lower():
    problems.append("id %r has upper case letters" % cid)
# Each language of the game's translations has the summary and every paragraph and item.
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
description = root.find("description")
for lang in ("es", "pt_BR", "fr", "ar"):
    if not [s for s in root.findall("summary") if s.get(XML_LANG) == lang and (s.text or "").strip()]:
        problems.append("no summary in %s" % lang)
    if description is not None:
        for tag in ("p", "ul/li"):
            english = [e for e in description.findall(tag) if e.get(XML_LANG) is None]
            translated = [e for e in description.findall(tag) if e.get(XML_LANG) == lang]
            if len(translated) != len(english):
                problems.append("%d of the %d %s of the description in %s" % (len(translated), len(english), tag, lang))
rating = root.find("content_rating")
if rating is None or not (rating.get("type") or "").startswith("oars-"):
    problems.append("no OARS content rating")
for shot in root.findall("screenshots/screenshot"):
    if not shot.findtext("caption", "").strip():
        problems.append("a screenshot without a caption")
print("\n".join(problems))
sys.exit(1 if problems else 0)
PY
    status=$?
    check "the metainfo carries what a software centre shows" test $status -eq 0
    check "appstreamcli raises no pedantic point about the id" \
      bash -c "! appstreamcli validate --no-net --pedantic '$metainfo' | grep -q 'cid-'"
    [ $status -eq 0 ] || cat "$work/fields"
    finish "metainfo"
    ;;

  manual)
    page=${2:?manual page}
    version=${3:?version}
    # -ww: every warning groff has; a page that renders cleanly prints none.
    groff -man -Tutf8 -ww "$page" >"$work/page" 2>"$work/warnings"
    check "groff renders the page" test $? -eq 0
    check "no warnings while rendering" test ! -s "$work/warnings"
    [ -s "$work/warnings" ] && cat "$work/warnings"
    check "the page is in section 6" grep -q '^\.TH ZARVANE 6 ' "$page"
    check "the page names version $version" grep -q "Zarvane $version" "$page"
    # The rendered text, with groff's bold and underline taken out.
    sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g' "$work/page" >"$work/text"
    for option in --help --version; do
      check "the page documents $option" grep -q -- "$option" "$work/text"
    done
    finish "manual page"
    ;;

  *)
    echo "usage: $0 command-line PROGRAM VERSION | metainfo METAINFO DESKTOP VERSION | manual PAGE VERSION" >&2
    exit 2
    ;;
esac
