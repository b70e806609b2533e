#!/usr/bin/env python3
"""What the end-to-end tests of the real zarvane program share: a private Xvfb with the program run
from a folder of its own (Session), the mouse's ways of playing (MouseActions, Player), the draw for
who starts, the deal, the end of a game read off the screen, the saved-game file read back, and the
runner that every test script's main calls (main). The tests themselves are in zarvane_e2e.py,
keyboard_e2e.py and orca_e2e.py.
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Nothing is left behind in the source tree (the scripts that import this say so first).
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from board import Board, Geometry, TWIPS, grey_fraction, read_half  # noqa: E402
from xsession import (Input, SessionBus, TestFailure, TimedOut, XDisplay, XServer,  # noqa: E402
                      arm_time_limit, require_tools, start_process, stop_process)

RESULT_CAPTION = re.compile(r"^(W I N N E R|You Lost|.+ \.\.\.WINS\.\.\.|Sorry, .+|"
                            r".+, You and the Computer Tied with a Score of \d+)$")
LIMIT_BOXES = ("You are only allowed 18 Dominos", "The Computer Exceeded 18 Dominos..")
LIMIT_PATTERN = "^(%s)$" % "|".join(re.escape(t) for t in LIMIT_BOXES)
SAVE_TITLE = "Save the Present Game"
OPEN_TITLE = "Open the Previous Game"

# The month names of the history's day of play: part of the file, in every language.
MONTHS = ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")

# What the tests read and press in each language the game is played in: window captions (a
# side's win or loss in a blocked game has the player's name where %s is), the limit boxes and the
# game menu's access keys (the menu bar's, then its entries'; X keysym names, as xdotool takes
# them: an Arabic keyboard gives Arabic letters).
WORDS = {
    "en": dict(result=RESULT_CAPTION, winner="W I N N E R", lost="You Lost",
               blocked_win="%s ...WINS...", blocked_loss="Sorry, %s",
               tie=re.compile(r"Tied with a Score of (\d+)$"), limit=LIMIT_PATTERN,
               save=SAVE_TITLE, open=OPEN_TITLE, conditions="Game Conditions",
               keys=dict(menu="alt+g", open="o", save="s", restart="r", quit="q", conditions="p")),
    "es": dict(result=re.compile(r"^(GANADOR|Has perdido|¡.+ GANA!|Lo siento, .+|"
                                 r".+, la computadora y tú empataron a \d+ puntos)$"),
               winner="GANADOR", lost="Has perdido", blocked_win="¡%s GANA!", blocked_loss="Lo siento, %s",
               tie=re.compile(r"empataron a (\d+) puntos$"),
               limit="^(%s)$" % "|".join(re.escape(t) for t in ("Solo puedes tener 18 fichas",
                                                                "La computadora llegó a 18 fichas..")),
               save="Guardar la partida actual", open="Abrir una partida anterior",
               conditions="Condiciones de juego",
               keys=dict(menu="alt+p", open="a", save="g", restart="e", quit="s", conditions="c")),
    # Arabic: numbers in the captions in the locale's digits (int() reads them).
    "ar": dict(result=re.compile(r"^(أنت الفائز|لقد خسرت|فاز .+!|عذرًا يا .+|"
                                 r".+، تعادلت مع الحاسوب بنتيجة [٠-٩]+)$"),
               winner="أنت الفائز", lost="لقد خسرت", blocked_win="فاز %s!", blocked_loss="عذرًا يا %s",
               tie=re.compile(r"بنتيجة ([٠-٩]+)$"),
               limit="^(%s)$" % "|".join(re.escape(t) for t in ("لا يُسمح لك بأكثر من ١٨ قطعة",
                                                                "تجاوز الحاسوب ١٨ قطعة")),
               save="حفظ الجولة الحالية", open="فتح جولة محفوظة", conditions="شروط اللعب",
               keys=dict(menu="alt+Arabic_jeem", open="Arabic_feh", save="Arabic_hah",
                         restart="Arabic_beh", quit="Arabic_khah", conditions="Arabic_sheen")),
}

# The longest pause inside one of the computer's sequences is 1.5 seconds: a screen that has not
# changed for longer than this is waiting for the player.
IDLE_QUIET = 2.5


class MainWindowGone(TestFailure):
    """The main window was hidden (a result is on its way): what was grabbed is not the board."""


def log(message):
    print("[%6.1fs] %s" % (time.monotonic() - START, message), flush=True)


START = time.monotonic()


TEMP_PREFIX = "zarvane-e2e-"


def sweep_abandoned_folders():
    """Removes the temporary folders of earlier runs that were killed outright."""
    root = tempfile.gettempdir()
    for name in os.listdir(root):
        folder = os.path.join(root, name)
        if not name.startswith(TEMP_PREFIX):
            continue
        try:
            with open(os.path.join(folder, "owner.pid")) as f:
                owner = int(f.read())
            os.kill(owner, 0)
        except ProcessLookupError:
            shutil.rmtree(folder, ignore_errors=True)
        except (OSError, ValueError):
            pass


def locale_available(name):
    """Whether the C library has the locale; as root, generated when it is missing."""
    def listed():
        found = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        wanted = name.lower().replace("utf-8", "utf8")
        return any(entry.lower().replace("utf-8", "utf8") == wanted for entry in found)
    if listed():
        return True
    if os.geteuid() == 0 and shutil.which("localedef"):
        language, charset = name.split(".")
        subprocess.run(["localedef", "-i", language, "-f", charset, name],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return listed()



class Program:
    """The game program, run from a folder of its own, on the test's X server."""

    def __init__(self, session, name):
        self.session = session
        self.name = name
        self.process = None

    def start(self):
        s = self.session
        log_file = open(os.path.join(s.artifacts, "%s.log" % self.name), "wb")
        self.process = start_process([s.program_path], cwd=s.program_dir,
                                     env=s.program_env, stdout=log_file, stderr=log_file)
        log_file.close()

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        stop_process(self.process)


class Session:
    """One X server, one program folder and the windows on the screen."""

    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.artifacts = os.path.abspath(args.artifacts)
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        sweep_abandoned_folders()
        self.tmp = tempfile.mkdtemp(prefix=TEMP_PREFIX)
        with open(os.path.join(self.tmp, "owner.pid"), "w") as f:
            f.write(str(os.getpid()))
        program = os.path.abspath(args.program)
        if getattr(args, "in_place", False):
            # An installed tree: the program finds its files from where it lies.
            self.program_dir = os.path.dirname(program)
            self.program_path = program
        else:
            self.program_dir = os.path.join(self.tmp, "program")
            os.makedirs(self.program_dir)
            self.program_path = os.path.join(self.program_dir, "zarvane")
            shutil.copy2(program, self.program_path)
            beside = os.path.dirname(program)
            for extra in ("DOMINOS.HLP", "help-images", "zarvane-files-here"):
                source = os.path.join(beside, extra)
                if os.path.isdir(source):
                    shutil.copytree(source, os.path.join(self.program_dir, extra))
                elif os.path.exists(source):
                    shutil.copy2(source, self.program_dir)
        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.server = None
        self.display = None
        self.bus = None
        self.programs = []
        self.server = XServer(self.tmp)
        self.display = XDisplay(self.server.display)
        self.input = Input(self.server.display)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_", "WAYLAND_")) and k != "SESSION_MANAGER"}
        env.update(DISPLAY=self.server.display, QT_QPA_PLATFORM="xcb", HOME=home,
                   XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        if not env.get("DBUS_SESSION_BUS_ADDRESS"):
            # As a desktop has one, and so that nothing the game starts outlives the test.
            self.bus = SessionBus(self.tmp)
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        self.program_env = env
        self.use_language("en")
        self.geometry = None
        self.shots = 0
        log("X server %s, program folder %s, seed %s" % (self.server.display, self.program_dir,
                                                          args.seed))

    def use_language(self, language, locale_name=None):
        """The language of the programs started from now on, and the words the test reads; with
        a locale, that locale's too (LANG and LC_ALL) where the C library has it or it can be
        generated, else Qt goes by LANGUAGE alone. Without one, the test's own locale."""
        self.language = language
        self.words = WORDS[language]
        self.program_env["LANGUAGE"] = language
        # The menu's keys on keys of their own, as on that language's keyboard.
        self.display.have_keysyms(key.split("+")[-1] for key in self.words["keys"].values())
        for variable in ("LANG", "LC_ALL"):
            if variable in os.environ:
                self.program_env[variable] = os.environ[variable]
            else:
                self.program_env.pop(variable, None)
        if locale_name is not None:
            if locale_available(locale_name):
                self.program_env.update(LANG=locale_name, LC_ALL=locale_name)
            else:
                log("the locale %s is not installed and cannot be generated here: LANGUAGE=%s alone"
                    % (locale_name, language))

    def close(self):
        for program in self.programs:
            program.stop()
        if self.display is not None:
            self.display.close()
        if self.server is not None:
            self.server.stop()
        if self.bus is not None:
            self.bus.stop()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # ---------------------------------------------------------------- screen and windows
    def screenshot(self, label):
        self.shots += 1
        path = os.path.join(self.artifacts, "%02d-%s.png" % (self.shots, label))
        self.display.grab().save_png(path)
        return path

    def windows(self, pattern=None):
        found = self.display.windows()
        if pattern is None:
            return found
        return [w for w in found if re.search(pattern, w.name)]

    def main_window(self):
        for w in self.display.windows():
            if w.name == "Zarvane" and w.width > 600:
                return w
        return None

    def result_window(self):
        for w in self.display.windows():
            if self.words["result"].match(w.name):
                return w
        return None

    def wait_for(self, what, probe, timeout=10.0, interval=0.1):
        """Polls probe() until it gives something other than None or False."""
        deadline = time.monotonic() + timeout
        last_error = None
        while True:
            try:
                value = probe()
                if value not in (None, False):
                    return value
                last_error = None
            except TestFailure as error:
                last_error = error
            if time.monotonic() > deadline:
                detail = " (last reading: %s)" % last_error if last_error else ""
                raise TestFailure("timed out after %.0fs waiting for %s%s" % (timeout, what, detail))
            time.sleep(interval)

    def grab_board_area(self):
        return self.display.grab(*self.geometry.board_rect())

    def quiet_shot(self, quiet=0.3, timeout=15.0):
        """A grab of the board once it has stayed the same for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        shot = self.grab_board_area()
        since = time.monotonic()
        while True:
            time.sleep(0.05)
            now_shot = self.grab_board_area()
            if now_shot.bgrx != shot.bgrx:
                shot, since = now_shot, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return shot
            if time.monotonic() > deadline:
                raise TestFailure("the board never stayed still for %.1fs" % quiet)

    def board(self, quiet=0.3, patience=5.0):
        """A reading of the board once it is still. A reading that fails (a domino caught in
        the middle of its blink) is retried for `patience` seconds."""
        deadline = time.monotonic() + patience
        while True:
            shot = self.quiet_shot(quiet)
            if self.main_window() is None:
                raise MainWindowGone("the main window is hidden")
            try:
                return Board(self.geometry, shot)
            except TestFailure:
                if time.monotonic() > deadline:
                    raise
            time.sleep(0.2)

    def read_when(self, what, condition, timeout=10.0, quiet=0.3):
        """The first quiet reading of the board for which condition(board) holds."""
        def probe():
            b = self.board(quiet, patience=0)
            return b if condition(b) else None
        return self.wait_for(what, probe, timeout, interval=0.05)

    # ---------------------------------------------------------------- clicks
    def click_slot(self, k):
        self.input.click(*self.geometry.slot_centre(k))

    def click_hand(self, i):
        self.input.click(*self.geometry.hand_slot_centre(i))

    def click_field(self, ux, uy):
        self.input.click(*self.geometry.view.to_screen(ux, uy))

    def click_cant_play(self):
        self.input.click(*self.geometry.cant_play)

    def park_pointer(self):
        """Off every area of the board, so that no hover changes what is compared."""
        w = self.geometry.window
        self.input.move(w.x + w.width + 20, w.y + w.height + 20)

    # ---------------------------------------------------------------- program lifetime
    def start_program(self, name, by_keyboard=False, before_typing=None, patience=10):
        """Starts the program and gives it a name: typed into the box that the mouse clicked, or,
        by_keyboard, with the pointer kept off every window. before_typing(prompt window), if
        given, runs once the prompt shows; the board must show within patience seconds."""
        if by_keyboard:
            self.input.move(0, 0)
        program = Program(self, "program-%d" % (len(self.programs) + 1))
        self.programs.append(program)
        program.start()
        log("started %s (pid %d)" % (program.name, program.process.pid))

        def prompt():
            if not program.running():
                raise TestFailure("the program ended before showing its name prompt")
            for w in self.display.windows():
                if w.name == "Zarvane" and w.width < 600 and w.height < 200:
                    return w
            return None
        window = self.wait_for("the name prompt", prompt, timeout=20)
        if before_typing is not None:
            before_typing(window)
        if not by_keyboard:
            # The name box sits at (5040, 480) twips, 1710 by 600, in the prompt.
            box_x = window.x + (5040 + 855) / TWIPS
            box_y = window.y + (480 + 300) / TWIPS
            self.input.click(box_x, box_y)
        time.sleep(0.2)
        self.input.type_text(name)
        self.input.key("Return")
        main = self.wait_for("the main window after the name", self.main_window, timeout=10)
        self.wait_for("the name prompt to go", lambda: not any(
            w.name == "Zarvane" and w.width < 600 for w in self.display.windows()), timeout=5)

        def geometry():
            # Read afresh: a window manager may still be placing the window.
            return Geometry(self.main_window() or main, self.display.grab())
        self.geometry = self.wait_for("the board with 28 full boneyard slots", geometry, timeout=patience)
        self.geometry.find_cant_play(self.display.grab())
        log("main window %r; play field %r; hand %r" % (main, self.geometry.view,
                                                        self.geometry.players))
        return program

    def menu(self, key):
        """Opens "&Game Conditions" from the keyboard and picks the entry with this access key."""
        w = self.geometry.window
        self.input.move(w.x + w.width // 2, w.y + 60)
        time.sleep(0.1)
        self.input.key(self.words["keys"]["menu"])
        time.sleep(0.4)
        self.input.key(key)

    def file_dialog(self, title, file_name):
        dialog = self.wait_for("the file dialog %r" % title,
                               lambda: next(iter(self.windows("^%s$" % re.escape(title))), None),
                               timeout=10)
        self.input.move(dialog.x + dialog.width // 2, dialog.y + dialog.height // 2)
        time.sleep(0.3)
        self.input.type_text(file_name)
        self.input.key("Return")
        self.wait_for("the file dialog to close",
                      lambda: not self.windows("^%s$" % re.escape(title)), timeout=10)

    def open_saved_fixture(self, name):
        """Puts tests/e2e/data/NAME beside the program and opens it from the menu; its path in
        the data folder."""
        saved = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", name)
        shutil.copy2(saved, os.path.join(self.program_dir, name))
        self.menu(self.words["keys"]["open"])
        self.file_dialog(self.words["open"], name)
        return saved


# ------------------------------------------------------------------------------------------
# The player's hand on the mouse. The keyboard's player (keyboard_e2e.py) does the same with keys.

class MouseActions:
    def __init__(self, s):
        self.s = s

    def slot(self, board, k):
        self.s.click_slot(k)

    def hand(self, board, i):
        self.s.click_hand(i)

    def end(self, board, side):
        self.s.click_field(*(board.left if side == "left" else board.right)[-1].centre())

    def cant_play(self, board):
        self.s.click_cant_play()

    def close_window(self, window):
        """OK on a result window or a message box: Enter, with the pointer over it."""
        self.s.input.move(window.x + window.width // 2, window.y + window.height // 2)
        time.sleep(0.3)
        self.s.input.key("Return")

    def main_window_back(self):
        pass


# ------------------------------------------------------------------------------------------
# The checks every reading of a board in play must pass.

def check_conservation(board, where):
    """Every one of the 28 dominoes is in exactly one place on the screen."""
    seen = [d for d in board.hand if d] + [(d.first, d.second) for d in board.left] + \
        [(d.first, d.second) for d in board.right[1:]]
    normal = [tuple(sorted(d)) for d in seen]
    if len(set(normal)) != len(normal):
        raise TestFailure("%s: a domino shows twice: %s" % (where, board.describe()))
    if len(board.left) < 24 and len(board.right) < 20:
        total = board.boneyard_count() + board.hand_count() + board.backs + board.laid_count()
        if total != 28:
            raise TestFailure("%s: the screen shows %d dominoes, not 28: %s"
                              % (where, total, board.describe()))


# ------------------------------------------------------------------------------------------
# The opening.

def draw_for_who_starts(s, check_refusals=False, act=None):
    """Takes from the boneyard until the draw is decided; returns "player" or "computer"."""
    g = s.geometry
    act = act or MouseActions(s)
    if check_refusals:
        before = s.board()
        # In the gap between two slots, above the slot row and below it: none of these is a slot.
        gap_x = g.bone_left + (75 + 2 * 325 + 250 + 37) / TWIPS
        x20, y = g.slot_centre(20)
        for where, (x, yy) in (("in the gap between slots 3 and 4", (gap_x, y)),
                               ("above the slot row", (x20, g.slot_top - 2)),
                               ("below the slot row", (x20, g.slot_bottom + 2)),
                               ("on the play field", g.view.to_screen(4800, 3800)),
                               ("on the empty hand", g.hand_slot_centre(1))):
            s.input.click(x, yy)
            time.sleep(0.5)
            after = s.board()
            if after.key() != before.key() or after.laid_count() or \
                    grey_fraction(s.quiet_shot(), g.view, 3000, 2000, 3300, 2600) < 0.9:
                s.screenshot("refusal-failed")
                raise TestFailure("a click %s before the draw changed the board: %s"
                                  % (where, after.describe()))
            log("a click %s did nothing, as it should" % where)
    while True:
        before = s.board()
        full = [k for k in range(1, 29) if before.boneyard[k - 1]]
        k = s.rng.choice(full)
        act.slot(before, k)
        log("draw for who plays first: took boneyard slot %d" % k)

        def mine_shown(b):
            return not b.boneyard[k - 1] and \
                grey_fraction(s.quiet_shot(0.15), g.view, 3000, 2000, 3300, 2600) < 0.1
        s.read_when("slot %d to empty and the player's domino to show at (3000, 2000)" % k,
                    mine_shown, timeout=5, quiet=0.15)

        def both_shown():
            shot = s.quiet_shot(0.15)
            if grey_fraction(shot, g.view, 6000, 2000, 6300, 2600) > 0.1:
                return None
            values = []
            for x in (3000, 6000):
                values.append((read_half(shot, g.view, x, 2000, True, "a drawn domino"),
                               read_half(shot, g.view, x, 2300, True, "a drawn domino")))
            board = Board(g, shot)
            return values, board
        (mine, theirs), board = s.wait_for("the computer's domino at (6000, 2000)", both_shown,
                                           timeout=6, interval=0.05)
        s.screenshot("draw-for-first")
        if board.boneyard_count() != before.boneyard_count() - 2:
            raise TestFailure("after both draws the boneyard has %d full slots, not %d"
                              % (board.boneyard_count(), before.boneyard_count() - 2))
        log("player drew %d-%d, computer drew %d-%d" % (mine + theirs))
        if sum(mine) == sum(theirs):
            # A tie: both drawn slots stay empty for the next try.
            s.read_when("the play field to clear after the tie",
                        lambda b: grey_fraction(s.quiet_shot(0.15), g.view, 3000, 2000, 3300,
                                                2600) > 0.9, timeout=6)
            after = s.board(0.8)
            if after.boneyard_count() != before.boneyard_count() - 2:
                raise TestFailure("after a tied draw the boneyard has %d full slots, not %d"
                                  % (after.boneyard_count(), before.boneyard_count() - 2))
            log("tie: drawing again")
            continue
        starter = "player" if sum(mine) > sum(theirs) else "computer"

        # Decided: the play field clears and all 28 return to the boneyard (the computer may
        # already be taking its seven, so they are counted with its backs).
        def dealt_anew(b):
            clear = grey_fraction(s.quiet_shot(0.1), g.view, 3000, 2000, 6300, 2600) > 0.9
            return clear and b.boneyard_count() + b.backs == 28 and b.hand_count() == 0
        s.read_when("the play field to clear and all 28 dominoes to return", dealt_anew,
                    timeout=8, quiet=0.1)
        log("%s starts" % starter)
        return starter


def deal(s, starter, check_refusals=False, act=None):
    """The deal and the set domino; returns the board when the player is to move."""
    act = act or MouseActions(s)
    if starter == "computer":
        b = s.read_when("the computer's seven backs",
                        lambda b: b.backs == 7 and b.boneyard_count() == 21, timeout=15)
        log("the computer drew its seven first")
    for n in range(1, 8):
        before = s.board()
        if before.hand_count() != n - 1:
            raise TestFailure("before deal draw %d the hand shows %d dominoes" % (n, before.hand_count()))
        if check_refusals and n == 2:
            taken = [k for k in range(1, 29) if not before.boneyard[k - 1]]
            s.click_slot(taken[0])
            time.sleep(0.5)
            if s.board().key() != before.key():
                s.screenshot("refusal-failed")
                raise TestFailure("a click on the emptied boneyard slot %d during the deal "
                                  "changed the board" % taken[0])
            log("a click on the emptied slot %d during the deal did nothing" % taken[0])
        full = [k for k in range(1, 29) if before.boneyard[k - 1]]
        k = s.rng.choice(full)
        act.slot(before, k)

        def drawn(b):
            return not b.boneyard[k - 1] and b.hand[n - 1] is not None and b.hand_count() == n
        try:
            after = s.read_when("boneyard slot %d to empty and hand slot %d to show a face" % (k, n),
                                drawn, timeout=5)
        except TestFailure:
            s.screenshot("deal-draw-failed")
            raise
        log("deal draw %d: slot %d gave %d-%d to hand slot %d" % ((n, k) + after.hand[n - 1] + (n,)))
    s.screenshot("dealt")
    if starter == "player":
        b = s.read_when("the computer to draw its seven after the player's",
                        lambda b: b.backs == 7 and b.boneyard_count() == 14, timeout=15)
        if b.laid_count():
            raise TestFailure("a domino is on the play field before the player chose the set domino")
        i = s.rng.randint(1, 7)
        chosen = b.hand[i - 1]
        act.hand(b, i)
        log("chose hand slot %d (%d-%d) as the set domino" % ((i,) + chosen))
        b = s.read_when("the set domino on the play field",
                        lambda b: b.laid_count() >= 1 and b.hand[i - 1] is None, timeout=5)
        first = b.left[0]
        if (first.first, first.second) != chosen:
            raise TestFailure("the set domino shows %d-%d, the player chose %d-%d"
                              % ((first.first, first.second) + chosen))
        if await_computer(s, 1)[0] == "over":
            raise TestFailure("the game ended right after the set domino")
    else:
        b = s.read_when("the computer's set domino",
                        lambda b: b.laid_count() == 1 and b.backs == 6, timeout=10)
        log("the computer set %d-%d" % (b.left[0].first, b.left[0].second))
    b = s.board()
    check_conservation(b, "after the set domino")
    return b


# ------------------------------------------------------------------------------------------
# Play.

def await_computer(s, laid_before):
    """Waits until the computer has answered: a domino more on the field, a long quiet spell
    (it drew and passed, or passed), or a result window. Gives the outcome and the board read
    last (None when none could be read)."""
    deadline = time.monotonic() + 60
    last = None
    board = None
    since = time.monotonic()
    while time.monotonic() < deadline:
        if s.result_window() or s.main_window() is None:
            return "over", board
        if s.windows(s.words["limit"]):
            return "limit", board
        shot = s.grab_board_area()
        if last is None or shot.bgrx != last.bgrx:
            last, since = shot, time.monotonic()
        quiet = time.monotonic() - since
        if quiet >= 0.4 and s.main_window() is not None:
            try:
                board = Board(s.geometry, shot)
                if board.laid_count() > laid_before:
                    return "moved", board
            except TestFailure:
                pass
        if quiet >= IDLE_QUIET:
            return "quiet", board
        time.sleep(0.1)
    raise TestFailure("the computer's move never ended")


def dismiss_limit_box(s, act):
    boxes = s.windows(s.words["limit"])
    if not boxes:
        return False
    box = boxes[0]
    log("message box %r: pressing OK" % box.name)
    act.close_window(box)
    s.wait_for("the message box to close", lambda: not s.windows(re.escape(box.name)), timeout=5)
    return True


class Player:
    """Plays the player's side by what the screen shows."""

    def __init__(self, s, check_refusals=False, act=None, choose=None):
        self.s = s
        self.act = act or MouseActions(s)
        # Which of the dominoes that fit to lay, and where: the first one by default.
        self.choose = choose or (lambda board, playable: playable[0])
        # What the player has done that took effect: "left", "right", "draw", "pass".
        self.seen = set()
        self.refusals_left = {"draw while playable", "pass while the boneyard is full",
                              "wrong end"} if check_refusals else set()
        self.turns = 0
        self.last_board = None

    def result_soon(self, timeout):
        try:
            return self.s.wait_for("a result window", self.s.result_window, timeout=timeout)
        except TestFailure:
            return None

    def check_refusal(self, what, act, board):
        s = self.s
        act()
        if what == "pass while the boneyard is full":
            outcome, _ = await_computer(s, board.laid_count())
            if outcome != "quiet":
                raise TestFailure("Can't Play with dominoes in the boneyard led to: %s" % outcome)
        else:
            time.sleep(0.6)
        after = s.board()
        if after.key() != board.key():
            s.screenshot("refusal-failed")
            raise TestFailure("%s changed the board:\nbefore %s\nafter  %s"
                              % (what, board.describe(), after.describe()))
        log("refused, as it should be: %s" % what)

    def attempt(self, what, act, took_effect, board, timeout):
        """Acts and waits for the effect. An action that shows none is tried once more after the
        game has been quiet for a while (the computer may not have been done), unless the board
        has changed meanwhile, when the turn is planned again. Returns the board after the
        effect, or None to plan again."""
        s = self.s
        for tries in (1, 2):
            act()
            try:
                return s.read_when(what, took_effect, timeout=timeout, quiet=0.25)
            except TestFailure:
                if s.result_window() or s.main_window() is None or s.windows(s.words["limit"]):
                    return None
                s.quiet_shot(IDLE_QUIET, timeout=30)
                again = s.board()
                if took_effect(again):
                    return again
                if again.key() != board.key():
                    log("the board changed under the attempt; planning again")
                    return None
                if tries == 2:
                    s.screenshot("no-effect")
                    raise TestFailure("timed out waiting for %s (tried twice); board: %s"
                                      % (what, again.describe()))
                log("no effect yet; trying once more: %s" % what)

    def turn(self):
        """One action of the player's; returns the result window when the game has ended."""
        s = self.s
        self.turns += 1
        window = s.result_window()
        if window:
            return window
        if dismiss_limit_box(s, self.act):
            s.quiet_shot(IDLE_QUIET, timeout=30)
            return None
        try:
            b = s.board()
        except MainWindowGone:
            window = self.result_soon(8)
            if window:
                return window
            raise TestFailure("the main window was hidden, but no result window came")
        except TestFailure:
            if s.windows(s.words["limit"]) or s.result_window():
                return None
            raise
        self.last_board = b
        check_conservation(b, "turn %d" % self.turns)
        if b.hand_count() == 0 or b.backs == 0:
            window = self.result_soon(8)
            if window:
                return window
            raise TestFailure("a hand is empty but no result window came: %s" % b.describe())
        left_open, right_open = b.open_ends()
        playable = [(i, d) for i, d in enumerate(b.hand, 1)
                    if d and (left_open in d or right_open in d)]
        log("turn %d: %s; open ends %d and %d" % (self.turns, b.describe(), left_open, right_open))
        if self.turns % 8 == 0:
            s.screenshot("turn-%d" % self.turns)

        if self.refusals_left and playable and b.boneyard_count():
            s.quiet_shot(IDLE_QUIET, timeout=30)
            b = s.board()
        if playable and b.boneyard_count() and "draw while playable" in self.refusals_left:
            k = next(k for k in range(1, 29) if b.boneyard[k - 1])
            self.check_refusal("taking boneyard slot %d while a domino fits" % k,
                               lambda: self.act.slot(b, k), b)
            self.refusals_left.discard("draw while playable")
            return None
        if playable and b.boneyard_count() and "pass while the boneyard is full" in self.refusals_left:
            self.check_refusal("pass while the boneyard is full", lambda: self.act.cant_play(b), b)
            self.refusals_left.discard("pass while the boneyard is full")
            return None
        unplayable = [(i, d) for i, d in enumerate(b.hand, 1)
                      if d and left_open not in d and right_open not in d]
        if unplayable and len(b.left) > 1 and len(b.right) > 1 and "wrong end" in self.refusals_left:
            i, _ = unplayable[0]

            def wrong():
                self.act.hand(b, i)
                self.act.end(b, "right")
            self.check_refusal("a domino matching neither end, laid on an end", wrong, b)
            self.refusals_left.discard("wrong end")
            return None

        if playable:
            i, (a, c), side = self.choose(b, [(i, d, side) for i, d in playable
                                             for side, value in (("left", left_open),
                                                                 ("right", right_open))
                                             if value in d])
            chain_before = len(b.left if side == "left" else b.right)

            def lay():
                self.act.hand(b, i)
                self.act.end(b, side)
                log("laid %d-%d from hand slot %d on the %s end (%d)"
                    % (a, c, i, side, left_open if side == "left" else right_open))

            def laid(after):
                chain = after.left if side == "left" else after.right
                return after.hand[i - 1] is None and len(chain) == chain_before + 1
            after = self.attempt("%d-%d to leave hand slot %d for the %s chain" % (a, c, i, side),
                                 lay, laid, b, timeout=6)
            if after is None:
                return None
            self.last_board = after
            new = (after.left if side == "left" else after.right)[chain_before]
            if sorted((new.first, new.second)) != sorted((a, c)):
                raise TestFailure("the %s chain got %s, the player laid %d-%d" % (side, new, a, c))
            self.seen.add(side)
            outcome, seen = await_computer(s, b.laid_count() + 1)
        elif b.boneyard_count():
            k = next(k for k in range(1, 29) if b.boneyard[k - 1])
            # A drawn domino takes the hand's first empty slot: an emptied one, or a new one.
            into = b.hand.index(None) + 1

            def draw():
                self.act.slot(b, k)
                log("nothing fits: drew from boneyard slot %d into hand slot %d" % (k, into))

            def drawn(after):
                return not after.boneyard[k - 1] and after.hand_count() == b.hand_count() + 1 \
                    and after.hand[into - 1] is not None
            if self.attempt("boneyard slot %d to move into hand slot %d" % (k, into), draw, drawn, b,
                            timeout=5) is not None:
                self.seen.add("draw")
            return None
        else:
            self.act.cant_play(b)
            log("nothing fits and the boneyard is empty: Can't Play")
            outcome, seen = await_computer(s, b.laid_count())
            # A pass the game took: the computer answered, or the game ended blocked.
            if outcome in ("moved", "over"):
                self.seen.add("pass")
        if seen is not None and s.main_window() is not None:
            self.last_board = seen
        if outcome == "over":
            return self.result_soon(8)
        return None


def play_to_the_end(player, max_turns=150):
    """Plays until a result window shows; returns the last board seen before it."""
    while player.turns < max_turns:
        if player.turn():
            return player.last_board
    raise TestFailure("no result after %d turns" % max_turns)


def finish_game(s, name, last_board, act=None):
    """Checks the result window against the last board seen, presses OK and checks the board
    that the next game starts from."""
    act = act or MouseActions(s)
    window = s.result_window()
    s.screenshot("result")
    log("result window: %r" % window.name)
    if s.main_window():
        raise TestFailure("the main window is still shown under the result window")
    words = s.words
    if window.name == words["winner"]:
        if last_board.hand_count() > 1:
            raise TestFailure("W I N N E R with %d dominoes in the player's hand"
                              % last_board.hand_count())
    elif window.name == words["lost"]:
        if last_board.backs > 1:
            raise TestFailure("You Lost while the computer had %d dominoes" % last_board.backs)
    else:
        if name not in window.name:
            raise TestFailure("result %r does not name the player %r" % (window.name, name))
        if last_board.boneyard_count():
            raise TestFailure("a blocked game with %d dominoes in the boneyard"
                              % last_board.boneyard_count())
        tie = words["tie"].search(window.name)
        if tie:
            total = sum(a + b for a, b in (d for d in last_board.hand if d))
            if int(tie.group(1)) != total:
                raise TestFailure("tie announced with %s, the player's hand holds %d pips"
                                  % (tie.group(1), total))
    act.close_window(window)
    s.wait_for("the result window to close", lambda: not s.result_window(), timeout=5)
    s.wait_for("the main window to come back", s.main_window, timeout=5)
    act.main_window_back()
    fresh = s.read_when("a fresh board: 28 in the boneyard, nothing else",
                        lambda b: b.boneyard_count() == 28 and b.hand_count() == 0 and
                        b.backs == 0 and b.laid_count() == 0, timeout=5)
    s.screenshot("after-result")
    return fresh


def read_saved_game(path):
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    if not text.endswith("\r\n"):
        raise TestFailure("the saved game does not end with CR LF")
    lines = text[:-2].split("\r\n")

    def items(line, count):
        zones = [line[14 * i:14 * (i + 1)] for i in range(count - 1)] + [line[14 * (count - 1):]]
        return [z.strip() for z in zones]
    head = items(lines[0], 8)
    status, name = int(head[0]), head[1]
    player_rows, computer_rows, left_rows, right_rows = (int(v) for v in head[2:6])
    expected = 4 + player_rows + computer_rows + 28 + left_rows + right_rows
    if len(lines) != expected:
        raise TestFailure("the saved game has %d lines; its counts call for %d" % (len(lines), expected))
    at = 4

    def table(rows, columns):
        nonlocal at
        out = [tuple(int(float(v)) for v in items(lines[at + r], columns)) for r in range(rows)]
        at += rows
        return out
    hand = table(player_rows, 2)
    computer = table(computer_rows, 2)
    boneyard = table(28, 2)
    left = table(left_rows, 7)
    right = table(right_rows, 7)
    return dict(status=status, name=name, hand=hand, computer=computer, boneyard=boneyard,
                left=left, right=right, lines=len(lines))


class Skipped(Exception):
    """The test cannot be tried on this machine; it says why."""


SKIPPED = 77  # ctest's SKIP_RETURN_CODE for these tests


def main(tests, extra_tools=None):
    """Runs the test named on the command line, one of `tests` (name: function of a Session);
    `extra_tools` names the programs a test needs beyond the X server's tools."""
    script_doc = sys.modules["__main__"].__doc__ or ""
    parser = argparse.ArgumentParser(description=script_doc.split("\n")[0])
    parser.add_argument("test", choices=sorted(tests))
    parser.add_argument("--program", required=True, help="the built zarvane program")
    parser.add_argument("--artifacts", default=None, help="folder for screenshots and logs")
    parser.add_argument("--seed", type=int, default=None, help="seed of the test's own choices")
    parser.add_argument("--time-limit", type=float, default=240, help="seconds before giving up")
    parser.add_argument("--in-place", action="store_true",
                        help="run the program where it is (an installed tree) instead of a copy")
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1 << 30)
    if args.artifacts is None:
        args.artifacts = os.path.join(os.getcwd(), "e2e-" + args.test)
    if not os.access(args.program, os.X_OK):
        print("FAIL: no program at %s" % args.program)
        return 1

    arm_time_limit(args.time_limit)

    session = None
    try:
        require_tools("Xvfb", "xdotool", "xdpyinfo", *(extra_tools or {}).get(args.test, ()))
        session = Session(args)
        tests[args.test](session)
        log("PASS %s" % args.test)
        return 0
    except Skipped as why:
        print("SKIPPED %s: %s" % (args.test, why), flush=True)
        return SKIPPED
    except (TestFailure, TimedOut) as failure:
        print("FAIL %s: %s" % (args.test, failure), flush=True)
        if session is not None and session.display is not None:
            try:
                print("screenshot: %s" % session.screenshot("failure"))
            except Exception as error:  # the screen may be gone with the server
                print("no screenshot: %s" % error)
        print("seed %s; artifacts in %s" % (args.seed, args.artifacts))
        return 1
    finally:
        signal.alarm(0)
        if session is not None:
            session.close()
