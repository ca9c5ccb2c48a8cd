#!/usr/bin/python3
"""Start-up of the real game window against a bare Qt window: medians of the wall time from
process start to the end of the first paint, and peak RSS, offscreen and on Xvfb.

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
    platforms = ["offscreen"] + (["xcb"] if os.environ.get("DISPLAY") else [])
    for platform in platforms:
        for name, program in (("game", game), ("bare", bare)):
            print(f"{platform} {name} {' '.join(plugins(program, platform))}")
        # Interleaved, so that drift in the machine's load hits both alike.
        run_once(game, platform)
        run_once(bare, platform)
        samples = {"game": [], "bare": []}
        for _ in range(runs):
            samples["game"].append(run_once(game, platform))
            samples["bare"].append(run_once(bare, platform))
        gt, bt = (statistics.median(t for t, _ in samples[k]) for k in ("game", "bare"))
        gr, br = (statistics.median(m for _, m in samples[k]) for k in ("game", "bare"))
        print(f"{platform}: start-up median game {gt * 1000:.1f} ms, bare {bt * 1000:.1f} ms, "
              f"ratio {gt / bt:.3f}; peak RSS game {gr / 1024:.1f} MiB, bare {br / 1024:.1f} MiB, "
              f"ratio {gr / br:.3f}  (medians of {runs} runs each)")


if __name__ == "__main__":
    main()
