#!/usr/bin/env bash
# Installs the Debian packages Zarvane needs, in two sets:
#
#   scripts/install-deps.sh run      what building and playing the game needs (./run.sh)
#   scripts/install-deps.sh package  what building the Debian package needs (scripts/package.sh)
#   scripts/install-deps.sh test     the run and package sets and the tools of the tests, the
#                                    benchmarks and the fuzzing (./test.sh, bench/run.sh); the default
#
# Names carry no release number. Where a package is called differently on another release, the
# entry lists the names as "first|second" and the first one apt offers is taken.
# Idempotent: asks apt only for what is missing, so a second run is quick.
set -euo pipefail

set_name=${1:-test}
case "$set_name" in
  run | package | test) ;;
  *)
    echo "usage: $0 [run|package|test]" >&2
    exit 2
    ;;
esac

# Building the game, and the fonts its windows are laid out with.
packages=(cmake ninja-build g++ qt6-base-dev fonts-liberation)
if [ "$set_name" != package ]; then
  # Qt's own platform for a Wayland desktop (X11 and XWayland need nothing more).
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    packages+=(qt6-wayland)
  fi
  # No desktop at all: ./run.sh shows the game on a VNC server of its own.
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    packages+=(tigervnc-standalone-server tigervnc-tools xauth)
  fi
fi
if [ "$set_name" != run ]; then
  # The icons, Debian's build flags, and what cpack reads the program's libraries with.
  packages+=(librsvg2-bin dpkg-dev file)
fi

if [ "$set_name" = test ]; then
  packages+=(
    # Unit, front-end and property tests, the benchmarks.
    libgtest-dev libgmock-dev libbenchmark-dev
    # The fuzz targets: clang with its libFuzzer runtime, which releases without a package of
    # its own ship inside clang's.
    clang "libclang-rt-dev|clang"
    # End-to-end tests on a private X server, and the pictures they read back.
    xvfb xauth xdotool imagemagick x11-utils python3
    # A save watched on its way to the disk.
    strace
    # The screen reader's view over AT-SPI, on a D-Bus session of the test's own.
    dbus-daemon at-spi2-core python3-pyatspi
    # The headless launcher's tests: its VNC server and tools, and a real viewer.
    tigervnc-standalone-server tigervnc-tools tigervnc-viewer
    # The installed layout, the desktop entry, the software-centre data, the manual page and
    # Debian's checks of the package.
    desktop-file-utils appstream groff-base lintian
    # The sources' format check (scripts/format.sh).
    clang-format
  )
fi

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# The first of NAME|NAME|... that apt has a version of, or nothing.
first_offered() {
  local name names
  IFS='|' read -r -a names <<<"$1"
  for name in "${names[@]}"; do
    if apt-cache policy "$name" 2>/dev/null | grep -q '^  Candidate: [^(]'; then
      echo "$name"
      return
    fi
  done
}

missing=()
# Adds a package to those to install, once (a fallback may be named on its own too).
need() {
  installed "$1" && return
  [[ " ${missing[*]} " == *" $1 "* ]] && return
  missing+=("$1")
}

undecided=()
for entry in "${packages[@]}"; do
  if [[ "$entry" != *'|'* ]]; then
    need "$entry"
    continue
  fi
  installed "${entry%%|*}" && continue
  name=$(first_offered "$entry")
  if [ -z "$name" ]; then
    undecided+=("$entry")  # apt's lists may not be there yet
  else
    need "$name"
  fi
done

[ ${#missing[@]} -eq 0 ] && [ ${#undecided[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq

for entry in "${undecided[@]}"; do
  name=$(first_offered "$entry")
  if [ -z "$name" ]; then
    echo "apt offers none of: ${entry//|/, }" >&2
    exit 1
  fi
  need "$name"
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
