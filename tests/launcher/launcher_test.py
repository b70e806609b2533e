#!/usr/bin/env python3
"""Tests of run.sh on a machine without a desktop: its VNC server lets only the player in, and
the run leaves nothing behind.

    launcher_test.py TEST --run-sh PATH --program PATH --artifacts DIR

TEST is one of:
  rfb-auth     the server listens on a socket only this user can open and on no TCP port; it
               offers VncAuth only, and refuses a client without the password
  viewer       a real VNC viewer, given the socket and the printed password, shows the game's
               name prompt
  other-user   another local user (made with useradd; root only) can reach the server neither
               through its socket nor through any port, and after many tries of theirs the
               player's viewer still gets in
  x-authority  the game's X display refuses clients without the run's cookie
  squatting    another local user holds every socket and lock file of the next free displays,
               or /tmp/.X11-unix itself: run.sh, as a player who is not root, still starts its
               server, and the player's viewer shows the game
  slow-server  a server whose display number comes in two pieces, as a busy machine may deliver
               it: run.sh reads it whole, and the viewer shows the game
  locale       started with no locale, under LC_ALL=C, or with a LANG the C library lacks, on
               the VNC display and on a desktop's, the game gets UTF-8 characters, keeps the
               other categories, and nothing complains; a UTF-8 locale is left as it is
  stopping     INT, TERM and HUP, to run.sh or to its whole process group as a terminal sends
               them, end the game, its D-Bus session (its socket too) and the server within the
               time limit, nothing of the run is left, and run.sh says what became of the game;
               on a display with no session bus (as over SSH) the game gets a bus of its own and
               TERM ends both; a game that records its day while kept busy is waited for, not
               killed, and the day is in its history; a game that cannot record its day ends at
               once all the same, with its reason on the terminal and no box on the screen; a
               game that cannot end is killed after run.sh's limit, which it says; a run.sh
               killed outright leaves nothing once the game ends, and the next run sweeps its
               folder

Every run of run.sh here uses --program, so nothing is built, and gets a private folder of its
own as TMPDIR and HOME, with no desktop and no D-Bus session, as on a machine without a desktop.
Each run carries a mark in its environment, which every process it starts inherits: that is how
the tests find all of them, wherever they were started from. The X display is picked by run.sh
itself, so tests run side by side. Exits 0 when every check holds, 1 with a message otherwise, 77
when the test cannot run here (ctest counts it as skipped).
"""

import argparse
import ctypes
import ipaddress
import json
import os
import pwd
import re
import secrets
import shutil
import signal
import socket
import stat
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from vncauth import vnc_response  # noqa: E402
from xsession import (SessionBus, TestFailure, XDisplay, XServer,  # noqa: E402
                      require_tools, start_process, stop_process, wait_for)

PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _as_from_a_terminal():
    """run.sh as a player starts it: INT not ignored, even when this test was started in the
    background (a shell ignores INT there, and a shell cannot trap what it starts ignoring).
    It gets TERM should this test die."""
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


START = time.monotonic()
# Seconds from a signal to run.sh until nothing of the run is left, when the game has nothing to
# record: what the README promises. Nothing in the stop waits on a fixed delay, so it holds on a
# 2-core machine busy with builds too (about 0.7 s seen at a load of 12).
STOP_LIMIT = 2.0
SKIPPED = 77
MARK = "ZARVANE_LAUNCHER_TEST_RUN"
OTHER_USER = "zarvane-other"
PLAYER_USER = "zarvane-player"  # a player who is not root
LOCALE_VARIABLES = ("LANG", "LANGUAGE", "LC_")
PROMPT_BACKGROUND = (255, 128, 128)
PROMPT_NAME_BOX = (255, 128, 0)


def log(message):
    print("[%6.1fs] %s" % (time.monotonic() - START, message), flush=True)


# --------------------------------------------------------------------------------------------
# Processes and sockets, read from /proc.

def process_state(pid):
    """The kernel's one-letter state of pid, or None once it is gone."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return None


def start_time(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return int(f.read().rsplit(")", 1)[1].split()[19])
    except (OSError, IndexError, ValueError):
        return None


def running(pid):
    # A zombie has ended; it only waits for its parent (or init) to collect it.
    return process_state(pid) not in (None, "Z")


def marked_processes(mark):
    """The processes, running and not ended, whose environment carries this run's mark."""
    wanted = ("%s=%s" % (MARK, mark)).encode()
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                if wanted not in f.read().split(b"\0"):
                    continue
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                argv = [a.decode(errors="replace") for a in f.read().split(b"\0") if a]
        except OSError:
            continue
        if running(int(entry)):
            found[int(entry)] = argv
    return found


def tcp_listeners_of(pid):
    """The TCP ports a process listens on, IPv4 and IPv6."""
    inodes = set()
    try:
        for fd in os.listdir("/proc/%d/fd" % pid):
            try:
                target = os.readlink("/proc/%d/fd/%s" % (pid, fd))
            except OSError:
                continue
            if target.startswith("socket:["):
                inodes.add(target[8:-1])
    except OSError:
        return []
    return sorted({port for _, port, inode in listening_sockets() if inode in inodes})


def listening_sockets():
    """(address in the kernel's hex, port, socket inode) of every listening TCP socket, IPv4 and
    IPv6, any user's."""
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        try:
            with open(table) as f:
                rows = f.read().splitlines()[1:]
        except FileNotFoundError:
            continue
        for row in rows:
            fields = row.split()
            if fields[3] == "0A":
                address, _, hex_port = fields[1].partition(":")
                yield address, int(hex_port, 16), fields[9]


def children_of(parent):
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                argv = [a.decode(errors="replace") for a in f.read().split(b"\0") if a]
        except (OSError, IndexError, ValueError):
            continue
        if ppid == parent and argv:
            found[int(entry)] = argv
    return found


def _address(hex_address):
    raw = bytes.fromhex(hex_address)
    # The kernel prints each 32-bit word of the address in host (little-endian) order.
    return ipaddress.ip_address(b"".join(raw[i:i + 4][::-1] for i in range(0, len(raw), 4)))


def listeners(port):
    """The addresses with a TCP socket listening on port, IPv4 and IPv6, any user's."""
    return [_address(address) for address, listening, _ in listening_sockets() if listening == port]


# --------------------------------------------------------------------------------------------
# One run of run.sh without a desktop.

class Launch:
    """./run.sh --program PROGRAM with no DISPLAY and no D-Bus session, its own TMPDIR and HOME,
    output to files."""

    def __init__(self, args, folder, name, tmp=None, program=None, display=None, locale=None,
                 bus=None, runtime=None, player=None, x11_folder=None, tools=None):
        """locale: the locale variables run.sh gets in place of the test's own; bus and runtime:
        a session bus's address and XDG_RUNTIME_DIR, a desktop's; player: a user to run it as,
        not this one (root only), with copies of run.sh and the program that they can read;
        x11_folder: put in place of /tmp/.X11-unix for this run alone, in a mount namespace of
        its own (root only); tools: a folder put first in PATH."""
        self.args = args
        self.name = name
        self.program = program or args.program
        self.folder = os.path.join(folder, name)
        home = os.path.join(self.folder, "home")
        if tmp is None:
            tmp = os.path.join(self.folder, "tmp")
            os.makedirs(tmp, mode=0o700)
        self.tmp = tmp
        os.makedirs(home, mode=0o700)
        run_sh = args.run_sh
        command = []
        if player:
            uid, gid = pwd.getpwnam(player).pw_uid, pwd.getpwnam(player).pw_gid
            source = os.path.join(self.folder, "source")
            os.makedirs(os.path.join(source, "scripts"))
            run_sh = shutil.copy2(args.run_sh, source)
            shutil.copy2(os.path.join(os.path.dirname(args.run_sh), "scripts", "install-deps.sh"),
                         os.path.join(source, "scripts"))
            self.program = shutil.copy2(self.program, source)
            for path in (home, tmp):
                os.chown(path, uid, gid)
            # Its own uid and gid only; TERM should the test die, as for every run.
            command = ["setpriv", "--reuid=%d" % uid, "--regid=%d" % gid, "--clear-groups",
                       "--pdeathsig=TERM", "--"]
        if x11_folder:
            # unshare, sh and setpriv each exec the next: run.sh keeps the pid started here.
            command = ["unshare", "--mount", "--", "sh", "-c",
                       'mount --bind "$0" /tmp/.X11-unix && exec "$@"', x11_folder] + command
        self.mark = secrets.token_hex(8)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_", "WAYLAND_", "DBUS_"))
               and k not in ("DISPLAY", "XAUTHORITY", "SESSION_MANAGER")}
        env.update(HOME=home, TMPDIR=self.tmp)
        if locale is not None:
            env = {k: v for k, v in env.items() if not k.startswith(LOCALE_VARIABLES)}
            env.update(locale)
        if display:
            env["DISPLAY"] = display  # a desktop's display, as over SSH: with no session bus
        if bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus
        if runtime:
            env["XDG_RUNTIME_DIR"] = runtime
        if tools:
            env["PATH"] = tools + os.pathsep + env.get("PATH", os.defpath)
        env[MARK] = self.mark
        self.out_path = os.path.join(args.artifacts, name + ".out")
        self.err_path = os.path.join(args.artifacts, name + ".err")
        with open(self.out_path, "wb") as out, open(self.err_path, "wb") as err:
            self.process = subprocess.Popen(command + ["bash", run_sh, "--program", self.program],
                                            cwd=self.folder, env=env, stdout=out, stderr=err,
                                            preexec_fn=_as_from_a_terminal,
                                            start_new_session=True)
        self.pid = self.process.pid
        self.socket = self.port = self.password = self.display = None
        self.game = self.server = self.server_started = None
        self.run_dir = self.xauthority = self.bus_socket = None

    def output(self):
        with open(self.out_path, errors="replace") as f:
            return f.read()

    def errors(self):
        with open(self.err_path, errors="replace") as f:
            return f.read()

    def processes(self):
        return marked_processes(self.mark)

    def wait_until_up(self, timeout=60):
        """Reads where to connect and the password run.sh prints, then finds its server and its
        game. The server is reached through a socket; a TCP port, should the launcher print one
        instead, is read too, so that the tests try what it offers."""
        def printed():
            if self.process.poll() is not None:
                raise TestFailure("run.sh ended (%s) before saying where to connect:\n%s%s"
                                  % (self.process.returncode, self.output(), self.errors()))
            text = self.output()
            path = re.search(r"Its socket:\s+(/\S+)", text)
            port = re.search(r"listening on 127\.0\.0\.1:(\d+)", text)
            password = re.search(r"Password for this run: (\S+)", text)
            if (path or port) and password:
                return (path.group(1) if path else None, int(port.group(1)) if port else None,
                        password.group(1))
            return None
        self.socket, self.port, self.password = wait_for("run.sh's connection instructions",
                                                         printed, timeout)

        def both():
            kids = children_of(self.pid)
            server = [p for p, argv in kids.items() if os.path.basename(argv[0]) == "Xvnc"]
            game = [p for p in self.processes() if exe_of(p) == os.path.realpath(self.program)]
            return (server[0], game[0]) if server and game else None
        self.server, self.game = wait_for("the server and the game", both, 20)
        self.server_started = start_time(self.server)
        # The display and the cookie are where the game was told to find them.
        with open("/proc/%d/environ" % self.game, "rb") as f:
            environment = dict(v.decode(errors="replace").partition("=")[::2]
                               for v in f.read().split(b"\0") if v)
        if not environment.get("XAUTHORITY") or not environment.get("DISPLAY"):
            raise TestFailure("the game was not given a DISPLAY and an XAUTHORITY")
        self.display = environment["DISPLAY"]
        self.xauthority = environment["XAUTHORITY"]
        self.bus_socket = bus_socket_of(environment)
        self.run_dir = os.path.dirname(self.xauthority)
        log("%s: run.sh %d, Xvnc %d on %s at %s, game %d, folder %s"
            % (self.name, self.pid, self.server, self.display,
               self.socket or "port %s" % self.port, self.game, self.run_dir))

    def viewer_target(self):
        """What a VNC viewer on this machine is pointed at."""
        return self.socket if self.socket else "127.0.0.1::%d" % self.port

    def connect(self):
        """A connection to the VNC server, as the printed instructions say."""
        if self.socket:
            sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            sock.settimeout(10)
            sock.connect(self.socket)
            return sock
        return socket.create_connection(("127.0.0.1", self.port), timeout=10)

    def open_display(self):
        """A connection to the run's X display with the run's cookie, as the player's game has."""
        os.environ["XAUTHORITY"] = self.xauthority
        try:
            return XDisplay(self.display)
        finally:
            del os.environ["XAUTHORITY"]

    def wait_for_prompt(self, timeout=30):
        """The name prompt's window on the run's display. The connection is closed again: with
        -terminate the server ends with its last client, so none of ours may outlive the game."""
        display = self.open_display()
        try:
            def prompt():
                if not running(self.game):
                    raise TestFailure("the game ended before showing its name prompt")
                for w in display.windows():
                    if w.name == "Zarvane" and w.width < 600 and w.height < 200:
                        return w
                return None
            window = wait_for("the name prompt", prompt, timeout)
            time.sleep(0.5)  # painted, not just mapped
            return window, display.grab()
        finally:
            display.close()

    def check_quiet(self):
        """Nothing on the console but the instructions: no warnings from the game or the server."""
        errors = besides_stop_report(self.errors())
        if errors.strip():
            raise TestFailure("run.sh wrote to its error output:\n" + errors)
        lines = [l for l in self.output().splitlines() if l.strip()]
        if len(lines) != 7 or not lines[-1].startswith("The server stops"):
            raise TestFailure("run.sh printed more than its instructions:\n" + self.output())

    def stop(self):
        """Backstop: whatever of the run is still there goes."""
        stop_process(self.process)
        try:
            os.killpg(self.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        # The server, the game and its bus run in sessions of their own, out of run.sh's group.
        for pid in self.processes():
            try:
                os.kill(pid, signal.SIGCONT)
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def bus_socket_of(environment):
    """The socket file of the session bus the game was given, if it has one."""
    address = environment.get("DBUS_SESSION_BUS_ADDRESS", "")
    found = re.search(r"unix:path=([^,;]+)", address)
    return found.group(1) if found else None


def exe_of(pid):
    try:
        return os.path.realpath("/proc/%d/exe" % pid)
    except OSError:
        return None


# --------------------------------------------------------------------------------------------
# RFB, the VNC protocol, by hand.

def recv_exactly(sock, count):
    data = b""
    while len(data) < count:
        piece = sock.recv(count - len(data))
        if not piece:
            break
        data += piece
    return data


def rfb_attempt(run, version, choose=None, password=None):
    """One connection: the security the server offers, and what came of the attempt.

    Returns (offered types, outcome), outcome being "accepted" (the server went on to its
    ServerInit), "refused: REASON" or "closed"."""
    with run.connect() as sock:
        greeting = recv_exactly(sock, 12)
        if not greeting.startswith(b"RFB "):
            raise TestFailure("not an RFB server at %s: %r" % (run.viewer_target(), greeting))
        sock.sendall(version)
        if version == b"RFB 003.003\n":
            # The server picks the security type itself.
            (chosen,) = struct.unpack(">I", recv_exactly(sock, 4))
            offered = [chosen]
            if chosen == 0:
                return offered, "refused"
            if chosen != 2:
                return offered, "server chose type %d" % chosen
        else:
            count = recv_exactly(sock, 1)
            offered = list(recv_exactly(sock, count[0])) if count else []
            if not offered:
                return offered, "closed"
            sock.sendall(bytes([choose]))
        if choose == 2 or version == b"RFB 003.003\n":
            challenge = recv_exactly(sock, 16)
            if len(challenge) != 16:
                return offered, "closed"
            sock.sendall(vnc_response(password, challenge))
        result = recv_exactly(sock, 4)
        if len(result) != 4:
            return offered, "closed"
        if struct.unpack(">I", result)[0] != 0:
            reason = b""
            if version != b"RFB 003.003\n":
                length = recv_exactly(sock, 4)
                if len(length) == 4:
                    reason = recv_exactly(sock, struct.unpack(">I", length)[0])
            return offered, "refused: " + reason.decode(errors="replace")
        sock.sendall(b"\x01")  # ClientInit, shared
        server_init = recv_exactly(sock, 24)
        if len(server_init) != 24:
            return offered, "closed after security"
        width, height = struct.unpack(">HH", server_init[:4])
        (name_length,) = struct.unpack(">I", server_init[20:24])
        name = recv_exactly(sock, name_length).decode(errors="replace")
        return offered, "accepted %dx%d %s" % (width, height, name)


def test_rfb_auth(args, folder):
    run = Launch(args, folder, "rfb-auth")
    try:
        run.wait_until_up()
        if not run.socket:
            raise TestFailure("run.sh printed no socket to connect to:\n" + run.output())
        # Only the player can open the socket: theirs, 0600, in a folder of theirs that no one
        # else may enter.
        for path, mode in ((run.socket, 0o600), (os.path.dirname(run.socket), 0o700)):
            info = os.lstat(path)
            log("%s: mode %o, owner %d" % (path, stat.S_IMODE(info.st_mode), info.st_uid))
            if info.st_uid != os.geteuid() or stat.S_IMODE(info.st_mode) != mode:
                raise TestFailure("%s has mode %o and owner %d, not %o and %d"
                                  % (path, stat.S_IMODE(info.st_mode), info.st_uid, mode,
                                     os.geteuid()))
        if not stat.S_ISSOCK(os.lstat(run.socket).st_mode):
            raise TestFailure("%s is not a socket" % run.socket)
        ports = tcp_listeners_of(run.server)
        log("TCP ports the server listens on: %s" % (ports or "none"))
        if ports:
            raise TestFailure("the server listens on TCP port(s) %s, open to every user" % ports)

        wrong = run.password[::-1] if run.password[::-1] != run.password else run.password + "x"
        v38, v33 = b"RFB 003.008\n", b"RFB 003.003\n"
        cases = [
            # (what, version, security type chosen, password, expected outcome)
            ("choosing None", v38, 1, None, "closed|refused"),
            ("VncAuth with a wrong password", v38, 2, wrong, "refused"),
            ("VncAuth with an empty password", v38, 2, "", "refused"),
            ("protocol 3.3, wrong password", v33, None, wrong, "refused|closed"),
            ("VncAuth with the printed password", v38, 2, run.password, "accepted 1024x768 Zarvane"),
        ]
        failures = []
        for what, version, choose, password, expected in cases:
            offered, outcome = rfb_attempt(run, version, choose, password)
            log("%-36s offered %s: %s" % (what, offered, outcome))
            if offered != [2]:
                failures.append("%s: offered security types %s, not VncAuth (2) alone"
                                % (what, offered))
            if not re.match(expected, outcome):
                failures.append("%s: %s, expected %s" % (what, outcome, expected))
        if failures:
            raise TestFailure("\n".join(failures))
    finally:
        run.stop()


# --------------------------------------------------------------------------------------------

def view_the_prompt(run, folder, artifacts, tag):
    """A real VNC viewer, given the printed password, pointed where the instructions say, on an
    Xvfb of its own: it must show the game's name prompt as the server has it."""
    prompt, reference = run.wait_for_prompt()
    reference.save_png(os.path.join(artifacts, "%s-vnc-display.png" % tag))
    log("name prompt on the VNC display: %r" % prompt)

    xvfb = viewer = screen = None
    place = os.path.join(folder, tag + "-viewer")
    os.makedirs(place, mode=0o700)
    try:
        # The viewer reads the password from a file, as vncpasswd writes it from what we read.
        password_file = os.path.join(place, "password")
        with open(password_file, "wb") as f:
            subprocess.run(["vncpasswd", "-f"], input=(run.password + "\n").encode(), stdout=f,
                           check=True)
        xvfb = XServer(place)
        screen = XDisplay(xvfb.display)
        viewer_home = os.path.join(place, "home")  # where it keeps its settings
        os.makedirs(viewer_home, mode=0o700)
        log_path = os.path.join(artifacts, "%s-viewer.log" % tag)
        with open(log_path, "wb") as viewer_log:
            viewer = start_process(
                ["xtigervncviewer", "-passwd", password_file, "-NoJPEG", "-AlertOnFatalError=0",
                 run.viewer_target()],
                env=dict(os.environ, DISPLAY=xvfb.display, HOME=viewer_home),
                stdout=viewer_log, stderr=viewer_log)

        def viewer_window():
            if viewer.poll() is not None:
                with open(log_path, errors="replace") as f:
                    said = f.read().strip().splitlines()
                raise TestFailure("the viewer ended (%s): %s" % (viewer.returncode,
                                                                said[-1] if said else "no output"))
            for w in screen.windows():
                if "TigerVNC" in w.name and w.width >= 1024 and w.height >= 768:
                    return w
            return None
        window = wait_for("the viewer's window", viewer_window, 30)
        log("viewer window: %r" % window)

        # The viewer's copy of the prompt against the server's own picture of it. A text cursor
        # blinks in the name box, so a few pixels may differ.
        def shows_prompt():
            shot = screen.grab()
            same = total = background = box = 0
            for y in range(prompt.y, prompt.y + prompt.height):
                for x in range(prompt.x, prompt.x + prompt.width, 2):
                    seen = shot.pixel(window.x + x, window.y + y)
                    total += 1
                    same += seen == reference.pixel(x, y)
                    background += seen == PROMPT_BACKGROUND
                    box += seen == PROMPT_NAME_BOX
            return (shot, same / total, background / total, box / total) if same > 0.98 * total \
                else None
        try:
            shot, same, background, box = wait_for("the prompt in the viewer", shows_prompt, 15)
        finally:
            screen.grab().save_png(os.path.join(artifacts, "%s-viewer-screen.png" % tag))
        log("viewer shows the prompt: %.1f%% of its pixels as on the server, %.0f%% its light "
            "red, %.0f%% the name box's orange" % (100 * same, 100 * background, 100 * box))
        if background < 0.5 or box < 0.05:
            raise TestFailure("the prompt's colours are missing from the viewer's picture")
    finally:
        stop_process(viewer)
        if screen is not None:
            screen.close()
        if xvfb is not None:
            xvfb.stop()


def test_viewer(args, folder):
    require_tools("xtigervncviewer", "vncpasswd", "Xvfb")
    run = Launch(args, folder, "viewer")
    try:
        run.wait_until_up()
        view_the_prompt(run, folder, args.artifacts, "player")
        # Quiet console: checked while the game runs, and again after the run ends.
        run.check_quiet()
        os.kill(run.pid, signal.SIGTERM)
        run.process.wait(30)
        run.check_quiet()
    finally:
        run.stop()


# --------------------------------------------------------------------------------------------
# Another user of the same machine.

# Run as the other user, who can read nothing of the test's: tries every way in it is given,
# `tries` times each, answering VNC authentication's challenge with a wrong response, and prints
# what came of each try.
INTRUDER = r"""
import errno, json, os, socket, sys
targets, tries = json.loads(sys.argv[1]), int(sys.argv[2])
seen = {}
for kind, where in targets:
    outcomes = []
    for _ in range(tries):
        try:
            if kind == "unix":
                sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                sock.settimeout(10)
                sock.connect(where)
            else:
                sock = socket.create_connection((where[0], where[1]), timeout=10)
        except OSError as e:
            outcomes.append(errno.errorcode.get(e.errno, str(e)))
            continue
        with sock:
            try:
                sock.recv(12)
                sock.sendall(b"RFB 003.008\n")
                count = sock.recv(1)
                types = sock.recv(count[0]) if count else b""
                if 2 in types:
                    sock.sendall(b"\x02")
                    sock.recv(16)
                    sock.sendall(os.urandom(16))
                result = sock.recv(4)
                outcomes.append("connected, types %s, result %s" % (list(types), result.hex()))
            except OSError as e:
                outcomes.append("connected, then " + errno.errorcode.get(e.errno, str(e)))
    seen["%s %s" % (kind, where)] = outcomes
print(json.dumps(seen))
"""


def local_user(name):
    """The local user of this name, made if need be; None when this test is not root."""
    if os.geteuid() != 0:
        return None
    if subprocess.run(["id", "-u", name], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL).returncode != 0:
        made = subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir",
                               "/nonexistent", "--shell", "/usr/sbin/nologin", name],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        # Another test may have made it meanwhile.
        if made.returncode != 0 and subprocess.run(["id", "-u", name],
                                                   stdout=subprocess.DEVNULL).returncode != 0:
            raise TestFailure("useradd %s failed: %s" % (name, made.stdout.decode().strip()))
    return name


def other_user():
    """A local user who is not the player."""
    return local_user(OTHER_USER)


def test_other_user(args, folder):
    require_tools("xtigervncviewer", "vncpasswd", "Xvfb", "runuser")
    user = other_user()
    if user is None:
        log("SKIPPED: trying the server as another local user needs root, to make that user "
            "(useradd) and to act as them (runuser)")
        return SKIPPED
    run = Launch(args, folder, "other-user")
    try:
        run.wait_until_up()
        run.wait_for_prompt()
        # Every way in: the printed socket or port, the port VNC conventionally takes for this
        # display, and any other port the server listens on.
        targets = []
        if run.socket:
            targets.append(("unix", run.socket))
        number = int(run.display.lstrip(":"))
        ports = set(tcp_listeners_of(run.server)) | {5900 + number}
        if run.port:
            ports.add(run.port)
        for port in sorted(ports):
            targets += [("tcp", ("127.0.0.1", port)), ("tcp", ("::1", port))]
        tries = 12  # twice TigerVNC's default blacklist threshold
        # The system's own Python: this test's may live where the other user cannot go.
        python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
        attempt = subprocess.run(["runuser", "-u", user, "--", python, "-c", INTRUDER,
                                  json.dumps(targets), str(tries)],
                                 cwd="/", stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 timeout=120)
        if attempt.returncode != 0:
            raise TestFailure("the other user's tries did not run: %s"
                              % attempt.stderr.decode(errors="replace").strip())
        failures = []
        for where, outcomes in json.loads(attempt.stdout).items():
            counted = {o: outcomes.count(o) for o in outcomes}
            log("user %s, %d tries at %s: %s" % (user, tries, where, counted))
            reached = [o for o in outcomes if o.startswith("connected")]
            if reached:
                failures.append("user %s reached the server at %s %d times: %s"
                                % (user, where, len(reached), reached[0]))
        # The player still gets in, at once, with a real viewer.
        try:
            view_the_prompt(run, folder, args.artifacts, "after-other-user")
        except TestFailure as failure:
            failures.append("after the other user's tries, the player's viewer: %s" % failure)
        if failures:
            raise TestFailure("\n".join(failures))
    finally:
        run.stop()


# --------------------------------------------------------------------------------------------
# Another user holding the displays run.sh could take.

# Run as the other user: holds, of every display from :0 to the number given, what is asked of
# "socket" (the abstract socket an X server of that display binds), "file" (a socket bound at its
# path in /tmp/.X11-unix) and "lock" (its lock file, naming the squatter's own pid), as much of it
# as nobody else holds, and goes on taking what others let go of, until its standard input closes.
# Prints the numbers it holds anything of; at the end, who connected to its sockets (uid, pid,
# name), and lets go of everything.
SQUATTER = r"""
import json, os, select, socket, struct, sys
last, kinds = int(sys.argv[1]), sys.argv[2].split(",")
sockets, files, held = {}, [], set()

def take():
    for n in range(last + 1):
        names = (("socket", "\0/tmp/.X11-unix/X%d" % n), ("file", "/tmp/.X11-unix/X%d" % n))
        for kind, name in names:
            if kind not in kinds or name in sockets:
                continue
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                s.bind(name)
                s.listen(16)
            except OSError:
                s.close()
                continue
            s.setblocking(False)
            sockets[name] = s
            held.add(n)
            if kind == "file":
                files.append(name)
        path = "/tmp/.X%d-lock" % n
        if "lock" in kinds and path not in files:
            try:
                fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW, 0o444)
            except OSError:
                continue
            os.write(fd, b"%10d\n" % os.getpid())
            os.close(fd)
            files.append(path)
            held.add(n)

take()
print(json.dumps(sorted(held)), flush=True)
while not select.select([sys.stdin], [], [], 0.05)[0]:
    take()
peers = []
for s in sockets.values():
    while True:
        try:
            connection = s.accept()[0]
        except BlockingIOError:
            break
        credentials = connection.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, 12)
        pid, uid, _ = struct.unpack("3i", credentials)
        try:
            with open("/proc/%d/comm" % pid) as f:
                name = f.read().strip()
        except OSError:
            name = "gone"
        peers.append([uid, pid, name])
        connection.close()
for path in files:
    try:
        os.unlink(path)
    except OSError:
        pass  # taken over since by an X server of root's, which removes it itself
print(json.dumps(peers), flush=True)
"""

# How many free displays the squatter takes: more than the ten tries and the hundred displays
# the launcher once went through, and more than a few.
SQUAT_WIDTH = 120


def displays_in_use():
    """The display numbers someone holds now: an X socket, abstract or in /tmp/.X11-unix, or a
    lock file."""
    used = set()
    with open("/proc/net/unix") as f:
        for row in f.read().splitlines()[1:]:
            found = re.search(r"\s@?/tmp/\.X11-unix/X(\d+)$", row)
            if found:
                used.add(int(found.group(1)))
    for place, pattern in (("/tmp/.X11-unix", r"X(\d+)$"), ("/tmp", r"\.X(\d+)-lock$")):
        try:
            names = os.listdir(place)
        except FileNotFoundError:
            continue
        used.update(int(m.group(1)) for m in (re.match(pattern, n) for n in names) if m)
    return used


def remove_files_of(uid):
    """Backstop: the squatter's lock and socket files, should it have died with them there."""
    for place, pattern in (("/tmp/.X11-unix", r"X\d+$"), ("/tmp", r"\.X\d+-lock$")):
        try:
            names = os.listdir(place)
        except FileNotFoundError:
            continue
        for name in names:
            path = os.path.join(place, name)
            try:
                if re.match(pattern, name) and os.lstat(path).st_uid == uid:
                    os.unlink(path)
            except FileNotFoundError:
                pass


def test_squatting(args, folder):
    require_tools("xtigervncviewer", "vncpasswd", "Xvfb", "runuser", "setpriv", "unshare")
    squatter, player = other_user(), local_user(PLAYER_USER)
    if squatter is None:
        log("SKIPPED: squatting displays as another local user needs root, to make the users "
            "(useradd) and to act as them")
        return SKIPPED
    squatter_uid, player_uid = pwd.getpwnam(squatter).pw_uid, pwd.getpwnam(player).pw_uid
    # The player's runs go into folders of theirs inside this one.
    os.chmod(folder, 0o711)
    # Where every system has it (systemd-tmpfiles makes it at boot): the squatter's files go in.
    if not os.path.isdir("/tmp/.X11-unix"):
        os.mkdir("/tmp/.X11-unix")
        os.chmod("/tmp/.X11-unix", 0o1777)
    # /tmp/.X11-unix as the other user makes it where it is missing: theirs, and closed to
    # everyone else. It is this run's alone, through a mount namespace.
    their_folder = os.path.join(folder, "x11-unix-of-another-user")
    os.mkdir(their_folder, 0o755)
    os.chown(their_folder, squatter_uid, pwd.getpwnam(squatter).pw_gid)
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable

    cases = [
        # (what the squatter holds, of every display up to the many next free ones; the folder
        #  in place of /tmp/.X11-unix)
        ("their abstract sockets", "socket", None),
        ("their lock files and socket files", "lock,file", None),
        ("the socket folder itself", "", their_folder),
    ]
    failures = []
    for tag, (what, kinds, x11_folder) in enumerate(cases, 1):
        squatting = run = None
        try:
            if kinds:
                used, free = displays_in_use(), []
                while len(free) < SQUAT_WIDTH:
                    free.append(next(n for n in range(free[-1] + 1 if free else 0, 1 << 16)
                                     if n not in used))
                squatting = subprocess.Popen(
                    ["runuser", "-u", squatter, "--", python, "-c", SQUATTER, str(free[-1]),
                     kinds], cwd="/", stdin=subprocess.PIPE, stdout=subprocess.PIPE)
                held = json.loads(squatting.stdout.readline() or "null")
                if not held or len(held) < SQUAT_WIDTH * 9 // 10:
                    raise TestFailure("the squatter took %s of the %d free displays up to :%d"
                                      % (len(held) if held else "none", SQUAT_WIDTH, free[-1]))
                log("%s: user %s holds %s of %d displays from :%d to :%d"
                    % (what, squatter, kinds, len(held), held[0], held[-1]))
            else:
                log("%s: /tmp/.X11-unix is user %s's, mode 755" % (what, squatter))
            run = Launch(args, folder, "squatted-%d" % tag, player=player, x11_folder=x11_folder)
            run.wait_until_up()
            view_the_prompt(run, folder, args.artifacts, "squatted-%d" % tag)
            run.check_quiet()
            log("%s: the game is on %s and the player's viewer shows it" % (what, run.display))
        except TestFailure as failure:
            failures.append("the other user holding %s: %s" % (what, failure))
        finally:
            if run is not None:
                run.stop()
            if squatting is not None:
                squatting.stdin.close()
                try:
                    squatting.wait(10)
                    peers = json.loads(squatting.stdout.readline() or "null")
                except subprocess.TimeoutExpired:
                    squatting.kill()
                    squatting.wait()
                    peers = None
                # Other programs of the machine may knock on a display they lost; the player's
                # own, the game above all, must have reached the run's server, not the squatter.
                log("%s: connections to the squatter's sockets (uid, pid, name): %s"
                    % (what, peers))
                if peers is None:
                    failures.append("the other user holding %s: the squatter did not end "
                                    "properly" % what)
                elif any(uid == player_uid for uid, _, _ in peers):
                    failures.append("the other user holding %s: the player's programs connected "
                                    "to the squatter's sockets: %s" % (what, peers))
            remove_files_of(squatter_uid)
    if failures:
        raise TestFailure("\n".join(failures))


# Xvnc as a busy machine may run it: the line with its display number comes in two writes, half
# a second apart (the server writes the number and its newline separately).
SLOW_XVNC = """#!/bin/bash
args=()
while [ $# -gt 0 ]; do
  if [ "$1" = -displayfd ]; then
    args+=(-displayfd 4)
    shift 2
  else
    args+=("$1")
    shift
  fi
done
exec 4> >(IFS= read -r number; printf %%s "$number" >&3; sleep 0.5; printf '\\n' >&3)
exec 3>&-
exec %s "${args[@]}"
"""


def test_slow_server(args, folder):
    require_tools("xtigervncviewer", "vncpasswd", "Xvfb")
    tools = os.path.join(folder, "slow-xvnc")
    os.makedirs(tools)
    with open(os.path.join(tools, "Xvnc"), "w") as f:
        f.write(SLOW_XVNC % shutil.which("Xvnc"))
    os.chmod(os.path.join(tools, "Xvnc"), 0o755)
    run = Launch(args, folder, "slow-server", tools=tools)
    try:
        run.wait_until_up()
        view_the_prompt(run, folder, args.artifacts, "slow-server")
        run.check_quiet()
    finally:
        run.stop()


# --------------------------------------------------------------------------------------------
# The game's locale.

def game_environment(run):
    with open("/proc/%d/environ" % run.game, "rb") as f:
        return dict(v.decode(errors="replace").partition("=")[::2]
                    for v in f.read().split(b"\0") if v)


def effective_locale(environment):
    """What the C library makes of these variables, as the game's setlocale(LC_ALL, "") does:
    (its character set, each category's locale, what locale(1) said on its error output)."""
    charmap = subprocess.run(["locale", "charmap"], env=environment, capture_output=True,
                             text=True)
    categories = subprocess.run(["locale"], env=environment, capture_output=True, text=True)
    values = dict(line.partition("=")[::2] for line in categories.stdout.splitlines())
    return (charmap.stdout.strip(), {k: v.strip('"') for k, v in values.items()},
            (charmap.stderr + categories.stderr).strip())


def test_locale(args, folder):
    require_tools("locale", "Xvfb", "dbus-daemon")
    cases = [
        # (what, locale variables run.sh is started with, on a desktop's display of the test's
        #  own, categories the game keeps)
        ("no locale variables", {}, False, {"LC_TIME": "C", "LC_NUMERIC": "C"}),
        ("LC_ALL=C", {"LC_ALL": "C", "LANG": "C.UTF-8", "LC_TIME": "C.UTF-8"}, False,
         {"LC_TIME": "C", "LC_MESSAGES": "C"}),
        # The C library lacks the locale LANG names (as over SSH from a machine that has it):
        # kept, it would have the library drop every category for "C".
        ("LANG of a locale not installed, LC_TIME of one that is",
         {"LANG": "xx_XX.UTF-8", "LC_TIME": "C.utf8"}, False,
         {"LC_TIME": "C.utf8", "LC_NUMERIC": "C"}),
        ("LC_ALL=C on a desktop", {"LC_ALL": "C"}, True, {"LC_TIME": "C"}),
    ]
    failures = []
    for tag, (what, variables, desktop, kept) in enumerate(cases, 1):
        xvfb = bus = run = None
        try:
            desktop_env = {}
            if desktop:
                # A desktop's display, session bus and runtime folder.
                place = os.path.join(folder, "desktop-%d" % tag)
                os.makedirs(os.path.join(place, "runtime"), mode=0o700)
                xvfb, bus = XServer(place), SessionBus(place)
                desktop_env = dict(display=xvfb.display, bus=bus.address,
                                   runtime=os.path.join(place, "runtime"))
            run = Launch(args, folder, "locale-%d" % tag, locale=variables, **desktop_env)
            if desktop:
                program = os.path.realpath(args.program)

                def game():
                    found = [p for p in run.processes() if exe_of(p) == program]
                    return found[0] if found else None
                run.game = wait_for("the game", game, 20)
                screen = XDisplay(xvfb.display)
                try:
                    wait_for("the name prompt", lambda: [w for w in screen.windows()
                                                         if w.name == "Zarvane"], 30)
                finally:
                    screen.close()
            else:
                run.wait_until_up()
                run.wait_for_prompt()
            environment = game_environment(run)
            charmap, categories, complaints = effective_locale(environment)
            given = {k: v for k, v in sorted(environment.items()) if k.startswith(LOCALE_VARIABLES)}
            log("%s: the game's locale variables %s; its characters %s" % (what, given, charmap))
            if charmap != "UTF-8" or complaints:
                failures.append("%s: the game's locale has the characters %s, not UTF-8 %s"
                                % (what, charmap, complaints))
            for category, value in kept.items():
                # "POSIX" is what the C library calls "C" when nothing names it.
                if categories.get(category, "").replace("POSIX", "C") != value:
                    failures.append("%s: the game has %s %s, not %s"
                                    % (what, category, categories.get(category), value))
            if desktop:
                os.kill(run.game, signal.SIGTERM)
            else:
                os.kill(run.pid, signal.SIGTERM)
            run.process.wait(30)
            # Qt's complaint about a locale that is not UTF-8, among anything else.
            if besides_stop_report(run.errors()).strip():
                failures.append("%s: run.sh or the game wrote to the error output:\n%s"
                                % (what, run.errors()))
        except TestFailure as failure:
            failures.append("%s: %s" % (what, failure))
        finally:
            if run is not None:
                run.stop()
            for server in (bus, xvfb):
                if server is not None:
                    server.stop()

    # A UTF-8 locale is left as it is, every variable of it.
    variables = {"LANG": "C.UTF-8", "LC_TIME": "C"}
    run = Launch(args, folder, "locale-utf8", locale=variables)
    try:
        run.wait_until_up()
        given = {k: v for k, v in game_environment(run).items() if k.startswith(LOCALE_VARIABLES)}
        log("a UTF-8 locale %s: the game's %s" % (variables, given))
        if given != variables:
            failures.append("under the UTF-8 locale %s the game got %s" % (variables, given))
    finally:
        run.stop()
    if failures:
        raise TestFailure("\n".join(failures))


# --------------------------------------------------------------------------------------------

def test_x_authority(args, folder):
    require_tools("xdpyinfo", "xauth")
    run = Launch(args, folder, "x-authority")
    try:
        run.wait_until_up()
        run.wait_for_prompt()

        wrong_cookie = os.path.join(folder, "wrong-cookie")
        open(wrong_cookie, "w").close()
        subprocess.run(["xauth", "-q", "-f", wrong_cookie, "source", "-"], check=True,
                       input=("add %s . %s\n" % (run.display, secrets.token_hex(16))).encode())
        xdpyinfo = ["xdpyinfo", "-display", run.display]
        cases = [
            # (who, command, environment, whether the display opens)
            ("this user, no cookie", xdpyinfo, {"XAUTHORITY": "/dev/null"}, False),
            ("this user, a wrong cookie", xdpyinfo, {"XAUTHORITY": wrong_cookie}, False),
            ("this user, the run's cookie", xdpyinfo, {"XAUTHORITY": run.xauthority}, True),
        ]
        if os.geteuid() == 0:
            # Another local user, as root can try it: with no cookie of their own.
            cases.insert(2, ("user nobody", ["runuser", "-u", "nobody", "--", "env",
                                             "HOME=/nonexistent", "XAUTHORITY=/nonexistent"]
                             + xdpyinfo, {}, False))
        else:
            log("not root: the try as user nobody is left out")
        failures = []
        for who, command, extra, opens in cases:
            env = {k: v for k, v in os.environ.items() if k not in ("XAUTHORITY", "DISPLAY")}
            env.update(extra)
            result = subprocess.run(command, env=env, cwd="/", stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, timeout=20)
            message = result.stderr.decode(errors="replace").strip().splitlines()
            log("%-28s exit %d %s" % (who, result.returncode, message[0] if message else ""))
            if (result.returncode == 0) != opens:
                failures.append("%s: the display %s" % (who, "did not open" if opens else "opened"))
        if failures:
            raise TestFailure("\n".join(failures))
        # A refused client must not end the run either.
        if not (running(run.server) and running(run.game)):
            raise TestFailure("the server or the game ended after the refused clients")
        run.check_quiet()
    finally:
        run.stop()


# --------------------------------------------------------------------------------------------

def leftovers(run):
    """What of the run is still there."""
    left = []
    if run.process.poll() is None:
        left.append("run.sh")
    for pid, argv in sorted(run.processes().items()):
        if pid != run.pid:
            # A process on its way out has no command line any more.
            name = os.path.basename(argv[0]) if argv else "a process ending"
            left.append("%s (%d)" % (name, pid))
    if run.port and listeners(run.port):
        left.append("a listener on port %d" % run.port)
    # A server that ends cleanly removes its sockets (and its lock, when it takes one); after a
    # KILL they stay behind. (A run on a display of the test's own has no server.) Another
    # user's file for the same display number is theirs, not the run's: the server listens on
    # the abstract socket alone. A bus daemon that ends cleanly removes its socket; one killed
    # outright leaves it in /tmp.
    paths = [run.socket, run.bus_socket]
    if run.server is not None:
        number = run.display[1:]
        paths += ["/tmp/.X%s-lock" % number, "/tmp/.X11-unix/X%s" % number]
    for path in paths:
        try:
            if path and os.lstat(path).st_uid == os.geteuid():
                left.append(path)
        except FileNotFoundError:
            pass
    return left


def wait_until_gone(run, since, limit=STOP_LIMIT):
    """What is left once everything has gone or the limit has passed, and when that was; gone
    only after the limit counts as left."""
    while True:
        left = leftovers(run)
        elapsed = time.monotonic() - since
        if elapsed > limit:
            return left or ["the run, gone only after %.2fs" % elapsed], elapsed
        if not left:
            return left, elapsed
        time.sleep(0.02)


def display_without_bus_run(args, folder):
    """run.sh on an X display of the test's own with no D-Bus session: returns the failures."""
    failures = []
    place = os.path.join(folder, "ssh-display")
    os.makedirs(place)
    xvfb = XServer(place)
    run = Launch(args, folder, "display-without-bus", display=xvfb.display)
    try:
        def game():
            if run.process.poll() is not None:
                raise TestFailure("run.sh ended (%s): %s" % (run.process.returncode, run.errors()))
            found = [p for p in run.processes() if exe_of(p) == os.path.realpath(args.program)]
            return found[0] if found else None
        run.game = wait_for("the game", game, 20)
        screen = XDisplay(xvfb.display)
        try:
            wait_for("the name prompt", lambda: [w for w in screen.windows()
                                                 if w.name == "Zarvane" and w.width < 600], 30)
        finally:
            screen.close()
        with open("/proc/%d/environ" % run.game, "rb") as f:
            bus = [v for v in f.read().split(b"\0") if v.startswith(b"DBUS_SESSION_BUS_ADDRESS=")]
        names = sorted(os.path.basename(argv[0]) for argv in run.processes().values())
        log("on %s with no session bus: the run's processes %s; the game's bus %s"
            % (xvfb.display, " ".join(names), bus[0].decode() if bus else "none"))
        if not bus:
            failures.append("the game was given no session bus")
        else:
            run.bus_socket = bus_socket_of(dict([bus[0].decode().split("=", 1)]))
        os.kill(run.pid, signal.SIGTERM)
        left, elapsed = wait_until_gone(run, time.monotonic())
        log("SIGTERM to run.sh: %s after %.2fs" % (", ".join(left) or "nothing left", elapsed))
        if left:
            failures.append("SIGTERM to run.sh: %.1fs later still there: %s"
                            % (elapsed, ", ".join(left)))
    finally:
        run.stop()
        xvfb.stop()
    return failures


REPORT = "run.sh: %s received: the game was told to stop, and ended.\n"


def besides_stop_report(errors):
    """The error output less run.sh's word that a game it stopped ended as it should, which
    the tests that stop it by a signal only to end their run do not check."""
    return "".join(line for line in errors.splitlines(keepends=True)
                   if not any(line == REPORT % name for name in ("TERM", "INT", "HUP")))
KILLED_REPORT = ("run.sh: %s received: the game had not ended %d s after it was told to stop, and was "
                 "killed: today's games may not have been recorded.\n")
# run.sh's own wait for a game told to stop: the game's bound (10 s) with room to spare.
RECORD_LIMIT = 15


def start_recording_run(args, folder, name):
    """A run whose game has opened a saved game that records the history, in a copy of the program
    that keeps its files beside itself. Returns the run and the path of the player's history."""
    require_tools("xdotool")
    program_dir = os.path.join(folder, name + "-program")
    os.makedirs(program_dir)
    program = os.path.join(program_dir, "zarvane")
    shutil.copy2(args.program, program)
    # The mark of a copy that keeps its files beside itself, as a build does.
    open(os.path.join(program_dir, "zarvane-files-here"), "w").close()
    saved = os.path.join(HERE, "..", "e2e", "data", "recording.txt")
    shutil.copy2(saved, program_dir)
    with open(saved, "rb") as f:
        player = f.read().split(b"\r\n")[0][14:28].decode().strip()
    history = os.path.join(program_dir, player + ".tot")

    run = Launch(args, folder, name, program=program)
    try:
        run.wait_until_up()
        run.wait_for_prompt()
        env = dict(os.environ, DISPLAY=run.display, XAUTHORITY=run.xauthority)

        def keys(*what):
            subprocess.run(["xdotool"] + list(what), env=env, check=True, timeout=20)

        def window(pattern):
            display = run.open_display()
            try:
                return [w for w in display.windows() if re.search(pattern, w.name)]
            finally:
                display.close()
        keys("type", "--delay", "40", "Rec")
        keys("key", "Return")
        wait_for("the main window", lambda: [w for w in window("^Zarvane$") if w.width > 600], 20)
        time.sleep(0.5)
        keys("key", "alt+g")
        time.sleep(0.5)
        keys("key", "o")
        wait_for("the open dialog", lambda: window("^Open the Previous Game$"), 20)
        time.sleep(0.5)
        keys("type", "--delay", "40", "recording.txt")
        keys("key", "Return")
        wait_for("the open dialog to close", lambda: not window("^Open the Previous Game$"), 20)
        time.sleep(1.0)
        log("%s: opened %s, which records the history of %s"
            % (name, os.path.basename(saved), player))
    except BaseException:
        run.stop()
        raise
    run.window = window
    return run, history


def recording_run(args, folder):
    """A run whose game records the day when run.sh gets TERM, while the game is kept busy for
    a few seconds. Returns the failures seen."""
    failures = []
    # One date in two lines, which recording always merges into one.
    two_lines = b"1/1/2020       1             0 \r\n1/1/2020       2             3 \r\n"
    merged = b"1/1/2020       3             3 \r\n"
    run, history = start_recording_run(args, folder, "recording")
    try:
        with open(history, "wb") as f:
            f.write(two_lines)

        os.kill(run.game, signal.SIGSTOP)
        os.kill(run.pid, signal.SIGTERM)
        busy = 5.0
        time.sleep(busy)
        if not (process_state(run.game) == "T" and run.process.poll() is None):
            failures.append("a game still busy %.0fs after TERM was not waited for: %s"
                            % (busy, "killed" if not running(run.game) else "run.sh ended"))
        else:
            log("a game still busy %.0fs after TERM is still waited for" % busy)
        try:
            os.kill(run.game, signal.SIGCONT)
        except ProcessLookupError:
            pass
        left, elapsed = wait_until_gone(run, time.monotonic())
        log("once it goes on: %s after %.2fs" % (", ".join(left) or "nothing left", elapsed))
        if left:
            failures.append("%.1fs after the busy game went on still there: %s"
                            % (elapsed, ", ".join(left)))
        with open(history, "rb") as f:
            recorded = f.read()
        log("the history after the stop: %r" % recorded)
        if recorded != merged:
            failures.append("the day was not recorded: the history holds %r, not %r"
                            % (recorded, merged))
    finally:
        run.stop()
    return failures


def failed_recording_run(args, folder):
    """HUP to run.sh while its game cannot record the day (the history is a folder): the game ends
    at once all the same, its message and run.sh's report are on run.sh's terminal, no box waits
    on the screen, and nothing of the run is left, its bus's socket included. Returns the
    failures seen."""
    failures = []
    run, history = start_recording_run(args, folder, "failed-recording")
    try:
        os.mkdir(history)
        os.kill(run.pid, signal.SIGHUP)
        since = time.monotonic()
        box = None
        while run.process.poll() is None and time.monotonic() - since < STOP_LIMIT:
            try:
                box = box or next(iter(run.window("Game History")), None)
            except Exception:  # the display goes with the run
                pass
            time.sleep(0.05)
        left, elapsed = wait_until_gone(run, since)
        log("HUP while the day cannot be recorded: %s after %.2fs"
            % (", ".join(left) or "nothing left", elapsed))
        if box is not None:
            failures.append("a box came up on the screen: %r" % box)
        if left:
            failures.append("HUP while the day cannot be recorded: %.1fs later still there: %s"
                            % (elapsed, ", ".join(left)))
        said = run.errors()
        log("run.sh's error output: %r" % said)
        told = "Today's games could not be recorded in %s: it is a folder, not a file." % history
        if said.count(told) != 1:
            failures.append("the terminal was not told once what could not be recorded: %r" % said)
        if not said.endswith(REPORT % "HUP"):
            failures.append("run.sh did not report the stop: %r" % said)
    finally:
        run.stop()
    return failures


def stuck_game_run(args, folder):
    """HUP to run.sh while its game is stopped outright (SIGSTOP), so that it cannot end: run.sh
    kills it after its limit, says so on its terminal, and leaves nothing behind, the bus's socket
    in /tmp included. Returns the failures seen."""
    failures = []
    run = Launch(args, folder, "stuck-game")
    try:
        run.wait_until_up()
        run.wait_for_prompt()
        os.kill(run.game, signal.SIGSTOP)
        os.kill(run.pid, signal.SIGHUP)
        # run.sh's wait, then at most 2 s for the bus to end and 1 s for its daemon and 1 s for
        # the server, each only when they do not end by themselves.
        left, elapsed = wait_until_gone(run, time.monotonic(), RECORD_LIMIT + 4 + STOP_LIMIT)
        log("HUP while the game is stopped: %s after %.2fs"
            % (", ".join(left) or "nothing left", elapsed))
        if left:
            failures.append("HUP while the game is stopped: %.1fs later still there: %s"
                            % (elapsed, ", ".join(left)))
        said = run.errors()
        if said != KILLED_REPORT % ("HUP", RECORD_LIMIT):
            failures.append("run.sh did not report that it killed the game: %r" % said)
    finally:
        run.stop()
    return failures


def test_stopping(args, folder):
    failures = []
    cases = [
        # (signal, sent to: run.sh alone, or its whole process group as a terminal does)
        ("INT", "run.sh"), ("TERM", "run.sh"), ("HUP", "run.sh"),
        ("INT", "group"),  # Ctrl-C in run.sh's terminal
        ("HUP", "group"),  # the terminal closed
    ]
    for name, target in cases:
        what = "SIG%s to %s" % (name, target)
        run = Launch(args, folder, "signal-%s-%s" % (name, target))
        try:
            run.wait_until_up()
            run.wait_for_prompt()
            log("%s: the run's processes: %s" % (what, " ".join(
                os.path.basename(argv[0]) for argv in run.processes().values())))
            number = getattr(signal, "SIG" + name)
            if target == "group":
                os.killpg(run.pid, number)
            else:
                os.kill(run.pid, number)
            left, elapsed = wait_until_gone(run, time.monotonic())
            if os.path.lexists(run.run_dir):
                left.append("the run's folder")
            log("%s: %s after %.2fs" % (what, ", ".join(left) or "nothing left", elapsed))
            if left:
                failures.append("%s: %.1fs later still there: %s"
                                % (what, elapsed, ", ".join(left)))
            elif run.errors() != REPORT % name:
                failures.append("%s: run.sh wrote to its error output other than its report:\n%s"
                                % (what, run.errors()))
        finally:
            run.stop()

    # A display with no session bus, as `ssh -X` gives: the game gets a bus of its own there too,
    # and a signal to run.sh ends it with its bus.
    try:
        failures += display_without_bus_run(args, folder)
    except TestFailure as failure:
        failures.append("on a display without a session bus: %s" % failure)

    # The day recorded through run.sh, by a game slow to end: the game, holding a saved game
    # that records the history, is stopped while TERM comes to run.sh, as a game still busy
    # recording is (waiting for the history's lock, or on a loaded machine). It must be waited
    # for, not killed, and once it goes on it records the day and ends.
    try:
        failures += recording_run(args, folder)
    except TestFailure as failure:
        failures.append("the game recording its day: %s" % failure)

    # A game that cannot record its day ends all the same, and says why on the terminal; one that
    # cannot end at all is killed once run.sh has waited long enough, and run.sh says so.
    for run_case, what in ((failed_recording_run, "the game failing to record its day"),
                           (stuck_game_run, "a game stopped outright")):
        try:
            failures += run_case(args, folder)
        except TestFailure as failure:
            failures.append("%s: %s" % (what, failure))

    # Killed outright, run.sh can do nothing: the game plays on, and when it ends (here by
    # TERM, which closes its X connection as quitting does) its bus and the server end with
    # it. The run's folder stays behind until the next run, which sweeps it away.
    run = Launch(args, folder, "signal-KILL")
    nxt = None
    try:
        run.wait_until_up()
        run.wait_for_prompt()
        os.kill(run.pid, signal.SIGKILL)
        run.process.wait(5)
        time.sleep(0.5)
        if not (running(run.game) and running(run.server)):
            failures.append("SIGKILL: the game or the server ended with run.sh")
        os.kill(run.game, signal.SIGTERM)
        left, elapsed = wait_until_gone(run, time.monotonic())
        log("SIGKILL, then the game ends: %s after %.2fs"
            % (", ".join(left) or "nothing left", elapsed))
        if left:
            failures.append("SIGKILL: %.1fs after the game ended still there: %s"
                            % (elapsed, ", ".join(left)))
        if not os.path.isdir(run.run_dir):
            failures.append("SIGKILL: the run's folder went, yet no one was left to remove it")

        # The next run in the same TMPDIR, with the abandoned folder there.
        nxt = Launch(args, folder, "after-KILL", tmp=run.tmp)
        nxt.wait_until_up()
        log("the next run: %s" % ("swept the abandoned folder" if not os.path.exists(run.run_dir)
                                  else "left the abandoned folder"))
        if os.path.exists(run.run_dir):
            failures.append("the next run left the abandoned folder %s" % run.run_dir)
    finally:
        for launch in (run, nxt):
            if launch is not None:
                launch.stop()
    if failures:
        raise TestFailure("\n".join(failures))


TESTS = {
    "rfb-auth": test_rfb_auth,
    "viewer": test_viewer,
    "other-user": test_other_user,
    "x-authority": test_x_authority,
    "stopping": test_stopping,
    "squatting": test_squatting,
    "slow-server": test_slow_server,
    "locale": test_locale,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("test", choices=sorted(TESTS))
    parser.add_argument("--run-sh", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    args.run_sh = os.path.abspath(args.run_sh)
    args.program = os.path.abspath(args.program)
    args.artifacts = os.path.abspath(args.artifacts)
    shutil.rmtree(args.artifacts, ignore_errors=True)
    os.makedirs(args.artifacts)
    folder = tempfile.mkdtemp(prefix="zarvane-launcher-")
    try:
        require_tools("bash", "Xvnc", "vncpasswd", "xauth")
        if TESTS[args.test](args, folder) == SKIPPED:
            return SKIPPED
    except TestFailure as failure:
        log("FAILED: %s" % failure)
        log("run.sh output and screenshots: %s" % args.artifacts)
        return 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
