#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (mingw-w64) once, from Debian's own source
# package of the Qt the Linux build uses, into a cache folder outside the
# repository. Later runs find the finished cache and return at once.
#
#   bash scripts/build-qt-windows.sh      # prints the cache folder at the end
#
# The cache is ${NUMBROOK_QT_WINDOWS:-${XDG_CACHE_HOME:-~/.cache}/numbrook/qt6-mingw64}
# (scripts/qt-windows-path.sh says the same); it is ready once its file
# numbrook-complete names the options of scripts/qt-windows-options.sh. A
# cache built with other options is built afresh. Takes about an hour on two
# cores.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/qt-windows-options.sh"
if prefix=$(bash "$top/scripts/qt-windows-path.sh" --ready); then
    echo "Qt for Windows is ready in $prefix"
    exit 0
fi

bash "$top/scripts/deps.sh" g++-mingw-w64-x86-64-posix ninja-build cmake \
    qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
upstream=${version%-*}
upstream=${upstream#*:}

work="$prefix.work"
toolchain="$work/mingw64.cmake"
start=$(date +%s)
# A build that was stopped part way resumes where it stopped, if it was
# started with the same options.
if [ ! -f "$work/build/build.ninja" ] || ! grep -qxF "$(qt_windows_stamp)" "$work/options" 2>/dev/null; then
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/src"
qt_windows_stamp >"$work/options"

# A private apt configuration with deb-src entries for the mirrors and suites
# the machine's own sources name: the machine's configuration stays untouched.
sources="$work/apt/sources.list"
python3 - "$sources" <<'EOF'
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
EOF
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

echo "$qt_windows_toolchain" >"$toolchain"
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_windows_options[@]}"
fi
nice cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
cp "$toolchain" "$prefix/mingw64.cmake"
rm -rf "$work"
printf 'qt6-base %s, built in %d minutes\n%s\n' "$version" $(( ($(date +%s) - start) / 60 )) \
    "$(qt_windows_stamp)" >"$prefix/numbrook-complete"
echo "Qt for Windows is ready in $prefix ($(du -sh "$prefix" | cut -f1))"
