#!/usr/bin/env python3
"""Writes an apt sources list with a deb-src entry for every mirror, suite and
component that the machine's own apt sources name, as apt itself reads them
(apt-get indextargets, whatever the format of the files), so that
scripts/build-qt.sh can fetch Debian's source packages through a private apt
configuration and leave the machine's own untouched. The entries are checked
with the keys apt trusts (Debian's archive keyring among them).

Usage: deb-src-list.py FILE"""
import subprocess, sys
targets = subprocess.run(["apt-get", "indextargets", "--format", "deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)",
                          "Created-By: Packages"], check=True, capture_output=True, text=True).stdout
lines = sorted(set(targets.splitlines()))
if not lines:
    sys.exit("apt names no package sources on this machine")
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
