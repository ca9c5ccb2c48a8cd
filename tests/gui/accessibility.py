# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real game window's accessibility tree over AT-SPI, as a screen reader would,
and checks every control's role, name and state; then wins a game through real clicks
(moves from quillot-solve) and checks that the locked buttons report themselves disabled.

usage (inside a session bus and an X display): accessibility.py GAME SOLVER"""

import subprocess
import sys
import time

import pyatspi

import screen

def find_app(name, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    raise TimeoutError(f"{name} did not appear on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def controls(app):
    """Accessible objects by their accessible name, with role and states."""
    found = []
    for node in walk(app):
        states = node.getState()
        found.append({
            "node": node,
            "role": node.getRoleName(),
            "name": node.name,
            "enabled": states.contains(pyatspi.STATE_ENABLED),
            "showing": states.contains(pyatspi.STATE_SHOWING),
        })
    return found


def candies(app):
    return [c for c in controls(app) if c["role"] == "label" and c["name"].startswith("Бонбон")]


def row_of(app):
    """The row as the candies' names tell it: "Бонбон 3: 1" is the third candy, with digit 1."""
    digits = {}
    for c in candies(app):
        position, digit = c["name"].removeprefix("Бонбон ").split(":")
        digits[int(position)] = digit.strip()
    return "".join(digits[i] for i in sorted(digits))


def click_node(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    screen.click(extents.x + extents.width // 2, extents.y + extents.height // 2)


def by_name(app, name):
    """The one control of that name; None when there is none or more than one."""
    matches = [c for c in controls(app) if c["name"] == name]
    return matches[0] if len(matches) == 1 else None


def main():
    game, solver = sys.argv[1], sys.argv[2]
    with screen.Run("accessibility", [game], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1") as run:
        expect = run.expect
        app = find_app("quillot")
        all_controls = controls(app)
        for c in all_controls:
            print(f"  {c['role']:<14} {c['name']!r} {'enabled' if c['enabled'] else 'disabled'}")

        row = row_of(app)
        numbers = sorted(int(c["name"].removeprefix("Бонбон ").split(":")[0]) for c in candies(app))
        expect(numbers == list(range(1, 11)), f"the candies are counted from 1: {numbers}")
        expect(len(row) == 10 and set(row) <= {"0", "1"}, f"ten candies named with digits: {row!r}")
        for name, role in (("Наляво", "push button"), ("Надясно", "push button"),
                           ("Undo - ход назад", "push button")):
            c = by_name(app, name)
            expect(c is not None, f"one control named {name!r}")
            if c:
                expect(c["role"] == role and c["enabled"], f"{name}: enabled {role}, got {c}")
        roles = {c["role"] for c in all_controls}
        expect("list" in roles, "the size list is there as a list")
        expect(sum(1 for c in all_controls if c["role"] == "list item") >= 17,
               "the size list offers 17 sizes")
        texts = [c for c in all_controls if c["role"] == "text"]
        expect(len(texts) >= 2, "the rules text and the count box are text boxes")
        expect(any(c["role"] == "filler" and c["name"] == "Игрално поле" for c in all_controls),
               "the client area is named")
        unnamed = [c for c in all_controls if not c["name"] and c["role"] in (
            "push button", "label", "list", "text", "combo box", "check box", "menu bar",
            "menu item", "popup menu")]
        expect(not unnamed, f"every control has a name: {[c['role'] for c in unnamed]}")

        # Win the game with real clicks, following the solver, then look at the buttons.
        pressed = False
        for _ in range(30):
            answer = subprocess.run([solver], input=row + "\n", capture_output=True, text=True,
                                    check=True).stdout.split()
            if answer[1] == "0" and pressed:
                break
            # A row dealt sorted is not announced until a move: send its first pair left.
            position, direction = (0, "L") if answer[1] == "0" else (int(answer[2]), answer[3])
            pressed = True
            # The names count from 1, the solver's positions from 0.
            by_position = {int(c["name"].removeprefix("Бонбон ").split(":")[0]) - 1: c["node"]
                           for c in candies(app)}
            click_node(by_position[position])
            click_node(by_position[position + 1])
            arrow = by_name(app, "Наляво" if direction == "L" else "Надясно")
            click_node(arrow["node"])
            # A shortest move always changes the row; wait until the tree shows it.
            before, deadline = row, time.monotonic() + 5
            while row == before and answer[1] != "0" and time.monotonic() < deadline:
                time.sleep(0.05)
                row = row_of(app)
            if answer[1] == "0":
                screen.settle()
        expect(answer[1] == "0", f"the game was won through the screen reader's view: {row!r}")
        print("won on the row", row)
        for name in ("Наляво", "Надясно", "Undo - ход назад"):
            c = by_name(app, name)
            if c:
                expect(not c["enabled"], f"{name} reports itself disabled after the win")
        # The result of the game is read out from the result panel, which stays, with its next
        # actions; the status bar keeps the count of moves.
        bars = [c for c in controls(app) if c["role"] == "status bar"]
        expect(len(bars) == 1, f"one status bar: {[c['name'] for c in bars]}")
        panel = [c for c in controls(app) if c["name"].startswith("Подредено с") and c["showing"]]
        expect(len(panel) >= 1, "the result panel reads out the result")
        for name in ("Нов ред", "Отначало", "Преглед на играта"):
            c = [c for c in controls(app) if c["name"] == name and c["role"] == "push button"]
            expect(len(c) == 1 and c[0]["showing"], f"the result offers {name}")
    return run.status()


if __name__ == "__main__":
    sys.exit(main())
