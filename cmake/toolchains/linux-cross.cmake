# Shared part of the Linux cross toolchains. The file that includes this one
# first sets intfloat_cross_triplet (the Debian cross compiler's prefix, such
# as s390x-linux-gnu), intfloat_cross_processor and intfloat_cross_qemu (the
# qemu-user program for the target).
#
# The compilers and libraries are Debian's cross packages, g++-<triplet>,
# whose target files live under /usr/<triplet>. Programs built for the target
# run under qemu-user with that tree as their root for the dynamic loader and
# the shared libraries, so ctest runs every test of the suite there.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${intfloat_cross_processor})

# C as well as C++: GoogleTest's project enables both.
set(CMAKE_C_COMPILER ${intfloat_cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${intfloat_cross_triplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${intfloat_cross_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${intfloat_cross_qemu} -L /usr/${intfloat_cross_triplet})
