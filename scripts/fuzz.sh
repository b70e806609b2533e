#!/usr/bin/env bash
# Builds the fuzz targets of the saved-game and history readers with clang's
# libFuzzer and runs each for a while on a copy of its seed corpus. Exits
# non-zero on any finding; the input that caused it is kept in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${FUZZ_SECONDS:-30}
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset fuzzing >/dev/null
cmake --build --preset fuzzing -j "$jobs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/findings

status=0
for pair in SavedGameFuzzer:saved HistoryFuzzer:history; do
  fuzzer=${pair%%:*}
  corpus=${pair##*:}
  mkdir -p "$work/$corpus"
  cp tests/fuzz/corpus/"$corpus"/* "$work/$corpus/"
  echo "Fuzzing $fuzzer for ${seconds}s on $(ls "$work/$corpus" | wc -l) seed files"
  if (cd "$work" && "$root/build-fuzz/tests/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$root/build-fuzz/findings/$fuzzer-" "$work/$corpus" \
      >"$work/$fuzzer.log" 2>&1); then
    grep -E "^stat::number_of_executed_units|^Done" "$work/$fuzzer.log" || true
  else
    status=1
    echo "$fuzzer found a fault:"
    tail -n 60 "$work/$fuzzer.log"
  fi
done
exit $status
