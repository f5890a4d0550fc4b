#!/usr/bin/env bash
# Builds Qt once for another platform, from Debian's own source package of
# the Qt its build uses, into a cache folder outside the repository: for
# Windows the Qt of this machine's Debian, for WebAssembly Debian 13's, built
# inside the Debian 13 root of scripts/web-root.sh. Later runs find the
# finished cache and return at once.
#
#   bash scripts/build-qt.sh windows|wasm    # prints the cache folder at the end
#
# scripts/qt-KIND-options.sh says how each kind is built, and
# scripts/qt-cache-path.sh where its cache is and whether it is complete. A
# cache built with other options is built afresh; a build that was stopped
# part way resumes where it stopped, if it was started with the same options.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?which Qt: windows or wasm}
source "$top/scripts/qt-options.sh" "$kind"
if prefix=$(bash "$top/scripts/qt-cache-path.sh" "$kind" --ready); then
    echo "$qt_label is ready in $prefix"
    exit 0
fi
if [ -n "$qt_build_root" ] && [ "${NUMBROOK_IN_WEB_ROOT:-}" != 1 ]; then
    exec bash "$top/scripts/$qt_build_root" run bash "$top/scripts/build-qt.sh" "$kind"
fi

bash "$top/scripts/deps.sh" ninja-build cmake qt6-base-dev qt6-base-dev-tools \
    dpkg-dev xz-utils "${qt_packages[@]}"
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
upstream=${version%-*}
upstream=${upstream#*:}

work="$prefix.work"
toolchain="$work/toolchain.cmake"
start=$(date +%s)
if [ ! -f "$work/build/build.ninja" ] || ! grep -qxF "$(qt_stamp)" "$work/options" 2>/dev/null; then
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/src"
qt_stamp >"$work/options"

# A private apt configuration with deb-src entries for the mirrors and suites
# the machine's own sources name: the machine's configuration stays untouched.
sources="$work/apt/sources.list"
python3 - "$sources" <<'PY'
import glob, re, sys
lines = []
for path in glob.glob("/etc/apt/sources.list.d/*.sources"):
    for stanza in open(path).read().split("\n\n"):
        fields = dict(re.findall(r"^([A-Za-z-]+):\s*(.*)$", stanza, re.M))
        if "deb" not in fields.get("Types", "").split() or fields.get("Enabled", "yes") == "no":
            continue
        signed = fields.get("Signed-By", "")
        opts = f" [signed-by={signed}]" if signed.startswith("/") else ""
        for uri in fields.get("URIs", "").split():
            for suite in fields.get("Suites", "").split():
                lines.append(f"deb-src{opts} {uri} {suite} {fields.get('Components', 'main')}")
for path in ["/etc/apt/sources.list"] + glob.glob("/etc/apt/sources.list.d/*.list"):
    try:
        text = open(path).read()
    except OSError:
        continue
    for line in text.splitlines():
        if line.startswith("deb ") and "debian" in line:
            lines.append("deb-src" + line[3:])
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY
apt_private=(-o "Dir::Etc::SourceList=$sources" -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::srcpkgcache=")
apt-get "${apt_private[@]}" update -qq
(cd "$work/src" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version")

# apt checked the files against the signed index; check the tarball against
# the source package's own description as well before building from it.
dsc=$(ls "$work"/src/qt6-base_*.dsc)
tarball=$(ls "$work"/src/qt6-base_"$upstream".orig.tar.*)
expected=$(awk '/^Checksums-Sha256:/{on=1;next} /^[^ ]/{on=0} on && $3 ~ /orig\.tar/ {print $1}' "$dsc")
actual=$(sha256sum "$tarball" | cut -d' ' -f1)
if [ -z "$expected" ] || [ "$expected" != "$actual" ]; then
    echo "The Qt source tarball does not match its package ($tarball)" >&2
    exit 1
fi
echo "Source $(basename "$tarball"): SHA-256 matches the package"
tar -xf "$tarball" -C "$work/src"
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d | head -n1)

echo "$qt_toolchain" >"$toolchain"
qt_before_configure "$work"
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_options[@]}"
fi
qt_before_configure "$work"
nice cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
cp "$toolchain" "$prefix/$qt_toolchain_name"
qt_after_install "$prefix"
rm -rf "$work"
printf 'qt6-base %s, built in %d minutes\n%s\n' "$version" $(( ($(date +%s) - start) / 60 )) \
    "$(qt_stamp)" >"$prefix/numbrook-complete"
echo "$qt_label is ready in $prefix ($(du -sh "$prefix" | cut -f1))"
