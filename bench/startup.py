#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the real game window against two yardsticks: a bare Qt window of its size, and
one that shows the game's texts (the rules and the titles) in the game's face. Each program
reports the CLOCK_MONOTONIC time at the end of its first paint; the time measured is from its
spawn to that moment, so that teardown counts for none of them. Medians of interleaved runs,
and the peak RSS of each, on the offscreen platform and on an Xvfb server that this script
starts once for the whole run (with -noreset, so the server never resets between clients).
Each program's loaded Qt plugins are listed first; an image plugin among them is an error.

usage: startup.py BUILD_DIR [RUNS] [--platform offscreen|xcb ...]   (RUNS defaults to 30)"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = ("game", "bare", "text")

CLEAN_ENV = {k: v for k, v in os.environ.items()
             if k not in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                          "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                          "DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}


class Xvfb:
    """One X server on a free display for the whole measurement."""

    def __enter__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
             "-screen", "0", "1024x768x24"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


def run_once(program, env):
    """Milliseconds from spawn to the end of the first paint, and peak RSS in KiB."""
    read, write = os.pipe()
    env = dict(env, QUILLOT_FIRST_PAINT_FD=str(write))
    start = time.monotonic_ns()
    process = subprocess.Popen([program], env=env, pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as reported:
        painted = reported.readline().strip()
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0 or not painted:
        raise RuntimeError(f"{program} exited with {status} before its first paint was reported")
    return (int(painted) - start) / 1e6, usage.ru_maxrss


def plugins(program, env):
    out = subprocess.run([program], env=dict(env, QUILLOT_BENCH_PLUGINS="1"),
                         capture_output=True, text=True).stderr
    return " ".join(line for line in out.splitlines() if line.startswith("plugins:"))


def quartiles(values):
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, median, q3


def measure(programs, env, runs):
    for name, program in programs.items():
        loaded = plugins(program, env)
        print(f"  {name}: {loaded}")
        if "imageformats/" in loaded:
            raise RuntimeError(f"{program} loaded an image plugin at start-up")
        run_once(program, env)  # warms the page cache and the font caches
    samples = {name: ([], []) for name in programs}
    names = list(programs)
    for round_ in range(runs):
        # Interleaved, in an order that turns each round, so that drift in the machine's load
        # and the position in a round hit all alike.
        shift = round_ % len(names)
        for name in names[shift:] + names[:shift]:
            ms, rss = run_once(programs[name], env)
            samples[name][0].append(ms)
            samples[name][1].append(rss)
    return samples


def paired(samples, name, base):
    """The median of each round's own ratio: drift in the machine's load cancels out."""
    return statistics.median(a / b for a, b in zip(samples[name][0], samples[base][0]))


def report(platform, samples, runs):
    t = {k: quartiles(v[0]) for k, v in samples.items()}
    m = {k: statistics.median(v[1]) / 1024 for k, v in samples.items()}
    for name in PROGRAMS:
        q1, median, q3 = t[name]
        print(f"  {name}: first paint {median:6.1f} ms (quartiles {q1:.1f}..{q3:.1f}), "
              f"peak RSS {m[name]:.1f} MiB")
    print(f"{platform}: game/bare {t['game'][1] / t['bare'][1]:.3f}, "
          f"game/text {t['game'][1] / t['text'][1]:.3f} (round by round "
          f"{paired(samples, 'game', 'bare'):.3f}, {paired(samples, 'game', 'text'):.3f}); "
          f"peak RSS game/text {m['game'] / m['text']:.3f}, game/bare {m['game'] / m['bare']:.3f}"
          f"  (medians of {runs} runs each)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("runs", nargs="?", type=int, default=30)
    parser.add_argument("--platform", action="append", choices=("offscreen", "xcb"))
    args = parser.parse_args()
    programs = {name: os.path.join(args.build, "bench", f"startup_{name}") for name in PROGRAMS}
    platforms = args.platform or ["offscreen", "xcb"]

    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = dict(CLEAN_ENV, XDG_RUNTIME_DIR=runtime)
        for platform in platforms:
            print(f"{platform}:")
            if platform == "xcb":
                with Xvfb() as server:
                    samples = measure(programs, dict(env, QT_QPA_PLATFORM="xcb",
                                                     DISPLAY=server.display), args.runs)
            else:
                samples = measure(programs, dict(env, QT_QPA_PLATFORM=platform), args.runs)
            report(platform, samples, args.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
