#!/usr/bin/env bash
# Prints the folder that holds (or will hold) Qt built by scripts/build-qt.sh
# for another platform: outside the repository, in the user's cache
# (~/.cache/numbrook/qt6-mingw64 and qt6-wasm; NUMBROOK_QT_WINDOWS and
# NUMBROOK_QT_WASM move them).
#
#   bash scripts/qt-cache-path.sh windows|wasm [--ready]
#
# With --ready it succeeds only if the cache is complete and current: it holds
# the file numbrook-complete, and that file names the options of
# scripts/qt-options.sh. A cache built another way counts as not built.
source "$(dirname "$0")/common.sh"
kind=${1:?which Qt: windows or wasm}
source "$top/scripts/qt-options.sh" "$kind"
echo "$qt_prefix"
if [ "${2:-}" = --ready ]; then
    qt_ready
fi
