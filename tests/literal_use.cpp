// SPDX-License-Identifier: BSL-1.0
// Built by ctest, not by the build: initialises a run-time variable with the
// literal INTFLOAT_TEST_LITERAL. With a literal that is a value this must
// compile, warning-free; with one that is not, it must not. Both are the
// same file and the same command, so a failure is the literal's alone.
#include <intfloat/value.h>

#ifndef INTFLOAT_TEST_LITERAL
#define INTFLOAT_TEST_LITERAL 19.99_if
#endif

int main(int argc, char**) {
    using namespace intfloat::literals;
    intfloat::value price = INTFLOAT_TEST_LITERAL;
    price *= argc;
    return price.integer() == 0 ? 1 : 0;
}
