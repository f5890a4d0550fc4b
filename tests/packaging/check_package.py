#!/usr/bin/env python3
"""Checks the unpacked Debian package: what it depends on, the installed
layout, its desktop files, its manual page and copyright file, and that the
installed program starts headless.
Usage: check_package.py OUT-DIR (as left by build-package.sh)"""
import glob
import gzip
import os
import struct
import subprocess
import sys
import tempfile
import time

out = sys.argv[1]
root = os.path.join(out, "root")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


deb = glob.glob(os.path.join(out, "numbrook_*.deb"))[0]
depends = subprocess.run(["dpkg-deb", "--field", deb, "Depends"], capture_output=True, text=True,
                         check=True).stdout
names = {part.strip().split()[0] for part in depends.replace("|", ",").split(",") if part.strip()}
for needed in ("libqt6widgets6", "libqt6gui6", "libcanberra0", "fonts-liberation2", "libc6"):
    check(needed in names, f"the package depends on {needed} (Depends: {depends.strip()})")
check("libqt6multimedia6" not in names, f"the package does without Qt Multimedia (Depends: {depends.strip()})")
recommends = subprocess.run(["dpkg-deb", "--field", deb, "Recommends"], capture_output=True, text=True,
                            check=True).stdout
for wanted in ("libcanberra-pulse", "sound-theme-freedesktop"):
    check(wanted in recommends, f"the package recommends {wanted} (Recommends: {recommends.strip()})")

app = os.path.join(root, "usr/lib/numbrook")
launcher = os.path.join(root, "usr/bin/numbrook")
check(os.path.islink(launcher) and os.readlink(launcher) == "../lib/numbrook/numbrook",
      "usr/bin/numbrook is a relative link to the program")
check(os.access(os.path.join(app, "numbrook"), os.X_OK), "the program is in usr/lib/numbrook")
for name in ("license.txt", "gsmile.bmp", "bsmile.bmp", "gsmile@2x.bmp", "bsmile@2x.bmp", "beep.wav",
             "numbrook_beep.so"):
    check(os.path.isfile(os.path.join(app, name)), f"{name} sits beside the program")
with open(os.path.join(app, "agree.dat"), "rb") as agreement:
    check(agreement.read().split(b"\r\n")[0] == b"no", "the installed agreement file holds no acceptance")
# postinst writes the agreement file from the administrator's answer: were
# it in the package's list of files, dpkg would put "no" back at each upgrade.
listing = subprocess.run(["dpkg-deb", "--contents", deb], capture_output=True, text=True, check=True).stdout
check(" ./usr/lib/numbrook/agree.dat\n" not in listing,
      "the agreement file is the maintainer scripts', not in the package's list of files")

for size in (48, 64, 128, 256, 512):
    icon = os.path.join(root, f"usr/share/icons/hicolor/{size}x{size}/apps/numbrook.png")
    with open(icon, "rb") as png:
        header = png.read(24)
    check(header[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", header[16:24]) == (size, size),
          f"the {size}x{size} icon is a PNG of that size")

desktop = os.path.join(root, "usr/share/applications/example.corvanel.numbrook.desktop")
metainfo = os.path.join(root, "usr/share/metainfo/example.corvanel.numbrook.metainfo.xml")
check(subprocess.run(["desktop-file-validate", desktop]).returncode == 0, "the desktop entry is valid")
check(subprocess.run(["appstreamcli", "validate", "--no-net", metainfo]).returncode == 0,
      "the metainfo is valid")

# The manual page names every file in the program's folder, the user's own
# agreement file and the debconf question.
with gzip.open(os.path.join(root, "usr/share/man/man1/numbrook.1.gz"), "rt") as page:
    manual = page.read()
for name in sorted(os.listdir(app)) + ["$XDG_DATA_HOME/numbrook/agree.dat", "numbrook/accept-terms"]:
    check(name in manual, f"the manual page names {name}")


def paragraphs(text):
    """The fields of each paragraph of a Debian control-style file, a field's
    lines joined by newlines."""
    result = []
    for block in text.strip("\n").split("\n\n"):
        fields = {}
        for line in block.split("\n"):
            if line.startswith((" ", "\t")):
                fields[name] += "\n" + line
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        result.append(fields)
    return result


# The copyright file in Debian's machine-readable format: a header, then
# paragraphs of files, each with its copyright and a licence that it gives
# whole or that a paragraph of its own does.
with open(os.path.join(root, "usr/share/doc/numbrook/copyright"), encoding="utf-8") as copyright_file:
    header, *rest = paragraphs(copyright_file.read())
check(header.get("Format") == "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
      "the copyright file names the machine-readable format")
files = [paragraph for paragraph in rest if "Files" in paragraph]
licences = {paragraph["License"].split("\n")[0]: paragraph["License"] for paragraph in rest if "Files" not in paragraph}
check(files and files[0]["Files"] == "*", "the copyright file's first files paragraph covers every file")
for paragraph in files:
    check(paragraph.get("Copyright"), f"the files {paragraph['Files']} have a copyright")
    licence = paragraph.get("License", "")
    check("\n" in licence or licence in licences, f"the licence {licence!r} of {paragraph['Files']} is given")
for name, text in licences.items():
    check("\n" in text, f"the licence {name!r} has its text")
with open(os.path.join(app, "license.txt"), encoding="utf-8") as terms:
    terms_lines = [line.strip() for line in terms if line.strip()]
own = [line.strip() for line in licences.get("Numbrook", "").split("\n")[1:] if line.strip() != "."]
check(own == terms_lines, "the program's own licence is the terms text it shows, whole")

# The installed program starts without a display and shows its first window;
# a missing library or plugin ends it at once.
with tempfile.TemporaryDirectory() as home:
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
    program = subprocess.Popen([launcher], env=env, stderr=subprocess.PIPE, text=True)
    time.sleep(3)
    running = program.poll() is None
    program.terminate()
    _, errors = program.communicate(timeout=10)
    check(running, f"the installed program keeps running after its start ({errors.strip()})")
    check("cannot" not in errors.lower() and "not found" not in errors.lower(),
          f"the installed program starts without complaint ({errors.strip()})")

if failures:
    sys.exit(1)
print("1 passed, 0 failed")
