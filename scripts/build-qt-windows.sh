#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (mingw-w64) once into its cache; about an hour
# on two cores. See scripts/build-qt.sh and scripts/qt-windows-options.sh.
exec bash "$(dirname "$0")/build-qt.sh" windows "$@"
