#!/usr/bin/env python3
"""Writes an apt sources list with a deb-src entry for every Debian mirror and
suite that the machine's own apt sources name (deb822 .sources files and
one-line .list files alike), so that scripts/build-qt.sh can fetch Debian's
source packages through a private apt configuration and leave the machine's
own untouched.

Usage: deb-src-list.py FILE"""
import glob, re, sys
lines = []
for path in glob.glob("/etc/apt/sources.list.d/*.sources"):
    for stanza in open(path).read().split("\n\n"):
        fields = dict(re.findall(r"^([A-Za-z-]+):\s*(.*)$", stanza, re.M))
        if "deb" not in fields.get("Types", "").split() or fields.get("Enabled", "yes") == "no":
            continue
        signed = fields.get("Signed-By", "")
        opts = f" [signed-by={signed}]" if signed.startswith("/") else ""
        for uri in fields.get("URIs", "").split():
            for suite in fields.get("Suites", "").split():
                lines.append(f"deb-src{opts} {uri} {suite} {fields.get('Components', 'main')}")
for path in ["/etc/apt/sources.list"] + glob.glob("/etc/apt/sources.list.d/*.list"):
    try:
        text = open(path).read()
    except OSError:
        continue
    for line in text.splitlines():
        if line.startswith("deb ") and "debian" in line:
            lines.append("deb-src" + line[3:])
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
