# How Qt is built for each other platform, and where its cache is:
# `source scripts/qt-options.sh KIND` (windows or wasm) sets
#   qt_label, qt_cache_name, qt_cache_variable (the variable that moves the
#   cache), qt_prefix (the cache folder), qt_packages (Debian packages the
#   build needs), qt_toolchain (a CMake toolchain file's text) and
#   qt_toolchain_name (its name in the cache), qt_options (Qt's configure
#   options), qt_build_root (the script of a root to build in, or empty),
# and defines qt_before_configure WORK, qt_after_install PREFIX, qt_stamp and
# qt_ready. Read by scripts/build-qt.sh and scripts/qt-cache-path.sh, after
# scripts/common.sh.
# Any change to a toolchain or to the options makes an existing cache stale.
# shellcheck shell=bash disable=SC2034

# What both kinds share: compiled for size; Debian's Qt for the tools that
# run on this machine; no examples, tests, SQL, network or D-Bus; and of the
# picture plugins none, since the program reads only BMP and PNG pictures,
# which Qt Gui reads itself.
qt_for_size=(-DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON)
qt_host_tools_and_less=(
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
)
qt_no_picture_plugins=(-DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF)

qt_before_configure() { :; }
qt_after_install() { :; }
qt_patches=()

# Qt for 64-bit Windows, cross-built with mingw-w64 from the Qt of this
# machine's Debian.
qt_windows() {
    qt_label="Qt for Windows"
    qt_cache_name=qt6-mingw64
    qt_cache_variable=NUMBROOK_QT_WINDOWS
    qt_packages=(g++-mingw-w64-x86-64-posix)
    qt_toolchain_name=mingw64.cmake
    qt_build_root=""
    qt_toolchain=$(printf '%s\n' \
        'set(CMAKE_SYSTEM_NAME Windows)' \
        'set(CMAKE_SYSTEM_PROCESSOR x86_64)' \
        'set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)' \
        'set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)' \
        'set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)' \
        'set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)' \
        'set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)' \
        'set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)' \
        'set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)' \
        'set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)')

    # Gui, Widgets and Test with the windows platform, with no debug
    # information; what the program does not use is left out. Debian's
    # tarball has no Wintab header (tabletevent off), and with OpenGL off the
    # windows plugin needs dynamicgl off as well.
    qt_options=(
        "${qt_for_size[@]}" -DBUILD_SHARED_LIBS=ON
        "${qt_host_tools_and_less[@]}"
        -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_printsupport=OFF
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON
        -DFEATURE_tabletevent=OFF
        "${qt_no_picture_plugins[@]}"
    )
}

# Qt 6.8 LTS for WebAssembly, whose page gives the browser an input element on
# every device (on-screen keyboards) and its controls for screen readers:
# Debian 13's, built in the Debian 13 root with Debian 13's Emscripten.
qt_wasm() {
    qt_label="Qt for WebAssembly"
    qt_cache_name=qt6-wasm
    qt_cache_variable=NUMBROOK_QT_WASM
    qt_packages=(emscripten)
    qt_toolchain_name=emscripten.cmake
    qt_build_root=web-root.sh
    # Debian 13's Emscripten and its toolchain file. Its system libraries
    # come prebuilt in a frozen cache, so EM_CACHE is left alone.
    qt_toolchain=$(printf '%s\n' \
        '# Debian 13: Emscripten 3.1, Qt 6.8' \
        'include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)')

    # Gui and Widgets, static and single-threaded. The wasm platform plugin
    # draws widgets into 2D canvases; OpenGL is left as Qt builds it.
    # The page carries every byte of Qt that the link keeps, and the link keeps
    # what Qt reaches through tables rather than calls: the accessibility
    # factory names every widget class, QApplication and QWidget reach style
    # sheets and graphics views, a text box's copy and paste reaches Markdown,
    # ODF and the MIME database. What the program never shows is left out:
    # it uses main windows with an MDI area and menus, labels, push and option
    # buttons, group boxes, line edits, a plain text box, scroll areas and
    # message boxes, with no style sheet, no rich text of its own, no item
    # view, no other dialog, no date, no gesture or tablet, and reads only
    # BMP and PNG pictures. Rich text stays (a label shows it if a text looks
    # like HTML, and a text box copies as HTML), as do sliders (scroll bars
    # are built on them) and the XPM pictures the styles draw title bar
    # buttons with. Qt's plugin brings no fonts of its own
    # (wasm-no-bundled-fonts.patch): the program's fonts draw every text.
    qt_wasm_not_used=(
        cssparser style-stylesheet
        textmarkdownreader textmarkdownwriter textodfwriter syntaxhighlighter textbrowser
        mimetype xmlstream pdf movie gestures scroller tabletevent effects
        hijricalendar islamiccivilcalendar jalalicalendar commandlineparser sessionmanager
        calendarwidget datetimeedit spinbox dial lcdnumber progressbar keysequenceedit
        commandlinkbutton combobox fontcombobox completer fscompleter
        listview listwidget treeview treewidget tableview tablewidget columnview
        datawidgetmapper filesystemmodel
        colordialog fontdialog filedialog inputdialog errormessage progressdialog wizard
        dockwidget toolbar toolbox tabbar tabwidget stackedwidget splitter statusbar
        splashscreen formlayout graphicsview graphicseffect systemtrayicon
        undocommand undostack undogroup undoview
        imageformat_ppm imageformat_xbm
    )
    qt_options=(
        "${qt_for_size[@]}"
        -DBUILD_SHARED_LIBS=OFF -DFEATURE_rpath=OFF -DFEATURE_thread=OFF
        "${qt_host_tools_and_less[@]}"
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
        -DFEATURE_testlib=OFF
        "${qt_no_picture_plugins[@]}"
    )
    local feature
    for feature in "${qt_wasm_not_used[@]}"; do qt_options+=("-DFEATURE_${feature//-/_}=OFF"); done
    qt_patches=(wasm-accessibility-elements.patch wasm-accessibility-checkers.patch wasm-no-bundled-fonts.patch)

    # shellcheck disable=SC2317 # called by scripts/build-qt.sh
    qt_before_configure() { qt_emsdk_shim "$1"; export EMSDK="$1/emsdk"; }
    # shellcheck disable=SC2317
    qt_after_install() { qt_emsdk_shim "$1"; }
}

# Qt reads the compiler's version from an emsdk's layout: EMSDK names a folder
# with a .emscripten file and em/emcc. Debian has no emsdk; the cache gets a
# small one that points at Debian's compilers.
qt_emsdk_shim() {
    mkdir -p "$1/emsdk/em"
    echo "EMSCRIPTEN_ROOT = 'em'" >"$1/emsdk/.emscripten"
    ln -sf /usr/bin/emcc "$1/emsdk/em/emcc"
    ln -sf /usr/bin/em++ "$1/emsdk/em/em++"
}

# One line that names this way of building, patches included;
# numbrook-complete holds it.
qt_stamp() {
    echo "options $({
        printf '%s\n' "$qt_toolchain" "${qt_options[@]}"
        for patch in "${qt_patches[@]}"; do cat "$top/scripts/qt-patches/$patch"; done
    } | sha256sum | cut -c1-64)"
}

# Succeeds if the cache is complete and was built this way.
qt_ready() {
    grep -qxF "$(qt_stamp)" "$qt_prefix/numbrook-complete" 2>/dev/null
}

case "${1:-}" in
windows | wasm) "qt_$1" ;;
*)
    echo "Which Qt: windows or wasm" >&2
    return 2
    ;;
esac
qt_prefix="${!qt_cache_variable:-$cache/$qt_cache_name}"
