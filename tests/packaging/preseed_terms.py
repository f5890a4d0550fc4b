#!/usr/bin/env python3
"""The terms accepted once for every user, as an administrator does for an
unattended install: the package installed with its debconf question
preseeded. With "boolean true", an ordinary user's first start goes straight
to the main window; with "boolean false", or with a value a boolean does not
take ("maybe"), the user meets the terms. A line written for the earlier
packages, which asked by the choices "no" and "yes", still counts.
Run as root, it installs the package once for each answer and then drops to
the unprivileged user "nobody" to start the program, as first_run.py does.
Usage: preseed_terms.py OUT-DIR (as left by build-package.sh)"""
import glob
import os
import shutil
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "a11y"))
from atspi_session import App, desktop, wait_for  # noqa: E402
from ordinary_user import rerun_as_ordinary_user  # noqa: E402

# The preseeded answer (the type and value of a debconf-set-selections
# line), and whether the first start shows the terms.
CASES = [("boolean true", False), ("boolean false", True), ("boolean maybe", True),
         ("select yes", False), ("select no", True)]


def root_of(out, answer):
    return os.path.join(out, "preseeded", answer.replace(" ", "-"), "root")


def install(out, answer):
    """The unpacked package, configured with ANSWER preseeded, in
    OUT/preseeded/TYPE-VALUE/root, read-only as under /usr."""
    root = root_of(out, answer)
    shutil.copytree(os.path.join(out, "root"), root, symlinks=True)
    subprocess.run(["chmod", "-R", "u+w", root], check=True)
    deb = glob.glob(os.path.join(out, "numbrook_*.deb"))[0]
    subprocess.run(["bash", os.path.join(here, "configure-package.sh"), deb, root, answer], check=True)
    subprocess.run(["chmod", "-R", "a-w", root], check=True)


def first_window_of(app):
    if app.find_all("push button", "Next >"):
        return "the terms"
    if app.find_all("menu item", "Start"):
        return "the main window"
    return None


def main():
    out = os.path.abspath(sys.argv[1])
    if os.geteuid() == 0:
        preseeded = os.path.join(out, "preseeded")
        if os.path.exists(preseeded):
            subprocess.run(["chmod", "-R", "u+w", preseeded], check=True)
            shutil.rmtree(preseeded)
        for answer, _ in CASES:
            install(out, answer)
        rerun_as_ordinary_user(__file__, out, ["preseeded"])

    failures = 0
    with desktop():
        for answer, terms_expected in CASES:
            root = root_of(out, answer)
            with open(os.path.join(root, "usr/lib/numbrook/agree.dat"), "rb") as agreement:
                recorded = agreement.read()
            app = App([os.path.join(root, "usr/bin/numbrook")])
            try:
                first_window = wait_for("the first window", lambda: first_window_of(app))
            finally:
                app.close()
            shown = first_window == "the terms"
            ok = shown == terms_expected
            failures += not ok
            print(f"{'ok' if ok else 'FAIL'}: preseeded {answer!r}: agree.dat holds {recorded!r}; "
                  f"the first start shows {first_window}")
    print(f"{len(CASES) - failures} passed, {failures} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
