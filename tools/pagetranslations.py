#!/usr/bin/env python3
"""Writes the page's own words in each language the program speaks, for
pagetexts.js: a JSON object that names each translation as its file does
("de", "pt_BR"), with the page's language tag and its writing direction as the
translation gives them, and the finished translations of the context WebPage.

    pagetranslations.py OUTPUT numbrook_de.ts numbrook_ar.ts ...
"""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def finished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
        return None
    return translation.text or None


def read(path):
    words = {"language": None, "direction": "LTR", "texts": {}}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = finished(message)
            if translation is None:
                continue
            if name == "WebPage":
                words["texts"][source] = translation
            elif name == "PageStart" and source == "en":
                words["language"] = translation
            elif name == "QGuiApplication" and source == "QT_LAYOUT_DIRECTION":
                words["direction"] = translation
    return words


def main():
    output, *files = sys.argv[1:]
    translations = {}
    for path in files:
        name = os.path.basename(path)[len("numbrook_"):-len(".ts")]
        words = read(path)
        words["language"] = words["language"] or name.replace("_", "-")
        translations[name] = words
    text = json.dumps(translations, ensure_ascii=False, sort_keys=True)
    # It stands inside a script element of the page.
    text = text.replace("</", "<\\/")
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
