#!/usr/bin/env python3
"""Screen-reader smoke test: starts the built program in a copy of its folder
with the terms accepted, opens the drill through the menu, answers one
problem right and one wrong by accessible names alone, and reads the faces.
Usage: drill_smoke.py PROGRAM"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import App, accepted_copy, desktop, wait_for  # noqa: E402


def factor(app, description):
    def shown():
        labels = [label for label in app.find_all("label") if label.description == description]
        assert len(labels) <= 1, f"{len(labels)} labels describe the {description}"
        return labels[0].name.strip() if labels and labels[0].name.strip().isdigit() else None
    return int(wait_for(f"the {description}", shown))


def press_and_wait(app, button, then_enabled):
    """Presses a button and waits until the other one is enabled: a screen
    reader's press is an animated click that lands a moment later."""
    check = app.find("push button", then_enabled)
    app.press(app.find("push button", button))
    wait_for(f"{then_enabled!r} enabled", lambda: check.getState().contains(app.pyatspi.STATE_ENABLED))


def answer(app, right):
    press_and_wait(app, "Next Problem", "Check Answer")
    product = factor(app, "Multiplicand") * factor(app, "Multiplier")
    app.set_text(app.find("text", "Product"), str(product if right else product + 1))
    press_and_wait(app, "Check Answer", "Next Problem")
    face = "Right" if right else "Wrong"
    wait_for(f"the {face} face", lambda: app.find_all(name=face))
    print(f"{'right' if right else 'wrong'} answer to a problem with product {product}: face {face!r}")


def main():
    with accepted_copy(os.path.abspath(sys.argv[1])) as program, desktop():
        app = App([program])
        try:
            app.choose_menu("Start")
            app.find("text", "Product")
            answer(app, right=True)
            answer(app, right=False)
        finally:
            app.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
