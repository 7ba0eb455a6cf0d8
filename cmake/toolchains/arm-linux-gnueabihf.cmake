# 32-bit ARM, hard-float ABI: a 32-bit target, where 64-bit arithmetic is
# made of 32-bit instructions. Needs Debian's g++-arm-linux-gnueabihf and
# qemu-user.
set(intfloat_cross_triplet arm-linux-gnueabihf)
set(intfloat_cross_processor arm)
set(intfloat_cross_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
