#!/usr/bin/env bash
# Builds the drill soak and runs it headless: 100,000 check cycles by default,
# half of them in test mode, with the real face pictures.
#
#   run-soak.sh [cycles] [build folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cycles=${1:-100000}
build=${2:-$top/build}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target soak_drill -j"$(nproc)"
QT_QPA_PLATFORM=offscreen "$build/bin/soak_drill" "$cycles"
