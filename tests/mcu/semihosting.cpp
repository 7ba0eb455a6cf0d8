// SPDX-License-Identifier: BSL-1.0
#include "semihosting.h"

#include <cstdint>

namespace semihosting {
namespace {

// A semihosting call: the operation in r0, its argument in r1, then the
// breakpoint 0xAB, which the debugger (here QEMU) takes as a request. The
// instruction is the same in Thumb-1 and Thumb-2. Without a debugger that
// serves it the core locks up.
std::uintptr_t call(std::uintptr_t operation, const void* argument) noexcept {
    register std::uintptr_t r0 asm("r0") = operation;
    register const void* r1 asm("r1") = argument;
    asm volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

constexpr std::uintptr_t sys_write0 = 0x04;
constexpr std::uintptr_t sys_exit_extended = 0x20;
constexpr std::uint32_t adp_stopped_application_exit = 0x20026;

}  // namespace

void write(const char* text) noexcept { call(sys_write0, text); }

void exit(int status) noexcept {
    const std::uint32_t block[2] = {adp_stopped_application_exit,
                                    static_cast<std::uint32_t>(status)};
    call(sys_exit_extended, block);
    // Only a debugger that ignores the request gets here.
    for (;;) {
    }
}

}  // namespace semihosting
