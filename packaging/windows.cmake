# Numbrook for Windows: the program, its data files (data/) and everything it
# loads share the installation folder, Program Files\Numbrook; cpack makes the
# installer of it with NSIS (numbrook-2.0.0-win64.exe).
include(windows-runtime.cmake)

# The same files beside the program in the build tree.
file(COPY ${NUMBROOK_RUNTIME_LIBRARIES} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
foreach(library IN LISTS NUMBROOK_QT_LIBRARIES)
    numbrook_copy_beside_program(${library})
endforeach()
foreach(plugin IN LISTS NUMBROOK_QT_PLATFORM_PLUGINS)
    numbrook_copy_beside_program(${plugin} platforms)
endforeach()
foreach(plugin IN LISTS NUMBROOK_QT_STYLE_PLUGINS)
    numbrook_copy_beside_program(${plugin} styles)
endforeach()

install(TARGETS numbrook RUNTIME DESTINATION ${NUMBROOK_APP_DIR})
install(IMPORTED_RUNTIME_ARTIFACTS ${NUMBROOK_QT_LIBRARIES} RUNTIME DESTINATION ${NUMBROOK_APP_DIR})
install(FILES ${NUMBROOK_RUNTIME_LIBRARIES} DESTINATION ${NUMBROOK_APP_DIR})
# Qt looks for its plugins in these folders beside the program.
install(IMPORTED_RUNTIME_ARTIFACTS ${NUMBROOK_QT_PLATFORM_PLUGINS} LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS ${NUMBROOK_QT_STYLE_PLUGINS} LIBRARY DESTINATION styles)

set(CPACK_GENERATOR NSIS)
# A 64-bit installer for a 64-bit program (makensis makes a 32-bit one unless told).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_PACKAGE_NAME Numbrook)
set(CPACK_PACKAGE_VENDOR "${NUMBROOK_MAKER_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME numbrook-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Numbrook)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Numbrook)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Numbrook)
set(CPACK_NSIS_PACKAGE_NAME Numbrook)
set(CPACK_NSIS_URL_INFO_ABOUT "https://${NUMBROOK_MAKER_HOST}")
# The Start-menu shortcut, to the program in the installation folder itself.
set(CPACK_PACKAGE_EXECUTABLES numbrook Numbrook)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME numbrook.exe)
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/packaging/icons/numbrook.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/packaging/icons/numbrook.ico")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
