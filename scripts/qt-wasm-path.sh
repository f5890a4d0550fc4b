#!/usr/bin/env bash
# Prints the cache folder of Qt for WebAssembly; with --ready, succeeds only
# if it is complete and current. See scripts/qt-cache-path.sh.
exec bash "$(dirname "$0")/qt-cache-path.sh" wasm "$@"
