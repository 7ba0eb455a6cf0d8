// SPDX-License-Identifier: BSL-1.0
// intfloat::signed_value: the intfloat word read as a signed amount of money.
//
// Addition and subtraction of intfloat values work modulo 100 * 2^24
// hundredths, so the upper half of the canonical values already behaves as
// the amounts below zero: 16777214.50 is 1.00 - 2.50. signed_value says so.
// A word counts c hundredths, intfloat_hundredths(word) modulo 1677721600,
// and its amount is c hundredths when c < 838860800 and c - 1677721600
// hundredths otherwise: -8388608.00 .. 8388607.99. For a canonical word
// (fraction 0 .. 99) that is the integer field read as a 24-bit two's-
// complement number plus the fraction: -1.50 is integer -2 and fraction 50.
// A canonical word's sign is the sign of the int.
//
//   using namespace intfloat::literals;
//   const intfloat::signed_value change = 10.00_sif - 17.45_sif;   // -7.45
//   if (change < intfloat::signed_value{}) { ... }                  // true
//   std::cout << change * 2 << '\n';                                // -14.90
//
// Every operation is exact on the amounts, then rounded once where a mode is
// given, then taken modulo 1677721600 hundredths into the range, so a result
// past 8388607.99 wraps to the negative end as an int wraps: no argument,
// INT_MIN and INT_MAX included, is undefined behaviour. The results are
// always canonical words.
//
// Everything here is constexpr and noexcept, except the text functions:
// to_chars and from_chars are noexcept, to_string and the stream operators
// neither. This header needs C++17 or later and includes only standard
// headers; the stream operators and the rare paths of to_chars live in the
// library.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_SIGNED_H)
#define INTFLOAT_SIGNED_H

#include <charconv>  // std::to_chars_result, std::from_chars_result
#include <cstddef>
#include <functional>  // std::hash
#include <iosfwd>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

#include "intfloat.h"
#include "intfloat/value.h"
#include "intfloat/wrap_check.h"

namespace intfloat {

namespace detail {

// Half the modulus: the canonical counts from here up are the negative
// amounts.
constexpr int signed_half = 838860800;

// The amount a word means, -838860800 .. 838860799 hundredths. A count is
// at most 1677721755, below the modulus plus half of it, so one subtraction
// of the modulus brings every count from signed_half up into the range.
constexpr int signed_hundredths(int word) noexcept {
    const int count = intfloat_detail::hundredths(word);
    return count < signed_half ? count
                               : count - static_cast<int>(intfloat_detail::hundredths_modulus);
}

// Whether an exact amount of hundredths lies in -8388608.00 .. 8388607.99.
constexpr bool is_signed_amount(long long amount) noexcept {
    return amount >= -signed_half && amount < signed_half;
}

// The canonical word of an amount taken modulo 1677721600; amounts within
// one modulus of zero, what most operations give, need no division. The
// modulus is added to a negative amount by a mask, not a branch: amounts of
// either sign in any order cost the same.
constexpr int signed_word(long long amount) noexcept {
    using namespace intfloat_detail;
    constexpr auto modulus = static_cast<long long>(hundredths_modulus);
    if (amount > -modulus && amount < modulus) {
        const word_bits below_zero = 0U - static_cast<word_bits>(amount < 0);
        return from_hundredths(static_cast<word_bits>(amount) + (hundredths_modulus & below_zero));
    }
    return intfloat_from_hundredths(amount);
}

// All ones for an amount below zero, else 0: the sign as a mask, so that
// amounts of either sign in any order cost the same, with no branch to
// mispredict.
constexpr intfloat_detail::word_bits sign_mask(int amount) noexcept {
    return 0U - (intfloat_detail::bits(amount) >> 31);
}

// |x|, given x's sign mask; |INT_MIN| is 2^31, as a word.
constexpr intfloat_detail::word_bits magnitude_of(int x, intfloat_detail::word_bits mask) noexcept {
    return (intfloat_detail::bits(x) ^ mask) - mask;
}

// The canonical word of an amount within one modulus of zero, as a quotient
// of an amount is: the modulus is added to a negative amount by its mask.
constexpr int signed_word_near(int amount) noexcept {
    using namespace intfloat_detail;
    return from_hundredths(bits(amount) + (hundredths_modulus & sign_mask(amount)));
}

// An exact result of hundredths as its magnitude and its sign mask: the
// money functions round the magnitude, as intfloat_rounding's modes are
// defined by magnitude and sign, and put the sign back when packing.
struct signed_count {
    intfloat_detail::count_bits magnitude;  // below 2^62
    intfloat_detail::word_bits negative;    // the sign mask
};

// The amount of a result, for the checked forms.
constexpr long long amount_of(signed_count c) noexcept {
    const auto magnitude = static_cast<long long>(c.magnitude);
    return c.negative != 0 ? -magnitude : magnitude;
}

// The canonical word of a result taken modulo 1677721600: the magnitude is
// reduced first, paid only where it is out of range, then negated by the
// mask and offset by the modulus, which gives modulus + r or modulus - r,
// both below 2^32. from_hundredths keeps the integer field modulo 2^24, so
// the offset of 2^24 whole units drops out of the word: no mask on it.
constexpr int signed_word(signed_count c) noexcept {
    using namespace intfloat_detail;
    const auto reduced = static_cast<word_bits>(
        c.magnitude < hundredths_modulus ? c.magnitude : c.magnitude % hundredths_modulus);
    return from_hundredths((reduced ^ c.negative) - c.negative + hundredths_modulus);
}

// The word that holds, as a value, the magnitude of the amount of a
// canonical word (fraction 0 .. 99), given negative, 1 for a word below zero
// and 0 for others: the word itself from 0 up; below zero the amount is
// -(1677721600 - count), which the word -word - 156 holds: integer
// 2^24 - 1 - i and fraction 100 - f (a fraction of 100 where f is 0, which
// counts as its hundredths). A select, not a mask: g++ and clang make it a
// conditional move.
constexpr intfloat_detail::word_bits magnitude_word(intfloat_detail::word_bits word,
                                                    std::size_t negative) noexcept {
    return negative != 0 ? 0U - word - 156U : word;
}

// Whether a word is canonical, its fraction 0 .. 99: what every operation
// gives, and what the short paths below take.
constexpr bool is_canonical(int word) noexcept { return static_cast<unsigned char>(word) <= 99; }

// The amount of a canonical word (fraction 0 .. 99) in one step less than
// signed_hundredths: with i the integer field taken as a 24-bit two's-
// complement number (the word with the fraction cleared, divided by 256: a
// division that is exact, one shift), 100 i + f is the word less 156 i.
constexpr int canonical_amount(int word) noexcept {
    using namespace intfloat_detail;
    const int integer = to_int(bits(word) & 0xFFFFFF00U) / 256;
    return to_int(bits(word) - bits(integer) * 156U);
}

// The amount of a word as its magnitude and sign mask. A canonical word
// is read by canonical_amount, and its sign from its top bit, apart: a
// shorter chain than the count read as an amount.
constexpr signed_count signed_magnitude(int word) noexcept {
    using namespace intfloat_detail;
    if (is_canonical(word)) {
        const word_bits negative = sign_mask(word);
        return {magnitude_of(canonical_amount(word), negative), negative};
    }
    const int amount = signed_hundredths(word);
    const word_bits negative = sign_mask(amount);
    return {magnitude_of(amount, negative), negative};
}

// n / d rounded by mode, for the magnitudes n and d of a result whose sign
// mask is negative.
constexpr signed_count signed_rounded(intfloat_detail::count_bits n, intfloat_detail::count_bits d,
                                      intfloat_detail::word_bits negative,
                                      intfloat_rounding mode) noexcept {
    return {intfloat_detail::round_quotient(n, d, mode, negative != 0), negative};
}

// The word of minus the amount of a canonical word (fraction 0 .. 99),
// without a division: -(100 i + f) is 100 (-i - 1) + (100 - f) for a
// fraction f other than 0, which in the word's bits is -word - 156, and
// 100 (-i), the word -word, for f = 0. The integer field wraps modulo 2^24:
// -(-8388608.00) is itself.
constexpr intfloat_detail::word_bits negate_canonical(intfloat_detail::word_bits bits) noexcept {
    return 0U - bits - ((bits & 0xFFU) != 0 ? 156U : 0U);
}

// The exact product of a word's amount and factor, as a word: the count h of
// the word is the amount modulo 1677721600, so h * factor is the product
// modulo 1677721600 too, and |h * factor| <= 1677721755 * 2^31 < 2^62.
// Adding 1677721600 * 2^32 makes it positive and changes neither that nor
// its hundredths (2^56 whole units, which the integer field drops), so the
// whole units are one unsigned division by 100 and the word is the count
// plus 156 per whole unit, as from_hundredths packs it.
constexpr int signed_product(int word, int factor) noexcept {
    using namespace intfloat_detail;
    constexpr count_bits offset = count_bits{hundredths_modulus} << 32;
    const count_bits product =
        static_cast<count_bits>(static_cast<long long>(hundredths(word)) * factor) + offset;
    const count_bits whole = product / 100;
    return to_int(static_cast<word_bits>(product) + static_cast<word_bits>(whole) * 156U);
}

// The amount of a word divided by divisor (not 0), truncated toward zero.
// The amount is never INT_MIN, so this is never INT_MIN / -1.
constexpr int signed_quotient(int word, int divisor) noexcept {
    return signed_hundredths(word) / divisor;
}

// The exact results of the money functions on amounts, rounded once by mode,
// before the reduction into the range. Each magnitude stays below 2^62:
// |a * b| <= 838860800^2, |100 * a| < 2^37, |a * n| <= 838860800 * 2^31.
// The product is rounded as a signed count, with round_ratio, and packed by
// the range test of signed_word: measured against the magnitude and mask
// forms of the others, this one was the fastest for mul.
constexpr long long signed_mul_count(int a, int b, intfloat_rounding mode) noexcept {
    return intfloat_detail::round_ratio(
        static_cast<long long>(signed_hundredths(a)) * signed_hundredths(b), 100, mode);
}

// b must not mean zero. Both magnitudes are read as scale reads its
// amount, in 32 bits, and only the dividend is widened: a shorter chain
// than the magnitude of the wide product.
constexpr signed_count signed_div_count(int a, int b, intfloat_rounding mode) noexcept {
    const signed_count x = signed_magnitude(a);
    const signed_count y = signed_magnitude(b);
    return signed_rounded(x.magnitude * 100, y.magnitude, x.negative ^ y.negative, mode);
}

// What floor((n + shift) / d) adds to n so that it is n / d rounded by mode,
// for d > 0 and negative 1 for an n below zero, else 0 (for n = 0 either
// will do). Above zero these are round_quotient's: d - 1 rounds up, half of
// d rounds halves up, half of d - 1 rounds them down. Below zero the floor
// already rounds toward -infinity, so rounding a magnitude up is no shift,
// and the halves swap: for an even d, half of d - 1 is one less than half of
// d. half_even moves by half of d either way, and the tie is mended after.
// The sign is a number, not a test: no branch to mispredict on amounts of
// either sign.
constexpr intfloat_detail::count_bits floor_shift(intfloat_detail::count_bits d,
                                                  intfloat_rounding mode,
                                                  intfloat_detail::count_bits negative) noexcept {
    const intfloat_detail::count_bits even = 1 - d % 2;
    switch (mode) {
        case intfloat_rounding::down:
            return negative * (d - 1);
        case intfloat_rounding::up:
            return (1 - negative) * (d - 1);
        case intfloat_rounding::half_up:
            return d / 2 - negative * even;
        case intfloat_rounding::half_down:
            return (d - 1) / 2 + negative * even;
        case intfloat_rounding::half_even:
            return d / 2;
        case intfloat_rounding::floor:
            return 0;
        case intfloat_rounding::ceiling:
            return d - 1;
    }
    // A value outside the enumeration rounds as down, as in round_quotient.
    return negative * (d - 1);
}

// n / d rounded by mode, plus 1677721600, for |n| < 2^62 and 0 < d <= 2^31,
// where negative is 1 for an n below zero, else 0 (for n = 0 either will do):
// the floor of (n + shift) / d, with n first moved up by 1677721600 d so
// that the division is of a number not below zero, and the modulus, which
// packing drops, is already in the quotient, so no sign is put back. A sum
// below zero wraps past 2^63, and its quotient is then 2^32 or more, as it is
// for every sum from 2^32 up: the callers take another path for those.
constexpr intfloat_detail::count_bits offset_quotient(long long n, intfloat_detail::count_bits d,
                                                      intfloat_detail::count_bits negative,
                                                      intfloat_rounding mode) noexcept {
    using namespace intfloat_detail;
    const count_bits moved =
        static_cast<count_bits>(n) + hundredths_modulus * d + floor_shift(d, mode, negative);
    const count_bits q = moved / d;
    if (mode == intfloat_rounding::half_even) {
        // As in round_quotient: a tie lands moved on a multiple of d and goes
        // up, to odd only if the even neighbour is one below. The modulus is
        // even, so q has the parity of the rounded quotient.
        const bool tie_to_odd = d % 2 == 0 && moved == q * d && q % 2 != 0;
        return q - static_cast<count_bits>(tie_to_odd);
    }
    return q;
}

// Whether a quotient of offset_quotient is a count that from_hundredths
// packs: below 2^32, and so the rounded amount taken modulo 1677721600.
constexpr bool is_packable(intfloat_detail::count_bits count) noexcept {
    return count <= 0xFFFFFFFFU;
}

// Whether a word means zero: its count is 0 or the modulus, tested without
// a branch on the sign.
constexpr bool means_zero(int word) noexcept {
    const int count = intfloat_detail::hundredths(word);
    return (count == 0) | (count == static_cast<int>(intfloat_detail::hundredths_modulus));
}

// denominator must not be 0.
constexpr signed_count signed_scale_count(int word, int numerator, int denominator,
                                          intfloat_rounding mode) noexcept {
    const signed_count x = signed_magnitude(word);
    const auto sign_n = sign_mask(numerator);
    const auto sign_d = sign_mask(denominator);
    return signed_rounded(x.magnitude * magnitude_of(numerator, sign_n),
                          magnitude_of(denominator, sign_d), x.negative ^ sign_n ^ sign_d, mode);
}

// step must be 1 or more; the magnitude is at most |amount| + step < 2^32.
constexpr signed_count signed_quantize_count(int word, int step, intfloat_rounding mode) noexcept {
    using intfloat_detail::count_bits;
    const signed_count amount = signed_magnitude(word);
    const auto steps = static_cast<count_bits>(step);
    const signed_count whole_steps = signed_rounded(amount.magnitude, steps, amount.negative, mode);
    return {whole_steps.magnitude * steps, amount.negative};
}

// The index-th of count shares of the amount, for 0 <= index < count: the
// magnitude is split as intfloat_share splits a total, and the sign put back.
constexpr long long signed_share_count(int word, int count, int index) noexcept {
    const int amount = signed_hundredths(word);
    const long long magnitude = amount < 0 ? -static_cast<long long>(amount) : amount;
    const long long share = magnitude / count + (index < magnitude % count ? 1 : 0);
    return amount < 0 ? -share : share;
}

}  // namespace detail

// The checked twins that the wrap checks call (intfloat/wrap_check.h);
// defined, and described, with the others below.
class signed_value;
[[nodiscard]] constexpr bool ckd_from_whole(signed_value& result, int n) noexcept;
[[nodiscard]] constexpr bool ckd_add(signed_value& result, signed_value a, signed_value b) noexcept;
[[nodiscard]] constexpr bool ckd_sub(signed_value& result, signed_value a, signed_value b) noexcept;
[[nodiscard]] constexpr bool ckd_neg(signed_value& result, signed_value a) noexcept;
[[nodiscard]] constexpr bool ckd_mul(signed_value& result, signed_value v, int factor) noexcept;
[[nodiscard]] constexpr bool ckd_div(signed_value& result, signed_value v, int divisor) noexcept;
[[nodiscard]] constexpr bool ckd_mul(signed_value& result, signed_value a, signed_value b,
                                     intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_div(signed_value& result, signed_value a, signed_value b,
                                     intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_scale(signed_value& result, signed_value v, int numerator,
                                       int denominator, intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_quantize(signed_value& result, signed_value v, value step,
                                          intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_percent(signed_value& result, signed_value v, signed_value rate,
                                         intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_percent(signed_value& result, signed_value v, value rate,
                                         intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_quotient(int& result, signed_value a, signed_value b) noexcept;
[[nodiscard]] constexpr bool ckd_remainder(signed_value& result, signed_value a,
                                           signed_value b) noexcept;
[[nodiscard]] constexpr bool ckd_to_signed(signed_value& result, value v) noexcept;
[[nodiscard]] constexpr bool ckd_to_unsigned(value& result, signed_value v) noexcept;

// One intfloat word read as a signed amount. Trivially copyable, standard
// layout and the size of an int.
class signed_value {
public:
    // 0.00.
    constexpr signed_value() noexcept = default;

    // No conversion from or to a number, and no float, bool or character
    // count: deleted, as for value, so that the compiler's message shows the
    // advice beside the declaration it refused.
    template <typename N, detail::if_arithmetic<N> = 0>
    signed_value(N) = delete;  // write signed_value::from_whole(n), from_hundredths(n) or 19.99_sif
#if defined(__GNUC__) && !defined(__clang__)
    template <typename N, detail::if_arithmetic<N> = 0>
    operator N() const = delete;  // write v.hundredths(), v.word() or round(v)
#else
    template <typename N, detail::if_arithmetic<N> = 0>
    explicit operator N() const = delete;  // write v.hundredths(), v.word() or round(v)
#endif
    template <typename F, detail::if_no_count<F> = 0>
    static signed_value from_hundredths(F) = delete;
    signed_value& operator*=(signed_value) = delete;  // write v = mul(v, b, rounding)
    signed_value& operator/=(signed_value) = delete;  // write v = div(v, b, rounding)

    // The amount that the word holds, whatever its fields. A stored fraction
    // above 99 is kept as it is and counts as its hundredths everywhere.
    static constexpr signed_value from_word(int word) noexcept {
        signed_value v;
        v.word_ = word;
        return v;
    }

    // count hundredths, taken modulo 1677721600 into -8388608.00 ..
    // 8388607.99: from_hundredths(-150) is -1.50. Takes every long long.
    static constexpr signed_value from_hundredths(long long count) noexcept {
        return from_word(intfloat_from_hundredths(count));
    }

    // n whole units, taken modulo 1677721600 hundredths into the range:
    // from_whole(-3) is -3.00, from_whole(8388608) is -8388608.00.
    static constexpr signed_value from_whole(int n) noexcept {
        INTFLOAT_WRAP_CHECK(signed_value, ckd_from_whole, "from_whole", detail::wraps_toward(n < 0),
                            n);
        return from_hundredths(static_cast<long long>(n) * 100);
    }
    template <typename F, detail::if_no_count<F> = 0>
    static signed_value from_whole(F) = delete;

    // The word, for the free functions and for storing.
    constexpr int word() const noexcept { return word_; }
    // The amount in hundredths, -838860800 .. 838860799.
    constexpr int hundredths() const noexcept { return detail::signed_hundredths(word_); }

    // As the operators below.
    constexpr signed_value& operator+=(signed_value b) noexcept {
        INTFLOAT_WRAP_CHECK(signed_value, ckd_add, "+", detail::wraps_toward(b.hundredths() < 0),
                            *this, b);
        word_ = intfloat_add(word_, b.word_);
        return *this;
    }
    constexpr signed_value& operator-=(signed_value b) noexcept {
        INTFLOAT_WRAP_CHECK(signed_value, ckd_sub, "-", detail::wraps_toward(b.hundredths() > 0),
                            *this, b);
        word_ = intfloat_sub(word_, b.word_);
        return *this;
    }
    constexpr signed_value& operator*=(int factor) noexcept {
        INTFLOAT_WRAP_CHECK(signed_value, ckd_mul, "*",
                            detail::wraps_toward((hundredths() < 0) != (factor < 0)), *this,
                            factor);
        word_ = detail::signed_product(word_, factor);
        return *this;
    }
    constexpr signed_value& operator/=(int divisor) noexcept {
        INTFLOAT_WRAP_CHECK(signed_value, ckd_div, "/",
                            detail::wrap_of_quotient(divisor, (hundredths() < 0) != (divisor < 0)),
                            *this, divisor);
        word_ =
            divisor == 0 ? 0 : detail::signed_word_near(detail::signed_quotient(word_, divisor));
        return *this;
    }
    template <typename F, detail::if_no_count<F> = 0>
    signed_value& operator*=(F) = delete;  // write scale(x, 1.5_rate, mode)
    template <typename F, detail::if_no_count<F> = 0>
    signed_value& operator/=(F) = delete;  // write scale(x, inverse(1.5_rate), mode)

private:
    int word_ = 0;
};

// The word of v as a value and back. Both keep the word, so they always
// succeed; what the word means changes from v.hundredths() = 838860800 on
// (8388608.00 as a value, -8388608.00 as a signed amount).
constexpr signed_value to_signed(value v) noexcept {
    INTFLOAT_WRAP_CHECK(signed_value, ckd_to_signed, "to_signed", detail::wrap_direction::above, v);
    return signed_value::from_word(v.word());
}
constexpr value to_unsigned(signed_value v) noexcept {
    INTFLOAT_WRAP_CHECK(value, ckd_to_unsigned, "to_unsigned", detail::wrap_direction::below, v);
    return value::from_word(v.word());
}

// As to_signed and to_unsigned, and true when the two types read the word
// as different numbers: a value of 8388608.00 or more, which is a negative
// amount or, for a stored fraction above 99 at the top of the integer field,
// a small amount (integer 16777215 with fraction 255 is 16777217.55 as a
// value and 1.55 as an amount).
[[nodiscard]] constexpr bool ckd_to_signed(signed_value& result, value v) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(to_signed(v), signed_value::from_word(v.word()));
    return v.hundredths() >= detail::signed_half;
}
[[nodiscard]] constexpr bool ckd_to_unsigned(value& result, signed_value v) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(to_unsigned(v), value::from_word(v.word()));
    return result.hundredths() >= detail::signed_half;
}

// a + b, a - b and -a, modulo 1677721600 hundredths: the words that
// intfloat_add and intfloat_sub give. -(-8388608.00) is -8388608.00, as in
// two's complement; 8388607.99 + 0.01 is -8388608.00.
constexpr signed_value operator+(signed_value a, signed_value b) noexcept { return a += b; }
constexpr signed_value operator-(signed_value a, signed_value b) noexcept { return a -= b; }
constexpr signed_value operator-(signed_value a) noexcept {
    INTFLOAT_WRAP_CHECK(signed_value, ckd_neg, "-", detail::wrap_direction::above, a);
    return INTFLOAT_WRAP_UNCHECKED(signed_value{} - a,
                                   signed_value::from_word(intfloat_sub(0, a.word())));
}

// v * factor is the exact amount times factor, taken into the range:
// (-12.34) * 2 is -24.68, v * -1 is -v. v / divisor truncates toward zero,
// as int division does: -10.00 / 3 is -3.33; a divisor of 0 gives 0.00.
// There is no * or / between two amounts (say the rounding with mul and div)
// and no + or - with an int.
constexpr signed_value operator*(signed_value v, int factor) noexcept { return v *= factor; }
constexpr signed_value operator*(int factor, signed_value v) noexcept { return v *= factor; }
constexpr signed_value operator/(signed_value v, int divisor) noexcept { return v /= divisor; }
template <typename F, detail::if_no_count<F> = 0>
signed_value operator*(signed_value, F) = delete;  // write scale(x, 1.5_rate, mode)
template <typename F, detail::if_no_count<F> = 0>
signed_value operator*(F, signed_value) = delete;  // write scale(x, 1.5_rate, mode)
template <typename F, detail::if_no_count<F> = 0>
signed_value operator/(signed_value, F) = delete;  // write scale(x, inverse(1.5_rate), mode)

// -1, 0 or 1 as a is less than, equal to or greater than b, by amount:
// -0.01 is less than 0.00.
constexpr int cmp(signed_value a, signed_value b) noexcept {
    // Canonical words, what every operation gives, order as their ints:
    // 256 times the integer field as a 24-bit two's-complement number, plus
    // a fraction below 100.
    if (detail::is_canonical(a.word()) && detail::is_canonical(b.word())) {
        return static_cast<int>(a.word() > b.word()) - static_cast<int>(a.word() < b.word());
    }
    return static_cast<int>(a.hundredths() > b.hundredths()) -
           static_cast<int>(a.hundredths() < b.hundredths());
}

constexpr bool operator==(signed_value a, signed_value b) noexcept { return cmp(a, b) == 0; }
constexpr bool operator!=(signed_value a, signed_value b) noexcept { return cmp(a, b) != 0; }
constexpr bool operator<(signed_value a, signed_value b) noexcept { return cmp(a, b) < 0; }
constexpr bool operator<=(signed_value a, signed_value b) noexcept { return cmp(a, b) <= 0; }
constexpr bool operator>(signed_value a, signed_value b) noexcept { return cmp(a, b) > 0; }
constexpr bool operator>=(signed_value a, signed_value b) noexcept { return cmp(a, b) >= 0; }

// v rounded to the nearest whole number as a plain int, halves away from
// zero as std::lround: 2.50 gives 3, -2.50 gives -3, -2.49 gives -2.
constexpr int round(signed_value v) noexcept {
    using namespace intfloat_detail;
    const int fraction = fraction_field(v.word());
    if (fraction > 99) {
        // Division truncates toward zero, so a half moved away from zero
        // first rounds away from it: (-250 - 50) / 100 is -3.
        const int amount = v.hundredths();
        return (amount + (amount < 0 ? -50 : 50)) / 100;
    }
    // A canonical word: read as an int, it is 256 times the integer field
    // as a 24-bit two's-complement number, plus the fraction. Adding 206,
    // or 205 below zero, carries one unit into the integer exactly when the
    // fraction reaches half of one, or passes it below zero, where the
    // fraction counts up toward zero; the floor of a division by 256 then
    // drops the fraction. The word is offset by 2^31, flipping its top bit,
    // so that the division is a shift of a number not below zero; 64 bits
    // hold the carry out of 8388607.99.
    const count_bits offset = bits(v.word()) ^ 0x80000000U;
    const count_bits moved = offset + 205 + (offset >> 31);
    return to_int(static_cast<word_bits>(moved >> 8) - 0x800000U);
}

// |v|, taken into the range: abs(-8388608.00) is -8388608.00, as in two's
// complement. The word is canonical, as every result is.
constexpr signed_value abs(signed_value v) noexcept {
    const long long amount = v.hundredths();
    return signed_value::from_word(detail::signed_word(amount < 0 ? -amount : amount));
}

// The money functions on amounts, with one rounding by mode: down and up
// round toward and away from zero, floor and ceiling toward -infinity and
// +infinity, and the half_* modes break ties by magnitude.
// mul(-1.50_sif, 3.99_sif, half_up) is -5.99 (-5.985 away from zero);
// div(-10_sif, 3_sif, floor) is -3.34; a b of 0.00 gives 0.00.
constexpr signed_value mul(signed_value a, signed_value b, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(signed_value, ckd_mul, "mul",
                        detail::wraps_toward((a < signed_value{}) != (b < signed_value{})), a, b,
                        mode);
    using namespace intfloat_detail;
    // Two canonical words: the product of their amounts rounded in floor
    // form, its sign read from the words' top bits beside the
    // multiplication. |a * b| <= 838860800^2 < 2^62.
    if (detail::is_canonical(a.word()) && detail::is_canonical(b.word())) {
        const count_bits moved =
            detail::offset_quotient(static_cast<long long>(detail::canonical_amount(a.word())) *
                                        detail::canonical_amount(b.word()),
                                    100, bits(a.word() ^ b.word()) >> 31, mode);
        if (detail::is_packable(moved)) {
            return signed_value::from_word(from_hundredths(static_cast<word_bits>(moved)));
        }
    }
    return signed_value::from_word(
        detail::signed_word(detail::signed_mul_count(a.word(), b.word(), mode)));
}
constexpr signed_value div(signed_value a, signed_value b, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(
        signed_value, ckd_div, "div",
        detail::wrap_of_quotient(b.hundredths(), (a < signed_value{}) != (b < signed_value{})), a,
        b, mode);
    using namespace intfloat_detail;
    // Two canonical words: their amounts and signs read apart, each sign
    // from the top bit, and the zero test on the amount read.
    if (detail::is_canonical(a.word()) && detail::is_canonical(b.word())) {
        const int divisor = detail::canonical_amount(b.word());
        if (divisor == 0) {
            return signed_value{};
        }
        const word_bits negative_a = detail::sign_mask(a.word());
        const word_bits negative_b = detail::sign_mask(b.word());
        const word_bits negative = negative_a ^ negative_b;
        const count_bits magnitude_a =
            detail::magnitude_of(detail::canonical_amount(a.word()), negative_a);
        return signed_value::from_word(detail::signed_word(detail::signed_rounded(
            magnitude_a * 100, detail::magnitude_of(divisor, negative_b), negative, mode)));
    }
    if (detail::means_zero(b.word())) {
        return signed_value{};
    }
    return signed_value::from_word(
        detail::signed_word(detail::signed_div_count(a.word(), b.word(), mode)));
}

// v * numerator / denominator with one rounding: scale(-0.03_sif, 1, 2,
// floor) is -0.02, and with ceiling -0.01. A denominator of 0 gives 0.00.
constexpr signed_value scale(signed_value v, int numerator, int denominator,
                             rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(
        signed_value, ckd_scale, "scale",
        detail::wrap_of_quotient(denominator,
                                 ((v < signed_value{}) != (numerator < 0)) != (denominator < 0)),
        v, numerator, denominator, mode);
    using namespace intfloat_detail;
    if (denominator == 0) {
        return signed_value{};
    }
    // A canonical word's product over a positive denominator, rounded in
    // floor form. The sign of the product is read from the signs of the
    // word and the factors, beside the multiplication, not after it. Other
    // words, and results that wrap, take the magnitudes.
    if (detail::is_canonical(v.word())) {
        const long long factor = denominator < 0 ? -static_cast<long long>(numerator) : numerator;
        const count_bits negative =
            (bits(v.word() ^ numerator) >> 31) ^ static_cast<count_bits>(denominator < 0);
        const count_bits moved = detail::offset_quotient(
            detail::canonical_amount(v.word()) * factor, magnitude(denominator), negative, mode);
        if (detail::is_packable(moved)) {
            return signed_value::from_word(from_hundredths(static_cast<word_bits>(moved)));
        }
    }
    return signed_value::from_word(
        detail::signed_word(detail::signed_scale_count(v.word(), numerator, denominator, mode)));
}
template <typename N, typename D, detail::if_either_no_count<N, D> = 0>
signed_value scale(signed_value, N, D, rounding) = delete;

// v rounded by mode to a whole multiple of step, a positive value:
// quantize(-12.38_sif, 0.05_if, half_up) is -12.40. A step of 0.00 gives
// 0.00.
constexpr signed_value quantize(signed_value v, value step, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(signed_value, ckd_quantize, "quantize",
                        detail::wrap_of_quotient(step.hundredths(), v < signed_value{}), v, step,
                        mode);
    using namespace intfloat_detail;
    if (step.hundredths() == 0) {
        return signed_value{};
    }
    // The steps of a canonical word's amount counted in floor form, plus the
    // modulus: that many steps less step - 1 moduli is the result plus one
    // modulus. Other words, and results that wrap, take the magnitudes.
    if (detail::is_canonical(v.word())) {
        const auto steps = static_cast<count_bits>(step.hundredths());
        const count_bits count = detail::offset_quotient(detail::canonical_amount(v.word()), steps,
                                                         bits(v.word()) >> 31, mode) *
                                     steps -
                                 (steps - 1) * hundredths_modulus;
        if (detail::is_packable(count)) {
            return signed_value::from_word(from_hundredths(static_cast<word_bits>(count)));
        }
    }
    return signed_value::from_word(
        detail::signed_word(detail::signed_quantize_count(v.word(), step.hundredths(), mode)));
}

// The index-th of count shares of total: a negative total is split as its
// magnitude is, with its sign, so the shares differ by at most 0.01 and add
// up to total. -100.00 in 3 is -33.34, -33.33, -33.33. A count below 1 or an
// index outside 0 .. count - 1 gives 0.00.
constexpr signed_value share(signed_value total, int count, int index) noexcept {
    if (count < 1 || index < 0 || index >= count) {
        return signed_value{};
    }
    return signed_value::from_word(
        detail::signed_word(detail::signed_share_count(total.word(), count, index)));
}

// Checked arithmetic, after C23's ckd_add: each stores in result exactly
// what the plain form gives and returns true when the exact result, after
// its one rounding where there is one, lies outside -8388608.00 ..
// 8388607.99, or when a zero divisor, b, denominator or step gave 0.00.
// So ckd_neg(r, -8388608.00) is true, and ckd_sub(r, 1.00_sif, 2.50_sif) is
// false with r = -1.50.

// signed_value::from_whole(n); true when n is outside -8388608 .. 8388607.
[[nodiscard]] constexpr bool ckd_from_whole(signed_value& result, int n) noexcept {
    result =
        INTFLOAT_WRAP_UNCHECKED(signed_value::from_whole(n),
                                signed_value::from_hundredths(static_cast<long long>(n) * 100));
    return !detail::is_signed_amount(static_cast<long long>(n) * 100);
}
[[nodiscard]] constexpr bool ckd_add(signed_value& result, signed_value a,
                                     signed_value b) noexcept {
    result =
        INTFLOAT_WRAP_UNCHECKED(a + b, signed_value::from_word(intfloat_add(a.word(), b.word())));
    return !detail::is_signed_amount(static_cast<long long>(a.hundredths()) + b.hundredths());
}
[[nodiscard]] constexpr bool ckd_sub(signed_value& result, signed_value a,
                                     signed_value b) noexcept {
    result =
        INTFLOAT_WRAP_UNCHECKED(a - b, signed_value::from_word(intfloat_sub(a.word(), b.word())));
    return !detail::is_signed_amount(static_cast<long long>(a.hundredths()) - b.hundredths());
}
[[nodiscard]] constexpr bool ckd_neg(signed_value& result, signed_value a) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(-a, signed_value::from_word(intfloat_sub(0, a.word())));
    return !detail::is_signed_amount(-static_cast<long long>(a.hundredths()));
}
[[nodiscard]] constexpr bool ckd_mul(signed_value& result, signed_value v, int factor) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        v * factor, signed_value::from_word(detail::signed_product(v.word(), factor)));
    return !detail::is_signed_amount(static_cast<long long>(v.hundredths()) * factor);
}
[[nodiscard]] constexpr bool ckd_div(signed_value& result, signed_value v, int divisor) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        v / divisor,
        signed_value::from_word(
            divisor == 0 ? 0
                         : detail::signed_word_near(detail::signed_quotient(v.word(), divisor))));
    return divisor == 0 || !detail::is_signed_amount(detail::signed_quotient(v.word(), divisor));
}
[[nodiscard]] constexpr bool ckd_mul(signed_value& result, signed_value a, signed_value b,
                                     rounding mode) noexcept {
    const long long count = detail::signed_mul_count(a.word(), b.word(), mode);
    result = signed_value::from_word(detail::signed_word(count));
    return !detail::is_signed_amount(count);
}
[[nodiscard]] constexpr bool ckd_div(signed_value& result, signed_value a, signed_value b,
                                     rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        div(a, b, mode), detail::means_zero(b.word())
                             ? signed_value{}
                             : signed_value::from_word(detail::signed_word(
                                   detail::signed_div_count(a.word(), b.word(), mode))));
    return b.hundredths() == 0 || !detail::is_signed_amount(detail::amount_of(
                                      detail::signed_div_count(a.word(), b.word(), mode)));
}
[[nodiscard]] constexpr bool ckd_scale(signed_value& result, signed_value v, int numerator,
                                       int denominator, rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        scale(v, numerator, denominator, mode),
        denominator == 0 ? signed_value{}
                         : signed_value::from_word(detail::signed_word(detail::signed_scale_count(
                               v.word(), numerator, denominator, mode))));
    return denominator == 0 ||
           !detail::is_signed_amount(detail::amount_of(
               detail::signed_scale_count(v.word(), numerator, denominator, mode)));
}
[[nodiscard]] constexpr bool ckd_quantize(signed_value& result, signed_value v, value step,
                                          rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        quantize(v, step, mode),
        step.hundredths() == 0
            ? signed_value{}
            : signed_value::from_word(detail::signed_word(
                  detail::signed_quantize_count(v.word(), step.hundredths(), mode))));
    return step.hundredths() == 0 ||
           !detail::is_signed_amount(
               detail::amount_of(detail::signed_quantize_count(v.word(), step.hundredths(), mode)));
}

// What must not compile, with what to write instead: no * or / between two
// amounts, no + or - with a number, and no float, bool or character count.
signed_value operator*(signed_value, signed_value) = delete;  // write mul(a, b, rounding)
signed_value operator/(signed_value, signed_value) = delete;  // write div(a, b, rounding)
template <typename N, detail::if_arithmetic<N> = 0>
signed_value operator+(signed_value, N) = delete;  // write v + signed_value::from_whole(n)
template <typename N, detail::if_arithmetic<N> = 0>
signed_value operator+(N, signed_value) = delete;  // write signed_value::from_whole(n) + v
template <typename N, detail::if_arithmetic<N> = 0>
signed_value operator-(signed_value, N) = delete;  // write v - signed_value::from_whole(n)
template <typename N, detail::if_arithmetic<N> = 0>
signed_value operator-(N, signed_value) = delete;  // write signed_value::from_whole(n) - v
template <typename C, typename I, detail::if_either_no_count<C, I> = 0>
signed_value share(signed_value, C, I) = delete;
template <typename F, detail::if_no_count<F> = 0>
bool ckd_from_whole(signed_value&, F) = delete;
template <typename F, detail::if_no_count<F> = 0>
bool ckd_mul(signed_value&, signed_value, F) = delete;  // write scale(x, 1.5_rate, mode)
template <typename F, detail::if_no_count<F> = 0>
bool ckd_div(signed_value&, signed_value, F) = delete;  // write scale(x, inverse(1.5_rate), mode)
template <typename N, typename D, detail::if_either_no_count<N, D> = 0>
bool ckd_scale(signed_value&, signed_value, N, D, rounding) = delete;

// rate percent of v with one rounding, v * rate / 100, the modes as for
// scale: percent(-200.00_sif, 8.25_sif, half_up) is -16.50. The rate is a
// signed_value, so that it can be below zero, or a value. ckd_percent is
// true when the rounded result is outside -8388608.00 .. 8388607.99.
constexpr signed_value percent(signed_value v, signed_value rate, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK_RESULT(
        signed_value, ckd_percent, "percent",
        detail::wraps_toward((v < signed_value{}) != (rate < signed_value{})), v, rate, mode);
    return scale(v, rate.hundredths(), 10000, mode);
}
constexpr signed_value percent(signed_value v, value rate, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK_RESULT(signed_value, ckd_percent, "percent",
                               detail::wraps_toward(v < signed_value{}), v, rate, mode);
    return scale(v, rate.hundredths(), 10000, mode);
}
[[nodiscard]] constexpr bool ckd_percent(signed_value& result, signed_value v, signed_value rate,
                                         rounding mode) noexcept {
    return ckd_scale(result, v, rate.hundredths(), 10000, mode);
}
[[nodiscard]] constexpr bool ckd_percent(signed_value& result, signed_value v, value rate,
                                         rounding mode) noexcept {
    return ckd_scale(result, v, rate.hundredths(), 10000, mode);
}

// How many whole b fit in a, truncated toward zero as int division is, and
// what is left, exactly, with the sign of a as % leaves it: -17.45 over 2.00
// is -8, leaving -1.45. Both always fit. A b of 0.00 gives 0 and 0.00, and
// only then are ckd_quotient and ckd_remainder true.
constexpr int quotient(signed_value a, signed_value b) noexcept {
    INTFLOAT_WRAP_CHECK_AS(int, signed_value, ckd_quotient, "quotient",
                           detail::wrap_direction::zero_divisor, a, b);
    return b.hundredths() == 0 ? 0 : a.hundredths() / b.hundredths();
}
constexpr signed_value remainder(signed_value a, signed_value b) noexcept {
    INTFLOAT_WRAP_CHECK(signed_value, ckd_remainder, "remainder",
                        detail::wrap_direction::zero_divisor, a, b);
    return b.hundredths() == 0 ? signed_value{}
                               : signed_value::from_hundredths(a.hundredths() % b.hundredths());
}
[[nodiscard]] constexpr bool ckd_quotient(int& result, signed_value a, signed_value b) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(quotient(a, b),
                                     b.hundredths() == 0 ? 0 : a.hundredths() / b.hundredths());
    return b.hundredths() == 0;
}
[[nodiscard]] constexpr bool ckd_remainder(signed_value& result, signed_value a,
                                           signed_value b) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        remainder(a, b), b.hundredths() == 0
                             ? signed_value{}
                             : signed_value::from_hundredths(a.hundredths() % b.hundredths()));
    return b.hundredths() == 0;
}

namespace detail {
// to_chars for a buffer shorter than intfloat_max_chars or a word whose
// fraction is above 99; in the library, apart from the path of nearly every
// call.
std::to_chars_result to_chars_short_or_not_canonical(char* first, char* last, int word) noexcept;
}  // namespace detail

// The text of v: a '-' before a negative amount and nothing before others,
// then the text of intfloat_to_chars: "-12.50", "0.00", "8388607.99",
// "-8388608.00". It never writes "-0.00". {last, std::errc::value_too_large}
// when it does not fit, with nothing written; intfloat_max_chars always fits.
[[nodiscard]] inline std::to_chars_result to_chars(char* first, char* last,
                                                   signed_value v) noexcept {
    using namespace intfloat_detail;
    const word_bits word = bits(v.word());
    // What nearly every call takes: room for every text, and a canonical
    // word, whose magnitude_word intfloat_to_chars writes (carrying a
    // fraction of 100). The sign is a number and the magnitude a select,
    // with no branch: amounts of either sign in any order cost the same. A
    // '-' goes first, and the digits go after it (the sign moves their start
    // by one) or, for an amount not below zero, over it. The rest is a call
    // of its own, so that this path needs no stack frame and ends in
    // intfloat_to_chars.
    if (last - first >= intfloat_max_chars && detail::is_canonical(v.word())) {
        const std::size_t negative = word >> 31;
        const word_bits magnitude = detail::magnitude_word(word, negative);
        *first = '-';
        return intfloat_to_chars(first + negative, last, to_int(magnitude));
    }
    return detail::to_chars_short_or_not_canonical(first, last, v.word());
}

// Reads v from [first, last): an optional '-', then the grammar of
// intfloat_from_chars, exactly or not at all. No '+', as for
// std::from_chars.
//  - success: v becomes the canonical word of the amount; "-0.00" reads as
//    0.00; returns {one past the match, std::errc{}};
//  - no digit at first, or after the '-' ("-", "--1", "+1", " 1"): returns
//    {first, std::errc::invalid_argument};
//  - an amount outside -8388608.00 .. 8388607.99 ("8388608", "-8388608.01")
//    or an inexact one ("-1.234"): returns
//    {one past the match, std::errc::result_out_of_range}.
// On any error v is left untouched.
[[nodiscard]] inline std::from_chars_result from_chars(const char* first, const char* last,
                                                       signed_value& v) noexcept {
    using namespace intfloat_detail;
    if (first == last) {
        return {first, std::errc::invalid_argument};
    }
    // Most texts begin with a digit: no sign to put back, only the upper
    // end of the range to test.
    if (static_cast<unsigned char>(*first - '0') <= 9U) {
        int word = 0;
        const std::from_chars_result read = intfloat_from_chars(first, last, word);
        if (read.ec != std::errc{}) {
            return read;
        }
        if (bits(word) > 0x7FFFFFFFU) {
            return {read.ptr, std::errc::result_out_of_range};
        }
        v = signed_value::from_word(word);
        return read;
    }
    // Otherwise only a '-' can begin an amount.
    if (*first != '-') {
        return {first, std::errc::invalid_argument};
    }
    int word = 0;
    const std::from_chars_result read = intfloat_from_chars(first + 1, last, word);
    if (read.ec != std::errc{}) {
        return {read.ec == std::errc::invalid_argument ? first : read.ptr, read.ec};
    }
    // The magnitude is canonical, so its word orders as its amount: at most
    // 8388608.00, the word 2^31 (no canonical word lies above 8388607.99,
    // the word 0x7FFFFF63, below 2^31).
    const word_bits magnitude = bits(word);
    if (magnitude > 0x80000000U) {
        return {read.ptr, std::errc::result_out_of_range};
    }
    v = signed_value::from_word(to_int(detail::negate_canonical(magnitude)));
    return read;
}

// The text of v: to_string(-12.50_sif) is "-12.50".
inline std::string to_string(signed_value v) {
    char text[intfloat_max_chars];
    return std::string(text, to_chars(text, text + intfloat_max_chars, v).ptr);
}

// Writes the text of to_chars, with a '+' before an amount not below zero
// ("+0.00", as for an int) when std::ios_base::showpos is set, padded to
// out.width() with out.fill(): after the text when std::ios_base::left is
// set, between the sign and the digits when std::ios_base::internal is set
// ("-***12.50", as for an int), before the text otherwise. Resets the width.
// The decimal point and, where it groups, the thousands separators are the
// stream's locale's, as for a double in fixed notation: "-1,234.50" under a
// locale grouping by 3.
std::ostream& operator<<(std::ostream& out, signed_value v);

// Reads the longest text of the grammar of from_chars, with the rules of
// the >> of value: whitespace skipped when skipws is set, failbit and v
// untouched for text that is no amount ("x", "+1", "8388608", "1.234"),
// eofbit where the input ends. A '-' with no digit after it is put back and
// fails; if the stream cannot take it back, badbit is set as well.
std::istream& operator>>(std::istream& in, signed_value& v);

namespace detail {

// What the literal of 8388608.00 gives: no amount, as 8388608.00 is none,
// but the operand of a unary minus, which gives -8388608.00, the lowest
// amount. The literal names one object of this type, so the minus takes it
// by reference; anything else copies it, and the copy does not compile.
// One type for each spelling, so that each refused literal reports.
template <typename Signed, char... Chars>
struct lowest_magnitude {
    constexpr lowest_magnitude() noexcept = default;
    lowest_magnitude(const lowest_magnitude&) noexcept {
        static_assert(sizeof(Signed) == 0,
                      "a signed intfloat literal is decimal digits, optionally a point and digits "
                      "with only zeros past the hundredths, from 0 to 8388607.99, or "
                      "8388608.00 after a unary minus");
    }
    lowest_magnitude& operator=(const lowest_magnitude&) = delete;

    // -8388608.00: the word of 8388608.00, read as a signed amount.
    friend constexpr Signed operator-(const lowest_magnitude&) noexcept {
        return Signed::from_word(intfloat_from_hundredths(signed_half));
    }
};

template <typename Signed, char... Chars>
inline constexpr lowest_magnitude<Signed, Chars...> lowest_magnitude_object{};
template <typename Signed, char... Chars>
constexpr const lowest_magnitude<Signed, Chars...>& lowest_magnitude_of() noexcept {
    return lowest_magnitude_object<Signed, Chars...>;
}

}  // namespace detail

namespace literals {

// 12.50_sif, 7_sif, 0.05_sif: the amount the literal's characters spell,
// read at compile time by the grammar of intfloat_from_chars, from 0 to
// 8388607.99. A negative amount is a unary minus on a literal: -12.50_sif,
// and -8388608.00_sif, the lowest, std::numeric_limits<signed_value>::min()
// (8388608.00_sif is the operand of that minus alone, and is no amount).
// Text that is no amount, such as 8388608.01_sif, 1.234_sif or 1e3_sif,
// does not compile.
template <char... Chars>
constexpr decltype(auto) operator""_sif() noexcept {
    constexpr detail::literal_reading reading = detail::read_literal<Chars...>();
    if constexpr (reading.is_value && intfloat_hundredths(reading.word) == detail::signed_half) {
        return detail::lowest_magnitude_of<signed_value, Chars...>();
    } else {
        static_assert(reading.is_value && intfloat_hundredths(reading.word) < detail::signed_half,
                      "a signed intfloat literal is decimal digits, optionally a point and digits "
                      "with only zeros past the hundredths, from 0 to 8388607.99, or "
                      "8388608.00 after a unary minus");
        return signed_value::from_word(reading.word);
    }
}

}  // namespace literals

}  // namespace intfloat

namespace std {

// Hashes by amount, as == compares: words of the same amount hash alike.
template <>
struct hash<intfloat::signed_value> {
    std::size_t operator()(intfloat::signed_value v) const noexcept {
        return std::hash<int>{}(v.hundredths());
    }
};

// A bounded, exact, signed, modulo decimal type: the numbers with two
// decimals from -8388608.00 to 8388607.99, wrapping modulo 2^24 units. The
// members the standard leaves to be chosen:
//  - digits and digits10 are 8: every amount with 8 decimal digits of
//    hundredths is in range, and not every one with 9; as radix is 10,
//    digits counts decimal digits too.
//  - max_digits10 is 9, the significant digits of 8388607.99: the text of
//    to_chars always tells amounts apart.
//  - round_style is round_toward_zero and round_error() is 1.00, as for
//    intfloat::value: * and / by an int truncate toward zero; mul, div,
//    scale and quantize round as the call says.
//  - denorm_min() is 0.01, the least positive amount, as the standard asks
//    of a type without subnormals.
//  - No infinity, NaN or subnormal: infinity(), quiet_NaN() and
//    signaling_NaN() are 0.00, as for the integers. All exponents are 0.
//  - traps is false: no operation traps, not even a division by zero.
//  - is_iec559 and tinyness_before are false.
template <>
class numeric_limits<intfloat::signed_value> {
public:
    static constexpr bool is_specialized = true;
    static constexpr intfloat::signed_value min() noexcept {
        return intfloat::signed_value::from_hundredths(-838860800);
    }
    static constexpr intfloat::signed_value max() noexcept {
        return intfloat::signed_value::from_hundredths(838860799);
    }
    static constexpr intfloat::signed_value lowest() noexcept { return min(); }

    static constexpr int digits = 8;
    static constexpr int digits10 = 8;
    static constexpr int max_digits10 = 9;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = true;
    static constexpr int radix = 10;
    static constexpr intfloat::signed_value epsilon() noexcept {
        return intfloat::signed_value::from_hundredths(1);
    }
    static constexpr intfloat::signed_value round_error() noexcept {
        return intfloat::signed_value::from_whole(1);
    }

    static constexpr int min_exponent = 0;
    static constexpr int min_exponent10 = 0;
    static constexpr int max_exponent = 0;
    static constexpr int max_exponent10 = 0;

    static constexpr bool has_infinity = false;
    static constexpr bool has_quiet_NaN = false;
    static constexpr bool has_signaling_NaN = false;
    static constexpr std::float_denorm_style has_denorm = std::denorm_absent;
    static constexpr bool has_denorm_loss = false;
    static constexpr intfloat::signed_value infinity() noexcept { return {}; }
    static constexpr intfloat::signed_value quiet_NaN() noexcept { return {}; }
    static constexpr intfloat::signed_value signaling_NaN() noexcept { return {}; }
    static constexpr intfloat::signed_value denorm_min() noexcept {
        return intfloat::signed_value::from_hundredths(1);
    }

    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = true;

    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static constexpr std::float_round_style round_style = std::round_toward_zero;
};

}  // namespace std

#endif  // INTFLOAT_SIGNED_H
