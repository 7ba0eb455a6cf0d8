// SPDX-License-Identifier: BSL-1.0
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

// The reason for the first write to stdout that failed, kept as it came:
// later calls may change errno. Fully buffered (a file or a pipe), stdout
// fails only when it is flushed; line-buffered or unbuffered, the write
// itself fails.
class ReportErrors {
public:
    // result: what printf, puts or fflush returned.
    void check(int result) {
        if (result < 0 && error_ == 0) {
            error_ = errno != 0 ? errno : EIO;
        }
    }
    // A report that was not written must not end in success.
    bool failed() const { return error_ != 0 || std::ferror(stdout) != 0; }
    const char* reason() const { return std::strerror(error_ != 0 ? error_ : EIO); }

private:
    int error_ = 0;
};

}  // namespace

int main() {
    ReportErrors errors;
    int operand = intfloat_set(100);
    int result = intfloat_div(operand, 3);
    errors.check(std::printf(" %d.%d / 3 = %d.%d \n", integer_field(operand),
                             fraction_field(operand), integer_field(result),
                             fraction_field(result)));

    operand = result;
    result = intfloat_div(operand, 3);
    errors.check(std::printf(" %d.%d / 3 = %d.%d \n", integer_field(operand),
                             fraction_field(operand), integer_field(result),
                             fraction_field(result)));

    operand = result;
    result = intfloat_mul(operand, 16);
    errors.check(std::printf(" %d.%d * 16 = %d.%d \n", integer_field(operand),
                             fraction_field(operand), integer_field(result),
                             fraction_field(result)));

    errors.check(std::puts("------------------------------------"));
    errors.check(
        std::printf(" final result = %d.%d \n", integer_field(result), fraction_field(result)));
    errors.check(std::printf(" rounded result = %d \n", intfloat_rnd(result)));
    errors.check(std::fflush(stdout));

    if (errors.failed()) {
        // If stderr fails too, the exit status still tells.
        (void)std::fprintf(stderr, "intfloat-demo: cannot write the report: %s\n", errors.reason());
        return 1;
    }
    return 0;
}
