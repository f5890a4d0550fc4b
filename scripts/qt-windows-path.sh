#!/usr/bin/env bash
# Prints the folder that holds (or will hold) Qt built for Windows by
# scripts/build-qt-windows.sh: outside the repository, in the user's cache.
#
#   bash scripts/qt-windows-path.sh --ready   # succeeds only if the cache is
#                                             # complete and current
#
# A cache is complete once it holds the file numbrook-complete, and current
# if that file names the options of scripts/qt-windows-options.sh: a cache
# built another way counts as not built.
set -euo pipefail
prefix="${NUMBROOK_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/numbrook/qt6-mingw64}"
echo "$prefix"
if [ "${1:-}" = --ready ]; then
    source "$(dirname "$0")/qt-windows-options.sh"
    grep -qxF "$(qt_windows_stamp)" "$prefix/numbrook-complete" 2>/dev/null
fi
