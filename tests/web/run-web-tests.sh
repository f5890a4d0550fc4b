#!/usr/bin/env bash
# Runs Numbrook's page in Debian's Chromium, headless, driven by puppeteer-core
# from the npm registry (tests/web/package-lock.json), against the page built
# by the preset "wasm" and served from 127.0.0.1.
#   bash tests/web/run-web-tests.sh [build-wasm folder] [folder for screenshots]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$top/build-wasm}" && pwd)
shots="${2:-$build/web-tests}"
bash "$top/scripts/deps.sh" chromium
# The web servers a school runs, which send the page's precompressed copies.
bash "$top/scripts/deps.sh" nginx-light libnginx-mod-http-brotli-static apache2
# Node.js's own npm where it has one (as from NodeSource); Debian's otherwise.
command -v npm >/dev/null || bash "$top/scripts/deps.sh" nodejs npm
(cd "$here" && npm ci --no-audit --no-fund --loglevel=error)

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$build/web" "$port" >"$build/web-server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/numbrook.html')" 2>/dev/null && break
    sleep 0.2
done
node "$here/web_drill.mjs" "http://127.0.0.1:$port/numbrook.html" "$top/data" "$shots" "$build/web"
# Orca reading Chromium on a desktop of its own, as a blind child hears the page.
bash "$top/scripts/deps.sh" orca xvfb openbox xdotool dbus at-spi2-core
/usr/bin/python3 "$here/orca_chromium.py" "http://127.0.0.1:$port/numbrook.html"
