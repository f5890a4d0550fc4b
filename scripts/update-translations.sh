#!/usr/bin/env bash
# Refreshes the translation files in translations/ from the texts in the
# sources (Qt Linguist's lupdate, through the build's update_translations
# target): new texts come in unfinished, texts no longer used are dropped.
# Translate them with Qt Linguist or any editor.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh"
build="${NUMBROOK_BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target update_translations
