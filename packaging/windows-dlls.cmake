# Puts beside a Windows program, in DESTINATION, what it loads besides itself:
# the Qt libraries it links (QT_LIBRARIES, as CMake knows them from Qt's
# targets), Qt's plugins (PLUGINS, each FILE=FOLDER, into the folder Qt looks
# in for their kind), and every DLL that these load from the compiler's
# folders (FOLDERS), as CMake reads them with OBJDUMP; a DLL in none of them
# is Windows' own and stays out.
#
#   cmake -DDESTINATION=DIR -DQT_LIBRARIES=... -DPLUGINS=... -DFOLDERS=... -DOBJDUMP=... -P windows-dlls.cmake
#
# windows-runtime.cmake writes the command.
cmake_minimum_required(VERSION 3.25)
set(plugin_files "")
foreach(plugin IN LISTS PLUGINS)
    string(REGEX MATCH "^(.*)=([^=]*)$" plugin "${plugin}")
    file(INSTALL "${CMAKE_MATCH_1}" DESTINATION "${DESTINATION}/${CMAKE_MATCH_2}")
    list(APPEND plugin_files "${CMAKE_MATCH_1}")
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${OBJDUMP}")
# CMake reads a DLL's name in lower case and so, on Linux, never finds Qt's
# by name (Qt6Core.dll): those come from QT_LIBRARIES, whose own needs are
# read here too.
file(GET_RUNTIME_DEPENDENCIES LIBRARIES ${QT_LIBRARIES} MODULES ${plugin_files}
     DIRECTORIES ${FOLDERS} PRE_EXCLUDE_REGEXES "^qt6"
     RESOLVED_DEPENDENCIES_VAR dlls UNRESOLVED_DEPENDENCIES_VAR windows_own)
file(INSTALL ${QT_LIBRARIES} ${dlls} DESTINATION "${DESTINATION}")
