// SPDX-License-Identifier: BSL-1.0
// 128-bit intermediates for the arithmetic of 64-bit amounts: the full
// product of two 64-bit magnitudes and its division by a 64-bit divisor.
// Not part of the interface.
//
// Where the compiler has unsigned __int128 (__SIZEOF_INT128__: g++ and clang
// on 64-bit targets), wide_multiply and wide_divide use it; elsewhere (32-bit
// ARM, the Cortex-M builds, MSVC) they use the portable split, from 32-bit
// halves and 64-bit operations alone. Both forms give the same bits for
// every argument and both are always compiled, under the names
// wide_multiply_split and wide_divide_split, so a test compares them on any
// machine. Defining INTFLOAT_PORTABLE_WIDE as 1 makes the split the form
// that wide_multiply and wide_divide use even where __int128 exists; a
// program must then be compiled with the same value everywhere.
//
// Everything is constexpr and noexcept, and needs C++17.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_WIDE_H)
#define INTFLOAT_WIDE_H

#ifndef INTFLOAT_PORTABLE_WIDE
#ifdef __SIZEOF_INT128__
#define INTFLOAT_PORTABLE_WIDE 0
#else
#define INTFLOAT_PORTABLE_WIDE 1
#endif
#endif

namespace intfloat::detail {

// An unsigned 128-bit number as two 64-bit halves.
struct wide_bits {
    unsigned long long high;
    unsigned long long low;
};

constexpr bool operator==(wide_bits a, wide_bits b) noexcept {
    return a.high == b.high && a.low == b.low;
}
constexpr bool operator!=(wide_bits a, wide_bits b) noexcept { return !(a == b); }

// A wide number divided by a 64-bit divisor: the whole quotient and the
// remainder, which is below the divisor.
struct wide_division {
    wide_bits quotient;
    unsigned long long remainder;
};

// a + b, modulo 2^128.
constexpr wide_bits wide_add(wide_bits a, unsigned long long b) noexcept {
    const unsigned long long low = a.low + b;
    return {a.high + static_cast<unsigned long long>(low < b), low};
}

// a * b exactly, from four 32 x 32 -> 64-bit products. The middle sum adds
// three numbers below 2^32 each, so it cannot carry out of 64 bits.
constexpr wide_bits wide_multiply_split(unsigned long long a, unsigned long long b) noexcept {
    constexpr unsigned long long half = 0xFFFFFFFFULL;
    const unsigned long long a0 = a & half;
    const unsigned long long a1 = a >> 32;
    const unsigned long long b0 = b & half;
    const unsigned long long b1 = b >> 32;
    const unsigned long long p00 = a0 * b0;
    const unsigned long long p01 = a0 * b1;
    const unsigned long long p10 = a1 * b0;
    const unsigned long long p11 = a1 * b1;
    const unsigned long long middle = (p00 >> 32) + (p01 & half) + (p10 & half);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & half)};
}

// (high * 2^64 + low) / d for high < d, so the quotient fits in 64 bits:
// Knuth's algorithm D on 32-bit digits, as Hacker's Delight's divlu writes
// it. The divisor is shifted until its top bit is set, so that each digit of
// the quotient, estimated from the top digit of the divisor, is at most two
// too large; the loops take those off.
constexpr wide_division divide_below(unsigned long long high, unsigned long long low,
                                     unsigned long long d) noexcept {
    constexpr unsigned long long base = 1ULL << 32;
    constexpr unsigned long long half = base - 1;
    int shift = 0;
    while ((d << shift) >> 63 == 0) {
        ++shift;
    }
    const unsigned long long v = d << shift;
    const unsigned long long v1 = v >> 32;
    const unsigned long long v0 = v & half;
    // The shifted dividend's top 64 bits and its two low digits; a shift of
    // 64 is not done, hence the test.
    const unsigned long long u32 = (high << shift) | (shift == 0 ? 0 : low >> (64 - shift));
    const unsigned long long u10 = low << shift;
    const unsigned long long u1 = u10 >> 32;
    const unsigned long long u0 = u10 & half;

    unsigned long long q1 = u32 / v1;
    unsigned long long rest = u32 - q1 * v1;
    while (q1 >= base || q1 * v0 > ((rest << 32) | u1)) {
        --q1;
        rest += v1;
        if (rest >= base) {
            break;
        }
    }
    // The digits so far: below v, so the next step's estimate fits too.
    const unsigned long long u21 = (u32 << 32) + u1 - q1 * v;  // modulo 2^64
    unsigned long long q0 = u21 / v1;
    rest = u21 - q0 * v1;
    while (q0 >= base || q0 * v0 > ((rest << 32) | u0)) {
        --q0;
        rest += v1;
        if (rest >= base) {
            break;
        }
    }
    const unsigned long long remainder = ((u21 << 32) + u0 - q0 * v) >> shift;
    return {{0, (q1 << 32) | q0}, remainder};
}

// n / d and n % d for d != 0, by the split: the high half divides first,
// and what it leaves is below d, as divide_below needs. A d of 0 gives 0
// and 0.
constexpr wide_division wide_divide_split(wide_bits n, unsigned long long d) noexcept {
    if (d == 0) {
        return {{0, 0}, 0};
    }
    if (n.high == 0) {
        return {{0, n.low / d}, n.low % d};
    }
    const wide_division low = divide_below(n.high % d, n.low, d);
    return {{n.high / d, low.quotient.low}, low.remainder};
}

#if !INTFLOAT_PORTABLE_WIDE
// g++ and clang warn that ISO C++ has no __int128 under -Wpedantic;
// __extension__ says the use is meant.
__extension__ using native_wide = unsigned __int128;

constexpr native_wide to_native(wide_bits x) noexcept {
    return (static_cast<native_wide>(x.high) << 64) | x.low;
}
constexpr wide_bits from_native(native_wide x) noexcept {
    return {static_cast<unsigned long long>(x >> 64), static_cast<unsigned long long>(x)};
}
#endif

// a * b exactly.
constexpr wide_bits wide_multiply(unsigned long long a, unsigned long long b) noexcept {
#if INTFLOAT_PORTABLE_WIDE
    return wide_multiply_split(a, b);
#else
    return from_native(static_cast<native_wide>(a) * b);
#endif
}

// n / d and n % d; a d of 0 gives 0 and 0. A quotient whose high half is 0
// needs one 64-bit division only, and the test for it is predictable where
// the amounts are, so that is the path taken first.
constexpr wide_division wide_divide(wide_bits n, unsigned long long d) noexcept {
#if INTFLOAT_PORTABLE_WIDE
    return wide_divide_split(n, d);
#else
    if (d == 0) {
        return {{0, 0}, 0};
    }
    if (n.high == 0) {
        return {{0, n.low / d}, n.low % d};
    }
    const native_wide wide = to_native(n);
    return {from_native(wide / d), static_cast<unsigned long long>(wide % d)};
#endif
}

}  // namespace intfloat::detail

#endif  // INTFLOAT_WIDE_H
