# How Qt for WebAssembly is built (read through scripts/qt-options.sh). Any
# change to the toolchain or the options makes an existing cache stale.
qt_label="Qt for WebAssembly"
qt_cache_name=qt6-wasm
qt_cache_variable=NUMBROOK_QT_WASM
qt_packages=(emscripten)
qt_toolchain_name=emscripten.cmake
# Qt 6.8 LTS, whose page gives the browser an input element on every device
# (on-screen keyboards) and its controls for screen readers: Debian 13's,
# built in the Debian 13 root with Debian 13's Emscripten.
qt_build_root=web-root.sh

# Debian 13's Emscripten and its toolchain file. Its system libraries come
# prebuilt in a frozen cache, so EM_CACHE is left alone.
qt_toolchain='# Debian 13: Emscripten 3.1, Qt 6.8
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)'

# Gui and Widgets, static and single-threaded, compiled for size, with
# Debian's Qt for the tools that run on this machine. OpenGL stays on: the
# wasm platform plugin draws through WebGL. The program reads only BMP and
# PNG pictures, which Qt Gui reads itself.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_rpath=OFF -DFEATURE_thread=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF
)

# Qt reads the compiler's version from an emsdk's layout: EMSDK names a folder
# with a .emscripten file and em/emcc. Debian has no emsdk; the cache gets a
# small one that points at Debian's compilers.
qt_emsdk_shim() {
    mkdir -p "$1/emsdk/em"
    echo "EMSCRIPTEN_ROOT = 'em'" >"$1/emsdk/.emscripten"
    ln -sf /usr/bin/emcc "$1/emsdk/em/emcc"
    ln -sf /usr/bin/em++ "$1/emsdk/em/em++"
}
qt_before_configure() { qt_emsdk_shim "$1"; export EMSDK="$1/emsdk"; }
qt_after_install() { qt_emsdk_shim "$1"; }
