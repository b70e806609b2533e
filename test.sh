#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite through ctest.
#
#   ./test.sh           everything: the player's build as one unity batch per target, the unit,
#                       front-end, install, launcher and end-to-end tests, the unit tests again
#                       under the sanitizers, then the fuzzers
#   ./test.sh --quick   the unit and front-end tests only (ctest label "quick")
# Both check the source's format first (scripts/format.sh). Everything is built in build-release/
# (the release preset), the sanitizer build in build-asan/.
set -euo pipefail
cd "$(dirname "$0")"

quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac

./scripts/install-deps.sh test

jobs=$(nproc 2>/dev/null || echo 2)

./scripts/format.sh --check

cmake --preset release >/dev/null
if $quick; then
  cmake --build --preset quick -j "$jobs"
  ctest --preset quick -j "$jobs"
  echo "Quick tests passed."
  exit 0
fi

# The player's build with each unity target compiled as one batch: two files of a target that
# define one name fail here, whatever batches the player's CMake version would make.
cmake --preset unity-one-batch >/dev/null
cmake --build --preset unity-one-batch -j "$jobs"

# The game, its front end and every test, as the player gets them, the other release's desktop
# too (GNOME's compositor and Orca in its chroot, a quarter of an hour or more, as root).
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

# The game's tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j "$jobs"
ctest --preset sanitizers -j "$jobs"

./scripts/fuzz.sh
echo "All tests passed."
