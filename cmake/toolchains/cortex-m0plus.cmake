# Arm Cortex-M0+ (ARMv6-M): no hardware divide and no 64-bit multiply, so
# both come from the compiler's runtime helpers.
set(intfloat_mcu_cpu cortex-m0plus)
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)
