#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser page's figures in Debian's headless Chromium, the page opened from file://:

  - opening to the first paint of the game, against a static page with the same texts (medians
    of 20 runs, interleaved);
  - a click to the end of its repaint (the handler, then style and layout forced), for a candy
    and for an arrow;
  - a hint once its part is made, and the part of a 26-candy row from its deal (the row's own part
    made first), for random rows and the alternating row, the worst case;
  - a row of each difficulty asked for right after 26 candies were dealt, until it is dealt;
  - opening the review of a 1,000-press game;
  - the longest main-thread task while 26 candies are dealt and pressed at once, ten times;
  - one tab's memory: the renderer's resident set and the JavaScript heap (Performance.getMetrics)
    fresh, right after a 26-candy game is won and once its workers have ended;
  - the file's size.

    bench/web_bench.py [PAGE] [--only tasks,memory]     (default build/web/quillot.html)
"""
import os
import re
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import DEAL_AND_PRESS, WATCH_TASKS, chromium, open_page, wait_for  # noqa: E402

PAINTED = ("return performance.getEntriesByName(arguments[0]).length ? "
           "performance.getEntriesByName(arguments[0])[0].startTime : null")


def painted(driver, url, mark):
    driver.get(url)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        t = driver.execute_script(PAINTED, mark)
        if t is not None:
            return t
        time.sleep(0.005)
    raise RuntimeError("no paint of " + url)


def static_copy(driver, page, folder):
    """The page as drawn, its scripts taken out: the same texts, painted without the game."""
    open_page(driver, page, seed=1)
    html = driver.execute_script("return document.documentElement.outerHTML")
    html = re.sub(r"<script.*?</script>", "", html, flags=re.S)
    html = html.replace("</body>", "<script>requestAnimationFrame(() => requestAnimationFrame("
                        "() => performance.mark('quillot-painted')));</script></body>")
    path = os.path.join(folder, "static.html")
    with open(path, "w", encoding="utf-8") as f:
        f.write("<!DOCTYPE html>" + html)
    return path


def median_ms(driver, script, runs, *args):
    times = [driver.execute_script(script, *args) for _ in range(runs)]
    return statistics.median(times)


def longest_tasks(d, page):
    """The longest task of each of ten fresh pages, each dealt 26 candies and pressed at once."""
    longest = []
    for seed in range(10):
        open_page(d, page, seed=100 + seed)
        d.execute_script(WATCH_TASKS)
        d.execute_script(DEAL_AND_PRESS)
        wait_for(d, "shown.row.length === 26 && shown.moves !== 'Ходове: 0'", 60)
        time.sleep(0.3)  # the observer reports a task once it has ended
        longest.append(max(d.execute_script("return window.longTasks") or [0]))
    return longest


def descendants(pid):
    """The processes under pid, by their parent links in /proc."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parents[int(entry)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                pass
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        children = [c for c, parent in parents.items() if parent == p]
        found += children
        todo += children
    return found


def rss_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            return next(int(l.split()[1]) for l in f if l.startswith("VmRSS:")) / 1024
    except (OSError, StopIteration):
        return 0


def renderers(d):
    found = []
    for pid in descendants(d.service.process.pid):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if b"--type=renderer" in f.read():
                    found.append(pid)
        except OSError:
            pass
    return found


def tab_renderer(d):
    """The renderer of the tab on show (its workers run in it as threads): the one that grows
    when the tab fills 192 MiB, which it gives back at once."""
    before = {pid: rss_mib(pid) for pid in renderers(d)}
    d.execute_script("window.probe = new Uint8Array(192 << 20).fill(1)")
    grown = max(before, key=lambda pid: rss_mib(pid) - before[pid])
    d.execute_script("window.probe = null")
    d.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    time.sleep(0.5)
    return grown


def heap_mib(d):
    metrics = {m["name"]: m["value"] for m in d.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    return metrics["JSHeapTotalSize"] / 2**20


def tab_memory(d, page):
    """One tab's memory fresh, right after a won 26-candy game and once its workers are idle."""
    d.execute_cdp_cmd("Performance.enable", {})
    open_page(d, page, seed=21)
    time.sleep(2)
    tab = tab_renderer(d)
    renderer_mib = lambda _: rss_mib(tab)  # noqa: E731
    time.sleep(2)
    fresh = renderer_mib(d), heap_mib(d)
    d.execute_script("act(() => game.chooseSize(26))")
    wait_for(d, "shown.solverReady", 60)
    d.execute_script("for (let i = 0; i < 60 && !shown.panel.won; i++) run(18);")
    wait_for(d, "shown.panel.won", 60)
    won = renderer_mib(d), heap_mib(d)
    time.sleep(15)  # every part of the size made, and the workers left to end
    d.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    later = renderer_mib(d), heap_mib(d)
    return fresh, won, later


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--only")]
    only = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--only=")), None)
    page = os.path.abspath(args[0] if args else "build/web/quillot.html")
    if only:
        with chromium() as d:
            if "tasks" in only:
                longest = longest_tasks(d, page)
                print("longest main-thread task, 26 candies dealt and pressed at once: "
                      + ", ".join(f"{t:.0f}" for t in longest) + f" ms (worst {max(longest):.0f})")
        with chromium() as d:
            if "memory" in only:
                (f_rss, f_heap), (w_rss, w_heap), (l_rss, l_heap) = tab_memory(d, page)
                print(f"one tab: fresh {f_rss:.0f} MiB (heap {f_heap:.1f}), after a 26-candy game "
                      f"{w_rss:.0f} MiB (heap {w_heap:.1f}), 15 s later {l_rss:.0f} MiB (heap "
                      f"{l_heap:.1f}); growth {l_rss - f_rss:+.0f} MiB")
        return
    print(f"file size: {os.path.getsize(page)} bytes ({os.path.getsize(page) / 2**20:.2f} MiB)")
    with chromium() as d, tempfile.TemporaryDirectory() as folder:
        static = static_copy(d, page, folder)
        game_times, static_times, ratios = [], [], []
        for _ in range(20):
            g = painted(d, "file://" + page, "quillot-painted")
            s = painted(d, "file://" + static, "quillot-painted")
            game_times.append(g)
            static_times.append(s)
            ratios.append(g / s)
        print(f"first paint: game {statistics.median(game_times):.1f} ms, static "
              f"{statistics.median(static_times):.1f} ms, ratio of medians "
              f"{statistics.median(game_times) / statistics.median(static_times):.2f}, "
              f"median of round ratios {statistics.median(ratios):.2f}")

        open_page(d, page, seed=5)
        click = ("const t = performance.now(); document.getElementById(arguments[0]).click();"
                 "document.body.offsetHeight; return performance.now() - t;")
        print(f"click to repaint: candy {median_ms(d, click, 300, 'Label1_3'):.3f} ms, "
              f"arrow {median_ms(d, click, 300, 'Command1_1'):.3f} ms (medians of 300)")

        # A resize: the refit measures the viewport and the bars, takes the fit's zoom and lays
        # the page out again, the layout flushed; forced to redraw everything each time.
        refit = ("shown.layoutKey = ''; const t = performance.now(); refit();"
                 "document.body.offsetHeight; return performance.now() - t;")
        times = []
        for i in range(100):
            width, height = ((1366, 768), (1024, 768))[i % 2]
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                              {"width": width, "height": height, "deviceScaleFactor": 1,
                               "mobile": False})
            times.append(d.execute_script(refit))
        d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        times.sort()
        print(f"refit after a resize: median {statistics.median(times):.2f} ms, "
              f"90th percentile {times[89]:.2f} ms, max {times[-1]:.2f} ms (of 100)")

        rows = ["10101010101010101010101010", "11010010110100101101001011",
                "01101100100111010001101011", "00100111011010110001011101",
                "11100010110101000110111000"]
        for row in rows:
            ones = row.count("1")
            d.execute_script("window.t0 = performance.now(); act(() => game.typeRow(arguments[0]));",
                             row)
            wait_for(d, f"game.partReady(26, {min(ones, 26 - ones)})", 60)
            ready = d.execute_script("return performance.now() - window.t0")
            hint = median_ms(d, "game.run(19, 0); const t = performance.now(); game.run(17, 0);"
                             "return performance.now() - t;", 50)
            shown = median_ms(d, "const t = performance.now(); run(17); document.body.offsetHeight;"
                              "return performance.now() - t;", 50)
            print(f"row {row} (k={ones}): part ready {ready:.0f} ms after the deal; hint "
                  f"{hint:.3f} ms, with its repaint {shown:.3f} ms")

        for name, command in (("easy", 1), ("medium", 2), ("hard", 3)):
            open_page(d, page, seed=9)
            d.execute_script("act(() => game.chooseSize(26)); window.before = shown.row;"
                             "window.t0 = performance.now(); run(arguments[0]);", command)
            wait_for(d, "shown.row !== window.before", 60)
            took = d.execute_script("return performance.now() - window.t0")
            print(f"a {name} row of 26 asked for at its size's deal: dealt after {took:.0f} ms")

        open_page(d, page, seed=11)
        d.execute_script("act(() => game.typeRow('01101100100111010001101011'));")
        wait_for(d, "shown.solverReady", 60)  # a press waits for the row's part
        d.execute_script("for (let i = 0; i < 1000; i++) { game.clickCandy(4); game.clickCandy(5);"
                         " game.clickButton(i % 2); } draw();")
        presses = d.execute_script("return JSON.parse(game.review(false)).steps - 1")
        opened = []
        for _ in range(10):
            opened.append(d.execute_script(
                "document.getElementById('Review').close(); const t = performance.now();"
                "run(20); document.body.offsetHeight; return performance.now() - t;"))
        print(f"review of a {presses}-press game opened in {statistics.median(opened):.1f} ms "
              "(median of 10)")


if __name__ == "__main__":
    main()
