#!/usr/bin/env python3
"""End-to-end tests of the real zarvane program on a private Xvfb, driven with xdotool.

    zarvane_e2e.py TEST --program build/zarvane [--artifacts DIR] [--seed N]

TEST is one of: opening, whole-game, save-and-open, session-end, day-recorded, long-history,
window-identity, stop-signals. Each test starts its own X server, runs a copy of the program (with
its help document) in a temporary folder, so that saved games and history land there, reads the
board off the screen and checks every step. It exits 0 when every check holds, 1 with a message
(and screenshots in the artifacts folder) when one fails.
"""

import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import time

# Nothing is left behind in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from board import Board  # noqa: E402
from e2e_support import (IDLE_QUIET, MONTHS, OPEN_TITLE, SAVE_TITLE, MainWindowGone, MouseActions,  # noqa: E402
                         Player, Skipped, deal, draw_for_who_starts, finish_game, locale_available, log, main,
                         play_to_the_end, read_saved_game)
from xsession import TestFailure  # noqa: E402


# ------------------------------------------------------------------------------------------
# Tests.

def test_opening(s):
    s.start_program("tester")
    s.screenshot("start")
    b = s.board()
    if b.boneyard_count() != 28 or b.hand_count() or b.backs or b.laid_count():
        raise TestFailure("the first board is not 28 boneyard slots alone: %s" % b.describe())
    starter = draw_for_who_starts(s, check_refusals=True)
    b = deal(s, starter, check_refusals=True)
    s.screenshot("set-domino")
    log("after the opening: %s" % b.describe())
    if b.hand_count() + b.backs + b.laid_count() + b.boneyard_count() != 28:
        raise TestFailure("dominoes lost in the opening: %s" % b.describe())
    # One move of the player's and the computer's answer.
    player = Player(s)
    while player.turns < 12:
        before = s.board()
        if player.turn():
            break
        if s.board().laid_count() > before.laid_count():
            break
    else:
        raise TestFailure("the player's first move never laid a domino")


def test_whole_game(s):
    name = "tESTer"  # the name entry makes it Tester
    s.start_program(name)
    starter = draw_for_who_starts(s)
    deal(s, starter)
    player = Player(s, check_refusals=True)
    finish_game(s, "Tester", play_to_the_end(player))
    if player.refusals_left - {"wrong end"}:
        log("note: this game gave no chance to check %s" % sorted(player.refusals_left))
    # The next game opens with the draw for who plays first again.
    starter = draw_for_who_starts(s)
    log("the next game opened; %s starts" % starter)




def compare_areas(s, before, after, label):
    g = s.geometry
    areas = {"play field": g.view.rect(), "hand": g.hand_band(), "boneyard": g.boneyard_band(),
             "computer's hand": g.computers}
    for what, rect in areas.items():
        if before.region(*rect) != after.region(*rect):
            x, y, w, h = (int(v) for v in rect)
            differing = [(px, py) for py in range(y, y + h) for px in range(x, x + w)
                         if before.pixel(px, py) != after.pixel(px, py)]
            xs = [p[0] for p in differing]
            ys = [p[1] for p in differing]
            raise TestFailure("%s: the %s differs in %d pixels, within x %d..%d, y %d..%d"
                              % (label, what, len(differing), min(xs), max(xs), min(ys), max(ys)))
        log("%s: the %s is pixel for pixel the same" % (label, what))


def gap_before_a_full_slot(slots):
    return any(not slots[i] and any(slots[i + 1:]) for i in range(len(slots) - 1))


def worth_saving(b):
    """A board whose reopening shows something: a line of play with turns in it, and both
    hands with an emptied slot before a full one."""
    return b.laid_count() >= 5 and b.hand_count() > 1 and b.backs > 1 and \
        gap_before_a_full_slot(b.hand) and gap_before_a_full_slot(b.computer)


def test_save_and_open(s):
    program = s.start_program("Saver")
    # Play until such a board comes up; a game that ends before it is followed by another.
    while True:
        starter = draw_for_who_starts(s)
        deal(s, starter)
        player = Player(s)
        while True:
            try:
                if worth_saving(s.board()):
                    window = None
                    break
            except MainWindowGone:
                pass  # the game has just ended: the turn below meets the result window
            window = player.turn()
            if window:
                break
        if window is None:
            break
        log("the game ended before a board worth saving came up; playing another")
        finish_game(s, "Saver", player.last_board)
    s.park_pointer()
    saved_shot = s.quiet_shot(IDLE_QUIET)
    saved = Board(s.geometry, saved_shot)
    s.screenshot("before-save")
    log("saving: %s" % saved.describe())

    s.menu("s")
    s.file_dialog(SAVE_TITLE, "midgame")
    path = os.path.join(s.program_dir, "midgame.txt")
    s.wait_for("the saved file %s" % path, lambda: os.path.exists(path), timeout=5)
    shutil.copy2(path, s.artifacts)
    record = read_saved_game(path)
    if record["status"] != 3 or record["name"] != "Saver":
        raise TestFailure("the saved game starts with status %d and name %r"
                          % (record["status"], record["name"]))
    on_screen = [d if d else (7, 7) for d in saved.hand][:len(record["hand"])]
    if record["hand"] != on_screen or any(saved.hand[len(record["hand"]):]):
        raise TestFailure("saved hand %s, screen %s" % (record["hand"], saved.hand))
    rows = len(record["computer"])
    if [r[0] < 7 for r in record["computer"]] != saved.computer[:rows] or any(saved.computer[rows:]):
        raise TestFailure("saved computer's hand %s, screen %s" % (record["computer"], saved.computer))
    if [r[0] < 7 for r in record["boneyard"]] != saved.boneyard:
        raise TestFailure("saved boneyard %s, screen %s" % (record["boneyard"], saved.boneyard))
    for side, rows, chain in (("left", record["left"], saved.left), ("right", record["right"], saved.right)):
        if [r[2] for r in rows] != [d.open_value for d in chain]:
            raise TestFailure("saved %s chain ends %s, screen %s" % (side, rows, chain))
    log("the file's %d lines hold the board on the screen" % record["lines"])
    after_save = s.quiet_shot(0.3)
    compare_areas(s, saved_shot, after_save, "after the save")

    s.menu("q")
    s.wait_for("the program to end after Quit", lambda: not program.running(), timeout=10)
    if program.process.returncode != 0:
        raise TestFailure("Quit ended the program with exit status %d" % program.process.returncode)
    log("Quit ended the program")
    if s.display.windows():
        raise TestFailure("windows are left after Quit: %s" % s.display.windows())

    s.start_program("Other")
    s.park_pointer()
    s.menu("o")
    s.file_dialog(OPEN_TITLE, "midgame.txt")
    s.park_pointer()
    opened_shot = s.quiet_shot(1.0)
    s.screenshot("after-open")
    opened = Board(s.geometry, opened_shot)
    if opened.key() != saved.key():
        raise TestFailure("the opened board differs:\nsaved  %s\nopened %s"
                          % (saved.describe(), opened.describe()))
    log("the opened board reads the same: %s" % opened.describe())
    compare_areas(s, saved_shot, opened_shot, "after the open")

    # The game goes on from there: a move of the player's lands where the rebuilt chain ends
    # lie, and the computer answers it.
    player = Player(s)
    while True:
        if player.turn():
            finish_game(s, "Saver", player.last_board)
            break
        try:
            if s.board().laid_count() >= opened.laid_count() + 2:
                log("the reopened game goes on: %s" % s.board().describe())
                break
        except MainWindowGone:
            pass


def test_session_end(s):
    """The desktop session ends under the game: its display goes away. The history is recorded as
    Quit records it, and the program ends."""
    program = s.start_program("Ann")
    name = read_saved_game(s.open_saved_fixture("recording.txt"))["name"]
    s.read_when("the opened game", lambda b: b.laid_count() > 1, timeout=10)
    # A saved game that records the history; the player's file holds one date in two lines,
    # which Quit always merges into one.
    history = os.path.join(s.program_dir, name + ".tot")
    with open(history, "wb") as f:
        f.write(b"1/1/2020       1             0 \r\n1/1/2020       2             3 \r\n")
    s.display.close()
    s.display = None
    s.server.stop()
    log("the X server is gone")
    s.wait_for("the program to end with its display", lambda: not program.running(), timeout=10)
    with open(history, "rb") as f:
        recorded = f.read()
    if recorded != b"1/1/2020       3             3 \r\n":
        raise TestFailure("the history after the session's end is %r, not what Quit writes" % recorded)
    if program.process.returncode != 0:
        raise TestFailure("the program ended with exit status %d" % program.process.returncode)
    log("the history was recorded as Quit records it, and the program ended")


def win_a_game(s):
    """Starts the program, opens a saved game that records the history, one domino from a win, and
    wins it: the program then has a day to record. Returns the program and the player's name."""
    program = s.start_program("Ann")
    name = read_saved_game(s.open_saved_fixture("one-to-win.txt"))["name"]
    b = s.read_when("the opened game, one domino from a win",
                    lambda b: b.hand_count() == 1 and b.laid_count() > 1, timeout=10)
    left_open, right_open = b.open_ends()
    i, last = next((i, d) for i, d in enumerate(b.hand, 1) if d)
    side = "left" if left_open in last else "right"
    act = MouseActions(s)
    act.hand(b, i)
    act.end(b, side)
    log("laid %d-%d on the %s end" % (last[0], last[1], side))
    window = s.wait_for("the result window", s.result_window, timeout=15)
    if window.name != "W I N N E R":
        raise TestFailure("the result is %r, not a win" % window.name)
    act.close_window(window)
    s.wait_for("the main window to come back", s.main_window, timeout=5)
    return program, name


# Seconds from a stop signal to the program's end, whatever becomes of the recording (the
# program's kStopBound).
STOP_BOUND = 10


def test_stop_signals(s):
    """TERM, HUP or INT with the window up, after a win: the program ends within its bound whether
    the day can be recorded or not. What it could not record is said on its standard error, once,
    and no box comes up to wait for the player; signals that come while it records start nothing
    more, and a day recorded late is recorded once."""
    cases = (
        # (what, the problem told, or None when the day is recorded; the signals, at seconds
        # after the first; seconds after which the history's lock is let go, or None)
        ("the history is a folder", "it is a folder, not a file", (("TERM", 0),), None),
        ("another copy holds the history's lock throughout",
         "another copy of the game holds it locked and has given no sign of work for 5 seconds",
         (("TERM", 0), ("TERM", 1), ("HUP", 2), ("INT", 3)), None),
        ("another copy holds the history's lock for two seconds", None,
         (("HUP", 0), ("TERM", 1)), 2),
    )
    for what, problem, signals, release in cases:
        log("-- %s" % what)
        program, name = win_a_game(s)
        history = os.path.join(s.program_dir, name + ".tot")
        lock_file = os.path.join(s.program_dir, "." + name + ".tot.lock")
        for path in (history, lock_file):
            if os.path.isdir(path):
                os.rmdir(path)
            elif os.path.exists(path):
                os.remove(path)
        lock = None
        if problem and "folder" in problem:
            os.mkdir(history)
        else:
            lock = os.open(lock_file, os.O_RDWR | os.O_CREAT, 0o600)
            fcntl.flock(lock, fcntl.LOCK_EX)
        log_path = os.path.join(s.artifacts, "%s.log" % program.name)
        told_before = open(log_path, "rb").read()
        pending = sorted(signals, key=lambda sent: sent[1])
        boxes = set()
        start = time.monotonic()
        try:
            while program.running() and time.monotonic() - start < STOP_BOUND + 3:
                now = time.monotonic() - start
                while pending and pending[0][1] <= now and program.running():
                    os.kill(program.process.pid, getattr(signal, "SIG" + pending.pop(0)[0]))
                if lock is not None and release is not None and now >= release:
                    os.close(lock)
                    lock = None
                boxes.update(w.name for w in s.windows() if w.name != "Zarvane")
                time.sleep(0.05)
        finally:
            if lock is not None:
                os.close(lock)
        took = time.monotonic() - start
        if program.running():
            s.screenshot("still-running")
            raise TestFailure("%s: the program had not ended %.0fs after the stop signal; on the "
                              "screen: %s" % (what, took, ", ".join(sorted(boxes)) or "no box"))
        if boxes:
            raise TestFailure("%s: windows came up after the stop signal: %s"
                              % (what, ", ".join(sorted(boxes))))
        said = open(log_path, "rb").read()[len(told_before):].decode(errors="replace")
        log("%s: ended after %.1fs with status %d; it said %r"
            % (what, took, program.process.returncode, said))
        if took > STOP_BOUND:
            raise TestFailure("%s: the program took %.1fs to end" % (what, took))
        if program.process.returncode != 0:
            raise TestFailure("%s: the program ended with status %d"
                              % (what, program.process.returncode))
        if problem:
            told = "Today's games could not be recorded in %s: %s." % (history, problem)
            if said.count(told) != 1:
                raise TestFailure("%s: standard error does not say %r once: %r" % (what, told, said))
        else:
            with open(history, "rb") as f:
                recorded = f.read()
            today = time.localtime()
            expected = ("%d-%s-%d" % (today.tm_mday, MONTHS[today.tm_mon - 1], today.tm_year)).ljust(14)
            expected = ((expected + " 1").ljust(28) + " 0 \r\n").encode("ascii")
            if recorded != expected:
                raise TestFailure("%s: the history is %r, not %r" % (what, recorded, expected))
            if said.strip():
                raise TestFailure("%s: the program said %r" % (what, said))


def test_day_recorded(s):
    """A win under a locale with digits of its own (Persian), then the display goes away under the
    game: the day is recorded, in the game's own date form, and the program ends."""
    locale_name = "fa_IR.UTF-8"
    if not locale_available(locale_name):
        raise Skipped("the locale %s is not installed and cannot be generated here (it needs the "
                      "locales package and root)" % locale_name)
    s.program_env.update(LC_ALL=locale_name, LANG=locale_name)
    program, name = win_a_game(s)
    # The day the game was counted, as the program's clock saw it.
    today = time.localtime()
    s.display.close()
    s.display = None
    s.server.stop()
    log("the X server is gone")
    s.wait_for("the program to end with its display", lambda: not program.running(), timeout=15)
    with open(os.path.join(s.program_dir, name + ".tot"), "rb") as f:
        recorded = f.read()
    expected = ("%d-%s-%d" % (today.tm_mday, MONTHS[today.tm_mon - 1], today.tm_year)).ljust(14)
    expected = (expected + " 1").ljust(28) + " 0 \r\n"
    if recorded != expected.encode("ascii"):
        raise TestFailure("the history after the win is %r, not %r" % (recorded, expected))
    log("the day was recorded as %r" % recorded)


def test_long_history(s):
    """Game History of a player with a thousand days recorded: the box, its newest days and its OK
    button stay on the screen, and OK closes it."""
    name = "Ann"  # the name in the game opened below
    with open(os.path.join(s.program_dir, name + ".tot"), "wb") as f:
        for day in range(1000):
            date = "%d-%s-%d" % (day % 28 + 1, MONTHS[day // 28 % 12], 1990 + day // 336)
            f.write(((date.ljust(14) + " %d" % (day + 1)).ljust(28) + " 1 \r\n").encode("ascii"))
    s.start_program(name)
    # The game menus are greyed until a game is under way: one is opened.
    s.open_saved_fixture("one-to-win.txt")
    s.read_when("the opened game", lambda b: b.laid_count() > 1, timeout=10)
    s.menu("h")
    title = "^%s's Game History\\.\\.$" % name
    box = s.wait_for("the Game History box", lambda: next(iter(s.windows(title)), None), timeout=10)
    shot = s.screenshot("history")
    width, height = s.display.grab().width, s.display.grab().height
    log("Game History box %r on a screen of %dx%d (%s)" % (box, width, height, shot))
    if box.y < 0 or box.y + box.height > height or box.x < 0 or box.x + box.width > width:
        raise TestFailure("the Game History box %r does not fit on the %dx%d screen" % (box, width, height))
    MouseActions(s).close_window(box)
    s.wait_for("OK to close the Game History box", lambda: not s.windows(title), timeout=5)


# ------------------------------------------------------------------------------------------
# The windows as a desktop knows them: by their icon and their class.

DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                             "io.github.zarvane.zarvane.desktop")


def xprop(s, wid, *args):
    result = subprocess.run(["xprop", "-id", str(wid)] + list(args), env=dict(os.environ, DISPLAY=s.server.display),
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=20)
    if result.returncode != 0:
        raise TestFailure("xprop %s failed: %s" % (" ".join(args), result.stderr.decode().strip()))
    return result.stdout.decode()


def window_icons(s, wid):
    """The pictures of _NET_WM_ICON by size, each a list of ARGB pixels."""
    # xprop reads 250000 bytes of a property unless told: the 256-pixel picture alone is 262144.
    text = xprop(s, wid, "-len", str(4 << 20), "-notype", "-f", "_NET_WM_ICON", "32c", "=$0+\n", "_NET_WM_ICON")
    if "=" not in text or "not found" in text or "no such atom" in text:
        raise TestFailure("the window 0x%x has no _NET_WM_ICON: %r" % (wid, text.strip()))
    numbers = [int(n) for n in re.findall(r"\d+", text.split("=", 1)[1])]
    icons, at = {}, 0
    while at + 2 <= len(numbers):
        width, height = numbers[at], numbers[at + 1]
        pixels = numbers[at + 2:at + 2 + width * height]
        if width <= 0 or height <= 0 or len(pixels) != width * height:
            raise TestFailure("_NET_WM_ICON of 0x%x is damaged at %d" % (wid, at))
        icons[width] = pixels
        at += 2 + width * height
    return icons


def brightness(argb):
    return ((argb >> 16) & 0xFF) * 0.299 + ((argb >> 8) & 0xFF) * 0.587 + (argb & 0xFF) * 0.114


def describe_icon(pixels):
    """How many of the icon's opaque pixels are dark, light and between: the dominoes' faces, pips
    and edges."""
    opaque = [p for p in pixels if (p >> 24) >= 0xC0]
    return {"opaque": len(opaque), "dark": sum(1 for p in opaque if brightness(p) < 40),
            "light": sum(1 for p in opaque if brightness(p) > 200)}


def check_identity(s, window, what):
    """The window carries the game's icon at the usual sizes and the class its desktop entry names."""
    icons = window_icons(s, window.id)
    for size in (16, 32, 48, 256):
        if size not in icons:
            raise TestFailure("the %s has no %d-pixel icon, only %s" % (what, size, sorted(icons)))
        looks = describe_icon(icons[size])
        # Black faces, white pips: a picture, not a blank or a generic square.
        if looks["dark"] < size * size // 10 or looks["light"] < 3 or looks["opaque"] > size * size * 0.8:
            raise TestFailure("the %s's %d-pixel icon is not the game's dominoes: %s" % (what, size, looks))
    wm_class = re.findall(r'"([^"]*)"', xprop(s, window.id, "WM_CLASS"))
    if len(wm_class) != 2:
        raise TestFailure("the %s's WM_CLASS is %r" % (what, wm_class))
    log("%s: icons %s, WM_CLASS %s" % (what, sorted(icons), wm_class))
    return icons, wm_class


def desktop_entry():
    with open(DESKTOP_ENTRY, encoding="utf-8") as f:
        return dict(line.strip().split("=", 1) for line in f if "=" in line and not line.startswith("#"))


def test_window_identity(s):
    """Every window has the game's icon and the class the desktop entry ties to it."""
    entry = desktop_entry()
    startup_class = entry.get("StartupWMClass")
    if not startup_class:
        raise TestFailure("the desktop entry names no StartupWMClass")
    seen = {}

    def at_prompt(window):
        seen["name prompt"] = check_identity(s, window, "name prompt")
    s.start_program("Iris", before_typing=at_prompt)
    seen["main window"] = check_identity(s, s.main_window(), "main window")

    s.input.key("alt+h")
    time.sleep(0.3)
    s.input.key("c")
    help_window = s.wait_for("the help window", lambda: (s.windows("^Zarvane Help$") or [None])[0], timeout=10)
    seen["help window"] = check_identity(s, help_window, "help window")
    s.input.key("Escape")
    s.wait_for("the help window to close", lambda: not s.windows("^Zarvane Help$"), timeout=10)

    s.input.key("alt+g")
    time.sleep(0.3)
    s.input.key("o")
    dialog = s.wait_for("the file dialog", lambda: (s.windows("^%s$" % OPEN_TITLE) or [None])[0], timeout=10)
    seen["file dialog"] = check_identity(s, dialog, "file dialog")
    s.input.key("Escape")
    s.wait_for("the file dialog to close", lambda: not s.windows("^%s$" % OPEN_TITLE), timeout=10)

    first_icons = seen["name prompt"][0]
    for what, (icons, wm_class) in seen.items():
        if icons != first_icons:
            raise TestFailure("the %s's icon differs from the name prompt's" % what)
        # A desktop ties a window to its entry by the class, the second field of WM_CLASS.
        if wm_class[1] != startup_class:
            raise TestFailure("the %s's WM_CLASS %s does not match the entry's StartupWMClass=%s"
                              % (what, wm_class, startup_class))
    # What else Qt tells of the entry on X11 (Qt 6.4 tells nothing more).
    gtk_id = xprop(s, s.main_window().id, "_GTK_APPLICATION_ID")
    kde_file = xprop(s, s.main_window().id, "_KDE_NET_WM_DESKTOP_FILE")
    log("_GTK_APPLICATION_ID: %s; _KDE_NET_WM_DESKTOP_FILE: %s" % (gtk_id.strip(), kde_file.strip()))
    s.screenshot("identity")


TESTS = {"opening": test_opening, "whole-game": test_whole_game, "save-and-open": test_save_and_open,
         "session-end": test_session_end, "day-recorded": test_day_recorded,
         "stop-signals": test_stop_signals,
         "long-history": test_long_history, "window-identity": test_window_identity}



if __name__ == "__main__":
    sys.exit(main(TESTS, extra_tools={"window-identity": ("xprop",)}))
