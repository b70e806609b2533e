#!/usr/bin/env bash
# Builds the benchmarks (Release, in their own folder) and measures, in one run,
# each figure against its baseline: start-up, memory, idle cost, the game's
# own speed, and the player's first build (the game preset from clean, no ccache). Ends with a table of every figure, its goal and whether it is met;
# a figure shown for information only says so.
#
#   bench/run.sh [RUNS]    RUNS: start-up runs of each program (at least 10, default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-bench  # the benchmarks preset's folder
runs=${1:-21}
work=$(mktemp -d)
log=$work/bench.log
pids=()

cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

say() { echo "$@" | tee -a "$log"; }

if [ -x scripts/install-deps.sh ]; then
  ./scripts/install-deps.sh test
fi

say "== Building (Release) in $build"
cmake --preset benchmarks >/dev/null
cmake --build --preset benchmarks -j "$(nproc 2>/dev/null || echo 2)"

# The program copied out of its build folder keeps the player's files in the data folder.
export XDG_DATA_HOME=$work/data
# Qt wants a private runtime folder; without one it warns on every start.
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A display of our own: Xvfb when it starts, else Qt's offscreen platform.
display_kind=""
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if [ -s "$work/display" ]; then
    export DISPLAY=":$(head -n1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    display_kind="Xvfb on $DISPLAY"
  fi
fi
if [ -z "$display_kind" ]; then
  export QT_QPA_PLATFORM=offscreen
  display_kind="Qt offscreen platform (Xvfb not usable)"
fi
say "== Display: $display_kind"

say "== Game speed: whole games through the handlers, null ports, pauses free"
"$build/bench/zarvane_bench_games" 2>&1 | tee -a "$log"

say "== Start-up and peak memory: the program to its name prompt, against a plain window showing the"
say "   same prompt and against a bare window, in turn"
"$build/bench/zarvane_bench_launch" startup "$runs" "$build/bench/zarvane_bench_startup" \
  "$build/bench/zarvane_bench_same_prompt" "$build/bench/zarvane_bench_bare_window" 2>&1 | tee -a "$log"

say "== Memory over a session: real windows, pauses free, 100 games"
"$build/bench/zarvane_bench_session" memory 100 2>&1 | tee -a "$log"

say "== Idle: the computer's answers with real pauses"
"$build/bench/zarvane_bench_session" computer-move 5 2>&1 | tee -a "$log"

if [ "$QT_QPA_PLATFORM" = xcb ] && command -v xdotool >/dev/null; then
  say "== Idle: the real program, name typed, main window doing nothing for 10 s, beside a bare window"
  # The game's folder is where it writes its history: keep it out of the tree.
  cp "$build/zarvane" "$work/zarvane"
  [ -f "$root/help/DOMINOS.HLP" ] && cp "$root/help/DOMINOS.HLP" "$work/"
  # Marked as a copy that keeps its files beside itself, as a build does.
  : >"$work/zarvane-files-here"
  "$work/zarvane" >/dev/null 2>&1 &
  game=$!
  pids+=("$game")
  prompt=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" --name '^Zarvane$' | head -n1)
  xdotool windowfocus --sync "$prompt"
  xdotool type --delay 40 bench
  xdotool key Return
  # The prompt goes away and the main window comes up.
  for _ in $(seq 100); do
    main=$(xdotool search --onlyvisible --pid "$game" --name '^Zarvane$' 2>/dev/null | grep -vx "$prompt" | head -n1 || true)
    [ -n "$main" ] && break
    sleep 0.1
  done
  if [ -z "$main" ]; then
    say "the main window did not come up after the name was typed"
    exit 1
  fi
  "$build/bench/zarvane_bench_bare_window" --stay >/dev/null &
  bare=$!
  pids+=("$bare")
  sleep 2
  "$build/bench/zarvane_bench_launch" idle 10 "$game" "$bare" 2>&1 | tee -a "$log"
  kill "$game" "$bare" 2>/dev/null || true
else
  say "RESULT|idle: main window doing nothing|not measured|-|-|< 1% of a core|NOT MET (needs Xvfb and xdotool)"
fi

say "== The player's first build: the game preset from a clean folder, compiler cache off"
load_before=$(cut -d' ' -f1 /proc/loadavg)
start=$(date +%s.%N)
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER CCACHE_DISABLE=1 \
  cmake --preset game -B "$work/game-build" >"$work/game-build.log" 2>&1
env CCACHE_DISABLE=1 cmake --build "$work/game-build" -j "$(nproc 2>/dev/null || echo 2)" >>"$work/game-build.log" 2>&1
seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
load_after=$(cut -d' ' -f1 /proc/loadavg)
verdict="NOT MET"
awk -v s="$seconds" 'BEGIN { exit !(s <= 45) }' && verdict=met
say "configure and build: $seconds s (load $load_before before, $load_after after)"
say "RESULT|clean build: game preset, no ccache|$seconds s|-|-|<= 45 s|$verdict"

echo
echo "== Summary ($display_kind; machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
{
  echo "figure|measured|baseline|ratio|goal|verdict"
  grep '^RESULT|' "$log" | cut -d'|' -f2-
} | column -t -s'|'
