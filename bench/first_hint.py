#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A process's first hint, from outside: quillot-solve spawned with one row on standard input,
timed from the spawn to its answer line (teardown counts for nothing), for the row of the longest
walk (26 alternating candies) and, as the floor, to the end of --help, which reads no table.
The difference is the first hint's own cost, the table's pages read from the page cache
included. Several builds are measured in interleaved rounds, so that they can be compared on a
busy machine; medians and quartiles of RUNS rounds.

usage: first_hint.py BUILD_DIR [BUILD_DIR...] [--runs RUNS]   (RUNS defaults to 200)"""

import argparse
import os
import statistics
import subprocess
import sys
import time

HARDEST = "10101010101010101010101010"


def run_once(program, args, stdin):
    """Milliseconds from spawn to the first line of standard output."""
    start = time.monotonic_ns()
    process = subprocess.Popen([program, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    process.stdin.write(stdin)
    process.stdin.close()
    line = process.stdout.readline()
    end = time.monotonic_ns()
    process.stdout.read()
    if process.wait() != 0 or not line:
        raise RuntimeError(f"{program} {' '.join(args)} failed")
    return (end - start) / 1e6, line.decode().strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--runs", type=int, default=200)
    args = parser.parse_args()
    cases = {"first hint": ([], (HARDEST + "\n").encode()), "--help": (["--help"], b"")}
    programs = [os.path.join(build, "tools", "quillot-solve") for build in args.builds]
    samples = {(p, c): [] for p in programs for c in cases}
    for program in programs:
        _, answer = run_once(program, [], cases["first hint"][1])
        print(f"{program}: {answer}")
    keys = list(samples)
    for round_ in range(args.runs):
        # The order turns each round, so that drift in the load hits every case alike.
        shift = round_ % len(keys)
        for program, case in keys[shift:] + keys[:shift]:
            samples[(program, case)].append(run_once(program, *cases[case])[0])
    for program in programs:
        q = {c: statistics.quantiles(samples[(program, c)], n=4, method="inclusive") for c in cases}
        hint, floor = q["first hint"], q["--help"]
        print(f"{program}: first hint {hint[1]:.2f} ms (quartiles {hint[0]:.2f}..{hint[2]:.2f}), "
              f"--help {floor[1]:.2f} ms ({floor[0]:.2f}..{floor[2]:.2f}), "
              f"difference {hint[1] - floor[1]:.2f} ms  (medians of {args.runs} runs)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
