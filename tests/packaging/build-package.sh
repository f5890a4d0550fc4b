#!/usr/bin/env bash
# Builds the Debian package from a build tree and installs it into a scratch
# root (unpacked and configured, the question on the terms left unanswered),
# as the package tests that follow expect: OUT/numbrook_*.deb, OUT/root.
# Usage: build-package.sh BUILD-DIR OUT-DIR
set -euo pipefail
build=$1
out=$2
if [ -d "$out" ]; then
    chmod -R u+w "$out"
    rm -rf "$out"
fi
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
rm -rf "$out/_CPack_Packages"
debs=("$out"/numbrook_*.deb)
dpkg-deb --info "${debs[0]}"
dpkg -x "${debs[0]}" "$out/root"
bash "$(dirname "$0")/configure-package.sh" "${debs[0]}" "$out/root"
# An install prefix that the user cannot write, as under /usr.
chmod -R a-w "$out/root"
