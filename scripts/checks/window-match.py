"""Plays a new guest's guided first match in a real window, as a person at the keyboard would.

It sees the game only through the window's pixels and acts only through real key and pointer
events (xdotool). The way through the menus comes from the driver: a run of the tutorial's flow at
the same size and seed tells where each control is and how the screen looks when it may be
pressed, and the window is clicked there once its picture looks so. At the crease it watches the
stretch of the pitch where a press is perfect, which appears as the bowler lets go and lights up
while the ball is over it, and presses the shot keys early, on time or late, on purpose.
See docs/checks.md.
"""

import argparse
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from real_window import (FLOWS, ROOT, Display, Frame, Step, Window, flatten, learn, log, need,
                         unlike, wait_for, write_png)


# --- The way to the match, learnt from the driver ----------------------------------------------


def learn_the_way(drive, size, seed, folder):
    """Plays the tutorial's flow up to its first ball in the driver, noting before each tap what
    the screen shows and where the control is."""
    lines, found = flatten(FLOWS / "tutorial.drive", "bat all")
    if not found:
        raise RuntimeError("the tutorial's flow no longer bats")
    steps = {at: Step("tap", line, line.words[1]) for at, line in enumerate(lines)
             if line.words[0] == "tap"}
    learn(drive, lines, steps, folder, size, seed)
    return [steps[at] for at in sorted(steps)]


def walk(window, steps):
    for step in steps:
        wait_for(window, step)
        x, y = step.place()
        log(f"tap {step.name} at {x}, {y}")
        window.click(x, y)
        time.sleep(0.5)


# --- At the crease ------------------------------------------------------------------------------


def is_lit(r, g, b):
    """The perfect stretch while the ball is over it: a green that neither grass nor kit has."""
    return g > 200 and b > 80 and r < 150 and g - r > 80


class Box:
    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def __repr__(self):
        return f"{self.x0},{self.y0} to {self.x1},{self.y1}"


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

    def facing(self, frame):
        """Whether the window shows the batting view, as it was before the first ball."""
        return unlike(self.points(frame), self.view) < 0.2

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
        return Box(xs[cut], ys[cut], xs[-1 - cut], ys[-1 - cut])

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
        # The ball takes well under a second from the hand to the stretch.
        early = sorted(c for t, c in series if t < lit_at - 1.0)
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
    def __init__(self, kind, ball):
        self.kind, self.ball = kind, ball
        self.shown = self.sent = None
        self.picture = self.grade = None

    def summary(self):
        after = f"{self.sent - self.shown:.3f} s after the stretch showed" if self.shown else ""
        return f"ball {self.ball}: {self.kind} press {after}, the bar says {self.grade}"


def bar_colour(r, g, b):
    """Which stretch of the timing bar a pixel is of: red, orange, green, or none."""
    if abs(r - 0x68) < 40 and abs(g - 0xD2) < 35 and abs(b - 0x6A) < 40:
        return "green"
    if r > 215 and 130 < g < 195 and b < 90:
        return "orange"
    if r > 180 and 50 < g < 120 and 50 < b < 120:
        return "red"
    return None


def read_bar(frame):
    """Where the timing bar's marker stands against its green: "early", "perfect" or "late",
    or None when no bar is on the screen."""
    best = None
    for y in range(0, frame.height, 2):
        greens = [x for x in range(0, frame.width, 3) if bar_colour(*frame.rgb(x, y)) == "green"]
        if len(greens) >= 5 and (best is None or len(greens) > len(best[1])):
            best = (y, greens)
    if best is None:
        return None
    y, greens = best
    colours = [bar_colour(*frame.rgb(x, y)) for x in range(frame.width)]
    # The bar: the runs of its colours about the green, and the marker's gaps between them.
    runs, at = [], 0
    while at < frame.width:
        end = at
        while end + 1 < frame.width and colours[end + 1] == colours[at]:
            end += 1
        runs.append((colours[at], at, end))
        at = end + 1
    middle = greens[len(greens) // 2]
    here = next(i for i, (_, a, b) in enumerate(runs) if a <= middle <= b)
    first = last = here
    # A gap no wider than a marker, with the bar going on beyond it.
    while first > 1 and (runs[first - 1][0] or runs[first - 1][2] - runs[first - 1][1] < 16
                         and runs[first - 2][0]):
        first -= 1
    while last + 2 < len(runs) and (runs[last + 1][0] or runs[last + 1][2] - runs[last + 1][1] < 16
                                    and runs[last + 2][0]):
        last += 1
    bar = runs[first:last + 1]
    green = [(a, b) for colour, a, b in bar if colour == "green"]
    marks = [(a + b) / 2 for colour, a, b in bar if colour is None]
    if not {"orange", "red"} <= {colour for colour, _, _ in bar} or len(marks) != 1:
        return None
    left, right, mark = green[0][0], green[-1][1], marks[0]
    return "early" if mark < left else "late" if mark > right else "perfect"


class Match:
    """The guided match's seat on the embedded server, read from its database."""

    def __init__(self, data):
        self.database = data / "server" / "server.sqlite"

    def seat(self):
        import sqlite3
        if not self.database.exists():
            return None
        with sqlite3.connect(f"file:{self.database}?mode=ro", uri=True, timeout=5) as db:
            rows = db.execute("select record from games").fetchall()
        seats = [seat for (record,) in rows for seat in json.loads(record).get("seats", [])]
        return seats[-1] if seats else None

    def over(self):
        seat = self.seat()
        return seat is not None and seat.get("result") is not None


# The deliberately late press: this long after the aimed moment, while the ball is still to be
# played.
LATE = 0.09
# The deliberately early press: this long after the bowler lets go, before the ball is near.
EARLY = 0.06


class Batting:
    def __init__(self, window, match, pictures, size_name):
        self.window, self.match, self.pictures, self.size_name = window, match, pictures, size_name
        self.crease = Crease(window)
        self.presses = []
        self.bias = 0.0  # what the bar has taught about the aimed press
        self.step, self.last_miss = 0.035, None
        self.send = self.sending_time()

    def sending_time(self):
        """How long xdotool takes to send an event, which the aimed press starts that much
        before its moment."""
        times = []
        for _ in range(5):
            start = time.monotonic()
            self.window.xdotool("getmouselocation")
            times.append(time.monotonic() - start)
        return sorted(times)[2]

    def next_kind(self):
        """The first ball is watched, and pressed as it lights up; then one is pressed early on
        purpose, and the rest aimed, but for one pressed late once an aimed one was perfect, or
        after three tries."""
        kinds = [p.kind for p in self.presses]
        if not kinds:
            return "seen"
        if "early" not in kinds:
            return "early"
        perfect = any(p.kind == "aimed" and p.grade == "perfect" for p in self.presses)
        if "late" not in kinds and (perfect or kinds.count("aimed") >= 3):
            return "late"
        return "aimed"

    def play(self, limit=900):
        end = time.monotonic() + limit
        while not self.match.over():
            if time.monotonic() > end:
                raise RuntimeError("the match did not end")
            press = Press(self.next_kind(), len(self.presses) + 1)
            if self.face(press):
                self.presses.append(press)
                log(press.summary())
                # As a person learns from the bar: a little later after an early press, a little
                # sooner after a late one.
                # Once he has been early and late, he tries between the two.
                if press.kind == "aimed" and press.grade in ("early", "late"):
                    if self.last_miss not in (None, press.grade):
                        self.step = max(0.008, self.step / 2)
                    self.last_miss = press.grade
                    self.bias += self.step if press.grade == "early" else -self.step

    def face(self, press):
        """One ball: True once the press is sent and its bar read, False when the match ended or
        no ball came."""
        crease = self.crease
        history = []
        limit = time.monotonic() + 40
        ready, hidden_since, asked = crease.band is None, None, time.monotonic()
        while True:
            if time.monotonic() > limit:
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
            if not crease.facing(frame):
                hidden_since = None
                continue
            showing = crease.contrast(frame) > (crease.resting + crease.showing) / 2
            if not ready:
                # A ball of its own: the stretch hidden in the batting view a while first.
                if showing:
                    hidden_since = None
                elif hidden_since is None:
                    hidden_since = frame.taken
                ready = hidden_since is not None and frame.taken - hidden_since > 0.3
                if frame.taken > asked + 1:
                    asked = frame.taken
                    if self.match.over():
                        return False
                continue
            if showing:
                press.shown = (frame.taken + history[-2].taken) / 2 if len(history) > 1 \
                    else frame.taken
                break
        aimed = press.shown + crease.flight - self.lag - self.send + self.bias
        moment = {"early": press.shown + EARLY, "aimed": aimed, "late": aimed + LATE}[press.kind]
        while time.monotonic() < moment:
            time.sleep(0.001)
        press.sent = self.window.key("Shift_R")
        self.read(press)
        return True

    def learn_and_press(self, press, box, history):
        """The first ball: where the stretch is is learnt from its lit moment, and when it showed
        from the pictures before."""
        crease = self.crease
        a = crease.area
        crease.band = Box(box.x0, box.y0, box.x1, box.y1)
        lit_at = history[-1].taken
        started = (lit_at + history[-2].taken) / 2 if len(history) > 1 else lit_at
        log(f"the perfect stretch lies at {Box(a.x0 + box.x0, a.y0 + box.y0, a.x0 + box.x1, a.y0 + box.y1)}")
        last_lit = lit_at
        while True:
            frame = crease.grab()
            if press.sent is None:
                press.sent = self.window.key("Shift_R")
            if crease.is_lit_now(frame):
                last_lit = frame.taken
            elif press.sent is not None:
                break
        ended = (last_lit + frame.taken) / 2
        crease.resting, crease.showing, shown = crease.learn(history, lit_at)
        crease.view = crease.points(history[0])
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
        self.read(press)
        return True

    def read(self, press):
        """Waits for the timing bar of this press, reads its marker, and keeps the picture."""
        w, h = self.window.width, self.window.height
        top = h // 2
        limit = time.monotonic() + 4
        while time.monotonic() < limit:
            frame = self.window.grab(0, top, w, h - top)
            grade = read_bar(frame)
            if grade:
                # The word over the bar comes in with it.
                time.sleep(0.35)
                whole = self.window.grab()
                grade = read_bar(Frame(w, h - top, whole.stride,
                                       whole.data[top * whole.stride:], whole.taken)) or grade
                press.grade = grade
                press.picture = self.pictures / (
                    f"{self.size_name}-ball{press.ball:02}-{press.kind}-{grade}.png")
                write_png(press.picture, whole)
                return
            time.sleep(0.05)
        press.grade = "no bar"
        press.picture = self.pictures / f"{self.size_name}-ball{press.ball:02}-{press.kind}-no-bar.png"
        write_png(press.picture, self.window.grab())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--display", help="an X display to use; default: a new Xvfb")
    parser.add_argument("--pictures", default="window-match",
                        help="where to keep the pictures of the bar and the result")
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--no-build", action="store_true",
                        help="start the built game as it is, where ./run would build it first")
    options = parser.parse_args()
    need(*(("xdotool", "Xvfb") if not options.display else ("xdotool",)))
    pictures = pathlib.Path(options.pictures).resolve()
    pictures.mkdir(parents=True, exist_ok=True)
    size_name = options.size
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="window-match-"))
    server = game = None
    kept = True  # the game's data and log, unless all went well
    try:
        server = Display(options.display, options.size)
        display = server.name
        drive = pathlib.Path(options.build) / "bin" / "orvanta-drive"
        log(f"learning the way in the driver at {options.size}")
        (scratch / "driver").mkdir()
        steps = learn_the_way(drive, options.size, options.seed, scratch / "driver")

        log(f"starting the game on {display}, with its data in {scratch / 'data'}")
        game_log = open(scratch / "game.log", "w")
        start = [str(pathlib.Path(options.build) / "bin" / "orvanta")] if options.no_build \
            else [str(ROOT / "run")]
        game = subprocess.Popen(
            start + ["--data-dir", str(scratch / "data"), "--size", options.size,
             "--seed", str(options.seed)],
            env=dict(os.environ, DISPLAY=display, JOBS=os.environ.get("JOBS", "3")),
            stdout=game_log, stderr=subprocess.STDOUT)
        window = Window(display, "Orvanta Cricket", timeout=1800)
        walk(window, steps)
        log("at the crease")
        match = Match(scratch / "data")
        batting = Batting(window, match, pictures, size_name)
        batting.play()
        time.sleep(3)
        result = pictures / f"{size_name}-result.png"
        write_png(result, window.grab())
        seat = match.seat()
        log(f"the match is over: {json.dumps(seat)}")

        failures = []
        for kind, grade in (("early", "early"), ("aimed", "perfect"), ("late", "late")):
            done = [p for p in batting.presses if p.kind == kind]
            if not any(p.grade == grade for p in done):
                failures.append(f"no {kind} press was shown {grade} on the bar "
                                f"({', '.join(str(p.grade) for p in done) or 'none made'})")
        if not seat.get("won"):
            failures.append("the guided first match was not won")
        log("pictures: " + ", ".join(str(p.picture) for p in batting.presses if p.picture) +
            f", {result}")
        for line in failures:
            log("FAILED:", line)
        kept = bool(failures)
        return 1 if failures else 0
    finally:
        if game:
            game.terminate()
            try:
                game.wait(10)
            except subprocess.TimeoutExpired:
                game.kill()
        if server:
            server.close()
        if kept:
            log(f"the game's data and log are kept in {scratch}")
        else:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
