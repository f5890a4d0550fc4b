# The suites cross-built for Windows run under Wine, the cross-compiling
# emulator, with the offscreen platform, in a Wine prefix and home made fresh
# for each run of the suite (wine-prefix.sh). The program's file is checked for what Windows
# reads from it, and the installer is built, installed silently, the
# installed program driven under Xvfb, and uninstalled.

# Beside the suites in the build tree, what the program's files there lack:
# Qt's test library (among the Qt libraries a suite links) and the offscreen
# platform plugin, found and put there as the program's are (packaging/).
include(${PROJECT_SOURCE_DIR}/packaging/windows-runtime.cmake)
numbrook_windows_runtime(test_runtime ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} tst_mainwindow Qt6::QOffscreenIntegrationPlugin)
add_custom_target(numbrook_test_runtime ALL COMMAND ${test_runtime} VERBATIM)
add_dependencies(numbrook_test_runtime numbrook_runtime)

set(wine_dir ${CMAKE_CURRENT_BINARY_DIR}/wine)
add_test(NAME wine_prefix_make
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-prefix.sh make ${wine_dir}
                 ${CMAKE_CURRENT_BINARY_DIR}/desk-screen.json)
add_test(NAME wine_prefix_remove COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-prefix.sh remove ${wine_dir})
set_tests_properties(wine_prefix_make PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 300)
set_tests_properties(wine_prefix_remove PROPERTIES FIXTURES_CLEANUP wine_prefix)

get_property(suites DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM suites wine_prefix_make wine_prefix_remove)
set_tests_properties(${suites} PROPERTIES
    FIXTURES_REQUIRED wine_prefix
    ENVIRONMENT "WINEPREFIX=${wine_dir}/prefix;HOME=${wine_dir}/home;WINEDEBUG=-all;WINEDLLOVERRIDES=winemenubuilder.exe=d"
    ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:")

# A Windows screen reader's view of the program, through UI Automation under
# Wine 10 in the Debian 13 root: each window's tree, the focus through the
# drill, and a notification raised for each announcement.
add_executable(uia_reader windows/uia_reader.cpp windows/uiaclient.h)
target_link_options(uia_reader PRIVATE -municode)
target_link_libraries(uia_reader PRIVATE ole32 oleaut32 numbrook_warnings)
add_test(NAME screen_reader_wine
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/screen-reader-wine.sh ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
                 $<TARGET_FILE:uia_reader> ${CMAKE_CURRENT_BINARY_DIR}/screen-reader)
set_tests_properties(screen_reader_wine PROPERTIES TIMEOUT 600)

add_test(NAME program_resources
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/check-program.sh $<TARGET_FILE:numbrook> ${NUMBROOK_MAKER_NAME})

set(installer_dir ${CMAKE_CURRENT_BINARY_DIR}/installer)
set(installer ${installer_dir}/numbrook-${PROJECT_VERSION}-win64.exe)
add_test(NAME installer_build
         COMMAND ${CMAKE_CPACK_COMMAND} -G NSIS -B ${installer_dir} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake)
add_test(NAME installer_wine
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/installer-wine.sh ${installer}
                 ${CMAKE_CURRENT_BINARY_DIR}/screenshot-windows-test-mode.png)
set_tests_properties(installer_build PROPERTIES FIXTURES_SETUP numbrook_installer TIMEOUT 300)
set_tests_properties(installer_wine PROPERTIES FIXTURES_REQUIRED numbrook_installer TIMEOUT 600)

# Deployment as a school's administrator does it (deploy-wine.sh): the MSI,
# upgraded from a lower version of the same package, and the NSIS installer,
# each with the terms accepted for every user or not, and uninstalled, also
# while the program runs.
set(msi ${installer_dir}/numbrook-${PROJECT_VERSION}-win64.msi)
math(EXPR earlier_major "${PROJECT_VERSION_MAJOR} - 1")
set(earlier_msi ${installer_dir}/numbrook-${earlier_major}.9.0-win64.msi)
set(make_msi ${CMAKE_COMMAND} -DSETTINGS=${PROJECT_BINARY_DIR}/packaging/msi-settings.cmake)
add_test(NAME msi_build COMMAND ${make_msi} -DOUTPUT=${msi} -P ${PROJECT_SOURCE_DIR}/packaging/msi.cmake)
add_test(NAME msi_build_earlier
         COMMAND ${make_msi} -DVERSION=${earlier_major}.9.0 -DOUTPUT=${earlier_msi} -P ${PROJECT_SOURCE_DIR}/packaging/msi.cmake)
set_tests_properties(msi_build msi_build_earlier PROPERTIES FIXTURES_SETUP numbrook_msi TIMEOUT 300)
add_test(NAME msi_deploy_wine
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/deploy-wine.sh msi ${NUMBROOK_MAKER_NAME} ${msi} ${earlier_msi})
add_test(NAME installer_deploy_wine
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/deploy-wine.sh nsis ${NUMBROOK_MAKER_NAME} ${installer})
set_tests_properties(msi_deploy_wine PROPERTIES FIXTURES_REQUIRED numbrook_msi TIMEOUT 600)
set_tests_properties(installer_deploy_wine PROPERTIES FIXTURES_REQUIRED numbrook_installer TIMEOUT 600)
