#!/usr/bin/env bash
# Cross-compiles the Windows system access layer with its test program and
# runs it under Wine in a throwaway prefix. Prints the test's own lines and
# exits with its status. Usage: run-wine-tests.sh [folder for the .exe files]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

# Install the cross compiler and Wine when missing. wine64 alone is enough:
# the test programs are 64-bit, so no i386 architecture is needed.
bash "$top/scripts/deps.sh" g++-mingw-w64-x86-64-win32 wine wine64

work=$(mktemp -d "${TMPDIR:-/tmp}/numbrook-wine.XXXXXX")
build="${1:-$work/build}"
mkdir -p "$build" "$work/home"

export WINEPREFIX="$work/prefix" HOME="$work/home" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

cxx=x86_64-w64-mingw32-g++
flags=(-std=c++20 -static -O1 -Wall -Wextra -I"$top/src")
"$cxx" "${flags[@]}" "$here/registry_test_main.cpp" "$top/src/platform/windows/systemaccess.cpp" \
    -o "$build/registry_test.exe" &
test_build=$!
"$cxx" "${flags[@]}" "$here/marker_main.cpp" -o "$build/marker.exe" &
marker_build=$!
wait "$test_build"
wait "$marker_build"

# The first run makes the prefix; the test seeds and clears its registry
# values itself. Wine's own chatter goes to a log shown only on failure.
status=0
timeout 180 wine "$build/registry_test.exe" >"$work/out.txt" 2>"$work/wine.log" || status=$?
tr -d '\r' <"$work/out.txt"
if [ "$status" -ne 0 ]; then
    echo "registry_test.exe exited with status $status; Wine's messages:" >&2
    tr -d '\r' <"$work/wine.log" >&2
fi
exit "$status"
