#!/usr/bin/env bash
# Installs what is missing, builds Zarvane (Release, into build/) and starts it.
# On a machine without a desktop it starts a VNC server on the loopback address
# and shows the game there; the server stops when the game ends.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh run

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# The game and the help document beside it; ./test.sh builds the tests.
targets=(zarvane)
if ninja -C build -t query zarvane_help >/dev/null 2>&1; then
  targets+=(zarvane_help)
fi
cmake --build build -j "$jobs" --target "${targets[@]}"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/zarvane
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

DISPLAY=":${display}" ./build/zarvane
