#!/usr/bin/env bash
# Builds Qt once for another platform, from Debian's own source package of
# the Qt its build uses, into a cache folder outside the repository: for
# Windows the Qt of this machine's Debian (about an hour on two cores), for
# WebAssembly Debian 13's, built inside the Debian 13 root of
# scripts/web-root.sh (about 50 minutes). Later runs find the finished cache
# and return at once.
#
#   bash scripts/build-qt.sh windows|wasm    # prints the cache folder at the end
#
# scripts/qt-options.sh says how each kind is built and where its cache is,
# and scripts/qt-cache-path.sh whether it is complete. A cache built with
# other options is built afresh; a build that was stopped part way resumes
# where it stopped, if it was started with the same options.
source "$(dirname "$0")/common.sh"
kind=${1:?which Qt: windows or wasm}
source "$top/scripts/qt-options.sh" "$kind"
if qt_ready; then
    echo "$qt_label is ready in $qt_prefix"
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

work="$qt_prefix.work"
toolchain="$work/toolchain.cmake"
start=$(date +%s)

# Downloads Debian's qt6-base source package of $version into $work/src, checks
# its tarball and unpacks it there. A private apt configuration with deb-src
# entries for the mirrors and suites the machine's own sources name fetches
# it: the machine's configuration stays untouched.
fetch_source() {
    local sources="$work/apt/sources.list"
    python3 "$top/scripts/deb-src-list.py" "$sources"
    local apt_private=(-o "Dir::Etc::SourceList=$sources" -o "Dir::Etc::SourceParts=/dev/null"
        -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::srcpkgcache=")
    apt-get "${apt_private[@]}" update -qq
    (cd "$work/src" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version")

    # apt checked the files against the signed index; check the tarball
    # against the source package's own description as well before building
    # from it.
    local dsc tarball expected actual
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
    local source_dir patch
    source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d | head -n1)
    for patch in "${qt_patches[@]}"; do
        echo "Patch $patch"
        patch -d "$source_dir" -p1 --forward --batch <"$top/scripts/qt-patches/$patch"
    done
}

# Configures Qt from the unpacked source into $work/build, to install into the
# cache.
configure_qt() {
    local source_dir
    source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d | head -n1)
    echo "$qt_toolchain" >"$toolchain"
    qt_before_configure "$work"
    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        "${qt_options[@]}"
}

# A build configured with these options resumes; any other starts afresh.
if [ ! -f "$work/build/build.ninja" ] || ! grep -qxF "$(qt_stamp)" "$work/options" 2>/dev/null; then
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work/apt/lists/partial" "$work/src"
    qt_stamp >"$work/options"
    fetch_source
    configure_qt
fi
qt_before_configure "$work"
# CMAKE_BUILD_PARALLEL_LEVEL, where set, caps the jobs on a shared machine.
nice cmake --build "$work/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --install "$work/build"
cp "$toolchain" "$qt_prefix/$qt_toolchain_name"
qt_after_install "$qt_prefix"
rm -rf "$work"
printf 'qt6-base %s, built in %d minutes\n%s\n' "$version" $(( ($(date +%s) - start) / 60 )) \
    "$(qt_stamp)" >"$qt_prefix/numbrook-complete"
echo "$qt_label is ready in $qt_prefix ($(du -sh "$qt_prefix" | cut -f1))"
