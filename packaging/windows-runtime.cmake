# numbrook_windows_runtime(VARIABLE DESTINATION TARGET PLUGIN...): sets
# VARIABLE to the command that puts beside the Windows program TARGET, in
# DESTINATION, what it loads besides itself: the Qt libraries it links, the
# Qt PLUGINs, and the compiler's runtime libraries that these load
# (windows-dlls.cmake). The Qt files come from Qt's targets and the runtime
# libraries from the compiler's own folders; only the plugins are named, as
# nothing links them.
function(numbrook_windows_runtime variable destination target)
    set(plugins "")
    foreach(plugin IN LISTS ARGN)
        get_target_property(kind ${plugin} QT_PLUGIN_TYPE)
        list(APPEND plugins "$<TARGET_FILE:${plugin}>=${kind}")
    endforeach()
    list(JOIN plugins "$<SEMICOLON>" plugins)
    list(JOIN CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES "$<SEMICOLON>" folders)
    set(${variable} "${CMAKE_COMMAND}" "-DDESTINATION=${destination}"
        "-DQT_LIBRARIES=$<TARGET_RUNTIME_DLLS:${target}>" "-DPLUGINS=${plugins}" "-DFOLDERS=${folders}"
        "-DOBJDUMP=${CMAKE_OBJDUMP}" -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows-dlls.cmake" PARENT_SCOPE)
endfunction()
