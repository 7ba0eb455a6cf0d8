# Arm Cortex-M4 (ARMv7E-M), used here without its optional FPU: hardware
# divide and 32 x 32 -> 64-bit multiply.
set(intfloat_mcu_cpu cortex-m4)
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)
