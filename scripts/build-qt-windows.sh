#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (mingw-w64) once, from Debian's own source
# package of the Qt the Linux build uses, into a cache folder outside the
# repository. Later runs find the finished cache and return at once.
#
#   bash scripts/build-qt-windows.sh      # prints the cache folder at the end
#
# The cache is ${NUMBROOK_QT_WINDOWS:-${XDG_CACHE_HOME:-~/.cache}/numbrook/qt6-mingw64}
# (scripts/qt-windows-path.sh says the same); it is complete once it holds
# the file numbrook-complete. Takes about an hour on two cores.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(bash "$top/scripts/qt-windows-path.sh")
if [ -f "$prefix/numbrook-complete" ]; then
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
# A build that was stopped part way resumes where it stopped.
if [ ! -f "$work/build/build.ninja" ]; then
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/src"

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

cat >"$toolchain" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Gui, Widgets and Test with the windows platform; what the program does not
# use is left out. Debian's tarball has no Wintab header (tabletevent off),
# and with OpenGL off the windows plugin needs dynamicgl off as well.
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON \
    -DFEATURE_tabletevent=OFF
fi
nice cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
cp "$toolchain" "$prefix/mingw64.cmake"
rm -rf "$work"
echo "qt6-base $version, built in $(( ($(date +%s) - start) / 60 )) minutes" >"$prefix/numbrook-complete"
echo "Qt for Windows is ready in $prefix ($(du -sh "$prefix" | cut -f1))"
