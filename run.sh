#!/usr/bin/env bash
# Installs what is missing, builds Zarvane (Release, into build/) and starts it.
# On a machine without a desktop it starts a VNC server on the loopback address,
# protected by a password made for this run, and shows the game there; the
# server stops when the game ends.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: ./run.sh [--program PATH]

Installs the Debian packages that are missing, builds Zarvane into build/ and starts it.

  --program PATH   start the program already built at PATH instead of building
                   (its help document is looked for beside it)
  -h, --help       show this text

Without a desktop (neither DISPLAY nor WAYLAND_DISPLAY set) the game runs on a
VNC server of its own that listens on 127.0.0.1 only. The password for this run
is printed with the instructions to connect; the server stops with the game.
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

./scripts/install-deps.sh run

if [ -z "$program" ]; then
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake --preset game >/dev/null
  # The game, which brings the help document beside it; ./test.sh builds the tests.
  cmake --build --preset game -j "$jobs"
  # Where the test tools are installed, the tests' folder is configured too (not built), so that
  # ctest --preset quick builds and runs the quick tests from here on.
  if [ ! -f build-release/CMakeCache.txt ] &&
    dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q "install ok installed"; then
    cmake --preset release >/dev/null 2>&1 || echo "run.sh: the tests' folder build-release/ did not configure" >&2
  fi
  program=./build/zarvane
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

# ---------------------------------------------------------------------------
# No desktop: a VNC server of our own, for this user only.
#
# Everything the run needs (the server's log, the VNC password file, the X
# authority file) lives in a private folder that goes when the run ends. The
# VNC port asks for a password made for this run; the X display asks for a
# cookie that only the game is given. The game and the server are children we
# wait on, and INT, TERM or HUP end both before we go. If we are killed
# outright, the server still ends by itself when the game does (-terminate).

tmp_root=${TMPDIR:-/tmp}
run_dir=
vnc_pid=
game_pid=

# Folders of runs that were killed outright: removed once neither their
# run.sh nor their server is alive. Only our own, never through a link.
sweep_abandoned_runs() {
  local dir owner server
  for dir in "$tmp_root"/zarvane-run.*; do
    if [ ! -d "$dir" ] || [ -L "$dir" ] || [ ! -O "$dir" ]; then
      continue
    fi
    read -r owner server 2>/dev/null <"$dir/pids" || continue
    [[ "$owner" =~ ^[0-9]+$ && "$server" =~ ^[0-9]+$ ]] || continue
    if ! pid_running "$owner" && ! pid_running "$server"; then
      rm -rf -- "$dir"
    fi
  done
}

# 8 characters, as many as VNC authentication uses, from letters and digits
# that cannot be mistaken for one another.
new_password() {
  local alphabet=abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789
  local password='' byte
  while [ ${#password} -lt 8 ]; do
    for byte in $(od -An -v -tu1 -N32 /dev/urandom); do
      # Bytes from 228 on would favour the start of the 57 letters.
      [ "$byte" -lt 228 ] || continue
      password+=${alphabet:byte % 57:1}
      [ ${#password} -lt 8 ] || break
    done
  done
  printf '%s' "$password"
}

# Whether a process has this pid and has not ended (a zombie has ended).
pid_running() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# Whether a child of ours still runs. Once the shell has collected it, its
# pid may belong to someone else by now; until then it cannot.
alive() {
  local pid=$1 running
  [ -n "$pid" ] || return 1
  running=$(jobs -rp)
  [[ $'\n'"$running"$'\n' == *$'\n'"$pid"$'\n'* ]] && pid_running "$pid"
}

# TERM, then KILL if it has not gone after `tenths` tenths of a second.
stop_child() {
  local pid=$1 tenths=$2
  [ -n "$pid" ] || return 0
  if alive "$pid"; then
    kill -TERM "$pid" 2>/dev/null || true
  fi
  while [ "$tenths" -gt 0 ] && alive "$pid"; do
    sleep 0.1
    tenths=$((tenths - 1))
  done
  if alive "$pid"; then
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

finish() {
  # The game first, so that it does not complain about losing its display.
  stop_child "$game_pid" 10
  stop_child "$vnc_pid" 7
  game_pid='' vnc_pid=''
  if [ -n "$run_dir" ]; then
    rm -rf -- "$run_dir"
    run_dir=
  fi
}

on_signal() {
  trap '' INT TERM HUP
  finish
  trap - "$1" EXIT
  kill -s "$1" "$$"
}

trap finish EXIT
trap 'on_signal INT' INT
trap 'on_signal TERM' TERM
trap 'on_signal HUP' HUP

sweep_abandoned_runs

# mktemp makes the folder 0700; the umask keeps what goes in it ours alone.
saved_umask=$(umask)
umask 077
run_dir=$(mktemp -d "$tmp_root/zarvane-run.XXXXXXXXXX")
log="$run_dir/xvnc.log"
password_file="$run_dir/vnc-password"
xauthority="$run_dir/xauthority"
ready_fifo="$run_dir/ready"

# Through pipes and files only: nothing secret is ever on a command line.
password=$(new_password)
printf '%s\n' "$password" | vncpasswd -f >"$password_file"
cookie=$(od -An -v -tx1 -N16 /dev/urandom | tr -d ' \n')

# Xvnc writes its display number to the pipe once it is ready for clients,
# its VNC port included. Held open for reading and writing, the pipe never
# blocks us, whatever happens to the server.
mkfifo "$ready_fifo"
exec {ready}<>"$ready_fifo"

display=
attempts=0
candidate=0
while [ -z "$display" ] && [ "$attempts" -lt 10 ] && [ "$candidate" -lt 100 ]; do
  candidate=$((candidate + 1))
  if [ -e "/tmp/.X${candidate}-lock" ] || [ -e "/tmp/.X11-unix/X${candidate}" ]; then
    continue
  fi
  attempts=$((attempts + 1))
  rm -f "$xauthority"
  : >"$xauthority"
  printf 'add :%s . %s\n' "$candidate" "$cookie" | xauth -q -f "$xauthority" source -
  # With -displayfd the server takes no lock file: its display is the
  # abstract socket it binds, which fails if another server has it, and so
  # does the server; we then try the next display.
  # In a session of its own, Ctrl-C or a closed terminal reaches the game and
  # us, not the server: we end the game first, so it has nothing to complain
  # about, then the server.
  setsid Xvnc ":${candidate}" -displayfd 3 -auth "$xauthority" \
    -SecurityTypes VncAuth -PasswordFile "$password_file" \
    -localhost -nolisten tcp -terminate -desktop Zarvane \
    -geometry 1024x768 -depth 24 3>"$ready_fifo" {ready}<&- >"$log" 2>&1 &
  vnc_pid=$!
  printf '%s %s\n' "$$" "$vnc_pid" >"$run_dir/pids"
  for _ in $(seq 1 200); do
    if read -r -t 0.1 -u "$ready" number; then
      [ "$number" = "$candidate" ] && display=$candidate
      break
    fi
    alive "$vnc_pid" || break
  done
  if [ -z "$display" ]; then
    stop_child "$vnc_pid" 5
    vnc_pid=
  fi
done
exec {ready}<&-

if [ -z "$display" ]; then
  if [ -s "$log" ]; then
    echo "The VNC server did not start. The end of its log:" >&2
    tail -n 20 "$log" >&2
  else
    echo "The VNC server did not start: no free display from :1 to :${candidate}." >&2
  fi
  exit 1
fi
port=$((5900 + display))

printf '%s\n' \
  "No desktop found: Zarvane is on a VNC display, listening on 127.0.0.1:${port} only." \
  "  Password for this run: ${password}" \
  "  On this machine:      connect a VNC viewer to 127.0.0.1:${port} and give the password" \
  "  From another machine: ssh -L ${port}:127.0.0.1:${port} $(id -un)@$(hostname)" \
  "                        then connect a VNC viewer to localhost:${port}" \
  "The server stops when you quit the game."
unset password

umask "$saved_umask"
runtime_dir=${XDG_RUNTIME_DIR:-}
if [ -z "$runtime_dir" ] || [ ! -d "$runtime_dir" ]; then
  runtime_dir=$run_dir
fi
DISPLAY=":${display}" XAUTHORITY="$xauthority" XDG_RUNTIME_DIR="$runtime_dir" \
  QT_QPA_PLATFORM=xcb "$program" &
game_pid=$!

status=0
wait "$game_pid" || status=$?
game_pid=
exit "$status"
