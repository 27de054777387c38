#!/usr/bin/env python3
"""Times start-up: tavrix-run on a robot with an empty script beside interpreters given nothing
to do (Lua 5.4 first, the target's yardstick; CPython and Tcl 8.6 for context).

Each command runs many times; the best time and the median are given.

    bench/startup.py [--runs N] [--tavrix TAVRIX_RUN]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EMPTY_ROBOT = """[General]
Name=empty
StartKey=None
EndKey=<F11>
Description=does nothing
Enable=1
RepeatOption=0
RepeatTimes=1
[Script]
"""


def seconds_of(command):
    started = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    elapsed = time.perf_counter() - started
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode}):\n{done.stderr}")
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tavrix", default=os.path.join(ROOT, "build", "bench", "tavrix-run"),
                        help="native tavrix-run (default: the bench build's)")
    parser.add_argument("--runs", type=int, default=200)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        robot = os.path.join(work, "empty.txt")
        with open(robot, "w") as file:
            file.write(EMPTY_ROBOT)
        empty_tcl = os.path.join(work, "empty.tcl")
        open(empty_tcl, "w").close()
        commands = [
            ("Tavrix", [args.tavrix, robot]),
            ("Lua 5.4", ["lua5.4", "-e", ""]),
            ("Python 3", ["/usr/bin/python3", "-c", ""]),
            ("Tcl 8.6", ["tclsh8.6", empty_tcl]),
        ]
        times = {name: [] for name, _ in commands}
        # Taking turns spreads any disturbance from the rest of the machine over all of them.
        for _ in range(args.runs):
            for name, command in commands:
                times[name].append(seconds_of(command))

    print(f"{'start-up, ' + str(args.runs) + ' runs':<24}{'best':>10}{'median':>10}")
    for name, _ in commands:
        best, median = min(times[name]), statistics.median(times[name])
        print(f"{name:<24}{best * 1000:>8.2f}ms{median * 1000:>8.2f}ms")


if __name__ == "__main__":
    main()
