// intfloat-demo: computes 100 / 3 / 3 * 16 in intfloat values, rounds the
// product and prints every step. It reads no arguments, input or files.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "intfloat.h"

namespace {

int integer_field(int value) { return static_cast<int>(static_cast<std::uint32_t>(value) >> 8); }

int fraction_field(int value) { return value & 0xFF; }

}  // namespace

int main() {
    int operand = intfloat_set(100);
    int result = intfloat_div(operand, 3);
    std::printf(" %d.%d / 3 = %d.%d \n", integer_field(operand), fraction_field(operand),
                integer_field(result), fraction_field(result));

    operand = result;
    result = intfloat_div(operand, 3);
    std::printf(" %d.%d / 3 = %d.%d \n", integer_field(operand), fraction_field(operand),
                integer_field(result), fraction_field(result));

    operand = result;
    result = intfloat_mul(operand, 16);
    std::printf(" %d.%d * 16 = %d.%d \n", integer_field(operand), fraction_field(operand),
                integer_field(result), fraction_field(result));

    std::puts("------------------------------------");
    std::printf(" final result = %d.%d \n", integer_field(result), fraction_field(result));
    std::printf(" rounded result = %d \n", intfloat_rnd(result));

    // Redirected to a file or pipe, stdout is fully buffered, so a failed
    // write (a full disk, a closed descriptor) shows only when it is flushed.
    // A report that was not written must not end in success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        // If stderr fails too, the exit status still tells.
        (void)std::fprintf(stderr, "intfloat-demo: cannot write the report: %s\n",
                           std::strerror(errno));
        return 1;
    }
    return 0;
}
