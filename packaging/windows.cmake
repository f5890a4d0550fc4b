# Numbrook for Windows: the program, its data files (data/) and everything it
# loads share the installation folder, Program Files\Numbrook; cpack makes the
# installer of it with NSIS (numbrook-2.0.0-win64.exe).

include(windows-runtime.cmake)

# What the program loads besides itself, installed beside it: the Qt
# libraries it links, the two plugins that Qt looks for in folders beside the
# program (the windows platform and the native style), and the compiler's
# runtime libraries that these load.
set(plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
install(TARGETS numbrook RUNTIME DESTINATION ${NUMBROOK_APP_DIR})
numbrook_windows_runtime(runtime "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${NUMBROOK_APP_DIR}" numbrook ${plugins})
list(TRANSFORM runtime REPLACE "(.+)" "\"\\1\"")
list(JOIN runtime " " runtime)
install(CODE "execute_process(COMMAND ${runtime} COMMAND_ERROR_IS_FATAL ANY)")

# The same files beside the program in the build tree, so that it runs there
# as it does installed.
numbrook_windows_runtime(runtime ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} numbrook ${plugins})
add_custom_target(numbrook_runtime ALL COMMAND ${runtime} VERBATIM)

# Installed, every program file goes without its debug information and
# symbol table: the program, the Qt libraries and plugins and the compiler's
# runtime libraries alike (the Qt and runtime files come as they were built,
# and cpack's own stripping reaches only the program).
string(CONFIGURE [[
    file(GLOB_RECURSE binaries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@NUMBROOK_APP_DIR@/*.exe"
                               "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@NUMBROOK_APP_DIR@/*.dll")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND "@CMAKE_STRIP@" --strip-unneeded "${binary}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()]] strip_code @ONLY)
install(CODE "${strip_code}")

# The Windows Installer package (MSI), for deployment to many computers at
# once: "cmake --build --preset windows --target msi" writes
# numbrook-VERSION-win64.msi with the same files as the NSIS installer
# (msi.cmake makes it from numbrook.wxs.in with wixl, from msitools). What
# the package does beyond copying files is in a library of its own, which
# the package carries and the installer runs: it finds no runtime library
# of the compiler beside it, so it has them built in.
add_library(numbrook_installer_actions MODULE windows/installer-actions.cpp)
set_target_properties(numbrook_installer_actions PROPERTIES PREFIX "" OUTPUT_NAME installer-actions)
target_link_libraries(numbrook_installer_actions PRIVATE -lmsi numbrook_warnings)
target_link_options(numbrook_installer_actions PRIVATE -static -s)
find_program(NUMBROOK_WIXL wixl)
find_program(NUMBROOK_MSIBUILD msibuild)
find_program(NUMBROOK_MSIINFO msiinfo)
file(GENERATE OUTPUT msi-settings.cmake CONTENT "\
set(NUMBROOK_BUILD_DIR \"${PROJECT_BINARY_DIR}\")
set(NUMBROOK_VERSION \"${PROJECT_VERSION}\")
set(NUMBROOK_PROGRAM_NAME \"${NUMBROOK_PROGRAM_NAME}\")
set(NUMBROOK_MAKER_NAME \"${NUMBROOK_MAKER_NAME}\")
set(NUMBROOK_DESCRIPTION \"${PROJECT_DESCRIPTION}\")
set(NUMBROOK_URL \"https://${NUMBROOK_MAKER_HOST}\")
set(NUMBROOK_ICON \"${PROJECT_SOURCE_DIR}/packaging/icons/numbrook.ico\")
set(NUMBROOK_INSTALLER_ACTIONS \"$<TARGET_FILE:numbrook_installer_actions>\")
set(NUMBROOK_WIXL \"${NUMBROOK_WIXL}\")
set(NUMBROOK_MSIBUILD \"${NUMBROOK_MSIBUILD}\")
set(NUMBROOK_MSIINFO \"${NUMBROOK_MSIINFO}\")
")
add_custom_target(msi
    COMMAND ${CMAKE_COMMAND} -DSETTINGS=${CMAKE_CURRENT_BINARY_DIR}/msi-settings.cmake
                             -P ${CMAKE_CURRENT_SOURCE_DIR}/msi.cmake
    COMMENT "Making the Windows Installer package"
    VERBATIM)
add_dependencies(msi numbrook numbrook_installer_actions)

set(CPACK_GENERATOR NSIS)
# A 64-bit installer for a 64-bit program (makensis makes a 32-bit one unless told).
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n!include FileFunc.nsh")
set(CPACK_PACKAGE_NAME ${NUMBROOK_PROGRAM_NAME})
set(CPACK_PACKAGE_VENDOR "${NUMBROOK_MAKER_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME numbrook-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${NUMBROOK_PROGRAM_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${NUMBROOK_PROGRAM_NAME})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME ${NUMBROOK_PROGRAM_NAME})
set(CPACK_NSIS_PACKAGE_NAME ${NUMBROOK_PROGRAM_NAME})
set(CPACK_NSIS_URL_INFO_ABOUT "https://${NUMBROOK_MAKER_HOST}")
# The Start-menu shortcut, to the program in the installation folder itself.
set(CPACK_PACKAGE_EXECUTABLES numbrook ${NUMBROOK_PROGRAM_NAME})
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME numbrook.exe)
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/packaging/icons/numbrook.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/packaging/icons/numbrook.ico")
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
# behind, the uninstaller then stops before it removes anything, and says why.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  IfFileExists "$INSTDIR\numbrook.exe" 0 numbrook_closed
  ClearErrors
  FileOpen $R0 "$INSTDIR\numbrook.exe" a
  IfErrors 0 +3
    MessageBox MB_OK|MB_ICONSTOP "@NUMBROOK_PROGRAM_NAME@ is running. Close it, then uninstall again." /SD IDOK
    Abort
  FileClose $R0
  numbrook_closed:
]=])
# An install over an earlier one runs that one's uninstaller first (as
# CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL would, but that one asks "Uninstall
# failed." with a message box even in a silent install, which then waits for
# ever): while Numbrook runs, the install stops before it changes anything.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS [=[
  ReadRegStr $R0 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\@NUMBROOK_PROGRAM_NAME@" "UninstallString"
  StrCmp $R0 "" earlier_removed
  ; The uninstaller's path, without its quotes, and its folder.
  StrCpy $R1 $R0 1
  StrCmp $R1 '"' 0 +2
    StrCpy $R0 $R0 "" 1
  StrCpy $R1 $R0 1 -1
  StrCmp $R1 '"' 0 +2
    StrCpy $R0 $R0 -1
  ${GetParent} $R0 $R1
  IfFileExists $R0 0 earlier_removed
  ClearErrors
  ExecWait '"$R0" /S _?=$R1' $R2
  IfErrors earlier_failed
  StrCmp $R2 0 0 earlier_failed
  Delete $R0
  RMDir $R1
  Goto earlier_removed
  earlier_failed:
    MessageBox MB_OK|MB_ICONSTOP "The installed @NUMBROOK_PROGRAM_NAME@ could not be removed: close it, then install again." /SD IDOK
    Abort
  earlier_removed:
]=])
# The program's name in the NSIS commands above, which CMake leaves as written.
foreach(commands IN ITEMS CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS)
    string(CONFIGURE "${${commands}}" ${commands} @ONLY)
endforeach()
include(CPack)
