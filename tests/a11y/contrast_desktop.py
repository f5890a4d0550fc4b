#!/usr/bin/env python3
"""High contrast on a Linux desktop of the test's own (Xvfb, openbox, a
private D-Bus session with dconf): the running program follows GNOME's
org.gnome.desktop.a11y.interface high-contrast, set with gsettings, and the
desktop portal's org.freedesktop.appearance contrast (tests/a11y/fake_portal.py),
and a portal that never answers leaves the design's colours without holding
up the start. What is checked is what is on the screen: the welcome screen's
light cyan gives way to the desktop's white, and the screen comes back to
exactly what it was.
Usage: contrast_desktop.py PROGRAM gsettings|portal|silent-portal [SCREENSHOT FOLDER]"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import App, accepted_copy, desktop, stop, wait_for  # noqa: E402

LIGHT_CYAN = (192, 255, 255)  # the welcome screen's design colour
CONTRAST_WINDOW = (255, 255, 255)  # GNOME's high-contrast window colour
SCHEMA = "org.gnome.desktop.a11y.interface"


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def colour_counts(path):
    """Pixels of each colour on the screen."""
    histogram = subprocess.run(["convert", path, "-format", "%c", "histogram:info:-"],
                               check=True, capture_output=True, text=True).stdout
    counts = {}
    for line in histogram.splitlines():
        found = re.match(r"\s*(\d+):\s*\(\s*(\d+),\s*(\d+),\s*(\d+)", line)
        if found:
            count, *rgb = (int(n) for n in found.groups())
            counts[tuple(rgb)] = counts.get(tuple(rgb), 0) + count
    return counts


def differing_pixels(a, b):
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return int(float(result.stderr.split()[0]))


def wait_for_screen(what, shots, test, timeout=10.0):
    """Takes screenshots until test(colour counts) holds; the seconds it took."""
    started = time.monotonic()
    path = os.path.join(shots, "latest.png")
    wait_for(what, lambda: test(colour_counts(screenshot(path))), timeout)
    return time.monotonic() - started


def designed(counts):
    return counts.get(LIGHT_CYAN, 0) > 100000


def in_contrast(counts):
    return LIGHT_CYAN not in counts and counts.get(CONTRAST_WINDOW, 0) > 100000


def gsettings(*arguments):
    subprocess.run(["gsettings", *arguments], check=True)


def main():
    program, case = os.path.abspath(sys.argv[1]), sys.argv[2]
    keep = sys.argv[3] if len(sys.argv) > 3 else None
    with accepted_copy(program) as copy, desktop(window_manager=True), tempfile.TemporaryDirectory() as work:
        # One settings folder for every process of the session, dconf's
        # service included, which the bus starts on the first change.
        os.environ["XDG_CONFIG_HOME"] = os.path.join(work, "config")
        os.environ.pop("GSETTINGS_BACKEND", None)
        subprocess.run(["dbus-update-activation-environment", f"XDG_CONFIG_HOME={os.environ['XDG_CONFIG_HOME']}"],
                       check=True)
        time.sleep(1)  # the window manager takes over the screen
        helpers = []
        portal = None
        try:
            if case in ("portal", "silent-portal"):
                portal = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "fake_portal.py"),
                                           "1" if case == "portal" else "silent"],
                                          stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
                helpers.append(portal)
                assert portal.stdout.readline().strip() == "ready", "the portal did not start"
            started = time.monotonic()
            app = App([copy])
            helpers.append(app.process)
            app.find("label", "Version 2.0.0", timeout=20)
            shown = time.monotonic() - started
            print(f"welcome screen on the bus {shown:.2f} s after the start")
            if case == "portal":
                took = wait_for_screen("the portal's high contrast", work, in_contrast)
                print(f"the portal's contrast shown {took:.2f} s after the welcome screen")
                portal.stdin.write("contrast 0\n")
                portal.stdin.flush()
                took = wait_for_screen("the design's colours", work, designed)
                print(f"the portal's change back shown within {took:.2f} s")
                return
            # No answer, or none yet: the design's colours.
            design = screenshot(os.path.join(work, "design.png"))
            assert designed(colour_counts(design)), "the welcome screen is not in its design's light cyan"
            time.sleep(1)
            assert designed(colour_counts(screenshot(os.path.join(work, "later.png")))), \
                "the colours changed with no setting changed"

            gsettings("set", SCHEMA, "high-contrast", "true")
            took = wait_for_screen("the GSettings key's high contrast", work, in_contrast)
            print(f"high-contrast true: shown within {took:.2f} s")
            contrast = screenshot(os.path.join(work, "contrast.png"))
            if keep:
                subprocess.run(["cp", contrast, os.path.join(keep, "linux-high-contrast-welcome.png")], check=True)
                app.choose_menu("Start")
                app.find("push button", "Next Problem")
                time.sleep(1)
                screenshot(os.path.join(keep, "linux-high-contrast-drill.png"))
                return

            gsettings("set", SCHEMA, "high-contrast", "false")
            took = wait_for_screen("the design's colours again", work, designed)
            print(f"high-contrast false: shown within {took:.2f} s")
            time.sleep(0.5)
            back = screenshot(os.path.join(work, "back.png"))
            differing = differing_pixels(design, back)
            assert differing == 0, f"{differing} pixels differ from the design's screen after the round trip"
            print("the screen is exactly the design's again")
        finally:
            if portal and portal.poll() is None:
                portal.stdin.close()
            stop(helpers)


if __name__ == "__main__":
    main()
