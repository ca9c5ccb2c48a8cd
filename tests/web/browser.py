# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, headless, driven through Selenium: the page opened from file:// in a fresh
profile. Shared by the page's browser tests and its benchmarks."""
import contextlib
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"


@contextlib.contextmanager
def chromium(scale=1, width=1280, height=900, screen=None):
    """A headless Chromium at a device scale factor, its window width x height CSS pixels, on a
    screen of screen = (width, height) pixels (the browser's own size when not given)."""
    profile = tempfile.mkdtemp(prefix="quillot-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 f"--force-device-scale-factor={scale}", f"--window-size={width},{height}",
                 "--lang=bg"):
        options.add_argument(flag)
    if screen is not None:
        options.add_argument("--screen-info={%dx%d}" % screen)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service(DRIVER), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def open_page(driver, page, seed=None):
    """Opens the page and waits until the game has drawn its first row."""
    url = "file://" + os.path.abspath(page) + ("" if seed is None else f"?seed={seed}")
    driver.get(url)
    wait_for(driver, "document.documentElement.dataset.ready === 'true'")


def wait_for(driver, condition, seconds=20):
    from selenium.webdriver.support.ui import WebDriverWait
    WebDriverWait(driver, seconds, poll_frequency=0.02).until(
        lambda d: d.execute_script("return " + condition))
