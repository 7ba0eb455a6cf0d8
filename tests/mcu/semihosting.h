// SPDX-License-Identifier: BSL-1.0
// ARM semihosting, the two calls the board programs need: text to the
// debugger's console and the end of the program with a status. Under QEMU
// (-semihosting-config enable=on,target=native) the text goes to QEMU's
// stderr and the status becomes QEMU's own exit status.
#ifndef INTFLOAT_MCU_SEMIHOSTING_H
#define INTFLOAT_MCU_SEMIHOSTING_H

namespace semihosting {

// Writes a NUL-terminated text (SYS_WRITE0).
void write(const char* text) noexcept;

// Ends the program with status (SYS_EXIT_EXTENDED, which passes any status;
// plain SYS_EXIT reports only success or failure).
[[noreturn]] void exit(int status) noexcept;

}  // namespace semihosting

#endif  // INTFLOAT_MCU_SEMIHOSTING_H
