#!/usr/bin/env python3
"""Numbrook's page as a blind child hears it on a Linux desktop: Orca reading
Debian's Chromium, not headless, on its own Xvfb display and accessibility
bus. The terms accepted, the drill opened from the menu by Alt, and a right
and a wrong answer, each step heard through Orca before the next key.
Usage: orca_chromium.py PAGE_URL"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from atspi_session import desktop  # noqa: E402
from orca_session import Orca  # noqa: E402


def settle(chromium):
    """Waits until the page has the keyboard: Chromium's window activated
    and the page done with its first words."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(chromium.pid),
                    "windowactivate", "--sync"], check=False, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    url = sys.argv[1]
    with desktop(window_manager=True), tempfile.TemporaryDirectory(prefix="numbrook-orca-web-") as folder:
        orca = Orca(folder)
        profile = os.path.join(folder, "chromium")
        # Chromium's sandbox does not start for root, as in CI; a user's run keeps it.
        sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
        chromium = subprocess.Popen(
            [os.environ.get("NUMBROOK_CHROMIUM", "/usr/bin/chromium"), *sandbox, f"--user-data-dir={profile}",
             "--no-first-run", "--force-renderer-accessibility", "--window-size=1280,1000", "--lang=en-US", url],
            env=dict(os.environ, LANGUAGE="en"), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        failures = 0
        try:
            steps = [
                ("the terms window is said as the page opens", (), ("Software License Agreement",)),
                ("Tab and Space accept the terms", ("Tab", "space"), ("I accept terms of the License.",)),
                ("Tab and Space go on to the welcome screen", ("Tab", "space"), ("Welcome.",)),
                ("Alt reaches the menu bar, whose first item is said", ("alt",), ("Help",)),
                ("Right reaches the next item, which is said", ("Right",), ("Start",)),
                ("Enter opens the drill, whose problem is said", ("Return",), ("1 times 0",)),
                ("Enter brings the next problem", ("Return",), ("1 times 1",)),
                ("a right answer is said", ("1", "Return"), ("Right: 1 times 1 is 1.",)),
                ("Enter brings the next problem again", ("Return",), ("1 times 2",)),
                ("a wrong answer is said", ("5", "Return"), ("Wrong: 1 times 2 is 2.",)),
            ]
            for what, keys, phrases in steps:
                if keys:  # the first words come before any key
                    orca.mark()
                else:
                    settle(chromium)
                orca.press(*keys)
                try:
                    orca.hear(*phrases, timeout=60 if not keys else 20)
                    if not keys:
                        orca.wait_until_quiet(quiet=2.0, timeout=20.0)
                    print(f"ok   Orca reading Chromium: {what}", flush=True)
                    for said in orca.since_mark():
                        print(f"       Orca: {said}", flush=True)
                except AssertionError as error:
                    print(f"FAIL Orca reading Chromium: {what}: {error}", flush=True)
                    failures += 1
                    break
        finally:
            chromium.terminate()
            try:
                chromium.wait(timeout=10)
            except subprocess.TimeoutExpired:
                chromium.kill()
                chromium.wait()
            orca.stop()
            if failures:
                shutil.copy(orca.log, os.path.join(tempfile.gettempdir(), "numbrook-orca-chromium.txt"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
