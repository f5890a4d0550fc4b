#!/usr/bin/env bash
# Debian's own checks of the package: lintian fails it on any error or
# warning. Informational and pedantic tags are shown and let pass; the
# package carries no overrides.
# Usage: lintian.sh OUT-DIR (as left by build-package.sh)
set -euo pipefail
debs=("$1"/numbrook_*.deb)
lintian --fail-on error,warning --display-info --pedantic "${debs[0]}" || {
    echo "0 passed, 1 failed"
    exit 1
}
echo "1 passed, 0 failed"
