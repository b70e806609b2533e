#!/usr/bin/env bash
# The C++ sources' format, as .clang-format describes it.
#
#   scripts/format.sh --check   names every file whose format differs, and fails if there is one
#   scripts/format.sh --fix     formats every file in place
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  --check | --fix) ;;
  *)
    echo "usage: $0 --check | --fix" >&2
    exit 2
    ;;
esac

formatter=$(command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "format: clang-format is not installed (scripts/install-deps.sh test installs it)" >&2
  exit 1
fi

# The sources of the project, tracked or not, outside the build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.h' | sort)
fi

if [ "$mode" = --fix ]; then
  "$formatter" -i --style=file "${files[@]}"
  exit 0
fi

faults=0
for file in "${files[@]}"; do
  [ -f "$file" ] || continue
  if ! "$formatter" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "format: $file differs from .clang-format (scripts/format.sh --fix)" >&2
    faults=$((faults + 1))
  fi
done
if [ "$faults" -gt 0 ]; then
  echo "format: $faults file(s) to format" >&2
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
