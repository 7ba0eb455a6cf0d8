// SPDX-License-Identifier: BSL-1.0
// The loops behind intfloat::columns, in two forms: a loop of the scalar
// operations (the scalar path, and the fallback of the blocks), and blocks
// of formulas written so that the compiler vectorises them (plain 32-bit
// and 64-bit lanes, no branch, no division by a number not known when
// compiling). Not installed: included by columns/columns.cpp alone, which
// builds the blocks once for the build's instruction set and once for AVX2.
//
// Each block formula holds for the words and arguments of the common case,
// and each block says whether one of its elements is not such a word; that
// block is then done again by the scalar loop, from the input, which the
// block has not yet overwritten (its results go to a buffer first, so that
// out may be in). So every result is the scalar operation's, bit for bit.
#ifndef INTFLOAT_COLUMNS_KERNELS_H
#define INTFLOAT_COLUMNS_KERNELS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "intfloat.h"
#include "intfloat/columns.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

namespace intfloat::columns::kernels {

using intfloat_detail::count_bits;
using intfloat_detail::word_bits;

// The hundredths a word counts, integer * 100 + fraction, in 32 bits.
constexpr word_bits count_of(word_bits word) noexcept { return word - (word >> 8) * 156U; }

// The canonical word of a count below 2^32, as intfloat_detail::from_hundredths
// packs it: 156 more per hundred, the integer field wrapping modulo 2^24.
constexpr word_bits word_of(word_bits count) noexcept { return count + count / 100U * 156U; }

constexpr word_bits modulus = intfloat_detail::hundredths_modulus;
constexpr auto half = static_cast<word_bits>(intfloat::detail::signed_half);

// The amount of a word, -838860800 .. 838860799, as 32 bits.
constexpr word_bits amount_of(word_bits word) noexcept {
    const word_bits count = count_of(word);
    return count - (count >= half ? modulus : 0U);
}

// ---------------------------------------------------------------- scalar

template <typename T>
total sum_scalar(const T* in, std::size_t n) noexcept {
    total t;
    for (std::size_t i = 0; i < n; ++i) {
        t += in[i];
    }
    return t;
}

template <typename T>
bool to_hundredths_scalar(const T* in, std::size_t n, long long* out) noexcept {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = in[i].hundredths();
    }
    return false;
}

inline bool ckd_from_count(value& result, long long count) noexcept {
    return ckd_to_value(result, total::from_hundredths(count));
}
inline bool ckd_from_count(signed_value& result, long long count) noexcept {
    return ckd_to_signed(result, total::from_hundredths(count));
}

template <typename T>
bool from_hundredths_scalar(const long long* in, std::size_t n, T* out) noexcept {
    bool inexact = false;
    for (std::size_t i = 0; i < n; ++i) {
        inexact |= ckd_from_count(out[i], in[i]);
    }
    return inexact;
}

template <typename From, typename To>
bool convert_scalar(const From* in, std::size_t n, To* out) noexcept {
    bool inexact = false;
    for (std::size_t i = 0; i < n; ++i) {
        if constexpr (std::is_same_v<From, value>) {
            inexact |= ckd_to_signed(out[i], in[i]);
        } else {
            inexact |= ckd_to_unsigned(out[i], in[i]);
        }
    }
    return inexact;
}

// The checked twins, each storing through a reference that may be an
// element of an input: the twin reads its arguments by value first.
template <typename T>
bool scale_scalar(const T* in, std::size_t n, T* out, int numerator, int denominator,
                  rounding mode) noexcept {
    bool inexact = false;
    for (std::size_t i = 0; i < n; ++i) {
        inexact |= ckd_scale(out[i], in[i], numerator, denominator, mode);
    }
    return inexact;
}

// By a rate or a ratio.
template <typename T, typename Factor>
bool scale_rate_scalar(const T* in, std::size_t n, T* out, Factor r, rounding mode) noexcept {
    bool inexact = false;
    for (std::size_t i = 0; i < n; ++i) {
        inexact |= ckd_scale(out[i], in[i], r, mode);
    }
    return inexact;
}

template <typename T>
bool mul_scalar(const T* a, const T* b, std::size_t n, T* out, rounding mode) noexcept {
    bool inexact = false;
    for (std::size_t i = 0; i < n; ++i) {
        inexact |= ckd_mul(out[i], a[i], b[i], mode);
    }
    return inexact;
}

template <typename T>
bool add_scalar(const T* a, const T* b, std::size_t n, T* out) noexcept {
    bool inexact = false;
    for (std::size_t i = 0; i < n; ++i) {
        inexact |= ckd_add(out[i], a[i], b[i]);
    }
    return inexact;
}

template <typename T>
bool sub_scalar(const T* a, const T* b, std::size_t n, T* out) noexcept {
    bool inexact = false;
    for (std::size_t i = 0; i < n; ++i) {
        inexact |= ckd_sub(out[i], a[i], b[i]);
    }
    return inexact;
}

// A signed step counts as its amount; one not above 0.00 gives 0.00, as the
// step of 0.00 of the scalar quantize does.
inline value step_of(value step) noexcept { return step; }
inline value step_of(signed_value step) noexcept {
    return step.hundredths() > 0 ? value::from_hundredths(step.hundredths()) : value{};
}

template <typename T>
bool quantize_scalar(const T* in, std::size_t n, T* out, T step, rounding mode) noexcept {
    const value positive_step = step_of(step);
    bool inexact = false;
    for (std::size_t i = 0; i < n; ++i) {
        inexact |= ckd_quantize(out[i], in[i], positive_step, mode);
    }
    return inexact;
}

// ---------------------------------------------------------------- blocks

// Elements per block: the buffer stays in the first-level cache, and a rare
// word costs the scalar loop this many elements.
constexpr std::size_t block = 64;

inline word_bits word_at(const value* p, std::size_t i) noexcept {
    return intfloat_detail::bits(p[i].word());
}
inline word_bits word_at(const signed_value* p, std::size_t i) noexcept {
    return intfloat_detail::bits(p[i].word());
}

// What a block found: an element that its formula does not cover, and, over
// the elements it covers, whether any checked twin would be true.
struct block_flags {
    word_bits rare;
    word_bits inexact;
};

// Runs body(start, length, buffer) on each block; a block whose flags say
// rare is done again by scalar(start, length), else its buffer is copied to
// out. Whole blocks pass their length as a constant, so that their loops
// and copies are built for exactly that many elements. Returns whether any
// element was inexact.
template <typename T, typename Body, typename Scalar>
bool by_blocks(std::size_t n, T* out, Body body, Scalar scalar) noexcept {
    bool inexact = false;
    const auto one = [&](std::size_t start, auto length) {
        word_bits buffer[block];
        const block_flags flags = body(start, length, buffer);
        if (flags.rare != 0) {
            inexact |= scalar(start, length);
        } else {
            std::memcpy(static_cast<void*>(out + start), buffer, length * sizeof(word_bits));
            inexact |= flags.inexact != 0;
        }
    };
    std::size_t start = 0;
    for (; n - start >= block; start += block) {
        one(start, std::integral_constant<std::size_t, block>{});
    }
    if (start != n) {
        one(start, n - start);
    }
    return inexact;
}

// The sum of 100 i + f (less the modulus for each count the type reduces),
// as three 32-bit sums per run of 256 words: 256 integer fields of 2^24 - 1
// stay below 2^32.
template <typename T>
total sum_blocks(const T* in, std::size_t n) noexcept {
    constexpr std::size_t run = 256;
    constexpr word_bits limit = std::is_same_v<T, value> ? modulus : half;
    count_bits integers = 0;
    count_bits fractions = 0;
    count_bits reduced = 0;
    for (std::size_t start = 0; start < n; start += run) {
        const std::size_t length = n - start < run ? n - start : run;
        word_bits integer_sum = 0;
        word_bits fraction_sum = 0;
        word_bits reduced_sum = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const word_bits word = word_at(in, start + i);
            integer_sum += word >> 8;
            fraction_sum += word & 0xFFU;
            reduced_sum += static_cast<word_bits>(count_of(word) >= limit);
        }
        integers += integer_sum;
        fractions += fraction_sum;
        reduced += reduced_sum;
    }
    return total::from_hundredths(
        intfloat::detail::to_long_long(integers * 100 + fractions - reduced * count_bits{modulus}));
}

template <typename T>
bool to_hundredths_blocks(const T* in, std::size_t n, long long* out) noexcept {
    for (std::size_t i = 0; i < n; ++i) {
        const word_bits word = word_at(in, i);
        if constexpr (std::is_same_v<T, value>) {
            out[i] = static_cast<long long>(count_of(word));
        } else {
            out[i] = static_cast<long long>(intfloat_detail::to_int(amount_of(word)));
        }
    }
    return false;
}

// An input of long longs cannot be the output, so each block writes its
// words straight to out, and a rare block writes them again. The range is
// tested on the two halves of the count, in 32-bit lanes.
template <typename T>
bool from_hundredths_blocks(const long long* in, std::size_t n, T* out) noexcept {
    bool inexact = false;
    for (std::size_t start = 0; start < n; start += block) {
        const std::size_t length = n - start < block ? n - start : block;
        word_bits rare = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const auto count = static_cast<count_bits>(in[start + i]);
            word_bits word = 0;
            if constexpr (std::is_same_v<T, value>) {
                const auto low = static_cast<word_bits>(count);
                rare |=
                    static_cast<word_bits>(count >> 32) | static_cast<word_bits>(low >= modulus);
                word = word_of(low);
            } else {
                // -half .. half - 1, and below zero the modulus added.
                const count_bits moved = count + half;
                rare |= static_cast<word_bits>(moved >> 32) |
                        static_cast<word_bits>(static_cast<word_bits>(moved) >= modulus);
                const auto low = static_cast<word_bits>(count);
                word = word_of(low + (modulus & (0U - (low >> 31))));
            }
            out[start + i] = T::from_word(intfloat_detail::to_int(word));
        }
        if (rare != 0) {
            inexact |= from_hundredths_scalar(in + start, length, out + start);
        }
    }
    return inexact;
}

template <typename From, typename To>
bool convert_blocks(const From* in, std::size_t n, To* out) noexcept {
    word_bits inexact = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const word_bits word = word_at(in, i);
        inexact |= static_cast<word_bits>(count_of(word) >= half);
        out[i] = To::from_word(intfloat_detail::to_int(word));
    }
    return inexact != 0;
}

// Whether an exact sum or difference of two amounts, moved up by half into
// 0 .. modulus - 1 when it is in range, is out of range; the words wrap.
constexpr word_bits signed_out_of_range(word_bits moved) noexcept {
    return static_cast<word_bits>(moved >= modulus);
}

template <typename T>
bool add_blocks(const T* a, const T* b, std::size_t n, T* out) noexcept {
    return by_blocks(
        n, out,
        [a, b](std::size_t start, auto length, word_bits* buffer) {
            word_bits rare = 0;
            word_bits inexact = 0;
            for (std::size_t i = 0; i < length; ++i) {
                const word_bits x = word_at(a, start + i);
                const word_bits y = word_at(b, start + i);
                // As intfloat_add's common path: one hundred carried at most.
                const word_bits fractions = (x & 0xFFU) + (y & 0xFFU);
                rare |= static_cast<word_bits>(fractions >= 200);
                buffer[i] = x + y + (fractions >= 100 ? 156U : 0U);
                if constexpr (std::is_same_v<T, value>) {
                    inexact |= static_cast<word_bits>(count_of(x) + count_of(y) >= modulus);
                } else {
                    inexact |= signed_out_of_range(amount_of(x) + amount_of(y) + half);
                }
            }
            return block_flags{rare, inexact};
        },
        [a, b, out](std::size_t start, std::size_t length) {
            return add_scalar(a + start, b + start, length, out + start);
        });
}

template <typename T>
bool sub_blocks(const T* a, const T* b, std::size_t n, T* out) noexcept {
    return by_blocks(
        n, out,
        [a, b](std::size_t start, auto length, word_bits* buffer) {
            word_bits rare = 0;
            word_bits inexact = 0;
            for (std::size_t i = 0; i < length; ++i) {
                const word_bits x = word_at(a, start + i);
                const word_bits y = word_at(b, start + i);
                // As intfloat_sub's common path: fractions less than 100
                // apart borrow one hundred at most. Moved up by 99 so that
                // the test is unsigned: 0 .. 198 is the common case.
                const word_bits fractions = (x & 0xFFU) + 99U - (y & 0xFFU);
                rare |= static_cast<word_bits>(fractions > 198);
                buffer[i] = x - y - (fractions < 99 ? 156U : 0U);
                if constexpr (std::is_same_v<T, value>) {
                    const word_bits cx = count_of(x);
                    const word_bits cy = count_of(y);
                    inexact |= static_cast<word_bits>(cx < cy) |
                               static_cast<word_bits>(cx - cy >= modulus);
                } else {
                    inexact |= signed_out_of_range(amount_of(x) - amount_of(y) + half);
                }
            }
            return block_flags{rare, inexact};
        },
        [a, b, out](std::size_t start, std::size_t length) {
            return sub_scalar(a + start, b + start, length, out + start);
        });
}

// x / d for every x below 2^31 and a d of 1 .. 2^31 - 1, as a multiply and a
// shift (Granlund and Montgomery): with l = ceil(log2 d) and m =
// ceil(2^(31 + l) / d), below 2^32, x / d is x * m / 2^(31 + l). The product
// is below 2^63, and a 32 x 32 -> 64-bit multiply of lanes vectorises where
// a division does not.
struct divisor {
    word_bits multiplier;
    unsigned shift;

    static constexpr divisor of(word_bits d) noexcept {
        unsigned l = 0;
        while ((count_bits{1} << l) < d) {
            ++l;
        }
        const count_bits power = count_bits{1} << (31 + l);
        return {static_cast<word_bits>((power + d - 1) / d), 31 + l};
    }

    constexpr word_bits divide(word_bits x) const noexcept {
        return static_cast<word_bits>((count_bits{x} * count_bits{multiplier}) >> shift);
    }
};

// What round_quotient adds to a magnitude before its truncating division by
// d, for a result that is not below zero and one that is: half_even as
// half_up, its ties mended after, and a mode outside the enumeration as
// down.
struct shifts {
    word_bits positive;
    word_bits negative;
    word_bits half_even;  // all ones for half_even

    static constexpr shifts of(word_bits d, rounding mode) noexcept {
        switch (mode) {
            case rounding::up:
                return {d - 1, d - 1, 0};
            case rounding::half_up:
                return {d / 2, d / 2, 0};
            case rounding::half_down:
                return {(d - 1) / 2, (d - 1) / 2, 0};
            case rounding::half_even:
                return {d / 2, d / 2, ~0U};
            case rounding::floor:
                return {0, d - 1, 0};
            case rounding::ceiling:
                return {d - 1, 0, 0};
            case rounding::down:
                break;
        }
        return {0, 0, 0};
    }

    constexpr word_bits of_sign(word_bits negative_mask) const noexcept {
        return (positive & ~negative_mask) | (negative & negative_mask);
    }
};

// A word's magnitude as the word of a value, and its sign mask: a value is
// its own magnitude; a canonical signed word's magnitude is the word
// -word - 156 below zero (magnitude_word), whose count is the amount's
// magnitude. A signed word with a fraction above 99 is rare.
struct magnitude_lane {
    word_bits word;
    word_bits negative;  // all ones below zero
    word_bits rare;
};

inline magnitude_lane magnitude_at(const value* p, std::size_t i) noexcept {
    return {word_at(p, i), 0, 0};
}
inline magnitude_lane magnitude_at(const signed_value* p, std::size_t i) noexcept {
    const word_bits word = word_at(p, i);
    const word_bits negative = 0U - (word >> 31);
    const word_bits magnitude = ((0U - word - 156U) & negative) | (word & ~negative);
    return {magnitude, negative, static_cast<word_bits>((word & 0xFFU) > 99)};
}

// The word of a rounded magnitude count (below 2^31) with its sign mask,
// and whether it is out of the type's range (rare: the scalar loop wraps
// it and says so). Below zero the amount is modulus - count, whose word is
// 0 for a count of 0: word_of(modulus) wraps to 0.
template <typename T>
constexpr word_bits packed(word_bits count, word_bits negative, word_bits& rare) noexcept {
    if constexpr (std::is_same_v<T, value>) {
        rare |= static_cast<word_bits>(count >= modulus);
        return word_of(count);
    } else {
        rare |= static_cast<word_bits>(count > (half & negative) + ((half - 1) & ~negative));
        return word_of(((modulus - count) & negative) | (count & ~negative));
    }
}

// magnitude * numerator / denominator rounded, for numerators of 0 .. 127
// and denominators of 1 .. 2^22 - 1 (num_negative the sign of the factor as
// a mask). With the magnitude 100 i + f and i * numerator = q d + r,
//   (100 i + f) * numerator / d = 100 q + (100 r + f * numerator) / d,
// and each dividend is below 2^31: i * numerator < 2^24 * 2^7, and
// 100 r + f * numerator + the shift < 101 d + 255 * 127. A tie of half_even
// is a second quotient that is exact and odd (100 q is even).
struct ratio {
    word_bits numerator;
    word_bits denominator;
    word_bits factor_negative;

    static constexpr bool fits(count_bits numerator, count_bits denominator) noexcept {
        return numerator < 128 && denominator >= 1 && denominator < (1U << 22);
    }
};

// A ratio whose denominator divides 100 times its numerator (19/100, 1/4,
// 3/20, 7/700): with the magnitude 100 i + f,
//   (100 i + f) * numerator / d = i * (100 numerator / d) + f * numerator / d,
// the first term exact, so only f * numerator + the shift, below
// 255 numerator + d, is divided, by a multiply and a shift that stay in 32
// bits. A whole part large enough that the count could wrap 32 bits is
// rare; a count past the type's range is rare in any case.
struct hundredths_ratio {
    word_bits whole_factor;  // 100 numerator / d
    word_bits largest_whole;
    word_bits multiplier;  // x / d is x * multiplier >> shift for the x divided
    unsigned shift;

    // Whether r takes this form: with x below bound = 255 numerator + d, k
    // the first shift whose multiplier m = ceil(2^k / d) leaves x * m below
    // 2^32 and exact. x / d + x e / (d 2^k), e = m d - 2^k, has the same
    // whole part as x / d where x e < 2^k.
    static constexpr bool of(ratio r, hundredths_ratio& result) noexcept {
        const count_bits d = r.denominator;
        if (count_bits{r.numerator} * 100 % d != 0) {
            return false;
        }
        const count_bits bound = count_bits{r.numerator} * 255 + d;
        for (unsigned k = 0; k < 32; ++k) {
            const count_bits power = count_bits{1} << k;
            const count_bits m = (power + d - 1) / d;
            if (bound * m <= (count_bits{1} << 32) && bound * (m * d - power) <= power) {
                const auto factor = static_cast<word_bits>(count_bits{r.numerator} * 100 / d);
                const auto largest_quotient = static_cast<word_bits>(bound / d);
                result = {factor, factor == 0 ? ~0U : (~0U - largest_quotient) / factor,
                          static_cast<word_bits>(m), k};
                return true;
            }
        }
        return false;
    }
};

// Every denominator that divides 100, with every numerator, takes the form.
constexpr bool hundredths_ratios_found() noexcept {
    for (const word_bits d : {1U, 2U, 4U, 5U, 10U, 20U, 25U, 50U, 100U}) {
        for (word_bits n = 0; n < 128; ++n) {
            hundredths_ratio h{};
            if (!hundredths_ratio::of({n, d, 0}, h)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(hundredths_ratios_found());

template <typename T>
bool scale_hundredths_blocks(const T* in, std::size_t n, T* out, ratio r, hundredths_ratio h,
                             rounding mode, const auto& scalar) noexcept {
    const shifts s = shifts::of(r.denominator, mode);
    const word_bits even = (r.denominator % 2 == 0 ? ~0U : 0U) & s.half_even;
    return by_blocks(
        n, out,
        [in, r, h, s, even](std::size_t start, auto length, word_bits* buffer) {
            word_bits rare = 0;
            for (std::size_t i = 0; i < length; ++i) {
                const magnitude_lane x = magnitude_at(in, start + i);
                const word_bits negative = x.negative ^ r.factor_negative;
                const word_bits whole = x.word >> 8;
                rare |= x.rare | static_cast<word_bits>(whole > h.largest_whole);
                const word_bits moved = (x.word & 0xFFU) * r.numerator + s.of_sign(negative);
                const word_bits q = (moved * h.multiplier) >> h.shift;
                const word_bits count = whole * h.whole_factor + q;
                const word_bits tie = even & static_cast<word_bits>(moved == q * r.denominator);
                buffer[i] = packed<T>(count - (tie & count & 1U), negative, rare);
            }
            return block_flags{rare, 0};
        },
        scalar);
}

template <typename T>
bool scale_blocks(const T* in, std::size_t n, T* out, ratio r, rounding mode,
                  const auto& scalar) noexcept {
    hundredths_ratio h{};
    if (hundredths_ratio::of(r, h)) {
        return scale_hundredths_blocks(in, n, out, r, h, mode, scalar);
    }
    const divisor d = divisor::of(r.denominator);
    const shifts s = shifts::of(r.denominator, mode);
    const word_bits even = (r.denominator % 2 == 0 ? ~0U : 0U) & s.half_even;
    return by_blocks(
        n, out,
        [in, r, d, s, even](std::size_t start, auto length, word_bits* buffer) {
            word_bits rare = 0;
            for (std::size_t i = 0; i < length; ++i) {
                const magnitude_lane x = magnitude_at(in, start + i);
                rare |= x.rare;
                const word_bits negative = x.negative ^ r.factor_negative;
                const word_bits whole = (x.word >> 8) * r.numerator;
                const word_bits q = d.divide(whole);
                const word_bits rest = (whole - q * r.denominator) * 100U +
                                       (x.word & 0xFFU) * r.numerator + s.of_sign(negative);
                const word_bits q2 = d.divide(rest);
                const word_bits tie = even & static_cast<word_bits>(rest == q2 * r.denominator);
                rare |= static_cast<word_bits>(q >= (1U << 24));
                const word_bits small = q2 - (tie & q2 & 1U);
                const word_bits count = q * 100U + small;
                if constexpr (std::is_same_v<T, value>) {
                    // The count's hundreds without a division: small is below
                    // 101 + 255 * 127, where x * 5243 / 2^19 is x / 100.
                    rare |= static_cast<word_bits>(count >= modulus);
                    buffer[i] = count + (q + ((small * 5243U) >> 19)) * 156U;
                } else {
                    buffer[i] = packed<T>(count, negative, rare);
                }
            }
            return block_flags{rare, 0};
        },
        scalar);
}

// The rounded product of two magnitudes, as intfloat_mulv's common path:
// with b = 100 i + f, a * b / 100 is a * i + (a * f) / 100, and a * f + the
// shift stays in 32 bits for an a below 2^24. The product is the same either
// way round, so a is the smaller count of the two (a quantity beside a
// price): only two counts of 2^24 and more, whose product wraps anyway, are
// rare. a * i is a 64-bit lane.
template <typename T>
bool mul_blocks(const T* a, const T* b, std::size_t n, T* out, rounding mode) noexcept {
    const shifts s = shifts::of(100, mode);
    return by_blocks(
        n, out,
        [a, b, s](std::size_t start, auto length, word_bits* buffer) {
            word_bits rare = 0;
            for (std::size_t i = 0; i < length; ++i) {
                const magnitude_lane x = magnitude_at(a, start + i);
                const magnitude_lane y = magnitude_at(b, start + i);
                const word_bits negative = x.negative ^ y.negative;
                const word_bits count_x = count_of(x.word);
                const word_bits count_y = count_of(y.word);
                const bool x_smaller = count_x <= count_y;
                const word_bits smaller = x_smaller ? count_x : count_y;
                const word_bits other = x_smaller ? y.word : x.word;
                rare |= x.rare | y.rare | static_cast<word_bits>(smaller >= (1U << 24));
                const word_bits moved = smaller * (other & 0xFFU) + s.of_sign(negative);
                const word_bits hundreds = moved / 100U;
                const count_bits up = count_bits{smaller} * (other >> 8) + hundreds;
                const word_bits tie =
                    s.half_even & static_cast<word_bits>(moved == hundreds * 100U);
                const count_bits count = up - (tie & static_cast<word_bits>(up) & 1U);
                rare |= static_cast<word_bits>(count >= (count_bits{1} << 31));
                buffer[i] = packed<T>(static_cast<word_bits>(count), negative, rare);
            }
            return block_flags{rare, 0};
        },
        [a, b, out, mode](std::size_t start, std::size_t length) {
            return mul_scalar(a + start, b + start, length, out + start, mode);
        });
}

// The magnitude rounded to whole steps of 1 .. 2^28 hundredths: the moved
// magnitude stays below 2^31, and so does the count of the result.
template <typename T>
bool quantize_blocks(const T* in, std::size_t n, T* out, T step, rounding mode) noexcept {
    const auto steps = static_cast<word_bits>(step_of(step).hundredths());
    const divisor d = divisor::of(steps);
    const shifts s = shifts::of(steps, mode);
    const word_bits even = (steps % 2 == 0 ? ~0U : 0U) & s.half_even;
    return by_blocks(
        n, out,
        [in, steps, d, s, even](std::size_t start, auto length, word_bits* buffer) {
            word_bits rare = 0;
            for (std::size_t i = 0; i < length; ++i) {
                const magnitude_lane x = magnitude_at(in, start + i);
                rare |= x.rare;
                const word_bits moved = count_of(x.word) + s.of_sign(x.negative);
                const word_bits q = d.divide(moved);
                const word_bits tie = even & static_cast<word_bits>(moved == q * steps);
                buffer[i] = packed<T>((q - (tie & q & 1U)) * steps, x.negative, rare);
            }
            return block_flags{rare, 0};
        },
        [in, out, step, mode](std::size_t start, std::size_t length) {
            return quantize_scalar(in + start, length, out + start, step, mode);
        });
}

}  // namespace intfloat::columns::kernels

#endif  // INTFLOAT_COLUMNS_KERNELS_H
