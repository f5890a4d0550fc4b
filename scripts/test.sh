#!/usr/bin/env bash
# Builds the program and runs the whole test suite headless: first built with
# AddressSanitizer and UndefinedBehaviorSanitizer (the preset "asan"), then
# the Windows build under Wine where Qt for Windows is built, the page for web
# browsers in Chromium where Qt for WebAssembly is built, then the ordinary
# build, whose CTest summary closes the output. A failing run stops
# here, so its summary is the last one shown.
source "$(dirname "$0")/common.sh"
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

# The Windows program, cross-built in build-windows (the preset "windows") and
# tested under Wine, installer included. It needs Qt for Windows, which
# scripts/build-qt.sh windows builds once (about an hour); this script never
# builds it, and says so at the end when the Windows tests are skipped.
windows_note=""
if qt_windows=$(bash "$top/scripts/qt-cache-path.sh" windows --ready); then
    cmake --preset windows
    cmake --build --preset windows -j"$jobs"
    ctest --preset windows -j"$jobs"
else
    windows_note="Windows tests skipped: Qt for Windows is not built, or not with the current options, in $qt_windows (build it once with: bash scripts/build-qt.sh windows)"
fi

# The page for web browsers, built in build-wasm (the preset "wasm") inside
# the Debian 13 build root, and worked in Debian's Chromium. It needs Qt for
# WebAssembly, which scripts/build-qt.sh wasm builds once (about 50 minutes);
# this script never builds it, and says so at the end when the browser tests
# are skipped.
web_note=""
if qt_wasm=$(bash "$top/scripts/qt-cache-path.sh" wasm --ready); then
    bash "$top/scripts/build-web.sh"
    bash "$top/tests/web/page-after-configure.sh" "$top/build-wasm"
    bash "$top/tests/web/run-web-tests.sh" "$top/build-wasm"
else
    web_note="Browser tests skipped: Qt for WebAssembly is not built, or not with the current options, in $qt_wasm (build it once with: bash scripts/build-qt.sh wasm)"
fi

# The ordinary build, as scripts/run.sh builds it: the preset "default", in
# $build (build/ unless NUMBROOK_BUILD_DIR names another folder).
cmake --preset default -B "$build"
cmake --build "$build" -j"$jobs"
ctest --preset default --test-dir "$build" -j"$jobs"
[ -z "$windows_note" ] || echo "$windows_note"
[ -z "$web_note" ] || echo "$web_note"
