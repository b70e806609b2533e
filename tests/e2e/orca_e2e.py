#!/usr/bin/env python3
"""What a blind player hears: the game played by keyboard under the real Orca screen reader.

    orca_e2e.py orca|orca-spanish --program build/zarvane [--artifacts DIR]

Run it under dbus-run-session. The test starts the accessibility bus, a small window manager and
Orca with a private home, a silent audio sink and a debug file, then plays a game by keyboard from
its first deal, and then a saved game's end opened through the menu, and checks what Orca speaks:
each utterance is a line "SPEECH OUTPUT: '...'" of the debug file. The first game goes on by ear
alone, with the keys a blind player uses (F, Enter, [ and ]), and the keys and words of each move
are counted and printed; in the saved game, Orca's where-am-I on the hand counts its dominoes.
Every process it starts is
ended, the speech server too.

orca-spanish plays the saved game's end in Spanish (LANGUAGE=es): Orca, which takes its voice from
the language, must speak the game's Spanish texts with a Spanish voice, the player's move and the
computer's turn among them.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_support import IDLE_QUIET, deal, draw_for_who_starts, log, main  # noqa: E402
from keyboard_e2e import DATA, KeyboardActions  # noqa: E402
from xsession import TestFailure, require_tools, start_process, stop_process  # noqa: E402


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")

# Orca writes its debug file through this: line by line, so that the test reads each utterance as
# it is spoken rather than when a buffer fills.
SITECUSTOMIZE = '''
import builtins, os
_target = os.environ.get("ZARVANE_ORCA_DEBUG_FILE")
_open = builtins.open
def _line_buffered_open(file, mode="r", *args, **kwargs):
    if _target and isinstance(file, str) and os.path.abspath(file) == _target and "w" in mode:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)
builtins.open = _line_buffered_open
'''


class Orca:
    """Orca and what it needs, on the session's X server and the D-Bus session of the test."""

    def __init__(self, s):
        self.s = s
        self.processes = []
        self.env = dict(s.program_env)
        home = self.env["HOME"]
        config = self.env["XDG_CONFIG_HOME"]
        self.runtime = self.env["XDG_RUNTIME_DIR"]
        # Speech goes nowhere: speech-dispatcher writes to libao, and libao to its null driver.
        os.makedirs(os.path.join(config, "speech-dispatcher"), exist_ok=True)
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\n')
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        site = os.path.join(s.tmp, "orca-site")
        os.makedirs(site)
        with open(os.path.join(site, "sitecustomize.py"), "w") as f:
            f.write(SITECUSTOMIZE)
        self.debug_file = os.path.join(s.artifacts, "orca-debug.txt")
        self.env.update(PYTHONPATH=site, ZARVANE_ORCA_DEBUG_FILE=os.path.abspath(self.debug_file),
                        PYTHONDONTWRITEBYTECODE="1")
        self.prefs = os.path.join(s.tmp, "orca-prefs")
        os.makedirs(self.prefs)
        self.heard_before = 0

    def start(self):
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"],
                       env=self.env, timeout=30, check=False, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        self._start("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(1)
        self._start("metacity", ["metacity", "--replace", "--no-composite"])
        orca = self._start("orca", ["orca", "-u", self.prefs, "--debug-file=%s" % os.path.abspath(self.debug_file)])

        # Orca 43 says it starts its registry; Orca 48 that it starts its main event loop.
        self.s.wait_for("Orca to start its registry",
                        lambda: orca.poll() is not None
                        or re.search(r"Starting (registry|Atspi main event loop)", self.log()),
                        timeout=90, interval=0.5)
        if orca.poll() is not None:
            # Orca ends at once when another Orca of this user runs anywhere on the machine
            # (a player's own, or a second run of this test): say so rather than time out.
            with open(os.path.join(self.s.artifacts, "orca.log"), errors="replace") as f:
                said = " ".join(f.read().split()) or "(nothing)"
            raise TestFailure("Orca ended before it started, exit %s, saying: %s This test never replaces a "
                              "running Orca: run it when no other Orca of this user runs." % (orca.returncode, said))
        # The registry has started once Orca's main loop runs; give it that moment.
        time.sleep(2)
        log("Orca is listening")

    def _start(self, name, argv):
        out = open(os.path.join(self.s.artifacts, "%s.log" % name), "wb")
        process = start_process(argv, env=self.env, stdout=out, stderr=out)
        self.processes.append(process)
        out.close()
        return process

    def log(self):
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def heard(self):
        """Everything Orca has spoken so far, one utterance an item."""
        return [m.group(1) for m in SPEECH.finditer(self.log())]

    def mark(self):
        """From now on: what wait_to_hear looks at."""
        self.heard_before = len(self.heard())

    def since_mark(self):
        return self.heard()[self.heard_before:]

    def wait_to_hear(self, what, pattern, timeout=30):
        """The first utterance since the mark that matches pattern."""
        regex = re.compile(pattern)

        def probe():
            return next((u for u in self.since_mark() if regex.search(u)), None)
        try:
            found = self.s.wait_for(what, probe, timeout=timeout, interval=0.2)
        except TestFailure:
            raise TestFailure("Orca never said %s (/%s/); it said: %s" % (what, pattern, self.since_mark()))
        log("Orca said %r" % found)
        return found

    def keys_handled(self):
        return self.log().count("^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT")

    def pace(self, s):
        """Each key waits for the one before to have gone through Orca. The program sees a key
        only once the screen reader has, and a key that arrives late goes where the focus was when
        it was pressed: keys pressed faster than Orca takes them get lost on a loaded machine."""
        key, type_text = s.input.key, s.input.type_text

        def one(send):
            before = self.keys_handled()
            send()
            deadline = time.monotonic() + 10
            while self.keys_handled() <= before and time.monotonic() < deadline:
                time.sleep(0.05)
            time.sleep(0.2)

        s.input.key = lambda *keys: [one(lambda k=k: key(k)) for k in keys] and None
        s.input.type_text = lambda text: [one(lambda c=c: type_text(c)) for c in text] and None

    def close(self):
        for process in reversed(self.processes):
            stop_process(process)
        # Orca started the speech server, which went to the background: end that one, by its id.
        folder = os.path.join(self.runtime, "speech-dispatcher", "pid")
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                try:
                    with open(os.path.join(folder, name)) as f:
                        pid = int(f.read().strip())
                    os.kill(pid, signal.SIGTERM)
                except (OSError, ValueError):
                    pass


def test_orca(s, language="en"):
    require_tools("orca", "metacity", "gsettings", "speech-dispatcher")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        raise TestFailure("no /usr/libexec/at-spi-bus-launcher: install at-spi2-core")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise TestFailure("no D-Bus session: run this test under dbus-run-session")
    # Orca takes its voice from the desktop's locale, the game its texts from the language list.
    heard = HEARD[language]
    s.use_language(language, heard["locale"])
    orca = Orca(s)
    try:
        orca.start()
        orca.pace(s)
        s.program_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        orca.mark()
        try:
            s.start_program("Reader", by_keyboard=True, before_typing=lambda window: orca.wait_to_hear(
                "the name prompt's question", heard["question"], timeout=60), patience=120)
        finally:
            log("windows: %s" % s.windows())
        if language == "en":
            play(s, orca)
        play_a_saved_game(s, orca, heard)
        if language != "en":
            check_voice_language(orca, language)
        mouse = [u for u in orca.heard() if heard["mouse"] in u]
        if mouse:
            raise TestFailure("the mouse's prompt was spoken: %s" % mouse)
        log("\"notification\" said %d times in %d utterances"
            % (sum(1 for u in orca.heard() if u.startswith("notification")), len(orca.heard())))
    finally:
        try:
            s.screenshot("last")
        except Exception as error:  # the screen may be gone
            log("no last screenshot: %s" % error)
        for program in s.programs:
            program.stop()
        orca.close()


def check_voice_language(orca, language):
    """Every utterance was sent to the speech server in the language's voice."""
    voices = VOICE_LANGUAGE.findall(orca.log())
    if not voices:
        raise TestFailure("Orca's debug file names no voice language for its speech")
    others = sorted({v for v in voices if v.split("-")[0].split("_")[0] != language})
    if others:
        raise TestFailure("Orca spoke with voices of %s, not %s alone" % (", ".join(others), language))
    log("Orca spoke %d utterances with a %s voice" % (len(voices), language))


AREAS = {
    "boneyard": r"^BoneYard Dominos, \d+ dominoes? left",
    "hand": r"^Reader's Dominos, \d+ dominoes?",
    "field": r"^Play Field, ",
    "cant play": r"^Can't Play",
    "computer": r"^Computer's Dominos, \d+ dominoes?",
}

# What Orca says of the saved game's end in each language the test is run in: the game's texts
# from its catalogue (translations/zarvane_es.ts), Orca's own where-am-I and Qt's file dialog in
# theirs; the keys of the game menu and of its Open entry.
HEARD = {
    "en": dict(locale=None, question=r"What is Your Name\?", menu_key="g", open_key="o", first_entry=r"^Open a Previous Game",
               file_name=r"File name",
               opened=r"Saved game opened: you hold 4 dominoes, the computer 10 dominoes, the boneyard 0 dominoes",
               main_again=r"^Zarvane frame|^BoneYard Dominos|^Reader's Dominos",
               hand=r"^Reader's Dominos, 4 dominoes", first=r"^1-1, fits both ends",
               where=r"\b\d+ of \d+\b", first_of_four=r"\b1 of 4\b",
               which_keys=r"1-1 fits both ends: \[ lays it left, \] right",
               laid=r"You laid 1-1 on the left end",
               passed=r"Computer cannot play\. Ends 1 and \d\. Computer holds 10, boneyard 0\. Your turn\.",
               won_caption="Reader ...WINS...",
               won=r"You won: both blocked, the lower total wins\. Totals: you 21, the computer \d+",
               mouse="Click the Left Mouse", prompt="Can't Play..", areas=AREAS),
    "es": dict(locale="es_ES.UTF-8", question=r"¿Cómo te llamas\?", menu_key="p", open_key="a", first_entry=r"^Abrir una partida anterior",
               file_name=r"Nombre|File name",
               opened=r"Partida guardada abierta: tienes 4 fichas, la computadora 10 fichas, el pozo 0 fichas",
               main_again=r"^Zarvane|^Fichas del pozo|^Fichas de Reader",
               hand=r"^Fichas de Reader, 4 fichas", first=r"^1-1, va en las dos puntas",
               where=r"\b\d+ de \d+\b", first_of_four=r"\b1 de 4\b",
               which_keys=r"1-1 va en las dos puntas: \[ la pone a la izquierda, \] a la derecha",
               laid=r"Pusiste 1-1 en la punta izquierda, ahora 1",
               passed=r"La computadora no puede jugar\. Puntas 1 y \d\. La computadora tiene 10, pozo 0\. "
                      r"Te toca\.",
               won_caption="¡Reader GANA!",
               won=r"Has ganado: hay tranque y gana quien suma menos\. Puntos: tú 21, la computadora \d+",
               mouse="haz clic con el botón izquierdo", prompt="no puede jugar..",
               areas={"boneyard": r"^Fichas del pozo, quedan \d+ fichas?",
                      "hand": r"^Fichas de Reader, \d+ fichas?",
                      "field": r"^Mesa de juego, ",
                      "cant play": r"^No puedo jugar",
                      "computer": r"^Fichas de la computadora, \d+ fichas?"}),
}

# The language Orca sets in the speech server for an utterance, which picks espeak-ng's voice: the
# debug file has it under each utterance sent ("SD rate 2, pitch 10, volume 100, language es").
VOICE_LANGUAGE = re.compile(r"^\s*SD rate .*, language ([A-Za-z_-]+)\s*$", re.M)


def go_to(s, orca, area, areas=AREAS):
    """Tabs until Orca names the area: the test follows the focus by what it hears."""
    for _ in range(2 * len(areas)):
        orca.mark()
        s.input.key("Tab")
        try:
            said = orca.wait_to_hear("the next area", "|".join(areas.values()), timeout=15)
        except TestFailure:
            continue
        if re.search(areas[area], said):
            return said
    raise TestFailure("Tab never reached the %s" % area)


def press(s, *keys):
    for key in keys:
        s.input.key(key)
        time.sleep(0.4)


def spoken(utterance):
    """An utterance without the role Orca may say before an announcement."""
    return re.sub(r"^notification\s*", "", utterance)


WORD = re.compile(r"[A-Za-z0-9]+(?:['-][A-Za-z0-9]+)*")


def word_count(utterances):
    return sum(len(WORD.findall(u)) for u in utterances)


def heard_clean(orca):
    """What Orca said since the mark, announcements without their role, echoed keys left out."""
    return [spoken(u) for u in orca.since_mark() if len(spoken(u).strip()) > 1]


def play(s, orca):
    """The cases, in the order a game brings them; each is what Orca must say after some keys."""
    keys = KeyboardActions(s)
    # The board is up once Orca has followed the focus to the boneyard.
    orca.wait_to_hear("the boneyard", r"BoneYard Dominos, 28 dominoes left", timeout=60)

    # Before the first deal nothing of a game is read in either hand, and Can't Play says why it
    # does nothing.
    said = go_to(s, orca, "hand")
    time.sleep(1)
    if not re.search(r"Reader's Dominos, 0 dominoes", said) or any(
            re.search(r"\b\d-\d\b", u) for u in orca.since_mark()):
        raise TestFailure("before the deal the hand reads %s" % orca.since_mark())
    go_to(s, orca, "cant play")
    orca.mark()
    press(s, "Return")
    orca.wait_to_hear("a refused Can't Play", r"Can't Play is for your turn in a game", timeout=40)
    said = go_to(s, orca, "computer")
    if "Computer's Dominos, 0 dominoes" not in said:
        raise TestFailure("before the deal the computer's hand reads %r" % said)
    go_to(s, orca, "boneyard")
    keys.area = "boneyard"

    # The draw for who plays first names both dominoes and who starts; the deal by keyboard.
    orca.mark()
    starter = draw_for_who_starts(s, act=keys)
    orca.wait_to_hear("both dominoes of the draw and who starts",
                      r"You drew \d-\d, the computer \d-\d: (you start|the computer starts)", timeout=40)
    orca.mark()
    deal(s, starter, act=keys)
    orca.wait_to_hear("the player's own draws, named, with the boneyard", r"You drew \d-\d\. Boneyard \d+\.",
                      timeout=40)
    orca.wait_to_hear("the computer's draws", r"The computer drew \d+ dominoes?, it holds \d+", timeout=40)
    orca.wait_to_hear("the set domino", r"laid the set domino \d-\d", timeout=60)
    keys.area = "hand" if starter == "player" else "boneyard"
    time.sleep(2)

    # The scores on request, and the table on single keys: one sentence each.
    orca.mark()
    press(s, "s")
    orca.wait_to_hear("the scores", r"Reader's Score=\d+\. Computer's ?Score=\d+", timeout=40)
    for key, pattern in (("e", r"^Ends \d and \d\.$"),
                         ("h", r"^\d+ dominoes?: \d-\d[^.]*\.$"),
                         ("b", r"^Boneyard \d+\.$"),
                         ("c", r"^Computer holds \d+(; last laid \d-\d)?\.$")):
        orca.mark()
        press(s, key)
        orca.wait_to_hear("the answer to %s" % key.upper(), pattern[1:], timeout=30)
        time.sleep(1)
        answers = heard_clean(orca)
        if len(answers) != 1 or not re.search(pattern, answers[0]):
            raise TestFailure("%s was answered with %r, not one sentence" % (key.upper(), answers))
        log("%s: %r" % (key.upper(), answers[0]))

    play_by_ear(s, orca, keys.area)


def play_by_ear(s, orca, area):
    """The game played on to its result by what Orca says alone: F finds a domino that fits,
    Enter lays it on the one end it fits, [ on the left where it fits both; where nothing fits,
    a draw from the boneyard or Can't Play. Counts the keys and the words of each of the player's
    moves and each of the computer's turns, prints them and checks them."""
    moves, computer_turns = [], []
    pending = {"keys": 0, "words": 0, "draws": 0}
    turn_pattern = r"Computer (drew \d+, )?(laid|cannot play)"

    def send(*keys):
        for key in keys:
            pending["keys"] += 1
            press(s, key)

    def collect(utterances):
        """The words of the player's move so far; the computer's turn is counted on its own."""
        for u in utterances:
            if re.search(turn_pattern, u):
                words = word_count([u])
                computer_turns.append(words)
                log("the computer's turn, %d words: %r" % (words, u))
                if words > 20:
                    raise TestFailure("the computer's turn took %d words: %r" % (words, u))
            else:
                pending["words"] += word_count([u])

    for _ in range(150):
        if s.result_window():
            break
        orca.mark()
        send("f")
        try:
            found = orca.wait_to_hear("what F finds", r"\d-\d, fits|Nothing fits|Not your turn|Wait, ", timeout=30)
        except TestFailure:
            if s.result_window():
                break
            raise
        if "Wait, " in found or "Not your turn" in found:
            time.sleep(2)
            collect(heard_clean(orca))
            pending["keys"] -= 1
            continue
        if "Nothing fits: draw" in found:
            if area != "boneyard":
                send("shift+Tab")
                area = "boneyard"
            orca.mark()
            send("Return")
            orca.wait_to_hear("the draw", r"You drew \d-\d, [^.]*(place \d+ of \d+|at the end of your hand)\. "
                              r"Boneyard \d+\.", timeout=40)
            area = "hand"
            pending["draws"] += 1
            time.sleep(1)
            collect(heard_clean(orca))
            continue
        if "Nothing fits: Can't Play" in found:
            collect(heard_clean(orca))
            send(*(["Tab", "Tab"] if area == "hand" else ["Tab", "Tab", "Tab"]))
            area = "cant play"
            orca.mark()
            send("Return")
            wait_for_the_computer(s, orca, turn_pattern)
            time.sleep(1)
            collect(heard_clean(orca))
            moves.append(("pass", pending["keys"], pending["words"], pending["draws"]))
            pending.update(keys=0, words=0, draws=0)
            continue
        # A domino that fits: where it fits one end only, Enter lays it there.
        area = "hand"
        domino = re.search(r"(\d-\d), fits", found).group(1)
        side = "left" if "left end" in found or "both ends" in found else "right"
        collect(heard_clean(orca))
        orca.mark()
        send("bracketleft" if "both ends" in found else "Return")
        orca.wait_to_hear("the player's move", r"You laid %s on the %s end" % (domino, side), timeout=40)
        wait_for_the_computer(s, orca, turn_pattern)
        time.sleep(1)
        heard = heard_clean(orca)
        if s.result_window():
            # The move ended the game, or the computer's answer did: the result is no part of it.
            laid = next(i for i, u in enumerate(heard) if u.startswith("You laid"))
            heard = heard[:laid + 1]
        collect(heard)
        moves.append(("lay", pending["keys"], pending["words"], pending["draws"]))
        pending.update(keys=0, words=0, draws=0)
    else:
        raise TestFailure("no result after 150 turns")

    log("the player's moves (kind, keys, words, draws before): %s" % moves)
    log("the computer's turns, words each: %s" % computer_turns)
    plain = [m for m in moves if m[0] == "lay" and m[3] == 0]
    if not plain:
        raise TestFailure("not one move without a draw in the game: %s" % moves)
    too_long = [m for m in plain if m[1] > 3 or m[2] > 30]
    if too_long:
        raise TestFailure("moves without a draw beyond 3 keys or 30 words: %s" % too_long)
    check_result_spoken(s, orca)


def wait_for_the_computer(s, orca, turn_pattern):
    """The computer's turn spoken, or the result window up."""
    def answered():
        return any(re.search(turn_pattern, u) for u in orca.since_mark()) or bool(s.result_window())
    s.wait_for("the computer's turn or the result", answered, timeout=60, interval=0.3)


def check_result_spoken(s, orca):
    """The result window's title as a word, and why the game ended, with the totals."""
    window = s.wait_for("the result window", s.result_window, timeout=60)
    s.screenshot("result")
    pattern = r"You (won|lost): .*(last domino|both blocked).*Totals: you \d+, the computer \d+"
    try:
        said = orca.wait_to_hear("the result's reason and totals", pattern, timeout=30)
    except TestFailure:
        # A window manager may keep a new window from taking the keyboard; the player then
        # brings it forward.
        log("the result window did not take the keyboard; activating it")
        s.input._xdotool("windowactivate", window.id)
        said = orca.wait_to_hear("the result's reason and totals", pattern, timeout=30)
    heard = " | ".join(orca.since_mark())
    if window.name == "W I N N E R" and "Winner" not in heard:
        raise TestFailure("the winner's window was not read as a word: %s" % heard)
    log("the result: %r" % said)
    return said


# The end of a game, saved for a player named Reader: the boneyard is empty, both open ends are 1
# and the only 1 left is the 1-1 in the player's hand. Once it is laid the computer cannot answer
# and the player passes: the game is blocked, and the player wins with the lower pip total.
BLOCKED = os.path.join(DATA, "blocked.txt")


def open_the_menu_entry(s, orca, key, heard=HEARD["en"]):
    """Alt+G opens "&Game Conditions" (Alt with the menu's key in another language); the entry's
    key goes once Orca names the menu's first entry. Each key reaches the program only after the screen reader has had it, so a quick
    Alt+G can reach it with Alt already up, and the menu closes again; a player's hand holds Alt
    down until the menu shows."""
    for attempt in range(3):
        orca.mark()
        s.input.hold("alt")
        try:
            s.input.key(heard["menu_key"])
            orca.wait_to_hear("the menu", heard["first_entry"], timeout=20)
            break
        except TestFailure:
            if attempt == 2:
                raise
            log("the menu did not open; Alt+G again")
        finally:
            s.input.release("alt")
        press(s, "Escape")
    time.sleep(0.3)
    s.input.key(key)


def play_a_saved_game(s, orca, heard=HEARD["en"]):
    """A saved game opened through the menu by keyboard, played to its blocked end: the opening,
    the keyboard back on the hand once the file dialog has closed, and the result window's score."""
    window = s.result_window()
    if window is not None:
        orca.mark()
        press(s, "Return")
        s.wait_for("the result window to close", lambda: not s.result_window(), timeout=20)
        s.wait_for("the main window to come back", s.main_window, timeout=20)
        orca.wait_to_hear("the main window again", heard["main_again"], timeout=30)
        # The menu is greyed while the computer takes its seven for the next game.
        s.quiet_shot(IDLE_QUIET, timeout=60)
    shutil.copy2(BLOCKED, os.path.join(s.program_dir, os.path.basename(BLOCKED)))
    open_the_menu_entry(s, orca, heard["open_key"], heard)
    open_title = "^%s$" % re.escape(s.words["open"])
    s.wait_for("the file dialog", lambda: s.windows(open_title) or None, timeout=30)
    orca.wait_to_hear("the file name box", heard["file_name"], timeout=30)
    orca.mark()
    s.input.type_text(os.path.basename(BLOCKED))
    press(s, "Return")
    s.wait_for("the file dialog to close", lambda: not s.windows(open_title), timeout=30)
    orca.wait_to_hear("the opened game", heard["opened"], timeout=30)
    # The keyboard is back on the main window, on the hand's first domino; no key has been
    # pressed since the file's name.
    orca.wait_to_hear("the hand, which has the keyboard", heard["hand"], timeout=30)
    orca.wait_to_hear("the hand's first domino", heard["first"], timeout=30)
    s.screenshot("saved-game-opened")
    # Orca's where-am-I (the desktop layout's keypad Enter) counts the hand's dominoes, and
    # nothing else drawn over the hand.
    orca.mark()
    press(s, "KP_Enter")
    where = orca.wait_to_hear("where-am-I on the hand's first domino", heard["where"], timeout=20)
    if not re.search(heard["first_of_four"], where):
        raise TestFailure("where-am-I on the first of 4 dominoes said: %s" % " | ".join(orca.since_mark()))
    log("where-am-I: %r" % where)

    # Enter on a domino that fits both ends says which keys to use; [ lays it on the left.
    orca.mark()
    press(s, "Return")
    orca.wait_to_hear("which keys", heard["which_keys"], timeout=40)
    orca.mark()
    press(s, "bracketleft")
    orca.wait_to_hear("the player's move", heard["laid"], timeout=40)
    orca.wait_to_hear("the computer's pass", heard["passed"], timeout=60)
    if any(heard["mouse"] in u or heard["prompt"] in u for u in orca.since_mark()):
        raise TestFailure("the screen's prompt was spoken after the computer's turn: %s" % orca.since_mark())
    go_to(s, orca, "cant play", heard["areas"])
    orca.mark()
    press(s, "Return")
    window = s.wait_for("the result window", s.result_window, timeout=60)
    s.screenshot("blocked-result")
    if window.name != heard["won_caption"]:
        raise TestFailure("the blocked game ended with %r, not the player's win" % window.name)
    orca.wait_to_hear("the result's reason and totals", heard["won"], timeout=30)


if __name__ == "__main__":
    sys.exit(main({"orca": test_orca, "orca-spanish": lambda s: test_orca(s, "es")}))
