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

// count * numerator / denominator rounded once by mode, for a denominator
// above 0: the amount of a count of hundredths scaled by a ratio.
Wrapped ratio_scale(long long count, long long numerator, long long denominator,
                    intfloat_rounding mode);

// A ratio's terms in lowest form, and flag when they are no ratio's (the
// numerator outside long long, the denominator above LLONG_MAX, or a
// denominator of 0), which are then 0 / 1.
struct Terms {
    long long numerator;
    long long denominator;
    bool flag;
};

// numerator / denominator, reduced by their greatest common divisor.
Terms lowest_terms(long long numerator, long long denominator);
// a * b and a / b of ratios' terms: the products of the terms, exact in
// 128 bits, then reduced.
Terms product(Terms a, Terms b);
Terms quotient(Terms a, Terms b);
// billionths / 10^9 over an integer.
Terms rate_over(std::uint64_t billionths, long long divisor);
// -1, 0 or 1 as a / b is below, at or above c / d, for b, d above 0.
int order(Terms a, Terms b);

}  // namespace wide_reference

#endif  // INTFLOAT_FUZZ_WIDE_REFERENCE_H
