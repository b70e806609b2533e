#!/usr/bin/env bash
# The player's first minute on the Debian release this machine is not running (12 on a Debian 13,
# 13 on a Debian 12): in a minimal chroot of that release, made with debootstrap from the mirror
# the machine's own apt uses, a fresh clone of the committed HEAD runs the README's command
# ./run.sh in a shell with no display, up to the VNC banner and the game on that display, and is
# stopped; then ./scripts/package.sh --install, and /usr/games/zarvane --version from the package.
#
# Usage: other-debian.sh SOURCE_FOLDER VERSION [desktop]
#
# With "desktop", the same chroot serves the game on that release's desktop instead: the test
# tools are installed with ./scripts/install-deps.sh test, and the end-to-end tests of GNOME's
# compositor (e2e_mutter: the windows marked as dialogs over the main window where Qt can) and of
# the real Orca screen reader (e2e_orca: what a blind player hears) are built and run there.
#
# The minimal chroot is kept in /var/cache/zarvane-tests/debian-CODENAME and made again when it is
# a week old; each run works on a copy of it (an overlay where the kernel has one), so nothing a
# previous run installed helps this one. Everything runs in mount and PID namespaces of its own:
# whatever happens to this script, its mounts and the processes it started in the chroot end with
# it. Needs root; exits 77 (skipped) where it cannot work: not root, no mounts, another system.
set -uo pipefail

skipped=77
self=$(readlink -f -- "${BASH_SOURCE[0]}")

skip() {
  echo "SKIPPED: $*"
  exit "$skipped"
}
fail() {
  echo "FAILED: $*"
  exit 1
}

# ---------------------------------------------------------------------------------------------
# On the machine itself: what the run needs, then the same script again inside the namespaces.

if [ "${1:-}" != --inside ]; then
  source_folder=${1:?usage: other-debian.sh SOURCE_FOLDER VERSION [desktop]}
  version=${2:?usage: other-debian.sh SOURCE_FOLDER VERSION [desktop]}
  mode=${3:-first-minute}
  case "$mode" in
    first-minute | desktop) ;;
    *) fail "unknown mode '$mode': desktop or nothing" ;;
  esac

  [ "$(id -u)" -eq 0 ] ||
    skip "needs root (debootstrap, chroot and mounts): run ./test.sh as root to include it"
  codename=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
  case "$codename" in
    bookworm) other=trixie ;;
    trixie) other=bookworm ;;
    *) skip "knows Debian 12 (bookworm) and 13 (trixie) only; this machine is '${codename:-unknown}'" ;;
  esac
  for tool in debootstrap chroot unshare flock mount git; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh test installs debootstrap)"
  done
  git -C "$source_folder" rev-parse --verify -q HEAD >/dev/null ||
    skip "$source_folder is not a git checkout with a commit: there is nothing to clone"
  # The namespaces, and a mount inside them: a container may allow neither.
  probe=$(mktemp -d)
  if ! unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    mount -t tmpfs probe "$probe" 2>/dev/null; then
    rmdir "$probe"
    skip "cannot make mount and PID namespaces or mount in them here"
  fi
  rmdir "$probe"
  unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    bash "$self" --inside "$source_folder" "$version" "$codename" "$other" "$mode" &
  namespace=$!
  # unshare holds TERM and INT back from itself, and a job started here ignores INT: each of
  # these signals reaches the script inside as TERM, which ends the run and cleans up.
  forward() {
    local child
    for child in $(cat "/proc/$namespace/task/$namespace/children" 2>/dev/null); do
      kill -TERM "$child" 2>/dev/null
    done
  }
  trap forward INT TERM HUP
  # A signal ends the wait, not unshare: wait again until it has ended.
  while kill -0 "$namespace" 2>/dev/null; do
    wait "$namespace"
    status=$?
  done
  exit "$status"
fi

# ---------------------------------------------------------------------------------------------
# Inside: process 1 of a PID namespace, in a mount namespace of our own.

# Only as process 1 of its own namespace: the end below signals every process it can see.
[ $$ -eq 1 ] || fail "--inside is for the script itself, in its own PID namespace"
source_folder=$(cd -- "$2" && pwd)
version=$3
codename=$4
other=$5
mode=$6
declare -A number=([bookworm]=12 [trixie]=13)
release="Debian ${number[$other]} ($other)"

cache_root=/var/cache/zarvane-tests
cache=$cache_root/debian-$other
stamp=$cache/.zarvane-tests-made
run_dir=
new=
root=

started=$SECONDS
say() { printf '[%4ds] %s\n' $((SECONDS - started)) "$*"; }

# A long command, waited for so that TERM stops the run at once rather than after it.
step() {
  "$@" &
  wait $!
}

# The mirrors, as apt's own output names them, are not repeated in this test's output.
mirror_uris=()
without_mirrors() {
  local line uri
  while IFS= read -r line; do
    for uri in "${mirror_uris[@]}"; do line=${line//"$uri"/<mirror>}; done
    printf '%s\n' "$line"
  done
}
# A step's log on failure: its first errors (a compiler's, apt's, CMake's), then its end.
show_tail() {
  local log=$1
  if grep -q -E ' error: |^E: |^CMake Error' "$log"; then
    echo "--- the first errors in $(basename "$log"):"
    grep -m 5 -E ' error: |^E: |^CMake Error' "$log" | without_mirrors
  fi
  echo "--- the end of $(basename "$log"):"
  tail -n "${2:-40}" "$log" | without_mirrors
  echo "---"
}

# Processes other than ourselves, in the chroot (their root is its folder), with their commands.
chroot_processes() {
  local entry pid
  for entry in /proc/[0-9]*; do
    pid=${entry#/proc/}
    [ "$pid" != $$ ] || continue
    [ -n "$root" ] && [ "$(readlink "$entry/root" 2>/dev/null)" = "$root" ] || continue
    pid_running "$pid" || continue
    printf '%s %s\n' "$pid" "$(tr '\0' ' ' <"$entry/cmdline" 2>/dev/null)"
  done
}

# Any process of the namespace but ourselves (no subshell: it would count itself).
others_running() {
  local entry
  for entry in /proc/[0-9]*; do
    [ "${entry#/proc/}" != $$ ] && pid_running "${entry#/proc/}" && return 0
  done
  return 1
}

pid_running() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# What is mounted under a folder, the deepest first.
unmount_under() {
  local point
  awk -v d="$1/" 'index($5, d) == 1 { print $5 }' /proc/self/mountinfo | sort -r |
    while IFS= read -r point; do
      umount "$point" 2>/dev/null || umount -l "$point" 2>/dev/null || echo "could not unmount $point"
    done
}

# A folder and what is under it, never through a mount point left in it.
remove_tree() {
  [ -n "$1" ] && [ -e "$1" ] || return 0
  unmount_under "$1"
  rm -rf --one-file-system -- "$1"
}

cleanup() {
  local status=$?
  trap '' INT TERM HUP
  # Everything else in the namespace: the chroot's processes, and ours such as a timer.
  if [ -n "$(chroot_processes)" ]; then
    echo "Stopping what is left in the chroot:"
    chroot_processes | sed 's/^/  /'
  fi
  kill -TERM -1 2>/dev/null
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    others_running || break
    sleep 0.5
  done
  kill -KILL -1 2>/dev/null
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    others_running || break
    sleep 0.5
  done
  # The chroot's mounts, the overlay, this run's folder; a chroot left half made.
  local t0=$SECONDS
  remove_tree "$run_dir"
  remove_tree "$new"
  [ -z "$run_dir" ] || say "removed this run's chroot ($((SECONDS - t0)) s)"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

mount_in_chroot() {
  local target=$1
  shift
  mount "$@" "$target" || fail "could not mount $target"
}

# ---------------------------------------------------------------------------------------------
# The host's mirror, from its apt sources: "URI SUITE" lines for the suites it uses, deb822 files
# and one-line ones alike.

apt_suites() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      function flush(   n, u, s, uris, suites, i, j) {
        if (types ~ /(^| )deb( |$)/ && enabled !~ /^(no|false|0)$/) {
          n = split(uri, uris, " "); m = split(suite, suites, " ")
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print uris[i], suites[j]
        }
        types = ""; uri = ""; suite = ""; enabled = ""; last = ""
      }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { if (last == "uris") uri = uri " " $0; if (last == "suites") suite = suite " " $0; next }
      {
        key = tolower($0); sub(/:.*/, "", key); value = $0; sub(/^[^:]*:[ \t]*/, "", value)
        last = key
        if (key == "types") types = value
        else if (key == "uris") uri = value
        else if (key == "suites") suite = value
        else if (key == "enabled") enabled = tolower(value)
      }
      END { flush() }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    # deb [options] URI SUITE COMPONENTS...
    sed -E -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" | awk '$1 == "deb" && NF >= 3 { print $2, $3 }'
  done
}

suites=$(apt_suites)
uri_of() { awk -v s="$1" '$2 == s { print $1; exit }' <<<"$suites"; }
mirror=$(uri_of "$codename")
mirror=${mirror%/}
[ -n "$mirror" ] || fail "no apt source for $codename in /etc/apt: no mirror to make the chroot from"
mirror_uris+=("$mirror")
# The chroot's sources: the release from the same mirror, and its updates and security suites
# where the machine has its own.
chroot_sources=$(printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n' "$mirror" "$other")
for kind in updates security; do
  uri=$(uri_of "$codename-$kind")
  uri=${uri%/}
  [ -n "$uri" ] || continue
  mirror_uris+=("$uri")
  chroot_sources+=$(printf '\n\nTypes: deb\nURIs: %s\nSuites: %s\nComponents: main\n' "$uri" "$other-$kind")
done

# How the host's apt reaches the mirror: its proxies, and whether it takes a Release file past its
# validity (an archive snapshot). debootstrap's downloader reads the proxy from the environment.
apt_reach=$(apt-config dump 2>/dev/null |
  grep -E '^Acquire::(https?|ftp)::Proxy(::[^ ]+)? |^Acquire::Check-(Valid-Until|Date) ' || true)
for scheme in http https; do
  proxy=$(apt-config dump 2>/dev/null | sed -n -E "s/^Acquire::$scheme::Proxy \"(.*)\";$/\1/p")
  env_name=${scheme}_proxy
  if [ -n "$proxy" ] && [ "$proxy" != DIRECT ] && [ -z "${!env_name:-}" ]; then
    export "$env_name=$proxy"
  elif [ -z "$proxy" ] && [ -n "${!env_name:-}" ]; then
    apt_reach+=$'\n'"Acquire::$scheme::Proxy \"${!env_name}\";"
  fi
done

# ---------------------------------------------------------------------------------------------
# The minimal chroot, made again when it is a week old or unfinished. Runs hold the lock shared
# while they use it; making it takes it alone.

if [ -L "$cache_root" ] || { [ -e "$cache_root" ] && [ ! -d "$cache_root" ]; }; then
  fail "$cache_root is not a folder"
fi
mkdir -p -m 0700 "$cache_root" || fail "cannot make $cache_root"
[ -O "$cache_root" ] || fail "$cache_root is not root's"
exec {cache_lock}<>"$cache_root/debian-$other.lock"
lock_cache() {
  flock -n "$1" "$cache_lock" && return 0
  if [ "$1" = -s ]; then
    say "waiting for another run making the $other chroot"
  else
    say "waiting for other runs to finish with the $other chroot, to make it again"
  fi
  step flock "$1" "$cache_lock" || fail "could not lock $cache_root/debian-$other.lock"
}
cache_fresh() {
  [ -f "$stamp" ] && [ -x "$cache/usr/bin/apt-get" ] && [ -z "$(find "$stamp" -mmin +10080)" ]
}

lock_cache -s
if cache_fresh; then
  say "$release chroot: cached, made $((($(date +%s) - $(stat -c %Y "$stamp")) / 3600)) h ago"
else
  flock -u "$cache_lock"
  lock_cache -x
  if cache_fresh; then
    say "$release chroot: made by another run meanwhile"
  else
    say "$release chroot: making it with debootstrap (minbase)"
    new=$(mktemp -d "$cache_root/debian-$other.new.XXXXXX")
    log=$cache_root/debian-$other.debootstrap.log
    t0=$SECONDS
    if ! step debootstrap --variant=minbase "$other" "$new" "$mirror" >"$log" 2>&1; then
      show_tail "$log"
      [ -f "$new/debootstrap/debootstrap.log" ] && show_tail "$new/debootstrap/debootstrap.log" 20
      fail "debootstrap could not make a $release chroot from the host's mirror"
    fi
    # Finished: stamped, and only then put in place.
    touch "$new/.zarvane-tests-made"
    if [ -e "$cache" ]; then
      old=$(mktemp -u "$cache_root/debian-$other.old.XXXXXX")
      mv -T -- "$cache" "$old"
      remove_tree "$old"
    fi
    mv -T -- "$new" "$cache"
    new=
    say "$release chroot: made in $((SECONDS - t0)) s, $(du -sh "$cache" | cut -f1)"
  fi
  flock -s "$cache_lock"
fi

# What killed runs left: a run's folder is locked while the run lives; a chroot being made is
# locked alone, so none is under way while we hold the lock shared.
for dir in "$cache_root"/run.* "$cache_root/debian-$other".new.* "$cache_root/debian-$other".old.*; do
  [ -d "$dir" ] && [ ! -L "$dir" ] || continue
  if [[ "$dir" == */run.* ]] && [ -f "$dir/lock" ]; then
    flock -n "$dir/lock" true || continue
  fi
  remove_tree "$dir"
done

run_dir=$(mktemp -d "$cache_root/run.XXXXXX")
exec {run_lock}>"$run_dir/lock"
flock -x "$run_lock"

# This run's own copy of the chroot: an overlay on the cached one, or a copy.
root=$run_dir/root
mkdir "$root" "$run_dir/upper" "$run_dir/work"
t0=$SECONDS
if mount -t overlay overlay -o "lowerdir=$cache,upperdir=$run_dir/upper,workdir=$run_dir/work" "$root" 2>/dev/null; then
  say "this run's chroot: an overlay on the cached one"
else
  cp -a -- "$cache/." "$root/" || fail "could not copy the cached chroot"
  say "this run's chroot: a copy of the cached one ($((SECONDS - t0)) s)"
fi

# Files the run writes into the chroot: made anew, never through a link left there.
put() {
  rm -f -- "$root/$1" && (set -C && printf '%s\n' "$2" >"$root/$1") || fail "could not write /$1 in the chroot"
}
rm -f -- "$root/etc/apt/sources.list"
put etc/apt/sources.list.d/debian.sources "$chroot_sources"
[ -z "$apt_reach" ] || put etc/apt/apt.conf.d/99host-mirror "$apt_reach"
# The names the host's apt resolves the mirror with (a minimal system may have no hosts file).
for file in etc/resolv.conf etc/hosts; do
  [ ! -f "/$file" ] || put "$file" "$(cat "/$file")"
done
# A chroot has no init: packages start no service in it.
put usr/sbin/policy-rc.d $'#!/bin/sh\nexit 101'
chmod 0755 "$root/usr/sbin/policy-rc.d"

mount_in_chroot "$root/proc" -t proc proc
mount_in_chroot "$root/dev/pts" -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts
mount_in_chroot "$root/dev/ptmx" --bind "$root/dev/pts/ptmx"
mount_in_chroot "$root/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev shm

# A fresh clone of the committed HEAD, made here, so the chroot needs no git.
head=$(git -C "$source_folder" rev-parse HEAD)
checkout=/root/zarvane
if ! git clone -q --no-hardlinks --no-checkout "$source_folder" "$root$checkout" >"$run_dir/clone.log" 2>&1 ||
  ! git -C "$root$checkout" -c advice.detachedHead=false checkout -q --detach "$head" >>"$run_dir/clone.log" 2>&1; then
  show_tail "$run_dir/clone.log"
  fail "could not clone $source_folder"
fi
say "cloned $(git -C "$root$checkout" log -1 --format='%h %s' | cut -c1-70)"

# A login shell's minimum on a fresh system, without a display, a session bus or a locale.
player_env=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb)

# ---------------------------------------------------------------------------------------------
# The desktop: GNOME's compositor and the Orca screen reader of that release, with its Qt.

if [ "$mode" = desktop ]; then
  desktop_log=$run_dir/desktop.log
  say "./scripts/install-deps.sh test in the chroot"
  t0=$SECONDS
  if ! step timeout 2400 chroot "$root" "${player_env[@]}" /bin/bash -c \
    "cd $checkout && ./scripts/install-deps.sh test" </dev/null >"$desktop_log" 2>&1; then
    show_tail "$desktop_log"
    fail "./scripts/install-deps.sh test failed on $release"
  fi
  # Qt's library is named with Debian 13's t64 there, without it on Debian 12.
  say "the test tools installed in $((SECONDS - t0)) s: $(chroot "$root" dpkg-query -W -f '${Package} ${Version}\n' \
    libqt6core6t64 libqt6core6 mutter orca 2>/dev/null | awk '$2 != ""' | paste -s -d ';')"
  build_log=$run_dir/build.log
  t0=$SECONDS
  if ! step timeout 2400 chroot "$root" "${player_env[@]}" /bin/bash -c \
    "cd $checkout && cmake --preset release && cmake --build build-release --target zarvane zarvane_chain_layout \
      zarvane_tests zarvane_qt_tests zarvane_help_tests" </dev/null >"$build_log" 2>&1; then
    show_tail "$build_log"
    fail "the game, its chain layout tool and the test programs did not build on $release"
  fi
  # The test programs too: ctest brings them up to date before it lists any test.
  say "the game and the test programs built in $((SECONDS - t0)) s"
  tests_log=$run_dir/e2e.log
  t0=$SECONDS
  step timeout 1500 chroot "$root" "${player_env[@]}" LANG=C.UTF-8 /bin/bash -c \
    "cd $checkout && ctest --test-dir build-release -R '^e2e_(mutter|orca)\$' --output-on-failure -V" \
    </dev/null >"$tests_log" 2>&1
  status=$?
  # What the compositor was asked for each window, and whether Orca said "notification".
  grep -E "xdg_wm_dialog_v1|parent the main window|PASS|FAIL|SKIPPED|Passed|Failed|Not Run" "$tests_log" |
    sed 's/^[0-9]*: /  /'
  notifications=$(grep -c "SPEECH OUTPUT: 'notification" "$root$checkout/build-release/tests/e2e/artifacts/orca/orca-debug.txt" 2>/dev/null)
  say "Orca said \"notification\" ${notifications:-?} times"
  for name in e2e_mutter e2e_orca; do
    if ! grep -q -E "Test +#[0-9]+: $name \.+ +Passed" "$tests_log"; then
      show_tail "$tests_log" 60
      fail "$name did not pass on $release (ctest status $status)"
    fi
  done
  say "passed: GNOME's compositor and the Orca screen reader on $release ($((SECONDS - t0)) s)"
  exit 0
fi

# ---------------------------------------------------------------------------------------------
# ./run.sh, up to its banner and the game on the VNC display.

banner="No desktop found: Zarvane is on a VNC display of its own"
# Generous: on a busy machine the packages and the build take many times the minutes they take
# on an idle one.
banner_limit=1500
run_log=$run_dir/run.sh.log
say "./run.sh in the chroot (packages, build, VNC server)"
t0=$SECONDS
# chroot, env and bash each make way for the next: the job is run.sh itself.
chroot "$root" "${player_env[@]}" /bin/bash -c "cd $checkout && exec ./run.sh" </dev/null >"$run_log" 2>&1 &
run_pid=$!
until grep -q "^$banner" "$run_log"; do
  if ! pid_running "$run_pid"; then
    wait "$run_pid"
    status=$?
    show_tail "$run_log"
    fail "./run.sh ended (status $status) before its VNC banner, on $release"
  fi
  if [ $((SECONDS - t0)) -ge "$banner_limit" ]; then
    show_tail "$run_log"
    fail "no VNC banner from ./run.sh after $banner_limit s, on $release"
  fi
  sleep 1
done
say "./run.sh printed its banner after $((SECONDS - t0)) s"

# The game itself on that display, still running a few seconds later.
game=$root$checkout/build/zarvane
game_running() {
  local entry
  for entry in /proc/[0-9]*; do
    [ "$(readlink "$entry/exe" 2>/dev/null)" = "$game" ] && pid_running "${entry#/proc/}" && return 0
  done
  return 1
}
for _ in $(seq 1 60); do
  game_running && break
  pid_running "$run_pid" || break
  sleep 0.5
done
sleep 5
if ! game_running || ! pid_running "$run_pid"; then
  show_tail "$run_log"
  fail "the game did not keep running on the VNC display of ./run.sh, on $release"
fi
say "the game runs on the VNC display; stopping ./run.sh (TERM)"

kill -TERM "$run_pid"
stopped=false
for _ in $(seq 1 80); do
  if ! pid_running "$run_pid"; then
    stopped=true
    break
  fi
  sleep 0.5
done
if ! $stopped; then
  show_tail "$run_log"
  fail "./run.sh did not end within 40 s of TERM"
fi
wait "$run_pid"
run_status=$?
sleep 1
left=$(chroot_processes)
if [ -n "$left" ]; then
  echo "$left" | sed 's/^/  /'
  fail "./run.sh ended (status $run_status) but left these processes in the chroot"
fi
say "./run.sh ended (status $run_status), nothing of it left running"

# ---------------------------------------------------------------------------------------------
# The Debian package, installed, and the program it installs.

package_log=$run_dir/package.sh.log
say "./scripts/package.sh --install in the chroot"
t0=$SECONDS
if ! step timeout 1500 chroot "$root" "${player_env[@]}" /bin/bash -c \
  "cd $checkout && ./scripts/package.sh --install" </dev/null >"$package_log" 2>&1; then
  show_tail "$package_log"
  fail "./scripts/package.sh --install failed on $release"
fi
say "./scripts/package.sh --install done in $((SECONDS - t0)) s"

answer=$(timeout 60 chroot "$root" "${player_env[@]}" /usr/games/zarvane --version </dev/null 2>"$run_dir/version.log")
status=$?
if [ "$status" -ne 0 ] || [ "$answer" != "zarvane $version" ]; then
  show_tail "$run_dir/version.log" 10
  fail "/usr/games/zarvane --version answered '$answer' (status $status), not 'zarvane $version'"
fi
say "/usr/games/zarvane --version: $answer"
say "passed: the player's first minute and the package on $release"
