#!/usr/bin/env python3
"""The game as a native Wayland client, under a headless sway, driven with wtype.

    wayland_e2e.py --program build/zarvane [--artifacts DIR] [--time-limit S]

sway refuses to run as root: when the test runs as root it runs sway, the game and every tool as
an unprivileged user of its own (made with useradd when missing), in a folder that user owns. The
game's Wayland protocol log (WAYLAND_DEBUG=client) tells which window each window belongs to.

Checked: the name prompt and the main window come up, each window with the desktop entry's name
as its app id; the playing conditions dialog, the About
box, the help window, the file dialog and a result window each belong to the main window; a saved
game opened from the keyboard is won by one move from the keyboard; the main window stays up under
the result window, as the same window; and when the compositor closes the main window, the day's
game is recorded in the player's history and the program ends.
"""

import argparse
import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (TestFailure, TimedOut, arm_time_limit, die_with_parent,  # noqa: E402
                      require_tools, stop_process, wait_for)
from wayland_protocol import toplevels  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
# The player holds 2-4 alone, the line of play ends in 1 and 4, and the history is recorded.
LAST_MOVE = os.path.join(DATA, "last-move.txt")
DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                             "io.github.zarvane.zarvane.desktop")
USER = "zarvane-e2e"
TEMP_PREFIX = "zarvane-wayland-e2e-"
START = time.monotonic()


def log(message):
    print("[%6.1fs] %s" % (time.monotonic() - START, message), flush=True)


# ------------------------------------------------------------------------------------------
# Who runs it all.

class Account:
    """The user sway and the game run as: this one, or, under root, an unprivileged one."""

    def __init__(self):
        if os.geteuid() != 0:
            self.uid, self.gid, self.prefix = os.getuid(), os.getgid(), []
            return
        try:
            entry = pwd.getpwnam(USER)
        except KeyError:
            # A test running beside this one may make it first.
            made = subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                                   "--shell", "/usr/sbin/nologin", USER], stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, timeout=30)
            try:
                entry = pwd.getpwnam(USER)
            except KeyError:
                raise TestFailure("useradd could not make the user %s: %s"
                                  % (USER, made.stdout.decode().strip())) from None
        self.uid, self.gid = entry.pw_uid, entry.pw_gid
        # The parent-death signal is cleared when the user changes, so setpriv sets it again.
        self.prefix = ["setpriv", "--reuid", str(self.uid), "--regid", str(self.gid), "--clear-groups",
                       "--pdeathsig", "TERM", "--"]

    def give(self, path):
        if os.geteuid() == 0:
            for root, dirs, files in os.walk(path):
                os.chown(root, self.uid, self.gid)
                for name in files:
                    os.chown(os.path.join(root, name), self.uid, self.gid)

    def start(self, argv, env, log_path):
        with open(log_path, "ab") as out:
            return subprocess.Popen(self.prefix + argv, env=env, stdout=out, stderr=out,
                                    stdin=subprocess.DEVNULL, start_new_session=True,
                                    preexec_fn=die_with_parent)

    def run(self, argv, env, timeout=20):
        result = subprocess.run(self.prefix + argv, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=timeout)
        if result.returncode != 0:
            raise TestFailure("%s failed: %s" % (" ".join(argv), result.stderr.decode().strip()))
        return result.stdout.decode()


def sweep_abandoned_folders():
    root = tempfile.gettempdir()
    for name in os.listdir(root):
        if not name.startswith(TEMP_PREFIX):
            continue
        folder = os.path.join(root, name)
        try:
            with open(os.path.join(folder, "owner.pid")) as f:
                os.kill(int(f.read()), 0)
        except ProcessLookupError:
            shutil.rmtree(folder, ignore_errors=True)
        except (OSError, ValueError):
            pass


# ------------------------------------------------------------------------------------------
# The compositor, the keyboard and the protocol log.

SWAY_CONFIG = """\
output HEADLESS-1 resolution 1280x1024
xwayland disable
focus_on_window_activation focus
"""


class Session:
    def __init__(self, args):
        self.args = args
        self.artifacts = os.path.abspath(args.artifacts)
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        sweep_abandoned_folders()
        self.account = Account()
        self.tmp = tempfile.mkdtemp(prefix=TEMP_PREFIX)
        os.chmod(self.tmp, 0o755)
        with open(os.path.join(self.tmp, "owner.pid"), "w") as f:
            f.write(str(os.getpid()))
        self.processes = []
        self.home = os.path.join(self.tmp, "home")
        self.runtime = os.path.join(self.tmp, "runtime")
        self.program_dir = os.path.join(self.tmp, "program")
        os.makedirs(self.home)
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.program_dir)
        # The game and its help, copied where the unprivileged user can read them and the game
        # can write its history.
        program = os.path.abspath(args.program)
        shutil.copy2(program, os.path.join(self.program_dir, "zarvane"))
        for extra in ("DOMINOS.HLP", "help-images", "zarvane-files-here"):
            source = os.path.join(os.path.dirname(program), extra)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(self.program_dir, extra))
            elif os.path.exists(source):
                shutil.copy2(source, self.program_dir)
        shutil.copy2(LAST_MOVE, self.program_dir)
        with open(os.path.join(self.home, "sway.conf"), "w") as f:
            f.write(SWAY_CONFIG)
        for sub in (self.home, self.runtime, self.program_dir):
            self.account.give(sub)
        os.chmod(self.runtime, 0o700)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
                    "XDG_RUNTIME_DIR": self.runtime, "LANG": "C.UTF-8",
                    "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                    "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
                    "XDG_DATA_HOME": os.path.join(self.home, ".local", "share")}
        self.sway = None
        self.program = None
        self.protocol_log = os.path.join(self.tmp, "program.log")
        self.shots = 0

    def close(self):
        for process in reversed(self.processes):
            stop_process(process)
        for path in (self.protocol_log, os.path.join(self.tmp, "sway.log")):
            if os.path.exists(path):
                shutil.copy2(path, self.artifacts)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def start(self, argv, env, name):
        process = self.account.start(argv, env, os.path.join(self.tmp, name + ".log"))
        self.processes.append(process)
        return process

    def start_sway(self):
        env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman",
                   WLR_HEADLESS_OUTPUTS="1")
        self.sway = self.start(["sway", "--config", os.path.join(self.home, "sway.conf")], env, "sway")

        def ready():
            if self.sway.poll() is not None:
                raise TestFailure("sway ended with status %d (see sway.log)" % self.sway.returncode)
            names = os.listdir(self.runtime)
            sockets = [n for n in names if re.match(r"^wayland-\d+$", n)]
            ipc = [n for n in names if n.startswith("sway-ipc.") and n.endswith(".sock")]
            return (sockets[0], ipc[0]) if sockets and ipc else None
        socket, ipc = wait_for("sway's sockets", ready, timeout=30)
        self.env.update(WAYLAND_DISPLAY=socket, SWAYSOCK=os.path.join(self.runtime, ipc))
        wait_for("sway to answer", lambda: self.tree(), timeout=20)
        # A virtual keyboard that stays attached: the seat has a keyboard before the game starts,
        # so the game binds it at once and no key of the first wtype is lost.
        # Its one key, after an hour, gives it a keymap to hand the game.
        self.start(["wtype", "-s", "3600000", "-k", "Shift_L"], self.env, "wtype-keeper")
        log("sway on %s" % socket)

    def tree(self):
        try:
            return json.loads(self.account.run(["swaymsg", "-t", "get_tree", "-r"], self.env))
        except (TestFailure, subprocess.TimeoutExpired, ValueError):
            return None

    def views(self):
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        tree = self.tree()
        if tree:
            walk(tree)
        return found

    def view(self, title):
        return next((v for v in self.views() if v.get("name") == title), None)

    def keys(self, *args):
        self.account.run(["wtype"] + list(args), self.env)
        time.sleep(0.15)

    def key(self, name):
        self.keys("-k", name)

    def alt(self, letter):
        self.keys("-M", "alt", letter, "-m", "alt")

    def screenshot(self, label):
        self.shots += 1
        name = "%02d-%s.png" % (self.shots, label)
        inside = os.path.join(self.home, name)
        try:
            self.account.run(["grim", inside], self.env)
            shutil.copy2(inside, os.path.join(self.artifacts, name))
            os.unlink(inside)
        except (TestFailure, subprocess.TimeoutExpired, OSError) as error:
            log("no screenshot %s: %s" % (name, error))

    def start_program(self):
        env = dict(self.env, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        self.program = self.start([os.path.join(self.program_dir, "zarvane")], env, "program")

    def toplevels(self):
        return toplevels(self.protocol_log)


# ------------------------------------------------------------------------------------------
# The test.

def check_owned_by_main(s, title, main):
    def owned():
        for record in s.toplevels():
            if record["title"] == title:
                return record
        return None
    record = wait_for("the toplevel %r in the protocol log" % title, owned, timeout=10)
    parent = record["parent"]
    if parent is None:
        raise TestFailure("the window %r was given no parent (no xdg_toplevel.set_parent)" % title)
    if parent["index"] != main["index"]:
        raise TestFailure("the window %r belongs to toplevel %d %r, not to the main window"
                          % (title, parent["index"], parent["title"]))
    log("%r belongs to the main window" % title)


def open_and_close(s, what, title, open_keys, close, main):
    open_keys()
    view = wait_for("the %s (%r) on the screen" % (what, title), lambda: s.view(title), timeout=15)
    if not view.get("type") == "floating_con":
        raise TestFailure("sway tiles the %s instead of floating it over its owner: %s" % (what, view.get("type")))
    check_owned_by_main(s, title, main)
    s.screenshot(what.replace(" ", "-"))
    close(view)
    wait_for("the %s to close" % what, lambda: s.view(title) is None, timeout=10)
    wait_for("the main window to have the keyboard again",
             lambda: (s.view("Zarvane") or {}).get("focused"), timeout=10)


def test(s):
    s.start_sway()
    s.start_program()

    def prompt():
        if s.program.poll() is not None:
            raise TestFailure("the program ended with status %d before its prompt" % s.program.returncode)
        return s.view("Zarvane")
    wait_for("the name prompt", prompt, timeout=30)
    wait_for("the name prompt to have the keyboard", lambda: (s.view("Zarvane") or {}).get("focused"), timeout=10)
    time.sleep(0.5)
    s.screenshot("prompt")
    s.keys("Wayla")
    s.key("Return")

    def main_window():
        made = [r for r in s.toplevels() if r["title"] == "Zarvane"]
        if len(made) >= 2 and made[0]["destroyed"] and not made[1]["destroyed"]:
            view = s.view("Zarvane")
            if view is not None and view["rect"]["width"] > 600:
                return made[1], view
        return None
    main, view = wait_for("the main window after the name, in place of the prompt", main_window, timeout=20)
    if main["parent"] is not None:
        raise TestFailure("the main window was given a parent")
    log("main window: %s at %s" % (view["type"], view["rect"]))
    wait_for("the main window to have the keyboard", lambda: (s.view("Zarvane") or {}).get("focused"), timeout=10)
    time.sleep(1.0)
    s.screenshot("main-window")

    def ok(_view):
        s.key("Return")

    def help_again(view):
        # The game is clicked over the help window; Help chosen again brings the help forward.
        s.account.run(["swaymsg", "[con_id=%d] focus" % s.view("Zarvane")["id"]], s.env)
        wait_for("the main window to have the keyboard", lambda: (s.view("Zarvane") or {}).get("focused"),
                 timeout=10)
        s.alt("h")
        s.keys("c")
        again = wait_for("the help window in front again",
                         lambda: (s.view("Zarvane Help") or {}).get("focused") and s.view("Zarvane Help"), timeout=10)
        log("Help chosen again brings the help window forward, at %s" % again["rect"])
        s.account.run(["swaymsg", "[con_id=%d] kill" % again["id"]], s.env)
    open_and_close(s, "help window", "Zarvane Help", lambda: (s.alt("h"), s.keys("c")), help_again, main)

    # A saved game in which the player's one domino fits the right end.
    s.alt("g")
    s.keys("o")
    dialog = wait_for("the file dialog", lambda: s.view("Open the Previous Game"), timeout=15)
    check_owned_by_main(s, "Open the Previous Game", main)
    time.sleep(0.5)
    s.keys(os.path.join(s.program_dir, "last-move.txt"))
    s.key("Return")
    wait_for("the file dialog to close", lambda: s.view("Open the Previous Game") is None, timeout=15)
    del dialog
    wait_for("the main window to have the keyboard", lambda: (s.view("Zarvane") or {}).get("focused"), timeout=10)
    time.sleep(1.0)
    s.screenshot("opened")
    # The game menus and About are open once a game is under way.
    open_and_close(s, "playing conditions", "Game Conditions", lambda: (s.alt("g"), s.keys("p")), ok, main)
    open_and_close(s, "about box", "The Author of Zarvane", lambda: (s.alt("h"), s.keys("a")), ok, main)
    # The focus is on the hand's one domino: Space takes it, Tab goes to the play field, End to
    # its right end, Enter lays it there.
    s.key("space")
    s.key("Tab")
    s.key("End")
    s.key("Return")
    result = wait_for("the result window", lambda: s.view("W I N N E R"), timeout=20)
    check_owned_by_main(s, "W I N N E R", main)
    main_view = s.view("Zarvane")
    if main_view is None or main["destroyed"]:
        raise TestFailure("the main window went away under the result window")
    log("the result window %s; the main window stays at %s" % (result["rect"], main_view["rect"]))
    s.screenshot("result")
    s.key("Return")
    wait_for("the result window to close", lambda: s.view("W I N N E R") is None, timeout=10)
    back = wait_for("the main window with the keyboard", lambda: (s.view("Zarvane") or {}).get("focused") and
                    s.view("Zarvane"), timeout=10)
    made = [r for r in s.toplevels() if r["title"] == "Zarvane"]
    if len(made) != 2 or made[1]["destroyed"]:
        raise TestFailure("the main window was made anew after the result: %d toplevels titled Zarvane"
                          % len(made))
    if back["rect"] != main_view["rect"]:
        raise TestFailure("the main window moved from %s to %s" % (main_view["rect"], back["rect"]))
    log("after the result the main window is the same window, still at %s" % back["rect"])
    time.sleep(0.5)
    s.screenshot("after-result")

    # Every window the program made belongs to the main window, but the prompt and the main
    # window themselves; and each carries the desktop entry's name as its app id, which ties it to
    # the entry and its icon.
    entry_id = os.path.basename(DESKTOP_ENTRY)[:-len(".desktop")]
    for record in s.toplevels():
        if record["app_id"] != entry_id:
            raise TestFailure("the window %r has the app id %r, not the desktop entry's %r"
                              % (record["title"], record["app_id"], entry_id))
    log("every window has the app id %s" % entry_id)
    for record in s.toplevels()[2:]:
        if record["parent"] is None or record["parent"]["index"] != main["index"]:
            raise TestFailure("the window %r does not belong to the main window" % record["title"])

    # Nothing asked of the compositor was refused: Qt warns of what it cannot do.
    with open(s.protocol_log, encoding="utf-8", errors="replace") as f:
        said = [line.strip() for line in f if line.strip() and not re.match(r"^\[\s*\d+\.\d+\]", line)]
    # Each wtype is a new virtual keyboard, which newer compositors announce before it has a
    # keymap; that is the test's keyboard, not the game.
    said = [line for line in said if "unknown keymap format: 0" not in line]
    if said:
        raise TestFailure("the program printed %s" % said[:5])

    # The compositor closes the main window: the day is recorded as Quit records it.
    s.account.run(["swaymsg", "[con_id=%d] kill" % back["id"]], s.env)
    wait_for("the program to end when the compositor closes its window", lambda: s.program.poll() is not None,
             timeout=15)
    if s.program.returncode != 0:
        raise TestFailure("the program ended with status %d" % s.program.returncode)
    history = os.path.join(s.program_dir, "Keys.tot")
    if not os.path.exists(history):
        raise TestFailure("no history was recorded when the compositor closed the window")
    with open(history, "rb") as f:
        lines = f.read().decode("latin-1").split("\r\n")
    if lines[-1] != "" or len(lines) != 2:
        raise TestFailure("the history holds %r, not one line" % lines)
    fields = lines[0].split()
    if fields[1:] != ["1", "0"] or str(time.localtime().tm_year) not in fields[0] and \
            str(time.localtime().tm_year % 100) not in fields[0]:
        raise TestFailure("the history line is %r, not today's date with one game won" % lines[0])
    log("the day was recorded: %r" % lines[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", default=os.path.join(os.getcwd(), "e2e-wayland"))
    parser.add_argument("--time-limit", type=float, default=180)
    args = parser.parse_args()

    arm_time_limit(args.time_limit)
    session = None
    try:
        require_tools("sway", "swaymsg", "wtype", "grim", *(["setpriv", "useradd"] if os.geteuid() == 0 else []))
        session = Session(args)
        test(session)
        log("PASS wayland")
        return 0
    except (TestFailure, TimedOut, subprocess.TimeoutExpired) as failure:
        print("FAIL wayland: %s" % failure, flush=True)
        if session is not None and session.sway is not None and session.sway.poll() is None:
            session.screenshot("failure")
        print("artifacts in %s" % args.artifacts)
        return 1
    finally:
        signal.alarm(0)
        if session is not None:
            session.close()


if __name__ == "__main__":
    sys.exit(main())
