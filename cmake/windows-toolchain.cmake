# Cross-building Numbrook for 64-bit Windows with mingw-w64, against the Qt
# that scripts/build-qt.sh windows builds once into its cache: that build's own
# toolchain file, its prefix for the Windows libraries, and Debian's Qt for the
# tools that run on this machine (moc, rcc, uic and the translation tools).
include(${CMAKE_CURRENT_LIST_DIR}/qt-cache.cmake)
numbrook_qt_cache(windows "Qt for Windows" "about an hour" NUMBROOK_QT_WINDOWS)

include("${NUMBROOK_QT_WINDOWS}/mingw64.cmake")
list(APPEND CMAKE_FIND_ROOT_PATH "${NUMBROOK_QT_WINDOWS}")
list(PREPEND CMAKE_PREFIX_PATH "${NUMBROOK_QT_WINDOWS}")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
