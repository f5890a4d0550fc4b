#!/usr/bin/env python3
"""A window on the screen is reported on the screen at every scale: the
welcome screen and the drill window keep the states "showing" and "visible"
on the accessibility bus while the workspace shows scroll bars for them, as
at 300 % on a laptop's screen or at 200 % on a large one, and without a
window manager, where the main window keeps its first, small size. A screen
reader's flat review, and any tool that looks for the windows on show,
finds only windows that have both.
Usage: frames_on_show.py PROGRAM [CASE]"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import App, accepted_copy, desktop, wait_for  # noqa: E402

# screen, scale factor, window manager: each where a window is taller than
# the workspace's view (where one is wider, it flows into the view's width)
CASES = [
    ("1366x768", "3", True),
    ("1920x1080", "2", True),
    ("1024x768", "2", False),
]


def frame(app, name):
    """The frame of the child window of that name, showing or not."""
    found = [node for node in app.find_all("frame", name, showing=False)]
    assert len(found) == 1, f"{len(found)} frames named {name!r}"
    return found[0]


def assert_on_show(app, name, case):
    states = frame(app, name).getState()
    missing = [state for state, bit in (("showing", app.pyatspi.STATE_SHOWING), ("visible", app.pyatspi.STATE_VISIBLE))
               if not states.contains(bit)]
    assert not missing, f"{case}: the window {name!r} is on show but not reported {' or '.join(missing)}"


def overruns(app, name):
    """Whether the frame is larger than the workspace's view, which then
    scrolls: the case that Qt's own view of a frame gets wrong."""
    def extents(node):
        box = node.queryComponent().getExtents(app.pyatspi.DESKTOP_COORDS)
        return box.width, box.height
    workspace = app.find("layered pane")
    frame_width, frame_height = extents(frame(app, name))
    view_width, view_height = extents(workspace)
    return frame_width > view_width or frame_height > view_height


def run(program, screen, scale, window_manager):
    case = f"{screen} at {int(scale) * 100} %{'' if window_manager else ', no window manager'}"
    with desktop(window_manager=window_manager, screen=screen):
        app = App([program], env=dict(os.environ, QT_SCALE_FACTOR=scale))
        try:
            wait_for("the welcome screen", lambda: app.find_all("frame", "Welcome", showing=False))
            wait_for(f"{case}: the welcome screen larger than the workspace", lambda: overruns(app, "Welcome"))
            assert_on_show(app, "Welcome", case)
            app.choose_menu("Start")
            app.find("text", "Product")
            wait_for(f"{case}: the drill larger than the workspace", lambda: overruns(app, "Multiplication"))
            assert_on_show(app, "Multiplication", case)
        finally:
            app.close()
    print(f"{case}: the welcome screen and the drill are reported on show")


def main():
    if len(sys.argv) > 2:
        with accepted_copy(os.path.abspath(sys.argv[1])) as program:
            run(program, *CASES[int(sys.argv[2])])
        return
    # Each case in a process of its own: the accessibility bus's client
    # library stays with the first session bus it meets.
    failed = [index for index in range(len(CASES))
              if subprocess.run([sys.executable, __file__, sys.argv[1], str(index)]).returncode != 0]
    print(f"{len(CASES) - len(failed)} passed, {len(failed)} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
