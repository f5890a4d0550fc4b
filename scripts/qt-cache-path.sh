#!/usr/bin/env bash
# Prints the folder that holds (or will hold) Qt built by scripts/build-qt.sh
# for another platform: outside the repository, in the user's cache.
#
#   bash scripts/qt-cache-path.sh windows|wasm [--ready]
#
# With --ready it succeeds only if the cache is complete and current: it holds
# the file numbrook-complete, and that file names the options of
# scripts/qt-KIND-options.sh. A cache built another way counts as not built.
set -euo pipefail
kind=${1:?which Qt: windows or wasm}
source "$(dirname "$0")/qt-options.sh" "$kind"
prefix="${!qt_cache_variable:-${XDG_CACHE_HOME:-$HOME/.cache}/numbrook/$qt_cache_name}"
echo "$prefix"
if [ "${2:-}" = --ready ]; then
    grep -qxF "$(qt_stamp)" "$prefix/numbrook-complete" 2>/dev/null
fi
