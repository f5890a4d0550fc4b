#!/usr/bin/env python3
"""Cuts the fonts a browser page needs down to the characters it can show.

    subset_fonts.py OUT_DIR QT_TS_DIR TS_FILE...

A page can use no font of the system's, so the program carries its own: the
Liberation fonts, which share the design fonts' metrics, and the Noto fonts
for Arabic and Chinese. Whole, the Chinese ones alone are tens of megabytes;
cut down to the program's texts in every language (the TS files), Qt's own
texts that the program shows (the standard buttons and edit menus, from
QT_TS_DIR), printable ASCII, Latin-1 and the digits of the scripts a child
may type, they are a few hundred kilobytes.
"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# (file, family inside it, name of the cut-down file)
FONTS = [
    ("truetype/liberation2/LiberationSans-Regular.ttf", None, "LiberationSans-Regular.ttf"),
    ("truetype/liberation2/LiberationSans-Bold.ttf", None, "LiberationSans-Bold.ttf"),
    ("truetype/liberation2/LiberationSerif-Regular.ttf", None, "LiberationSerif-Regular.ttf"),
    ("truetype/liberation2/LiberationSerif-Bold.ttf", None, "LiberationSerif-Bold.ttf"),
    ("truetype/liberation2/LiberationSerif-BoldItalic.ttf", None, "LiberationSerif-BoldItalic.ttf"),
    ("truetype/noto/NotoSansArabicUI-Regular.ttf", None, "NotoSansArabicUI-Regular.ttf"),
    ("truetype/noto/NotoSansArabicUI-Bold.ttf", None, "NotoSansArabicUI-Bold.ttf"),
    ("truetype/noto/NotoNaskhArabicUI-Regular.ttf", None, "NotoNaskhArabicUI-Regular.ttf"),
    ("truetype/noto/NotoNaskhArabicUI-Bold.ttf", None, "NotoNaskhArabicUI-Bold.ttf"),
    ("opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC", "NotoSansCJKSC-Regular.otf"),
    ("opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK SC", "NotoSansCJKSC-Bold.otf"),
    ("opentype/noto/NotoSerifCJK-Regular.ttc", "Noto Serif CJK SC", "NotoSerifCJKSC-Regular.otf"),
    ("opentype/noto/NotoSerifCJK-Bold.ttc", "Noto Serif CJK SC", "NotoSerifCJKSC-Bold.otf"),
]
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


def main():
    out_dir = pathlib.Path(sys.argv[1])
    text = characters(sys.argv[2], sys.argv[3:])
    out_dir.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]  # Arabic joins through its shaping features
    options.name_IDs = ["*"]
    options.hinting = False
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a font tool's own timestamps
    for file, family, name in FONTS:
        font = load(find(file), family)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        font.save(out_dir / name)


if __name__ == "__main__":
    main()
