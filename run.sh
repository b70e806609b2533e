#!/usr/bin/env bash
# Installs what is missing, builds Zarvane (Release, into build/) and starts it.
# On a machine without a desktop it starts a VNC server on the loopback address
# and shows the game there; the server stops when the game ends.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: ./run.sh [--program PATH]

Installs the Debian packages that are missing, builds Zarvane into build/ and starts it.

  --program PATH   start the program already built at PATH instead of building
                   (its help document is looked for beside it)
  -h, --help       show this text

Without a desktop (neither DISPLAY nor WAYLAND_DISPLAY set) the game runs on a
VNC server of its own that listens on 127.0.0.1 only; the server stops with the game.
EOF
}

program=
while [ $# -gt 0 ]; do
  case "$1" in
    --program) [ $# -ge 2 ] || { usage >&2; exit 2; }; program=$2; shift 2 ;;
    --program=*) program=${1#*=}; shift ;;
    -h | --help) usage; exit 0 ;;
    *) echo "run.sh: unknown argument: $1" >&2; usage >&2; exit 2 ;;
  esac
done
if [ -n "$program" ]; then
  if [ ! -f "$program" ] || [ ! -x "$program" ]; then
    echo "run.sh: $program is not a program that can be run" >&2
    exit 2
  fi
  # Absolute, since we change folder below.
  program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
fi

cd "$(dirname "$0")"

./scripts/install-deps.sh

if [ -z "$program" ]; then
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  # The game and the help document beside it; ./test.sh builds the tests.
  targets=(zarvane)
  if ninja -C build -t query zarvane_help >/dev/null 2>&1; then
    targets+=(zarvane_help)
  fi
  cmake --build build -j "$jobs" --target "${targets[@]}"
  program=./build/zarvane
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

# No desktop: a VNC server of our own, reachable from this machine only.
display=1
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done
port=$((5900 + display))

Xvnc ":${display}" -localhost -nolisten tcp -SecurityTypes None \
  -geometry 1024x768 -depth 24 >"/tmp/zarvane-xvnc-${display}.log" 2>&1 &
vnc_pid=$!
stop_vnc() {
  kill "$vnc_pid" 2>/dev/null || true
  wait "$vnc_pid" 2>/dev/null || true
}
trap stop_vnc EXIT
trap 'exit 130' INT TERM

for _ in $(seq 1 50); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  if ! kill -0 "$vnc_pid" 2>/dev/null; then
    echo "The VNC server did not start; see /tmp/zarvane-xvnc-${display}.log" >&2
    exit 1
  fi
  sleep 0.1
done

cat <<EOF
No desktop found: Zarvane is on a VNC display, listening on 127.0.0.1:${port} only.
  On this machine:     connect a VNC viewer to 127.0.0.1:${port}
  From another machine: ssh -L ${port}:127.0.0.1:${port} $(id -un)@$(hostname)
                        then connect a VNC viewer to localhost:${port}
The server stops when you quit the game.
EOF

DISPLAY=":${display}" "$program"
