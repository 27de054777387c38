#!/usr/bin/env python3
"""Times the benchmark robots in Tavrix beside the same algorithms in Lua, Python and Tcl.

Each program runs several times; the best wall-clock time counts. Every implementation must
print the same result, or the comparison is refused.
"""
import argparse
import os
import re
import subprocess
import sys
import time

BENCHMARKS = ["numeric_loop", "string_append", "function_calls", "array_fill_sum", "dispatch",
              "sieve", "recursion", "string_scan", "sort", "grid_2d"]
SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scripts")


def run(command):
    started = time.perf_counter()
    done = subprocess.run(command, capture_output=True, text=True)
    elapsed = time.perf_counter() - started
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode}):\n{done.stderr}")
    return elapsed, done.stdout


def tavrix_result(output):
    found = re.search(r"^\$RESULT = (.*?)\r?$", output, re.MULTILINE)
    return found.group(1) if found else None


def best_of(command, repeats, read_result):
    times, result = [], None
    for _ in range(repeats):
        elapsed, output = run(command)
        times.append(elapsed)
        result = read_result(output)
    return min(times), result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tavrix", required=True, help="native tavrix-run")
    parser.add_argument("--tavrix-wine", help="tavrix-run.exe, run with wine")
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("benchmarks", nargs="*", metavar="BENCHMARK",
                        help="the benchmarks to time, all when none is named: "
                        + ", ".join(BENCHMARKS))
    args = parser.parse_args()
    unknown = [name for name in args.benchmarks if name not in BENCHMARKS]
    if unknown:
        parser.error(f"unknown benchmark: {', '.join(unknown)}")

    implementations = [("Tavrix", lambda b: [args.tavrix, "--globals", f"{SCRIPTS}/{b}.txt"], tavrix_result)]
    if args.tavrix_wine:
        implementations.append(("Tavrix/Wine", lambda b: ["wine", args.tavrix_wine, "--globals",
                                                          f"{SCRIPTS}/{b}.txt"], tavrix_result))
    plain = lambda output: output.strip()
    implementations += [
        ("Lua 5.4", lambda b: ["lua5.4", f"{SCRIPTS}/{b}.lua"], plain),
        ("Python 3", lambda b: ["/usr/bin/python3", f"{SCRIPTS}/{b}.py"], plain),
        ("Tcl 8.6", lambda b: ["tclsh8.6", f"{SCRIPTS}/{b}.tcl"], plain),
    ]

    names = [name for name, _, _ in implementations]
    header = f"{'benchmark':<16}" + "".join(f"{n:>13}" for n in names)
    header += "".join(f"{'vs ' + n:>14}" for n in names[-3:])
    print(header)
    for benchmark in args.benchmarks or BENCHMARKS:
        seconds, results = [], set()
        for _, command, read_result in implementations:
            elapsed, result = best_of(command(benchmark), args.repeats, read_result)
            seconds.append(elapsed)
            results.add(result)
        if len(results) != 1:
            sys.exit(f"{benchmark}: the implementations disagree: {sorted(map(str, results))}")
        line = f"{benchmark:<16}" + "".join(f"{s * 1000:>11.0f}ms" for s in seconds)
        # Ratios of native Tavrix to each other interpreter: below 1 means Tavrix is faster.
        line += "".join(f"{seconds[0] / s:>13.2f}x" for s in seconds[-3:])
        print(line)


if __name__ == "__main__":
    main()
