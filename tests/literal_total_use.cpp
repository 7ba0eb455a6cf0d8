// SPDX-License-Identifier: BSL-1.0
// Built by ctest, not by the build: initialises a run-time variable with the
// total literal INTFLOAT_TEST_LITERAL, a unary minus included. With a
// literal that is a total this must compile, warning-free; with one that is
// not, it must not.
#include <intfloat/total.h>

#ifndef INTFLOAT_TEST_LITERAL
#define INTFLOAT_TEST_LITERAL (-12.50_total)
#endif

int main(int argc, char**) {
    using namespace intfloat::literals;
    intfloat::total amount = INTFLOAT_TEST_LITERAL;
    amount *= argc;
    return amount.hundredths() == 0 ? 1 : 0;
}
