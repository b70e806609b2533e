#!/usr/bin/env python3
"""The game as a native Wayland client under GNOME's compositor, mutter, headless.

    mutter_e2e.py --program build/zarvane --qt-version 6.8.2 [--artifacts DIR] [--time-limit S]

mutter runs as `mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024` with a D-Bus
session of its own, as an unprivileged user (made with useradd when missing) when the test runs as
root; the keys come through mutter's RemoteDesktop D-Bus interface, from a helper on that session
(this script with --keys), since mutter has no virtual keyboard protocol. The game's Wayland
protocol log (WAYLAND_DEBUG=client) tells what each window asked of the compositor.

Checked: the file dialog, the About box, the playing conditions and a result window each belong to
the main window (xdg_toplevel.set_parent); with Qt 6.8 or later, where mutter offers the
xdg-dialog protocol, each of them is marked as a modal dialog (xdg_wm_dialog_v1.get_xdg_dialog,
xdg_dialog_v1.set_modal), which is what makes mutter place it over the main window; with an older
Qt none is, and the test says so. A headless mutter shows no picture: where it put the windows is
not checked here. Exits 77 (skipped) where mutter is missing or cannot run headless.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from wayland_protocol import toplevels  # noqa: E402

SKIPPED = 77
START = time.monotonic()


def log(message):
    print("[%6.1fs] %s" % (time.monotonic() - START, message), flush=True)


# ------------------------------------------------------------------------------------------
# The key helper: run as the compositor's user on its D-Bus session, it keeps one remote desktop
# session (mutter ends a session when its client leaves the bus) and types what it reads, one
# step a line: "type TEXT" (lower-case letters, digits and unshifted signs), "key KEYSYM" (hex),
# "alt LETTER". It answers each line with "ok" or "error ...".

def key_helper():
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(path, interface, method, args=None, reply=None):
        return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, args,
                             GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000, None)
    session = None
    for _ in range(60):
        try:
            session = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                           "CreateSession", None, "(o)")[0]
            break
        except GLib.Error as error:
            last = error
            time.sleep(0.5)
    if session is None:
        print("error no remote desktop session: %s" % last, flush=True)
        return 1
    call(session, "org.gnome.Mutter.RemoteDesktop.Session", "Start")
    print("ok", flush=True)

    def sym(keysym, down):
        call(session, "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeysym",
             GLib.Variant("(ub)", (keysym, down)))

    def key(keysym):
        sym(keysym, True)
        sym(keysym, False)
        time.sleep(0.15)
    for line in sys.stdin:
        kind, _, what = line.rstrip("\n").partition(" ")
        try:
            if kind == "type":
                for c in what:
                    key(ord(c))
            elif kind == "key":
                key(int(what, 16))
            elif kind == "alt":
                sym(0xffe9, True)
                key(ord(what))
                sym(0xffe9, False)
            print("ok", flush=True)
        except GLib.Error as error:
            print("error %s" % error, flush=True)
    call(session, "org.gnome.Mutter.RemoteDesktop.Session", "Stop")
    return 0


# ------------------------------------------------------------------------------------------
# The protocol log.

def offered(protocol_log, interface):
    with open(protocol_log, encoding="utf-8", errors="replace") as f:
        return any(re.search(r'wl_registry[@#]\d+\.global\(\d+, "%s"' % interface, line) for line in f)


# ------------------------------------------------------------------------------------------
# The session.

class Skip(Exception):
    """The test cannot be tried here."""


class Session:
    def __init__(self, args):
        from wayland_e2e import Account

        self.args = args
        self.artifacts = os.path.abspath(args.artifacts)
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        self.account = Account()
        # A name typed through the remote desktop: no capitals, no shifted signs.
        self.tmp = "/tmp/zarvane-mutter-e2e-%d" % os.getpid()
        shutil.rmtree(self.tmp, ignore_errors=True)
        os.makedirs(self.tmp, mode=0o755)
        os.chmod(self.tmp, 0o755)
        self.processes = []
        self.home = os.path.join(self.tmp, "home")
        self.runtime = os.path.join(self.tmp, "runtime")
        self.program_dir = os.path.join(self.tmp, "program")
        for folder in (self.home, self.runtime, self.program_dir):
            os.makedirs(folder)
        program = os.path.abspath(args.program)
        shutil.copy2(program, os.path.join(self.program_dir, "zarvane"))
        for extra in ("DOMINOS.HLP", "help-images", "zarvane-files-here"):
            source = os.path.join(os.path.dirname(program), extra)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(self.program_dir, extra))
            elif os.path.exists(source):
                shutil.copy2(source, self.program_dir)
        here = os.path.dirname(os.path.abspath(__file__))
        shutil.copy2(os.path.join(here, "data", "last-move.txt"), self.program_dir)
        shutil.copy2(os.path.abspath(__file__), os.path.join(self.tmp, "keys.py"))
        # The copy run as the other user imports the protocol reader from beside itself.
        shutil.copy2(os.path.join(here, "wayland_protocol.py"), self.tmp)
        for folder in (self.home, self.runtime, self.program_dir):
            self.account.give(folder)
        os.chmod(self.runtime, 0o700)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
                    "XDG_RUNTIME_DIR": self.runtime, "LANG": "C.UTF-8",
                    "DBUS_SESSION_BUS_ADDRESS": "unix:path=%s/bus" % self.runtime,
                    "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                    "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
                    "XDG_DATA_HOME": os.path.join(self.home, ".local", "share")}
        self.protocol_log = os.path.join(self.tmp, "program.log")
        self.keys = None
        self.program = None

    def close(self):
        if self.keys is not None and self.keys.poll() is None:
            self.keys.stdin.close()
        for process in reversed(self.processes):
            from xsession import stop_process
            stop_process(process)
        for name in ("program.log", "mutter.log", "bus.log", "keys.log"):
            path = os.path.join(self.tmp, name)
            if os.path.exists(path):
                shutil.copy2(path, self.artifacts)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def start(self, argv, env, name, **kwargs):
        from xsession import die_with_parent
        out = open(os.path.join(self.tmp, name + ".log"), "ab")
        process = subprocess.Popen(self.account.prefix + argv, env=env, stdout=kwargs.pop("stdout", out),
                                   stderr=out, stdin=kwargs.pop("stdin", subprocess.DEVNULL),
                                   start_new_session=True, preexec_fn=die_with_parent, **kwargs)
        self.processes.append(process)
        return process

    def start_mutter(self):
        from xsession import wait_for
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--address=" + self.env["DBUS_SESSION_BUS_ADDRESS"]],
                         self.env, "bus")
        wait_for("the session bus", lambda: bus.poll() is not None or os.path.exists(os.path.join(self.runtime, "bus")),
                 timeout=20)
        if bus.poll() is not None:
            raise Skip("dbus-daemon ended at once (status %d)" % bus.returncode)
        mutter = self.start(["mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor", "1280x1024"],
                            self.env, "mutter")
        deadline = time.monotonic() + 30
        while not os.path.exists(os.path.join(self.runtime, "wayland-0")):
            if mutter.poll() is not None or time.monotonic() > deadline:
                with open(os.path.join(self.tmp, "mutter.log"), errors="replace") as f:
                    tail = f.read()[-600:]
                raise Skip("mutter could not run headless here (status %s): %s" % (mutter.poll(), tail))
            time.sleep(0.2)
        self.env["WAYLAND_DISPLAY"] = "wayland-0"
        log("mutter headless on wayland-0")
        self.keys = self.start([sys.executable, os.path.join(self.tmp, "keys.py"), "--keys"], self.env, "keys",
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.answer("the remote desktop session")

    def answer(self, what):
        line = self.keys.stdout.readline().strip()
        if line != "ok":
            raise Skip("mutter takes no keys through its remote desktop (%s): %s" % (what, line or "no answer"))

    def send(self, step):
        self.keys.stdin.write(step + "\n")
        self.keys.stdin.flush()
        self.answer(step)
        time.sleep(0.3)

    def start_program(self):
        env = dict(self.env, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        self.program = self.start([os.path.join(self.program_dir, "zarvane")], env, "program")

    def toplevel(self, title, after=0):
        return next((r for r in toplevels(self.protocol_log)[after:] if r["title"] == title), None)


# ------------------------------------------------------------------------------------------
# The test.

def test(s, marks_dialogs):
    from xsession import TestFailure, wait_for

    s.start_mutter()
    s.start_program()

    def alive():
        if s.program.poll() is not None:
            raise TestFailure("the program ended with status %d" % s.program.returncode)
        return True
    wait_for("the name prompt", lambda: alive() and s.toplevel("Zarvane"), timeout=30)
    time.sleep(1.0)
    s.send("type keys")
    s.send("key ff0d")
    main = wait_for("the main window", lambda: alive() and s.toplevel("Zarvane", after=1), timeout=30)
    time.sleep(1.5)

    dialog_protocol = offered(s.protocol_log, "xdg_wm_dialog_v1")
    log("mutter offers xdg_wm_dialog_v1: %s; this Qt marks dialogs: %s" % (dialog_protocol, marks_dialogs))
    seen = []

    def check(title, record):
        if record["parent"] is None or record["parent"]["index"] != main["index"]:
            raise TestFailure("%r was not given the main window as parent (xdg_toplevel.set_parent)" % title)
        if marks_dialogs and dialog_protocol and not (record["dialog"] and record["modal"]):
            raise TestFailure("%r is not marked as a modal dialog (xdg_wm_dialog_v1.get_xdg_dialog, "
                              "xdg_dialog_v1.set_modal): dialog %s, modal %s" % (title, record["dialog"], record["modal"]))
        if not marks_dialogs and record["dialog"]:
            raise TestFailure("%r was marked as a dialog by a Qt that is not known to" % title)
        seen.append("%r: parent the main window, xdg dialog %s, modal %s" % (title, record["dialog"], record["modal"]))
        log(seen[-1])

    def open_window(title, *steps):
        for step in steps:
            s.send(step)
        record = wait_for("the window %r" % title, lambda: alive() and s.toplevel(title), timeout=20)
        time.sleep(1.0)
        check(title, record)

    open_window("Open the Previous Game", "alt g", "type o")
    s.send("type " + os.path.join(s.program_dir, "last-move.txt"))
    s.send("key ff0d")
    wait_for("the file dialog to close", lambda: alive() and s.toplevel("Open the Previous Game")["destroyed"],
             timeout=20)
    time.sleep(1.5)
    open_window("The Author of Zarvane", "alt h", "type a")
    s.send("key ff0d")
    wait_for("About to close", lambda: s.toplevel("The Author of Zarvane")["destroyed"], timeout=20)
    time.sleep(1.0)
    open_window("Game Conditions", "alt g", "type p")
    s.send("key ff1b")
    wait_for("the playing conditions to close", lambda: s.toplevel("Game Conditions")["destroyed"], timeout=20)
    time.sleep(1.0)
    # The hand's one domino fits the right end: Space takes it, Tab goes to the play field, End to
    # its right end, Enter lays it there, and the game is won.
    open_window("W I N N E R", "key 20", "key ff09", "key ff57", "key ff0d")
    s.send("key ff0d")
    wait_for("the result window to close", lambda: s.toplevel("W I N N E R")["destroyed"], timeout=20)
    return seen


def main():
    if "--keys" in sys.argv[1:]:
        return key_helper()
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--qt-version", required=True, help="the Qt the program was built with, as 6.8.2")
    parser.add_argument("--artifacts", default=os.path.join(os.getcwd(), "e2e-mutter"))
    parser.add_argument("--time-limit", type=float, default=150)
    args = parser.parse_args()
    from xsession import TestFailure, TimedOut, arm_time_limit

    qt = tuple(int(part) for part in re.findall(r"\d+", args.qt_version)[:2])
    marks_dialogs = qt >= (6, 8)
    arm_time_limit(args.time_limit)
    session = None
    try:
        needed = ["mutter", "dbus-daemon"] + (["setpriv", "useradd"] if os.geteuid() == 0 else [])
        missing = [name for name in needed if shutil.which(name) is None]
        if missing:
            raise Skip("missing programs: %s" % " ".join(missing))
        if subprocess.run([sys.executable, "-c", "from gi.repository import Gio"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode != 0:
            raise Skip("%s has no GObject introspection (python3-gi) to reach mutter's remote desktop" % sys.executable)
        session = Session(args)
        test(session, marks_dialogs)
        log("PASS mutter (Qt %s)" % args.qt_version)
        return 0
    except Skip as why:
        print("SKIPPED mutter: %s" % why, flush=True)
        return SKIPPED
    except (TestFailure, TimedOut, subprocess.TimeoutExpired) as failure:
        print("FAIL mutter: %s" % failure, flush=True)
        print("artifacts in %s" % args.artifacts)
        return 1
    finally:
        signal.alarm(0)
        if session is not None:
            session.close()


if __name__ == "__main__":
    sys.exit(main())
