// SPDX-License-Identifier: BSL-1.0
// Built by ctest, not by the build: a ratio with a denominator of 0 in a
// constant expression must not compile, and the compiler's message must
// name why.
#include <intfloat_ratio.h>

constexpr intfloat::ratio zero_denominator(1, 0);
