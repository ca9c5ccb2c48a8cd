# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's three browser engines from Debian, each in a fresh profile, the page opened from
file://: Chromium headless through Selenium and chromedriver, Firefox ESR headless over WebDriver
BiDi (bidi.py), WebKitGTK's MiniBrowser through Selenium and WebKitWebDriver on a virtual display.
Shared by the page's browser tests and its benchmarks."""
import contextlib
import os
import shutil
import subprocess
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"


@contextlib.contextmanager
def chromium(scale=1, width=1280, height=900, screen=None, flags=(), headless=True,
             keep_prompts=False):
    """A Chromium at a device scale factor, its window width x height CSS pixels, on a screen of
    screen = (width, height) pixels (the browser's own size when not given): headless, or a
    window on the display (a virtual one) where real keys can reach it. A driver answers a
    page's question before it is left by itself, unless told to keep it open."""
    profile = tempfile.mkdtemp(prefix="quillot-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in (*(["--headless"] if headless else []), "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 f"--force-device-scale-factor={scale}", f"--window-size={width},{height}",
                 "--lang=bg", *flags):
        options.add_argument(flag)
    if screen is not None:
        options.add_argument("--screen-info={%dx%d}" % screen)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    if keep_prompts:
        options.set_capability("unhandledPromptBehavior", "ignore")
    driver = webdriver.Chrome(service=Service(DRIVER), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


@contextlib.contextmanager
def virtual_display(width=1366, height=768):
    """An Xvfb display of its own, as DISPLAY while it lasts."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                               f"{width}x{height}x24", "-nolisten", "tcp"], pass_fds=(write,),
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    before = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = ":" + number
    try:
        yield os.environ["DISPLAY"]
    finally:
        if before is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = before
        server.terminate()
        server.wait()


@contextlib.contextmanager
def firefox(width=1280, height=900, headless=True, keep_prompts=False):
    """Firefox ESR over WebDriver BiDi: headless, or a window on the display."""
    from bidi import FirefoxBiDi
    driver = FirefoxBiDi(width, height, headless, keep_prompts)
    try:
        yield driver
    finally:
        driver.quit()


@contextlib.contextmanager
def webkit(width=1280, height=900):
    """WebKitGTK's MiniBrowser on a virtual display of its own, through WebKitWebDriver."""
    from selenium.webdriver.webkitgtk.options import Options
    with virtual_display():
        options = Options()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
        try:
            driver.set_window_rect(0, 0, width, height)
            yield driver
        finally:
            driver.quit()


ENGINES = {"chromium": chromium, "firefox": firefox, "webkit": webkit}


# Records every main-thread task over 50 ms from here on, as window.longTasks (Chromium).
WATCH_TASKS = """
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) longTasks.push(e.duration);
    }).observe({ type: "longtask" });"""

# Deals 26 candies and presses an arrow in the same task, as a quick player does on a fresh row.
DEAL_AND_PRESS = """
    const list = document.getElementById("List1_0");
    list.value = "26";
    list.dispatchEvent(new Event("change"));
    document.getElementById("Label1_4").click();
    document.getElementById("Label1_5").click();
    document.getElementById("Command1_1").click();"""


def open_page(driver, page, seed=None):
    """Opens the page and waits until the game has drawn its first row."""
    url = "file://" + os.path.abspath(page) + ("" if seed is None else f"?seed={seed}")
    driver.get(url)
    wait_for(driver, "document.documentElement.dataset.ready === 'true'")


def wait_for(driver, condition, seconds=20):
    from selenium.webdriver.support.ui import WebDriverWait
    WebDriverWait(driver, seconds, poll_frequency=0.02).until(
        lambda d: d.execute_script("return " + condition))
