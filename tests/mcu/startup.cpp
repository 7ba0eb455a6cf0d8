// SPDX-License-Identifier: BSL-1.0
// What runs before main on the boards: the vector table the core reads at
// reset, and a reset handler that fills RAM as a C++ program expects, runs
// main and ends the program with its status through semihosting.

#include <cstdint>

#include "semihosting.h"

// Addresses defined by the linker script (board.ld).
extern "C" {
extern std::uint32_t intfloat_stack_top[];
extern std::uint32_t intfloat_data_load[];
extern std::uint32_t intfloat_data_start[];
extern std::uint32_t intfloat_data_end[];
extern std::uint32_t intfloat_bss_start[];
extern std::uint32_t intfloat_bss_end[];
extern void (*intfloat_init_array_start[])();
extern void (*intfloat_init_array_end[])();
}

int main();

// The entry point (ENTRY in board.ld).
extern "C" [[noreturn]] void intfloat_reset() noexcept {
    // Initialised data is copied from flash, the rest zeroed, and the
    // constructors of static objects run, in that order.
    const std::uint32_t* from = intfloat_data_load;
    for (std::uint32_t* to = intfloat_data_start; to != intfloat_data_end; ++to, ++from) {
        *to = *from;
    }
    for (std::uint32_t* to = intfloat_bss_start; to != intfloat_bss_end; ++to) {
        *to = 0;
    }
    for (auto* constructor = intfloat_init_array_start; constructor != intfloat_init_array_end;
         ++constructor) {
        (*constructor)();
    }
    // This file stands in for the C library's start-up code, which is what
    // calls main in a hosted program; ISO C++ forbids a program to call it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
    semihosting::exit(main());
#pragma GCC diagnostic pop
}

namespace {

// A fault (an unaligned load on ARMv6-M, an instruction the core lacks, a
// bad address) ends the program with a status of its own. A fault inside
// this handler locks the core up, and QEMU ends with 134.
[[noreturn]] void fault() noexcept {
    semihosting::write("fault\n");
    semihosting::exit(99);
}

// The first entries of the table: initial stack pointer, reset, NMI and
// HardFault. Cortex-M4's other faults escalate to HardFault while they are
// disabled, as they are at reset, and no interrupt is enabled.
struct VectorTable {
    std::uint32_t* stack_top;
    void (*handlers[3])() noexcept;
};

// Used and in a section the linker script keeps: nothing refers to the
// table, and --gc-sections would drop it (the core then reads a blank
// table and hangs).
[[gnu::used, gnu::section(".vectors")]] const VectorTable vector_table = {
    intfloat_stack_top, {intfloat_reset, fault, fault}};

}  // namespace
