# Arm Cortex-M0+ (ARMv6-M): no hardware divide and no 64-bit multiply, so
# both come from the compiler's runtime helpers. Programs run on QEMU's
# microbit board, a Cortex-M0 with the same instruction set, which faults on
# any later instruction and on an unaligned load.
set(intfloat_mcu_cpu cortex-m0plus)
set(intfloat_mcu_board microbit)
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)
