# Building Numbrook for web browsers with Debian's Emscripten, against the Qt
# for WebAssembly that scripts/build-qt-wasm.sh builds once into its cache:
# Qt's own toolchain file, loading Debian's Emscripten one, with Debian's Qt
# for the tools that run on this machine.
execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../scripts/qt-wasm-path.sh" --ready
                OUTPUT_VARIABLE NUMBROOK_QT_WASM OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE not_ready)
if(not_ready)
    message(FATAL_ERROR "Qt for WebAssembly is not built yet, or not with the current options, in "
                        "${NUMBROOK_QT_WASM}: run bash scripts/build-qt-wasm.sh (about half an hour).")
endif()

# Qt reads the compiler's version through an emsdk's layout; the cache holds
# a small one that points at Debian's compilers.
set(ENV{EMSDK} "${NUMBROOK_QT_WASM}/emsdk")
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${NUMBROOK_QT_WASM}/emscripten.cmake")
include("${NUMBROOK_QT_WASM}/lib/cmake/Qt6/qt.toolchain.cmake")
