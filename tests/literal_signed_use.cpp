// SPDX-License-Identifier: BSL-1.0
// Built by ctest, not by the build: initialises a run-time variable with the
// signed literal INTFLOAT_TEST_LITERAL, a unary minus included. With a
// literal that is an amount this must compile, warning-free; with one that
// is not, it must not.
#include <intfloat/signed.h>

#ifndef INTFLOAT_TEST_LITERAL
#define INTFLOAT_TEST_LITERAL (-12.50_sif)
#endif

int main(int argc, char**) {
    using namespace intfloat::literals;
    intfloat::signed_value amount = INTFLOAT_TEST_LITERAL;
    amount *= argc;
    return amount.hundredths() == 0 ? 1 : 0;
}
