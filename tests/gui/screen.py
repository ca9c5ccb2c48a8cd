# SPDX-License-Identifier: GPL-3.0-or-later
"""Helpers for tests that use the game as a person would, on an X display: screenshots read
back with xwd, real clicks and keys sent with xdotool."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import xwd2png  # noqa: E402

# Client-area geometry in pixels at scale 1 (15 twips to a pixel).
TITLE = (104, 0, 497, 25)
CANDY_LEFT, CANDY_TOP, CANDY_WIDTH, CANDY_HEIGHT = 8, 32, 27, 40
LEFT_ARROW = (16, 88, 81, 33)
RIGHT_ARROW = (112, 88, 81, 33)
UNDO = (208, 88, 137, 33)
COUNT_BOX = (480, 88, 57, 33)

DARK, LIGHT, PICKED = (100, 60, 0), (240, 210, 160), (80, 0, 0)
TITLE_COLOUR = (255, 192, 128)


class Screenshot:
    """A window's pixels, as xwd dumps them."""

    def __init__(self, data):
        self.width, self.height, self.rows = xwd2png.convert(data)

    def pixel(self, x, y):
        at = y * (1 + 3 * self.width) + 1 + 3 * x  # each row starts with a filter byte
        return tuple(self.rows[at:at + 3])

    def find(self, colour, width, height):
        """Top-left corner of the first width x height block in the given colour."""
        for y in range(0, self.height - height, 2):
            for x in range(0, self.width - width, 2):
                if self.pixel(x, y) == colour and self.pixel(x + width - 1, y + height - 1) == colour:
                    while x > 0 and self.pixel(x - 1, y) == colour:
                        x -= 1
                    while y > 0 and self.pixel(x, y - 1) == colour:
                        y -= 1
                    return x, y
        return None


def screenshot(window):
    data = subprocess.run(["xwd", "-id", window, "-silent"], check=True, capture_output=True).stdout
    return Screenshot(data)


def window_position(window):
    geometry = dict(line.split("=") for line in
                    xdotool("getwindowgeometry", "--shell", window).split())
    return int(geometry["X"]), int(geometry["Y"])


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def click(x, y):
    xdotool("mousemove", "--sync", x, y)
    xdotool("click", "1")


def wait_for_window(name, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    raise TimeoutError(f"no window named {name} appeared")


def client_origin(shot):
    """Where the client area starts in the window: found from the title label's colour."""
    at = shot.find(TITLE_COLOUR, 40, 10)
    if at is None:
        raise AssertionError("the title label is not in the window")
    return at[0] - TITLE[0], at[1] - TITLE[1]


def first_paint(window, timeout=10.0):
    """A screenshot of the window once its client area is painted, and the area's origin."""
    deadline = time.monotonic() + timeout
    while True:
        shot = screenshot(window)
        try:
            return shot, client_origin(shot)
        except AssertionError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)


def click_at(window, origin, box):
    """A real click at the middle of a box of the client area."""
    left, top = window_position(window)
    x, y, w, h = box
    click(left + origin[0] + x + w // 2, top + origin[1] + y + h // 2)


def candy_box(i):
    return (CANDY_LEFT + i * CANDY_WIDTH, CANDY_TOP, CANDY_WIDTH, CANDY_HEIGHT)


def candy_colour(shot, origin, i):
    # By the candy's left edge, away from its digit and below the mark across the top of a pair
    # that has just moved.
    x, y, _, _ = candy_box(i)
    return shot.pixel(origin[0] + x + 3, origin[1] + y + 10)


def settle():
    time.sleep(float(os.environ.get("QUILLOT_SETTLE", "0.3")))


class Run:
    """The game started on the display, with a list of failed expectations; ends the game and
    prints a verdict when left."""

    def __init__(self, name, argv, **env):
        self.name = name
        self.failures = []
        self.process = subprocess.Popen(argv, env=dict(os.environ, QT_QPA_PLATFORM="xcb", **env))

    def expect(self, ok, what):
        if not ok:
            self.failures.append(what)
            print("FAILED:", what)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.expect(self.process.poll() is None, "the game is still running")
        self.process.terminate()
        self.process.wait(timeout=10)
        print(f"{self.name}:", "failed" if self.failures or error[0] else "ok")
        return False

    def status(self):
        return 1 if self.failures else 0
