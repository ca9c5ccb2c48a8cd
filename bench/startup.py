#!/usr/bin/python3
"""Start-up of the real game window against a bare Qt window: medians of the wall time from
process start to the end of the first paint, and peak RSS, offscreen and on Xvfb. A bare
window with one line of text is measured too: it shows what the font database alone costs.

usage: startup.py BUILD_DIR [RUNS]   (run under xvfb-run for the xcb figures)"""

import os
import statistics
import subprocess
import sys
import time

CLEAN_ENV = {k: v for k, v in os.environ.items()
             if k not in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                          "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE")}


def run_once(program, platform):
    env = dict(CLEAN_ENV, QT_QPA_PLATFORM=platform)
    start = time.perf_counter()
    process = subprocess.Popen([program], env=env)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise RuntimeError(f"{program} exited with {status}")
    return elapsed, usage.ru_maxrss  # seconds, KiB


def plugins(program, platform):
    env = dict(CLEAN_ENV, QT_QPA_PLATFORM=platform, QUILLOT_BENCH_PLUGINS="1")
    out = subprocess.run([program], env=env, capture_output=True, text=True).stderr
    return [line for line in out.splitlines() if line.startswith("plugins:")]


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    game = os.path.join(build, "bench", "startup_game")
    bare = os.path.join(build, "bench", "startup_bare")
    text = os.path.join(build, "bench", "startup_text")
    platforms = ["offscreen"] + (["xcb"] if os.environ.get("DISPLAY") else [])
    for platform in platforms:
        programs = {"game": game, "bare": bare, "text": text}
        for name, program in programs.items():
            print(f"{platform} {name} {' '.join(plugins(program, platform))}")
            run_once(program, platform)
        # Interleaved, so that drift in the machine's load hits all alike.
        samples = {name: [] for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                samples[name].append(run_once(program, platform))
        t = {k: statistics.median(s for s, _ in v) for k, v in samples.items()}
        m = {k: statistics.median(r for _, r in v) / 1024 for k, v in samples.items()}
        print(f"{platform}: start-up median game {t['game'] * 1000:.1f} ms, bare "
              f"{t['bare'] * 1000:.1f} ms, ratio {t['game'] / t['bare']:.3f}; peak RSS game "
              f"{m['game']:.1f} MiB, bare {m['bare']:.1f} MiB, ratio {m['game'] / m['bare']:.3f}")
        print(f"{platform}: bare window with one line of text {t['text'] * 1000:.1f} ms, "
              f"{m['text']:.1f} MiB; game against it: start-up {t['game'] / t['text']:.3f}, "
              f"RSS {m['game'] / m['text']:.3f}  (medians of {runs} runs each)")


if __name__ == "__main__":
    main()
