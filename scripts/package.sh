#!/usr/bin/env bash
# Builds the Debian package of the game, with no test, in one command:
#
#   scripts/package.sh [--output FOLDER] [--install]
#
# Installs the packages building needs where they are missing (through sudo only when not root),
# builds the package preset (build-package/) with Debian's build flags, hardening included, and
# makes zarvane_<version>_<architecture>.deb in build-package/ (or FOLDER). --install then
# installs it with apt-get, again through sudo only when not root.
set -euo pipefail

usage() { echo "usage: $0 [--output FOLDER] [--install]" >&2; }
output=
install=false
while [ $# -gt 0 ]; do
  case "$1" in
    --output) [ $# -ge 2 ] || { usage; exit 2; }; output=$2; shift 2 ;;
    --install) install=true; shift ;;
    -h | --help) usage; exit 0 ;;
    *) usage; exit 2 ;;
  esac
done
if [ -n "$output" ]; then
  mkdir -p -- "$output"
  output=$(cd -- "$output" && pwd)
fi

cd "$(dirname "$0")/.."
./scripts/install-deps.sh package

# The flags Debian builds its packages with, all hardening on (bindnow and PIE too).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake --preset package -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build --preset package -j "$(nproc 2>/dev/null || echo 2)"
if [ -n "$output" ]; then
  cpack --preset package -B "$output" >/dev/null
  folder=$output
else
  cpack --preset package >/dev/null
  folder=$PWD/build-package
fi
deb=$(ls -t "$folder"/zarvane_*.deb | head -n1)
echo "Made $deb"

if $install; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get install -y "$deb"
fi
