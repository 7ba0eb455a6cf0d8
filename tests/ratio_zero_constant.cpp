// SPDX-License-Identifier: BSL-1.0
// Built by ctest, not by the build: a ratio made in a constant expression
// with the denominator INTFLOAT_TEST_DENOMINATOR. With 1 this must compile;
// with 0 it must not, and the compiler's message must name why.
#include <intfloat/ratio.h>

#ifndef INTFLOAT_TEST_DENOMINATOR
#define INTFLOAT_TEST_DENOMINATOR 1
#endif

static_assert(intfloat::ratio(1, INTFLOAT_TEST_DENOMINATOR).denominator() >= 1);
