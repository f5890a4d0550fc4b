# What the Windows program loads besides itself, named one by one (Qt's
# deployment tool is not built here): the Qt libraries, the windows platform
# plugin and the native style, and the runtime libraries of the compiler.
set(NUMBROOK_QT_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets)
set(NUMBROOK_QT_PLATFORM_PLUGINS Qt6::QWindowsIntegrationPlugin)
set(NUMBROOK_QT_STYLE_PLUGINS Qt6::QWindowsVistaStylePlugin)

# The POSIX-thread flavour of the C++ runtime, where the compiler itself finds it.
set(NUMBROOK_RUNTIME_LIBRARIES)
foreach(name IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's runtime library ${name} is not found")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND NUMBROOK_RUNTIME_LIBRARIES "${path}")
endforeach()

# numbrook_copy_beside_program(TARGET [FOLDER]): puts the file of an imported
# Qt library or plugin beside the program in the build tree (in FOLDER below
# it for a plugin), so that the build runs as the installed program does.
function(numbrook_copy_beside_program target)
    get_target_property(location ${target} IMPORTED_LOCATION_RELEASE)
    if(NOT location)
        get_target_property(location ${target} IMPORTED_LOCATION)
    endif()
    file(COPY "${location}" DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${ARGV1}")
endfunction()
