#!/usr/bin/env python3
"""Orca at the program's pace: how many accessibility events the drill's
opening and a practice cycle send, and how long after a press of "Next
Problem" Orca says the new problem when the presses before it came as fast as
the program takes them.

Runs Orca headless beside the built program on a private display and
accessibility bus (tests/a11y), the program started afresh for each run with
the terms accepted and driven through the bus alone.

- events: a listener on the bus, registered for the event types Orca listens
  to, counts what the program sends from "Start" until Orca has said the
  drill's first problem and table 7 is chosen, then in each of three
  practice cycles ("Next Problem", then "Check Answer" with the box empty),
  each press once Orca is quiet again; it prints the counts by type, and for
  the last cycle by control;
- delay: "Next Problem" and "Check Answer" twice, each press as soon as the
  program has handled the one before, then "Next Problem" again: the
  milliseconds from that press to Orca's utterance of its problem ("7 times
  3"), and to that of the result before it, read from the time stamps of
  Orca's debug log. Measured twice: with table 7 chosen and Orca quiet
  before the first press, and with "Start" and table 7 at the same pace.

Every run also checks that Orca said each problem and result in order, as
tests/a11y/orca_drill.py does. Prints every run, the medians and the largest.

usage: orca_pace.py PROGRAM [runs] [--load CPUS]     (runs: 7)
  --load CPUS   runs `stress-ng --cpu CPUS` beside the delays"""
import collections
import datetime
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

A11Y = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "a11y")
sys.path.insert(0, A11Y)
from atspi_session import App, accepted_copy, desktop  # noqa: E402
from orca_drill import Drill, news  # noqa: E402
from orca_session import Orca  # noqa: E402

_STAMPED = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'")


def listen(types):
    """The listener's own process: one line per event of the program's, with
    the monotonic clock, which every process on the machine shares."""
    import pyatspi

    def heard(event):
        try:
            if event.host_application.name != "numbrook":
                return
            source = event.source
            print(f"{time.monotonic():.6f}\t{event.type}\t{source.getRoleName()}\t{source.name}", flush=True)
        except Exception:  # a control gone before it was asked
            print(f"{time.monotonic():.6f}\t{event.type}\t?\t?", flush=True)

    for kind in types:
        pyatspi.Registry.registerEventListener(heard, kind)
    print("listening", flush=True)
    pyatspi.Registry.start()


class Listener:
    """The listener, run beside the program for the count of events."""

    def __init__(self, types):
        self.process = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--listen", *types],
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "listening":
            raise SystemExit("orca_pace.py: the event listener did not start")
        self.events = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            stamp, kind, role, name = line.rstrip("\n").split("\t", 3)
            self.events.append((float(stamp), kind, role, name))

    def quiet(self, quiet=0.7, timeout=20.0):
        deadline = time.monotonic() + timeout
        count, since = len(self.events), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            if len(self.events) != count:
                count, since = len(self.events), time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def stop(self):
        self.process.terminate()
        self.process.wait()


def orca_types(orca):
    """The event types Orca registered for, from its debug log."""
    found = re.findall(r"registering listener for: (\S+)", "\n".join(orca._lines))
    return list(dict.fromkeys(found))


def start_program(command, orca):
    orca.mark()
    app = App([command], env=dict(os.environ, PULSE_SERVER="unix:/nonexistent/no-sound-server"))
    app.find("menu item", "Start")
    orca.wait_until_quiet(quiet=1.0)
    return app


def open_drill(command, orca, app=None):
    app = app or start_program(command, orca)
    orca.mark()
    app.choose_menu("Start")
    orca.hear("1 times 0", timeout=60)
    drill = Drill(app)
    orca.mark()
    drill.choose_table(7)
    orca.wait_until_quiet(quiet=1.0)
    return app, drill


def count_events(command, orca, cycles=3):
    """The events of the drill's opening (from "Start" until Orca has said
    its problem and table 7 is chosen), then of each practice cycle."""
    app = start_program(command, orca)
    listener = Listener(orca_types(orca))
    try:
        listener.quiet()
        app, drill = open_drill(command, orca, app)
        listener.quiet()
        counts = [listener.events[:]]
        for _ in range(cycles):
            start = len(listener.events)
            for press in (lambda: drill.next_problem(by_action=True), lambda: drill.check(by_action=True)):
                orca.mark()
                press()
                orca.hear(" times ", timeout=60)
                listener.quiet()
            counts.append(listener.events[start:])
    finally:
        listener.stop()
        app.close()
    return counts


def utterance_times(orca):
    """Every utterance with the wall-clock time Orca stamped it with, today."""
    today = datetime.datetime.now().replace(hour=0, minute=0, second=0, microsecond=0)
    stamped = []
    for line in list(orca._lines):
        if m := _STAMPED.match(line):
            when = today + datetime.timedelta(hours=int(m.group(1)), minutes=int(m.group(2)),
                                              seconds=float(m.group(3)))
            stamped.append((when, m.group(4)))
    return stamped


def delay_once(command, orca, from_start):
    if from_start:
        app = start_program(command, orca)
        orca.mark()
        started = datetime.datetime.now()
        app.choose_menu("Start")
        drill = Drill(app)
        drill.choose_table(7)
        expected = ["1 times 0"]
    else:
        app, drill = open_drill(command, orca)
        orca.mark()
        started = datetime.datetime.now()
        expected = []
    try:
        expected += drill.unanswered_twice()
        pressed = datetime.datetime.now()
        drill.next_problem(by_action=True)
        problem = "{} times {}".format(*drill.problem())
        expected.append(problem)
        # A generous wait: this measures the delay, whatever it is.
        said = orca.hear(problem, timeout=120)
        heard = news(said)
        if heard != expected:
            raise SystemExit(f"orca_pace.py: expected, in order:\n{expected}\nheard:\n{heard}")
        # The last result may have been said before the press, when Orca kept up.
        stamped = [(when, text) for when, text in utterance_times(orca) if when >= started]
        new = next(when for when, text in stamped if problem in text)
        backlog = next(when for when, text in stamped if expected[-2] in text)
        return ((new - pressed).total_seconds() * 1000, (backlog - pressed).total_seconds() * 1000)
    finally:
        app.close()


def main():
    if sys.argv[1:2] == ["--listen"]:
        listen(sys.argv[2:])
        return
    args = sys.argv[1:]
    load = None
    if "--load" in args:
        at = args.index("--load")
        load = int(args[at + 1])
        del args[at:at + 2]
    program = os.path.abspath(args[0])
    runs = int(args[1]) if len(args) > 1 else 7
    stress = None
    with accepted_copy(program) as command, desktop(window_manager=True):
        with tempfile.TemporaryDirectory(prefix="numbrook-orca-pace-") as folder:
            orca = Orca(folder)
            try:
                opening, *cycles = count_events(command, orca)
                print("== Events the program sends, of the types Orca listens to")
                print(f"the drill's opening: {len(opening)}")
                for kind, count in sorted(collections.Counter(kind for _, kind, _, _ in opening).items()):
                    print(f"  {count:3} {kind}")
                for number, events in enumerate(cycles, 1):
                    print(f"practice cycle {number} (Next Problem, Check Answer): {len(events)}")
                print("the last cycle, by type and control:")
                kinds = collections.Counter((kind, f"{role} | {name}") for _, kind, role, name in cycles[-1])
                for (kind, control), count in sorted(kinds.items()):
                    print(f"  {count:3} {kind:<42} [{control}]")
                print()
                if load:
                    stress = subprocess.Popen(["stress-ng", "--cpu", str(load), "--timeout", "3600", "--quiet"],
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                              start_new_session=True)
                    time.sleep(1)
                under = f", under stress-ng --cpu {load}" if load else ""
                paces = ((False, "table 7 chosen and Orca quiet, then"),
                         (True, "from \"Start\", the drill's opening and table 7 at the same pace, then"))
                for from_start, what in paces:
                    print(f"== Orca's delay at the program's pace{under}: {what}")
                    print("   Next Problem, Check Answer, Next Problem, Check Answer, and from the third Next Problem:")
                    print(f"{'run':>3} {'to its problem ms':>18} {'to the last result ms':>22}")
                    rows = []
                    for run in range(1, runs + 1):
                        new, backlog = delay_once(command, orca, from_start)
                        rows.append((new, backlog))
                        print(f"{run:>3} {new:18.0f} {backlog:22.0f}", flush=True)
                    print(f"{'median':>6} {statistics.median(r[0] for r in rows):15.0f} "
                          f"{statistics.median(r[1] for r in rows):22.0f}")
                    print(f"{'max':>6} {max(r[0] for r in rows):15.0f} {max(r[1] for r in rows):22.0f}")
                    print()
            finally:
                if stress:
                    os.killpg(stress.pid, 15)
                    stress.wait()
                orca.stop()


if __name__ == "__main__":
    main()
