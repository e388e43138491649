#!/usr/bin/env python3
"""Runs several commands in turn, run by run (A B A B ...), so that a change in the machine's
load falls on all of them alike, and prints one JSON object per command: the median wall
time in ms over the timed runs, and the median over the memory runs of the peak memory of
all the processes the command started (its session), summed by RSS and by PSS in MiB.
Memory is sampled every 5 ms from /proc/PID/smaps_rollup in runs of their own, so that the
sampling does not slow the timed runs.

    interleaved_runs.py TIMED_RUNS MEMORY_RUNS WARMUPS LABEL=COMMAND [LABEL=COMMAND...]

A COMMAND is run by the shell; one that fails ends the script with its status.
"""
import json
import os
import statistics
import subprocess
import sys
import time


def run(command):
    p = subprocess.Popen(command, shell=True, start_new_session=True,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    return p


def finish(p, command):
    _, err = p.communicate()
    if p.returncode != 0:
        sys.stderr.write(f"interleaved_runs: {command!r} failed ({p.returncode}): {err.decode(errors='replace')}\n")
        sys.exit(p.returncode or 1)


def timed(command):
    start = time.perf_counter()
    p = run(command)
    finish(p, command)
    return (time.perf_counter() - start) * 1000


def session_memory(session):
    rss = pss = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.getsid(int(pid)) != session:
                continue
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Rss:"):
                        rss += int(line.split()[1])
                    elif line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except (OSError, ValueError):
            continue
    return rss, pss


def peak_memory(command):
    p = run(command)
    peak_rss = peak_pss = 0
    while p.poll() is None:
        rss, pss = session_memory(p.pid)
        peak_rss, peak_pss = max(peak_rss, rss), max(peak_pss, pss)
        time.sleep(0.005)
    finish(p, command)
    return peak_rss / 1024, peak_pss / 1024


def main():
    timed_runs, memory_runs, warmups = (int(a) for a in sys.argv[1:4])
    commands = [arg.split("=", 1) for arg in sys.argv[4:]]
    for _ in range(warmups):
        for _, command in commands:
            timed(command)
    times = {label: [] for label, _ in commands}
    memory = {label: [] for label, _ in commands}
    for _ in range(timed_runs):
        for label, command in commands:
            times[label].append(timed(command))
    for _ in range(memory_runs):
        for label, command in commands:
            memory[label].append(peak_memory(command))
    for label, _ in commands:
        print(json.dumps({
            "label": label,
            "ms": statistics.median(times[label]),
            "ms_min": min(times[label]),
            "ms_max": max(times[label]),
            "rss_mib": statistics.median(m[0] for m in memory[label]) if memory[label] else None,
            "pss_mib": statistics.median(m[1] for m in memory[label]) if memory[label] else None,
        }))


if __name__ == "__main__":
    main()
