#!/usr/bin/env bash
# Builds Qt for WebAssembly once into its cache; about half an hour on two
# cores. See scripts/build-qt.sh and scripts/qt-wasm-options.sh.
exec bash "$(dirname "$0")/build-qt.sh" wasm "$@"
