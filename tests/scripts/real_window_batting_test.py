"""The hand of `real_window.py` bats a counted line of balls to its count, whatever the window looks
like between them, and fails when the match stops giving balls first; an uncounted one stops when
the window shows what comes after. The window and its balls are stand-ins: each ball is faced at
once, or not at all. Its late press waits for the perfect stretch to go out, and each press takes
the word and the marker that the game logged for its bar."""

import importlib.util
import pathlib
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else
                      pathlib.Path(__file__).parents[2] / "scripts" / "checks" / "real_window.py")
spec = importlib.util.spec_from_file_location("real_window", SCRIPT)
real_window = importlib.util.module_from_spec(spec)
spec.loader.exec_module(real_window)
real_window.log = lambda text: None
real_window.Crease = lambda window: None


def hand(balls_bowled, looks_done):
    """A hand before a match that bowls that many balls; `looks_done(faced)` says whether the window
    looks like the next step's picture."""
    batting = object.__new__(real_window.Batting)
    batting.timing, batting.unseen, batting.window = real_window.Timing(), 0, None
    batting.timing.learn = lambda press: None
    batting.over = lambda: looks_done(len(batting.timing.presses))

    def face(press, done=None):
        if len(batting.timing.presses) >= balls_bowled or (done or batting.over)():
            return False
        batting.timing.presses.append(press)
        return True

    batting.face = face
    return batting


class Batting(unittest.TestCase):
    def test_a_count_is_batted_even_where_the_window_looks_like_what_comes_after(self):
        # The next step's picture is the batting view, which the window shows from the first ball.
        self.assertEqual(hand(12, lambda faced: faced >= 1).play(4), 4)

    def test_a_count_that_the_match_does_not_bowl_fails(self):
        with self.assertRaisesRegex(RuntimeError, "2 of 4 balls faced"):
            hand(2, lambda faced: True).play(4)

    def test_the_rest_of_the_match_ends_where_the_window_shows_what_comes_after(self):
        self.assertEqual(hand(12, lambda faced: faced >= 3).play(None), 3)
        self.assertEqual(hand(5, lambda faced: faced >= 5).play(None), 5)


class LitStretch:
    """A crease whose pictures come every `frame` seconds from 0, the stretch lit in those taken
    within `lit` (from, to), and a window that notes each key with the time of the last picture."""

    def __init__(self, lit, frame=0.05):
        self.lit, self.frame, self.now = lit, frame, -frame
        self.flight, self.keys = 0.5, []

    def grab(self):
        self.now += self.frame
        return real_window.Frame(0, 0, 0, b"", self.now)

    def is_lit_now(self, frame):
        return self.lit is not None and self.lit[0] <= frame.taken < self.lit[1]

    def key(self, name, how="key"):
        self.keys.append((how, name, round(self.now, 3)))
        return self.now


def late_press(crease, ball=1):
    """Makes the late press at a ball whose stretch showed at 0, aimed at 0.45 s."""
    batting = object.__new__(real_window.Batting)
    batting.crease = batting.window = crease
    press = real_window.Press("late", ball)
    press.shown = 0.0
    batting.press_once_out(press, 0.45)
    return press


class LatePress(unittest.TestCase):
    def test_it_goes_at_the_first_picture_of_the_stretch_out(self):
        # However long the stretch is lit, and wherever the aimed moment falls in it: a step
        # after the aimed moment could still be within the perfect grade.
        for lit, pressed in (((0.40, 0.52), 0.55), ((0.45, 0.62), 0.65), ((0.30, 0.36), 0.40)):
            with self.subTest(lit=lit):
                self.assertAlmostEqual(late_press(LitStretch(lit)).sent, pressed)

    def test_unseen_or_never_out_it_goes_once_the_grade_has_surely_ended(self):
        latest = 0.5 + real_window.OUT_AT_THE_LATEST
        for lit in (None, (0.4, 5.0)):
            with self.subTest(lit=lit):
                sent = late_press(LitStretch(lit)).sent
                self.assertGreater(sent, latest)
                self.assertLess(sent, latest + 0.06)

    def test_the_aim_is_held_from_before_the_aimed_moment_until_after_the_stroke(self):
        crease = LitStretch((0.40, 0.52))
        late_press(crease, ball=1)  # every fourth ball from the first aims to the off side
        self.assertEqual(crease.keys, [("keydown", "Left", 0.35), ("key", "Shift_R", 0.55),
                                       ("keyup", "Left", 0.55)])


class LoggedBar(unittest.TestCase):
    def test_each_press_takes_the_last_bar_logged_since_the_press_before(self):
        with tempfile.NamedTemporaryFile("w+") as game_log:
            timing = real_window.Timing(game_log.name)
            found = []
            for lines in (["Timing bar: Early, the marker at -41.5",
                           "Timing bar: Perfect, the marker at 9.5"], [],
                          ["Timing bar: TooLate, the marker at 59.0"]):
                game_log.write("".join(f"[info] {line}\n" for line in lines))
                game_log.flush()
                press = real_window.Press("aimed", 1)
                timing.read_log(press)
                found.append((press.word, press.marker))
        self.assertEqual(found, [("Perfect", 9.5), (None, None), ("TooLate", 59.0)])


if __name__ == "__main__":
    unittest.main()
