#!/usr/bin/env python3
"""Writes a pseudo-translation of a Qt Linguist file: every text bracketed,
its letters accented and padded to about 40 % longer, placeholders (%1) and
access keys (&) kept. A window shown in it reveals any text that does not go
through the translation system (it stays plain English) and any caption
without room for a longer language.
Usage: pseudo_translate.py SOURCE.ts PSEUDO.ts"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "AEIOUYCNaeiouycnsz",
    "ÀÉÎÕÜÝÇÑàéîõüýçñšž")


def pseudo(text):
    if text == "QT_LAYOUT_DIRECTION":
        return "LTR"
    # Placeholders (%1, and %n for a count) and access keys stay as they are;
    # the rest is accented.
    parts = re.split(r"(%\d+|%n|&.)", text)
    body = "".join(p if re.fullmatch(r"%\d+|%n|&.", p) else p.translate(ACCENTED) for p in parts)
    padding = "~" * max(1, round(len(text) * 0.4))
    return f"[{body}{padding}]"


def main():
    source, target = sys.argv[1], sys.argv[2]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_XA")
    for message in root.iter("message"):
        text = message.findtext("source")
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            # A text that holds a count: English's two forms, one and many.
            for form in list(translation):
                translation.remove(form)
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
