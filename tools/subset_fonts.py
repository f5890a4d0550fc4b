#!/usr/bin/env python3
"""Cuts the fonts a browser page needs down to the characters it can show.

    subset_fonts.py OUT_DIR QT_TS_DIR --font=SCRIPT/NAME=FILE[#FAMILY]... --qt-context=NAME... TS_FILE...

A page can use no font of the system's, so the program carries its own: the
Liberation fonts, which share the design fonts' metrics, and the Noto fonts
for Arabic and Chinese. Whole, the Chinese ones alone are tens of megabytes;
cut down to the program's texts in every language (the TS files), Qt's own
texts that the program shows (those of the --qt-context classes, from
QT_TS_DIR: the standard buttons, edit menus, key names), printable ASCII, Latin-1 and the digits of the scripts a child
may type, they are a few hundred kilobytes.

Each --font names a cut-down file SCRIPT/NAME, made in OUT_DIR from the
system's font FILE under /usr/share/fonts, or from its FAMILY where FILE is
a collection; the list is the build's (src/web/CMakeLists.txt).
Each SCRIPT folder holds the fonts of one script.

OUT_DIR/scripts.txt says which of those folders each language draws its
texts from, one line for each: the language's name for the page (the
translation of "en" in PageStart, as the page tells the browser), then
the folders. A character counts for the first folder, in the order of the
--font list, whose fonts have it. The page registers those fonts before its
first window shows, and the others after (src/web/fonts.cpp).
"""
import argparse
import pathlib
import unicodedata
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FONT_ROOT = pathlib.Path("/usr/share/fonts")

DIGIT_ZEROS = [0x30, 0x660, 0x6F0, 0x966, 0x9E6, 0xE50, 0xFF10]

# The shaping features that text laid out in a line uses, Arabic's joining
# forms among them (HarfBuzz's defaults, as fontTools lists them), less the
# vertical ones: Qt lays out no vertical text. Stylistic sets, swashes and
# the "access all alternates" feature would each keep glyphs that nothing
# draws.
VERTICAL_FEATURES = {"vert", "vrt2", "vkrn", "vpal", "valt", "vhal", "vchw", "vjmo"}


def texts_of(ts_file, contexts=None, tags=("source", "translation", "numerusform")):
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        if contexts is not None and context.findtext("name") not in contexts:
            continue
        for message in context.iter("message"):
            for tag in tags:
                for element in message.iter(tag):
                    yield element.text or ""


def page_language(ts_file):
    """The language's name for the page: its translation of "en" in PageStart."""
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        if context.findtext("name") != "PageStart":
            continue
        for message in context.iter("message"):
            if message.findtext("source") == "en" and message.findtext("translation"):
                return message.findtext("translation")
    return "en"


def typed_digits():
    """The digits a child may type, in each script's own form."""
    return {chr(zero + d) for zero in DIGIT_ZEROS for d in range(10)}


def always_shown():
    """What any language may show besides its texts."""
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    return chars | set("\u2068\u2069\u200f\u200e\u00d7\u2026")  # isolates, marks, times, ellipsis


def shown_characters(qt_ts_dir, qt_contexts, ts_files):
    """Every character the program and Qt can show, in every language."""
    chars = always_shown()
    for ts_file in ts_files:
        for text in texts_of(ts_file):
            chars |= set(text)
    for ts_file in sorted(pathlib.Path(qt_ts_dir).glob("*.ts")):
        for text in texts_of(ts_file, qt_contexts):
            chars |= set(text)
    return "".join(sorted(chars))


def characters_by_language(qt_ts_dir, qt_contexts, ts_files):
    """Each language's page name with the characters it shows: its own and Qt's
    texts (numbrook_LANG.ts with qtbase_LANG.ts), and for English, the
    source texts of both."""
    english = always_shown()
    languages = {}
    for ts_file in ts_files:
        ts_file = pathlib.Path(ts_file)
        chars = always_shown()
        for text in texts_of(ts_file):
            chars |= set(text)
        english |= {c for text in texts_of(ts_file, tags=("source",)) for c in text}
        qt_ts = pathlib.Path(qt_ts_dir) / ts_file.name.replace("numbrook_", "qtbase_", 1)
        if qt_ts.exists():
            for text in texts_of(qt_ts, qt_contexts):
                chars |= set(text)
            english |= {c for text in texts_of(qt_ts, qt_contexts, ("source",)) for c in text}
        language = page_language(ts_file)
        languages[language] = languages.get(language, set()) | chars
    languages["en"] = languages.get("en", set()) | english
    return languages


def scripts_by_language(languages, fonts):
    """Each language's script folders, from (SCRIPT/NAME, font) in the build's
    order: for each character, the first folder whose fonts have it."""
    scripts = []
    covered = {}
    for name, font in fonts:
        script = name.partition("/")[0]
        if script not in covered:
            scripts.append(script)
            covered[script] = set()
        covered[script] |= {chr(code) for code in font.getBestCmap()}
    lines = []
    for language, chars in sorted(languages.items()):
        used = set()
        for c in drawn(chars):
            first = next((script for script in scripts if c in covered[script]), None)
            if first is not None:
                used.add(first)
        lines.append(" ".join([language] + [script for script in scripts if script in used]))
    return "\n".join(lines) + "\n"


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


def drawn(text):
    """The characters of text that a font must have a glyph for: not the
    marks and isolates that steer the layout, nor line breaks."""
    return {c for c in text if unicodedata.category(c) not in ("Cc", "Cf", "Zl", "Zp")}


def missing_glyphs(text, fonts):
    """The characters of text that none of fonts has."""
    covered = set()
    for font in fonts:
        covered |= {chr(code) for code in font.getBestCmap()}
    return sorted(drawn(text) - covered)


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
    parser.add_argument("--qt-context", dest="qt_contexts", action="append", required=True)
    parser.add_argument("ts_files", nargs="*")
    args = parser.parse_intermixed_args()
    out_dir = args.out_dir
    shown = shown_characters(args.qt_ts_dir, set(args.qt_contexts), args.ts_files)
    text = "".join(sorted(set(shown) | typed_digits()))
    out_dir.mkdir(parents=True, exist_ok=True)
    made = []
    for file, family, name in args.fonts:
        options = subset.Options()
        options.layout_features = [f for f in options.layout_features if f not in VERTICAL_FEATURES]
        if family is not None:
            # A family of a collection (the Chinese fonts) keeps in "locl"
            # the forms of the collection's other languages (Japanese,
            # Korean, Traditional Chinese), which Simplified Chinese never
            # asks for.
            options.layout_features.remove("locl")
            # Outlines without shared subroutines: here no larger, and
            # they compress better on the way to the browser.
            options.desubroutinize = True
        options.name_IDs = ["*"]
        options.hinting = False
        options.notdef_outline = True
        options.drop_tables += ["FFTM"]  # a font tool's own timestamps
        font = load(find(file), family)
        # The font's own date stays: the same fonts give the same files.
        font.recalcTimestamp = False
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        (out_dir / name).parent.mkdir(parents=True, exist_ok=True)
        font.save(out_dir / name)
        made.append((name, font))
    # A text with a character that no font has would be drawn with a box.
    # (A script's digits that none has are left to the browser's box, as the
    # typed text they are.)
    missing = missing_glyphs(shown, [font for _, font in made])
    if missing:
        raise SystemExit("No font has a glyph for " + ", ".join(f"U+{ord(c):04X}" for c in missing))
    languages = characters_by_language(args.qt_ts_dir, set(args.qt_contexts), args.ts_files)
    (out_dir / "scripts.txt").write_text(scripts_by_language(languages, made), encoding="utf-8")


if __name__ == "__main__":
    main()
