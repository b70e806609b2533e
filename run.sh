#!/usr/bin/env bash
# Installs what is missing, builds Zarvane (Release, into build/) and starts it.
# On a machine without a desktop it starts a VNC server that only this user can
# reach, through a socket in a private folder, protected as well by a password
# made for this run, and shows the game there; the server stops when the game
# ends.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: ./run.sh [--program PATH]

Installs the Debian packages that are missing, builds Zarvane into build/ and starts it.

  --program PATH   start the program already built at PATH instead of building
                   (its help document is looked for beside it)
  -h, --help       show this text

Without a desktop (neither DISPLAY nor WAYLAND_DISPLAY set) the game runs on a
VNC server of its own, reached through a socket that only you can open. The
socket's path and the password for this run are printed with the instructions
to connect; the server stops with the game.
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
    [[ "$(dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null)" == *"install ok installed"* ]]; then
    cmake --preset release >/dev/null 2>&1 || echo "run.sh: the tests' folder build-release/ did not configure" >&2
  fi
  program=./build/zarvane
fi

# The game's locale. Qt needs UTF-8 characters, and says so on every start
# when the locale has none: a minimal system has no locale set at all, and
# a script's LC_ALL=C is no better. The game then gets C.UTF-8's characters
# (every Debian has that locale) and keeps the user's other categories,
# each that the C library has: one it has not would make it drop them all
# for "C". Set from here on only: the installing and the build above spoke
# in the user's own locale.
utf8_characters_for_game() {
  local category value
  local -A known=([C]=yes [POSIX]=yes)
  if [ "$(locale charmap 2>/dev/null)" = UTF-8 ]; then
    return 0
  fi
  for category in LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES LC_PAPER LC_NAME \
    LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION; do
    # Whichever of these names the category: LC_ALL, the category's own, LANG.
    value=${LC_ALL:-${!category:-${LANG:-C}}}
    if [ -z "${known[$value]:-}" ]; then
      # locale(1) complains on its error output about a locale it lacks.
      if [ -z "$(env LC_ALL="$value" locale charmap 2>&1 >/dev/null)" ]; then
        known[$value]=yes
      else
        known[$value]=no
      fi
    fi
    if [ "${known[$value]}" = no ]; then
      value=C
    fi
    export "$category=$value"
  done
  unset LC_ALL
  export LC_CTYPE=C.UTF-8
}
utf8_characters_for_game

# The game's session bus. A desktop has one, which the game keeps. Without one,
# the game's libraries would start a bus themselves (dbus-launch), which stays
# connected to the display long after the game has ended; so the game gets a
# bus of its own from dbus-run-session, which ends it when the game ends, even
# if we are killed outright. (scripts/install-deps.sh installs it then.)
private_bus=
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  private_bus=yes
fi

desktop=
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  desktop=yes
  if [ -z "$private_bus" ]; then
    exec "$program"
  fi
fi

# ---------------------------------------------------------------------------
# From here on we stay, to end what we start. The game runs in a session of
# its own: a terminal's Ctrl-C or hang-up reaches us alone, and we pass it on
# to the game as TERM, upon which it records the day as Quit does and ends.
#
# Without a desktop, a VNC server of our own, for this user only. Everything
# the run needs (the server's socket and log, the VNC password file, the X
# authority file) lives in a private folder that goes when the run ends. The
# server listens on a socket in that folder, which nobody else can open, and
# asks for a password made for this run as well; the X display asks for a
# cookie that only the game is given. If we are killed outright, the server
# still ends by itself when the game does (-terminate): nothing else of the run
# is connected to it by then.

tmp_root=${TMPDIR:-/tmp}
# The socket's path must fit in the 107 bytes a Unix socket's name may have.
if [ ${#tmp_root} -gt 80 ]; then
  tmp_root=/tmp
fi
run_dir=
vnc_pid=
game_pid=
program_path=$(readlink -f -- "$program")

# Seconds the game may take to end after TERM. It records the day's games
# first, and ends by itself within 10 s of the signal whether that works or
# not (saying on our error output what it could not record); only a game that
# is stopped or hangs outright is still there after this.
record_limit=15
# What became of the game when we stopped it: ended, or killed.
game_end=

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

# Waits until a child of ours ends or `seconds` have passed, whichever comes
# first: a timer of our own and `wait -n` on both, so no polling delays us.
wait_child() {
  local pid=$1 seconds=$2 timer
  alive "$pid" || return 0
  sleep "$seconds" &
  timer=$!
  wait -n "$pid" "$timer" 2>/dev/null || true
  # KILL: started from a trap, the timer ignores TERM as the trap does.
  kill -KILL "$timer" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
}

# TERM, then KILL if it has not gone after `seconds`.
stop_child() {
  local pid=$1 seconds=$2
  [ -n "$pid" ] || return 0
  if alive "$pid"; then
    kill -TERM "$pid" 2>/dev/null || true
    wait_child "$pid" "$seconds"
  fi
  if alive "$pid"; then
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

# The children of dbus-run-session, its bus daemon and the game, into
# bus_children.
bus_children=()
find_bus_children() {
  local entry stat
  bus_children=()
  for entry in /proc/[0-9]*/stat; do
    read -r stat 2>/dev/null <"$entry" || continue
    stat=${stat##*) }
    stat=${stat#* }
    if [ "${stat%% *}" = "$game_pid" ]; then
      entry=${entry#/proc/}
      bus_children+=("${entry%/stat}")
    fi
  done
}

# Sends signal $1 to every process dbus-run-session started (the daemon and the game).
signal_bus_children() {
  local pid
  find_bus_children
  for pid in "${bus_children[@]}"; do
    kill -"$1" "$pid" 2>/dev/null || true
  done
}

# The game's own pid into game: our child, or under a private bus the child
# of dbus-run-session that runs the program (none for the moment before
# dbus-run-session has started it).
game=
find_game() {
  local pid
  game=
  if [ -z "$private_bus" ]; then
    game=$game_pid
    # With a number: a bare return inside a trap returns the status the trap
    # interrupted.
    return 0
  fi
  find_bus_children
  for pid in "${bus_children[@]}"; do
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program_path" ]; then
      game=$pid
      return 0
    fi
  done
}

start_game() {
  local bus_log=/dev/null
  if [ -n "$run_dir" ]; then
    bus_log=$run_dir/bus.log
  fi
  if [ -n "$private_bus" ]; then
    # The messages of dbus-run-session and its daemon go to a log (or
    # nowhere); the game's own to our error output, through descriptor 3.
    {
      setsid dbus-run-session -- sh -c 'exec "$0" 2>&3 3>&-' "$program_path" \
        2>"$bus_log" &
    } 3>&2
  else
    setsid "$program_path" &
  fi
  game_pid=$!
}

# TERM to the game, which records the day and ends; it is killed only if it
# has not ended once recording may have taken as long as it can. Its bus
# daemon is never killed outright: dbus-run-session ends it once the game has
# gone, and it then removes its socket (in /tmp, not in our folder).
stop_game() {
  local tries=0 pid
  game=
  game_end=
  [ -n "$game_pid" ] || return 0
  while alive "$game_pid"; do
    find_game
    if [ -n "$game" ] || [ "$tries" -ge 20 ]; then
      break
    fi
    # Just started: dbus-run-session has not started the program yet.
    wait_child "$game_pid" 0.05
    tries=$((tries + 1))
  done
  if [ -n "$game" ]; then
    game_end=ended
    kill -TERM "$game" 2>/dev/null || true
    wait_child "$game_pid" "$record_limit"
  fi
  if alive "$game_pid"; then
    [ -z "$game" ] || game_end=killed
    if [ -n "$private_bus" ]; then
      # The game alone; dbus-run-session then ends its daemon and itself.
      find_game
      [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true
      wait_child "$game_pid" 2
      if alive "$game_pid"; then
        # The daemon, asked to end, still removes its socket.
        signal_bus_children TERM
        wait_child "$game_pid" 1
      fi
      if alive "$game_pid"; then
        signal_bus_children KILL
      fi
    fi
    if alive "$game_pid"; then
      kill -KILL "$game_pid" 2>/dev/null || true
    fi
  fi
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

# One line on our error output, which may be a terminal that has gone.
say() {
  printf 'run.sh: %s\n' "$*" >&2 2>/dev/null || true
}

finish() {
  # The game first, so that it does not complain about losing its display.
  stop_game
  stop_child "$vnc_pid" 1
  vnc_pid=''
  if [ -n "$run_dir" ]; then
    rm -rf -- "$run_dir"
    run_dir=
  fi
}

on_signal() {
  # A terminal that has gone may close our error output's pipe too.
  trap '' INT TERM HUP PIPE
  finish
  case "$game_end" in
    ended) say "$1 received: the game was told to stop, and ended." ;;
    killed)
      say "$1 received: the game had not ended ${record_limit} s after it was told to stop, and was" \
        "killed: today's games may not have been recorded."
      ;;
  esac
  trap - "$1" EXIT
  kill -s "$1" "$$"
}

trap finish EXIT
trap 'on_signal INT' INT
trap 'on_signal TERM' TERM
trap 'on_signal HUP' HUP

if [ -n "$desktop" ]; then
  start_game
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  exit "$status"
fi

sweep_abandoned_runs

# mktemp makes the folder 0700; the umask keeps what goes in it ours alone.
saved_umask=$(umask)
umask 077
run_dir=$(mktemp -d "$tmp_root/zarvane-run.XXXXXXXXXX")
log="$run_dir/xvnc.log"
password_file="$run_dir/vnc-password"
xauthority="$run_dir/xauthority"
ready_fifo="$run_dir/ready"
vnc_socket="$run_dir/vnc"

# Through pipes and files only: nothing secret is ever on a command line.
password=$(new_password)
printf '%s\n' "$password" | vncpasswd -f >"$password_file"
# The cookie for any display (family "wild", no display number): the server
# picks its number itself, below, and reads the file as it starts.
cookie=$(od -An -v -tx1 -N16 /dev/urandom | tr -d ' \n')
: >"$xauthority"
printf 'ffff 0000  0000  0012 %s 0010 %s\n' \
  "$(printf MIT-MAGIC-COOKIE-1 | od -An -v -tx1 | tr -d ' \n')" "$cookie" |
  xauth -q -f "$xauthority" nmerge -

# Xvnc writes its display number to the pipe once it is ready for clients,
# its VNC socket included. Held open for reading and writing, the pipe never
# blocks us, whatever happens to the server.
mkfifo "$ready_fifo"
exec {ready}<>"$ready_fifo"

# The display: with -displayfd and no number, the server takes the first one
# from :0 up whose socket it can bind, so any number held by someone else,
# a server or a squatter, is passed over in the very step that takes ours:
# nobody can slip in between a check and the start. Its only socket is the
# abstract one (-nolisten unix): nothing in /tmp/.X11-unix, whose files or
# whose folder itself another user may hold, and no lock file, which
# -displayfd takes none of and X clients never read.
# No TCP port at all (-rfbport -1): a port on the loopback address is open
# to every user of the machine, whose wrong passwords would lock the player
# out. The socket is ours alone (mode 0600, in our 0700 folder).
# In a session of its own, Ctrl-C or a closed terminal reaches us, not the
# server: we end the game first, so it has nothing to complain about, then
# the server.
setsid Xvnc -displayfd 3 -auth "$xauthority" \
  -rfbport -1 -rfbunixpath "$vnc_socket" -rfbunixmode 0600 \
  -SecurityTypes VncAuth -PasswordFile "$password_file" \
  -nolisten tcp -nolisten unix -terminate -desktop Zarvane \
  -geometry 1024x768 -depth 24 3>"$ready_fifo" {ready}<&- >"$log" 2>&1 &
vnc_pid=$!
printf '%s %s\n' "$$" "$vnc_pid" >"$run_dir/pids"
display=
number=
# The server ends by itself once it has tried every number, which takes half
# a minute on a busy machine when another user holds them all (about 59,500
# sockets); so the limit here is only for a server that hangs.
for _ in $(seq 1 1200); do
  # The number and its newline come in two writes: what a read that timed
  # out in between got (bash keeps it) is the start of the line.
  if read -r -t 0.1 -u "$ready" part; then
    number+=$part
    [[ "$number" =~ ^[0-9]+$ ]] && display=$number
    break
  fi
  number+=$part
  alive "$vnc_pid" || break
done
exec {ready}<&-

if [ -z "$display" ]; then
  stop_child "$vnc_pid" 0.5
  vnc_pid=
  echo "The VNC server did not start. The end of its log:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
# Only a suggestion, for the tunnel's end on the viewer's machine.
port=$((5900 + display))

printf '%s\n' \
  "No desktop found: Zarvane is on a VNC display of its own, which only you can reach." \
  "  Its socket:            ${vnc_socket}" \
  "  Password for this run: ${password}" \
  "  On this machine:       xtigervncviewer ${vnc_socket}" \
  "  From another machine:  ssh -L ${port}:${vnc_socket} $(id -un)@$(hostname)" \
  "                         then point a VNC viewer at localhost::${port}" \
  "The server stops when you quit the game."
unset password

umask "$saved_umask"
runtime_dir=${XDG_RUNTIME_DIR:-}
if [ -z "$runtime_dir" ] || [ ! -d "$runtime_dir" ]; then
  runtime_dir=$run_dir
fi
export DISPLAY=":${display}" XAUTHORITY="$xauthority" XDG_RUNTIME_DIR="$runtime_dir" QT_QPA_PLATFORM=xcb
start_game

status=0
wait "$game_pid" || status=$?
game_pid=
exit "$status"
