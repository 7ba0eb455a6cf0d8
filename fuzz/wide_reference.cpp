// SPDX-License-Identifier: BSL-1.0
#include "wide_reference.h"

#include <climits>

namespace wide_reference {

namespace {

// Works out sums, scalings, quotients and fractions of 64-bit integers in 128-bit arithmetic, so
// intermediate products are exact and narrowing to long long comes last. Integer results end in
// wrapped, which keeps the low 64 bits and flags a misfit. Fractions end in reduced, which gives a
// flagged 0/1 instead. Scalings round an unsigned magnitude and put the sign back afterwards.
__extension__ typedef __int128 wide;
__extension__ typedef unsigned __int128 wide_bits;

// n / d for d > 0, rounded by mode, where negative says whether the number
// rounded is -n / d: the truncated quotient and one more unit when the
// remainder asks for it.
wide_bits rounded(wide_bits n, wide_bits d, intfloat_rounding mode, bool negative) {
    const wide_bits q = n / d;
    // Doubling the remainder lets it be compared with d to find a tie without halving d. For 7 /
    // 2, q is 3 and twice_rest is 2, equal to d, so half_even moves the odd 3 to 4; 5 / 2 stays at
    // 2.
    const wide_bits twice_rest = 2 * (n % d);
    const bool inexact = twice_rest != 0;
    bool away = false;
    switch (mode) {
        case intfloat_rounding::up:
            away = inexact;
            break;
        case intfloat_rounding::half_up:
            away = twice_rest >= d;
            break;
        case intfloat_rounding::half_down:
            away = twice_rest > d;
            break;
        case intfloat_rounding::half_even:
            away = twice_rest > d || (twice_rest == d && q % 2 == 1);
            break;
        case intfloat_rounding::floor:
            // One more unit of magnitude lowers a negative number, so -7 / 2 becomes -4 here but
            // -3 under ceiling.
            away = negative && inexact;
            break;
        case intfloat_rounding::ceiling:
            away = !negative && inexact;
            break;
        default:  // down, and any unnamed mode
            break;
    }
    return q + (away ? 1 : 0);
}

wide_bits magnitude(wide x) {
    // Negating in the unsigned type avoids signed overflow for the lowest wide.
    return x < 0 ? 0 - static_cast<wide_bits>(x) : static_cast<wide_bits>(x);
}

// The exact amount x, its low 64 bits as a long long, flagged when x is no
// long long.
Wrapped wrapped(wide x) {
    const auto low = static_cast<std::uint64_t>(static_cast<wide_bits>(x));
    return {static_cast<long long>(low), x < LLONG_MIN || x > LLONG_MAX};
}

Wrapped signed_of(wide_bits magnitude, bool negative) {
    // Below 2^126, so the amount is a wide of either sign.
    const wide amount = static_cast<wide>(magnitude);
    return wrapped(negative ? -amount : amount);
}

// Euclid's algorithm; a zero b returns a unchanged.
wide_bits common_divisor(wide_bits a, wide_bits b) {
    while (b != 0) {
        const wide_bits rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// n / d in lowest terms, the sign on the numerator, for |n|, |d| <= 2^126.
Terms reduced(wide n, wide d) {
    if (d == 0) {
        return {0, 1, true};
    }
    if (n == 0) {
        return {0, 1, false};
    }
    const auto divisor = static_cast<wide>(common_divisor(magnitude(n), magnitude(d)));
    wide numerator = n / divisor;
    wide denominator = d / divisor;
    // Callers such as order rely on a positive denominator: 3 / -6 becomes -1 / 2.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Tested after the division, so large products that cancel still fit.
    if (numerator < LLONG_MIN || numerator > LLONG_MAX || denominator > LLONG_MAX) {
        return {0, 1, true};
    }
    return {static_cast<long long>(numerator), static_cast<long long>(denominator), false};
}

}  // namespace

Wrapped sum(long long a, long long b) { return wrapped(wide{a} + b); }

Wrapped difference(long long a, long long b) { return wrapped(wide{a} - b); }

Wrapped scale(long long count, int numerator, int denominator, intfloat_rounding mode) {
    if (denominator == 0) {
        return {0, true};
    }
    const wide product = wide{count} * numerator;
    // A zero product over a negative denominator counts as negative, harmlessly: nothing is
    // rounded and -0 is 0.
    const bool negative = (product < 0) != (denominator < 0);
    return signed_of(rounded(magnitude(product), magnitude(denominator), mode, negative), negative);
}

Wrapped quotient(long long a, long long b) {
    if (b == 0) {
        return {0, true};
    }
    // LLONG_MIN / -1 is 2^63 in wide, so it comes back as a flagged LLONG_MIN rather than
    // overflowing.
    return wrapped(wide{a} / b);
}

Wrapped remainder(long long a, long long b) {
    if (b == 0) {
        return {0, true};
    }
    return wrapped(wide{a} % b);
}

Wrapped rate_scale(long long count, std::uint64_t billionths, intfloat_rounding mode) {
    const bool negative = count < 0;
    const wide_bits product = magnitude(count) * billionths;  // below 2^63 * 2^61
    // A count of 3 at 1500000000 billionths is 4.5, giving 4 under half_even and 5 under half_up.
    return signed_of(rounded(product, 1000000000, mode, negative), negative);
}

// The denominator must be positive, since the sign is taken from the product alone.
Wrapped ratio_scale(long long count, long long numerator, long long denominator,
                    intfloat_rounding mode) {
    const wide product = wide{count} * numerator;  // at most 2^126 in magnitude
    const bool negative = product < 0;
    return signed_of(
        rounded(magnitude(product), static_cast<wide_bits>(denominator), mode, negative), negative);
}

Terms lowest_terms(long long numerator, long long denominator) {
    return reduced(numerator, denominator);
}

Terms product(Terms a, Terms b) {
    return reduced(wide{a.numerator} * b.numerator, wide{a.denominator} * b.denominator);
}

Terms quotient(Terms a, Terms b) {
    // A zero b.numerator becomes a zero denominator, which reduced flags.
    return reduced(wide{a.numerator} * b.denominator, wide{a.denominator} * b.numerator);
}

Terms rate_over(std::uint64_t billionths, long long divisor) {
    return reduced(static_cast<wide>(billionths), wide{1000000000} * divisor);
}

// Cross-multiplying keeps the order only while both denominators are positive. The flag is not
// consulted, so a flagged 0/1 compares as zero.
int order(Terms a, Terms b) {
    const wide left = wide{a.numerator} * b.denominator;
    const wide right = wide{b.numerator} * a.denominator;
    return left < right ? -1 : left > right ? 1 : 0;
}

}  // namespace wide_reference
