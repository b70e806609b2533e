"""A private X server for one test, what is on it, and the mouse and keys that drive it.

Xvfb, xdotool and libX11 (read through ctypes) only: the standard library needs no more.
Every process started here gets the kernel's parent-death signal, so neither Xvfb nor the game
outlives the test, even when the test itself is killed.
"""

import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import struct
import subprocess
import time
import zlib

PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class TestFailure(Exception):
    """A check failed: the message says what was expected and what was seen."""


def die_with_parent():
    # SIGTERM, so that Xvfb still removes its lock file and socket.
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def start_process(argv, **kwargs):
    """Starts argv in its own process group, killed when this process dies."""
    return subprocess.Popen(argv, preexec_fn=die_with_parent, start_new_session=True, **kwargs)


def stop_process(process, grace=2.0):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait(grace)


def require_tools(*names):
    missing = [n for n in names if shutil.which(n) is None]
    if missing:
        raise TestFailure("missing programs: %s (scripts/install-deps.sh installs them)" % " ".join(missing))


class TimedOut(Exception):
    """The test's own time limit ran out, or the test was stopped by a signal."""


def arm_time_limit(seconds):
    """TERM, INT and the end of `seconds` raise TimedOut, so that a test still cleans up."""
    def on_signal(number, _frame):
        raise TimedOut("stopped by signal %d" % number)
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(
        TimedOut("the test took longer than %.0f seconds" % seconds)))
    signal.alarm(int(seconds))


def wait_for(what, probe, timeout=10.0, interval=0.1):
    """probe()'s first value that is neither None nor False, asked every `interval` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value not in (None, False):
            return value
        if time.monotonic() > deadline:
            raise TestFailure("timed out after %.0fs waiting for %s" % (timeout, what))
        time.sleep(interval)


# --------------------------------------------------------------------------------------------
# libX11 through ctypes: grabbing the screen and listing the windows.

class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
        ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
    ]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
        ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


IS_VIEWABLE = 2
Z_PIXMAP = 2

_X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_x_errors = _X_ERROR_HANDLER(lambda display, event: 0)


def _load_x11():
    path = ctypes.util.find_library("X11")
    if path is None:
        raise TestFailure("libX11 not found")
    x = ctypes.CDLL(path)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XGetImage.restype = ctypes.POINTER(_XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    x.XStringToKeysym.restype = ctypes.c_ulong
    x.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                     ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.POINTER(_XWindowAttributes)]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XSetErrorHandler.restype = ctypes.c_void_p
    x.XSetErrorHandler.argtypes = [_X_ERROR_HANDLER]
    # A window can go between listing it and asking about it; Xlib's own handler would end the
    # test for that. The failed call returns zero and the window is skipped.
    x.XSetErrorHandler(_ignore_x_errors)
    return x


class Shot:
    """One grab of the screen, read by screen coordinates as (r, g, b)."""

    def __init__(self, left, top, width, height, stride, bgrx):
        self.left = left
        self.top = top
        self.width = width
        self.height = height
        self.stride = stride
        self.bgrx = bgrx  # 4 bytes a pixel: blue, green, red, unused

    def pixel(self, x, y):
        x, y = int(x) - self.left, int(y) - self.top
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (-1, -1, -1)
        i = y * self.stride + x * 4
        b = self.bgrx
        return (b[i + 2], b[i + 1], b[i])

    def region(self, x, y, w, h):
        """The bytes of a rectangle, for comparing areas of two grabs."""
        x, y = int(x) - self.left, int(y) - self.top
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + int(w)), min(self.height, y + int(h))
        return b"".join(self.bgrx[row * self.stride + x0 * 4:row * self.stride + x1 * 4]
                        for row in range(y0, y1))

    def save_png(self, path):
        rows = []
        for r in range(self.height):
            line = self.bgrx[r * self.stride:r * self.stride + self.width * 4]
            rgb = bytearray(self.width * 3)
            rgb[0::3] = line[2::4]
            rgb[1::3] = line[1::4]
            rgb[2::3] = line[0::4]
            rows.append(b"\x00" + bytes(rgb))
        raw = b"".join(rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 3)))
            f.write(chunk(b"IEND", b""))


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.id, self.name, self.x, self.y, self.width, self.height = wid, name, x, y, width, height

    def __repr__(self):
        return "Window(%#x %r at %d,%d %dx%d)" % (self.id, self.name, self.x, self.y,
                                                   self.width, self.height)


class XDisplay:
    """A connection to the test's X server."""

    def __init__(self, display_name):
        self.name = display_name
        self.x = _load_x11()
        self.handle = self.x.XOpenDisplay(display_name.encode())
        if not self.handle:
            raise TestFailure("cannot open X display %s" % display_name)
        self.root = self.x.XDefaultRootWindow(self.handle)
        attrs = _XWindowAttributes()
        self.x.XGetWindowAttributes(self.handle, self.root, ctypes.byref(attrs))
        self.width, self.height = attrs.width, attrs.height
        self.net_wm_name = self.x.XInternAtom(self.handle, b"_NET_WM_NAME", 0)
        self.utf8_string = self.x.XInternAtom(self.handle, b"UTF8_STRING", 0)

    def close(self):
        if self.handle:
            self.x.XCloseDisplay(self.handle)
            self.handle = None

    def grab(self, left=0, top=0, width=None, height=None):
        """The screen, or the part of it from (left, top) on; coordinates stay the screen's."""
        left, top = max(0, left), max(0, top)
        width = min(self.width - left, self.width if width is None else width)
        height = min(self.height - top, self.height if height is None else height)
        image = self.x.XGetImage(self.handle, self.root, left, top, width, height,
                                 0xFFFFFFFF, Z_PIXMAP)
        if not image:
            raise TestFailure("XGetImage failed")
        try:
            im = image.contents
            if im.bits_per_pixel != 32 or im.red_mask != 0xFF0000 or im.byte_order != 0:
                raise TestFailure("unexpected screen format: %d bits, red mask %#x"
                                  % (im.bits_per_pixel, im.red_mask))
            raw = ctypes.string_at(im.data, im.bytes_per_line * im.height)
            return Shot(left, top, im.width, im.height, im.bytes_per_line, raw)
        finally:
            self.x.XDestroyImage(image)

    def windows(self):
        """The mapped top-level windows with a name, at their places on the screen. Without a
        window manager they are the root's children; a window manager puts each inside a frame
        of its own, so the search goes down the unnamed windows too."""
        self.x.XSync(self.handle, 0)
        found = []
        self._named_windows(self.root, 0, 0, 0, found)
        return found

    def have_keysyms(self, names):
        """Gives each keysym named that no key of the keyboard has a spare key of its own, as the
        keyboard of a language has its letters. Else xdotool maps a key for each keysym it sends
        and maps it back after, and a program that reads the keyboard's map between two such
        changes takes the letter sent before."""
        low, high = ctypes.c_int(), ctypes.c_int()
        self.x.XDisplayKeycodes(self.handle, ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        per = ctypes.c_int()
        syms = self.x.XGetKeyboardMapping(self.handle, low.value, count, ctypes.byref(per))
        if not syms:
            raise TestFailure("the X server gave no keyboard map")
        table = [syms[i] for i in range(count * per.value)]
        self.x.XFree(syms)
        present = set(table) - {0}
        spare = [low.value + k for k in range(count) if not any(table[k * per.value:(k + 1) * per.value])]
        for name in names:
            sym = self.x.XStringToKeysym(name.encode())
            if sym == 0:
                raise TestFailure("X knows no keysym %r" % name)
            if sym in present:
                continue
            if not spare:
                raise TestFailure("no spare key on the keyboard for %s" % name)
            self.x.XChangeKeyboardMapping(self.handle, spare.pop(), 1, (ctypes.c_ulong * 1)(sym), 1)
            present.add(sym)
        self.x.XSync(self.handle, 0)

    def window_name(self, wid):
        """The window's title: _NET_WM_NAME in UTF-8, as Qt and every toolkit set it, else the
        old WM_NAME, which holds a title in Latin-1 only (an Arabic one would be lost there)."""
        kind, size, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        if self.x.XGetWindowProperty(self.handle, wid, self.net_wm_name, 0, 4096, 0, self.utf8_string,
                                     ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count),
                                     ctypes.byref(left), ctypes.byref(data)) == 0 and data:
            try:
                if kind.value == self.utf8_string and size.value == 8:
                    return ctypes.string_at(data, count.value).decode("utf-8", "replace")
            finally:
                self.x.XFree(data)
        name_ptr = ctypes.c_char_p()
        if self.x.XFetchName(self.handle, wid, ctypes.byref(name_ptr)) and name_ptr.value is not None:
            name = name_ptr.value.decode("latin-1")
            self.x.XFree(name_ptr)
            return name
        return None

    def _named_windows(self, parent, dx, dy, depth, found):
        root_ret, parent_ret = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.handle, parent, ctypes.byref(root_ret),
                                 ctypes.byref(parent_ret), ctypes.byref(children),
                                 ctypes.byref(count)):
            return
        ids = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        for wid in ids:
            attrs = _XWindowAttributes()
            if not self.x.XGetWindowAttributes(self.handle, wid, ctypes.byref(attrs)):
                continue
            if attrs.map_state != IS_VIEWABLE:
                continue
            name = self.window_name(wid)
            x, y = dx + attrs.x, dy + attrs.y
            if name is None and depth < 3:
                before = len(found)
                self._named_windows(wid, x + attrs.border_width, y + attrs.border_width, depth + 1, found)
                if len(found) > before:
                    continue
            if depth == 0 or name is not None:
                found.append(Window(wid, name or "", x, y, attrs.width, attrs.height))

# --------------------------------------------------------------------------------------------
# The server itself.

class XServer:
    """Xvfb on a display number it picks itself (-displayfd), so parallel tests never collide."""

    def __init__(self, workdir, size="1280x1024x24"):
        self.process = None
        self.display = None
        read_end, write_end = os.pipe()
        log = open(os.path.join(workdir, "xvfb.log"), "wb")
        try:
            self.process = start_process(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-nolisten", "tcp",
                 "-noreset"], pass_fds=(write_end,), stdout=log, stderr=log)
        finally:
            os.close(write_end)
            log.close()
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                break
            piece = os.read(read_end, 16)
            if not piece:
                break
            number += piece
        os.close(read_end)
        if not number.strip():
            self.stop()
            raise TestFailure("Xvfb did not start (see xvfb.log)")
        self.display = ":" + number.decode().strip()
        # The server answers once xdpyinfo can talk to it.
        for _ in range(100):
            if subprocess.run(["xdpyinfo", "-display", self.display], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                break
            time.sleep(0.1)
        else:
            self.stop()
            raise TestFailure("Xvfb on %s does not answer xdpyinfo" % self.display)

    def stop(self):
        stop_process(self.process)
        self.process = None


class SessionBus:
    """A D-Bus session bus of the test's own, for the game to use as a desktop's. Without one,
    the game's libraries start a bus themselves (dbus-launch), which stays connected to the X
    server after the game has ended."""

    def __init__(self, workdir):
        self.process = None
        self.address = None
        read_end, write_end = os.pipe()
        log = open(os.path.join(workdir, "dbus.log"), "wb")
        try:
            self.process = start_process(
                ["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end],
                pass_fds=(write_end,), stdout=log, stderr=log)
        finally:
            os.close(write_end)
            log.close()
        address = b""
        deadline = time.monotonic() + 20
        while not address.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                break
            piece = os.read(read_end, 256)
            if not piece:
                break
            address += piece
        os.close(read_end)
        if not address.strip():
            self.stop()
            raise TestFailure("dbus-daemon did not start (see dbus.log)")
        self.address = address.decode().strip()

    def stop(self):
        stop_process(self.process)
        self.process = None


# --------------------------------------------------------------------------------------------
# Mouse and keys.

class Input:
    def __init__(self, display_name):
        self.env = dict(os.environ, DISPLAY=display_name)

    def _xdotool(self, *args):
        result = subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=20)
        if result.returncode != 0:
            raise TestFailure("xdotool %s failed: %s" % (" ".join(map(str, args)),
                                                         result.stderr.decode().strip()))

    def move(self, x, y):
        self._xdotool("mousemove", int(round(x)), int(round(y)))

    def click(self, x, y):
        # A move first, a pause, then the click: the game reads the place from the move.
        self.move(x, y)
        time.sleep(0.05)
        self._xdotool("click", 1)

    def hold(self, key):
        self._xdotool("keydown", key)

    def release(self, key):
        self._xdotool("keyup", key)

    def type_text(self, text):
        self._xdotool("type", "--delay", 40, text)

    def key(self, *keys):
        self._xdotool("key", *keys)
