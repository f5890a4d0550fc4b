# Makes Numbrook's Windows Installer package from the Windows build tree:
# installs the build into a staging folder (stripped, as for the NSIS
# installer, so both carry the same files), lists those files in the WiX
# source numbrook.wxs.in, and builds the package with wixl.
#
#   cmake -DSETTINGS=BUILD/packaging/msi-settings.cmake [-DVERSION=X.Y.Z -DOUTPUT=FILE.msi] -P msi.cmake
#
# SETTINGS, written when the build is configured, names the build tree, the
# version, the program, the maker and the tools. VERSION makes a package of
# another version from the same source (the tests install an earlier one and
# upgrade it); OUTPUT is then where it goes.
cmake_minimum_required(VERSION 3.25)
include("${SETTINGS}")
if(NOT VERSION)
    set(VERSION "${NUMBROOK_VERSION}")
endif()
if(NOT OUTPUT)
    set(OUTPUT "${NUMBROOK_BUILD_DIR}/numbrook-${VERSION}-win64.msi")
endif()
cmake_path(ABSOLUTE_PATH OUTPUT NORMALIZE)

# The same for every version, so that each later one replaces the earlier.
set(upgrade_code "3E8C71D2-5B94-4F0A-8C63-9D2E4A7B1F05")
set(shortcut_guid "B5D0A8E4-7C21-4E6F-9A3B-2F81C6D4E907")
# One product code per version: installing the same version again finds it
# installed instead of adding a second entry.
string(UUID product_code NAMESPACE ${upgrade_code} NAME "${NUMBROOK_PROGRAM_NAME} ${VERSION}" TYPE SHA1 UPPER)
set(version "${VERSION}")
set(name "${NUMBROOK_PROGRAM_NAME}")
set(maker "${NUMBROOK_MAKER_NAME}")
set(description "${NUMBROOK_DESCRIPTION}")
set(url "${NUMBROOK_URL}")

# The WiX source and the files it lists, beside the package.
cmake_path(GET OUTPUT PARENT_PATH output_folder)
cmake_path(GET OUTPUT STEM LAST_ONLY output_name)
set(work "${output_folder}/${output_name}.wix")
set(stage "${work}/files")
file(REMOVE_RECURSE "${work}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${NUMBROOK_BUILD_DIR}" --prefix "${stage}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(COPY "${NUMBROOK_ICON}" "${NUMBROOK_INSTALLER_ACTIONS}" DESTINATION "${work}")

# Every installed file as a component of its own, in folders as installed;
# wixl derives each component's GUID from its path, so it stays the same
# from one version to the next.
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
list(SORT installed)
set(files "")
set(components "")
set(open_folder "")
foreach(path IN LISTS installed)
    cmake_path(GET path PARENT_PATH folder)
    cmake_path(GET path FILENAME file_name)
    if(NOT folder STREQUAL open_folder)
        if(open_folder)
            string(APPEND files "          </Directory>\n")
        endif()
        if(folder)
            if(folder MATCHES "/")
                message(FATAL_ERROR "${path}: only one level of folders is listed")
            endif()
            string(MAKE_C_IDENTIFIER "dir_${folder}" folder_id)
            string(APPEND files "          <Directory Id=\"${folder_id}\" Name=\"${folder}\">\n")
        endif()
        set(open_folder "${folder}")
    endif()
    string(MAKE_C_IDENTIFIER "${path}" id)
    string(APPEND files "          <Component Id=\"c_${id}\" Guid=\"*\" Win64=\"yes\">"
                        "<File Id=\"f_${id}\" Name=\"${file_name}\" Source=\"files/${path}\" KeyPath=\"yes\"/>"
                        "</Component>\n")
    string(APPEND components "      <ComponentRef Id=\"c_${id}\"/>\n")
endforeach()
if(open_folder)
    string(APPEND files "          </Directory>\n")
endif()
if(NOT "numbrook.exe" IN_LIST installed OR NOT "agree.dat" IN_LIST installed)
    message(FATAL_ERROR "The install in ${stage} has no numbrook.exe or agree.dat")
endif()

configure_file("${CMAKE_CURRENT_LIST_DIR}/numbrook.wxs.in" "${work}/numbrook.wxs" @ONLY)
file(REMOVE "${OUTPUT}")
# wixl can report success without having written the package: look for it.
execute_process(COMMAND "${NUMBROOK_WIXL}" -a x64 -o "${OUTPUT}" numbrook.wxs
                WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS "${OUTPUT}")
    message(FATAL_ERROR "wixl wrote no ${OUTPUT}")
endif()
# ACCEPTTERMS reaches the installer service however the install is started:
# a secure property (wixl has no Secure attribute, so it is added here).
execute_process(COMMAND "${NUMBROOK_MSIINFO}" export "${OUTPUT}" Property
                OUTPUT_VARIABLE properties COMMAND_ERROR_IS_FATAL ANY)
if(NOT properties MATCHES "\nSecureCustomProperties\t([^\r\n]*)")
    message(FATAL_ERROR "${OUTPUT} has no SecureCustomProperties")
endif()
execute_process(COMMAND "${NUMBROOK_MSIBUILD}" "${OUTPUT}" -q
                "UPDATE `Property` SET `Value` = '${CMAKE_MATCH_1};ACCEPTTERMS' WHERE `Property` = 'SecureCustomProperties'"
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
file(SIZE "${OUTPUT}" size)
math(EXPR size_kib "${size} / 1024")
message(STATUS "${NUMBROOK_PROGRAM_NAME} ${VERSION}: ${OUTPUT} (${size_kib} KiB)")
