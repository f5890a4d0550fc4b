#!/usr/bin/env bash
# Refreshes the translation files in translations/ from the texts in the
# sources (Qt Linguist's lupdate): new texts come in unfinished, texts no
# longer used are dropped. Translate them with Qt Linguist or any editor.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh" qt6-l10n-tools
# Every language the program ships has its file there (src/CMakeLists.txt names them).
/usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations relative "$top/src" -ts "$top"/translations/numbrook_*.ts
