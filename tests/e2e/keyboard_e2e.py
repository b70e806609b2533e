#!/usr/bin/env python3
"""End-to-end tests of the game from the keyboard and through a screen reader's eyes.

    keyboard_e2e.py TEST --program build/zarvane [--artifacts DIR] [--seed N]

TEST is one of:
  keyboard-game  the game with the keyboard alone, the pointer kept off every window: the name, the
                 draw for who plays first, the deal, the set domino (Restart The Game until the
                 player starts), moves on both ends and the result window's OK in a whole game;
                 then a saved game's end in which nothing fits, for drawing and Can't Play. Every
                 step is checked on the screen.
  spanish-game, arabic-game
                 the game in Spanish (LANGUAGE=es) or in Arabic (LANGUAGE=ar, right to left) by
                 keyboard: a whole game to its result window, the playing conditions and a game
                 under way saved from that language's menu, which the program in English opens as
                 it was; a day of play recorded in that language, whose history is written as in
                 English and opens in English.
  screen-reader  the accessibility tree over AT-SPI (run it under dbus-run-session): a saved game is
                 opened from the keyboard and the tree must agree with the file: its hand, both
                 open ends, the boneyard's full slots, the computer's count and the status bar.
                 What a screen reader speaks is the Orca test's (orca_e2e.py).
  closing-windows
                 on a display without a window manager, every window the game opens over the main
                 window closes from the keyboard: Help (Escape, and its Close button by Alt+C), the
                 file dialogs, About, the playing conditions, Game History's message box and the
                 result window (Escape each), and the keyboard is the main window's again after
                 each: the next window is opened by its keys.
  installed-help a program run where it was installed (with --in-place) shows its help document,
                 with its pictures, from the install's data folder.
"""

import os
import re
import shutil
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from board import LIGHT_GREY  # noqa: E402
from e2e_support import (MONTHS, OPEN_TITLE, SAVE_TITLE, MouseActions, Player, deal,  # noqa: E402
                         draw_for_who_starts, finish_game, log, main, play_to_the_end, read_saved_game)
from xsession import TestFailure  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
MIDGAME = os.path.join(DATA, "midgame.txt")
CANT_PLAY = os.path.join(DATA, "cant-play.txt")


class KeyboardActions:
    """The player's hand on the keyboard. The test keeps track of where the focus is: Tab goes
    round the boneyard, the hand, the play field, Can't Play and the computer's hand; inside an
    area Home goes to the first item and Right to the next one."""

    ORDER = ("boneyard", "hand", "field", "cant play", "computer")

    def __init__(self, s):
        self.s = s
        self.area = "boneyard"  # where the focus is after the name prompt

    def press(self, *keys):
        self.s.input.key(*keys)
        time.sleep(0.05)

    def go(self, area):
        steps = (self.ORDER.index(area) - self.ORDER.index(self.area)) % len(self.ORDER)
        if steps:
            self.press(*(["Tab"] * steps if steps <= 2 else ["shift+Tab"] * (len(self.ORDER) - steps)))
        self.area = area

    def item(self, area, index):
        self.go(area)
        self.press(*(["Home"] + ["Right"] * index))

    def slot(self, board, k):
        full = [n for n in range(1, 29) if board.boneyard[n - 1]]
        self.item("boneyard", full.index(k))
        self.press("Return")
        # A draw on the player's turn (the line of play begun) takes the keyboard to the domino
        # drawn; a refused one leaves it on the boneyard.
        if board.laid_count():
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline:
                if not self.s.board().boneyard[k - 1]:
                    self.area = "hand"
                    break
                time.sleep(0.2)

    def hand(self, board, i):
        # Space is the click on the domino; Enter would lay one that fits a single end.
        held = [n for n in range(1, 19) if board.hand[n - 1]]
        self.item("hand", held.index(i))
        self.press("space")

    def end(self, board, side):
        self.go("field")
        self.press("Home" if side == "left" else "End", "Return")

    def cant_play(self, board):
        self.go("cant play")
        self.press("space")

    def menu(self, key):
        """The "&Game Conditions" menu's entry with this access key."""
        self.press(self.s.words["keys"]["menu"])
        time.sleep(0.4)
        self.press(key)

    def close_window(self, window):
        # The window has the focus: Enter is its OK.
        self.press("Return")

    def main_window_back(self):
        # Every game opens at the boneyard.
        self.area = "boneyard"


def self_blocking():
    """Chooses, among the moves that fit, the one that leaves the fewest of the player's own
    dominoes fitting: the player then has to draw, the boneyard runs dry and Can't Play comes.
    Between equals it takes the end it has not used yet."""
    used = set()

    def choose(board, options):
        left, right = board.open_ends()

        def score(option):
            i, (a, b), side = option
            touching = left if side == "left" else right
            opened = b if a == touching else a
            ends = (opened, right) if side == "left" else (left, opened)
            fits = sum(1 for n, d in enumerate(board.hand, 1) if d and n != i and (ends[0] in d or ends[1] in d))
            return (fits, side in used)
        best = min(options, key=score)
        used.add(best[2])
        return best
    return choose


def mark_shown_around_slot(s, k):
    """The focus mark is a frame just outside the slot, in the 75-twip gap before it."""
    g = s.geometry
    x, y = g.slot_centre(k)
    left_edge = g.bone_left + (75 + (k - 1) * 325) / 15.0
    shot = s.display.grab()
    return any(shot.pixel(left_edge - dx, y) not in (LIGHT_GREY, (0, 0, 0)) for dx in (2, 3))


def open_saved_game(s, keys, path):
    """Opens a saved game from the keyboard: Alt+G, O, the file's name and Enter."""
    shutil.copy2(path, os.path.join(s.program_dir, os.path.basename(path)))
    keys.menu("o")
    s.wait_for("the file dialog", lambda: s.windows("^%s$" % re.escape(OPEN_TITLE)) or None, timeout=10)
    time.sleep(0.3)
    s.input.type_text(os.path.basename(path))
    s.input.key("Return")
    s.wait_for("the file dialog to close", lambda: not s.windows("^%s$" % re.escape(OPEN_TITLE)), timeout=10)
    saved = read_saved_game(path)
    board = s.read_when("the opened game on the screen",
                        lambda b: b.boneyard_count() == sum(1 for r in saved["boneyard"] if r[0] < 7) and
                        b.hand == [d if d[0] < 7 else None for d in saved["hand"]] +
                        [None] * (18 - len(saved["hand"])), timeout=10)
    # A game opened with the player to move goes on from the hand.
    keys.area = "hand"
    return saved, board


def test_keyboard_game(s):
    s.start_program("kEYS", by_keyboard=True)
    keys = KeyboardActions(s)
    done = set()

    # The mark shows once the keyboard is used, around the focused slot.
    first = s.board()
    keys.item("boneyard", 1)
    second_full = [k for k in range(1, 29) if first.boneyard[k - 1]][1]
    s.wait_for("the focus mark around boneyard slot %d" % second_full,
               lambda: mark_shown_around_slot(s, second_full), timeout=3)
    s.screenshot("focus-mark")

    # A whole game in which the player lays the set domino: while the computer wins the draw for
    # who plays first, the deal is played out and the game restarted from the menu.
    for attempt in range(1, 13):
        starter = draw_for_who_starts(s, act=keys)
        done.add("the draw for who plays first")
        deal(s, starter, act=keys)
        done.add("the deal")
        if starter == "player":
            done.add("the set domino")
            break
        log("the computer starts; Restart The Game from the keyboard (attempt %d)" % attempt)
        keys.menu("r")
        s.read_when("a fresh board after Restart The Game",
                    lambda b: b.boneyard_count() == 28 and b.hand_count() == 0 and b.backs == 0 and
                    b.laid_count() == 0, timeout=10)
    else:
        raise TestFailure("the computer won the draw for who plays first twelve times running")
    player = Player(s, check_refusals=True, act=keys, choose=self_blocking())
    finish_game(s, "Keys", play_to_the_end(player), act=keys)
    done |= player.seen
    done.add("OK")
    log("a whole game by keyboard to its result; done: %s" % sorted(done))

    # The end of a game in which nothing fits: the last domino of the boneyard fits neither end
    # (1 and 4) and the hand holds 3-5, 0-0, 3-3, 2-5 and 5-6, so the player draws and then passes
    # with Can't Play; the computer can answer both ends. Played on to its result.
    saved, board = open_saved_game(s, keys, CANT_PLAY)
    log("opened %s: %s" % (os.path.basename(CANT_PLAY), board.describe()))
    player = Player(s, act=keys, choose=self_blocking())
    finish_game(s, saved["name"], play_to_the_end(player), act=keys)
    if not {"draw", "pass"} <= player.seen:
        raise TestFailure("where nothing fits, the keyboard's player did %s, not a draw and a pass"
                          % sorted(player.seen))
    done |= player.seen

    # Moves on both ends come in nearly every game; should one have been missing, more games.
    games = 0
    while not {"left", "right"} <= done:
        games += 1
        if games > 3:
            raise TestFailure("no move by keyboard on the %s end in four games"
                              % ("left" if "left" not in done else "right"))
        starter = draw_for_who_starts(s, act=keys)
        deal(s, starter, act=keys)
        player = Player(s, act=keys, choose=self_blocking())
        finish_game(s, "Keys", play_to_the_end(player), act=keys)
        done |= player.seen
    log("done by keyboard: %s" % sorted(done))

    # The mark goes at the next mouse move.
    keys.item("boneyard", 1)
    b = s.board()
    k = [n for n in range(1, 29) if b.boneyard[n - 1]][1]
    s.wait_for("the focus mark", lambda: mark_shown_around_slot(s, k), timeout=3)
    w = s.geometry.window
    s.input.move(w.x + w.width // 2, w.y + 10)
    s.wait_for("the focus mark to go at a mouse move", lambda: not mark_shown_around_slot(s, k), timeout=3)


# The games played in another language: the language, the desktop's locale, the player's name
# and the name the game is saved under.
GAMES_IN_LANGUAGES = {
    "spanish-game": dict(language="es", locale="es_ES.UTF-8", player="Ana", saved="partida"),
    # Written right to left; a Latin name, as the saved game and the history hold Latin-1 only.
    "arabic-game": dict(language="ar", locale="ar_EG.UTF-8", player="Omar", saved="jawla"),
}


def test_game_in_language(s, case):
    """A whole game in another language by keyboard, a game saved in it, a day of play recorded
    in it, and the save and the history opened in English: the files do not change with the
    language."""
    s.use_language(case["language"], case["locale"])
    player_name = case["player"]
    program = s.start_program(player_name, by_keyboard=True,
                              before_typing=lambda prompt: s.screenshot("name-prompt"))
    keys = KeyboardActions(s)
    words = s.words
    s.screenshot("board")
    starter = draw_for_who_starts(s, act=keys)
    deal(s, starter, act=keys)
    player = Player(s, act=keys, choose=self_blocking())
    last = play_to_the_end(player)
    first_result = s.result_window().name
    finish_game(s, player_name, last, act=keys)
    log("a whole game in %s by keyboard; done: %s" % (case["language"], sorted(player.seen)))
    # The day's counts so far: a win, a loss or a tie, which counts for neither.
    won = 1 if first_result in (words["winner"], words["blocked_win"] % player_name) else 0
    lost = 1 if first_result in (words["lost"], words["blocked_loss"] % player_name) else 0

    # A game under way: its playing conditions from the menu, then the game saved from the menu.
    starter = draw_for_who_starts(s, act=keys)
    deal(s, starter, act=keys)
    s.park_pointer()
    on_screen = s.board(quiet=0.5)
    s.screenshot("under-way")
    keys.menu(words["keys"]["conditions"])
    conditions = "^%s$" % re.escape(words["conditions"])
    s.wait_for("the playing conditions", lambda: s.windows(conditions) or None, timeout=10)
    time.sleep(0.5)
    s.screenshot("playing-conditions")
    keys.press("Escape")
    s.wait_for("the playing conditions to close", lambda: not s.windows(conditions), timeout=5)
    keys.menu(words["keys"]["save"])
    s.wait_for("the save dialog", lambda: s.windows("^%s$" % re.escape(words["save"])) or None, timeout=10)
    time.sleep(0.3)
    s.screenshot("save-dialog")
    s.input.type_text(case["saved"])
    s.input.key("Return")
    path = os.path.join(s.program_dir, case["saved"] + ".txt")
    s.wait_for("the saved file %s" % path, lambda: os.path.exists(path), timeout=10)
    shutil.copy2(path, s.artifacts)
    record = read_saved_game(path)
    if record["name"] != player_name:
        raise TestFailure("the game saved in %s holds the name %r" % (case["language"], record["name"]))
    with open(path, "rb") as f:
        raw = f.read()
    if any(b >= 0x80 for b in raw):
        raise TestFailure("the file saved in %s holds characters no English save has" % case["language"])
    if [r[0] < 7 for r in record["boneyard"]] != on_screen.boneyard:
        raise TestFailure("saved boneyard %s, screen %s" % (record["boneyard"], on_screen.boneyard))

    # A game that records the day, one domino from a win, won in the language; Quit records the
    # day.
    name = read_saved_game(s.open_saved_fixture("one-to-win.txt"))["name"]
    b = s.read_when("the opened game, one domino from a win",
                    lambda b: b.hand_count() == 1 and b.laid_count() > 1, timeout=10)
    left_open, right_open = b.open_ends()
    i, last = next((i, d) for i, d in enumerate(b.hand, 1) if d)
    mouse = MouseActions(s)
    mouse.hand(b, i)
    mouse.end(b, "left" if left_open in last else "right")
    window = s.wait_for("the result window", s.result_window, timeout=15)
    s.screenshot("won")
    if window.name != words["winner"]:
        raise TestFailure("the result is %r, not the win in %s" % (window.name, case["language"]))
    mouse.close_window(window)
    s.wait_for("the main window to come back", s.main_window, timeout=5)
    today = time.localtime()
    keys.menu(words["keys"]["quit"])
    s.wait_for("the program to end after Quit", lambda: not program.running(), timeout=10)
    with open(os.path.join(s.program_dir, name + ".tot"), "rb") as f:
        recorded = f.read()
    expected = ("%d-%s-%d" % (today.tm_mday, MONTHS[today.tm_mon - 1], today.tm_year)).ljust(14)
    expected = (expected + " %d" % (won + 1)).ljust(28) + " %d \r\n" % lost
    if recorded != expected.encode("ascii"):
        raise TestFailure("the history recorded in %s is %r, not %r" % (case["language"], recorded, expected))
    log("the day was recorded in %s as in English: %r" % (case["language"], recorded))

    # The same file opened in English shows the same game.
    s.use_language("en")
    s.start_program("Ann", by_keyboard=True)
    keys = KeyboardActions(s)
    keep = os.path.join(s.tmp, os.path.basename(path))
    shutil.copy2(path, keep)
    os.remove(path)
    saved, board = open_saved_game(s, keys, keep)
    if board.boneyard != on_screen.boneyard or board.hand != on_screen.hand:
        raise TestFailure("opened in English: %s; saved in %s: %s"
                          % (board.describe(), case["language"], on_screen.describe()))
    s.screenshot("opened-in-english")
    log("the game saved in %s opened in English as it was" % case["language"])

    # The history recorded in the language opens in English.
    s.open_saved_fixture("one-to-win.txt")
    s.read_when("the opened game", lambda b: b.laid_count() > 1, timeout=10)
    s.menu("h")
    box = s.wait_for("the Game History box", lambda: next(iter(s.windows("^%s's Game History\\.\\.$" % name)), None),
                     timeout=10)
    s.screenshot("history-in-english")
    MouseActions(s).close_window(box)
    log("the day recorded in %s is %s's history in English" % (case["language"], name))


# ------------------------------------------------------------------------------------------
# The screen reader's view.

def accessible_tree(app_name="Zarvane", timeout=20):
    import pyatspi  # noqa: F401  (python3-pyatspi, installed by scripts/install-deps.sh)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == app_name.lower():
                return app
        time.sleep(0.3)
    raise TestFailure("no application %r on the accessibility bus" % app_name)


def find(root, predicate, what):
    import pyatspi
    # What the accessibility library kept of the tree may be older than the game on the screen.
    root.clear_cache()
    found = pyatspi.findDescendant(root, predicate, True)
    if found is None:
        raise TestFailure("the accessibility tree has no %s" % what)
    return found


def item_names(area):
    import pyatspi
    return [child.name for child in area if child.getRole() == pyatspi.ROLE_LIST_ITEM]


def test_screen_reader(s):
    try:
        import pyatspi
    except ImportError as error:
        raise TestFailure("the screen reader's test needs python3-pyatspi (scripts/install-deps.sh): %s"
                          % error)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise TestFailure("no D-Bus session: run this test under dbus-run-session")
    s.program_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    s.start_program("Reader", by_keyboard=True)
    app = accessible_tree()

    # The saved game, opened from the keyboard.
    keys = KeyboardActions(s)
    saved, board = open_saved_game(s, keys, MIDGAME)
    s.screenshot("opened")
    log("opened: %s" % board.describe())

    frame = find(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and a.name == "Zarvane", "main window")
    full = [r[0] < 7 for r in saved["boneyard"]]
    boneyard = find(frame, lambda a: a.name.startswith("BoneYard Dominos"), "boneyard")
    expect = "BoneYard Dominos, %d dominoes left" % sum(full)
    if boneyard.name != expect:
        raise TestFailure("the boneyard reads %r, not %r" % (boneyard.name, expect))
    slots = item_names(boneyard)
    # Only the full slots: a taken one shows nothing.
    wanted = ["slot %d" % k for k, f in enumerate(full, 1) if f]
    if slots != wanted:
        raise TestFailure("the boneyard's slots read %s, the saved game has %s" % (slots, wanted))
    log("the boneyard reads %r and its full slots agree with the file" % boneyard.name)

    # The hand's label keeps the name typed at the prompt.
    hand = find(frame, lambda a: a.name.startswith("Reader's Dominos"), "player's hand")
    left_open, right_open = saved["left"][-1][2], saved["right"][-1][2]

    def fits(a, b):
        on_left, on_right = left_open in (a, b), right_open in (a, b)
        return (", fits both ends" if on_left and on_right else ", fits the left end" if on_left else
                ", fits the right end" if on_right else ", does not fit")
    dominoes = ["%d-%d%s" % (a, b, fits(a, b)) for a, b in saved["hand"] if a < 7]
    if item_names(hand) != dominoes:
        raise TestFailure("the hand reads %s, the saved game holds %s" % (item_names(hand), dominoes))
    log("the hand reads %s" % item_names(hand))

    field = find(frame, lambda a: a.name.startswith("Play Field"), "play field")
    left, right = saved["left"][-1], saved["right"][-1]
    ends = ["left end %d, on %d-%d" % (left[2], left[1], left[2]),
            "right end %d, on %d-%d" % (right[2], right[1], right[2])]
    if item_names(field) != ends:
        raise TestFailure("the play field reads %s, the saved game's ends are %s" % (item_names(field), ends))
    log("the play field reads %s" % item_names(field))

    computer = find(frame, lambda a: a.name.startswith("Computer's Dominos"), "computer's hand")
    backs = sum(1 for r in saved["computer"] if r[0] < 7)
    if computer.name != "Computer's Dominos, %d dominoes" % backs:
        raise TestFailure("the computer's hand reads %r; it holds %d" % (computer.name, backs))
    message = find(frame, lambda a: a.getRole() == pyatspi.ROLE_LABEL and "Click the Left Mouse" in a.name,
                   "message line")
    log("the message line reads %r" % message.name)
    with open(MIDGAME, "rb") as f:
        score = int(f.read().split(b"\r\n")[1][14 * 7:14 * 8])
    panel = find(frame, lambda a: a.getRole() == pyatspi.ROLE_LABEL and
                 a.name == "%s's Score=%d" % (saved["name"], score), "status panel with the player's score")
    log("the status bar reads %r" % panel.name)


# ------------------------------------------------------------------------------------------
# Closing every window from the keyboard, with no window manager to close it.

class EscapeActions(KeyboardActions):
    """The keyboard's player who leaves result windows and message boxes with Escape."""

    def close_window(self, window):
        self.press("Escape")


def close_by_keys(s, opening, title, closing, what):
    """Opens a window with the keys `opening`, which shows up with `title`, and closes it with the
    keys `closing`. Its opening from the main window's menus proves that the keyboard was the
    main window's; the window must then go and the main window stay."""
    pattern = "^%s$" % re.escape(title)
    for keys in opening:
        s.input.key(keys)
        time.sleep(0.4)
    window = s.wait_for("%s (%r) opened by %s" % (what, title, "+".join(opening)),
                        lambda: next(iter(s.windows(pattern)), None), timeout=10)
    time.sleep(0.5)  # shown and given the keyboard
    s.screenshot(what.replace(" ", "-"))
    for keys in closing:
        s.input.key(keys)
    s.wait_for("%s to close with %s" % (what, " ".join(closing)), lambda: not s.windows(pattern),
               timeout=5)
    if s.main_window() is None:
        raise TestFailure("the main window went with %s" % what)
    log("%s %r: opened by %s, closed by %s" % (what, window.name, " ".join(opening),
                                                 " ".join(closing)))


def test_closing_windows(s):
    s.start_program("Esc", by_keyboard=True)
    keys = EscapeActions(s)
    help_title = "Zarvane Help"
    close_by_keys(s, ["alt+h", "c"], help_title, ["Escape"], "the help window")
    close_by_keys(s, ["alt+h", "c"], help_title, ["alt+c"], "the help window, by its Close button")
    close_by_keys(s, ["alt+g", "o"], OPEN_TITLE, ["Escape"], "the open dialog")

    # A game under way: About and Save are greyed before the first domino is laid.
    saved, board = open_saved_game(s, keys, CANT_PLAY)
    name = saved["name"]
    with open(os.path.join(s.program_dir, name + ".tot"), "wb") as f:
        f.write(b"1/1/2020       1             0 \r\n")
    close_by_keys(s, ["alt+h", "a"], "The Author of Zarvane", ["Escape"], "the About box")
    close_by_keys(s, ["alt+g", "p"], "Game Conditions", ["Escape"], "the playing conditions")
    close_by_keys(s, ["alt+g", "h"], "%s's Game History.." % name, ["Escape"],
                  "Game History's message box")
    close_by_keys(s, ["alt+g", "s"], SAVE_TITLE, ["Escape"], "the save dialog")

    # The game played out from the keyboard; its result window goes with Escape.
    keys.area = "hand"
    player = Player(s, act=keys, choose=self_blocking())
    finish_game(s, name, play_to_the_end(player), act=keys)
    log("the result window closed with Escape")
    close_by_keys(s, ["alt+h", "c"], help_title, ["Escape"], "the help window after the game")


# ---------------------------------------------------------------------------------------------
# The help of an installed program.

# Colours only the help document itself shows: its title's dark red, and the outline of the
# dominoes in its icon picture (help-images/zarvane.png). The page that says the document is
# missing is black text on white.
HELP_TITLE_RED = (0x80, 0x00, 0x00)
HELP_ICON_BROWN = (0x8B, 0x5A, 0x2B)


def test_installed_help(s):
    """Help > Contents of a program run where it was installed (--in-place) shows the document
    and its pictures, which lie in the install's data folder, not beside the program."""
    if not s.args.in_place:
        raise TestFailure("installed-help checks an installed program: give --in-place")
    s.start_program("Reader", by_keyboard=True)
    for keys in ("alt+h", "c"):
        s.input.key(keys)
        time.sleep(0.4)
    window = s.wait_for("the help window opened by Alt+H, C",
                        lambda: next(iter(s.windows("^Zarvane Help$")), None), timeout=10)

    def colours_shown():
        shot = s.display.grab(window.x, window.y, window.width, window.height)
        seen = set()
        for row in range(shot.height):
            line = shot.bgrx[row * shot.stride:row * shot.stride + shot.width * 4]
            seen.update(zip(line[2::4], line[1::4], line[0::4]))
        missing = [name for name, colour in (("the title", HELP_TITLE_RED),
                                             ("the icon picture", HELP_ICON_BROWN))
                   if colour not in seen]
        if missing:
            raise TestFailure("the help window does not show %s" % " or ".join(missing))
        return True
    s.wait_for("the help document with its pictures", colours_shown, timeout=10, interval=0.5)
    s.screenshot("installed-help")
    log("the installed program shows its help document with its pictures")


TESTS = {"keyboard-game": test_keyboard_game,
         "screen-reader": test_screen_reader, "closing-windows": test_closing_windows, "installed-help": test_installed_help}
TESTS.update({test: (lambda case: lambda s: test_game_in_language(s, case))(case)
              for test, case in GAMES_IN_LANGUAGES.items()})

if __name__ == "__main__":
    sys.exit(main(TESTS))
