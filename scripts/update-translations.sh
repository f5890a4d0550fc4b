#!/usr/bin/env bash
# Refreshes the translation files in translations/ from the texts in the
# sources (Qt Linguist's lupdate, through the build's update_translations
# target): new texts come in unfinished, texts no longer used are dropped.
# Translate them with Qt Linguist or any editor.
source "$(dirname "$0")/common.sh"
bash "$top/scripts/deps.sh"
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target update_translations
