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

from real_window import (FLOWS, ROOT, WORDS, Batting, Display, Step, Sweep, Timing, Window,
                         flatten, learn, log, need, wait_for, write_png)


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


# --- The match's end -----------------------------------------------------------------------------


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


# The colour of each stretch of the bar, which its word is drawn in too.
ZONE_COLOURS = {"TooEarly": "red", "Early": "ember", "Good": "orange", "Perfect": "green",
                "Okay": "orange", "Late": "ember", "TooLate": "red"}


def sweep_failures(batting, pictures, size_name):
    """The presses across the bar, as a table: the word that the game logged and the colour it
    was drawn in against the stretch that the marker was seen in. Each must agree."""
    failures, rows = [], []
    for p in batting.presses:
        word = p.word or "none"
        shown = WORDS.get(word) if word in WORDS else word
        agrees = p.zone in WORDS and word == p.zone and ZONE_COLOURS[p.zone] == p.word_colour
        if p.word in ("OutOfRange", "Missed") or (p.word is None and p.zone is None):
            agrees = None  # no timing word: the ball went by the bat, or there was no bar
        elif not agrees:
            failures.append(f"ball {p.ball}: the word {shown} in {p.word_colour}, the marker in "
                            f"{p.zone}")
        offset = f"{p.offset:+.2f}" if p.offset is not None else "seen"
        if p.at_press:
            write_png(pictures / f"{size_name}-ball{p.ball:02}-at-press.png", p.at_press)
        after = f"{p.sent - p.shown:.3f}" if p.sent is not None and p.shown is not None else ""
        rows.append(f"{p.ball}\t{offset}\t{after}\t{shown}\t{p.word_colour}"
                    f"\t{p.zone}\t{'' if agrees is None else 'yes' if agrees else 'NO'}")
    table = pictures / f"{size_name}-sweep.tsv"
    table.write_text("ball\tfrom aimed\tafter the stretch showed\tword\tword's colour"
                     "\tmarker's stretch\tagree\n" + "\n".join(rows) + "\n")
    log(f"the sweep's table is in {table}")
    return failures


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
    parser.add_argument("--sweep", action="store_true",
                        help="press across the whole bar, and read its word against its marker")
    parser.add_argument("--offsets", help="with --sweep, its steps in seconds from the aimed "
                        "moment, comma-separated, taken in turn; one well before it is sent as "
                        "soon as the stretch is seen (default: Sweep.OFFSETS)")
    options = parser.parse_args()
    if options.offsets:
        Sweep.OFFSETS = tuple(float(step) for step in options.offsets.split(","))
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
        # The game's own log names each bar's word and where its marker stands.
        logged = scratch / "data" / "game.log"
        timing = Sweep(logged) if options.sweep else Timing(logged)
        batting = Batting(window, pictures, size_name, match.over, timing,
                          keep_press_pictures=options.sweep)
        batting.play()
        time.sleep(3)
        result = pictures / f"{size_name}-result.png"
        write_png(result, window.grab())
        seat = match.seat()
        log(f"the match is over: {json.dumps(seat)}")

        failures = sweep_failures(batting, pictures, size_name) if options.sweep else []
        for kind, grade in () if options.sweep else (
                ("early", "early"), ("aimed", "perfect"), ("late", "late"), ("past", "late")):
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
