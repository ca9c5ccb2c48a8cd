# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game on an X display, used as a person would: it reads the row off the screen,
clicks two candies and an arrow with the mouse, and checks the colours before and after."""

import sys
import time

import screen


def read_row(shot, origin):
    row = ""
    for i in range(26):
        colour = screen.candy_colour(shot, origin, i)
        if colour == screen.DARK:
            row += "0"
        elif colour == screen.LIGHT:
            row += "1"
        elif colour == screen.PICKED:
            row += "P"
        else:
            break
    return row


def read_until(window, origin, expected, timeout=5.0):
    """The row on the screen once it is the expected one, or as it is when time runs out: a
    loaded machine may take a while to repaint."""
    deadline = time.monotonic() + timeout
    while True:
        row = read_row(screen.screenshot(window), origin)
        if row == expected or time.monotonic() > deadline:
            return row
        time.sleep(0.1)


def boundaries(row):
    return sum(1 for a, b in zip(row, row[1:]) if a != b)


def move_right(row, a):
    return row[:a] + row[a + 2:] + row[a:a + 2]


def main():
    with screen.Run("end-to-end", [sys.argv[1]]) as run:
        expect = run.expect
        window = screen.wait_for_window("Quillot")
        shot, origin = screen.first_paint(window)
        row = read_row(shot, origin)
        print("dealt row read from the screen:", row)
        expect(len(row) == 10 and set(row) <= {"0", "1"}, f"ten candies in their colours, got {row!r}")

        screen.click_at(window, origin, screen.candy_box(4))
        screen.click_at(window, origin, screen.candy_box(5))
        picked = read_until(window, origin, row[:4] + "PP" + row[6:])
        expect(picked == row[:4] + "PP" + row[6:], f"candies 4 and 5 picked, got {picked!r}")

        screen.click_at(window, origin, screen.RIGHT_ARROW)
        moved = read_until(window, origin, move_right(row, 4))
        expect(moved == move_right(row, 4), f"pair sent right: {move_right(row, 4)!r}, got {moved!r}")

        screen.click_at(window, origin, screen.UNDO)
        if boundaries(moved) < 2:  # the move solved the row: undo is locked
            screen.settle()
            undone = read_row(screen.screenshot(window), origin)
            expect(undone == moved, f"a solved row stays, got {undone!r}")
        else:
            undone = read_until(window, origin, row)
            expect(undone == row, f"undo restores {row!r}, got {undone!r}")
    return run.status()


if __name__ == "__main__":
    sys.exit(main())
