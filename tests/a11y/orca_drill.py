#!/usr/bin/env python3
"""What a blind child hears: Orca, the screen reader, runs headless beside the
built program, which is driven by the keyboard alone from its first run: the
terms accepted, the drill opened through the menu, one practice cycle, a test
round of twelve answers, back to practice, the two help windows and the About
box. Each step checks what Orca spoke. Prints the whole transcript.
At full pace ("keys": digits and Enter; "actions": the buttons pressed
through the accessibility bus, so the focus stays where it is) the problems
and results are checked in order once the words have been said. At the
program's own pace ("program-pace") the buttons are pressed through the bus
without waiting for Orca at all, as a switch or a voice-control user does.
Usage: orca_drill.py PROGRAM [listening|keys|actions|program-pace]"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import App, desktop  # noqa: E402
from orca_session import Orca  # noqa: E402

PROBLEM = re.compile(r"(?<![:\d] )\b(\d+) times (\d+)(?! is)")
VERDICT = re.compile(r"\b(Right|Wrong): (\d+) times (\d+) is (\d+)\.")


class Child:
    """Presses keys and listens, step by step, keeping a transcript."""

    def __init__(self, orca):
        self.orca = orca
        self.transcript = []

    def step(self, what, press, *phrases, timeout=20.0):
        """Presses the keys and waits until Orca has said every phrase, in order."""
        self.orca.mark()
        self.orca.press(*press)
        return self.listen(what, *phrases, timeout=timeout)

    def listen(self, what, *phrases, timeout=20.0):
        """Presses nothing and waits until Orca has said every phrase, in
        order, since the last mark."""
        said = self.orca.hear(*phrases, timeout=timeout)
        self.transcript.append((what, said))
        return said

    def problem(self, said):
        """The factors of the problem Orca said last."""
        found = [match for utterance in said for match in PROBLEM.finditer(utterance)]
        assert found, f"no problem said in {said!r}"
        return int(found[-1].group(1)), int(found[-1].group(2))

    def next_problem(self, keys=("space",)):
        """Presses "Next Problem", where a check leaves the focus: the focus
        goes to the product's box, which says the problem."""
        said = self.step("Next Problem", keys, "Product text", " times ")
        return self.problem(said)

    def answer(self, problem, right, keys=("Return",)):
        """Types the product, or a wrong one, and checks it: the focus goes to
        "Next Problem", which says the result."""
        first, second = problem
        product = first * second
        typed = product if right else product + 1
        self.step(f"type {typed}", tuple(str(typed)), str(typed)[-1])
        verdict = "Right" if right else "Wrong"
        return self.step("Check Answer", keys, "Next Problem push button",
                         f"{verdict}: {first} times {second} is {product}.")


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


def open_drill(child):
    """The first run's terms, heard from the program's start, accepted by
    keys, and the drill opened from the menu."""
    child.listen("terms shown", "License.", "Software License Agreement text.",
                 "NUMBROOK SOFTWARE LICENSE AGREEMENT")
    child.step("to the first option", ("Tab",), "I accept terms of the  License.", "not selected radio button")
    child.step("select it", ("space",), "selected")
    child.step("to Next", ("Tab",), "Next > push button")
    child.step("accept", ("space",), "Welcome frame", "Numbrook Version 2.0.0")
    child.step("menu bar", ("alt",), "Help.")
    child.step("next menu item", ("Right",), "Start.")
    said = child.step("Start", ("Return",), "Product text", "1 times 0")
    assert child.problem(said) == (1, 0)


def listening(child):
    """A child who listens to the end of every word before the next key."""
    open_drill(child)
    # Practice: "Next Problem" by Tab and Space; a wrong answer checked by
    # Tab and Space on "Check Answer", a right one by Enter in the box.
    problem = child.next_problem(("Tab", "space"))
    child.step("type 0", ("0",), "0")
    child.step("to Check Answer", ("Tab",), "Check Answer push button")
    first, second = problem
    child.step("Check Answer", ("space",), "Next Problem push button",
               f"Wrong: {first} times {second} is {first * second}.")
    child.answer(child.next_problem(), right=True)
    # The same key again after a check brings the next problem, never "Start Over".
    child.next_problem(("Return",))

    # A round of twelve in test mode: "Test Me", from the product's box past
    # Check Answer, Start Over, the table and the mode.
    child.step("to Test Me", ("Tab",) * 5, "Test Me push button")
    child.step("Test Me", ("space",), "Test mode: the score is shown.")
    child.step("back to Next Problem", ("shift+Tab",) * 4, "Next Problem push button")
    for count in range(1, 13):
        problem = child.next_problem()
        right = count % 4 != 0
        said = child.answer(problem, right)
        wrong = count // 4
        score = re.compile(rf"Score: {count - wrong} right, {wrong} wrong, {count} total, \d+ percent\.")
        assert any(score.search(utterance) for utterance in said), f"{score.pattern!r} not in {said!r}"
        assert any("The round is over." in utterance for utterance in said) == (count == 12), said
    assert any("Score: 9 right, 3 wrong, 12 total, 75 percent." in utterance for utterance in said), said
    child.step("a new round", ("space",), "Product text", "A new round: press Next Problem for its first problem.")

    # Back to practice, from the product's box past Next Problem, Start Over, the table, the mode and Test Me.
    child.step("to Don't Test Me", ("Tab",) * 6, "Next Problem push button.", "Start Over push button",
               "Don't Test Me push button")
    assert not any("is over" in utterance for utterance in child.transcript[-1][1]), "the old result again"
    child.step("Don't Test Me", ("space",), "Practice mode: the score is hidden.")

    # The drill's help, read out as it opens; its Exit, then the drill's.
    child.step("drill menu", ("alt",), "Help.")
    child.step("Help", ("Return",), "notification Mulltiplication Help 1. Select the number range")
    child.step("help menu", ("alt",), "Exit.")
    child.step("Exit", ("Return",), "Multiplication", "Don't Test Me push button")
    child.step("drill menu", ("alt",), "Help.")
    child.step("next menu item", ("Right",), "Exit.")
    child.step("Exit", ("Return",), "Welcome frame", "Numbrook Version 2.0.0")

    # The general help with its link, and the About box with its link.
    child.step("menu bar", ("alt",), "Help.")
    # The link is the one control there: it has the focus, and the help is read.
    child.step("Help", ("Return",), "/corvanel/educat.php link", "notification 3. Other software is available at:")
    child.step("help menu", ("alt",), "Exit.")
    child.step("Exit", ("Return",), "Welcome frame")
    child.step("menu bar", ("alt",), "Help.")
    child.step("next menu item", ("Right",), "Start.")
    child.step("next menu item", ("Right",), "About.")
    child.step("About", ("Return",), "OK push button", "notification Numbrook Version 2.0.0")
    child.step("back to the link", ("shift+Tab",), "http://", "link")
    child.step("to OK", ("Tab",), "OK push button")
    child.step("to System Info", ("Tab",), "System Info... push button")
    child.step("Esc", ("Escape",), "Welcome frame")


def at_full_pace(child, app, by_action):
    """A practised child, or a screen reader's own presses: each key or press
    as soon as the program has handled the one before and the screen reader
    has begun to say what it brought, never waiting for the words to end.
    Afterwards every problem and every result must have been said, in order,
    once each, and nothing stale."""
    open_drill(child)
    orca = child.orca
    drill = Drill(app)
    said_from = len(orca.spoken())
    expected = []

    def begun(since, words, timeout=15.0):
        deadline = time.monotonic() + timeout
        while not any(words in utterance for utterance in orca.spoken()[since:]):
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca did not begin to say {words!r}; it said {orca.spoken()[since:]!r}")
            time.sleep(0.01)

    def press(action, words):
        since = len(orca.spoken())
        action()
        expected.append(words() if callable(words) else words)
        begun(since, expected[-1])

    def one_problem(right):
        press(lambda: drill.next_problem(by_action), lambda: "{} times {}".format(*drill.problem()))
        first, second = drill.problem()
        product = first * second
        drill.type(str(product if right else product + 1))
        press(lambda: drill.check(by_action),
              f"{'Right' if right else 'Wrong'}: {first} times {second} is {product}.")

    for right in (False, True, True):
        one_problem(right)
    since = len(orca.spoken())
    drill.test_me(by_action)
    begun(since, "Test mode")
    for count in range(1, 13):
        one_problem(count % 4 != 0)
    press(lambda: drill.next_problem(by_action, ends_round=True), "A new round")

    orca.wait_until_quiet()
    spoken = orca.spoken()[said_from:]
    child.transcript.append(("at full pace", spoken))
    heard = news(spoken, "A new round")
    assert heard == expected, f"expected, in order:\n{expected}\nheard:\n{heard}"


def at_the_programs_pace(child, app):
    """A switch user's or a voice-control user's presses, each through the
    accessibility bus as soon as the program has handled the one before,
    never waiting for the screen reader. First the table by its option
    button, then "Next Problem" and "Check Answer" with the box empty, twice,
    and four seconds of quiet: by then every problem and every result has
    been said, in order, and the next "Next Problem" brings the new problem
    and no old result."""
    open_drill(child)
    orca = child.orca
    drill = Drill(app)
    orca.mark()
    drill.choose_table(7)
    expected = drill.unanswered_twice()
    time.sleep(4)
    # On a busy machine Orca may still be at work: the last result is waited
    # for, and then all must have been said.
    spoken = orca.hear(expected[-1])
    child.transcript.append(("at the program's pace", spoken))
    heard = news(spoken)
    assert heard == expected, f"expected, in order:\n{expected}\nheard:\n{heard}"

    orca.mark()
    drill.next_problem(by_action=True)
    problem = "{} times {}".format(*drill.problem())
    said = orca.hear(problem)
    child.transcript.append(("after the quiet", said))
    assert news(said) == [problem], f"{problem!r} alone expected, heard {said!r}"


def news(spoken, *phrases):
    """The problems and the results in what Orca said, and the given phrases,
    in the order said."""
    pattern = "|".join([VERDICT.pattern, PROBLEM.pattern] + [re.escape(phrase) for phrase in phrases])
    return [match.group(0) for utterance in spoken for match in re.finditer(pattern, utterance)]


class Drill:
    """The drill window as the accessibility bus shows it, for presses at
    full pace: each waits only until the program has done what it asks."""

    def __init__(self, app):
        self.app = app
        self.box = app.find("text", "Product")
        self.next = app.find("push button", "Next Problem")
        self.check_button = app.find("push button", "Check Answer")
        self.test_me_button = app.find("push button", "Test Me")
        self.tables = {int(option.name): option for option in app.find_all("radio button")
                       if option.name.isdigit()}
        self.labels = {label.description: label for label in app.find_all("label")
                       if label.description in ("Multiplicand", "Multiplier")}

    def _state(self, node, state):
        return node.getState().contains(state)

    def _focused(self, node):
        return self._state(node, self.app.pyatspi.STATE_FOCUSED)

    def _enabled(self, node):
        return self._state(node, self.app.pyatspi.STATE_ENABLED)

    def _until(self, what, done, timeout=10.0):
        deadline = time.monotonic() + timeout
        while not done():
            if time.monotonic() > deadline:
                raise AssertionError(f"the program did not {what}")
            time.sleep(0.005)

    def problem(self):
        return tuple(int(self.labels[d].name.strip()) for d in ("Multiplicand", "Multiplier"))

    def choose_table(self, number):
        option = self.tables[number]
        self.app.select_option(option)
        self._until(f"choose the {number} table", lambda: self._state(option, self.app.pyatspi.STATE_CHECKED))

    def next_problem(self, by_action, ends_round=False):
        if by_action:
            self.app.press(self.next)
        else:
            subprocess.run(["xdotool", "key", "Return"], check=True)
        self._until("bring the next problem",
                    lambda: self._focused(self.box) and not self._enabled(self.next) if not ends_round
                    else self._focused(self.box) and not self.labels["Multiplicand"].name.strip())

    def type(self, digits):
        subprocess.run(["xdotool", "type", "--delay", "0", digits], check=True)
        self._until(f"take {digits}", lambda: self.app.text_of(self.box).strip() == digits)

    def check(self, by_action):
        if by_action:
            self.app.press(self.check_button)
        else:
            subprocess.run(["xdotool", "key", "Return"], check=True)
        self._until("check the answer", lambda: self._focused(self.next) and not self._enabled(self.check_button))

    def unanswered_twice(self):
        """"Next Problem" and "Check Answer" pressed through the bus twice, as
        fast as the program takes them, each problem left unanswered: what
        a screen reader must say of them, in order."""
        said = []
        for _ in range(2):
            self.next_problem(by_action=True)
            first, second = self.problem()
            said.append(f"{first} times {second}")
            self.check(by_action=True)
            said.append(f"Wrong: {first} times {second} is {first * second}.")
        return said

    def test_me(self, by_action):
        if by_action:
            self.app.press(self.test_me_button)
            self._until("start a test", lambda: not self.labels["Multiplicand"].name.strip())
        else:
            # From "Next Problem", where the last check left the focus, to
            # "Test Me" and back to it, as any child reaches it.
            for key in ("Tab",) * 4 + ("space",) + ("shift+Tab",) * 4:
                subprocess.run(["xdotool", "key", key], check=True)
                time.sleep(0.05)
            self._until("come back to Next Problem", lambda: self._focused(self.next))


def main():
    program = os.path.abspath(sys.argv[1])
    pace = sys.argv[2] if len(sys.argv) > 2 else "listening"
    drives = {
        "listening": lambda child, app: listening(child),
        "keys": lambda child, app: at_full_pace(child, app, by_action=False),
        "actions": lambda child, app: at_full_pace(child, app, by_action=True),
        "program-pace": at_the_programs_pace,
    }
    with tempfile.TemporaryDirectory() as folder:
        command = first_run_folder(program, folder)
        with desktop(window_manager=True):
            orca = Orca(folder)
            child = Child(orca)
            # The drill readies the beep; with a sound server named that is not
            # there, no sound server is started for it and left running.
            silent = dict(os.environ, PULSE_SERVER="unix:" + os.path.join(folder, "no-sound-server"))
            # Heard from before the start: Orca names the terms window as it
            # opens, which can be before the program is found on the bus.
            orca.mark()
            app = App([command], env=silent)
            try:
                drives[pace](child, app)
            finally:
                for what, said in child.transcript:
                    print(f"{what:>20}: {' | '.join(said)}")
                app.close()
                orca.stop()
                # Orca's whole debug log, to see why a step was not heard.
                if os.environ.get("NUMBROOK_ORCA_LOG"):
                    shutil.copy(orca.log, os.environ["NUMBROOK_ORCA_LOG"])
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
