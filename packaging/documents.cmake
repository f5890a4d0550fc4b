# The documents installed with the program: the manual page numbrook(1), and
# the copyright file and the changelog in /usr/share/doc/numbrook, where
# Debian keeps them. They are filled in from the build's settings; the manual
# page and the changelog are gzipped as Debian keeps them (-n: no name or
# time stamp in the archive, so that a rebuild gives the same bytes).
configure_file(numbrook.1.in numbrook.1 @ONLY)
# The program's own terms are the terms text it shows, as a copyright file's
# license paragraph: each line indented, an empty line as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/data/license.txt terms_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/license.txt)
set(NUMBROOK_TERMS "")
foreach(line IN LISTS terms_lines)
    if(line STREQUAL "")
        set(line ".")
    endif()
    string(APPEND NUMBROOK_TERMS "\n ${line}")
endforeach()
string(SUBSTRING "${NUMBROOK_TERMS}" 1 -1 NUMBROOK_TERMS)
configure_file(debian/copyright.in debian/copyright @ONLY)
# The changelog's latest entry is this version's.
file(STRINGS debian/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^numbrook \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog has no entry for version ${PROJECT_VERSION} at its top: "
                        "add one above \"${changelog_top}\".")
endif()
configure_file(debian/changelog debian/changelog @ONLY)
set(gzipped_documents ${CMAKE_CURRENT_BINARY_DIR}/numbrook.1.gz ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
foreach(gzipped IN LISTS gzipped_documents)
    string(REGEX REPLACE "\\.gz$" "" document ${gzipped})
    add_custom_command(OUTPUT ${gzipped} COMMAND gzip -9nkf ${document} DEPENDS ${document} VERBATIM)
endforeach()
add_custom_target(numbrook_documents ALL DEPENDS ${gzipped_documents})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/numbrook.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
        DESTINATION share/doc/numbrook)
