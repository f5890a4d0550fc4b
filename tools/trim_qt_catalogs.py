#!/usr/bin/env python3
"""Cuts Qt's own translation catalogs down to the texts the program can show.

    trim_qt_catalogs.py LCONVERT OUT_DIR TEXTS_DIR --context=NAME... QM_FILE...

Qt's qtbase_<language>.qm holds every text of every Qt class: file dialogs,
printing, network errors, page sizes. The program shows a few of those
classes (message boxes and their buttons, the context menus of its boxes and
scroll bars, a child window's system menu, key names), and builds the
catalogs into itself, the page included. Each QM_FILE is read back into text
with Qt's lconvert and kept whole in TEXTS_DIR, under its name with .ts;
every context but the named ones is dropped, and the rest is compiled again
into OUT_DIR under the same name. The page's fonts are cut to the same
contexts of the texts in TEXTS_DIR (tools/subset_fonts.py), so a text that
stays here is a text they can draw.
"""
import argparse
import pathlib
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree


def trim(ts_text, contexts):
    """The catalog ts_text (a TS file's XML) with only the named contexts."""
    root = ElementTree.fromstring(ts_text)
    for context in list(root.iter("context")):
        if context.findtext("name") not in contexts:
            root.remove(context)
    return ElementTree.tostring(root, encoding="unicode")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lconvert")
    parser.add_argument("out_dir", type=pathlib.Path)
    parser.add_argument("texts_dir", type=pathlib.Path)
    parser.add_argument("--context", dest="contexts", action="append", required=True)
    parser.add_argument("qm_files", nargs="+", type=pathlib.Path)
    args = parser.parse_intermixed_args()
    args.out_dir.mkdir(parents=True, exist_ok=True)
    args.texts_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        trimmed = pathlib.Path(scratch, "trimmed.ts")
        for qm_file in args.qm_files:
            whole = args.texts_dir / qm_file.with_suffix(".ts").name
            subprocess.run([args.lconvert, "-i", qm_file, "-o", whole], check=True)
            trimmed.write_text(
                '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                + trim(whole.read_text(encoding="utf-8"), set(args.contexts)),
                encoding="utf-8",
            )
            subprocess.run([args.lconvert, "-i", trimmed, "-o", args.out_dir / qm_file.name], check=True)


if __name__ == "__main__":
    main()
