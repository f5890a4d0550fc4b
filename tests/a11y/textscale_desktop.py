#!/usr/bin/env python3
"""GNOME's text size on a Linux desktop of the test's own (Xvfb at 1366 x 768,
openbox, a private D-Bus session with dconf): the running program follows
org.gnome.desktop.interface text-scaling-factor, set with gsettings.

Set to 2 while the drill is open with digits typed, the text on the screen
grows to twice its height (measured in the pixels of a caption's letters),
the digits and the focus stay, and every control the keyboard reaches is
brought whole into the workspace's view when it takes the focus. Back at 1,
the drill stands where it stood. Started again with the key at 2, the
program opens at that size at once, as it looked after the change.

On GNOME under X11 the settings daemon also writes the factor into
Xft.dpi (192 for 2), which Qt follows by scaling every window: with both,
the screen is exactly that of Xft.dpi alone, the text not grown twice.
Usage: textscale_desktop.py PROGRAM"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import App, accepted_copy, desktop, stop, wait_for  # noqa: E402

SCHEMA = "org.gnome.desktop.interface"
KEY = "text-scaling-factor"
SCREEN = (1366, 768)


def gsettings(*arguments):
    subprocess.run(["gsettings", *arguments], check=True)


def extents(app, node):
    box = node.queryComponent().getExtents(app.pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def ink_height(work, box):
    """The height of what is drawn inside box on the screen, the caption's
    letters on its back colour."""
    shot = os.path.join(work, "screen.png")
    subprocess.run(["import", "-window", "root", shot], check=True)
    x, y, width, height = box
    trimmed = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-fuzz", "30%",
                              "-trim", "-format", "%h", "info:"], check=True, capture_output=True, text=True)
    return int(trimmed.stdout)


def set_xft_dpi(dpi):
    """The X resource Xft.dpi, as GNOME's settings daemon writes it."""
    subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                    f"Xft.dpi:\t{dpi}\n"], check=True)


def screen_of_welcome(work, copy, name):
    """The screen once the welcome screen has shown and the program has had
    time to hear the key's answer."""
    app = App([copy])
    try:
        app.find("label", "Version 2.0.0")
        time.sleep(2)
        shot = os.path.join(work, name)
        subprocess.run(["import", "-window", "root", shot], check=True)
        return shot
    finally:
        stop([app.process])


def differing_pixels(a, b):
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return int(float(result.stderr.split()[0]))


def within(inner, outer):
    x, y, width, height = inner
    ox, oy, owidth, oheight = outer
    return x >= ox and y >= oy and x + width <= ox + owidth and y + height <= oy + oheight


def focused(app, node):
    return node.getState().contains(app.pyatspi.STATE_FOCUSED)


def check_every_control_in_reach(app, case):
    """Each control the keyboard can reach, focused, stands whole in the
    workspace's view and on the screen."""
    view = extents(app, app.find("layered pane"))
    screen = (0, 0, *SCREEN)
    controls = [node for role in ("push button", "radio button", "text")
                for node in app.find_all(role, showing=False)
                if all(node.getState().contains(state) for state in
                       (app.pyatspi.STATE_FOCUSABLE, app.pyatspi.STATE_ENABLED, app.pyatspi.STATE_VISIBLE))]
    assert len(controls) > 10, f"{case}: only {len(controls)} controls found"
    for control in controls:
        control.queryComponent().grabFocus()
        wait_for(f"{case}: {control.name!r} focused", lambda control=control: focused(app, control), timeout=5)
        wait_for(f"{case}: {control.name!r} whole in view when focused",
                 lambda control=control: within(extents(app, control), view)
                 and within(extents(app, control), screen), timeout=5)
    print(f"{case}: {len(controls)} controls each whole in view when focused")


def main():
    program = os.path.abspath(sys.argv[1])
    with accepted_copy(program) as copy, desktop(window_manager=True, screen="x".join(map(str, SCREEN))), \
            tempfile.TemporaryDirectory() as work:
        # One settings folder for every process of the session, dconf's
        # service included, which the bus starts on the first change.
        os.environ["XDG_CONFIG_HOME"] = os.path.join(work, "config")
        os.environ.pop("GSETTINGS_BACKEND", None)
        subprocess.run(["dbus-update-activation-environment", f"XDG_CONFIG_HOME={os.environ['XDG_CONFIG_HOME']}"],
                       check=True)
        time.sleep(1)  # the window manager takes over the screen

        app = App([copy])
        try:
            version = app.find("label", "Version 2.0.0")
            time.sleep(0.5)
            design_ink = ink_height(work, extents(app, version))
            app.choose_menu("Start")
            box = app.find("text", "Product")
            # "Next Problem" empties the box and gives it the focus.
            check = app.find("push button", "Check Answer")
            app.press(app.find("push button", "Next Problem"))
            wait_for("the next problem", lambda: focused(app, box)
                     and check.getState().contains(app.pyatspi.STATE_ENABLED))
            app.set_text(box, "7")
            wait_for("the digit typed", lambda: app.text_of(box) == "7")
            design_box = extents(app, box)
            caption = app.find("label", "Multiplicand")
            design_caption_ink = ink_height(work, extents(app, caption))

            gsettings("set", SCHEMA, KEY, "2.0")
            wait_for("the drill at twice the size", lambda: extents(app, box)[3] >= 1.8 * design_box[3])
            time.sleep(0.5)
            grown = ink_height(work, extents(app, caption))
            assert 1.8 <= grown / design_caption_ink <= 2.2, \
                f"the caption's letters are {grown} px high, at the design's size {design_caption_ink} px"
            print(f"text-scaling-factor 2: the caption's letters {design_caption_ink} -> {grown} px high")
            assert app.text_of(box) == "7", f"the typed digit became {app.text_of(box)!r}"
            assert focused(app, box), "the product's box lost the focus"
            changed_box = extents(app, box)
            check_every_control_in_reach(app, "the drill at 200 %")

            box.queryComponent().grabFocus()
            gsettings("set", SCHEMA, KEY, "1.0")
            wait_for("the drill at its design's size", lambda: extents(app, box) == design_box)
            print("text-scaling-factor 1: the product's box stands where it stood")
            app.choose_menu("Exit")
            wait_for("the welcome screen again", lambda: app.find_all("label", "Version 2.0.0"))
        finally:
            stop([app.process])

        # Started with the key at 2: that size at once, as after the change.
        gsettings("set", SCHEMA, KEY, "2.0")
        app = App([copy])
        try:
            version = app.find("label", "Version 2.0.0")
            wait_for("the welcome screen at twice the size",
                     lambda: ink_height(work, extents(app, version)) >= 1.8 * design_ink)
            app.choose_menu("Start")
            box = app.find("text", "Product")
            wait_for("the product's box as after the change", lambda: extents(app, box)[2:] == changed_box[2:])
            print("started at 2: the drill as after the change")
        finally:
            stop([app.process])

        set_xft_dpi(192)
        gsettings("set", SCHEMA, KEY, "1.0")
        scaled = screen_of_welcome(work, copy, "xft.png")
        gsettings("set", SCHEMA, KEY, "2.0")
        both = screen_of_welcome(work, copy, "xft-and-key.png")
        differing = differing_pixels(scaled, both)
        assert differing == 0, f"with Xft.dpi 192 the key at 2 changed {differing} pixels"
        print("Xft.dpi 192 and the key at 2: the screen of Xft.dpi 192 alone")


if __name__ == "__main__":
    main()
