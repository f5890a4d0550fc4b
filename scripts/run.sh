#!/usr/bin/env bash
# Builds the program and starts it from the build tree.
source "$(dirname "$0")/common.sh"
bash "$top/scripts/deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
exec "$build/bin/numbrook" "$@"
