"""What the checks that play the game in a real window share.

An X display (a new Xvfb, or one that is named), the game's window, its pixels and PNG pictures of
them, real pointer and key events (xdotool), and the way through a flow learnt from the driver: a
run of the flow at the same size and seed that notes, before each step, where the controls are and
how the screen looks. The window is acted on once its picture looks so. See docs/checks.md.
"""

import ctypes
import json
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
                words[1:1] = ["--pid", str(game.process.pid)]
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


def wait_for(window, step, limit=240, like=0.06, linger=0.0):
    """Until the window looks as the driver's picture of the step did, twice in a row; gives that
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
        if matched == 2:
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
