# Installs the header, the static library, the program (when it is built), a
# CMake package (find_package(intfloat) gives intfloat::intfloat) and a
# pkg-config file. The program is the component `demo`; everything else is
# `development`, the Debian package's contents (cmake/package.cmake).
include(CMakePackageConfigHelpers)

set(intfloat_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/intfloat)
set(intfloat_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS intfloat EXPORT intfloatTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
# The C header, beside the others (it is not a PUBLIC_HEADER of the target:
# a C++ file includes it or the C++ headers, never both).
install(FILES src/intfloat_c.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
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

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
