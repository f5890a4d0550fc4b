# Building Numbrook for web browsers with Debian 13's Emscripten, against the
# Qt 6.8 for WebAssembly that scripts/build-qt.sh wasm builds once into its
# cache: Qt's own toolchain file, loading Debian's Emscripten one, with the
# Qt tools that run on the build machine (moc, rcc, Linguist) from Debian 13.
# All of it lives in the Debian 13 root of scripts/web-root.sh, where
# scripts/build-web.sh configures and builds.
if(NOT EXISTS /etc/numbrook-root)
    message(FATAL_ERROR "The page is built inside the Debian 13 build root: run bash scripts/build-web.sh")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/qt-cache.cmake)
numbrook_qt_cache(wasm "Qt for WebAssembly" "about 50 minutes" NUMBROOK_QT_WASM)

# Qt reads the compiler's version through an emsdk's layout; the cache holds
# a small one that points at Debian's compilers.
set(ENV{EMSDK} "${NUMBROOK_QT_WASM}/emsdk")
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${NUMBROOK_QT_WASM}/emscripten.cmake")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(QT_ADDITIONAL_HOST_PACKAGES_PREFIX_PATH /usr)
include("${NUMBROOK_QT_WASM}/lib/cmake/Qt6/qt.toolchain.cmake")
