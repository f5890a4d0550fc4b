# numbrook_qt_cache(KIND LABEL HOW_LONG VARIABLE): sets VARIABLE to the folder
# of Qt that scripts/build-qt.sh builds for KIND (windows, wasm) into its
# cache, or stops the configuration saying how to build it.
function(numbrook_qt_cache kind label how_long variable)
    execute_process(COMMAND bash "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/qt-cache-path.sh" ${kind} --ready
                    OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE not_ready)
    if(not_ready)
        message(FATAL_ERROR "${label} is not built yet, or not with the current options, in "
                            "${prefix}: run bash scripts/build-qt.sh ${kind} (${how_long}).")
    endif()
    set(${variable} "${prefix}" PARENT_SCOPE)
endfunction()
