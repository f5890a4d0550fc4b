#!/usr/bin/env bash
# Builds the page for web browsers into build-wasm/web: configures with the
# preset "wasm" and builds, both inside the Debian 13 build root
# (scripts/web-root.sh), against Qt for WebAssembly from
# scripts/build-qt.sh wasm, which must be built first.
#
#   bash scripts/build-web.sh       # then serve build-wasm/web
source "$(dirname "$0")/common.sh"
if ! qt_wasm=$(bash "$top/scripts/qt-cache-path.sh" wasm --ready); then
    echo "Qt for WebAssembly is not built yet in $qt_wasm: run bash scripts/build-qt.sh wasm (about 50 minutes)" >&2
    exit 1
fi
cd "$top"
bash scripts/web-root.sh run bash -c 'cmake --preset wasm && cmake --build --preset wasm -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"'
