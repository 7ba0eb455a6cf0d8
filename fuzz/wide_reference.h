// SPDX-License-Identifier: BSL-1.0
// A reference for the 64-bit totals and the rates, in 128-bit arithmetic,
// where none of their products or sums overflows: each function computes the
// exact result, rounds it once where a mode is given, and only then wraps it
// modulo 2^64, saying whether that changed it. Written on its own, from what
// the numbers mean, for the arithmetic fuzzer.
#ifndef INTFLOAT_FUZZ_WIDE_REFERENCE_H
#define INTFLOAT_FUZZ_WIDE_REFERENCE_H

#include <cstdint>

#include "intfloat.h"

namespace wide_reference {

// A total's count of hundredths after the wrap, and whether the exact one
// was outside LLONG_MIN .. LLONG_MAX (or there was none).
struct Wrapped {
    long long count;
    bool flag;
};

Wrapped sum(long long a, long long b);
Wrapped difference(long long a, long long b);
Wrapped scale(long long count, int numerator, int denominator, intfloat_rounding mode);
Wrapped quotient(long long a, long long b);
Wrapped remainder(long long a, long long b);

// count * billionths / 10^9 rounded once by mode: the amount of a count of
// hundredths scaled by a rate, exact in 128 bits.
Wrapped rate_scale(long long count, std::uint64_t billionths, intfloat_rounding mode);

}  // namespace wide_reference

#endif  // INTFLOAT_FUZZ_WIDE_REFERENCE_H
