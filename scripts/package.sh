#!/usr/bin/env bash
# Builds the Debian package of the game, with no test, in one command:
#
#   scripts/package.sh [--output FOLDER] [--install]
#
# Installs the packages building needs where they are missing (through sudo only when not root),
# then builds the package as Debian builds every package: dpkg-buildpackage on the source package
# that debian/ describes (debhelper, CMake and Ninja, Debian's build flags with all hardening).
# A Debian build leaves its results beside the source folder it ran in, so it runs in a copy of
# the sources, build-package/zarvane-VERSION/: nothing lands beside this checkout. The package,
# zarvane_VERSION_ARCHITECTURE.deb, with its debugging symbols (zarvane-dbgsym) and the build's
# .buildinfo and .changes, is left in build-package/ (or FOLDER), and its path is printed last.
# --install then installs it with apt-get, again through sudo only when not root.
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

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./scripts/install-deps.sh package

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
architecture=$(dpkg-architecture -q DEB_HOST_ARCH)
build=$root/build-package
source=$build/zarvane-$version
# A build from scratch, as Debian's are: the last copy and the last results go first.
rm -rf -- "$source"
rm -f -- "$build"/zarvane_"$version"_* "$build"/zarvane-dbgsym_"$version"_*
mkdir -p -- "$source"

# The copy: the checkout's files as they are now, changes included. In a git checkout that is
# what git tracks or would (its ignored build folders stay out); elsewhere every file but the
# build folders.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      # A tracked file deleted in the checkout is not part of it any more.
      if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done |
    tar -C "$root" --null --no-recursion -T - -cf - | tar -C "$source" -xf -
else
  tar -C "$root" --exclude-vcs --exclude='./build*' --exclude=./bench/build --exclude='./obj-*' -cf - . |
    tar -C "$source" -xf -
fi

(cd "$source" && dpkg-buildpackage -b -us -uc -J"$(nproc 2>/dev/null || echo 2)")

# The results, as the .changes file lists them, and the .changes itself.
changes=$build/zarvane_${version}_${architecture}.changes
results=("$changes")
while read -r name; do
  results+=("$build/$name")
done < <(sed -n '/^Files:/,/^[^ ]/{/^ /p}' "$changes" | awk '{print $NF}')
folder=$build
if [ -n "$output" ] && [ "$output" != "$build" ]; then
  mv -f -- "${results[@]}" "$output/"
  folder=$output
fi
deb=$folder/zarvane_${version}_${architecture}.deb
[ -f "$deb" ] || { echo "dpkg-buildpackage made no $deb" >&2; exit 1; }
echo "Made $deb"

if $install; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get install -y "$deb"
fi
