"""Plays a driver flow in a real window, with real clicks and keys, keeping a picture at each step.

The flow runs in the driver first, at the same size and seed, which notes before each step where
the controls are and how the screen looks. Then the real game starts in a window, and each step
waits until the window looks like the driver's picture and is done there with xdotool: a tap clicks
the control's middle, a key is pressed, a text typed. `bat` and `nets` are played by a hand that
sees only the window: it bats at the perfect stretch or the ball's trail, and bowls and sets the
field as the driver did, with the mouse. A picture of the window is kept after every tap, ball and
`shot`, and the run fails at the first step that the window never comes to look like. See
docs/checks.md.
"""

import argparse
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

from real_window import (ROOT, STARTS_AGAIN, Batting, Display, DriverFailure, Game, Line, Mismatch,
                         NetsBatting, Step, Timing, Window, build, contact_sheet, flatten, learn,
                         log, looks_like, need, scratch, settled, signature_of_png, unquoted,
                         wait_for, write_png)

# Commands that do something the window can't, and why.
REFUSED = {
    "setting": "changes the game's settings behind its back",
    "account": "changes the account on the server behind the game's back",
    "misset": "sets the device's clock wrong behind the game's back",
    "clock": "moves the game's clock, which a window's game takes from the machine's",
    "wallet": "reads the server's wallet, which the window does not show as such",
    "match": "goes into a match past its lobby, which no control does",
    "monkey": "taps at random, which can't be replayed",
    "speed": "paces the driver's clock",
    "quality": "sets the drawing quality behind the game's back",
    "mount": "mounts more content",
}
# Keys of the driver, as X names them; letters and digits are added below.
KEYS = {
    "backspace": "BackSpace", "return": "Return", "escape": "Escape", "space": "space",
    "tab": "Tab", "delete": "Delete", "home": "Home", "end": "End",
    "leftarrow": "Left", "rightarrow": "Right", "uparrow": "Up", "downarrow": "Down",
    "leftshift": "Shift_L", "rightshift": "Shift_R", "leftcontrol": "Control_L",
    "rightcontrol": "Control_R", "leftalt": "Alt_L", "rightalt": "Alt_R",
}
# How long a step's window may take to look like the driver's picture, at least: longer when the
# flow's own waits before it may hold the driver longer (a match to its end).
PATIENCE = 90
# How long the driver gives a `wait` for a text, a node, a control or a scene without a limit.
DRIVER_WAIT = 30
# How much of the window may differ in a match or the nets, and after play there.
MATCH_LIKE = 0.12
# The nets' speed meter fills this much of its height a second.
METER_RATE = 1.1
# The scene of a match, in which play goes on in the window while the driver's picture stands still.
MATCH_SCENE = "GameScene"
# Steps that play: they bat or bowl until the window shows what comes after.
PLAYED = ("bat", "nets-bat", "nets-bowl", "nets-move")
# How long the window may take, after the last of a counted line of balls is pressed, to show what
# the driver's run showed after it: the ball still has its flight, the field and the over's end to
# play out, where the driver's picture came after them.
PLAYED_OUT = 30


class Refused(Exception):
    pass


def x_key(name):
    lower = name.lower()
    if lower in KEYS:
        return KEYS[lower]
    if re.fullmatch(r"[a-z]", lower):
        return lower
    if re.fullmatch(r"alpha[0-9]", lower):
        return lower[-1]
    if re.fullmatch(r"keypad[0-9]", lower):
        return "KP_" + lower[-1]
    if re.fullmatch(r"f[0-9]{1,2}", lower):
        return name.upper()
    raise Refused(f"the key {name} has no counterpart on a keyboard here")


class Plan:
    """What the window does of a flow: the lines for the driver, the steps among them, and the
    game's flags."""

    def __init__(self, flow, up_to_refused=False):
        lines, _ = flatten(flow)
        # The flags of the game's first start.
        self.flags, self.notes = [], []
        problems, kept, self.steps = [], [], {}
        acted = signed_in = False
        # The longest that the driver may have waited since the last step.
        waited = 0.0
        # Whether the flow has waited for the match's scene, and not yet for another: a step there
        # meets play that goes on at the window's own pace.
        in_match = False
        for line in self.expanded(lines):
            if line.words[0] == "wait":
                waited += self.wait_limit(line.words)
                if line.words[1:2] == ["scene"] and len(line.words) > 2:
                    in_match = line.words[2] == MATCH_SCENE
            try:
                step = self.read(line, acted)
                if step == "classic" and "--scene" in self.flags:
                    raise Refused("with --classic the game would sign in before the scene that "
                                  "the flow starts in")
            except Refused as why:
                if up_to_refused:
                    self.notes.append(f"stopped before {line}: {why}")
                    break
                problems.append(f"{line}: {why}")
                continue
            if step == "drop":
                continue
            if step == "classic":
                if "--classic" not in self.flags:
                    self.flags.append("--classic")
                continue
            if step and step.kind == "scene":
                if not acted:
                    # Before anything is done, the game starts there.
                    if "--scene" in self.flags:
                        self.flags[self.flags.index("--scene") + 1] = step.name
                    else:
                        self.flags += ["--scene", step.name]
                    kept.append(line)
                    continue
                # Later, the game starts again on its data in that scene.
                step.flags = [f for f in self.flags if f != "--classic"]
                if "--scene" in step.flags:
                    at = step.flags.index("--scene")
                    del step.flags[at:at + 2]
                step.flags = (["--classic"] if signed_in or "--classic" in self.flags else []) + \
                    step.flags + ["--scene", step.name]
            elif step and step.kind == "restart":
                step.flags = list(self.flags)
            if step:
                if step.kind in ("scene", "restart"):
                    in_match = False
                step.in_match = in_match
                step.patience = max(PATIENCE, waited)
                waited = 0.0
                self.steps[len(kept)] = step
                acted = True
                signed_in = signed_in or (step.kind == "tap" and "Login/" in step.name)
            kept.append(line)
        if problems:
            raise Refused("\n".join(problems))
        self.lines = kept
        self.end_patience = max(PATIENCE, waited)

    @staticmethod
    def wait_limit(words):
        """The longest that a `wait` line can hold the driver, in seconds."""
        rest = words[1:]
        number = re.compile(r"[0-9]+(\.[0-9]*)?")
        if len(rest) == 1 and number.fullmatch(rest[0]):
            return float(rest[0])
        if len(rest) > 1 and number.fullmatch(rest[-1]):
            return float(rest[-1])
        return DRIVER_WAIT

    @staticmethod
    def expanded(lines):
        """The lines, with `nets bowl N` as N lines of one ball each, so that the window waits for
        each ball's choice of variation as the driver saw it."""
        for line in lines:
            words = line.words
            if words[:2] == ["nets", "bowl"] and len(words) == 3 and words[2].isdigit():
                balls = int(words[2])
                for ball in range(1, balls + 1):
                    yield Line("nets bowl 1", line.file, line.number, f"ball {ball} of {balls}")
            else:
                yield line

    @staticmethod
    def read(line, acted):
        """The step that a line is in the window; None for a line that only the driver needs,
        such as a wait; "drop" for one that changes nothing, such as `screen`."""
        words = line.words
        command, rest = words[0], words[1:]
        if command in REFUSED:
            raise Refused(f"it {REFUSED[command]}, which can't be done in a window")
        if command == "wait":
            return None
        if command == "restart" and not rest:
            return Step("restart", line)
        if command in ("screen", "stats"):
            return "drop"
        if command == "classic":
            if acted:
                raise Refused("it must come before the first tap, as --classic does")
            return "classic"
        if command == "scene":
            if len(rest) != 1 or rest[0] == "add":
                raise Refused("it adds a scene, which only the driver can")
            return Step("scene", line, rest[0])
        if command == "include":
            raise Refused("it repeats as long as a control can be pressed, which can't be "
                          "counted before the window plays")
        if command == "shot":
            return Step("shot", line, pathlib.Path(rest[0]).stem)
        if command == "tap":
            if len(rest) == 2 and all(re.fullmatch(r"-?[0-9.]+", w) for w in rest):
                return Step("tap-at", line, " ".join(rest))
            if rest[:1] in (["if"], ["twice"]) and len(rest) == 2:
                return Step(f"tap-{rest[0]}", line, rest[1])
            if len(rest) == 1:
                return Step("tap", line, rest[0])
        if command == "bat":
            if rest[:1] in (["stroke"], ["loft"]):
                raise Refused("it presses at a point of the ball's flight that the driver chooses, "
                              "for a picture, which a person can't see")
            if "random" in rest:
                raise Refused("it presses anything at any time, which can't be replayed")
            if rest == ["all"] or (len(rest) == 1 and rest[0].isdigit()):
                return Step("bat", line, rest[0])
        if command == "nets" and len(rest) == 2 and rest[1].isdigit():
            if rest[0] in ("bat", "bowl", "move"):
                step = Step(f"nets-{rest[0]}", line, rest[1])
                if rest[0] == "bowl":
                    # Each ball's picture once the variations are offered.
                    step.before = ["wait control Choices/Variation(Clone) 30"]
                return step
        if command == "key" and len(rest) == 2 and rest[0] in ("down", "up", "press"):
            x_key(rest[1])
            return Step(f"key-{rest[0]}", line, rest[1])
        if command == "type" and len(rest) == 1:
            if rest[0] == "mailed-code":
                raise Refused("it types what is in the server's outbox, which the window can't "
                              "see")
            return Step("type", line, rest[0])
        if command == "drag" and len(rest) in (4, 5):
            return Step("drag", line, " ".join(rest))
        raise Refused("the window can't do this line")


def slug(text):
    return re.sub(r"[^A-Za-z0-9]+", "-", unquoted(text)).strip("-")[:40] or "step"


class Player:
    """Does the steps to the window, keeping its pictures."""

    def __init__(self, launch, pictures, like):
        self.launch, self.pictures, self.like = launch, pictures, like
        self.game, self.window = launch()
        self.kept, self.count, self.writing = [], 0, []
        # Each line that batted or bowled, and how: its line and what it did.
        self.hands = []

    def close(self):
        if self.game:
            self.game.close()
        for writing in self.writing:
            writing.join()

    def keep(self, frame, what):
        self.count += 1
        path = self.pictures / f"{self.count:03}-{what}.png"
        # Written beside the play: on a busy machine a picture takes seconds to write, in which a
        # screen that stays seconds (the two sides before a match) would go by unwatched.
        writing = threading.Thread(target=write_png, args=(path, frame))
        writing.start()
        self.writing.append(writing)
        self.kept.append(path)
        return path

    def like_for(self, step):
        """A step in a match or the nets may differ more: play goes on in the window while the
        driver's picture stands still, and the score is the window's own."""
        return max(self.like, MATCH_LIKE) if step.in_play else self.like

    def do(self, step, after):
        """Does the step, knowing the one `after` it, whose picture ends a line of play."""
        if not self.game.running():
            raise RuntimeError("the game has ended")
        if step.kind == "bat":
            # The hand watches the window itself: the first ball may come before the window looks
            # as the driver's picture did, 1 s after the tap before, and must not go by unwatched.
            try:
                wait_for(self.window, step, 2, self.like_for(step))
            except Mismatch:
                log(f"{step.line}: the window plays on before it looked like the driver's "
                    "picture")
            return self.play(step, after)
        # A shot only keeps a picture, so one look like the driver's is enough: on a slow machine
        # a screen that stays seconds (the two sides before a match) may be drawn only once or
        # twice. A step that acts waits for two, so as not to act on a passing frame.
        shot = step.kind == "shot"
        seen = wait_for(self.window, step, step.patience, self.like_for(step),
                        linger=1.5 if shot else 0, times=1 if shot else 2)
        window, kind = self.window, step.kind
        if kind in PLAYED:
            return self.play(step, after)
        if kind in ("restart", "scene"):
            # As a person does: the window closed, and the game started again on its data; in a
            # scene, as --scene starts it (and once signed in, --classic signs in first).
            window.close()
            if not self.game.ended(60):
                raise RuntimeError("the game did not end when its window was closed")
            self.game.close()
            log(f"{step.line}: the game ended, and starts again" +
                (f" with {' '.join(step.flags)}" if step.flags else ""))
            self.game, self.window = self.launch(step.flags)
            return
        if kind == "shot":
            # The moment most like the driver's picture.
            self.keep(seen, f"shot-{slug(step.name)}")
            return
        if kind == "tap-if" and step.target is None:
            log(f"{step.line}: not there in the driver either, so not tapped")
            return
        if kind in ("tap", "tap-if", "tap-twice"):
            x, y = step.place()
            window.click(x, y, 2 if kind == "tap-twice" else 1)
        elif kind == "tap-at":
            x, y = (round(float(n)) for n in step.name.split())
            window.click(x, y)
        elif kind == "drag":
            numbers = [float(n) for n in step.name.split()]
            window.drag((round(numbers[0]), round(numbers[1])),
                        (round(numbers[2]), round(numbers[3])),
                        numbers[4] if len(numbers) > 4 else 0.3)
        elif kind.startswith("key-"):
            how = {"key-press": "key", "key-down": "keydown", "key-up": "keyup"}[kind]
            window.key(x_key(step.name), how)
            return
        elif kind == "type":
            window.type(unquoted(step.name))
            return
        log(f"{step.line}")
        if after is not None and (after.kind in PLAYED or after.kind == "shot"):
            # Play may begin at once, such as a match's first ball: no waiting for the window to
            # come to rest, where the ball would go by unwatched. A shot after the tap watches for
            # its own moment, which may be a screen that stays only seconds (the two sides before
            # a match).
            time.sleep(0.3)
            self.keep(window.grab(), f"{kind}-{slug(step.name)}")
            return
        self.keep(settled(window), f"{kind}-{slug(step.name)}")


    def play(self, step, after):
        window, kind, prefix = self.window, step.kind, f"{self.count + 1:03}"
        if kind == "bat":
            # That many balls, or it fails; `bat all` until the window shows what the driver's
            # run of the line ended on: the over's end, the result.
            like = self.like_for(after)
            batting = Batting(window, self.pictures, f"{prefix}-bat", lambda: after is not None
                              and looks_like(window, after, like))
            # A match of the window's own may end otherwise than the driver's did (another
            # result, another screen), so `bat all` also stops when the balls stop coming.
            everything = step.name == "all"
            faced = batting.play(None if everything else int(step.name), stop_unseen=everything)
            self.hands.append((step.line, f"{faced} balls pressed at: {batting.timing.tally()}" +
                               (f"; {batting.unseen} times no ball was seen for 25 s"
                                if batting.unseen else "")))
            self.kept += [p.picture for p in batting.timing.presses if p.picture]
            self.count += 1
            ends = after is not None and looks_like(window, after, like)
            played_out = time.monotonic() + (0 if everything else PLAYED_OUT)
            while after is not None and not ends and time.monotonic() < played_out:
                time.sleep(0.5)
                ends = looks_like(window, after, like)
            if ends:
                # What the line ended on, with the window's own score.
                self.keep(window.grab(), f"bat-{step.name}-ends")
            elif after is not None:
                picture = self.keep(window.grab(), f"bat-{step.name}-ended-otherwise")
                raise RuntimeError(f"{step.line}: the balls stopped, and the window does not look "
                                   f"like the driver's picture after them ({after.line}): "
                                   f"{picture}")
            return
        if kind == "nets-bat":
            balls = int(step.name)
            batting = NetsBatting(window, self.pictures, f"{prefix}-nets")
            batting.play(balls)
            self.hands.append((step.line, f"{balls} balls faced: {batting.timing.tally()} "
                                          f"(the driver hit {step.record['hit']} of "
                                          f"{step.record['faced']})"))
            self.kept += [p.picture for p in batting.timing.presses if p.picture]
            self.count += 1
            return
        record = step.record
        if kind == "nets-move":
            drag = record["drag"]
            window.drag(tuple(drag["from"]), tuple(drag["to"]), drag["seconds"])
            log(f"{step.line}: dragged {drag['from']} to {drag['to']}")
            self.keep(settled(window), f"nets-move-{step.name}")
            return
        # A ball bowled: the variation that the driver chose, clicked; the spot dragged where it
        # dragged it; and the meter stopped with a click on the pad once the window has shown it
        # filling to the same pace, at the meter's rate from the moment that the spot is let go.
        x, y = record["tapped"]
        window.click(x, y)
        before = window.grab(x - 40, y - 15, 80, 30)
        gone = time.monotonic() + 5
        while time.monotonic() < gone:
            now = window.grab(x - 40, y - 15, 80, 30)
            if now.data != before.data:
                break
            time.sleep(0.05)
        # The spot is offered as the row goes.
        time.sleep(0.5)
        spot = record["spot"]
        window.drag(tuple(spot["from"]), tuple(spot["to"]), spot["seconds"])
        let_go = time.monotonic()
        # The click is taken a frame late, as the let-go was.
        while time.monotonic() < let_go + record["meter"] / METER_RATE:
            time.sleep(0.002)
        window.click(*record["bowlPad"])
        log(f"{step.line}: {record['variation']}, the spot dragged to {spot['to']}, the meter "
            f"stopped at {record['meter']:.2f} of its height")
        self.keep(settled(window, longest=1.0, still=0.2), f"nets-bowl-{record['variation']}")


def stop(number, _):
    # So that the game and the display are closed on the way out.
    sys.exit(f"window-flow: stopped by signal {number}")


def main():
    signal.signal(signal.SIGTERM, stop)
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("flow", help="a driver flow, such as tests/flows/classic_home.drive")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--display", help="an X display to use; default: a new Xvfb")
    parser.add_argument("--pictures", help="where to keep the pictures (default: "
                        "window-flow/FLOW/WxH); earlier pictures of a run there are removed")
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--no-build", action="store_true",
                        help="use the programs as they are built, without bringing them up to date")
    parser.add_argument("--like", type=float, default=0.06,
                        help="the share of the window that may differ from the driver's picture "
                        "(default 0.06); more in a match, which goes on in the window")
    parser.add_argument("--sheet", help="also put the pictures in one contact sheet, this PNG")
    parser.add_argument("--server", help="play on this server, in the driver and in the window, "
                        "in place of the embedded one: a stand-in in front of a real server, say")
    parser.add_argument("--up-to-refused", action="store_true",
                        help="play the flow up to its first line that can't be done in a window, "
                        "in place of refusing it")
    options = parser.parse_args()
    need(*(("xdotool", "Xvfb") if not options.display else ("xdotool",)))
    if not re.fullmatch(r"[0-9]+x[0-9]+", options.size):
        sys.exit("--size: give a width and a height, such as 1280x720")
    flow = pathlib.Path(options.flow)
    for guess in (flow.with_suffix(".drive"), ROOT / "tests" / "flows" / flow,
                  ROOT / "tests" / "flows" / flow.with_suffix(".drive")):
        if not flow.is_file() and guess.is_file():
            flow = guess
    name = flow.stem
    try:
        plan = Plan(flow, options.up_to_refused)
    except (Refused, OSError, RuntimeError) as why:
        print(f"window-flow: {name} can't be played in a window:\n{why}", file=sys.stderr)
        return 2
    if options.server:
        starts = [step.flags for step in plan.steps.values() if step.kind in STARTS_AGAIN]
        for flags in [plan.flags, *starts]:
            flags += ["--server", options.server]
    pictures = pathlib.Path(options.pictures or f"window-flow/{name}/{options.size}").resolve()
    pictures.mkdir(parents=True, exist_ok=True)
    for old in pictures.glob("[0-9][0-9][0-9]-*.png"):
        old.unlink()
    for note in plan.notes:
        log(note)

    began = time.monotonic()
    steps = [plan.steps[at] for at in sorted(plan.steps)]
    for before, step in zip([None] + steps, steps):
        step.in_play = step.kind in PLAYED or step.in_match or (
            before is not None and before.kind in PLAYED)
    work = scratch(f"window-flow-{name}-")
    display = player = learnt = None
    done, failed = 0, None
    try:
        if not options.no_build:
            build()
        binaries = pathlib.Path(options.build) / "bin"
        log(f"{name}: learning the {len(steps)} steps in the driver at {options.size}"
            + (f", with {' '.join(plan.flags)}" if plan.flags else ""))
        (work / "driver").mkdir()
        unlearnt = end = None
        try:
            # A server of its own keeps the real time, and refuses a match played faster.
            paced = ["--speed", "1"] if options.server else []
            end = learn(binaries / "orvanta-drive", plan.lines, plan.steps, work / "driver",
                        options.size, options.seed, [*plan.flags, *paced])
        except DriverFailure as why:
            # The window plays what the driver got through, and then fails the same.
            if not why.learnt:
                raise
            unlearnt, steps = why, steps[:why.learnt]
            log(f"{why}\nThe window plays the {len(steps)} steps before that.")
        learnt = time.monotonic()
        if end is not None:
            end.in_play = bool(steps) and (steps[-1].kind in PLAYED or steps[-1].in_match)
            end.patience = plan.end_patience
        # Every picture is read before the window plays, which takes seconds each on a busy
        # machine: read on the way, a screen that stays seconds would go by unwatched.
        for step in steps + ([end] if end is not None else []):
            if step.picture is not None and step.signature is None:
                step.signature = signature_of_png(step.picture)
        display = Display(options.display, options.size)
        log(f"starting the game on {display.name}, with its data in {work / 'data'}")
        starts = []

        def launch(flags=plan.flags):
            starts.append(len(starts) + 1)
            game = Game(binaries, display.name, work / "data", options.size, options.seed,
                        flags, work / f"game-{len(starts)}.log")
            try:
                window = Window(display.name, timeout=300, game=game)
            except Exception:
                game.close()
                raise
            if (window.width, window.height) != tuple(map(int, options.size.split("x"))):
                game.close()
                raise RuntimeError(f"the window is {window.width}x{window.height}, "
                                   f"not {options.size}")
            return game, window

        player = Player(launch, pictures, options.like)
        for at, step in enumerate(steps):
            player.do(step, (steps + [end])[at + 1] if at + 1 < len(steps) or not unlearnt
                      else None)
            done += 1
        if unlearnt:
            raise unlearnt
        wait_for(player.window, end, plan.end_patience, player.like_for(end))
        player.keep(settled(player.window), "end")
        done += 1
    except Mismatch as why:
        failed = why
        at = done + 1
        if why.frame is not None:
            player.keep(why.frame, f"FAILED-window-step{at}")
        failing = (steps + [end])[done] if done < len(steps) else end
        shutil.copy(failing.picture, pictures / f"{player.count + 1:03}-FAILED-driver-step{at}.png")
        player.kept.append(pictures / f"{player.count + 1:03}-FAILED-driver-step{at}.png")
        why.where = failing.line
    except (RuntimeError, OSError, subprocess.SubprocessError) as why:
        failed = why
    finally:
        if player:
            player.close()
        if display:
            display.close()
    took = time.monotonic() - began
    for line, what in (player.hands if player else []):
        log(f"{line}: {what}")
    if options.sheet and player and player.kept:
        contact_sheet(player.kept, pathlib.Path(options.sheet))
    total = len(plan.steps) + 1
    kept = len(player.kept) if player else 0
    if failed:
        where = getattr(failed, "where", None)
        print(f"window-flow: {name} at {options.size} FAILED at step {done + 1} of {total}"
              + (f" ({where})" if where else "") + f": {failed}", file=sys.stderr)
        log(f"the game's data and log are kept in {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    log(f"{name} at {options.size}: {done} of {total} steps ran, {kept} pictures kept in "
        f"{pictures}, in {took:.0f} s" +
        (f" (the driver {learnt - began:.0f} s of it)" if learnt else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
