#!/usr/bin/env bash
# Builds the program and runs the whole test suite headless, twice: first
# built with AddressSanitizer and UndefinedBehaviorSanitizer (the preset
# "asan"), then the ordinary build, whose CTest summary closes the output.
# A failing sanitized run stops here, so its summary is the last one shown.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh"
jobs=$(nproc)
cd "$top"

# The sanitized suite leaves out the Wine test, which tests a cross-compiled
# program rather than this build, the fuzz round, whose fuzzers carry the
# sanitizers themselves, and the packaging tests, which test the package, not
# the code (CMakePresets.json, test preset "asan").
# It builds in build-asan, the preset's folder. Strict string checks stay off:
# under them the keyboard library of X (libxkbcommon-x11) trips ASan's strndup
# check with names that are length-bounded rather than NUL-terminated.
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

build="${NUMBROOK_BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBROOK_WERROR=ON
cmake --build "$build" -j"$jobs"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
