# GoogleTest built here from its sources, for a target that has no GoogleTest
# installed, such as a cross build: Debian's googletest package puts the
# sources in /usr/src/googletest. It gives GTest::gtest_main, as an installed
# GoogleTest does.
set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleMock along with GoogleTest")
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with this project")
add_subdirectory(${INTFLOAT_GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)
# GoogleTest is the harness here, not what is tested: optimised lightly, it
# compiles in 5 s rather than 8.5 s with a cross g++, and runs the same.
if(NOT MSVC)
    target_compile_options(gtest PRIVATE -O1)
    target_compile_options(gtest_main PRIVATE -O1)
endif()
