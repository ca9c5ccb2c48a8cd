# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game on an X display with a window manager, put full screen with F11 (and with
--maximise then maximised): the game as large as fits, centred, the window's face around it,
its candies the same row, all read off the screen by pixel; and back at 100% as it was after
each. Maximised is left out of ctest's run: now and then the window comes back from it at its
maximised size here, which the offscreen fill test does not see.

    fill.py [--maximise] GAME [SHOTS_DIR]
"""

import os
import subprocess
import sys
import time

from Xlib import X, display, protocol

import screen

WINDOW_FACE = (192, 192, 255)
# The table's places in twips: the title's left edge and width, the client area, candy 0.
TITLE_LEFT, TITLE_WIDTH, AREA_WIDTH, AREA_HEIGHT = 1560, 7455, 10695, 5295
CANDY_LEFT, CANDY_TOP, CANDY_WIDTH = 120, 480, 405


def pixels(twips, zoom):
    return (twips * zoom + 750) // 1500


def root_shot():
    data = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    return screen.Screenshot(data)


def title_at(shot, min_width):
    """The title label's top-left corner and width, the first one at least min_width wide."""
    at = shot.find(screen.TITLE_COLOUR, min_width, 12)
    if at is None:
        return None
    x, y = at
    right = x
    while right + 1 < shot.width and shot.pixel(right + 1, y + 2) == screen.TITLE_COLOUR:
        right += 1
    return x, y, right - x + 1


def read_row(shot, left, top, zoom):
    row = ""
    for i in range(10):
        x = left + pixels(CANDY_LEFT + i * CANDY_WIDTH, zoom) + 3
        colour = shot.pixel(x, top + pixels(CANDY_TOP, zoom) + 3)
        row += {screen.DARK: "0", screen.LIGHT: "1"}.get(colour, "?")
    return row


def maximised(window):
    state = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], capture_output=True,
                           text=True).stdout
    return "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def set_maximised(window, on):
    """Asks the window manager to maximise the window, or to give it back its size, until it
    has."""
    for _ in range(5):
        ask_maximised(window, on)
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            if maximised(window) == on:
                return
            time.sleep(0.1)


def ask_maximised(window, on):
    d = display.Display()
    target = d.create_resource_object("window", int(window))
    state = d.intern_atom("_NET_WM_STATE")
    wide, tall = (d.intern_atom("_NET_WM_STATE_MAXIMIZED_" + side) for side in ("HORZ", "VERT"))
    event = protocol.event.ClientMessage(window=target, client_type=state,
                                         data=(32, [1 if on else 0, wide, tall, 1, 0]))
    d.screen().root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    d.flush()
    d.close()


def filled(expect, row, width, height, what):
    """Waits for the game to fill the screen and checks it by pixel; returns the shot."""
    # The title grown past its width at 100%, and the same in two shots in a row: the window
    # manager, the refit and the paint have all done.
    deadline = time.monotonic() + 10
    found = last = shot = None
    while time.monotonic() < deadline:
        shot = root_shot()
        found = title_at(shot, 600)
        if found is not None and found[2] >= 600 and found == last:
            break
        last = found
        time.sleep(0.3)
    else:
        found = None
    expect(found is not None, f"{what}: the game's title grew and stayed")
    if found is None:
        return None
    x, y, title_width = found
    zoom = round(title_width * 1500 / TITLE_WIDTH)
    left = x - pixels(TITLE_LEFT, zoom)
    game_width, game_height = pixels(AREA_WIDTH, zoom), pixels(AREA_HEIGHT, zoom)
    right = width - left - game_width
    print(f"{what}: zoom about {zoom}%, the game {game_width}x{game_height} at ({left}, {y})")
    expect(left >= 0 and right >= 0 and abs(left - right) <= 2,
           f"{what}: centred across, {left} and {right} pixels either side")
    expect(read_row(shot, left, y, zoom) == row, f"{what}: the same row, {row!r}")
    # The window's face around the game, as high as the client area goes.
    column = left - 2 if left > 2 else width - 1
    top = bottom = y + 5
    if shot.pixel(column, y + 5) == WINDOW_FACE:
        while top > 0 and shot.pixel(column, top - 1) == WINDOW_FACE:
            top -= 1
        while bottom + 1 < height and shot.pixel(column, bottom + 1) == WINDOW_FACE:
            bottom += 1
    client_height = bottom - top + 1
    expect(left <= 2 or shot.pixel(column, y + 5) == WINDOW_FACE,
           f"{what}: the window's face beside the game")
    expect(game_width >= 0.85 * width or game_height >= 0.85 * client_height,
           f"{what}: {game_width}x{game_height} fills 85% of a side of {width}x{client_height}")
    # The zoom read off the title's width may be a percent off: 4 pixels of 750.
    expect(game_height <= client_height + 4 or left <= 2,
           f"{what}: the whole game inside, {game_height} high in {client_height} ({top}-{bottom})")
    return shot


def back(expect, window, shot100, origin100, row, what):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        shot = screen.screenshot(window)
        if (shot.width, shot.height) == (shot100.width, shot100.height):
            break
        time.sleep(0.2)
    screen.settle()
    shot, origin = screen.first_paint(window)
    expect((shot.width, shot.height) == (shot100.width, shot100.height),
           f"{what}: the window as it was, {shot100.width}x{shot100.height}, "
           f"got {shot.width}x{shot.height}")
    expect(origin == origin100, f"{what}: the client area where it was")
    expect(read_row(shot, origin[0], origin[1], 100) == row, f"{what}: the row at 100%")


def main():
    args = [a for a in sys.argv[1:] if a != "--maximise"]
    maximise = "--maximise" in sys.argv
    game = args[0]
    shots = args[1] if len(args) > 1 else None
    width, height = map(int, os.environ.get("QUILLOT_SCREEN", "1024x768").split("x"))
    manager = subprocess.Popen(["openbox", "--sm-disable"], stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        with screen.Run("fill", [game]) as run:
            expect = run.expect
            window = screen.wait_for_window("Quillot")
            screen.xdotool("windowactivate", "--sync", window)
            shot100, origin100 = screen.first_paint(window)
            row = read_row(shot100, origin100[0], origin100[1], 100)
            expect("?" not in row, f"the row read at 100%: {row!r}")

            screen.xdotool("key", "F11")
            shot = filled(expect, row, width, height, "full screen")
            if shots and shot is not None:
                subprocess.run(f"xwd -root -silent | /usr/bin/python3 "
                               f"{screen.xwd2png.__file__} {shots}/desktop_full_screen_"
                               f"{width}x{height}.png", shell=True, check=False)
            screen.xdotool("key", "F11")
            back(expect, window, shot100, origin100, row, "after full screen")

            screen.xdotool("windowactivate", "--sync", window)
            if maximise:
                set_maximised(window, True)
                filled(expect, row, width, height, "maximised")
                set_maximised(window, False)
                back(expect, window, shot100, origin100, row, "after maximised")
        return run.status()
    finally:
        manager.terminate()
        manager.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
