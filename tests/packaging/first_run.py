#!/usr/bin/env python3
"""The installed program's first run by an ordinary user whose install prefix
cannot be written: it shows the terms, records the acceptance in the user's
own data folder, and starts straight at the main window the next time.
Run as root, it drops to the unprivileged user "nobody" (root could write
anywhere); run as anyone else, the unpacked tree is already read-only.
Usage: first_run.py OUT-DIR (as left by build-package.sh)"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "a11y"))
from atspi_session import App, desktop, wait_for  # noqa: E402
from ordinary_user import rerun_as_ordinary_user  # noqa: E402


def user_agreement_files(home):
    return [os.path.join(folder, "agree.dat") for folder, _, files in os.walk(home) if "agree.dat" in files]


def main():
    out = os.path.abspath(sys.argv[1])
    if os.geteuid() == 0:
        rerun_as_ordinary_user(__file__, out, ["root"])
    root = os.path.join(out, "root")
    installed_agreement = os.path.join(root, "usr/lib/numbrook/agree.dat")
    assert not os.access(os.path.dirname(installed_agreement), os.W_OK), "the install prefix is writable"
    home = os.environ["HOME"]
    program = [os.path.join(root, "usr/bin/numbrook")]

    with desktop():
        app = App(program)
        try:
            accept = app.find("radio button", "I accept terms of the  License.")
            app.select_option(accept)
            app.press(app.find("push button", "Next >"))
            app.find("menu item", "Start")
        finally:
            app.close()
        recorded = wait_for("the acceptance in the user's folder", lambda: user_agreement_files(home), 5)
        with open(recorded[0], "rb") as agreement:
            assert agreement.read().split(b"\r\n")[0] == b"yes", "the user's agreement file says yes"
        with open(installed_agreement, "rb") as agreement:
            assert agreement.read().split(b"\r\n")[0] == b"no", "the installed agreement file is untouched"
        print("terms accepted; recorded in", os.path.relpath(recorded[0], home))

        app = App(program)
        try:
            app.find("menu item", "Start")
            assert not app.find_all("push button", "Next >"), "the terms were shown again"
        finally:
            app.close()
        print("second start went straight to the main window")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
