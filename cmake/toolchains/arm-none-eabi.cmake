# Shared part of the microcontroller toolchains: the file that includes this
# one first sets intfloat_mcu_cpu, a -mcpu name such as cortex-m0plus.
#
# Debian's gcc-arm-none-eabi with libstdc++-arm-none-eabi-newlib: bare metal,
# Thumb code, software floating point, no exceptions or RTTI, linked against
# newlib-nano with the system calls stubbed out (nosys), as a firmware is.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# A test program cannot run here, so the compiler checks build a library.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_CXX_FLAGS_INIT "-mcpu=${intfloat_mcu_cpu} -mthumb -fno-exceptions -fno-rtti")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--specs=nano.specs --specs=nosys.specs")
