# Building Numbrook for web browsers with Debian's Emscripten, against the Qt
# for WebAssembly that scripts/build-qt-wasm.sh builds once into its cache:
# Qt's own toolchain file, loading Debian's Emscripten one, with Debian's Qt
# for the tools that run on this machine.
include(${CMAKE_CURRENT_LIST_DIR}/qt-cache.cmake)
numbrook_qt_cache(wasm "Qt for WebAssembly" "about half an hour" NUMBROOK_QT_WASM)

# Qt reads the compiler's version through an emsdk's layout; the cache holds
# a small one that points at Debian's compilers.
set(ENV{EMSDK} "${NUMBROOK_QT_WASM}/emsdk")
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${NUMBROOK_QT_WASM}/emscripten.cmake")
include("${NUMBROOK_QT_WASM}/lib/cmake/Qt6/qt.toolchain.cmake")
