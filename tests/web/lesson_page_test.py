#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A lesson on the page, in headless Chromium: the row dialog takes a code; a worksheet printed
by the browser holds its rows, codes and answers (read back with pdftotext); a game copied on
the page opens in the desktop window's review, and one copied on the desktop opens in the
page's; bad lines change nothing. The desktop's side is the window's lesson test program.

    lesson_page_test.py PAGE LESSON_TESTS [SHOTS_DIR]
"""
import base64
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import chromium, open_page, wait_for  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.common.print_page_options import PrintOptions  # noqa: E402

PAGE = DESKTOP = SHOTS = None
COMMANDS = None  # the page's command numbers by name, read from its menus


def desktop(**env):
    """Runs the window's lesson test program's exchange with the page; its lines by kind."""
    run = subprocess.run([DESKTOP, "linesFromElsewhere"], capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen", **env), timeout=120)
    if run.returncode != 0:
        raise AssertionError(run.stdout + run.stderr)
    return {kind: text for kind, text in re.findall(r"^(LINE|SUMMARY) (.*)$", run.stdout, re.M)}


class LessonPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = chromium(width=1280, height=1000)
        cls.d = cls.browser.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)

    def setUp(self):
        open_page(self.d, PAGE, seed=27)
        # The clipboard is the browser's own: what the page copies is kept here instead.
        self.d.execute_script("window.copied = null; copyText = (t) => { window.copied = t; };")

    def el(self, id_):
        return self.d.find_element(By.ID, id_)

    def chord(self, key):
        ActionChains(self.d).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def command(self, name):
        return self.d.execute_script(
            "const find = (items) => { for (const i of items) { if (i.kind === 0 && "
            "i.plain === arguments[0]) return i.command; const f = find(i.items); "
            "if (f !== undefined) return f; } }; "
            "for (const m of menuData.menus) { const f = find(m.items); "
            "if (f !== undefined) return f; }", name)

    def run_command(self, name):
        self.d.execute_script("run(arguments[0])", self.command(name))

    def type_row(self, text):
        self.chord("e")
        box = self.el("RowText")
        box.send_keys(text)
        box.send_keys(Keys.ENTER)

    def candies(self):
        return self.d.execute_script(
            "return [...document.querySelectorAll('#Candies .candy')].map(c => c.textContent)"
            ".join('')")

    def test_row_dialog_takes_a_code(self):
        code = self.d.execute_script("return shown.startCode")
        row = self.candies()
        self.type_row("1111100000")
        self.assertEqual(self.candies(), "1111100000")
        self.type_row(code)
        self.assertEqual(self.candies(), row)
        swapped = code[1] + code[0] + code[2:]
        if swapped != code:
            self.type_row(swapped)
            self.assertEqual(self.el("RowMessage").text, "Кодът не е верен: една цифра е сгрешена "
                             "или две съседни цифри са разменени.")
            self.el("RowCancel").click()
        self.type_row(code[:-1])
        self.assertIn("липсва цифра", self.el("RowMessage").text)
        self.el("RowCancel").click()
        self.assertEqual(self.candies(), row)

    def test_the_win_panel_shows_the_rows_code(self):
        code = self.d.execute_script("return shown.startCode")
        self.assertFalse(self.el("ResultCode").is_displayed())  # in play the panel has none
        wait_for(self.d, "shown.solverReady")
        for _ in range(30):
            if self.d.execute_script("return shown.panel.won"):
                break
            self.run_command("Решението: стъпка напред")
        shown = self.el("ResultCode")
        self.assertTrue(shown.is_displayed())
        self.assertEqual(shown.text, "Код на реда: " + code)

    def test_printed_worksheet_holds_rows_codes_and_answers(self):
        self.d.execute_script("window.print = () => { window.printed = true; };")
        self.chord("p")
        self.assertTrue(self.el("WorksheetDialog").is_displayed())
        self.d.execute_script("document.getElementById('WorksheetSize').value = '14';"
                              "document.getElementById('WorksheetCount').value = '6';")
        self.el("WorksheetPrint").click()
        wait_for(self.d, "window.printed === true", 60)
        headings = self.d.execute_script(
            "return [...document.querySelectorAll('#Worksheet .sheet-text')].map(e => e.textContent)"
            ".filter(t => t.startsWith('Ред '))")
        codes = sorted({c for t in headings for c in re.findall(r"\d{3}-\d{3}-\d{4}", t)})
        self.assertEqual(len(codes), 6)
        options = PrintOptions()
        options.page_width, options.page_height = 21.0, 29.7
        options.margin_top = options.margin_bottom = options.margin_left = options.margin_right = 0
        options.background = True
        pdf = base64.b64decode(self.d.print_page(options))
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "worksheet.pdf")
            with open(path, "wb") as out:
                out.write(pdf)
            text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                                  text=True, check=True).stdout
            if SHOTS:
                os.makedirs(SHOTS, exist_ok=True)
                with open(os.path.join(SHOTS, "worksheet-page.pdf"), "wb") as out:
                    out.write(pdf)
        pages = self.d.execute_script("return document.querySelectorAll('.sheet-page').length")
        self.assertEqual(text.count("\f"), pages)
        for code in codes:
            self.assertEqual(text.count(code), 2, code)  # over its row and in its answer
        self.assertIn("Отговори", text)
        self.assertIn("работен лист", text)
        self.assertNotIn("Брой бонбони", text)  # the game itself is not printed

    def play_a_game(self):
        self.type_row("1011001001")
        wait_for(self.d, "shown.solverReady")
        js = ("act(() => game.clickCandy(1)); act(() => game.clickCandy(2)); run(arguments[0]);"
              "act(() => game.clickCandy(5)); act(() => game.clickCandy(6)); run(arguments[0]);"
              "run(arguments[1]); run(arguments[2]); run(arguments[3]);")
        self.d.execute_script(js, self.command("Двойката в левия край"), self.command("Ход назад"),
                              self.command("Ход напред"), self.command("Започване отначало"))
        self.d.execute_script("run(arguments[0]); run(arguments[1]); run(arguments[1]);",
                              self.command("Подсказка"), self.command("Решението: стъпка напред"))

    def test_a_game_copied_on_the_page_opens_on_the_desktop(self):
        self.play_a_game()
        self.run_command("Копиране на играта")
        line = self.d.execute_script("return window.copied")
        self.assertTrue(line.startswith("quillot "), line)
        self.chord("g")
        summary = self.el("ReviewSummary").text
        shot = os.path.join(SHOTS, "page-game-on-desktop.png") if SHOTS else ""
        got = desktop(QUILLOT_OPEN_LINE=line, QUILLOT_SHOT=shot)
        self.assertEqual(got["SUMMARY"], summary)

    def test_a_game_copied_on_the_desktop_opens_on_the_page(self):
        got = desktop(QUILLOT_WRITE_LINE="1")
        self.chord("o")
        box = self.el("GameLineBox")
        box.send_keys(got["LINE"])
        box.send_keys(Keys.ENTER)
        wait_for(self.d, "document.getElementById('Review').open", 60)
        self.assertEqual(self.el("ReviewSummary").text, got["SUMMARY"])
        self.assertIn(got["LINE"].split()[1], self.el("ReviewTitle").text)
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            self.d.save_screenshot(os.path.join(SHOTS, "desktop-game-on-page.png"))

    def test_bad_lines_change_nothing(self):
        before = self.candies()
        code = self.d.execute_script("return shown.startCode")
        cases = ["hello", f"quillot {code} 3: 2l", f"quillot {code} 1: u", "quillot 123-456-7890 0:"]
        for line in cases:
            self.chord("o")
            box = self.el("GameLineBox")
            box.send_keys(line)
            box.send_keys(Keys.ENTER)
            self.assertTrue(self.el("GameLineMessage").is_displayed(), line)
            self.assertNotEqual(self.el("GameLineMessage").text, "", line)
            self.assertFalse(self.el("Review").is_displayed(), line)
            self.el("OpenGameCancel").click()
        self.assertEqual(self.candies(), before)


class PresentationPageTest(unittest.TestCase):
    """The presentation view on a projector's 1024x768 screen."""

    def test_presentation_fills_the_screen(self):
        with chromium(width=1024, height=768, screen=(1024, 768)) as d:
            open_page(d, PAGE, seed=27)
            d.execute_script("act(() => game.typeRow('1010101010'))")  # 6 moves at best
            wait_for(d, "shown.solverReady")
            ActionChains(d).send_keys(Keys.F5).perform()
            wait_for(d, "!document.getElementById('Presentation').hidden")
            # Full screen: the whole width of the screen, and its height but for what headless
            # Chromium keeps back.
            wait_for(d, "document.fullscreenElement !== null")
            box = d.execute_script(
                "const r = document.getElementById('Presentation').getBoundingClientRect();"
                "return [r.width, r.height, innerWidth, innerHeight];")
            self.assertEqual(box[:2], box[2:])
            self.assertEqual(box[2], 1024)
            self.assertGreaterEqual(box[3], 700)
            span = d.execute_script(
                "const c = [...document.querySelectorAll('#PresentationCandies .candy')];"
                "return c[c.length - 1].getBoundingClientRect().right - c[0].getBoundingClientRect().left")
            self.assertGreaterEqual(span, box[2] * 0.9)
            code = d.find_element(By.ID, "PresentationCode")
            self.assertEqual(code.text, "Код на реда: " + d.execute_script("return shown.startCode"))
            self.assertGreaterEqual(float(code.value_of_css_property("font-size")[:-2]), 40)
            history = "JSON.parse(game.view()).moves"
            ActionChains(d).send_keys(Keys.ARROW_RIGHT).perform()
            self.assertEqual(d.execute_script("return " + history), "Ходове: 1")
            self.assertEqual(len(d.find_elements(By.CSS_SELECTOR, "#PresentationCandies .step")), 2)
            ActionChains(d).send_keys(Keys.SPACE).perform()
            self.assertEqual(d.execute_script("return " + history), "Ходове: 2")
            ActionChains(d).send_keys(Keys.ARROW_LEFT).perform()
            self.assertEqual(d.execute_script("return " + history), "Ходове: 1")
            if SHOTS:
                os.makedirs(SHOTS, exist_ok=True)
                d.save_screenshot(os.path.join(SHOTS, "presentation-page.png"))
            ActionChains(d).send_keys(Keys.ESCAPE).perform()
            wait_for(d, "document.getElementById('Presentation').hidden && !shown.presenting")


if __name__ == "__main__":
    PAGE, DESKTOP = sys.argv[1], sys.argv[2]
    SHOTS = sys.argv[3] if len(sys.argv) > 3 else os.environ.get("QUILLOT_SHOTS")
    unittest.main(argv=sys.argv[:1], verbosity=2)
