#!/usr/bin/env bash
# Builds an optimised tree, then runs the benchmarks of the windows and drill
# steps and the start-up measurement. Figures and ratios go to standard output.
#
# usage: bench/run.sh [start-up runs]    (build dir: $NUMBROOK_BUILD_DIR, default build-bench)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh"
export NUMBROOK_BUILD_DIR="${NUMBROOK_BUILD_DIR:-$top/build-bench}"
cmake -S "$top" -B "$NUMBROOK_BUILD_DIR" -DCMAKE_BUILD_TYPE=Release
cmake --build "$NUMBROOK_BUILD_DIR" -j"$(nproc)" --target numbrook numbrook_floor numbrook_bench mapwatch beep_bench

echo "== Windows and drill steps (median of 10 repetitions)"
# On a screen of a common laptop's size, where every window's design fits:
# Qt's offscreen screen is 800 x 600 by default, smaller than the main window
# with the welcome screen or the drill, whose workspace then scrolls.
screen=$(mktemp -d)
trap 'rm -rf "$screen"' EXIT
echo '{"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,
  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' >"$screen/screen.json"
QT_QPA_PLATFORM="offscreen:configfile=$screen/screen.json" "$NUMBROOK_BUILD_DIR/bin/numbrook_bench" \
    --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
echo
echo "== The beep: Check Answer to the face painted and to the first sound (7 runs of 5 wrong answers)"
python3 "$top/bench/beep.py" "$NUMBROOK_BUILD_DIR/bin" 7 5
echo
echo "== Start-up to the main window, and peak memory"
bash "$top/bench/startup.sh" "${1:-15}"
