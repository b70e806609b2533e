#!/usr/bin/env bash
# scripts/install-deps.sh against stand-ins for dpkg-query, apt-cache and apt-get: which packages each
# set asks apt for on a desktop, on Wayland and without a desktop, which of two names it takes, and
# that a second run with everything in place asks apt for nothing.
# Usage: check-install-deps.sh SCRIPT
set -uo pipefail
script=${1:?usage: check-install-deps.sh SCRIPT}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# Installed packages: $work/installed, one a line. Packages apt offers: everything but those in
# $work/unknown, and nothing while $work/no-lists exists (until an update). apt-get writes its
# arguments to $work/apt.log.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
name=${!#}
grep -qx "$name" "$STUBS/installed" && printf 'install ok installed'
exit 0
STUB
cat >"$work/bin/apt-cache" <<'STUB'
#!/usr/bin/env bash
[ "$1" = policy ] || exit 1
grep -qx "$2" "$STUBS/unknown" && exit 0
# A fresh system has no package lists until the first update.
[ -e "$STUBS/no-lists" ] && exit 0
printf '%s:\n  Installed: (none)\n  Candidate: 1.0-1\n' "$2"
# The version table goes on after the candidate, as long as a real one can be: a reader that
# stops at the candidate line leaves this writer to die of SIGPIPE.
sleep 0.05
printf '  Version table:\n'
for _ in $(seq 3000); do printf '     1.0-1 500\n        100 /var/lib/dpkg/status\n'; done
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$STUBS/apt.log"
[ "$1" = update ] && rm -f "$STUBS/no-lists"
exit 0
STUB
cat >"$work/bin/id" <<'STUB'
#!/usr/bin/env bash
echo 0
STUB
chmod +x "$work/bin/"*

# shellcheck source=../lib/checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"

# Runs the script with the given environment; leaves the sorted packages it installed in $work/asked.
run() {
  : >"$work/apt.log"
  env -i PATH="$work/bin:/usr/bin:/bin" STUBS="$work" "$@" bash "$script" "${set_name[@]}" >"$work/out" 2>&1
  status=$?
  grep '^install ' "$work/apt.log" | tr ' ' '\n' | grep -v -e '^install$' -e '^-' | sort >"$work/asked"
  return $status
}
asked() { [ "$(tr '\n' ' ' <"$work/asked")" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ]; }

base=(cmake ninja-build g++ qt6-base-dev fonts-liberation qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
vnc=(tigervnc-standalone-server tigervnc-tools xauth)
bus=(dbus-daemon)
desktop_bus=DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus
tools=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev xvfb xauth xdotool imagemagick
  x11-utils python3 qt6-wayland sway wtype grim mutter python3-gi strace locales dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher espeak-ng dbus-x11 metacity libglib2.0-bin
  tigervnc-standalone-server tigervnc-tools tigervnc-viewer desktop-file-utils
  groff-base lintian file clang-format debootstrap debian-archive-keyring)
package=(librsvg2-bin build-essential dpkg-dev debhelper appstream)

: >"$work/installed"
: >"$work/unknown"
set_name=(run)
run DISPLAY=:0 "$desktop_bus"
check "run on an X11 desktop: the build and run packages alone" asked "${base[@]}"
run WAYLAND_DISPLAY=wayland-0 "$desktop_bus"
check "run on a Wayland desktop: and Qt's Wayland platform" asked "${base[@]}" qt6-wayland
run DISPLAY=localhost:10.0
check "run on a display without a session bus (SSH): and the bus daemon" asked "${base[@]}" "${bus[@]}"
run
check "run without a desktop: and the VNC server with its tools and the bus daemon" asked "${base[@]}" "${vnc[@]}" "${bus[@]}"
set_name=(package)
run
check "package, even without a desktop: the build packages and the packaging tools" asked "${base[@]}" "${package[@]}"
check "every install is without recommends" bash -c "! grep '^install' '$work/apt.log' | grep -qv -- --no-install-recommends"

set_name=(test)
run DISPLAY=:0 "$desktop_bus"
check "test: the run and package sets and the test tools" asked "${base[@]}" "${package[@]}" "${tools[@]}"
set_name=()
run DISPLAY=:0 "$desktop_bus"
check "no set named: the test set" asked "${base[@]}" "${package[@]}" "${tools[@]}"

# A release without the runtime's own package: the runtime comes with clang.
echo libclang-rt-dev >"$work/unknown"
set_name=(test)
run DISPLAY=:0 "$desktop_bus"
without_runtime=()
for p in "${tools[@]}"; do [ "$p" = libclang-rt-dev ] || without_runtime+=("$p"); done
check "no libclang-rt-dev offered: clang alone" asked "${base[@]}" "${package[@]}" "${without_runtime[@]}"
: >"$work/unknown"

# A fresh system: the choice between two names waits for apt's lists.
touch "$work/no-lists"
run DISPLAY=:0
check "fresh system: the lists are updated first" test "$(head -n1 "$work/apt.log")" = "update -qq"
check "fresh system: libclang-rt-dev chosen once the lists are there" grep -qx libclang-rt-dev "$work/asked"

# With clang in place, the runtime is still installed where apt has it.
printf '%s\n' "${base[@]}" clang >"$work/installed"
run DISPLAY=:0
check "clang installed: libclang-rt-dev still asked for" grep -qx libclang-rt-dev "$work/asked"

# Everything in place: apt is not even asked to update its lists.
printf '%s\n' "${base[@]}" "${vnc[@]}" "${bus[@]}" "${package[@]}" "${tools[@]}" >"$work/installed"
run
check "second run: exit 0" test $status -eq 0
check "second run: apt untouched" test ! -s "$work/apt.log"

set_name=(everything)
run DISPLAY=:0
check "an unknown set is refused" test $status -eq 2
check "an unknown set installs nothing" test ! -s "$work/apt.log"

echo "install-deps: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
