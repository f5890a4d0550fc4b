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

# Installed, every program file goes without its debug information and
# symbol table: the program, the Qt libraries and plugins and the compiler's
# runtime libraries alike (the Qt and runtime files come as they were built,
# and cpack's own stripping reaches only the program).
set(installed_binaries $<TARGET_FILE_NAME:numbrook>)
foreach(library IN LISTS NUMBROOK_QT_LIBRARIES)
    list(APPEND installed_binaries $<TARGET_FILE_NAME:${library}>)
endforeach()
foreach(library IN LISTS NUMBROOK_RUNTIME_LIBRARIES)
    cmake_path(GET library FILENAME name)
    list(APPEND installed_binaries ${name})
endforeach()
foreach(plugin IN LISTS NUMBROOK_QT_PLATFORM_PLUGINS)
    list(APPEND installed_binaries platforms/$<TARGET_FILE_NAME:${plugin}>)
endforeach()
foreach(plugin IN LISTS NUMBROOK_QT_STYLE_PLUGINS)
    list(APPEND installed_binaries styles/$<TARGET_FILE_NAME:${plugin}>)
endforeach()
install(CODE "
    foreach(binary IN ITEMS ${installed_binaries})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${NUMBROOK_APP_DIR}/\${binary}\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")

set(CPACK_GENERATOR NSIS)
# A 64-bit installer for a 64-bit program (makensis makes a 32-bit one unless told).
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n!include FileFunc.nsh")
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
# The NSIS commands below reach the installer script as they are written.
set(CPACK_VERBATIM_VARIABLES ON)
# An administrator accepts the terms for every user of the computer with
# /ACCEPTTERMS=yes (exactly "yes"): the agreement file beside the program then
# holds "yes". Without it, or with any other value, it keeps "no".
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ACCEPTTERMS=" $R1
  IfErrors acceptterms_done
  StrCmpS $R1 "yes" 0 acceptterms_done
  ClearErrors
  FileOpen $R2 "$INSTDIR\agree.dat" w
  FileWrite $R2 "yes$\r$\n"
  FileClose $R2
  IfErrors 0 acceptterms_done
    Abort "The terms could not be accepted for every user: $INSTDIR\agree.dat cannot be written."
  acceptterms_done:
]=])
# A running Numbrook holds its files open; rather than leave half the program
# behind, the uninstaller then stops before it removes anything, and says why
# (an install over an earlier one, which uninstalls that first, stops too).
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  IfFileExists "$INSTDIR\numbrook.exe" 0 numbrook_closed
  ClearErrors
  FileOpen $R0 "$INSTDIR\numbrook.exe" a
  IfErrors 0 +3
    MessageBox MB_OK|MB_ICONSTOP "Numbrook is running. Close it, then uninstall again." /SD IDOK
    Abort
  FileClose $R0
  numbrook_closed:
]=])
include(CPack)
