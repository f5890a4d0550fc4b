#!/usr/bin/env bash
# The page's folder holds the program's own page after a configure and a
# build, however often either runs: Qt's finalizer writes its sample page at
# every configure, and that page must never reach the folder a school
# publishes.
#   bash tests/web/page-after-configure.sh [build-wasm folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build-wasm}" && pwd)
page="$build/web/numbrook.html"

ours() {
    grep -q 'numbrook_entry' "$page" && grep -q 'id="speech"' "$page" && grep -q 'numbrook.webmanifest' "$page" &&
        ! grep -qi 'qtlogo' "$page" && [ -f "$build/web/service-worker.js" ]
}
check() {
    if ours; then echo "ok   $1"; else echo "FAIL $1: $page is not the program's page"; failed=1; fi
}
failed=0
cd "$top"
bash scripts/web-root.sh run cmake --preset wasm >/dev/null
check "the program's page after configuring again"
bash scripts/web-root.sh run cmake --preset wasm >/dev/null
bash scripts/web-root.sh run cmake --build --preset wasm >/dev/null
check "the program's page after configuring twice and building"
exit $failed
