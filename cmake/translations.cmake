# The translations, from the translation files to what the program and its
# page carry; included once, by src/CMakeLists.txt, before the libraries.
#
# - NUMBROOK_TS_FILES: the program's own Qt Linguist files, one for each
#   language of NUMBROOK_LANGUAGES (the top-level CMakeLists.txt), in
#   translations/. numbrook_add_translations() builds them into a library,
#   numbrook_add_lupdate() refreshes them from the sources, and the page
#   reads its own words and its fonts' characters from them.
# - Qt's own translations of the texts of its that the program shows (the
#   classes of NUMBROOK_QT_CONTEXTS), from NUMBROOK_QT_TRANSLATIONS. The
#   target numbrook_qt_catalogs reads each of Qt's catalogs back into text
#   with lconvert, once for all: cut down to those classes and compiled
#   again (NUMBROOK_QT_CATALOGS, which the program builds in), and whole, as
#   text (NUMBROOK_QT_TEXTS in NUMBROOK_QT_TEXTS_DIR, whose characters the
#   page's fonts carry). Whatever is built from them depends on the target
#   (a command lists it among its DEPENDS).

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

list(TRANSFORM NUMBROOK_LANGUAGES REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/translations/numbrook_\\1.ts"
     OUTPUT_VARIABLE NUMBROOK_TS_FILES)

# The host's Qt translations, wherever the Qt the program is built against
# keeps none.
find_path(NUMBROOK_QT_TRANSLATIONS qtbase_de.qm
          HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Of those, the classes whose texts the program can show: message boxes and
# their standard buttons, the context menus of its boxes (with the menu of
# Unicode control characters a right-to-left language adds) and of its
# scroll bars, a child window's system menu and title, the names of keys and
# of a screen reader's actions, and the layout direction.
set(NUMBROOK_QT_CONTEXTS
    QPlatformTheme QMessageBox QDialogButtonBox QDialog QWidget QGuiApplication
    QLineEdit QWidgetTextControl QUnicodeControlCharacterMenu QScrollBar
    QMdiArea QMdiSubWindow QShortcut QAccessibleActionInterface)

set(NUMBROOK_QT_CATALOGS_DIR ${CMAKE_CURRENT_BINARY_DIR}/qt-catalogs)
set(NUMBROOK_QT_TEXTS_DIR ${CMAKE_CURRENT_BINARY_DIR}/qt-texts)
list(TRANSFORM NUMBROOK_LANGUAGES REPLACE "(.+)" "${NUMBROOK_QT_CATALOGS_DIR}/qtbase_\\1.qm"
     OUTPUT_VARIABLE NUMBROOK_QT_CATALOGS)
list(TRANSFORM NUMBROOK_LANGUAGES REPLACE "(.+)" "${NUMBROOK_QT_TEXTS_DIR}/qtbase_\\1.ts"
     OUTPUT_VARIABLE NUMBROOK_QT_TEXTS)
list(TRANSFORM NUMBROOK_LANGUAGES REPLACE "(.+)" "${NUMBROOK_QT_TRANSLATIONS}/qtbase_\\1.qm"
     OUTPUT_VARIABLE numbrook_qt_qm_files)
list(TRANSFORM NUMBROOK_QT_CONTEXTS PREPEND --context= OUTPUT_VARIABLE numbrook_qt_context_arguments)
add_custom_command(OUTPUT ${NUMBROOK_QT_CATALOGS} ${NUMBROOK_QT_TEXTS}
    COMMAND ${NUMBROOK_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/trim_qt_catalogs.py
            $<TARGET_FILE:Qt6::lconvert> ${NUMBROOK_QT_CATALOGS_DIR} ${NUMBROOK_QT_TEXTS_DIR}
            ${numbrook_qt_context_arguments} ${numbrook_qt_qm_files}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/trim_qt_catalogs.py ${numbrook_qt_qm_files}
    COMMENT "Cutting Qt's catalogs down to the texts the program shows"
    VERBATIM)
add_custom_target(numbrook_qt_catalogs DEPENDS ${NUMBROOK_QT_CATALOGS} ${NUMBROOK_QT_TEXTS})

# numbrook_add_translations(TARGET): builds into TARGET, under :/i18n, the
# program's translations (numbrook_LANGUAGE.qm) and Qt's cut-down catalogs
# (qtbase_LANGUAGE.qm).
function(numbrook_add_translations target)
    qt_add_lrelease(${target} TS_FILES ${NUMBROOK_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files OPTIONS -silent)
    qt_add_resources(${target} numbrook_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                     FILES ${qm_files})
    qt_add_resources(${target} qt_translations PREFIX /i18n BASE ${NUMBROOK_QT_CATALOGS_DIR}
                     FILES ${NUMBROOK_QT_CATALOGS} OUTPUT_TARGETS resource_targets)
    # The catalogs are made in another folder: whatever builds them in waits
    # for them.
    foreach(built IN ITEMS ${target} ${resource_targets})
        add_dependencies(${built} numbrook_qt_catalogs)
    endforeach()
endfunction()

# numbrook_add_lupdate(TARGET SOURCES...): cmake --build build --target
# update_translations refreshes the translation files from the texts in
# SOURCES (Qt Linguist's lupdate): new texts come in unfinished, texts no
# longer used are dropped.
function(numbrook_add_lupdate target)
    qt_add_lupdate(${target} TS_FILES ${NUMBROOK_TS_FILES} SOURCES ${ARGN}
                   INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
                   OPTIONS -silent -no-obsolete -locations relative)
endfunction()
