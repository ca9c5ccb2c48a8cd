#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser page in one engine (Chromium, Firefox or WebKitGTK), opened from file://: the
desktop's E2E table played on it by real clicks and keys, its windows, keys and leaving, its
faces in screenshots (at 100% and, in Chromium, 200%), its main thread during a fresh 26-candy
row's first press (Chromium, which reports long tasks), and seeded games played through the page
and through the screen layer natively (screen_replay), compared step by step.

    page_test.py PAGE SCREEN_REPLAY [chromium|firefox|webkit]
"""
import contextlib
import io
import json
import os
import random
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import DEAL_AND_PRESS, ENGINES, WATCH_TASKS, chromium, open_page, wait_for  # noqa: E402,E501

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

PAGE = REPLAY = None
ENGINE = "chromium"

DARK, LIGHT, PICKED = (100, 60, 0), (240, 210, 160), (80, 0, 0)
WINDOW, TITLE, UNDO = (192, 192, 255), (255, 192, 128), (255, 0, 0)


class Page:
    """The page in one browser, with the few ways a test looks at it."""

    def __init__(self, driver):
        self.d = driver

    def actions(self):
        """A chain of real input: Selenium's, or the BiDi driver's of the same calls."""
        return self.d.actions() if hasattr(self.d, "actions") else ActionChains(self.d)

    def el(self, id_):
        return self.d.find_element(By.ID, id_)

    def candies(self):
        return self.d.execute_script(
            "return [...document.querySelectorAll('#Candies .candy')].map(c => c.textContent)"
            ".join('')")

    def line(self):
        """What the coach said last, as the panel under the row shows it."""
        said, shown = self.d.execute_script(
            "return [shown.line, document.getElementById('ResultPanel').innerText]")
        if said and said not in shown.replace("\n", " "):
            return "the panel shows: " + shown
        return said

    def panel(self):
        """The panel's headline and text as one line, as a screen reader reads it."""
        headline, text = self.el("ResultHeadline").text, self.el("ResultText").text
        return f"{headline} {text}" if headline else text

    def keys(self, *keys):
        self.actions().send_keys(*keys).perform()

    def chord(self, modifier, key):
        self.actions().key_down(modifier).send_keys(key).key_up(modifier).perform()

    def choose_size(self, n):
        # A real click: the driver's own click on an option only selects it.
        # Where the option stands in the list, from the list's centre: not every driver takes an
        # option as the origin of a pointer.
        x, y = self.d.execute_script("""
            const list = document.getElementById("List1_0");
            const option = list.querySelector(`option[value='${arguments[0]}']`);
            option.scrollIntoView({ block: "nearest" });
            window.sizeListSettled = false;
            requestAnimationFrame(() => requestAnimationFrame(() => { window.sizeListSettled = true; }));
            const l = list.getBoundingClientRect(), o = option.getBoundingClientRect();
            return [Math.round(o.left + 10 - (l.left + l.width / 2)),
                    Math.round(o.top + o.height / 2 - (l.top + l.height / 2))];""", n)
        # Firefox takes a press on a list scrolled in the same frame at the list's old place.
        wait_for(self.d, "window.sizeListSettled")
        self.actions().move_to_element_with_offset(self.el("List1_0"), x, y).click().perform()
        # Some engines hand the click to the page after the driver has answered.
        wait_for(self.d, f"shown.size === {n}")

    def click_candy(self, i):
        self.el(f"Label1_{i}").click()

    def type_row(self, text):
        self.chord(Keys.CONTROL, "e")
        box = self.el("RowText")
        box.send_keys(text)
        box.send_keys(Keys.ENTER)
        # The row is read in a task of its own: the game has it, or the dialog says what is wrong.
        wait_for(self.d, "!document.getElementById('RowDialog').open ||"
                         " document.getElementById('RowMessage').textContent !== ''")

    def message(self):
        return self.el("RowMessage").text

    def at_100(self):
        """The page at 100%, as the desktop's window opens: Ctrl+0 stops it filling the
        viewport."""
        self.chord(Keys.CONTROL, "0")
        wait_for(self.d, "document.getElementById('ClientArea').offsetWidth === 713")

    def play_enabled(self):
        return all(self.el(f"Command1_{i}").is_enabled() for i in range(3))

    def pixel(self, png, scale, x, y):
        from PIL import Image
        image = Image.open(io.BytesIO(png)).convert("RGB")
        return image.getpixel((int(x * scale), int(y * scale)))

    def centre(self, id_):
        r = self.d.execute_script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 4];", id_)
        return r


# Records every key the page saw, with whether the page kept it from the browser.
WATCH_KEYS = ("window.keysSeen = []; window.addEventListener('keydown',"
              " (e) => keysSeen.push([e.key, e.defaultPrevented]));")

# Whether a window is open over the game, modal, wholly inside the viewport.
INSIDE = """
    const d = document.getElementById(arguments[0]);
    const r = d.getBoundingClientRect();
    return d.open && d.matches(":modal") && r.top >= 0 && r.left >= 0 &&
           r.bottom <= innerHeight && r.right <= innerWidth;"""

# Whether leaving the page now would ask first.
LEAVE = ("const e = new Event('beforeunload', { cancelable: true }); dispatchEvent(e);"
         "return e.defaultPrevented;")

# A key as a layout gives it: its character and its place on the keyboard.
PRESS = """
    document.activeElement.dispatchEvent(new KeyboardEvent("keydown", { key: arguments[0],
      code: arguments[1], altKey: arguments[2], ctrlKey: arguments[3], bubbles: true,
      cancelable: true }));"""

class InOneBrowser(unittest.TestCase):
    """Tests that share one browser for the whole class."""

    @classmethod
    def setUpClass(cls):
        cls.browser = ENGINES[ENGINE]()
        cls.page = Page(cls.browser.__enter__())

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)


class PageTest(InOneBrowser):

    def setUp(self):
        open_page(self.page.d, PAGE, seed=7)
        self.page.at_100()

    def test_start_up_as_the_window(self):
        p = self.page
        # The browser shows a title with its runs of spaces as one.
        self.assertEqual(p.d.title, "https://quillot.bg Quillot")
        self.assertEqual(len(p.candies()), 10)
        self.assertEqual(p.el("Label1_2").get_attribute("aria-label"),
                         "Бонбон 3: " + p.candies()[2])
        self.assertEqual(p.el("Text2").get_attribute("value"), "")
        self.assertTrue(p.play_enabled())
        self.assertEqual(p.el("List1_0").get_attribute("value"), "10")
        self.assertEqual(p.d.switch_to.active_element.get_attribute("id"), "List1_0")
        names = {"Command1_0": "Наляво", "Command1_1": "Надясно", "Command1_2": "Undo - ход назад",
                 "List1_0": "Брой бонбони", "Text2": "Брой опити", "Text1": "Правила на играта"}
        for id_, name in names.items():
            self.assertEqual(p.el(id_).get_attribute("aria-label"), name, id_)
        # The client area at 100%: 10695 x 5295 twips.
        size = p.el("ClientArea").size
        self.assertEqual((size["width"], size["height"]), (713, 353))
        self.assertEqual(p.el("MovesField").text, "Ходове: 0")

    def test_pick_move_undo_win_and_lock(self):
        p = self.page
        p.type_row("0100111111")
        self.assertEqual(p.candies(), "0100111111")
        # A press with no pair picked moves nothing; its key says why.
        p.el("Command1_0").click()
        self.assertEqual(p.candies(), "0100111111")
        self.assertEqual(p.el("MovesField").text, "Ходове: 0")
        p.chord(Keys.CONTROL, Keys.LEFT)
        self.assertEqual(p.line(), "Изберете два съседни бонбона.")
        p.click_candy(4)
        p.click_candy(5)
        self.assertFalse(p.el("Label1_4").find_element(By.CLASS_NAME, "pick").get_attribute("hidden"))
        p.el("Command1_1").click()
        self.assertEqual(p.candies(), "0100111111")
        self.assertEqual(p.el("Text2").get_attribute("value"), "")
        self.assertEqual(p.el("MovesField").text, "Ходове: 1")
        p.el("Command1_2").click()
        self.assertEqual(p.el("MovesField").text, "Ходове: 0")
        # The 00 at positions 2 and 3 to the left end sorts the row.
        p.click_candy(2)
        p.click_candy(3)
        p.el("Command1_0").click()
        self.assertEqual(p.candies(), "0001111111")
        self.assertEqual(p.el("Text2").get_attribute("value"), "1")
        self.assertFalse(p.play_enabled())
        self.assertEqual(p.d.switch_to.active_element.get_attribute("id"), "List1_0")
        self.assertEqual(p.panel(),
                         "Подредено с 1 ход. Най-краткото решение: 1 ход. Без подсказки и без готовото решение.")
        # The win shows: its headline in large bold type, and buttons a finger can hit.
        weight, large, normal = p.d.execute_script(
            "const h = getComputedStyle(document.getElementById('ResultHeadline'));"
            "const t = getComputedStyle(document.getElementById('ResultText'));"
            "return [h.fontWeight, parseFloat(h.fontSize), parseFloat(t.fontSize)]")
        self.assertGreaterEqual(int(weight), 700)
        self.assertAlmostEqual(large, 1.5 * normal, delta=0.5)
        self.assertTrue(p.el("ResultNewRow").is_displayed())
        self.assertGreaterEqual(p.el("ResultNewRow").size["height"], 2 * normal)
        self.assertEqual(p.el("Announce").get_attribute("textContent"), p.panel())
        # Locked: the keys of play do nothing; a new row from the panel plays again.
        p.chord(Keys.CONTROL, "z")
        self.assertEqual(p.candies(), "0001111111")
        p.el("ResultNewRow").click()
        self.assertTrue(p.play_enabled())
        self.assertEqual(p.el("Text2").get_attribute("value"), "")

    def test_size_list_deals_by_click_and_keys(self):
        p = self.page
        p.choose_size(26)
        self.assertEqual(len(p.candies()), 26)
        right = p.d.execute_script(
            "return document.getElementById('Label1_25').getBoundingClientRect().right -"
            " document.getElementById('ClientArea').getBoundingClientRect().left")
        self.assertEqual(right, (120 + 26 * 405) / 15)
        p.el("List1_0").send_keys(Keys.UP)
        self.assertEqual(len(p.candies()), 25)
        first = p.candies()
        # Typed digits choose nothing; H still asks for a hint.
        p.el("List1_0").send_keys("1")
        self.assertEqual(p.candies(), first)
        self.assertEqual(p.el("List1_0").get_attribute("value"), "25")

    def test_hint_and_review(self):
        p = self.page
        p.type_row("1010101010")
        wait_for(p.d, "shown.solverReady")
        p.keys("h")
        self.assertEqual(p.line(), "Подсказка: изпратете избраната двойка в левия край. "
                                   "След този ход до подреждане: 5 хода.")
        p.el("Command1_0").click()
        p.chord(Keys.CONTROL, "g")
        self.assertTrue(p.el("Review").is_displayed())
        self.assertEqual(p.el("ReviewSummary").text,
                         "Най-краткото решение: 6 хода. Ходове: 1. Натискания на стрелка: 1. "
                         "Подсказки: 1. Натискания след подсказка: 1. Без грешки.")
        options = p.d.find_elements(By.CSS_SELECTOR, "#ReviewList [role=option]")
        self.assertEqual([o.get_attribute("textContent") for o in options][0], "0. начало, до подреждане: 6")
        self.assertEqual(len(options), 2)
        p.el("ReviewClose").click()
        self.assertFalse(p.el("Review").is_displayed())

    def test_actions_wait_for_the_solver_as_held_state(self):
        p = self.page
        # Each row of a size of its own, whose parts no worker has made yet. A hint before its
        # part: waiting, no press held, and the hint once the part is there.
        waiting = p.d.execute_script(
            "act(() => game.typeRow(arguments[0])); run(17);"
            "return [shown.solverReady, shown.waiting, shown.pressHeld];", "10" * 13)
        self.assertEqual(waiting, [False, True, False])
        wait_for(p.d, "!shown.waiting", 60)
        self.assertTrue(p.line().startswith("Подсказка:"), p.line())
        # A press that would win asks for the row's distance, which waits for its part: the
        # screen holds it, and plays it once the part arrives.
        row = "0" * 11 + "1" * 12 + "00"
        held = p.d.execute_script(
            "act(() => game.typeRow(arguments[0])); act(() => game.clickCandy(23));"
            "act(() => game.clickCandy(24)); act(() => game.clickButton(0));"
            "return [shown.solverReady, shown.waiting, shown.pressHeld, shown.row];", row)
        self.assertEqual(held, [False, True, True, row])
        wait_for(p.d, "shown.panel.won", 60)
        self.assertEqual(p.d.execute_script("return [shown.waiting, shown.pressHeld, shown.row]"),
                         [False, False, "0" * 13 + "1" * 12])

    def test_typed_row_errors_keep_the_dialog(self):
        p = self.page
        before = p.candies()
        cases = [("012", "Знакът „2“ на позиция 3 не е 0 или 1."),
                 ("0101", "Редът има 4 цифри, а трябва да са от 10 до 26."),
                 ("0" * 27, "Редът има 27 цифри, а трябва да са от 10 до 26.")]
        for text, message in cases:
            p.type_row(text)
            self.assertEqual(p.message(), message, text)
            self.assertTrue(p.el("RowDialog").is_displayed())
            p.el("RowCancel").click()
        self.assertEqual(p.candies(), before)

    # A lone UTF-16 surrogate is a character of its own: never joined with the '0' after it
    # into another character, whether typed or pasted across the reader's pieces.
    def test_unpaired_surrogates_are_named_alone(self):
        p = self.page
        # The texts as JavaScript writes them: the driver carries no lone surrogate.
        cases = [("0\\ud8000101010101", "Знакът „\ufffd“ на позиция 2 не е 0 или 1.", 1),
                 ("01\\udc000101010101", "Знакът „\ufffd“ на позиция 3 не е 0 или 1.", 2),
                 ("0\\ud835\\udfd90101010101", "Знакът „\U0001d7d9“ на позиция 2 не е 0 или 1.", 1)]
        for text, message, start in cases:
            p.chord(Keys.CONTROL, "e")
            p.d.execute_script("""
                const box = document.getElementById('RowText');
                box.value = '%s';
                document.getElementById('RowForm').requestSubmit();""" % text)
            wait_for(p.d, "document.getElementById('RowMessage').textContent !== ''")
            self.assertEqual(p.message(), message, ascii(text))
            self.assertEqual(p.d.execute_script(
                "return document.getElementById('RowText').selectionStart"), start, ascii(text))
            p.el("RowCancel").click()
        if ENGINE == "firefox":
            return  # Firefox gives a script's own paste event no text
        # A pair split by the reader's pieces, in a paste too long for the box.
        p.chord(Keys.CONTROL, "e")
        p.d.execute_script("""
            const data = new DataTransfer();
            data.setData('text/plain', '0'.repeat((1 << 20) - 1) + '\\ud835\\udfd9' + '0');
            document.getElementById('RowText').dispatchEvent(
                new ClipboardEvent('paste', { clipboardData: data, cancelable: true }));""")
        wait_for(p.d, "document.getElementById('RowMessage').textContent !== ''", 60)
        self.assertIn("„\U0001d7d9“", p.message())

    def test_fifty_megabyte_paste_is_refused_and_the_page_answers(self):
        if ENGINE == "firefox":
            self.skipTest("Firefox gives a script's own paste event no text")
        p = self.page
        p.chord(Keys.CONTROL, "e")
        start = time.monotonic()
        p.d.execute_script("""
            const data = new DataTransfer();
            data.setData('text/plain', '01'.repeat(25 * 1024 * 1024));
            window.answered = 0;
            const tick = () => { window.answered++; if (!document.querySelector('#RowMessage')
                .textContent) setTimeout(tick, 0); };
            tick();
            document.getElementById('RowText').dispatchEvent(
                new ClipboardEvent('paste', { clipboardData: data, cancelable: true }));""")
        wait_for(p.d, "document.getElementById('RowMessage').textContent !== ''", 60)
        self.assertEqual(p.message(), "Редът има 52428800 цифри, а трябва да са от 10 до 26.")
        self.assertEqual(p.el("RowText").get_attribute("value"), "")
        # The page ran other tasks while the paste was read.
        self.assertGreater(p.d.execute_script("return window.answered"), 10)
        self.assertLess(time.monotonic() - start, 30)

    def test_menus_by_keys(self):
        p = self.page
        # The pointer away from where the menus open: an entry under it takes the focus.
        p.actions().move_to_element(p.el("Text1")).perform()
        p.keys(Keys.F10)
        self.assertEqual(p.d.switch_to.active_element.get_attribute("aria-label"), "Нов ред")
        # Regression: the entries not under the focus are dark on the menu's light face, not
        # in the open title's white.
        colours = p.d.execute_script(
            "return [...document.querySelectorAll('#GameMenu > [role=menuitem]')]"
            ".filter(e => e !== document.activeElement && e.getAttribute('aria-disabled') !== 'true')"
            ".map(e => getComputedStyle(e).color)")
        self.assertTrue(colours)
        self.assertEqual(set(colours), {"rgb(0, 0, 0)"})
        p.keys(Keys.ESCAPE)
        # Alt+М opens the zoom menu; its access letter "у" zooms in. WebKit's driver types no
        # Cyrillic: there the keys at those letters' places, with the Latin layout on.
        p.chord(Keys.ALT, "М" if ENGINE != "webkit" else ";")
        self.assertFalse(p.el("ZoomMenu").get_attribute("hidden"))
        p.keys("у" if ENGINE != "webkit" else "w")
        self.assertEqual(p.line(), "Мащаб 125 %.")
        self.assertEqual(p.el("ClientArea").size["width"], 891)
        p.chord(Keys.CONTROL, "0")
        self.assertEqual(p.el("ClientArea").size["width"], 713)

    def test_windows_stand_over_the_game_and_keep_its_keys(self):
        p = self.page
        p.d.execute_script(WATCH_KEYS)
        p.type_row("0100111111")
        p.click_candy(4)
        p.click_candy(5)
        p.el("Command1_1").click()
        before = (p.candies(), p.el("MovesField").text)
        # Opened by a key from the size list, by a click on a play button, by the menus' command.
        windows = [("TextDialog", "List1_0", lambda: p.keys(Keys.F1)),
                   ("Review", "Command1_0", lambda: (p.el("Command1_0").click(),
                                                     p.chord(Keys.CONTROL, "g"))),
                   ("RowDialog", "List1_0", lambda: p.chord(Keys.CONTROL, "e")),
                   ("TextDialog", "List1_0", lambda: p.d.execute_script("run(8)"))]
        for dialog, focused, opening in windows:
            p.d.execute_script("document.getElementById('List1_0').focus()")
            opening()
            wait_for(p.d, f"document.getElementById('{dialog}').open")
            time.sleep(0.1)  # a few frames drawn
            self.assertTrue(p.d.execute_script(INSIDE, dialog), dialog)
            self.assertEqual(p.d.execute_script(
                "return [document.scrollingElement.scrollTop, document.getElementById(arguments[0])"
                ".scrollTop, document.getElementById('TextDialogText').scrollTop]", dialog),
                [0, 0, 0], dialog)
            # The page's keys stay with the page and leave the game under the window as it was.
            for modifier, key in ((Keys.CONTROL, "r"), (None, Keys.F2), (Keys.ALT, Keys.LEFT)):
                p.chord(modifier, key) if modifier else p.keys(key)
                self.assertTrue(p.d.execute_script("return keysSeen.at(-1)[1]"), (dialog, key))
            self.assertEqual((p.candies(), p.el("MovesField").text), before, dialog)
            p.keys(Keys.ESCAPE)
            wait_for(p.d, f"!document.getElementById('{dialog}').open")
            # The focus comes back with the window's close event, a task later.
            with contextlib.suppress(Exception):
                wait_for(p.d, f"document.activeElement.id === '{focused}'", 2)
            self.assertEqual(p.d.switch_to.active_element.get_attribute("id"), focused, dialog)
        # A row box keeps its typing: H and Ctrl+Z are the box's.
        p.chord(Keys.CONTROL, "e")
        p.el("RowText").send_keys("0h")
        self.assertEqual(p.el("RowText").get_attribute("value"), "0h")
        p.keys(Keys.ESCAPE)

    def test_a_window_in_a_small_viewport_scrolls_inside_it(self):
        p = self.page
        try:
            p.d.set_window_size(800, 600)
            p.type_row("10101010101010101010101010")
            for _ in range(30):
                p.el("Command1_1").click()
            p.chord(Keys.CONTROL, "g")
            wait_for(p.d, "document.getElementById('Review').open")
            time.sleep(0.1)
            self.assertTrue(p.d.execute_script(INSIDE, "Review"))
            self.assertTrue(p.d.execute_script(
                "const d = document.getElementById('Review');"
                "return d.scrollHeight > d.clientHeight && d.scrollTop === 0 &&"
                " document.getElementById('ReviewTitle').getBoundingClientRect().top >="
                " d.getBoundingClientRect().top"))
        finally:
            p.d.set_window_size(1280, 900)

    def test_leaving_asks_first_only_when_there_is_play_to_lose(self):
        p = self.page
        self.assertFalse(p.d.execute_script(LEAVE))
        p.d.execute_script("act(() => game.chooseSize(12))")
        p.click_candy(3)
        self.assertFalse(p.d.execute_script(LEAVE))  # new rows and picks lose nothing
        p.click_candy(4)
        wait_for(p.d, "shown.solverReady")
        p.el("Command1_0").click()
        self.assertTrue(p.d.execute_script(LEAVE))

    def test_keys_by_their_place_in_either_layout(self):
        p = self.page
        # (key given, its place, Alt, Ctrl, what follows), as the Latin, the Bulgarian or the
        # Bulgarian phonetic layout give them.
        cases = [("х", "KeyH", False, False, "line", "Подсказка"),
                 ("г", "KeyH", False, False, "line", "Подсказка"),
                 ("r", "KeyR", True, False, "menu", "GameMenu"),
                 ("и", "KeyI", True, False, "menu", "GameMenu"),
                 ("с", "KeyI", True, False, "menu", "CoachMenu"),
                 ("л", "Period", True, False, "line", "Стъпка от решението:"),
                 ("з", "KeyZ", False, True, "line", "Няма ход за връщане.")]
        for key, code, alt, ctrl, what, expected in cases:
            open_page(p.d, PAGE, seed=7)
            wait_for(p.d, "shown.solverReady")
            p.d.execute_script(PRESS, key, code, alt, ctrl)
            if what == "menu":
                self.assertFalse(p.el(expected).get_attribute("hidden"), (key, code))
            else:
                self.assertTrue(p.line().startswith(expected), (key, code, p.line()))
        # In an open menu, an access letter by its place: K is "н", of "Нов ред".
        open_page(p.d, PAGE, seed=7)
        row = p.candies()
        p.d.execute_script(PRESS, "r", "KeyR", True, False)
        p.d.execute_script(PRESS, "k", "KeyK", False, False)
        self.assertNotEqual(p.candies(), row)

    def test_the_page_names_its_own_keys_and_has_no_quit(self):
        p = self.page
        keys = p.d.execute_script(
            "return Object.fromEntries([...document.querySelectorAll('[aria-keyshortcuts]')]"
            ".map(e => [e.getAttribute('aria-label'), e.getAttribute('aria-keyshortcuts')]))")
        self.assertEqual(keys["Нов ред"], "F2")
        self.assertEqual(keys["Връщане на предишната игра"], "Shift+F2")
        self.assertEqual(keys["Решението: стъпка напред"], "Alt+.")
        self.assertNotIn("Изход", keys)
        shown = p.d.execute_script(
            "return [...document.getElementById('GameMenu').children].filter(e => !e.hidden)"
            ".map(e => e.getAttribute('role'))")
        self.assertNotEqual(shown[-1], "separator")
        self.assertNotIn(["separator", "separator"], [shown[i:i + 2] for i in range(len(shown))])
        p.keys(Keys.F1)
        rules = p.el("TextDialogText").get_attribute("value")
        self.assertIn("\nShift+F2 – връща играта", rules)
        for key in ("Ctrl+N", "Ctrl+Q", "Ctrl+Shift+N", "Ctrl+."):
            self.assertNotIn(key, rules)
        p.keys(Keys.ESCAPE)
        p.click_candy(4)
        p.click_candy(5)
        wait_for(p.d, "shown.solverReady")
        p.el("Command1_0").click()
        p.keys(Keys.F2)
        self.assertEqual(p.line(), "Започнат е нов ред. Предишната игра се връща с "
                                   "„Връщане на предишната игра“ (Shift+F2).")
        p.chord(Keys.SHIFT, Keys.F2)
        self.assertEqual(p.line(), "Играта отпреди новия ред е върната.")

    def test_no_long_task_when_a_fresh_row_of_26_is_pressed_at_once(self):
        if ENGINE != "chromium":
            self.skipTest("only Chromium reports long tasks")
        p = self.page
        for seed in range(10):
            open_page(p.d, PAGE, seed=100 + seed)
            p.d.execute_script(WATCH_TASKS)
            p.d.execute_script(DEAL_AND_PRESS)
            # The press is held until the row's part is made, then made.
            wait_for(p.d, "shown.moves === 'Ходове: 1'", 60)
            time.sleep(0.2)  # a task is reported once it has ended
            self.assertEqual(p.d.execute_script("return longTasks"), [], seed)

    def test_faces_in_screenshots_at_one_and_two(self):
        for scale in (1, 2) if ENGINE == "chromium" else (1,):
            with (chromium(scale) if ENGINE == "chromium" else ENGINES[ENGINE]()) as driver:
                p = Page(driver)
                open_page(driver, PAGE, seed=7)
                p.at_100()
                p.type_row("0101010101")
                p.click_candy(0)
                wait_for(driver, "!document.querySelector('#Label1_0 .pick').hidden")
                time.sleep(0.1)  # drawn
                png = driver.get_screenshot_as_png()
                checks = {"Label1_0": PICKED, "Label1_1": LIGHT, "Label1_2": DARK,
                          "Label2_0": TITLE, "Command1_2": UNDO}
                for id_, colour in checks.items():
                    x, y = p.centre(id_)
                    if id_.startswith("Label1"):
                        x -= 8  # beside the digit
                    self.assertEqual(p.pixel(png, scale, x, y), colour, (id_, scale))
                client = p.el("ClientArea").rect
                self.assertEqual(p.pixel(png, scale, client["x"] + 700, client["y"] + 5), WINDOW)


KEYS = {6: (Keys.CONTROL, "r"), 12: (Keys.CONTROL, "z"), 17: (None, "h"),
        18: (Keys.ALT, "."), 0: (None, Keys.F2)}


def random_actions(chance, count, commands, sizes=0.0, candies=0.55):
    """A seeded game's actions: new sizes, candy clicks, play buttons and commands, in the shares
    the thresholds leave them."""
    actions = []
    for _ in range(count):
        roll = chance.random()
        if roll < sizes:
            actions.append(("size", chance.randint(10, 16)))
        elif roll < candies:
            actions.append(("candy", chance.randint(0, 9)))
        elif roll < 0.85:
            actions.append(("button", chance.randint(0, 2)))
        else:
            actions.append(("command", chance.choice(commands)))
    return actions


class DifferentialTest(unittest.TestCase):
    """Seeded games through the page and through the screen layer natively: every row, count
    and text the same after every action."""

    def test_seeded_games_match_the_screen_layer(self):
        with ENGINES[ENGINE]() as driver:
            p = Page(driver)
            for seed in (1, 2, 3):
                self.play(p, seed, random.Random(seed))

    def shown(self, p):
        return "|".join([p.candies(), p.el("Text2").get_attribute("value"), p.line(),
                         p.el("MovesField").text, p.panel()])

    def play(self, p, seed, chance):
        open_page(p.d, PAGE, seed=seed)
        actions = random_actions(chance, 60, sorted(KEYS), sizes=0.05)
        script = "".join(f"{a} {v}\n" for a, v in actions)
        native = subprocess.run([REPLAY, str(seed)], input=script, capture_output=True,
                                text=True, check=True).stdout.splitlines()
        self.assertEqual(self.shown(p), native[0])
        size = 10
        for step, (action, value) in enumerate(actions, start=1):
            if action == "size":
                size = value
                p.choose_size(value)
            elif action == "candy":
                if value < len(p.candies()):
                    p.click_candy(value)
                else:
                    p.d.execute_script("act(() => game.clickCandy(arguments[0]))", value)
            elif action == "button":
                # A press waits for the row's part; the native screen never does.
                wait_for(p.d, "shown.solverReady")
                button = p.el(f"Command1_{value}")
                if button.is_enabled():
                    button.click()
                else:
                    p.d.execute_script("act(() => game.clickButton(arguments[0]))", value)
            else:
                # A press, undo, restart, hint or step waits for the row's part here.
                wait_for(p.d, "shown.solverReady")
                modifier, key = KEYS[value]
                p.chord(modifier, key) if modifier else p.keys(key)
            self.assertEqual(self.shown(p), native[step], (seed, step, action, value, size))

# The rooms the page is seen in: projectors, laptops and monitors with a mouse, tablets and
# phones by touch; and the least screen that must never scroll.
ROOMS = [
    ("projector_1024x768", 1024, 768, None), ("projector_1280x800", 1280, 800, None),
    ("laptop_1366x768", 1366, 768, None), ("monitor_1920x1080", 1920, 1080, None),
    ("monitor_2560x1600", 2560, 1600, None), ("least_713x353", 713, 353, None),
    ("tablet_1024x768", 1024, 768, "tablet"), ("tablet_768x1024", 768, 1024, "tablet"),
    ("phone_844x390", 844, 390, "phone"), ("phone_390x844", 390, 844, "phone"),
]

MEASURE = """
const box = (e) => { const b = e.getBoundingClientRect(); return [b.x, b.y, b.width, b.height]; };
const all = (selector) => [...document.querySelectorAll(selector)].filter(e => e.offsetParent !== null);
const root = document.documentElement;
return {
  zoom: shown.zoom, folded: shown.folded, turn: shown.turn,
  viewport: [root.clientWidth, root.clientHeight], scroll: [root.scrollWidth, root.scrollHeight],
  whole: box(document.getElementById('Quillot')),
  targets: all('.candy, button.play, #MenuBar > .menu-title, #Unfold, #List1_0')
      .map(e => [e.id || e.textContent, ...box(e).slice(2)]),
  options: document.getElementById('List1_0').size > 1
      ? [...document.querySelectorAll('#List1_0 option')].slice(0, 3).map(o => box(o)[3]) : [],
  plays: all('button.play').map(e => box(e)[3]),
  titles: all('#MenuBar > .menu-title').map(e => box(e)[3]),
  hint: !document.getElementById('TurnHint').hidden,
  numbers: parseFloat(getComputedStyle(document.querySelector('#CandyNumbers > span')).fontSize),
  panel: parseFloat(getComputedStyle(document.getElementById('ResultText')).fontSize),
};
"""


def emulate(driver, width, height, kind, angle=None):
    """The viewport of a device: width x height CSS pixels, a touch screen for a tablet or a
    phone (a phone's page as on a mobile browser)."""
    touch = kind is not None
    metrics = {"width": width, "height": height, "deviceScaleFactor": 1,
               "mobile": kind == "phone"}
    if angle is not None:
        metrics["screenOrientation"] = {
            "type": "portraitPrimary" if angle == 0 else "landscapePrimary", "angle": angle}
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": touch, "maxTouchPoints": 5 if touch else 1})


class FitTest(InOneBrowser):
    """The page fills the viewport it is opened in, as large as fits and without scrolling, with
    targets a finger can hit, and refits on a resize and a rotation."""

    @classmethod
    def setUpClass(cls):
        if ENGINE != "chromium":
            raise unittest.SkipTest("the rooms are set by Chromium's own screen and window sizes")
        super().setUpClass()

    def measure(self):
        return self.page.d.execute_script(MEASURE)

    def check_fits(self, name, m):
        (vw, vh), (sw, sh) = m["viewport"], m["scroll"]
        x, y, w, h = m["whole"]
        self.assertTrue(sw <= vw and sh <= vh, f"scrolls: {sw}x{sh} in {vw}x{vh}")
        self.assertTrue(x >= 0 and y >= 0 and x + w <= vw + 0.5 and y + h <= vh + 0.5,
                        f"the game {m['whole']} outside {vw}x{vh}")
        self.assertTrue(w >= 0.85 * vw or h >= 0.85 * vh, f"{w:.0f}x{h:.0f} of {vw}x{vh}")

    def test_every_room(self):
        p = self.page
        for name, width, height, kind in ROOMS:
            with self.subTest(name):
                emulate(p.d, width, height, kind)
                open_page(p.d, PAGE, seed=7)
                m = self.measure()
                self.check_fits(name, m)
                # A phone upright is asked to turn where the candies would be too small.
                self.assertEqual(m["hint"], m["turn"])
                self.assertEqual(m["turn"], name == "phone_390x844")
                self.assertEqual(m["folded"], name in ("phone_844x390", "phone_390x844",
                                                       "least_713x353"))
                if not m["turn"]:
                    for target, w, h in m["targets"]:
                        self.assertTrue(w >= 24 and h >= 24, f"{target}: {w:.1f}x{h:.1f}")
                    for h in m["options"]:
                        self.assertGreaterEqual(h, 24, "a size entry")
                if kind is not None:
                    self.assertTrue(all(h >= 44 for h in m["titles"]), m["titles"])
                if name == "tablet_1024x768":
                    self.assertTrue(all(h >= 44 for h in m["plays"]), m["plays"])
                if name.startswith("projector_1024"):
                    # Readable from the back of the room.
                    self.assertGreaterEqual(m["numbers"], 12)
                    self.assertGreaterEqual(m["panel"], 16)
                # The menus' rows, opened.
                p.d.execute_script("document.querySelector('#MenuBar > .menu-title').click()")
                rows = p.d.execute_script(
                    "return [...document.querySelectorAll('.menu [role^=menuitem]')]"
                    ".filter(e => e.offsetParent !== null).map(e => e.getBoundingClientRect().height)")
                self.assertTrue(rows)
                self.assertTrue(all(h >= (44 if kind else 24) for h in rows), rows)
                p.keys(Keys.ESCAPE)
        emulate(p.d, 1280, 900, None)

    def test_resize_and_rotation_refit(self):
        p = self.page
        emulate(p.d, 1366, 768, None)
        open_page(p.d, PAGE, seed=7)
        laptop = self.measure()
        emulate(p.d, 1920, 1080, None)
        wait_for(p.d, f"shown.zoom > {laptop['zoom']}")
        self.check_fits("monitor", self.measure())
        # A window made smaller takes the zoom down with it.
        emulate(p.d, 1024, 768, None)
        wait_for(p.d, f"shown.zoom < {laptop['zoom']}")
        self.check_fits("projector", self.measure())
        # A phone turned: upright the page folds and asks to turn it back; on its side the
        # candies are large again.
        emulate(p.d, 844, 390, "phone", angle=90)
        wait_for(p.d, "shown.folded && !shown.turn")
        self.check_fits("landscape", self.measure())
        emulate(p.d, 390, 844, "phone", angle=0)
        wait_for(p.d, "shown.turn")
        self.check_fits("portrait", self.measure())
        emulate(p.d, 844, 390, "phone", angle=90)
        wait_for(p.d, "!shown.turn")
        self.assertFalse(self.measure()["hint"])
        # The rules fold away behind a button, and come back from it.
        p.el("Unfold").click()
        self.assertTrue(p.el("Text1").is_displayed())
        self.assertEqual(p.el("Unfold").get_attribute("aria-expanded"), "true")
        p.el("Unfold").click()
        self.assertFalse(p.el("Text1").is_displayed())
        emulate(p.d, 1280, 900, None)

    def test_full_screen_fills_the_screen_and_comes_back(self):
        p = self.page
        # The browser's own window, whose screen full screen then fills.
        p.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        open_page(p.d, PAGE, seed=7)
        before = self.measure()["zoom"]
        p.keys(Keys.F11)
        wait_for(p.d, "document.fullscreenElement !== null")
        wait_for(p.d, "shown.zoom !== %d" % before)
        self.check_fits("full screen", self.measure())
        p.keys(Keys.F11)
        wait_for(p.d, "document.fullscreenElement === null")
        wait_for(p.d, "shown.zoom === %d" % before)
        # The menu's entry, found by its key, is no longer checked.
        self.assertFalse(p.d.execute_script("""
            const all = (items) => items.flatMap((i) => [i, ...all(i.items || [])]);
            const entry = all(menuData.menus.flatMap((m) => m.items))
                .find((i) => (i.keys || []).includes("F11"));
            return shown.states.some(([c, v, e, checked]) => c === entry.command && checked);"""))
        emulate(p.d, 1280, 900, None)

    def test_zoom_keys_step_up_to_the_fit_then_are_the_browsers(self):
        p = self.page
        emulate(p.d, 1366, 768, None)
        open_page(p.d, PAGE, seed=7)
        fit = self.measure()["zoom"]
        p.chord(Keys.CONTROL, "0")
        wait_for(p.d, "shown.zoom === 100")
        zooms = []
        for _ in range(4):
            p.chord(Keys.CONTROL, "=")
            zooms.append(p.d.execute_script("return shown.zoom"))
        # 100 -> 125 -> the fit, and then the key is left to the browser: the page says no
        # refusal. The bars, measured at the zoom on show and rounded up, may leave the fit a
        # percent below the one the page opened at.
        self.assertEqual(zooms[0], 125)
        self.assertEqual(zooms, sorted(zooms))
        self.assertEqual(zooms[-1], zooms[-2])
        self.assertLessEqual(abs(zooms[-1] - fit), 1)
        self.assertNotEqual(p.line(), "По-голям мащаб не се побира на екрана.")
        self.assertTrue(p.d.execute_script("return !shown.canZoomIn"))
        emulate(p.d, 1280, 900, None)


def play_mistakes_and_help(p):
    """The review's known game: two mistakes, five undos, a hinted press and a solution step that
    wins; what was taken back stays in the review."""
    p.d.execute_script("act(() => game.typeRow('1011001001'))")
    wait_for(p.d, "shown.solverReady", 60)
    for a, b, button in [(1, 2, 0), (5, 6, 0), (0, 5, 0), (3, 4, 1), (0, 1, 0), (4, 5, 1)]:
        p.d.execute_script("act(() => game.clickCandy(arguments[0])); act(() => game.clickCandy(arguments[1]));"
                           "act(() => game.clickButton(arguments[2]))", a, b, button)
    for _ in range(5):
        p.d.execute_script("act(() => game.clickButton(2))")
    p.d.execute_script("run(17)")
    p.d.execute_script("act(() => game.clickButton(arguments[0]))", 0 if "наляво" in p.line() else 1)
    p.d.execute_script("run(18)")


def contrast(a, b):
    def luminance(css):
        channels = [int(c) / 255 for c in css[css.index("(") + 1:css.index(")")].split(",")[:3]]
        lin = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


class ReviewTest(unittest.TestCase):
    """The page's review as the screen layer lays it out: its rows' ink and type, their height at
    every zoom, the chosen row readable, the strip's marks and numbers."""

    ROW = "return [...document.querySelectorAll('#ReviewList [role=option]')].map((e) => {" \
          " const s = getComputedStyle(e); const r = e.getBoundingClientRect();" \
          " return {step: Number(e.id.slice(11)), text: e.textContent, colour: s.color," \
          " background: s.backgroundColor, italic: s.fontStyle, weight: s.fontWeight," \
          " top: r.top, bottom: r.bottom, fits: e.scrollHeight <= e.clientHeight + 1," \
          " selected: e.getAttribute('aria-selected') === 'true'}; })"

    def test_rows_strip_and_zoom(self):
        with chromium(width=1800, height=1700) as driver:
            p = Page(driver)
            open_page(driver, PAGE, seed=4)
            play_mistakes_and_help(p)
            colours = driver.execute_script("return JSON.parse(game.palette())")
            for zoom in (100, 200, 250):
                # Reopened, the review keeps the step chosen last: the first mistake again.
                driver.execute_script("run(26, arguments[0]); run(20); chooseStep(2)", zoom)
                self.assertTrue(p.el("Review").is_displayed())
                rows = driver.execute_script(self.ROW)
                self.assertGreater(len(rows), 5)
                by_step = {row["step"]: row for row in rows}
                # The review opens at the first mistake, taken back as it is.
                chosen = [row for row in rows if row["selected"]]
                self.assertEqual([row["step"] for row in chosen], [2], zoom)
                self.assertGreaterEqual(contrast(chosen[0]["colour"], chosen[0]["background"]), 4.5)
                self.assertEqual(chosen[0]["weight"], "700")
                # What was taken back is grey and in italics, a mistake among it pale red.
                for step in (3, 4, 5):
                    self.assertEqual(by_step[step]["colour"], colours["TakenBackText"], step)
                    self.assertEqual(by_step[step]["italic"], "italic", step)
                self.assertEqual(by_step[6]["colour"], colours["TakenBackMistakeText"])
                self.assertEqual(by_step[0]["italic"], "normal")
                self.assertEqual(by_step[0]["colour"], colours["Text"])
                for row in rows:
                    self.assertGreaterEqual(contrast(row["colour"], row["background"]
                                                     if row["selected"] else colours["Base"]), 4.5)
                # Rows never overlap, and each holds its text whole.
                ordered = sorted(rows, key=lambda row: row["step"])
                for above, below in zip(ordered, ordered[1:]):
                    self.assertLessEqual(above["bottom"], below["top"] + 0.5, (zoom, above["step"]))
                self.assertTrue(all(row["fits"] for row in rows), zoom)
                # The chart's texts lie apart.
                boxes = driver.execute_script(
                    "return shownChart.shapes.filter((s) => s.kind === 'text').map((s) => s.box)")
                for i, a in enumerate(boxes):
                    for b in boxes[i + 1:]:
                        self.assertFalse(a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and
                                         a[1] < b[1] + b[3] and b[1] < a[1] + a[3], (zoom, a, b))
                # The last step, a solution step: its pair marked at the top as the game marks
                # it, no pick mark, and the candies numbered 1 to 10 under the row.
                driver.execute_script("chooseStep(review.steps - 1)")
                strip = driver.execute_script(
                    "const s = byId('ReviewRow'); return {"
                    " marks: [...s.querySelectorAll('.candy')].map((c) => c.classList.contains('step')"
                    "   ? '^' : c.lastChild.hidden ? '.' : 'p').join(''),"
                    " numbers: [...s.querySelectorAll('.number')].map((n) => n.textContent),"
                    " candyBottom: s.querySelector('.candy').getBoundingClientRect().bottom,"
                    " numberTop: s.querySelector('.number').getBoundingClientRect().top,"
                    " numberColour: getComputedStyle(s.querySelector('.number')).color}")
                self.assertEqual(strip["marks"], "^^........")
                self.assertEqual(strip["numbers"], [str(i) for i in range(1, 11)])
                self.assertLessEqual(strip["candyBottom"], strip["numberTop"] + 0.5)
                self.assertEqual(strip["numberColour"], colours["NumberText"])
                p.el("ReviewClose").click()

    def test_style_sheet_names_no_colour(self):
        with open(os.path.join(os.path.dirname(__file__), "..", "..", "web", "page.css")) as sheet:
            text = re.sub(r"/\*.*?\*/", "", sheet.read(), flags=re.S)  # the words of its comments aside
        self.assertEqual(re.findall(r"#[0-9a-fA-F]{3,6}\b|rgba?\(|(?<![-\w])(?:white|black|red|grey|gray)(?![-\w])",
                                    text), [])


KINDS = ["line", "bars", "mark", "ring", "polygon", "text"]
ROLES = ["grid", "axis", "tick", "label", "legend", "shortest", "chosen", "distance", "mistake",
         "firstMistake"]


class ReviewDifferentialTest(unittest.TestCase):
    """Seeded games through the page and through the game window: the review's rows, their ink
    and type, the strip and the chart's shapes the same."""

    def test_seeded_reviews_match_the_window(self):
        with chromium() as driver:
            p = Page(driver)
            for seed in (1, 2, 3):
                self.play(p, seed, random.Random(seed * 7))

    def play(self, p, seed, chance):
        open_page(p.d, PAGE, seed=seed)
        p.at_100()  # the window's review opens at its zoom
        wait_for(p.d, "shown.solverReady", 60)
        # Restarts, redos, hints and solution steps among the clicks; no new row.
        actions = random_actions(chance, 40, [6, 13, 17, 18], candies=0.5)
        for action, value in actions:
            if action == "candy":
                p.d.execute_script("act(() => game.clickCandy(arguments[0]))", value)
            elif action == "button":
                p.d.execute_script("if (shown.playEnabled) act(() => game.clickButton(arguments[0]))", value)
            else:
                p.d.execute_script("run(arguments[0])", value)
        p.d.execute_script("run(20)")
        page = p.d.execute_script(
            "const l = byId('ReviewList'); const c = byId('ReviewChart'); const rows = [];"
            "const chart = shownChart; const strip = [...byId('ReviewRow').querySelectorAll('.candy')]"
            "  .map((e) => e.textContent + (e.classList.contains('step') ? '^' : e.lastChild.hidden ? '' : 'p'))"
            "  .join('');"
            "for (let step = 0; step < review.steps; step++) {"
            "  l.scrollTop = step * review.rowHeight; drawReviewRows();"
            "  const e = byId('ReviewStep_' + step);"
            "  rows.push([e.textContent, e.style.color, e.style.fontWeight === 'bold',"
            "             e.style.fontStyle === 'italic']); }"
            "return {rows, chosen: review.chosen, strip, width: c.clientWidth, height: c.clientHeight,"
            "  chart: chart.shapes.map((s) => [s.kind, s.role, s.colour, s.text || '', s.points])};")
        script = "".join(f"{a} {v}\n" for a, v in actions)
        native = json.loads(subprocess.run(
            [REVIEW_REPLAY, str(seed), str(page["width"]), str(page["height"])], input=script,
            capture_output=True, text=True, check=True,
            env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout)
        self.assertEqual(page["rows"], native["rows"], seed)
        self.assertEqual(page["chosen"], native["chosen"], seed)
        self.assertEqual(page["strip"], native["strip"], seed)
        self.assertEqual(len(page["chart"]), len(native["chart"]), seed)
        for ours, theirs in zip(page["chart"], native["chart"]):
            kind, role, colour, text, points = ours
            self.assertEqual([KINDS.index(kind), ROLES.index(role), text],
                             [theirs[0], theirs[1], theirs[3]], seed)
            self.assertEqual(colour, "rgb(" + theirs[2].replace(",", ", ") + ")")
            self.assertEqual(len(points), len(theirs[4]))
            for a, b in zip(points, theirs[4]):
                self.assertAlmostEqual(a, b, delta=0.01)


if __name__ == "__main__":
    PAGE, REPLAY, REVIEW_REPLAY = sys.argv[1], sys.argv[2], sys.argv[3]
    ENGINE = sys.argv[4] if len(sys.argv) > 4 else "chromium"
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
