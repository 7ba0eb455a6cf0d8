# The Debian development package: `cpack -G DEB` in a build tree makes
# libintfloat-dev_<version>_<arch>.deb with the headers, the static library,
# the CMake package, the pkg-config file, and the copyright and changelog
# Debian asks for. The demonstration program belongs to the component `demo`,
# which no package holds.

set(INTFLOAT_PACKAGE_MAINTAINER
    "intfloat maintainers <maintainers@users.noreply.c-seed-f7679b57.example>"
    CACHE STRING "The Maintainer field of the Debian package")

set(intfloat_package_name libintfloat-dev)
set(intfloat_package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${intfloat_package_name})
set(intfloat_package_files ${PROJECT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${intfloat_package_files})

# The date of every generated file: SOURCE_DATE_EPOCH when it is set, so
# that the package can be rebuilt bit for bit.
string(TIMESTAMP intfloat_package_year "%Y" UTC)
string(TIMESTAMP intfloat_package_date "%a, %d %b %Y %H:%M:%S +0000" UTC)

configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in
    ${intfloat_package_files}/copyright @ONLY)

# The changelog entry of this version, made from its section of
# CHANGELOG.md: a "- " item, or a paragraph, becomes a "  * " item, the lines
# that continue it are indented under it, and a "### " heading becomes a
# "  [ heading ]" line.
file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md intfloat_changelog)
string(REGEX REPLACE "\r" "" intfloat_changelog "${intfloat_changelog}")
# A list splits at every ";" outside square brackets: both kinds of
# character are set aside first and put back in the entry.
string(REPLACE ";" "@semicolon@" intfloat_changelog "${intfloat_changelog}")
string(REPLACE "[" "@open@" intfloat_changelog "${intfloat_changelog}")
string(REPLACE "]" "@close@" intfloat_changelog "${intfloat_changelog}")
string(REPLACE "\n" ";" intfloat_changelog_lines "${intfloat_changelog}")
set(intfloat_in_section OFF)
set(intfloat_in_item OFF)
set(intfloat_changes "")
foreach(line IN LISTS intfloat_changelog_lines)
    if(line MATCHES "^## ")
        if(line STREQUAL "## ${PROJECT_VERSION}")
            set(intfloat_in_section ON)
        else()
            set(intfloat_in_section OFF)
        endif()
        set(intfloat_in_item OFF)
    elseif(NOT intfloat_in_section)
    elseif(line MATCHES "^### (.*)$")
        string(APPEND intfloat_changes "\n  [ ${CMAKE_MATCH_1} ]\n")
        set(intfloat_in_item OFF)
    elseif(line MATCHES "^- (.*)$")
        string(APPEND intfloat_changes "  * ${CMAKE_MATCH_1}\n")
        set(intfloat_in_item ON)
    elseif(NOT line MATCHES "[^ ]")
        set(intfloat_in_item OFF)
    else()
        string(STRIP "${line}" line)
        if(intfloat_in_item)
            string(APPEND intfloat_changes "    ${line}\n")
        else()
            string(APPEND intfloat_changes "  * ${line}\n")
            set(intfloat_in_item ON)
        endif()
    endif()
endforeach()
if(intfloat_changes STREQUAL "")
    set(intfloat_changes "  * Version ${PROJECT_VERSION}.\n")
endif()
string(REGEX REPLACE "^\n" "" intfloat_changes "${intfloat_changes}")
string(REPLACE "@semicolon@" ";" intfloat_changes "${intfloat_changes}")
string(REPLACE "@open@" "[" intfloat_changes "${intfloat_changes}")
string(REPLACE "@close@" "]" intfloat_changes "${intfloat_changes}")
file(WRITE ${intfloat_package_files}/changelog
    "${intfloat_package_name} (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
    "${intfloat_changes}\n"
    " -- ${INTFLOAT_PACKAGE_MAINTAINER}  ${intfloat_package_date}\n")

# Debian wants the changelog compressed at the highest level, with no name
# or time stored in the gzip header.
find_program(INTFLOAT_GZIP gzip)
if(INTFLOAT_GZIP)
    execute_process(
        COMMAND ${INTFLOAT_GZIP} -9 -n -c ${intfloat_package_files}/changelog
        OUTPUT_FILE ${intfloat_package_files}/changelog.gz
        RESULT_VARIABLE intfloat_gzip_result)
    if(NOT intfloat_gzip_result EQUAL 0)
        message(FATAL_ERROR "gzip of the package's changelog failed: ${intfloat_gzip_result}")
    endif()
    install(FILES ${intfloat_package_files}/copyright ${intfloat_package_files}/changelog.gz
        DESTINATION ${intfloat_package_doc_dir}
        COMPONENT development
        EXCLUDE_FROM_ALL)
else()
    message(STATUS "gzip not found: the Debian package cannot be made")
endif()

set(CPACK_PACKAGE_NAME intfloat)
set(CPACK_PACKAGE_VENDOR "intfloat")
set(CPACK_PACKAGE_CONTACT "${INTFLOAT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_COMPONENTS_ALL development)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${intfloat_package_name})
set(CPACK_DEBIAN_DEVELOPMENT_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${INTFLOAT_PACKAGE_MAINTAINER}")
# The synopsis is the project's description; this is the long one.
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "intfloat holds a decimal number in one 32-bit word, a 24-bit whole part
over a fraction counted in hundredths, and computes on it with integer
arithmetic alone: exact money arithmetic, one rounding by a mode chosen at
each call, checked forms that report a result that is not exact, and exact
conversions to and from text, from microcontrollers to servers.

This package holds the C++17 headers, the static library, the CMake package
(find_package(intfloat)) and the pkg-config file.")

include(CPack)
