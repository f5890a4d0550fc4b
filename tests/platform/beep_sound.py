#!/usr/bin/env python3
"""The wrong-answer beep as a child hears it: the real drill window on the
desktop platform (beep_bench) checks answers against a PulseAudio of the
test's own whose null sink is recorded. Every wrong answer is heard, quick
or slow, and a right one is silent; where the sound cannot play, the drill
goes on and the platform rings the window system's bell instead.

usage: beep_sound.py BIN_DIR (where beep_bench, numbrook_beep.so and the data
files are)"""
import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from soundsink import SoundServer, run_bench  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
# A face painted later than this after its press means the drill stalled.
STALL = 0.5
# A bell rung for a press comes within this after it.
BELL_WITHIN = 0.5
PROGRAM_FILES = ("beep_bench", "numbrook_beep.so", "license.txt", "gsmile.bmp", "bsmile.bmp")

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


class Case:
    """One run: how the world is set up, what is done mid-round, and what
    each press must bring."""

    def __init__(self, name, checks, interval_ms, answers="wrong", server=True, theme=True, damaged_beep=False,
                 mid_round=None, heard="all", bells="none"):
        self.name, self.checks, self.interval_ms, self.answers = name, checks, interval_ms, answers
        self.server, self.theme, self.damaged_beep, self.mid_round = server, theme, damaged_beep, mid_round
        self.heard, self.bells = heard, bells


def end_server(server):
    server.daemon.terminate()
    server.daemon.wait(timeout=10)


def freeze_server(server):
    server.daemon.send_signal(signal.SIGSTOP)


CASES = [
    Case("wrong answers 0.3 s apart", 24, 300),
    Case("wrong answers 0.7 s apart", 24, 700),
    Case("right answers", 6, 700, answers="right", heard="none"),
    Case("no sound server", 6, 700, server=False, heard="none", bells="all"),
    # The program's own beep, cached under its own name, is played instead.
    Case("no sound theme", 6, 700, theme=False),
    Case("no sound theme, damaged beep file", 6, 700, theme=False, damaged_beep=True, heard="none", bells="all"),
    # The checks from the sixth on find the server gone.
    Case("server ends mid-round", 12, 300, mid_round=end_server, heard="before", bells="after"),
    # A server that stops answering holds libcanberra for half a minute;
    # the drill never waits for it.
    Case("server stops answering mid-round", 12, 300, mid_round=freeze_server, heard="before", bells="late"),
]


def program_folder(work, case):
    """beep_bench with the module and the data files, as in the build, or
    with a beep file that is damaged."""
    if not case.damaged_beep:
        return BIN
    folder = os.path.join(work, "program")
    os.makedirs(folder)
    for name in PROGRAM_FILES:
        shutil.copy2(os.path.join(BIN, name), folder)
    with open(os.path.join(BIN, "beep.wav"), "rb") as source, open(os.path.join(folder, "beep.wav"), "wb") as out:
        out.write(source.read()[:30])  # cut inside the header
    return folder


def run_case(case):
    print(f"-- {case.name}", flush=True)
    work = tempfile.mkdtemp(prefix="numbrook-beeptest-")
    try:
        with SoundServer(server=case.server) as server:
            env = dict(server.env)
            if not case.theme:
                os.makedirs(os.path.join(work, "no-theme"))
                env["XDG_DATA_DIRS"] = os.path.join(work, "no-theme")
            folder = program_folder(work, case)
            changed_at = []

            def on_check(number):
                if case.mid_round and number == 4:
                    time.sleep(0.1)  # the fourth beep is under way
                    case.mid_round(server)
                    changed_at.append(time.monotonic())

            run = run_bench(os.path.join(folder, "beep_bench"), env, case.checks, case.interval_ms, case.answers,
                            timeout=90, on_check=on_check)
            time.sleep(0.5)  # the last beep reaches the recorder
            onsets = server.onsets()
            samples = server.samples() if case.server and not case.mid_round else set()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    check(run.returncode == 0, f"{case.name}: the drill ran to its end (exit {run.returncode}) {run.errors[-2000:]}")
    check([number for number, _, _ in run.checks] == list(range(1, case.checks + 1)),
          f"{case.name}: every check was made ({len(run.checks)} of {case.checks})")
    window = min(case.interval_ms / 1000 - 0.05, 0.25)
    for number, press, painted in run.checks:
        check(painted - press < STALL, f"{case.name}: check {number} painted {painted - press:.3f} s after its press")
        heard = run.after(press, onsets, window) is not None
        bell = run.after(press, run.bells, min(BELL_WITHIN, case.interval_ms / 1000 - 0.05)) is not None
        after_change = bool(changed_at) and press > changed_at[0]
        want_heard = {"all": True, "none": False, "before": not after_change}[case.heard]
        # A beep that meets the change on its way may go either way.
        settled = not after_change or press > changed_at[0] + 0.15
        if case.heard != "before" or settled:
            check(heard == want_heard, f"{case.name}: check {number} {'not ' if not heard else ''}heard")
        if case.bells == "late":
            # Once the silent server has kept a beep waiting a second, each
            # later press rings the bell at once.
            want_bell = after_change and press > changed_at[0] + 1.3
            if want_bell or not after_change:
                check(bell == want_bell, f"{case.name}: check {number} {'rang' if bell else 'did not ring'} the bell")
        elif case.bells == "after":
            if settled:
                check(bell == after_change, f"{case.name}: check {number} {'rang' if bell else 'did not ring'} the bell")
        else:
            check(bell == (case.bells == "all"), f"{case.name}: check {number} {'rang' if bell else 'did not ring'} the bell")
    if case.server and not case.mid_round and case.heard == "all":
        wanted = "bell" if case.theme else "numbrook-wrong-answer"
        check(wanted in samples, f"{case.name}: {wanted} in the sound server's cache ({sorted(samples)})")
        if not case.theme:
            check("bell" not in samples, f"{case.name}: no bell in the cache without the theme ({sorted(samples)})")
    print(f"   {len(run.checks)} checks, {len(onsets)} sounds heard, {len(run.bells)} bells", flush=True)


for case in CASES:
    run_case(case)

if failures:
    print(f"{len(failures)} failed")
    sys.exit(1)
print(f"{len(CASES)} cases passed")
