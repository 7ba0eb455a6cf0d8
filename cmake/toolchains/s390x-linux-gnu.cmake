# IBM Z (s390x), 64-bit big-endian: the byte order the text conversions must
# not depend on. Needs Debian's g++-s390x-linux-gnu and qemu-user.
set(intfloat_cross_triplet s390x-linux-gnu)
set(intfloat_cross_processor s390x)
set(intfloat_cross_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
