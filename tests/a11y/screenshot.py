#!/usr/bin/env python3
"""Takes the README's picture of the drill in test mode: on the display this
runs on, starts the built program with the terms accepted, opens the drill,
starts a test round and answers four problems, one of them wrongly.
Usage: screenshot.py PROGRAM PICTURE"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import App, accepted_copy, desktop  # noqa: E402
from drill_smoke import answer  # noqa: E402


def main():
    program, picture = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with accepted_copy(program) as copy, desktop(window_manager=True, own_display=False):
        time.sleep(1)  # the window manager takes over the screen
        app = App([copy])
        try:
            app.choose_menu("Start")
            app.press(app.find("push button", "Test Me"))
            for right in (True, True, False, True):
                answer(app, right)
            time.sleep(1)
            subprocess.run(["import", "-window", "root", picture], check=True)
        finally:
            app.close()


if __name__ == "__main__":
    main()
