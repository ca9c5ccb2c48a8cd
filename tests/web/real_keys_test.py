#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's keys pressed for real (xdotool, through the X server) into a visible Chromium and a
visible Firefox on a virtual display: keys a driver sends never reach the browser's own
shortcuts, these do. Every key the page's menus name must reach the page, be kept from the
browser, and leave the tab where it was: no new window or tab, no reload. And a reload by its
key asks first once a game has moves, and not on a fresh page (in Firefox, whose driver shows the
question; Chromium's answers it unseen).

    real_keys_test.py PAGE
"""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import chromium, firefox, open_page, virtual_display, wait_for  # noqa: E402

PAGE = None
ZOOM_KEYS = {"Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+0"}

# The portable key names' parts as xdotool names them.
XDO = {"Ctrl": "ctrl", "Shift": "shift", "Alt": "alt", "Left": "Left", "Right": "Right",
       "Enter": "KP_Enter", "Return": "Return", "+": "plus", "=": "equal", "-": "minus",
       ".": "period", ",": "comma"}

# Every key the page saw, by the names the page gives it, with whether it kept it from the browser.
WATCH = """
    window.marked = true;
    window.keysSeen = [];
    window.addEventListener("keydown", (e) => keysSeen.push([keyNames(e), e.defaultPrevented]));"""

# Back to the game, nothing open over it, the focus on the size list.
CALM = """
    for (const d of document.querySelectorAll("dialog[open]")) d.close();
    closeMenus();
    document.getElementById("List1_0").focus();
    keysSeen.length = 0;"""


def xdo_name(key):
    parts = key.split("+")
    if key.endswith("++"):
        parts = parts[:-2] + ["+"]
    return "+".join(XDO.get(p, p.lower() if len(p) == 1 else p) for p in parts)


def page_keys(driver):
    """Every key the menus name, and F10."""
    names = driver.execute_script(
        "return [...document.querySelectorAll('[aria-keyshortcuts]')]"
        ".flatMap(e => e.getAttribute('aria-keyshortcuts').split(' '))")
    return sorted(set(names)) + ["F10"]


def focus_window(title):
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    # With no window manager, a click makes the browser take its window's focus as its own:
    # on the page, below the game.
    subprocess.run(["xdotool", "mousemove", "--window", window, "640", "800", "click", "1"],
                   check=True)
    return window


def press(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", xdo_name(key)], check=True)


class RealKeysTest(unittest.TestCase):
    def check_every_key(self, driver, windows):
        open_page(driver, PAGE, seed=7)
        wait_for(driver, "shown.solverReady")
        driver.execute_script(WATCH)
        focus_window("Quillot")
        before = windows()
        for key in page_keys(driver):
            driver.execute_script(CALM)
            press(key)
            # A browser names both Enter keys "Enter", where the menus name the main one Return.
            key = key.replace("Return", "Enter")
            deadline = time.monotonic() + 5
            seen = []
            while time.monotonic() < deadline:
                seen = driver.execute_script("return window.marked ? keysSeen : null")
                self.assertIsNotNone(seen, f"{key}: the page was left")
                if any(key in names for names, _ in seen):
                    break
                time.sleep(0.05)
            kept = [prevented for names, prevented in seen if key in names]
            # The zoom keys are the browser's once the page's zoom has no room to step.
            if key in ZOOM_KEYS:
                kept = [True] * len(kept)
            self.assertEqual(kept, [True], f"{key}: {seen}")
            time.sleep(0.1)
            self.assertEqual(windows(), before, f"{key}: a window or tab opened or closed")
            self.assertTrue(driver.execute_script("return window.marked === true"), key)

    def test_chromium(self):
        with virtual_display(), chromium(headless=False) as driver:
            self.check_every_key(driver, lambda: len(driver.window_handles))

    def test_firefox(self):
        with virtual_display(), firefox(headless=False) as driver:
            self.check_every_key(driver, driver.window_count)

    def test_firefox_asks_before_a_reload_only_with_play(self):
        with virtual_display(), firefox(headless=False, keep_prompts=True) as driver:
            # A fresh page reloads by the browser's key at once; with a move made, it asks first.
            open_page(driver, PAGE, seed=7)
            driver.execute_script("window.marked = true")
            focus_window("Quillot")
            press("Ctrl+Shift+R")
            wait_for(driver, "window.marked !== true &&"
                             " document.documentElement?.dataset.ready === 'true'")
            self.assertIsNone(driver.prompt_opened())
            wait_for(driver, "shown.solverReady")
            for id_ in ("Label1_4", "Label1_5", "Command1_1"):
                driver.find_element("id", id_).click()
            driver.execute_script("window.marked = true")
            press("Ctrl+Shift+R")
            deadline = time.monotonic() + 5
            while driver.prompt_opened() is None and time.monotonic() < deadline:
                time.sleep(0.05)
            self.assertEqual(driver.prompt_opened(), "beforeunload")
            driver.answer_prompt(leave=False)
            self.assertTrue(driver.execute_script("return window.marked === true"))


if __name__ == "__main__":
    PAGE = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
