"""Reading the game's board off the screen.

The areas are found from pixels (the boneyard's row of 28 black squares, the light-grey insides of
the picture areas); the places inside them follow the game's layout rules in twips (15 to a pixel)
or, in the play field, in its own units, where the line of play is followed with the game's own
chain layout (chain_layout). Faces are read from their pips: every pip centre lies on
the grid 75, 150, 225 of a half's 300 units.
"""

import json
import os
import subprocess

from xsession import TestFailure

LIGHT_GREY = (192, 192, 192)
# The light line along the bottom and right of a sunken frame.
FRAME_LIGHT = (255, 255, 255)
BLACK = (0, 0, 0)
TWIPS = 15.0

PIP_GRID = [(dx, dy) for dy in (75, 150, 225) for dx in (75, 150, 225)]
PIP_PATTERNS = {
    0: set(),
    1: {(150, 150)},
    2: {(75, 75), (225, 225)},
    3: {(75, 75), (150, 150), (225, 225)},
    4: {(75, 75), (225, 75), (75, 225), (225, 225)},
    5: {(75, 75), (225, 75), (150, 150), (75, 225), (225, 225)},
}
SIX_VERTICAL = {(75, 75), (75, 150), (75, 225), (225, 75), (225, 150), (225, 225)}
SIX_HORIZONTAL = {(75, 75), (150, 75), (225, 75), (75, 225), (150, 225), (225, 225)}


def _is_white(p):
    return min(p) >= 150 and p != LIGHT_GREY


class Area:
    """A picture area's inside on the screen, with its units per pixel."""

    def __init__(self, left, top, width, height, units_x=TWIPS, units_y=TWIPS):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.units_x, self.units_y = units_x, units_y

    def to_screen(self, ux, uy):
        return (self.left + ux / self.units_x, self.top + uy / self.units_y)

    def rect(self):
        return (self.left, self.top, self.width, self.height)

    def __repr__(self):
        return "Area(%d,%d %dx%d, %.3f x %.3f units a pixel)" % (
            self.left, self.top, self.width, self.height, self.units_x, self.units_y)


def grey_fraction(shot, area, x1, y1, x2, y2, inset=3):
    """The share of light-grey pixels inside a box given in the area's units."""
    sx1, sy1 = area.to_screen(x1, y1)
    sx2, sy2 = area.to_screen(x2, y2)
    xs = range(int(sx1) + inset, int(sx2) - inset + 1, 2)
    ys = range(int(sy1) + inset, int(sy2) - inset + 1, 2)
    total = grey = 0
    for y in ys:
        for x in xs:
            total += 1
            if shot.pixel(x, y) == LIGHT_GREY:
                grey += 1
    return grey / total if total else 1.0


def read_half(shot, area, x, y, vertical, where):
    """The value of the half whose top-left corner is (x, y) in the area's units."""
    lit = set()
    for dx, dy in PIP_GRID:
        cx, cy = area.to_screen(x + dx, y + dy)
        cx, cy = int(round(cx)), int(round(cy))
        if any(_is_white(shot.pixel(cx + i, cy + j)) for i in (-1, 0, 1) for j in (-1, 0, 1)):
            lit.add((dx, dy))
    for value, pattern in PIP_PATTERNS.items():
        if lit == pattern:
            return value
    if lit == (SIX_VERTICAL if vertical else SIX_HORIZONTAL):
        return 6
    raise TestFailure("cannot read the face of %s: pips lit at %s" % (where, sorted(lit)))


# --------------------------------------------------------------------------------------------
# Where things are.

class Geometry:
    """The main window's areas on the screen, found once while the boneyard row is full."""

    def __init__(self, window, shot):
        self.window = window
        self._find_boneyard(shot)
        self._find_play_field(shot)
        self._find_hands(shot)

    def _black_runs(self, shot, y, x_from, x_to):
        runs, start = [], None
        for x in range(x_from, x_to):
            black = shot.pixel(x, y) == BLACK
            if black and start is None:
                start = x
            elif not black and start is not None:
                runs.append((start, x - start))
                start = None
        if start is not None:
            runs.append((start, x_to - start))
        return runs

    def _find_boneyard(self, shot):
        w = self.window
        rows = []
        for y in range(w.y + w.height - 1, w.y, -1):
            runs = self._black_runs(shot, y, w.x, w.x + w.width)
            full = len(runs) == 28 and all(15 <= length <= 19 for _, length in runs)
            if full:
                rows.append((y, runs))
            elif rows:
                break
        if len(rows) < 14:
            raise TestFailure("no row of 28 full boneyard slots found in the main window")
        self.slot_top = rows[-1][0]
        self.slot_bottom = rows[0][0]
        runs = rows[0][1]
        # Slot k starts 75 + (k - 1) * 325 twips inside the boneyard area.
        self.bone_left = runs[0][0] - 75 / TWIPS
        for k, (start, _) in enumerate(runs, 1):
            expected = self.bone_left + (75 + (k - 1) * 325) / TWIPS
            if abs(start - expected) > 1.5:
                raise TestFailure("boneyard slot %d starts at x %d, the layout puts it at %.1f"
                                  % (k, start, expected))
        # The area's inside ends where the grey above the slots ends (right of its label).
        x = int(self.slot_centre(20)[0])
        y = self.slot_top - 1
        while shot.pixel(x, y) == LIGHT_GREY:
            y -= 1
        self.bone_inside_top = y + 1
        y = self.slot_bottom + 1
        while shot.pixel(x, y) == LIGHT_GREY:
            y += 1
        self.bone_inside_bottom = y
        # Its inside ends at its frame, right of the last slot: the window around it may be the
        # same light grey, as the classic desktop's button face is.
        y = self.slot_top + 1
        x = runs[-1][0] + runs[-1][1]
        while shot.pixel(x, y) == LIGHT_GREY and x < w.x + w.width - 1:
            x += 1
        self.bone_right = x

    def slot_centre(self, k):
        return (self.bone_left + (75 + (k - 1) * 325 + 125) / TWIPS,
                (self.slot_top + self.slot_bottom) / 2.0)

    def _grey_run_down(self, shot, x, y_from, y_to, minimum):
        y = y_from
        while y < y_to:
            if shot.pixel(x, y) == LIGHT_GREY:
                start = y
                while y < y_to and shot.pixel(x, y) == LIGHT_GREY:
                    y += 1
                if y - start >= minimum:
                    return start, y
            y += 1
        return None

    def _find_play_field(self, shot):
        x = int(self.bone_left) + 2
        run = self._grey_run_down(shot, x, self.window.y, self.bone_inside_top, 150)
        if run is None:
            raise TestFailure("no light-grey play field found above the boneyard")
        top, bottom = run
        y = (top + bottom) // 2
        if shot.pixel(int(self.bone_left), y) != LIGHT_GREY or \
                shot.pixel(int(self.bone_left) - 1, y) == LIGHT_GREY:
            raise TestFailure("the play field's left edge is not the boneyard's (x %d)"
                              % int(self.bone_left))
        right = int(self.bone_left)
        while shot.pixel(right, y) == LIGHT_GREY:
            right += 1
        width = right - int(self.bone_left)
        if abs(right - self.bone_right) > 1:
            raise TestFailure("the play field ends at x %d, the boneyard at %d: their right edges "
                              "should line up" % (right, self.bone_right))
        # The play field's scale maps its outer size onto its inside: the outer width is the
        # window's inner width less 170 twips, its outer height one border above and below.
        scale_width = self.window.width * TWIPS - 170
        scale_height = (bottom - top + 2) * TWIPS
        self.view = Area(int(self.bone_left), top, width, bottom - top,
                         scale_width / width, scale_height / (bottom - top))

    def _find_hands(self, shot):
        # Right of the last hand slot (which ends 6300 twips in) nothing is ever drawn.
        # Up from the boneyard's frame, across the gap between the areas (which may be as grey as
        # they are), to the light bottom line of the hand's frame.
        x = int(self.bone_left + 6325 / TWIPS)
        y = self.bone_inside_top - 1
        while shot.pixel(x, y) != FRAME_LIGHT and y > self.bone_inside_top - 8:
            y -= 1
        bottom = y
        y -= 1
        while shot.pixel(x, y) == LIGHT_GREY:
            y -= 1
        top = y + 1
        if bottom - top < 40:
            raise TestFailure("no hand area found above the boneyard (x %d)" % x)
        self.players = Area(int(self.bone_left), top, 6350 / TWIPS, bottom - top)
        # The hand's dominoes stand 600 twips tall with 25 below them.
        self.hand_top_units = (bottom - top) * TWIPS - 625
        x = int(self.bone_left + 6350 / TWIPS)
        while shot.pixel(x, top + 5) == LIGHT_GREY:
            x += 1
        # The computer's hand starts 50 twips further right, behind a border like the boneyard's.
        border = shot.pixel(int(self.bone_left) - 1, self.slot_top + 2)
        y = bottom - 2
        while shot.pixel(x, y) != border and x < self.bone_right:
            x += 1
        if x >= self.bone_right:
            raise TestFailure("no computer's hand area found right of the player's")
        self.computers = (x + 1, top, self.bone_right - x - 1, bottom - top)
        self.computers_background = shot.pixel(x + 3, y)
        # Its backs stand below a label as tall as the boneyard's, whose height is the boneyard
        # row's top.
        self.label_height = self.slot_top - self.bone_inside_top

    def back_centre(self, n):
        """The centre of the computer's slot n: two lines of 9, 312 twips apart."""
        left, top = self.computers[0], self.computers[1]
        column, line = (n - 1) % 9, (n - 1) // 9
        return (left + (50 + column * 312 + 131) / TWIPS,
                top + self.label_height + (50 + line * 312 + 131) / TWIPS)

    def find_cant_play(self, shot):
        """The Can't Play button: the one control 1365 twips (91 pixels) wide on the hand's top."""
        y = self.players.top + 8
        x, end = self.players.left, int(self.players.left + self.players.width)
        while x < end:
            if shot.pixel(x, y) != LIGHT_GREY:
                start = x
                while x < end and shot.pixel(x, y) != LIGHT_GREY:
                    x += 1
                if 75 <= x - start <= 110:
                    self.cant_play = ((start + x) / 2.0, y + 2)
                    return
            x += 1
        raise TestFailure("no Can't Play button found along the top of the hand area")

    def hand_slot_centre(self, i):
        """The centre of hand slot i: 300 by 600 twips, 350 apart, from 50 in."""
        return self.players.to_screen(50 + (i - 1) * 350 + 150, self.hand_top_units + 300)

    def hand_band(self):
        """The screen rectangle of the hand's row of slots."""
        left, top = self.players.to_screen(0, self.hand_top_units - 30)
        return (int(left), int(top), int(self.players.width), int(650 / TWIPS))

    def boneyard_band(self):
        return (int(self.bone_left), self.slot_top - 2, self.bone_right - int(self.bone_left),
                self.slot_bottom - self.slot_top + 5)

    def board_rect(self):
        """Everything that changes with the game, from the play field down to the boneyard
        (the status bar's clock below is left out)."""
        return (self.window.x, self.window.y, self.window.width,
                self.bone_inside_bottom - self.window.y)


# --------------------------------------------------------------------------------------------
# The line of play: the rectangles each row of a chain can take, as the game itself lays them out.
# The program zarvane_chain_layout (named by ZARVANE_CHAIN_LAYOUT) prints the game's own layout;
# each entry becomes (rectangle relative to the attach point, vertical?, outer half first?, move
# of the attach point).

_layout = None


def chain_layout():
    """The game's chain layout, read once from zarvane_chain_layout."""
    global _layout
    if _layout is None:
        program = os.environ.get("ZARVANE_CHAIN_LAYOUT")
        if not program:
            raise TestFailure("ZARVANE_CHAIN_LAYOUT does not name the zarvane_chain_layout program")
        try:
            out = subprocess.run([program], check=True, capture_output=True, text=True, timeout=60).stdout
        except (OSError, subprocess.SubprocessError) as e:
            raise TestFailure("cannot run %s: %s" % (program, e))
        data = json.loads(out)
        places = {}
        for side in ("left", "right"):
            for e in data[side]:
                places[(side, e["row"], e["double"], e["previousDouble"])] = (
                    tuple(e["rect"]), e["vertical"], None if e["double"] else not e["touchingFirst"],
                    tuple(e["move"]))
        _layout = (data["set"], places)
    return _layout


def _places(side):
    def place(n, double, previous_double):
        return chain_layout()[1].get((side, n, double, previous_double))
    return place


_left_places = _places("left")
_right_places = _places("right")


class Laid:
    """A domino on the play field: its rectangle in play-field units and its two halves."""

    def __init__(self, rect, vertical, first, second, open_value):
        self.rect, self.vertical = rect, vertical
        self.first, self.second, self.open_value = first, second, open_value

    def centre(self):
        x1, y1, x2, y2 = self.rect
        return ((x1 + x2) / 2.0, (y1 + y2) / 2.0)

    def __repr__(self):
        return "%d-%d@%s" % (self.first, self.second, self.rect)


class Board:
    """All that the screen shows of a game: boneyard, hand, computer's backs, the two chains."""

    def __init__(self, geometry, shot):
        self.g = geometry
        self.boneyard = []
        for k in range(1, 29):
            x, y = geometry.slot_centre(k)
            p = shot.pixel(x, y)
            if p not in (BLACK, LIGHT_GREY):
                raise TestFailure("boneyard slot %d shows %s, neither black nor light grey" % (k, p))
            self.boneyard.append(p == BLACK)
        self.hand = [self._read_hand_slot(shot, i) for i in range(1, 19)]
        self.computer = []
        for n in range(1, 19):
            p = shot.pixel(*geometry.back_centre(n))
            if p not in (BLACK, geometry.computers_background):
                raise TestFailure("the computer's slot %d shows %s, neither a back nor the background"
                                  % (n, p))
            self.computer.append(p == BLACK)
        self.backs = sum(self.computer)
        squares = self._count_backs(shot)
        if squares != self.backs:
            raise TestFailure("the computer's hand shows %d black squares, %d of them on its slots"
                              % (squares, self.backs))
        self.left, self.right = self._read_chains(shot)

    def _read_hand_slot(self, shot, i):
        area, top = self.g.players, self.g.hand_top_units
        x = 50 + (i - 1) * 350
        grey = grey_fraction(shot, area, x, top, x + 300, top + 600)
        if grey > 0.9:
            return None
        if grey > 0.1:
            raise TestFailure("hand slot %d is partly painted (%.0f%% light grey)" % (i, grey * 100))
        where = "hand slot %d" % i
        return (read_half(shot, area, x, top, True, where + " upper half"),
                read_half(shot, area, x, top + 300, True, where + " lower half"))

    def _count_backs(self, shot):
        left, top, width, height = self.g.computers
        seen = set()
        backs = 0
        for y in range(top, top + height):
            for x in range(left, left + width):
                if (x, y) in seen or shot.pixel(x, y) != BLACK:
                    continue
                stack, size = [(x, y)], 0
                seen.add((x, y))
                xs, ys = [], []
                while stack:
                    px, py = stack.pop()
                    size += 1
                    xs.append(px)
                    ys.append(py)
                    for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                        if (nx, ny) not in seen and left <= nx < left + width and \
                                top <= ny < top + height and shot.pixel(nx, ny) == BLACK:
                            seen.add((nx, ny))
                            stack.append((nx, ny))
                # A back is a square 262 twips (about 17 pixels) wide.
                if size >= 150 and 14 <= max(xs) - min(xs) + 1 <= 21:
                    backs += 1
        return backs

    def _covered(self, shot, rect):
        return grey_fraction(shot, self.g.view, *rect) < 0.1

    def _read_laid(self, shot, rect, vertical, outer_first, where):
        x1, y1 = rect[0], rect[1]
        area = self.g.view
        first = read_half(shot, area, x1, y1, vertical, where + " first half")
        second = read_half(shot, area, x1 + (0 if vertical else 300), y1 + (300 if vertical else 0),
                           vertical, where + " second half")
        open_value = first if outer_first else second
        return Laid(rect, vertical, first, second, open_value)

    def _read_chains(self, shot):
        placed = chain_layout()[0]
        double_set, plain_set = tuple(placed["double"]["rect"]), tuple(placed["plain"]["rect"])
        if self._covered(shot, double_set):
            set_domino = self._read_laid(shot, double_set, True, True, "the set domino")
            laid = placed["double"]
        elif self._covered(shot, plain_set):
            set_domino = self._read_laid(shot, plain_set, False, True, "the set domino")
            laid = placed["plain"]
        else:
            return [], []
        if set_domino.vertical and set_domino.first != set_domino.second:
            raise TestFailure("the set domino stands upright but is no double: %s" % set_domino)
        right_set = Laid(set_domino.rect, set_domino.vertical, set_domino.first,
                         set_domino.second, set_domino.second)
        left = self._follow(shot, set_domino, tuple(laid["leftAttach"]), _left_places, "left")
        right = self._follow(shot, right_set, tuple(laid["rightAttach"]), _right_places, "right")
        return left, right

    def _follow(self, shot, set_domino, attach, places, side):
        chain = [set_domino]
        x, y = attach
        previous_double = set_domino.first == set_domino.second
        n = 2
        while True:
            found = None
            for double in (True, False):
                place = places(n, double, previous_double)
                if place is None:
                    return chain
                (dx1, dy1, dx2, dy2), vertical, outer_first, (mx, my) = place
                rect = (x + dx1, y + dy1, x + dx2, y + dy2)
                if self._covered(shot, rect):
                    found = (rect, vertical, outer_first, (mx, my), double)
                    break
            if found is None:
                return chain
            rect, vertical, outer_first, (mx, my), double = found
            where = "row %d of the %s chain" % (n, side)
            laid = self._read_laid(shot, rect, vertical, True if double else outer_first, where)
            if double and laid.first != laid.second:
                raise TestFailure("%s lies across the line like a double but shows %s" % (where, laid))
            if not double:
                touching = laid.second if outer_first else laid.first
                if touching != chain[-1].open_value:
                    raise TestFailure("%s touches the open end %d with a %d: %s"
                                      % (where, chain[-1].open_value, touching, chain))
            elif laid.first != chain[-1].open_value:
                raise TestFailure("%s is the double %s on the open end %d"
                                  % (where, laid, chain[-1].open_value))
            chain.append(laid)
            x, y = x + mx, y + my
            previous_double = double
            n += 1

    # Summaries.
    def laid_count(self):
        if not self.left:
            return 0
        return len(self.left) + len(self.right) - 1

    def hand_count(self):
        return sum(1 for d in self.hand if d is not None)

    def boneyard_count(self):
        return sum(self.boneyard)

    def open_ends(self):
        return (self.left[-1].open_value, self.right[-1].open_value) if self.left else None

    def describe(self):
        hand = " ".join("%d-%d" % d if d else "." for d in self.hand).rstrip(" .")
        chains = "none"
        if self.left:
            chains = "left %s | right %s" % (list(reversed(self.left[1:])) + [self.left[0]],
                                             self.right[1:])
        backs = "".join("#" if f else "." for f in self.computer).rstrip(".")
        return ("boneyard %d full %s; hand [%s]; computer's backs %d %s; play field: %s"
                % (self.boneyard_count(), "".join("#" if f else "." for f in self.boneyard),
                   hand, self.backs, backs, chains))

    def key(self):
        """What identifies the board's state, for comparing two readings."""
        return (tuple(self.boneyard), tuple(self.hand), tuple(self.computer),
                tuple((d.rect, d.first, d.second) for d in self.left),
                tuple((d.rect, d.first, d.second) for d in self.right))
