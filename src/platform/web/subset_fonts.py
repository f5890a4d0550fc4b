#!/usr/bin/env python3
"""Cuts the fonts a browser page needs down to the characters it can show.

    subset_fonts.py OUT_DIR QT_TS_DIR --font=NAME=FILE[#FAMILY]... TS_FILE...

A page can use no font of the system's, so the program carries its own: the
Liberation fonts, which share the design fonts' metrics, and the Noto fonts
for Arabic and Chinese. Whole, the Chinese ones alone are tens of megabytes;
cut down to the program's texts in every language (the TS files), Qt's own
texts that the program shows (the standard buttons and edit menus, from
QT_TS_DIR), printable ASCII, Latin-1 and the digits of the scripts a child
may type, they are a few hundred kilobytes.

Each --font names a cut-down file NAME, made in OUT_DIR from the system's
font FILE under /usr/share/fonts, or from its FAMILY where FILE is a
collection; the list is the build's (src/platform/web/CMakeLists.txt).
"""
import argparse
import pathlib
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FONT_ROOT = pathlib.Path("/usr/share/fonts")

# Qt's own texts that the program's windows show.
QT_CONTEXTS = {"QPlatformTheme", "QMessageBox", "QDialogButtonBox", "QLineEdit", "QWidgetTextControl"}

DIGIT_ZEROS = [0x30, 0x660, 0x6F0, 0x966, 0x9E6, 0xE50, 0xFF10]


def texts_of(ts_file, contexts=None):
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        if contexts is not None and context.findtext("name") not in contexts:
            continue
        for message in context.iter("message"):
            for tag in ("source", "translation", "numerusform"):
                for element in message.iter(tag):
                    yield element.text or ""


def characters(qt_ts_dir, ts_files):
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    chars |= {chr(zero + d) for zero in DIGIT_ZEROS for d in range(10)}
    chars |= set("\u2068\u2069\u200f\u200e\u00d7\u2026")  # isolates, marks, times, ellipsis
    for ts_file in ts_files:
        for text in texts_of(ts_file):
            chars |= set(text)
    for ts_file in sorted(pathlib.Path(qt_ts_dir).glob("*.ts")):
        for text in texts_of(ts_file, QT_CONTEXTS):
            chars |= set(text)
    return "".join(sorted(chars))


def find(file):
    """The font file where this Debian keeps it: Debian 13's Liberation 2
    fonts sit in truetype/liberation, Debian 12's in truetype/liberation2."""
    path = FONT_ROOT / file
    if path.exists():
        return path
    found = sorted(FONT_ROOT.rglob(path.name))
    if not found:
        raise SystemExit(f"{path.name} is not installed under {FONT_ROOT}")
    return found[0]


def load(path, family):
    if family is None:
        return TTFont(path)
    for font in TTCollection(path).fonts:
        if font["name"].getDebugName(1) == family:
            return font
    raise SystemExit(f"{path} holds no {family}")


def font_entry(argument):
    """NAME=FILE[#FAMILY] as (FILE, FAMILY or None, NAME)."""
    name, equals, source = argument.partition("=")
    file, _, family = source.partition("#")
    if not equals or not name or not file:
        raise argparse.ArgumentTypeError(f"{argument!r} is not NAME=FILE[#FAMILY]")
    return file, family or None, name


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out_dir", type=pathlib.Path)
    parser.add_argument("qt_ts_dir")
    parser.add_argument("--font", dest="fonts", type=font_entry, action="append", required=True)
    parser.add_argument("ts_files", nargs="*")
    args = parser.parse_intermixed_args()
    out_dir = args.out_dir
    text = characters(args.qt_ts_dir, args.ts_files)
    out_dir.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]  # Arabic joins through its shaping features
    options.name_IDs = ["*"]
    options.hinting = False
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a font tool's own timestamps
    for file, family, name in args.fonts:
        font = load(find(file), family)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        font.save(out_dir / name)


if __name__ == "__main__":
    main()
