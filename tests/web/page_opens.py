#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An installed page opened in headless Chromium from file://: it draws its first row, 10
candies of 0 and 1, and the browser reports no error. Run by the package's tests.

    page_opens.py PAGE
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import chromium, open_page  # noqa: E402


def main(page):
    with chromium() as driver:
        open_page(driver, page)
        row = driver.execute_script(
            "return [...document.querySelectorAll('#Candies .candy')].map(c => c.textContent)"
            ".join('')")
        errors = [entry["message"] for entry in driver.get_log("browser")
                  if entry["level"] == "SEVERE"]
        title = driver.title
    problems = []
    if not re.fullmatch("[01]{10}", row):
        problems.append(f"the first row is {row!r}, not 10 candies")
    if "Quillot" not in title:
        problems.append(f"the page is titled {title!r}")
    problems += [f"browser error: {message}" for message in errors]
    for problem in problems:
        print(f"FAIL: {problem}")
    if not problems:
        print(f"page ok: {page} shows {row}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
