# Arm Cortex-M4 (ARMv7E-M), used here without its optional FPU: hardware
# divide and 32 x 32 -> 64-bit multiply. Programs run on QEMU's mps2-an386
# board.
set(intfloat_mcu_cpu cortex-m4)
set(intfloat_mcu_board mps2-an386)
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)
