#!/usr/bin/env bash
# Builds the program as the test suite's ordinary build does (the CMake
# preset "default", in $build) and starts it from the build tree.
source "$(dirname "$0")/common.sh"
bash "$top/scripts/deps.sh"
cd "$top"
cmake --preset default -B "$build"
cmake --build "$build" -j"$(nproc)"
exec "$build/bin/numbrook" "$@"
