"""Runs a package test as an ordinary user. Run as root, a test calls
rerun_as_ordinary_user() and drops to the unprivileged user "nobody" (root
could write anywhere); run as anyone else, it goes on as it is."""
import os
import shutil
import subprocess
import sys
import tempfile

NOBODY = 65534
TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def rerun_as_ordinary_user(script, out, folders):
    """Runs SCRIPT again as nobody, with a fresh home, on copies that nobody
    can read wherever the build tree lives: OUT's FOLDERS (installed trees,
    still root's and read-only) and the package and accessibility test
    scripts. Ends this process with the run's exit status."""
    with tempfile.TemporaryDirectory(prefix="numbrook-user-") as scratch:
        os.chmod(scratch, 0o755)
        for folder in folders:
            shutil.copytree(os.path.join(out, folder), os.path.join(scratch, "out", folder), symlinks=True)
        for folder in ("packaging", "a11y"):
            shutil.copytree(os.path.join(TESTS, folder), os.path.join(scratch, "tests", folder),
                            ignore=shutil.ignore_patterns("__pycache__"))
        home = os.path.join(scratch, "home")
        os.mkdir(home, 0o700)
        os.chown(home, NOBODY, NOBODY)
        env = {"PATH": "/usr/bin:/bin", "HOME": home, "LANG": "C.UTF-8"}
        copy = os.path.join(scratch, "tests", "packaging", os.path.basename(script))
        result = subprocess.run(["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                                 sys.executable, copy, os.path.join(scratch, "out")], env=env)
        # The copies are read-only; make them removable again.
        for folder, _, _ in os.walk(os.path.join(scratch, "out")):
            os.chmod(folder, 0o755)
        sys.exit(result.returncode)
