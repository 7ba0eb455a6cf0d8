# Shared part of the microcontroller toolchains: the file that includes this
# one first sets intfloat_mcu_cpu, a -mcpu name such as cortex-m0plus, and
# intfloat_mcu_board, the QEMU board its programs run on.
#
# Debian's gcc-arm-none-eabi with libstdc++-arm-none-eabi-newlib: bare metal,
# Thumb code, software floating point, no exceptions or RTTI, linked against
# newlib-nano with the system calls stubbed out (nosys), as a firmware is.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# A program linked without a board's startup file and linker script
# (tests/mcu) has no vector table, so the compiler checks build a library.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_CXX_FLAGS_INIT
    "-mcpu=${intfloat_mcu_cpu} -mthumb -fno-exceptions -fno-rtti -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "-mcpu=${intfloat_mcu_cpu} -mthumb -ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--specs=nano.specs --specs=nosys.specs -Wl,--gc-sections")

# Debian's qemu-system-arm runs a board program: its semihosting calls write
# to QEMU's stderr and end QEMU with the program's status. Under timeout,
# since a program that never reaches its end (a vector table lost, a fault
# loop) would hang. -icount shift=0 makes every instruction one nanosecond
# of the board's clock, so that SysTick counts instructions.
set(intfloat_mcu_board ${intfloat_mcu_board} CACHE INTERNAL "QEMU board of the programs")
set(CMAKE_CROSSCOMPILING_EMULATOR
    timeout 300 qemu-system-arm -M ${intfloat_mcu_board} -nographic -monitor none -serial none
    -semihosting-config enable=on,target=native -icount shift=0 -kernel)
