#!/usr/bin/env python3
"""The beep on time: from the "Check Answer" press of a wrong answer to the
face painted and to the beep's first sound, for the first wrong answer of a
run and for the later ones.

Starts its own PulseAudio with a null sink in a private runtime folder,
records the sink's monitor with parec (tests/support/soundsink.py, shared
with the beep's test), and runs beep_bench (the real program on the desktop
platform) several times, its checks 1 s apart; each run prints its presses
and paints on the monotonic clock, and each beep is the first sound heard
within a second of its press. The sound figure includes the recorder's own delay, the same for
every beep. Prints every check and the medians.

usage: beep.py BIN_DIR [runs] [checks per run]"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from soundsink import SoundServer, run_bench  # noqa: E402


def run_once(bench, checks, server):
    run = run_bench(bench, server.env, checks)
    if run.returncode != 0:
        raise SystemExit(f"beep.py: beep_bench failed\n{run.errors}")
    time.sleep(0.5)  # the last beep reaches the recorder
    onsets = server.onsets()
    rows = []
    for check, press, painted in run.checks:
        heard = run.after(press, onsets, 1.0)
        rows.append((check, (painted - press) * 1000, (heard - press) * 1000 if heard else None))
    return rows


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    checks = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    with SoundServer() as server:
        first, later = [], []
        print(f"{'run':>3} {'check':>5} {'face painted ms':>16} {'first sound ms':>15}")
        for run in range(1, runs + 1):
            for check, paint, sound in run_once(os.path.join(bin_dir, "beep_bench"), checks, server):
                (first if check == 1 else later).append((paint, sound))
                shown = f"{sound:15.1f}" if sound is not None else f"{'not heard':>15}"
                print(f"{run:>3} {check:>5} {paint:16.1f} {shown}")
        print()
        print(f"medians of {runs} runs           {'face painted ms':>16} {'first sound ms':>15}")
        for name, rows in (("first wrong answer", first), ("later wrong answers", later)):
            print(f"{name:<31}{median([p for p, _ in rows]):16.1f} {median([s for _, s in rows]):15.1f}")
        unheard = sum(1 for _, s in first + later if s is None)
        gap = median([s for _, s in first]) - median([s for _, s in later])
        print(f"first minus later, first sound: {gap:.1f} ms (target: no more than 16); "
              f"{unheard} of {len(first + later)} beeps not heard (target: 0)")


if __name__ == "__main__":
    main()
