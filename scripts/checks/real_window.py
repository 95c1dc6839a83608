"""What the checks that play the game in a real window share.

An X display (a new Xvfb, or one that is named), the game's window, its pixels and PNG pictures of
them, real pointer and key events (xdotool), and the way through a flow learnt from the driver: a
run of the flow at the same size and seed that notes, before each step, where the controls are and
how the screen looks. The window is acted on once its picture looks so. And a person's hand at the
crease of a live match (`Batting`) and in the nets (`NetsBatting`), seeing only the window's pixels.
See docs/checks.md.
"""

import ctypes
import json
import math
import os
import pathlib
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
FLOWS = ROOT / "tests" / "flows"
TITLE = "Orvanta Cricket"


def log(*words):
    print(f"[{time.strftime('%H:%M:%S')}]", *words, flush=True)


def need(*tools):
    for tool in tools:
        if not shutil.which(tool):
            sys.exit(f"needs {tool}: apt-get install xdotool xvfb")


# --- The display and the game -------------------------------------------------------------------


class Display:
    """A display to play on: the one named, or a new Xvfb on a free number, ended with the check."""

    def __init__(self, named=None, size="1280x720"):
        self.server = None
        if named:
            self.name = named
            return
        width, height = size.split("x")
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"

    def close(self):
        if self.server:
            self.server.terminate()
            self.server.wait()


def build(targets=("orvanta", "orvanta-drive", "orvanta-server", "content")):
    """Brings the programs up to date, as ./run does."""
    subprocess.run([str(ROOT / "scripts" / "set-up"), *targets],
                   env=dict(os.environ, JOBS=os.environ.get("JOBS", "3")), check=True)


class Game:
    """The real game in a window of the display, on a data folder of its own."""

    def __init__(self, binaries, display, data, size, seed, flags=(), log_file=None):
        self.log_file = open(log_file or data.parent / "game.log", "w")
        self.process = subprocess.Popen(
            [str(binaries / "orvanta"), "--data-dir", str(data), "--size", size,
             "--seed", str(seed), *flags],
            env=dict(os.environ, DISPLAY=display), stdout=self.log_file, stderr=subprocess.STDOUT)

    def running(self):
        return self.process.poll() is None

    def ended(self, limit):
        """Whether the game ends within that many seconds."""
        try:
            self.process.wait(limit)
            return True
        except subprocess.TimeoutExpired:
            return False

    def close(self):
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log_file.close()


# --- The window's pixels -----------------------------------------------------------------------


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
    ]


class Frame:
    """One picture of the window: rows of 4 bytes a pixel, blue, green, red and a spare."""

    def __init__(self, width, height, stride, data, taken):
        self.width, self.height, self.stride, self.data, self.taken = (
            width, height, stride, data, taken)

    def rgb(self, x, y):
        at = y * self.stride + x * 4
        return self.data[at + 2], self.data[at + 1], self.data[at]


class Window:
    ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF

    def __init__(self, display, title=TITLE, timeout=120, game=None):
        self.display_name = display
        self.id = self.find(title, timeout, game)
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetSubImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetSubImage.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.POINTER(XImage), ctypes.c_int,
            ctypes.c_int]
        self.connection = self.x11.XOpenDisplay(display.encode())
        if not self.connection:
            raise RuntimeError(f"cannot open the display {display}")
        geometry = self.xdotool("getwindowgeometry", str(self.id)).split()
        self.width, self.height = (int(n) for n in geometry[geometry.index("Geometry:") + 1]
                                   .split("x"))
        whole = self.x11.XGetImage(self.connection, self.id, 0, 0, self.width, self.height,
                                   self.ALL_PLANES, self.ZPIXMAP)
        if not whole or whole.contents.bits_per_pixel != 32:
            raise RuntimeError("the window's pixels are not of 32 bits")
        self.images = {(self.width, self.height): whole}

    def find(self, title, timeout, game):
        """The game's window, once it shows; given the game, it must be its own."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if game and not game.running():
                raise RuntimeError("the game ended before its window showed")
            words = ["search", "--onlyvisible", "--name", title]
            if game:
                # xdotool takes a window that meets any one condition unless told otherwise: with
                # another game on the display, its window would do.
                words[1:1] = ["--all", "--pid", str(game.process.pid)]
            found = subprocess.run(["xdotool", *words],
                                   env=dict(os.environ, DISPLAY=self.display_name),
                                   capture_output=True, text=True)
            if found.returncode == 0 and found.stdout.split():
                return int(found.stdout.split()[0])
            time.sleep(0.5)
        raise RuntimeError(f"no window \"{title}\" showed in {timeout} s")

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], env=dict(os.environ, DISPLAY=self.display_name),
                              capture_output=True, text=True, check=True).stdout

    def close(self):
        """Asks the window to close, as its title bar's close button does."""
        x11 = self.x11
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        protocols = x11.XInternAtom(self.connection, b"WM_PROTOCOLS", 0)
        delete = x11.XInternAtom(self.connection, b"WM_DELETE_WINDOW", 0)
        message = ClientMessage(type=33, send_event=1, display=self.connection, window=self.id,
                                message_type=protocols, format=32)
        message.data[0], message.data[1] = delete, 0
        event = (ctypes.c_long * 24)()
        ctypes.memmove(event, ctypes.byref(message), ctypes.sizeof(message))
        if not x11.XSendEvent(self.connection, self.id, 0, 0, event):
            raise RuntimeError("the window could not be asked to close")
        x11.XFlush(self.connection)

    def grab(self, x=0, y=0, width=None, height=None):
        """The window, or a part of it from (x, y), as it is now."""
        width, height = width or self.width, height or self.height
        if (width, height) not in self.images:
            self.images[width, height] = self.x11.XGetImage(
                self.connection, self.id, x, y, width, height, self.ALL_PLANES, self.ZPIXMAP)
        image = self.images[width, height]
        taken = time.monotonic()
        if not self.x11.XGetSubImage(self.connection, self.id, x, y, width, height,
                                     self.ALL_PLANES, self.ZPIXMAP, image, 0, 0):
            raise RuntimeError("the window has gone")
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        return Frame(width, height, image.contents.bytes_per_line, data, taken)

    def click(self, x, y, times=1):
        self.xdotool("mousemove", "--window", str(self.id), str(x), str(y),
                     "click", "--repeat", str(times), "--delay", "120", "1")

    def drag(self, start, end, seconds):
        """Presses at `start`, moves to `end` over that long, and lets go."""
        moves = max(2, int(seconds / 0.02))
        self.xdotool("mousemove", "--window", str(self.id), *map(str, start), "mousedown", "1")
        for n in range(1, moves + 1):
            x = start[0] + (end[0] - start[0]) * n // moves
            y = start[1] + (end[1] - start[1]) * n // moves
            self.xdotool("mousemove", "--window", str(self.id), str(x), str(y))
            time.sleep(seconds / moves)
        self.xdotool("mouseup", "1")

    def key(self, name, how="key"):
        """A real press of a key (`key`), or only its going down or up (`keydown`, `keyup`), at
        this moment; returns when it was sent."""
        sent = time.monotonic()
        self.xdotool(how, *(("--delay", "40") if how == "key" else ()), name)
        return sent

    def type(self, text):
        self.xdotool("type", "--delay", "60", text)


# --- Pictures ----------------------------------------------------------------------------------


def write_png(path, frame):
    """A frame as an 8-bit RGB PNG."""
    rows = bytearray()
    for y in range(frame.height):
        line = frame.data[y * frame.stride:y * frame.stride + frame.width * 4]
        rgb = bytearray(frame.width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows += b"\0" + rgb

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body)))

    header = struct.pack(">IIBBBBB", frame.width, frame.height, 8, 2, 0, 0, 0)
    pathlib.Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                                   chunk(b"IDAT", zlib.compress(bytes(rows), 6)) +
                                   chunk(b"IEND", b""))


def read_png(path):
    """Width, height and rows of red, green, blue (and alpha) of an 8-bit PNG."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG")
    at, compressed = 8, []
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed.append(body)
        at += 12 + length
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace")
    step = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(b"".join(compressed)), width * step
    rows, above = bytearray(height * stride), bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(step, stride):
                line[i] = (line[i] + line[i - step]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, above))
        elif kind in (3, 4):
            for i in range(stride):
                left = line[i - step] if i >= step else 0
                up, corner = above[i], (above[i - step] if i >= step else 0)
                if kind == 3:
                    line[i] = (line[i] + ((left + up) >> 1)) & 255
                    continue
                guess = left + up - corner
                near = (abs(guess - left), abs(guess - up), abs(guess - corner))
                best = left if near[0] <= near[1] and near[0] <= near[2] else (
                    up if near[1] <= near[2] else corner)
                line[i] = (line[i] + best) & 255
        rows[y * stride:(y + 1) * stride] = line
        above = line
    return width, height, step, bytes(rows)


# Steps after which the game starts again.
STARTS_AGAIN = ("restart", "scene")
# Steps whose line the driver answers with a line of its own: what it did in the nets.
ANSWERED = ("nets-bat", "nets-bowl", "nets-move")

# The screen compared a point in every GRID pixels each way.
GRID = 16


def signature_of_frame(frame):
    return [frame.rgb(x, y) for y in range(GRID // 2, frame.height, GRID)
            for x in range(GRID // 2, frame.width, GRID)]


def signature_of_png(path):
    width, height, step, rows = read_png(path)
    stride = width * step
    return [tuple(rows[y * stride + x * step:y * stride + x * step + 3])
            for y in range(GRID // 2, height, GRID) for x in range(GRID // 2, width, GRID)]


def unlike(a, b):
    """The share of the compared points whose colour differs plainly."""
    return sum(1 for p, q in zip(a, b) if sum(abs(i - j) for i, j in zip(p, q)) > 60) / len(a)


# --- Flows -------------------------------------------------------------------------------------


class Line:
    """A command of a flow, and where it stands; `added` says why a line that is not in the flow
    was put there."""

    def __init__(self, text, file, number, added=None):
        self.text, self.file, self.number, self.added = text, pathlib.Path(file), number, added
        self.words = split(text)

    def where(self):
        try:
            shown = self.file.resolve().relative_to(ROOT)
        except ValueError:
            shown = self.file
        return f"{shown}:{self.number}" + (f" ({self.added})" if self.added else "")

    def __str__(self):
        return f"{self.where()}: {self.text}"


def split(text):
    """A command's words, a quoted text kept with its quotes as the driver reads it."""
    lexer = shlex.shlex(text, posix=False)
    lexer.whitespace_split, lexer.commenters = True, "#"
    try:
        return list(lexer)
    except ValueError:
        return text.split()


def flatten(path, until=None, seen=()):
    """The lines of a flow, its includes in place, up to the line `until`; and whether it came."""
    path = pathlib.Path(path).resolve()
    if path in seen:
        raise RuntimeError(f"{path} includes itself")
    lines = []
    for number, text in enumerate(path.read_text().splitlines(), 1):
        text = text.strip()
        if until is not None and text == until:
            return lines, True
        if not text or text.startswith("#"):
            continue
        line = Line(text, path, number)
        if line.words[0] == "include" and len(line.words) == 2:
            inner, done = flatten(path.parent / line.words[1], until, (*seen, path))
            lines += inner
            if done:
                return lines, True
        else:
            lines.append(line)
    return lines, False


def unquoted(word):
    return word[1:-1] if len(word) > 1 and word[0] == word[-1] == '"' else word


def plain(text):
    return " ".join(text.split()).lower()


class Step:
    """Something done to the window, with the driver's picture and screen from just before."""

    def __init__(self, kind, line, name=None):
        self.kind, self.line, self.name = kind, line, name
        self.picture = self.screen = None
        # For a tap: the control that the driver would press, and where, or None.
        self.target = None
        # For a restart: the flags that the game starts again with.
        self.flags = []
        self.signature = None
        # Lines for the driver before the step's picture, and what the driver answered to the
        # step's own line (how it bowled, what it dragged).
        self.before, self.record = [], None
        # Whether it comes in a match or the nets, or just after play there; and whether the flow
        # has waited for the match's scene before it.
        self.in_play = self.in_match = False
        # How long the window may take to come to look like the picture, in seconds; None for
        # the caller's own limit.
        self.patience = None

    def label(self):
        return f"{self.kind} {self.name}" if self.name else self.kind

    def place(self):
        """Where the driver would have pressed the control."""
        if self.target is None:
            raise RuntimeError(f"the driver saw no control {self.name}")
        return self.target["tapX"], self.target["tapY"]


def learn(drive, lines, steps, folder, size, seed, flags=(), settle=1.0, timeout=1800):
    """Runs the lines in the driver. Before each step's line (`steps` maps a line's index to its
    step) it waits `settle` seconds and notes the screen, a picture and, for a tap, the control that
    it presses; and once more after the last line, which it gives back: the screen and picture that
    the flow ends on. At a step that starts the game again (`restart`, `scene`), the driver ends
    and a new one starts on the same data with the step's flags, as the game in the window does:
    nothing that the last run held in memory is left."""
    # Each run of the driver: its flags, its script, the step that started it, and the steps that
    # the runs before it noted.
    runs, script, order, since, first = [], [], [], None, 0
    for at, line in enumerate(lines):
        step = steps.get(at)
        if step:
            if step.kind in ("tap", "tap-twice"):
                script.append(f"wait control {step.name}")
            script += step.before
            # The flow's own pictures are taken when it takes them; the rest once at rest.
            script += [] if step.kind == "shot" else [f"wait {settle}"]
            script += ["screen", f"shot {len(order):03}.png"]
            if step.kind in ("tap", "tap-twice", "tap-if"):
                script.append(f"where {step.name}")
            order.append(step)
            if step.kind in STARTS_AGAIN:
                runs.append((flags, script, since, first))
                flags, script, since, first = step.flags, [], step, len(order)
            if step.kind in ("shot", *STARTS_AGAIN):
                continue
        script.append(line.text)
    end = Step("end", lines[-1] if lines else None)
    script += [f"wait {settle}", "screen", f"shot {len(order):03}.png"]
    runs.append((flags, script, since, first))
    order.append(end)
    output, failure = "", None
    for run_flags, run_script, started_by, steps_before in runs:
        ran = subprocess.run(
            [str(drive), "--shots-only", "--size", size, "--seed", str(seed),
             "--data-dir", str(folder / "data"), *run_flags, "-"],
            input="\n".join(run_script) + "\n", cwd=folder, capture_output=True, text=True,
            timeout=timeout)
        if ran.returncode:
            how = (f"started again at {started_by.line.where()} ({started_by.line.text}), as the "
                   "window's game is, " if started_by else "")
            # The steps before the one that started this run again.
            failure = DriverFailure(f"the driver, {how}failed on the flow: "
                                    f"{ran.stderr.strip()[-2000:]}", max(0, steps_before - 1))
            break
        output += ran.stdout
    if failure and not failure.learnt:
        raise failure
    answers = iter(json.loads(text) for text in output.splitlines()
                   if text.startswith("{") or text == "null")
    try:
        for n, step in enumerate(order[:failure.learnt + 1 if failure else None]):
            step.picture, step.screen = folder / f"{n:03}.png", next(answers)
            if step.kind in ("tap", "tap-twice", "tap-if"):
                step.target = next(answers)
            if step.kind in ANSWERED:
                step.record = next(answers)
    except StopIteration:
        raise RuntimeError("the driver answered fewer screens than there are steps") from None
    if failure:
        raise failure
    return end


class DriverFailure(RuntimeError):
    """The driver failed on the flow; the steps before `learnt` have their pictures, and may be
    played up to there."""

    def __init__(self, message, learnt):
        super().__init__(message)
        self.learnt = learnt


class Mismatch(RuntimeError):
    def __init__(self, step, best, frame, limit, like):
        super().__init__(f"the window never came to look like the driver's picture before "
                         f"{step.label()} in {limit:.0f} s: at best {best:.1%} of it differed, "
                         f"where {like:.1%} may")
        self.best, self.frame = best, frame


def wait_for(window, step, limit=240, like=0.06, linger=0.0, times=2):
    """Until the window looks as the driver's picture of the step did, `times` in a row; gives that
    picture of the window or, watched `linger` seconds longer, the one most like the driver's."""
    if step.signature is None:
        step.signature = signature_of_png(step.picture)
    end, matched, best, closest = time.monotonic() + limit, 0, 1.0, None
    while time.monotonic() < end:
        frame = window.grab()
        share = unlike(signature_of_frame(frame), step.signature)
        if share <= best:
            best, closest = share, frame
        matched = matched + 1 if share < like else 0
        if matched == times:
            end = time.monotonic() + linger
            while time.monotonic() < end:
                time.sleep(0.1)
                frame = window.grab()
                share = unlike(signature_of_frame(frame), step.signature)
                if share <= best:
                    best, closest = share, frame
            return closest
        time.sleep(0.25)
    raise Mismatch(step, best, closest, limit, like)


def looks_like(window, step, like=0.06):
    """Whether the window looks now as the driver's picture of the step did."""
    if step.signature is None:
        step.signature = signature_of_png(step.picture)
    return unlike(signature_of_frame(window.grab()), step.signature) < like


def settled(window, longest=2.5, still=0.5):
    """The window once it has stayed the same for `still` seconds, or after `longest` seconds. A
    slow frame can hold a picture a while, so a change that it starts may take that long to show."""
    end = time.monotonic() + longest
    time.sleep(0.3)
    before = window.grab()
    while time.monotonic() < end:
        time.sleep(still)
        now = window.grab()
        if unlike(signature_of_frame(now), signature_of_frame(before)) < 0.002:
            return now
        before = now
    return before


def contact_sheet(pictures, sheet, columns=None):
    """The pictures in one image, small, each named under it (ImageMagick's montage)."""
    columns = columns or (4 if len(pictures) <= 24 else 6)
    if not shutil.which("montage"):
        raise RuntimeError("a contact sheet needs ImageMagick's montage")
    fonts = [path for path in ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",)
             if pathlib.Path(path).is_file()]
    subprocess.run(["montage", *(["-font", fonts[0]] if fonts else []), "-label", "%t",
                    "-pointsize", "12", "-geometry", "320x180>+3+3", "-tile", f"{columns}x",
                    "-depth", "8",
                    *map(str, pictures), str(sheet)], check=True)


def scratch(prefix):
    return pathlib.Path(tempfile.mkdtemp(prefix=prefix))


# --- At the crease of a live match ------------------------------------------------------------


def is_lit(r, g, b):
    """The perfect stretch while the ball is over it: a green that neither grass nor kit has."""
    return g > 200 and b > 80 and r < 150 and g - r > 80


class Box:
    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def __repr__(self):
        return f"{self.x0},{self.y0} to {self.x1},{self.y1}"


# The share of the batting view, about the stretch, that may differ from the view before a ball:
# more than this is another camera, such as a replay's.
FACING = 0.2


class Crease:
    """Watches the pitch for the perfect stretch and presses the stroke key."""

    def __init__(self, window):
        self.window = window
        w, h = window.width, window.height
        # Where the stretch lies in front of the batsman, whatever the shape of the window.
        self.area = Box(int(w * 0.3), int(h * 0.4), int(w * 0.7), int(h * 0.62))
        self.band = None  # where the stretch was seen lit, in the window
        self.resting = self.showing = None  # its brightness against the pitch, hidden and shown
        self.flight = None  # from the stretch's showing to the middle of its lit moment, seen
        self.view = None  # the batting view's points, away from the stretch

    def points(self, frame):
        b, step = self.band, 12
        return [frame.rgb(x, y) for y in range(0, frame.height, step)
                for x in range(0, frame.width, step) if not b.y0 - 20 <= y <= b.y1 + 20]


    def grab(self):
        a = self.area
        return self.window.grab(a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0)

    def lit_box(self, frame, step=4):
        xs, ys = [], []
        for y in range(0, frame.height, step):
            for x in range(0, frame.width, step):
                if is_lit(*frame.rgb(x, y)):
                    xs.append(x)
                    ys.append(y)
        if len(xs) < 12:
            return None
        xs.sort()
        ys.sort()
        # The middle of the points, so that a stray green pixel does not stretch it.
        cut = len(xs) // 20
        box = Box(xs[cut], ys[cut], xs[-1 - cut], ys[-1 - cut])
        # A band across the pitch, not a patch of green elsewhere (a word, a button, grass).
        if box.x1 - box.x0 < max(3 * (box.y1 - box.y0), frame.width // 8):
            return None
        return box

    def is_lit_now(self, frame):
        b = self.band
        hits = total = 0
        for y in range(b.y0, b.y1 + 1, max(1, (b.y1 - b.y0) // 4)):
            for x in range(b.x0, b.x1 + 1, max(1, (b.x1 - b.x0) // 12)):
                total += 1
                hits += is_lit(*frame.rgb(x, y))
        return hits > total // 3

    def contrast(self, frame):
        """How much brighter the middle of the stretch is than the pitch just beyond it."""
        b = self.band
        cx, half = (b.x0 + b.x1) // 2, max(4, (b.x1 - b.x0) * 3 // 10)
        cy, rise = (b.y0 + b.y1) // 2, max(1, (b.y1 - b.y0) // 4)
        gap = max(6, (b.y1 - b.y0) // 2)

        def bright(y):
            y = min(max(y, 0), frame.height - 1)
            xs = range(cx - half, cx + half, max(1, half // 8))
            return sum(sum(frame.rgb(x, y)) for x in xs) / len(xs)

        inside = (bright(cy - rise) + bright(cy) + bright(cy + rise)) / 3
        return inside - (bright(b.y0 - gap) + bright(b.y1 + gap)) / 2

    def learn(self, frames, lit_at):
        """From a ball's frames up to its lit moment: when the stretch showed, and how bright it is
        hidden and shown."""
        series = [(f.taken, self.contrast(f)) for f in frames if f.taken < lit_at]
        if len(series) < 8:
            raise RuntimeError("too few pictures of the ball's flight to learn from")
        # The stretch shows about half a second before it lights; a second before that the window
        # may still show something else, such as a panel going.
        early = sorted(c for t, c in series if lit_at - 1.6 < t < lit_at - 0.7)
        if not early:
            raise RuntimeError("no picture of the pitch from before the ball was bowled")
        resting = early[len(early) // 2]
        showing = sorted(c for t, c in series if lit_at - 0.25 < t)[-1]
        if showing - resting < 6:
            raise RuntimeError(f"the stretch can't be told from the pitch "
                               f"({resting:.0f} against {showing:.0f})")
        half = (resting + showing) / 2
        # The last time that it was hidden, and the picture after.
        hidden = max((i for i, (t, c) in enumerate(series) if c <= half), default=None)
        if hidden is None or hidden + 1 >= len(series):
            raise RuntimeError("the stretch was never seen to show before it lit")
        shown = (series[hidden][0] + series[hidden + 1][0]) / 2
        return resting, showing, shown


class Press:
    """One press at a ball: its kind (seen, early, aimed, late, past), when the cue was seen and the
    press sent, the keys or the swipe, and what the bar made of it."""

    def __init__(self, kind, ball, cue="the stretch showed"):
        self.kind, self.ball, self.cue = kind, ball, cue
        self.shown = self.sent = None
        self.picture = self.grade = None
        self.key = self.aim = None
        # What the bar showed in full: the stretch that the marker stands in, the colour of the
        # word, and the word as the game logged it; and the window as it looked at the press.
        self.zone = self.word_colour = self.word = self.marker = None
        self.offset = self.at_press = None

    def summary(self):
        after = f"{self.sent - self.shown:.3f} s after {self.cue}" if self.shown else ""
        how = f" ({self.key}{' with ' + self.aim if self.aim else ''})" if self.key else ""
        aimed = f" ({self.offset:+.3f} s from the aimed moment)" if self.offset is not None else ""
        logged = f" (the game: {self.word}, the marker at {self.marker:.1f})" \
            if self.marker is not None else ""
        return (f"ball {self.ball}: {self.kind} press{how} {after}{aimed}, the bar says "
                f"{self.grade}{logged}")


def bar_colour(r, g, b):
    """Which colour of the timing bar a pixel is of: red (too early or too late), ember (early
    or late), orange (good), green (perfect), or none."""
    if abs(r - 0x68) < 40 and abs(g - 0xD2) < 35 and abs(b - 0x6A) < 40:
        return "green"
    if r > 215 and 160 <= g < 205 and b < 90:
        return "orange"
    if r > 215 and 110 < g < 160 and b < 80:
        return "ember"
    if r > 180 and 50 < g < 120 and 50 < b < 120:
        return "red"
    return None


# The bar's stretches from left to right, by their colours about the green.
ZONES = {("red", "left"): "TooEarly", ("ember", "left"): "Early", ("orange", "left"): "Good",
         ("green", None): "Perfect", ("orange", "right"): "Okay", ("ember", "right"): "Late",
         ("red", "right"): "TooLate"}
# The word that each stretch must show, and the outline colour that it is drawn in
# (Match/TimingWord).
WORDS = {"TooEarly": "TOO EARLY", "Early": "EARLY", "Good": "GOOD", "Perfect": "PERFECT",
         "Okay": "GOOD", "Late": "LATE", "TooLate": "TOO LATE"}
WORD_COLOURS = {"red": (0xB3, 0x12, 0x1F), "ember": (0xC2, 0x4A, 0x00),
                "orange": (0x9A, 0x74, 0x00), "green": (0x0A, 0x8A, 0x3C)}


def read_bar(frame):
    """Where the timing bar's marker stands against its green: "early", "perfect" or "late",
    or None when no bar is on the screen. Grass can be as green, so each row with green in it is
    read until one holds a bar."""
    for y in range(0, frame.height, 2):
        if sum(1 for x in range(0, frame.width, 3) if bar_colour(*frame.rgb(x, y)) == "green") < 5:
            continue
        grade = read_bar_row([bar_colour(*frame.rgb(x, y)) for x in range(frame.width)])
        if grade:
            return grade
    return None


def read_zone(frame):
    """Which stretch of the timing bar its marker stands in (a name of `ZONES`), or None when no
    bar is on the screen: the colour on both sides of the marker's gap, and its side of the
    green."""
    for y in range(0, frame.height, 2):
        if sum(1 for x in range(0, frame.width, 3) if bar_colour(*frame.rgb(x, y)) == "green") < 5:
            continue
        found = bar_of_row([bar_colour(*frame.rgb(x, y)) for x in range(frame.width)])
        if not found:
            continue
        bar, mark = found
        before, after = bar[mark - 1][0], bar[mark + 1][0]
        if before != after:
            return f"between {before} and {after}"
        greens = [a for colour, a, _ in bar if colour == "green"]
        side = None if before == "green" else "left" if bar[mark][1] < greens[0] else "right"
        return ZONES.get((before, side), f"{before} on the {side}")
    return None


def read_word_colour(frame):
    """Which outline colour the word over the bar is drawn in, and how many pixels of the word's
    place, in the upper middle of the window, are close to it: the one of `WORD_COLOURS` that most
    are close to, or None."""
    counts = dict.fromkeys(WORD_COLOURS, 0)
    for y in range(frame.height // 8, frame.height * 2 // 5, 2):
        for x in range(frame.width * 3 // 10, frame.width * 7 // 10, 2):
            r, g, b = frame.rgb(x, y)
            for name, (wr, wg, wb) in WORD_COLOURS.items():
                if abs(r - wr) < 24 and abs(g - wg) < 24 and abs(b - wb) < 24:
                    counts[name] += 1
    name, count = max(counts.items(), key=lambda item: item[1])
    return (name, count) if count >= 40 else (None, 0)


def bar_of_row(colours):
    """The bar in a row of its colours, if there is one: the runs of its colours about a green,
    and the marker's gap between them, no wider than a marker with the bar going on beyond.
    Returns the runs (colour, first, last) and the index of the marker's."""
    runs, at = [], 0
    while at < len(colours):
        end = at
        while end + 1 < len(colours) and colours[end + 1] == colours[at]:
            end += 1
        runs.append((colours[at], at, end))
        at = end + 1
    for here, (colour, a, b) in enumerate(runs):
        if colour != "green" or b - a < 4:
            continue
        first = last = here
        while first > 1 and (runs[first - 1][0] or runs[first - 1][2] - runs[first - 1][1] < 16
                             and runs[first - 2][0]):
            first -= 1
        while last + 2 < len(runs) and (runs[last + 1][0] or
                                        runs[last + 1][2] - runs[last + 1][1] < 16
                                        and runs[last + 2][0]):
            last += 1
        bar = runs[first:last + 1]
        marks = [i for i, (colour, _, _) in enumerate(bar) if colour is None]
        if not {"orange", "red"} <= {colour for colour, _, _ in bar} or len(marks) != 1:
            continue
        return bar, marks[0]
    return None


def read_bar_row(colours):
    """Where the marker stands against the green in a row of the bar's colours: "early",
    "perfect" or "late", or None when the row holds no bar."""
    found = bar_of_row(colours)
    if not found:
        return None
    bar, mark = found
    green = [(a, b) for colour, a, b in bar if colour == "green"]
    left, right, middle = green[0][0], green[-1][1], (bar[mark][1] + bar[mark][2]) / 2
    return "early" if middle < left else "late" if middle > right else "perfect"


def read_press(window, press, pictures, prefix):
    """Waits for the timing bar of this press, reads its marker, and keeps the picture."""
    w, h = window.width, window.height
    top = h // 2
    limit = time.monotonic() + 4
    while time.monotonic() < limit:
        frame = window.grab(0, top, w, h - top)
        grade = read_bar(frame)
        if grade:
            # The word over the bar comes in with it.
            time.sleep(0.35)
            whole = window.grab()
            lower = Frame(w, h - top, whole.stride, whole.data[top * whole.stride:], whole.taken)
            grade = read_bar(lower) or grade
            press.grade = grade
            press.zone = read_zone(lower)
            # The word grows in and fades out: the picture in which most of it shows tells it.
            best = read_word_colour(whole)
            for _ in range(5):
                time.sleep(0.08)
                best = max(best, read_word_colour(window.grab()), key=lambda found: found[1])
            press.word_colour = best[0]
            press.picture = pictures / f"{prefix}-ball{press.ball:02}-{press.kind}-{grade}.png"
            write_png(press.picture, whole)
            return
        time.sleep(0.05)
    press.grade = "no bar"
    press.picture = pictures / f"{prefix}-ball{press.ball:02}-{press.kind}-no-bar.png"
    write_png(press.picture, window.grab())


# The deliberately late press is sent as soon as the window shows the perfect stretch gone out
# (`Batting.press_once_out`), not at a step after the aimed moment: the perfect grade lasts about
# 0.1 s, and an aimed press may fall at its start. Where no picture shows it lit, the press goes
# this long after the lit moment's middle that the first ball showed, when the grade has ended for
# pace and spin alike.
OUT_AT_THE_LATEST = 0.3
# The press after the ball has come within the leave distance (some 0.3 s after the perfect
# moment), too late for any stroke: this long after the aimed moment.
PAST = 0.45
# The deliberately early press: this long after the bowler lets go, before the ball is near.
EARLY = 0.06
# A counted line of batting fails when this many waits for a ball in a row see none: one may be a
# view that changed (a new batsman), two are a match that gives no more balls.
UNSEEN_RUNNING = 2


def sending_time(window):
    """How long xdotool takes to send an event, which an aimed press starts that much before its
    moment."""
    times = []
    for _ in range(5):
        start = time.monotonic()
        window.xdotool("getmouselocation")
        times.append(time.monotonic() - start)
    return sorted(times)[2]


class Timing:
    """When a person presses, and what he learns from the bar. The first ball is watched, and
    pressed as it is seen to come; then one is pressed early on purpose, and the rest aimed, but for
    one pressed late once an aimed one was perfect, or after three tries; after the early one, one
    past the ball, once it is too late for any stroke. An aimed press that the bar shows early or
    late moves the next one 35 ms, and half that once it has been both."""

    def __init__(self, game_log=None):
        self.presses = []
        self.game_log, self.read_to = game_log, 0  # the game's log, and how far it was read
        self.bias = 0.0  # what the bar has taught about the aimed press
        self.step, self.last_miss = 0.035, None

    def moment(self, press, aimed):
        """When to send this press, given the aimed moment."""
        return {"early": press.shown + EARLY, "aimed": aimed, "past": aimed + PAST}[press.kind]

    def next_kind(self):
        kinds = [p.kind for p in self.presses]
        if not kinds:
            return "seen"
        if "early" not in kinds:
            return "early"
        # Early in the line, for a short innings to show it too.
        if "past" not in kinds:
            return "past"
        perfect = any(p.kind == "aimed" and p.grade == "perfect" for p in self.presses)
        if "late" not in kinds and (perfect or kinds.count("aimed") >= 3):
            return "late"
        return "aimed"

    def read_log(self, press):
        """The word and the marker of the last timing bar that the game's log names since it was
        last read ("Timing bar: Late, the marker at 41.2"), as the press's own."""
        if not self.game_log:
            return
        with open(self.game_log, errors="replace") as text:
            text.seek(self.read_to)
            lines = text.read()
            self.read_to = text.tell()
        shown = [line.split("Timing bar: ", 1)[1] for line in lines.splitlines()
                 if "Timing bar: " in line]
        if shown:
            word, _, marker = shown[-1].partition(", the marker at ")
            press.word, press.marker = word, float(marker)

    def learn(self, press):
        self.read_log(press)
        self.presses.append(press)
        log(press.summary())
        if press.kind == "aimed" and press.grade in ("early", "late"):
            if self.last_miss not in (None, press.grade):
                self.step = max(0.008, self.step / 2)
            self.last_miss = press.grade
            self.bias += self.step if press.grade == "early" else -self.step

    def tally(self):
        """How many presses of each kind there were, and what the bar made of them."""
        counts = {}
        for p in self.presses:
            counts.setdefault(p.kind, {}).setdefault(p.grade, 0)
            counts[p.kind][p.grade] += 1
        return ", ".join(f"{kind} {sum(grades.values())} (" +
                         ", ".join(f"{n} {grade}" for grade, n in sorted(grades.items())) + ")"
                         for kind, grades in counts.items())


class Sweep(Timing):
    """Presses across the whole bar, for reading its word against its marker: after the first
    ball, each is sent a step of `OFFSETS` from the aimed moment, in an order that spreads them
    over a short innings, and nothing is learnt from the bar."""

    # Seconds from the aimed moment: from before the ball is near to past it.
    OFFSETS = (-0.45, 0.05, -0.25, 0.15, -0.35, 0.3, -0.1, 0.1, -0.4, 0.0, -0.2, 0.2, -0.3, 0.25,
               -0.15, -0.05, 0.35, -0.5, 0.12, 0.4)

    def next_kind(self):
        return "sweep" if self.presses else "seen"

    def moment(self, press, aimed):
        sweeps = sum(1 for p in self.presses if p.kind == "sweep")
        press.offset = self.OFFSETS[sweeps % len(self.OFFSETS)]
        return aimed + press.offset

    def learn(self, press):
        self.read_log(press)
        self.presses.append(press)
        log(press.summary() + f"; the marker in {press.zone}, the word in {press.word_colour}")


# Where a press aims, held on the arrows while it is made, in turn: straight, to the off side
# and to the leg side; and every third with the loft key in place of the stroke key.
AIMS = ("", "Left", "", "Right")
STROKE, LOFT = "Shift_R", "Return"


class Batting:
    """Bats in the window's live match as a person at the keyboard does, watching the perfect
    stretch (`Crease`), until that many balls are faced or `over()` says the match or the line is
    done. `timing` may go on from an earlier innings."""

    def __init__(self, window, pictures, prefix, over, timing=None, keep_press_pictures=False):
        self.window, self.pictures, self.prefix, self.over = window, pictures, prefix, over
        self.keep_press_pictures = keep_press_pictures  # the window as it was at each press
        self.crease = Crease(window)
        self.timing = timing or Timing()
        self.send = sending_time(window)
        self.lag = 0.0
        self.unseen = 0  # the times that no ball was seen to come

    @property
    def presses(self):
        return self.timing.presses

    def play(self, balls=None, limit=900, stop_unseen=False):
        """Faces balls; returns how many. Without a count, until `over()` says the match or the
        line is done, or, with `stop_unseen`, until no ball comes in two waits running, as when
        the match has ended on a screen that `over()` does not know. With one, exactly that many,
        whatever the window looks like between them (what comes after may look like the batting
        view itself): it fails when no ball comes in two waits running, as when the match ends
        first."""
        end, faced, missed = time.monotonic() + limit, 0, 0
        done = self.over if balls is None else (lambda: False)
        while (balls is None or faced < balls) and not done():
            if time.monotonic() > end:
                raise RuntimeError(f"the match did not end in {limit} s" if balls is None else
                                   f"{faced} of {balls} balls faced in {limit} s")
            press = Press(self.timing.next_kind(), len(self.presses) + 1)
            if self.face(press, done):
                self.timing.learn(press)
                faced, missed = faced + 1, 0
            elif not done():
                missed += 1
                if balls is not None and missed == UNSEEN_RUNNING:
                    raise RuntimeError(f"{faced} of {balls} balls faced: then no ball came in "
                                       f"{UNSEEN_RUNNING} waits running")
                if stop_unseen and missed == UNSEEN_RUNNING:
                    log(f"no ball came in {UNSEEN_RUNNING} waits running: the match is over")
                    return faced
                # A new batsman, such as a left-hander, or another ground: the view has changed,
                # and the next ball teaches it again.
                self.unseen += 1
                log("no ball was seen for a while: the crease is learnt again from the next one")
                self.crease = Crease(self.window)
        return faced

    def keys(self, press):
        """The stroke's key and the arrow held for its direction."""
        n = press.ball
        press.aim = AIMS[n % len(AIMS)]
        press.key = LOFT if n % 3 == 0 else STROKE
        return press.key, press.aim

    def send_press(self, press, moment):
        """Holds the aim a moment before and lets it go after, as fingers on arrows do."""
        key, aim = self.keys(press)
        if aim:
            while time.monotonic() < moment - 0.12:
                time.sleep(0.002)
            self.window.key(aim, "keydown")
        while time.monotonic() < moment:
            time.sleep(0.001)
        press.sent = self.window.key(key)
        if aim:
            self.window.key(aim, "keyup")

    def press_once_out(self, press, aimed):
        """The late press: sent as soon as a picture shows the perfect stretch gone out after it
        was lit. The game lights it while the ball is within the perfect grade, and a picture is
        seen a frame or more after its moment, so the ball has passed that grade by then, whatever
        the frames and the ball's pace."""
        crease = self.crease
        key, aim = self.keys(press)
        latest = press.shown + crease.flight + OUT_AT_THE_LATEST
        held = lit = False
        while True:
            frame = crease.grab()
            if aim and not held and frame.taken >= aimed - 0.12:
                self.window.key(aim, "keydown")
                held = True
            lit_now = crease.is_lit_now(frame)
            if (lit and not lit_now) or frame.taken > latest:
                break
            lit = lit or lit_now
        if not lit:
            log(f"ball {press.ball}: the stretch was not seen lit; pressed after its moment")
        if aim and not held:
            self.window.key(aim, "keydown")
        press.sent = self.window.key(key)
        press.offset = press.sent - aimed
        if aim:
            self.window.key(aim, "keyup")

    def face(self, press, done):
        """One ball: True once the press is sent and its bar read, False when `done()` says the
        match ended or no ball was seen to come (the balls come some 12 s apart)."""
        crease = self.crease
        history = []
        limit = time.monotonic() + 25
        ready, hidden_since, asked = crease.band is None, None, time.monotonic()
        # What the wait saw, to tell when no ball is seen: how like the batting view the window
        # came at best, and how often the stretch stood out in it.
        closest, shown_in_view, in_view, showing_since = 1.0, 0, 0, None
        while True:
            if time.monotonic() > limit:
                if crease.band is not None:
                    log(f"waiting for a ball: the window came within {closest:.0%} of the "
                        f"batting view, and showed the stretch in {shown_in_view} of the "
                        f"{in_view} pictures of it")
                return False
            frame = crease.grab()
            # The first ball's flight is learnt from its pictures; later ones need the last two.
            keep = 3.5 if crease.band is None else 0.3
            history = [f for f in history if f.taken > frame.taken - keep] + [frame]
            if crease.band is None:
                box = crease.lit_box(frame)
                if box:
                    return self.learn_and_press(press, box, history)
                continue
            share = unlike(crease.points(frame), crease.view)
            closest = min(closest, share)
            if share >= FACING:
                hidden_since = None
                continue
            showing = crease.contrast(frame) > (crease.resting + crease.showing) / 2
            in_view += 1
            shown_in_view += showing
            if not ready:
                # A ball of its own: the stretch hidden in the batting view a while first.
                if showing:
                    hidden_since = None
                    showing_since = showing_since or frame.taken
                    if frame.taken - showing_since > 4:
                        # Never hidden: the pitch was learnt wrong. The next ball teaches it.
                        log("the stretch seems never to hide: it is learnt again from the next "
                            "ball")
                        crease.band = None
                        return self.face(press, done)
                elif hidden_since is None:
                    hidden_since = frame.taken
                    showing_since = None
                ready = hidden_since is not None and frame.taken - hidden_since > 0.3
                if frame.taken > asked + 1:
                    asked = frame.taken
                    if done():
                        return False
                continue
            if showing:
                press.shown = (frame.taken + history[-2].taken) / 2 if len(history) > 1 \
                    else frame.taken
                # The view as it is now, with the score and the labels that the balls before
                # have left, for the next ball to be told by.
                crease.view = crease.points(history[0])
                break
        aimed = press.shown + crease.flight - self.lag - self.send + self.timing.bias
        if press.kind == "late":
            self.press_once_out(press, aimed)
        else:
            self.send_press(press, self.timing.moment(press, aimed))
        if self.keep_press_pictures:
            press.at_press = self.window.grab()
        read_press(self.window, press, self.pictures, self.prefix)
        return True

    def learn_and_press(self, press, box, history):
        """The first ball: where the stretch is is learnt from its lit moment, and when it showed
        from the pictures before."""
        crease = self.crease
        a = crease.area
        press.kind = "seen"
        crease.band = Box(box.x0, box.y0, box.x1, box.y1)
        lit_at = history[-1].taken
        started = (lit_at + history[-2].taken) / 2 if len(history) > 1 else lit_at
        log(f"the perfect stretch lies at {Box(a.x0 + box.x0, a.y0 + box.y0, a.x0 + box.x1, a.y0 + box.y1)}")
        last_lit = lit_at
        while True:
            frame = crease.grab()
            if press.sent is None:
                press.key, press.aim = STROKE, ""
                press.sent = self.window.key(STROKE)
            if crease.is_lit_now(frame):
                last_lit = frame.taken
            elif press.sent is not None:
                break
        ended = (last_lit + frame.taken) / 2
        try:
            crease.resting, crease.showing, shown = crease.learn(history, lit_at)
        except RuntimeError as why:
            # Watched too late in the ball's flight, such as a first ball that comes as a panel
            # closes: pressed all the same, and the next ball teaches it.
            log(f"the ball could not be learnt from ({why}): the next one is watched for it")
            crease.band = None
            read_press(self.window, press, self.pictures, self.prefix)
            return True
        # The batting view as the bowler ran in, just before the stretch showed.
        before = [f for f in history if f.taken < shown - 0.1]
        crease.view = crease.points(before[-1] if before else history[0])
        press.shown = shown
        crease.flight = (started + ended) / 2 - shown
        # What is seen is a frame's drawing late: so much sooner must a press be sent.
        changes = sum(1 for a, b in zip(history, history[1:]) if a.data != b.data)
        self.lag = (history[-1].taken - history[0].taken) / max(1, changes)
        log(f"the game draws a frame in {self.lag * 1000:.0f} ms; xdotool sends a key in "
            f"{self.send * 1000:.0f} ms")
        log(f"the stretch showed {crease.flight:.3f} s before the middle of its lit moment, "
            f"which lasted about {ended - started:.3f} s; it stands {crease.resting:.0f} and "
            f"{crease.showing:.0f} against the pitch, hidden and shown")
        read_press(self.window, press, self.pictures, self.prefix)
        return True


# --- In the nets ---------------------------------------------------------------------------------


def is_trail(r, g, b):
    """The orange trail that the ball leaves as it comes down the pitch in the nets."""
    return r > 200 and 90 < g < 215 and b < 120 and r - b > 120


class Lane:
    """The strip of the pitch down which the ball comes to the batsman in the nets' batting view,
    from the bowler's hand to just short of the batsman's gloves, whatever the shape of the
    window."""

    def __init__(self, window):
        w, h = window.width, window.height
        self.window = window
        self.box = Box(int(w * 0.5), int(h * 0.22), int(w * 0.6), int(h * 0.48))

    def grab(self):
        b = self.box
        return self.window.grab(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0)

    @staticmethod
    def ball(frame, before, step=2):
        """How far down the lane the ball is, 0 to 1: the lower end of a trail that was not there
        in the picture before (the bowler's skin moves too, but in a patch, not a streak). None
        when no ball is coming."""
        lowest, count = None, 0
        now, then, stride = frame.data, before.data, frame.stride
        for y in range(0, frame.height, step):
            row = y * stride
            for at in range(row, row + frame.width * 4, step * 4):
                if is_trail(now[at + 2], now[at + 1], now[at]) and \
                        not is_trail(then[at + 2], then[at + 1], then[at]):
                    count += 1
                    lowest = y
        return lowest / frame.height if count >= 20 else None


# Swipes, in turn: straight up the screen, to the off side and to the leg side.
SWIPES = (0, -40, 0, 40)
# The nets forgive more than a match: a swipe let go as soon as the ball is seen is early, and one
# this long after the aimed moment late.
NETS_LATE = 0.13


class NetsBatting:
    """Bats in the nets as a person with a mouse does: he watches the ball come down the pitch,
    and swipes up the screen, letting go as it reaches him. The first ball he swipes at once it is
    halfway down; after that he swipes the time after its first sight that the first took, less
    what the bar has taught him, and one early (at once) and one late on purpose."""

    def __init__(self, window, pictures, prefix, timing=None):
        self.window, self.pictures, self.prefix = window, pictures, prefix
        self.lane = Lane(window)
        self.timing = timing or Timing()
        self.send = sending_time(window)
        self.flight = None  # from the ball's first sight to the first swipe's release

    def play(self, balls, patience=40):
        for n in range(balls):
            press = Press(self.timing.next_kind(), len(self.timing.presses) + 1,
                          "the ball was seen")
            if not self.face(press, patience):
                raise RuntimeError(f"no ball came down the nets' pitch in {patience} s, after "
                                   f"{n} of {balls}")
            self.timing.learn(press)
            if press.kind == "seen" and press.grade in ("early", "late"):
                self.flight += 0.08 if press.grade == "early" else -0.08
        return balls

    def face(self, press, patience):
        lane, limit = self.lane, time.monotonic() + patience
        history, quiet_since, ready = [], None, False
        while True:
            if time.monotonic() > limit:
                return False
            frame = lane.grab()
            # Against the picture of at least 0.15 s before: the ball has moved on from there.
            older = [f for f in history if f.taken < frame.taken - 0.15]
            before = older[-1] if older else (history[0] if history else None)
            history = [f for f in history if f.taken > frame.taken - 0.6] + [frame]
            at = lane.ball(frame, before) if before else None
            if not ready:
                # The last ball gone: nothing on its way for a while first.
                if at is None:
                    quiet_since = quiet_since or frame.taken
                    ready = frame.taken - quiet_since > 1.2
                else:
                    quiet_since = None
                continue
            if at is not None and at < 0.6:
                press.shown = (frame.taken + history[-2].taken) / 2 if len(history) > 1 \
                    else frame.taken
                break
        if press.kind == "seen" or self.flight is None:
            # Watched down to halfway, then the swipe.
            while at is None or at < 0.5:
                if time.monotonic() > press.shown + 1.5:
                    break
                frame = lane.grab()
                at = lane.ball(frame, history[0])
            moment = time.monotonic()
        else:
            aimed = press.shown + self.flight - self.send + self.timing.bias
            moment = {"early": time.monotonic(), "aimed": aimed,
                      "late": aimed + NETS_LATE, "past": aimed + PAST}[press.kind]
        self.swipe(press, moment)
        if self.flight is None:
            self.flight = press.sent - press.shown
            log(f"the first swipe let go {self.flight:.3f} s after the ball was seen")
        read_press(self.window, press, self.pictures, self.prefix)
        return True

    def swipe(self, press, moment):
        """Down below the batsman, up the screen in the ball's turn, and let go at the moment."""
        w, h = self.window.width, self.window.height
        turn = math.radians(SWIPES[press.ball % len(SWIPES)])
        start = (w // 2, int(h * 0.7))
        length = h * 0.3
        end = (int(start[0] + math.sin(turn) * length), int(start[1] - math.cos(turn) * length))
        middle = ((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        press.key, press.aim = "swipe", f"{SWIPES[press.ball % len(SWIPES)]:+d} degrees"
        window = self.window
        while time.monotonic() < moment - 0.1:
            time.sleep(0.002)
        window.xdotool("mousemove", "--window", str(window.id), *map(str, start), "mousedown", "1")
        while time.monotonic() < moment - 0.05:
            time.sleep(0.002)
        window.xdotool("mousemove", "--window", str(window.id), *map(str, middle))
        while time.monotonic() < moment - self.send:
            time.sleep(0.001)
        window.xdotool("mousemove", "--window", str(window.id), *map(str, end))
        press.sent = time.monotonic()
        window.xdotool("mouseup", "1")
