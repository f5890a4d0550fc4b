# Cross-building Numbrook for 64-bit Windows with mingw-w64, against the Qt
# that scripts/build-qt-windows.sh builds once into its cache: that build's own
# toolchain file, its prefix for the Windows libraries, and Debian's Qt for the
# tools that run on this machine (moc, rcc, uic and the translation tools).
execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../scripts/qt-windows-path.sh" --ready
                OUTPUT_VARIABLE NUMBROOK_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE not_ready)
if(not_ready)
    message(FATAL_ERROR "Qt for Windows is not built yet, or not with the current options, in "
                        "${NUMBROOK_QT_WINDOWS}: run bash scripts/build-qt-windows.sh (about an hour).")
endif()

include("${NUMBROOK_QT_WINDOWS}/mingw64.cmake")
list(APPEND CMAKE_FIND_ROOT_PATH "${NUMBROOK_QT_WINDOWS}")
list(PREPEND CMAKE_PREFIX_PATH "${NUMBROOK_QT_WINDOWS}")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
