#!/usr/bin/env bash
# Prints the folder that holds (or will hold) Qt built for Windows by
# scripts/build-qt-windows.sh: outside the repository, in the user's cache.
echo "${NUMBROOK_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/numbrook/qt6-mingw64}"
