"""The hand of `real_window.py` bats a counted line of balls to its count, whatever the window looks
like between them, and fails when the match stops giving balls first; an uncounted one stops when
the window shows what comes after. The window and its balls are stand-ins: each ball is faced at
once, or not at all."""

import importlib.util
import pathlib
import sys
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


if __name__ == "__main__":
    unittest.main()
