// SPDX-License-Identifier: BSL-1.0
// Built by ctest, not by the build: initialises a run-time variable with the
// rate literal INTFLOAT_TEST_RATE. With a literal that is a rate this must
// compile, warning-free; with one that is not, it must not. Both are the
// same file and the same command, so a failure is the literal's alone.
#include <intfloat/rate.h>

#ifndef INTFLOAT_TEST_RATE
#define INTFLOAT_TEST_RATE 0.375_rate
#endif

int main(int argc, char**) {
    using namespace intfloat::literals;
    intfloat::rate factor = INTFLOAT_TEST_RATE;
    if (argc > 1) {
        factor = 1_rate;
    }
    return factor.billionths() == 0 ? 1 : 0;
}
