#!/usr/bin/env python3
"""What a blind child hears: Orca, the screen reader, runs headless beside the
built program, which is driven by the keyboard alone from its first run: the
terms accepted, the drill opened through the menu, one practice cycle, a test
round of twelve answers, back to practice, the two help windows and the About
box. Each step checks what Orca spoke. Prints the whole transcript.
Usage: orca_drill.py PROGRAM"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import desktop  # noqa: E402
from orca_session import Orca  # noqa: E402

PROBLEM = re.compile(r"notification (\d+) times (\d+)")


class Child:
    """Presses keys and listens, step by step, keeping a transcript."""

    def __init__(self, orca):
        self.orca = orca
        self.transcript = []

    def step(self, what, press, *phrases, timeout=20.0):
        """Presses the keys and waits until Orca has said every phrase, in order."""
        self.orca.mark()
        self.orca.press(*press)
        said = self.orca.hear(*phrases, timeout=timeout)
        self.transcript.append((what, said))
        return said

    def problem(self, said):
        """The factors of the problem Orca announced."""
        found = [PROBLEM.search(utterance) for utterance in said]
        found = [match for match in found if match]
        assert found, f"no problem announced in {said!r}"
        return int(found[-1].group(1)), int(found[-1].group(2))

    def next_problem(self, keys_to_next=("shift+Tab",)):
        """From "Start Over", where a check leaves the focus, back to "Next
        Problem" and press it: the problem is announced, the focus is in the
        product's box."""
        self.step("to Next Problem", keys_to_next, "Next Problem push button")
        said = self.step("Next Problem", ("space",), "Product text", "notification ")
        return self.problem(said)

    def answer(self, problem, right):
        first, second = problem
        product = first * second
        typed = product if right else product + 1
        self.step(f"type {typed}", tuple(str(typed)), str(typed)[-1])
        self.step("to Check Answer", ("Tab",), "Check Answer push button")
        verdict = "Right" if right else "Wrong"
        return self.step("Check Answer", ("space",),
                         f"notification {verdict}: {first} times {second} is {product}.")


def first_run_folder(program, folder):
    """A copy of the program's folder as installed: terms not yet accepted."""
    app = os.path.join(folder, "program")
    os.makedirs(app)
    source = os.path.dirname(program)
    for name in os.listdir(source):
        if name.endswith((".bmp", ".txt", ".dat", ".so")):
            shutil.copy(os.path.join(source, name), app)
    shutil.copy(program, app)
    with open(os.path.join(app, "agree.dat"), "w", newline="") as agreement:
        agreement.write("no\r\n")
    return os.path.join(app, os.path.basename(program))


def drive(child):
    # The terms window on the first run.
    child.step("terms shown", (), "License.", "Software License Agreement text.",
               "NUMBROOK SOFTWARE LICENSE AGREEMENT")
    child.step("to the first option", ("Tab",), "I accept terms of the  License.", "not selected radio button")
    child.step("select it", ("space",), "selected")
    child.step("to Next", ("Tab",), "Next > push button")
    child.step("accept", ("space",), "Welcome frame.")

    # The main window's menu, and the drill opened from it.
    child.step("menu bar", ("alt",), "Help.")
    child.step("next menu item", ("Right",), "Start.")
    said = child.step("Start", ("Return",), "Product text", "notification 1 times 0")
    assert child.problem(said) == (1, 0)

    # Practice: "Next Problem", then a wrong answer; again, and a right one.
    child.answer(child.next_problem(("Tab",)), right=False)
    child.answer(child.next_problem(), right=True)

    # A round of twelve in test mode, from "Start Over" on to "Test Me".
    child.step("to Test Me", ("Tab", "Tab", "Tab"), "Test Me push button")
    child.step("Test Me", ("space",), "notification Test mode: the score is shown.")
    to_next = ("shift+Tab",) * 4  # past the mode, the table and Start Over
    for count in range(1, 13):
        problem = child.next_problem(to_next)
        to_next = ("shift+Tab",)
        right = count % 4 != 0
        said = child.answer(problem, right)
        wrong = count // 4
        score = re.compile(rf"Score: {count - wrong} right, {wrong} wrong, {count} total, \d+ percent\.")
        assert any(score.search(utterance) for utterance in said), f"{score.pattern!r} not in {said!r}"
        assert any("The round is over." in utterance for utterance in said) == (count == 12), said
    assert any("Score: 9 right, 3 wrong, 12 total, 75 percent." in utterance for utterance in said), said
    child.step("to Next Problem", ("shift+Tab",), "Next Problem push button")
    child.step("a new round", ("space",), "Product text", "notification A new round: press Next Problem for its first problem.")

    # Back to practice, from the product's box past Next Problem, Start Over, the table, the mode and Test Me.
    child.step("to Don't Test Me", ("Tab",) * 6, "Don't Test Me push button")
    child.step("Don't Test Me", ("space",), "notification Practice mode: the score is hidden.")

    # The drill's help, read out as it opens; its Exit, then the drill's.
    child.step("drill menu", ("alt",), "Help.")
    child.step("Help", ("Return",), "notification Mulltiplication Help 1. Select the number range")
    child.step("help menu", ("alt",), "Exit.")
    child.step("Exit", ("Return",), "Multiplication", "Don't Test Me push button")
    child.step("drill menu", ("alt",), "Help.")
    child.step("next menu item", ("Right",), "Exit.")
    child.step("Exit", ("Return",), "Welcome frame")

    # The general help, and the About box.
    child.step("menu bar", ("alt",), "Help.")
    child.step("Help", ("Return",), "notification 3. Other software is available at:")
    child.step("help menu", ("alt",), "Exit.")
    child.step("Exit", ("Return",), "Welcome frame")
    child.step("menu bar", ("alt",), "Help.")
    child.step("next menu item", ("Right",), "Start.")
    child.step("next menu item", ("Right",), "About.")
    child.step("About", ("Return",), "OK push button", "notification Numbrook Version 2.0.0")
    child.step("OK", ("Return",), "Welcome frame")


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        command = first_run_folder(program, folder)
        with desktop(window_manager=True):
            orca = Orca(folder)
            child = Child(orca)
            # The drill readies the beep; with a sound server named that is not
            # there, no sound server is started for it and left running.
            silent = dict(os.environ, PULSE_SERVER="unix:" + os.path.join(folder, "no-sound-server"))
            app = subprocess.Popen([command], env=silent)
            try:
                drive(child)
            finally:
                for what, said in child.transcript:
                    print(f"{what:>20}: {' | '.join(said)}")
                if app.poll() is None:
                    app.terminate()
                    app.wait(timeout=10)
                orca.stop()
                # Orca's whole debug log, to see why a step was not heard.
                if os.environ.get("NUMBROOK_ORCA_LOG"):
                    shutil.copy(orca.log, os.environ["NUMBROOK_ORCA_LOG"])
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
