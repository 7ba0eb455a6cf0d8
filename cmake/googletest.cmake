# GoogleTest built here from its sources, for a target that has no GoogleTest
# installed, such as a cross build: Debian's googletest package puts the
# sources in /usr/src/googletest. It gives GTest::gtest_main, as an installed
# GoogleTest does.
set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleMock along with GoogleTest")
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with this project")
add_subdirectory(${INTFLOAT_GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)
