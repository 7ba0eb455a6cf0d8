# Installs the headers, the static libraries of the parts and of the whole,
# the program (when it is built), a CMake package (find_package(intfloat)
# gives intfloat::intfloat and a target for each part) and a pkg-config file
# for each. The program is the component `demo`; everything else is
# `development`, the Debian package's contents (cmake/package.cmake).
include(CMakePackageConfigHelpers)

set(intfloat_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/intfloat)
set(intfloat_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(intfloat_parts word core columns text wrap_check)

list(TRANSFORM intfloat_parts PREPEND intfloat_ OUTPUT_VARIABLE intfloat_part_targets)
install(TARGETS intfloat ${intfloat_part_targets} intfloat_c_static EXPORT intfloatTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
# The headers keep their folders: <intfloat.h>, <intfloat/NAME.h> and the
# internal ones those include; the 2.x names beside <intfloat.h>.
foreach(header IN LISTS intfloat_public_headers intfloat_c_header
        intfloat_installed_detail_headers intfloat_forwarding_headers)
    get_filename_component(header_dir ${header} DIRECTORY)
    install(FILES src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${header_dir}
        COMPONENT development)
endforeach()
if(TARGET intfloat-demo)
    install(TARGETS intfloat-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
endif()

install(EXPORT intfloatTargets
    NAMESPACE intfloat::
    DESTINATION ${intfloat_cmake_dir}
    COMPONENT development)
configure_package_config_file(cmake/intfloatConfig.cmake.in
    ${PROJECT_BINARY_DIR}/intfloatConfig.cmake
    INSTALL_DESTINATION ${intfloat_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/intfloatConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/intfloatConfig.cmake
    ${PROJECT_BINARY_DIR}/intfloatConfigVersion.cmake
    DESTINATION ${intfloat_cmake_dir}
    COMPONENT development)

# The prefix is given relative to the .pc file, so the package stays right
# when the prefix is chosen at install time (cmake --install --prefix P).
file(RELATIVE_PATH intfloat_pc_to_prefix
    ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" intfloat_pc_to_prefix "${intfloat_pc_to_prefix}")
configure_file(cmake/intfloat.pc.in ${PROJECT_BINARY_DIR}/intfloat.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/intfloat.pc DESTINATION ${intfloat_pkgconfig_dir}
    COMPONENT development)
# intfloat_PART.pc for each part, asking for the part it is built on; and
# intfloat_c_static.pc, the C interface as an archive of its own.
set(intfloat_part_requires_word "")
set(intfloat_part_requires_core intfloat_word)
foreach(part IN ITEMS columns text wrap_check)
    set(intfloat_part_requires_${part} intfloat_core)
endforeach()
foreach(part IN LISTS intfloat_parts)
    set(intfloat_part ${part})
    set(intfloat_part_requires ${intfloat_part_requires_${part}})
    configure_file(cmake/intfloat_part.pc.in ${PROJECT_BINARY_DIR}/intfloat_${part}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/intfloat_${part}.pc DESTINATION ${intfloat_pkgconfig_dir}
        COMPONENT development)
endforeach()
configure_file(cmake/intfloat_c_static.pc.in ${PROJECT_BINARY_DIR}/intfloat_c_static.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/intfloat_c_static.pc DESTINATION ${intfloat_pkgconfig_dir}
    COMPONENT development)

# The shared library of the C interface is the component `c-shared`, which
# the Debian development package leaves out (a shared library belongs in a
# package of its own): its CMake targets are a file of their own, which
# intfloatConfig.cmake includes where it is installed, giving
# intfloat::intfloat_c, and its pkg-config file is intfloat_c.pc.
if(TARGET intfloat_c)
    install(TARGETS intfloat_c EXPORT intfloatCTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT c-shared
            NAMELINK_COMPONENT c-shared
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT c-shared)
    install(EXPORT intfloatCTargets
        NAMESPACE intfloat::
        DESTINATION ${intfloat_cmake_dir}
        COMPONENT c-shared)
    configure_file(cmake/intfloat_c.pc.in ${PROJECT_BINARY_DIR}/intfloat_c.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/intfloat_c.pc DESTINATION ${intfloat_pkgconfig_dir}
        COMPONENT c-shared)
endif()

# Everything the rules above install, built by one target: the README's
# install command builds it first, since a build of the demonstration alone
# leaves the libraries unbuilt.
add_custom_target(intfloat-installable)
add_dependencies(intfloat-installable intfloat ${intfloat_part_targets} intfloat_c_static)
foreach(optional IN ITEMS intfloat_c intfloat-demo)
    if(TARGET ${optional})
        add_dependencies(intfloat-installable ${optional})
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
