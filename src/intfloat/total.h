// SPDX-License-Identifier: BSL-1.0
// intfloat::total: the type to compute in, a count of hundredths that does
// not wrap where the words do.
//
// A value wraps at 16777216.00 and a signed_value at +-8388608.00, so the sum
// of a few thousand prices is already past either. A total is a signed 64-bit
// count of hundredths, -92233720368547758.08 .. 92233720368547758.07, as cents
// by hand are: values, signed values and totals add into it, and it has the
// operations of the words, each rounding once where it rounds: * and / by an
// integer, mul and div of two amounts, scale, quantize, share, percent and
// round. Store and send the results in words; compute in totals.
//
//   const std::vector<intfloat::value> prices = ...;
//   const auto sum = std::accumulate(prices.begin(), prices.end(), intfloat::total{});
//   const auto mean = scale(sum, 1, count, intfloat::rounding::half_even);
//
// Past the range, every operation wraps modulo 2^64, as unsigned arithmetic
// does; nothing is undefined behaviour for any argument. Each has a checked
// twin after C23's ckd_add (ckd_add, ckd_sub, ckd_neg, ckd_mul, ckd_div,
// ckd_scale, ...) that says when a result wrapped.
//
// Everything here is constexpr and noexcept, except to_string and the stream
// operators, which live in the library. This header needs C++17 or later and
// includes only standard headers and intfloat's own.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_TOTAL_H)
#define INTFLOAT_TOTAL_H

#include <charconv>  // std::to_chars_result, std::from_chars_result
#include <climits>
#include <cstddef>
#include <functional>  // std::hash
#include <iosfwd>
#include <limits>
#include <string>
#include <system_error>  // std::errc
#include <type_traits>

#include "intfloat.h"
#include "intfloat/detail/wide.h"
#include "intfloat/signed.h"
#include "intfloat/value.h"
#include "intfloat/wrap_check.h"

namespace intfloat {

namespace detail {

// A total's bits: sums wrap modulo 2^64 without undefined behaviour.
using total_bits = unsigned long long;

// The long long with the same bits. C++17 leaves the conversion of an
// unsigned value above LLONG_MAX implementation-defined, so the wrap is
// spelled out; compilers reduce it to nothing.
constexpr long long to_long_long(total_bits x) noexcept {
    return x <= static_cast<total_bits>(LLONG_MAX) ? static_cast<long long>(x)
                                                   : -static_cast<long long>(~x) - 1;
}

// What a value adds: its canonical count, intfloat_hundredths modulo
// 100 * 2^24. A word counts less than twice the modulus, so one subtraction
// reduces it; there is no division, so a loop of additions vectorises.
constexpr total_bits total_count(value v) noexcept {
    using intfloat_detail::hundredths_modulus;
    const int hundredths = v.hundredths();
    // The modulus taken off by a mask: hundredths() is an int, so the test
    // is one signed comparison where a loop is vectorised.
    const auto above = 0U - static_cast<intfloat_detail::word_bits>(
                                hundredths >= static_cast<int>(hundredths_modulus));
    return static_cast<intfloat_detail::word_bits>(hundredths) - (hundredths_modulus & above);
}

// What a signed value adds: its amount, taken modulo 2^64.
constexpr total_bits total_count(signed_value v) noexcept {
    return static_cast<total_bits>(static_cast<long long>(v.hundredths()));
}

// Whether the magnitude q + r / d, with r < d, rounds to q + 1 rather than q
// by mode; negative says whether the number rounded is below zero (floor
// and ceiling care), and half_even reads the parity of q. r is compared
// with d - r, so nothing is doubled and nothing overflows; an r of 0 is
// below d - r = d, so the half modes need no test of it. The tests are
// combined with & and |, not && and ||: the remainders of amounts come in
// no pattern, and a branch on them would be mispredicted half the time. A
// rounding outside the enumeration rounds as down, as round_quotient does.
constexpr bool rounds_away(total_bits q, total_bits r, total_bits d, rounding mode,
                           bool negative) noexcept {
    const total_bits rest = d - r;
    switch (mode) {
        case rounding::down:
            return false;
        case rounding::up:
            return r != 0;
        case rounding::half_up:
            return r >= rest;
        case rounding::half_down:
            return r > rest;
        case rounding::half_even:
            return (r > rest) | ((r == rest) & ((q & 1U) != 0));
        case rounding::floor:
            return negative & (r != 0);
        case rounding::ceiling:
            return !negative & (r != 0);
    }
    return false;
}

// The largest magnitude of a long long of that sign: 2^63 below zero.
constexpr total_bits magnitude_limit(bool negative) noexcept {
    return negative ? total_bits{1} << 63 : (total_bits{1} << 63) - 1;
}

// An integer that multiplies or divides a total: any integer type up to 64
// bits, but no bool or character (as everywhere, they are no count) and no
// floating-point number.
template <typename N>
inline constexpr bool is_total_factor =
    std::is_integral_v<N> && !is_no_count<N> && sizeof(N) <= sizeof(total_bits);
template <typename N>
using if_total_factor = std::enable_if_t<is_total_factor<N>, int>;

// An integer's sign and magnitude, for every integer type: the magnitude of
// the most negative value is taken in unsigned arithmetic.
template <typename N>
constexpr bool is_below_zero(N n) noexcept {
    if constexpr (std::is_signed_v<N>) {
        return n < 0;
    } else {
        static_cast<void>(n);
        return false;
    }
}
// An integer's bits modulo 2^64: a signed one is widened first, so that
// its sign extends as the value it is.
template <typename N>
constexpr total_bits integer_bits(N n) noexcept {
    if constexpr (std::is_signed_v<N>) {
        return static_cast<total_bits>(static_cast<long long>(n));
    } else {
        return static_cast<total_bits>(n);
    }
}
template <typename N>
constexpr total_bits magnitude_of_integer(N n) noexcept {
    const total_bits bits = integer_bits(n);
    return is_below_zero(n) ? 0 - bits : bits;
}

// count / n truncated toward zero, modulo 2^64; an n of 0 gives 0.
template <typename N>
constexpr total_bits truncated_quotient(long long count, N n) noexcept {
    if (n == 0) {
        return 0;
    }
    const total_bits q = intfloat_detail::magnitude(count) / magnitude_of_integer(n);
    return (count < 0) != is_below_zero(n) ? 0 - q : q;
}

}  // namespace detail

// The checked twins that the wrap checks call (intfloat/wrap_check.h);
// defined, and described, with the others below.
class total;
[[nodiscard]] constexpr bool ckd_add(total& result, total a, total b) noexcept;
[[nodiscard]] constexpr bool ckd_sub(total& result, total a, total b) noexcept;
[[nodiscard]] constexpr bool ckd_neg(total& result, total t) noexcept;
[[nodiscard]] constexpr bool ckd_abs(total& result, total t) noexcept;
template <typename N, detail::if_total_factor<N> = 0>
[[nodiscard]] constexpr bool ckd_mul(total& result, total t, N n) noexcept;
template <typename N, detail::if_total_factor<N> = 0>
[[nodiscard]] constexpr bool ckd_div(total& result, total t, N n) noexcept;
[[nodiscard]] constexpr bool ckd_scale(total& result, total t, long long numerator,
                                       long long denominator, intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_percent(total& result, total t, value rate,
                                         intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_percent(total& result, total t, signed_value rate,
                                         intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_quotient(long long& result, total a, total b) noexcept;
[[nodiscard]] constexpr bool ckd_remainder(total& result, total a, total b) noexcept;

// A count of hundredths in a long long. Trivially copyable, standard layout
// and the size of a long long. There is no constructor from an integer or a
// double and no conversion to one: a total is made by a factory or by adding
// amounts, and read by hundredths().
class total {
    // What an amount adds, as a total, for the wrap checks: defined before the
    // operators that use it, so that it is defined where they are constant.
    template <typename Amount>
    static constexpr total of(Amount b) noexcept {
        total t;
        t.bits_ = detail::total_count(b);
        return t;
    }

public:
    // 0.00.
    constexpr total() noexcept = default;

    // count hundredths: from_hundredths(-150) is -1.50. Takes every long long.
    static constexpr total from_hundredths(long long count) noexcept {
        total t;
        t.bits_ = static_cast<detail::total_bits>(count);
        return t;
    }
    // A float, bool or character is no count of hundredths.
    template <typename F, detail::if_no_count<F> = 0>
    static total from_hundredths(F) = delete;

    // The same amount as a total: a value's canonical count (what += adds),
    // a signed value's amount. from_value(12.50_if) is 12.50.
    static constexpr total from_value(value v) noexcept { return total{} += v; }
    static constexpr total from_signed(signed_value v) noexcept { return total{} += v; }

    // The amount in hundredths, LLONG_MIN .. LLONG_MAX.
    constexpr long long hundredths() const noexcept { return detail::to_long_long(bits_); }

    // Adds or subtracts a value (its canonical count, so integer 16777215 with
    // fraction 255 adds 1.55), a signed value (its amount, so 16777214.50
    // adds -1.50) or a total, modulo 2^64.
    // A value or a signed value is checked as the total it adds.
    constexpr total& operator+=(total b) noexcept {
        INTFLOAT_WRAP_CHECK(total, ckd_add, "+", detail::wraps_toward(b.hundredths() < 0), *this,
                            b);
        return add(b.bits_);
    }
    constexpr total& operator+=(value b) noexcept {
        INTFLOAT_WRAP_CHECK(total, ckd_add, "+", detail::wrap_direction::above, *this, of(b));
        return add(detail::total_count(b));
    }
    constexpr total& operator+=(signed_value b) noexcept {
        INTFLOAT_WRAP_CHECK(total, ckd_add, "+", detail::wraps_toward(b.hundredths() < 0), *this,
                            of(b));
        return add(detail::total_count(b));
    }
    constexpr total& operator-=(total b) noexcept {
        INTFLOAT_WRAP_CHECK(total, ckd_sub, "-", detail::wraps_toward(b.hundredths() > 0), *this,
                            b);
        return add(0 - b.bits_);
    }
    constexpr total& operator-=(value b) noexcept {
        INTFLOAT_WRAP_CHECK(total, ckd_sub, "-", detail::wrap_direction::below, *this, of(b));
        return add(0 - detail::total_count(b));
    }
    constexpr total& operator-=(signed_value b) noexcept {
        INTFLOAT_WRAP_CHECK(total, ckd_sub, "-", detail::wraps_toward(b.hundredths() > 0), *this,
                            of(b));
        return add(0 - detail::total_count(b));
    }

    // Multiplies by n, an integer of any type up to 64 bits (not a bool or a
    // character), modulo 2^64: the product of the amount and n, exact while
    // it is inside the range. ckd_mul says when it is not.
    template <typename N, detail::if_total_factor<N> = 0>
    constexpr total& operator*=(N n) noexcept {
        INTFLOAT_WRAP_CHECK(total, ckd_mul, "*",
                            detail::wraps_toward((hundredths() < 0) != detail::is_below_zero(n)),
                            *this, n);
        bits_ *= detail::integer_bits(n);
        return *this;
    }
    // Divides by n, truncating toward zero; an n of 0 gives 0.00. The one
    // quotient past the range, LLONG_MIN hundredths by -1, wraps to itself.
    template <typename N, detail::if_total_factor<N> = 0>
    constexpr total& operator/=(N n) noexcept {
        // Past a zero divisor, only LLONG_MIN hundredths by -1 wraps: above.
        INTFLOAT_WRAP_CHECK(
            total, ckd_div, "/",
            n == 0 ? detail::wrap_direction::zero_divisor : detail::wrap_direction::above, *this,
            n);
        bits_ = detail::truncated_quotient(hundredths(), n);
        return *this;
    }

private:
    constexpr total& add(detail::total_bits count) noexcept {
        bits_ += count;
        return *this;
    }

    detail::total_bits bits_ = 0;
};

// a + b and a - b, as += and -=: a total with a total, a value or a signed
// value on either side gives a total, exact up to +-2^63 hundredths and
// wrapping modulo 2^64 past them. So std::accumulate(first, last, total{})
// sums a range of values. There is no + or - with an int or a double.
constexpr total operator+(total a, total b) noexcept { return a += b; }
constexpr total operator+(total a, value b) noexcept { return a += b; }
constexpr total operator+(total a, signed_value b) noexcept { return a += b; }
constexpr total operator+(value a, total b) noexcept { return b += a; }
constexpr total operator+(signed_value a, total b) noexcept { return b += a; }
constexpr total operator-(total a, total b) noexcept { return a -= b; }
constexpr total operator-(total a, value b) noexcept { return a -= b; }
constexpr total operator-(total a, signed_value b) noexcept { return a -= b; }
constexpr total operator-(value a, total b) noexcept { return (total{} += a) -= b; }
constexpr total operator-(signed_value a, total b) noexcept { return (total{} += a) -= b; }

// -1, 0 or 1 as a is less than, equal to or greater than b, by the signed
// amount; the comparisons likewise. To compare with a value, add it to a
// total first: t > total{} + 100_if.
constexpr int cmp(total a, total b) noexcept {
    return static_cast<int>(a.hundredths() > b.hundredths()) -
           static_cast<int>(a.hundredths() < b.hundredths());
}
constexpr bool operator==(total a, total b) noexcept { return cmp(a, b) == 0; }
constexpr bool operator!=(total a, total b) noexcept { return cmp(a, b) != 0; }
constexpr bool operator<(total a, total b) noexcept { return cmp(a, b) < 0; }
constexpr bool operator<=(total a, total b) noexcept { return cmp(a, b) <= 0; }
constexpr bool operator>(total a, total b) noexcept { return cmp(a, b) > 0; }
constexpr bool operator>=(total a, total b) noexcept { return cmp(a, b) >= 0; }

// -t and +t; -t of LLONG_MIN hundredths wraps to itself, as in two's
// complement. abs(t) likewise: abs of LLONG_MIN hundredths is itself.
namespace detail {
// -t modulo 2^64, which the checks on - and abs give without checking again.
constexpr total negated(total t) noexcept {
    return total::from_hundredths(to_long_long(0 - static_cast<total_bits>(t.hundredths())));
}
}  // namespace detail
constexpr total operator-(total t) noexcept {
    INTFLOAT_WRAP_CHECK(total, ckd_neg, "-", detail::wrap_direction::above, t);
    return INTFLOAT_WRAP_UNCHECKED(total{} -= t, detail::negated(t));
}
constexpr total operator+(total t) noexcept { return t; }
constexpr total abs(total t) noexcept {
    INTFLOAT_WRAP_CHECK(total, ckd_abs, "abs", detail::wrap_direction::above, t);
    return t.hundredths() < 0 ? INTFLOAT_WRAP_UNCHECKED(-t, detail::negated(t)) : t;
}

// t * n, n * t and t / n, as *= and /= (n an integer of any type up to 64
// bits): the product modulo 2^64, the quotient truncated toward zero, a
// divisor of 0 giving 0.00. total::from_hundredths(-1001) / 2 is -5.00.
template <typename N, detail::if_total_factor<N> = 0>
constexpr total operator*(total t, N n) noexcept {
    return t *= n;
}
template <typename N, detail::if_total_factor<N> = 0>
constexpr total operator*(N n, total t) noexcept {
    return t *= n;
}
template <typename N, detail::if_total_factor<N> = 0>
constexpr total operator/(total t, N n) noexcept {
    return t /= n;
}
// A float, bool or character is no factor; two amounts multiply and divide
// with one rounding by mul and div.
template <typename F, detail::if_no_count<F> = 0>
total operator*(total, F) = delete;  // write scale(x, 1.5_rate, mode)
template <typename F, detail::if_no_count<F> = 0>
total operator*(F, total) = delete;  // write scale(x, 1.5_rate, mode)
template <typename F, detail::if_no_count<F> = 0>
total operator/(total, F) = delete;  // write scale(x, inverse(1.5_rate), mode)
template <typename F, detail::if_no_count<F> = 0>
total& operator*=(total&, F) = delete;  // write scale(x, 1.5_rate, mode)
template <typename F, detail::if_no_count<F> = 0>
total& operator/=(total&, F) = delete;          // write scale(x, inverse(1.5_rate), mode)
total operator*(total, total) = delete;         // write mul(a, b, rounding)
total operator*(total, value) = delete;         // write mul(a, b, rounding)
total operator*(value, total) = delete;         // write mul(a, b, rounding)
total operator*(total, signed_value) = delete;  // write mul(a, b, rounding)
total operator*(signed_value, total) = delete;  // write mul(a, b, rounding)
total operator/(total, total) = delete;         // write div(a, b, rounding) or quotient(a, b)
total operator/(total, value) = delete;         // write div(a, b, rounding)
total operator/(total, signed_value) = delete;  // write div(a, b, rounding)

namespace detail {

// count / 100 rounded once by mode, as a long long: at most 2^63 / 100 + 1
// in magnitude, so it always fits.
constexpr long long round_units(long long count, rounding mode) noexcept {
    const bool negative = count < 0;
    const total_bits m = intfloat_detail::magnitude(count);
    const total_bits units =
        m / 100 + static_cast<total_bits>(rounds_away(m / 100, m % 100, 100, mode, negative));
    return negative ? -static_cast<long long>(units) : static_cast<long long>(units);
}

}  // namespace detail

// The amount rounded once by mode to whole units, as a long long, for a
// total, a value and a signed value: 2.50 by half_even is 2, -2.50 by floor
// is -3, -2.50 by down is -2. So yen from a cent amount computed in a total
// are rounded once, from the hundredths, and not from an amount already
// rounded. A value counts the hundredths it holds (a fraction field above 99
// included), as its one-argument round does, and by half_up gives what that
// round gives, for a value and a signed value alike. Every result fits.
constexpr long long round(total t, rounding mode) noexcept {
    return detail::round_units(t.hundredths(), mode);
}
constexpr long long round(value v, rounding mode) noexcept {
    return detail::round_units(v.hundredths(), mode);
}
constexpr long long round(signed_value v, rounding mode) noexcept {
    return detail::round_units(v.hundredths(), mode);
}

namespace detail {

struct scaled_total {
    total_bits bits;  // the rounded result modulo 2^64
    bool exact;       // whether that is the rounded result itself
};

// The quotient q of a magnitude by d rounded once by mode, signed, modulo
// 2^64, and whether that is exact: the rounded magnitude has no bits past
// 64 and is a long long's of that sign.
constexpr scaled_total signed_rounded(wide_division q, total_bits d, rounding mode,
                                      bool negative) noexcept {
    const total_bits low = q.quotient.low;
    const total_bits result =
        low + static_cast<total_bits>(rounds_away(low, q.remainder, d, mode, negative));
    const bool exact = q.quotient.high == 0 && result >= low && result <= magnitude_limit(negative);
    return {negative ? 0 - result : result, exact};
}

// a * b / d for magnitudes, d != 0, exact in 128 bits, then rounded once by
// mode. The product of two magnitudes up to 2^63 needs 126 bits. Where it
// fits in 64 with room for the rounding's shift, as the amounts of a till
// or a ledger do (a predictable test), it is rounded as round_quotient
// rounds, by moving it up before one 64-bit division, which a constant d
// turns into a multiplication; the room keeps that sum from overflowing.
constexpr scaled_total scale_magnitudes(total_bits a, total_bits b, total_bits d, rounding mode,
                                        bool negative) noexcept {
    const wide_bits product = wide_multiply(a, b);
    if (product.high == 0 && product.low <= ~total_bits{0} - d) {
        const total_bits q = intfloat_detail::round_quotient(product.low, d, mode, negative);
        return {negative ? 0 - q : q, q <= magnitude_limit(negative)};
    }
    return signed_rounded(wide_divide(product, d), d, mode, negative);
}

// What floor_rounded adds to n before its floor division by d: the mode's
// shift, which for the modes by magnitude depends on the sign of n.
constexpr total_bits floor_shift(total_bits d, rounding mode, bool negative) noexcept {
    switch (mode) {
        case rounding::floor:
            return 0;
        case rounding::ceiling:
            return d - 1;
        case rounding::up:
            return negative ? 0 : d - 1;
        case rounding::half_up:
            return negative ? (d - 1) / 2 : d / 2;
        case rounding::half_down:
            return negative ? d / 2 : (d - 1) / 2;
        case rounding::half_even:
            return d / 2;
        default:  // down, and a rounding outside the enumeration as down
            return negative ? d - 1 : 0;
    }
}

// x / d and whether d divides x. For d = 100 both come from one
// multiply-high: with y = x / 4 (below 2^62) and m = (2^66 + 3) / 25, y m
// is (y / 25) 2^66 plus a part below 2^66 that is under 2^59 where 25
// divides y and at least 2^66 / 25 where it does not.
struct division {
    total_bits quotient;
    bool exact;
};
constexpr division divide(total_bits x, total_bits d) noexcept {
    if (d == 100) {
        const wide_bits p = wide_multiply(x >> 2, 0x28F5C28F5C28F5C3U);
        return {p.high >> 2, ((x & 3U) | (p.high & 3U) | (p.low >> 61)) == 0};
    }
    return {x / d, x % d == 0};
}

// n / d rounded once by mode, for 0 < d < 2^32 and |n| <= 2^63 - 2 d, in
// floor arithmetic on the signed n, so that no magnitude is taken and no
// sign put back: n plus an even multiple k d of d from 2^63 - 2 d up to
// 2^63, plus the mode's shift, is a number from 0 below 2^64, whose
// quotient by d (a multiply-high where d is a constant) is the rounded
// result plus k. A tie for half_even is what lands that sum on a multiple
// of d; the halves up then made the quotient odd only if the even
// neighbour is one below, and k, being even, leaves the parity as it is.
constexpr long long floor_rounded(long long n, total_bits d, rounding mode) noexcept {
    const total_bits k = ((total_bits{1} << 63) / d) & ~total_bits{1};
    const total_bits moved = static_cast<total_bits>(n) + k * d + floor_shift(d, mode, n < 0);
    const division q = divide(moved, d);
    const bool tie_to_odd = mode == rounding::half_even && d % 2 == 0 && q.exact;
    return to_long_long(q.quotient - (tie_to_odd ? q.quotient & 1U : 0) - k);
}

// t * n / d rounded once by mode, for d != 0 and every long long t, n and d.
constexpr scaled_total scale_count(long long t, long long n, long long d, rounding mode) noexcept {
    using intfloat_detail::magnitude;
    const bool negative = ((t < 0) != (n < 0)) != (d < 0);
    return scale_magnitudes(magnitude(t), magnitude(n), magnitude(d), mode, negative);
}

}  // namespace detail

// t * numerator / denominator, exact, then rounded once to the hundredth by
// mode, for every long long t, numerator and denominator: the mean of a
// column is scale(sum, 1, count, rounding::half_even), VAT at 19 % is
// scale(sum, 19, 100, rounding::half_up). floor and ceiling round toward
// minus and plus infinity, the other modes by magnitude, as for a
// signed_value: scale(-0.03, 1, 2, floor) is -0.02, by half_up -0.02, by
// half_down -0.01. A result past +-2^63 hundredths wraps modulo 2^64. A
// denominator of 0 gives 0.00.
//
// The product takes up to 126 bits: intfloat/detail/wide.h computes it with
// unsigned __int128 where the compiler has it (g++ and clang on 64-bit
// targets) and with a portable split of 32-bit halves elsewhere (32-bit
// ARM, microcontrollers, MSVC); both give the same bits.
constexpr total scale(total t, long long numerator, long long denominator, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(total, ckd_scale, "scale",
                        detail::wrap_of_quotient(
                            denominator, ((t < total{}) != (numerator < 0)) != (denominator < 0)),
                        t, numerator, denominator, mode);
    if (denominator == 0) {
        return total{};
    }
    return total::from_hundredths(detail::to_long_long(
        detail::scale_count(t.hundredths(), numerator, denominator, mode).bits));
}
template <typename N, typename D, detail::if_either_no_count<N, D> = 0>
total scale(total, N, D, rounding) = delete;
template <typename N, typename D, detail::if_either_no_count<N, D> = 0>
bool ckd_scale(total&, total, N, D, rounding) = delete;

// Checked arithmetic, after C23's ckd_add: each stores in result exactly what
// the plain form gives and returns true when that is not the exact result:
// the exact sum, difference or rounded scale lies outside LLONG_MIN ..
// LLONG_MAX hundredths, or a denominator of 0 gave 0.00.
[[nodiscard]] constexpr bool ckd_add(total& result, total a, total b) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(a + b, total::from_hundredths(detail::to_long_long(
                                                static_cast<detail::total_bits>(a.hundredths()) +
                                                static_cast<detail::total_bits>(b.hundredths()))));
    // Two amounts of one sign whose sum has the other.
    return ((a.hundredths() < 0) == (b.hundredths() < 0)) &&
           ((result.hundredths() < 0) != (a.hundredths() < 0));
}
[[nodiscard]] constexpr bool ckd_sub(total& result, total a, total b) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(a - b, total::from_hundredths(detail::to_long_long(
                                                static_cast<detail::total_bits>(a.hundredths()) -
                                                static_cast<detail::total_bits>(b.hundredths()))));
    // Amounts of two signs whose difference has the sign of b.
    return ((a.hundredths() < 0) != (b.hundredths() < 0)) &&
           ((result.hundredths() < 0) != (a.hundredths() < 0));
}
[[nodiscard]] constexpr bool ckd_scale(total& result, total t, long long numerator,
                                       long long denominator, rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        scale(t, numerator, denominator, mode),
        denominator == 0
            ? total{}
            : total::from_hundredths(detail::to_long_long(
                  detail::scale_count(t.hundredths(), numerator, denominator, mode).bits)));
    return denominator == 0 ||
           !detail::scale_count(t.hundredths(), numerator, denominator, mode).exact;
}

namespace detail {

// The amounts that mul, div and quantize take beside a total, in
// hundredths: a value's canonical count (what += adds), a signed value's
// amount, a total's count.
constexpr long long amount_of(total t) noexcept { return t.hundredths(); }
constexpr long long amount_of(value v) noexcept { return static_cast<long long>(total_count(v)); }
constexpr long long amount_of(signed_value v) noexcept { return v.hundredths(); }

template <typename T>
inline constexpr bool is_amount =
    std::is_same_v<T, total> || std::is_same_v<T, value> || std::is_same_v<T, signed_value>;
// A pair of amounts of which one at least is a total: mul and div of two
// words stay with the words' own types.
template <typename A, typename B>
using if_total_pair = std::enable_if_t<
    is_amount<A> && is_amount<B> && (std::is_same_v<A, total> || std::is_same_v<B, total>), int>;
template <typename S>
using if_amount = std::enable_if_t<is_amount<S>, int>;

// An amount as a factor of mul, in hundredths: a value's canonical count,
// a signed value's amount, a total's count, as amount_of reads them. Only
// 212 value words count past the modulus, those from integer 16777214 and
// fraction 200 up; they are reduced out of line, so the others read their
// count with no select.
constexpr long long factor_of(total t) noexcept { return t.hundredths(); }
constexpr long long factor_of(signed_value v) noexcept { return v.hundredths(); }
constexpr long long factor_of(value v) noexcept {
    const auto word = intfloat_detail::bits(v.word());
    if (intfloat_detail::usually(word < 0xFFFFFEC8U)) {
        return intfloat_detail::to_int(word - (word >> 8) * 156U);
    }
    return intfloat_detail::to_int(static_cast<intfloat_detail::word_bits>(total_count(v)));
}

// The exact product of two amounts in hundredths, a * b / 100, rounded.
// Where a is below 2^32 in magnitude and b from -2^31 below 2^31 (a
// predictable test, none for the b of a value's count, an int), the
// product is one 64-bit multiplication, rounded in floor form.
constexpr scaled_total mul_count(long long a, long long b, rounding mode) noexcept {
    using intfloat_detail::magnitude;
    constexpr total_bits a_bound = total_bits{1} << 32;
    constexpr total_bits b_bound = total_bits{1} << 31;
    if (intfloat_detail::usually(static_cast<total_bits>(a) + (a_bound - 1) < 2 * a_bound - 1 &&
                                 static_cast<total_bits>(b) + b_bound < 2 * b_bound)) {
        return {static_cast<total_bits>(floor_rounded(a * b, 100, mode)), true};
    }
    const bool negative = (a < 0) != (b < 0);
    return scale_magnitudes(magnitude(a), magnitude(b), 100, mode, negative);
}

// The factors of a product with the total first, so that the other, a
// value's count, is the one below 2^31.
template <typename A, typename B>
constexpr scaled_total mul_amounts(A a, B b, rounding mode) noexcept {
    if constexpr (std::is_same_v<A, total>) {
        return mul_count(factor_of(a), factor_of(b), mode);
    } else {
        return mul_count(factor_of(b), factor_of(a), mode);
    }
}
// The exact quotient a * 100 / b, rounded, for b != 0.
constexpr scaled_total div_count(long long a, long long b, rounding mode) noexcept {
    using intfloat_detail::magnitude;
    return scale_magnitudes(magnitude(a), 100, magnitude(b), mode, (a < 0) != (b < 0));
}
// t rounded to a whole number of steps, for step > 0: the steps rounded
// from the quotient and remainder. Their product with the step is at most
// |t| + step - 1, below 2^64, so only its sign's range can be passed.
constexpr scaled_total quantize_count(long long t, long long step, rounding mode) noexcept {
    const bool negative = t < 0;
    const total_bits m = intfloat_detail::magnitude(t);
    const auto s = static_cast<total_bits>(step);
    const total_bits steps =
        m / s + static_cast<total_bits>(rounds_away(m / s, m % s, s, mode, negative));
    const total_bits product = steps * s;
    return {negative ? 0 - product : product, product <= magnitude_limit(negative)};
}

constexpr total from_bits(total_bits bits) noexcept {
    return total::from_hundredths(to_long_long(bits));
}

}  // namespace detail

// The checked twins that the wrap checks of mul, div and quantize call;
// defined, and described, below.
template <typename A, typename B, detail::if_total_pair<A, B> = 0>
[[nodiscard]] constexpr bool ckd_mul(total& result, A a, B b, rounding mode) noexcept;
template <typename A, typename B, detail::if_total_pair<A, B> = 0>
[[nodiscard]] constexpr bool ckd_div(total& result, A a, B b, rounding mode) noexcept;
template <typename S, detail::if_amount<S> = 0>
[[nodiscard]] constexpr bool ckd_quantize(total& result, total t, S step, rounding mode) noexcept;

// The exact product a * b or quotient a / b of two amounts, rounded once to
// the hundredth by mode, with a total on either side and a total, a value
// or a signed value on the other: mul(total, value), mul(value, total),
// div(signed_value, total) and so on. The modes as for scale: floor and
// ceiling toward minus and plus infinity, the others by magnitude.
// mul(15.99_total, 2.50_if, half_even) is 39.98 (39.975, a tie, to the even
// hundredth). The product of two counts of hundredths takes 126 bits at
// most and is divided by 100 exactly; a result past +-2^63 hundredths wraps
// modulo 2^64. div(a, b) of a b of 0.00
// gives 0.00.
template <typename A, typename B, detail::if_total_pair<A, B> = 0>
constexpr total mul(A a, B b, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(
        total, ckd_mul, "mul",
        detail::wraps_toward((detail::amount_of(a) < 0) != (detail::amount_of(b) < 0)), a, b, mode);
    return detail::from_bits(detail::mul_amounts(a, b, mode).bits);
}
template <typename A, typename B, detail::if_total_pair<A, B> = 0>
constexpr total div(A a, B b, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(
        total, ckd_div, "div",
        detail::wrap_of_quotient(detail::amount_of(b),
                                 (detail::amount_of(a) < 0) != (detail::amount_of(b) < 0)),
        a, b, mode);
    if (detail::amount_of(b) == 0) {
        return total{};
    }
    return detail::from_bits(
        detail::div_count(detail::amount_of(a), detail::amount_of(b), mode).bits);
}

// t rounded by mode to a whole multiple of step, a value, a signed value or
// a total above 0.00: quantize(-12.38, 0.05_if, half_up) is -12.40, and a
// step of 1.00 rounds to whole units. A step of 0.00 or below gives 0.00; a
// result past +-2^63 hundredths (a large step near the end of the range)
// wraps modulo 2^64.
template <typename S, detail::if_amount<S> = 0>
constexpr total quantize(total t, S step, rounding mode) noexcept {
    // A step below zero gives 0.00 as one of zero does, and is reported so.
    INTFLOAT_WRAP_CHECK(total, ckd_quantize, "quantize",
                        detail::amount_of(step) <= 0 ? detail::wrap_direction::zero_divisor
                                                     : detail::wraps_toward(t < total{}),
                        t, step, mode);
    const long long s = detail::amount_of(step);
    if (s <= 0) {
        return total{};
    }
    return detail::from_bits(detail::quantize_count(t.hundredths(), s, mode).bits);
}

// The index-th of count shares of t, count up to LLONG_MAX: a negative t is
// split as its magnitude is, with its sign, as for a signed_value, so the
// shares differ by at most 0.01, the first ones the larger, and add up to t.
// -100.00 in 3 is -33.34, -33.33, -33.33. A count below 1 or an index
// outside 0 .. count - 1 gives 0.00. Every share fits.
constexpr total share(total t, long long count, long long index) noexcept {
    if (count < 1 || index < 0 || index >= count) {
        return total{};
    }
    const auto m = intfloat_detail::magnitude(t.hundredths());
    const auto n = static_cast<detail::total_bits>(count);
    const detail::total_bits part =
        m / n + static_cast<detail::total_bits>(static_cast<detail::total_bits>(index) < m % n);
    return detail::from_bits(t.hundredths() < 0 ? 0 - part : part);
}
template <typename C, typename I, detail::if_either_no_count<C, I> = 0>
total share(total, C, I) = delete;

// The checked twins of the above, as ckd_add: result is what the plain form
// gives, and the return is true when the exact result, after its one
// rounding, is outside LLONG_MIN .. LLONG_MAX hundredths, or when a divisor,
// b or step of zero (or a step below zero) gave 0.00.
[[nodiscard]] constexpr bool ckd_neg(total& result, total t) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(-t, detail::negated(t));
    return t.hundredths() == LLONG_MIN;
}
[[nodiscard]] constexpr bool ckd_abs(total& result, total t) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(abs(t), t.hundredths() < 0 ? detail::negated(t) : t);
    return t.hundredths() == LLONG_MIN;
}
template <typename N, detail::if_total_factor<N>>
[[nodiscard]] constexpr bool ckd_mul(total& result, total t, N n) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        t * n, detail::from_bits(static_cast<detail::total_bits>(t.hundredths()) *
                                 detail::integer_bits(n)));
    const bool negative = (t.hundredths() < 0) != detail::is_below_zero(n);
    const detail::wide_bits product = detail::wide_multiply(
        intfloat_detail::magnitude(t.hundredths()), detail::magnitude_of_integer(n));
    return product.high != 0 || product.low > detail::magnitude_limit(negative);
}
template <typename N, detail::if_total_factor<N>>
[[nodiscard]] constexpr bool ckd_div(total& result, total t, N n) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        t / n, detail::from_bits(detail::truncated_quotient(t.hundredths(), n)));
    if (n == 0) {
        return true;
    }
    const bool negative = (t.hundredths() < 0) != detail::is_below_zero(n);
    return intfloat_detail::magnitude(t.hundredths()) / detail::magnitude_of_integer(n) >
           detail::magnitude_limit(negative);
}
template <typename F, detail::if_no_count<F> = 0>
bool ckd_mul(total&, total, F) = delete;  // write scale(x, 1.5_rate, mode)
template <typename F, detail::if_no_count<F> = 0>
bool ckd_div(total&, total, F) = delete;  // write scale(x, inverse(1.5_rate), mode)
template <typename A, typename B, detail::if_total_pair<A, B>>
[[nodiscard]] constexpr bool ckd_mul(total& result, A a, B b, rounding mode) noexcept {
    const auto product = detail::mul_amounts(a, b, mode);
    result = detail::from_bits(product.bits);
    return !product.exact;
}
template <typename A, typename B, detail::if_total_pair<A, B>>
[[nodiscard]] constexpr bool ckd_div(total& result, A a, B b, rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        div(a, b, mode),
        detail::amount_of(b) == 0
            ? total{}
            : detail::from_bits(
                  detail::div_count(detail::amount_of(a), detail::amount_of(b), mode).bits));
    return detail::amount_of(b) == 0 ||
           !detail::div_count(detail::amount_of(a), detail::amount_of(b), mode).exact;
}
template <typename S, detail::if_amount<S>>
[[nodiscard]] constexpr bool ckd_quantize(total& result, total t, S step, rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        quantize(t, step, mode),
        detail::amount_of(step) <= 0
            ? total{}
            : detail::from_bits(
                  detail::quantize_count(t.hundredths(), detail::amount_of(step), mode).bits));
    const long long s = detail::amount_of(step);
    return s <= 0 || !detail::quantize_count(t.hundredths(), s, mode).exact;
}

// rate percent of t with one rounding, t * rate / 100, the modes as for
// scale; the rate is a value or a signed_value. ckd_percent is true when the
// rounded result is outside LLONG_MIN .. LLONG_MAX hundredths.
constexpr total percent(total t, value rate, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK_RESULT(total, ckd_percent, "percent", detail::wraps_toward(t < total{}), t,
                               rate, mode);
    return scale(t, rate.hundredths(), 10000, mode);
}
constexpr total percent(total t, signed_value rate, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK_RESULT(total, ckd_percent, "percent",
                               detail::wraps_toward((t < total{}) != (rate < signed_value{})), t,
                               rate, mode);
    return scale(t, rate.hundredths(), 10000, mode);
}
[[nodiscard]] constexpr bool ckd_percent(total& result, total t, value rate,
                                         rounding mode) noexcept {
    return ckd_scale(result, t, rate.hundredths(), 10000, mode);
}
[[nodiscard]] constexpr bool ckd_percent(total& result, total t, signed_value rate,
                                         rounding mode) noexcept {
    return ckd_scale(result, t, rate.hundredths(), 10000, mode);
}

// How many whole b fit in a, truncated toward zero, as a long long, and what
// is left, exactly, with the sign of a. A b of 0.00 gives 0 and 0.00, and
// ckd_quotient and ckd_remainder say so; the one quotient past the range,
// LLONG_MIN hundredths over -0.01, wraps to LLONG_MIN and ckd_quotient says
// that too.
constexpr long long quotient(total a, total b) noexcept {
    INTFLOAT_WRAP_CHECK_AS(long long, total, ckd_quotient, "quotient",
                           detail::wrap_of_quotient(b.hundredths(), false), a, b);
    if (b.hundredths() == 0) {
        return 0;
    }
    // Negating in unsigned arithmetic wraps the one quotient that overflows.
    return b.hundredths() == -1
               ? detail::to_long_long(0 - static_cast<detail::total_bits>(a.hundredths()))
               : a.hundredths() / b.hundredths();
}
constexpr total remainder(total a, total b) noexcept {
    INTFLOAT_WRAP_CHECK(total, ckd_remainder, "remainder", detail::wrap_direction::zero_divisor, a,
                        b);
    if (b.hundredths() == 0 || b.hundredths() == -1) {
        return total{};
    }
    return total::from_hundredths(a.hundredths() % b.hundredths());
}
[[nodiscard]] constexpr bool ckd_quotient(long long& result, total a, total b) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        quotient(a, b),
        b.hundredths() == 0 ? 0
        : b.hundredths() == -1
            ? detail::to_long_long(0 - static_cast<detail::total_bits>(a.hundredths()))
            : a.hundredths() / b.hundredths());
    return b.hundredths() == 0 || (b.hundredths() == -1 && a.hundredths() == LLONG_MIN);
}
[[nodiscard]] constexpr bool ckd_remainder(total& result, total a, total b) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(remainder(a, b),
                                     b.hundredths() == 0 || b.hundredths() == -1
                                         ? total{}
                                         : total::from_hundredths(a.hundredths() % b.hundredths()));
    return b.hundredths() == 0;
}

// A total back as a value or a signed value: result is the total taken modulo
// 100 * 2^24 hundredths into that type's range, as from_hundredths takes it,
// and the return is true when that changed the amount: for a value, a total
// below 0.00 or above 16777215.99; for a signed value, one outside
// -8388608.00 .. 8388607.99.
[[nodiscard]] constexpr bool ckd_to_value(value& result, total t) noexcept {
    result = value::from_hundredths(t.hundredths());
    return !intfloat_detail::is_exact_count(t.hundredths());
}
[[nodiscard]] constexpr bool ckd_to_signed(signed_value& result, total t) noexcept {
    result = signed_value::from_hundredths(t.hundredths());
    return !detail::is_signed_amount(t.hundredths());
}

// The longest text of a total: "-92233720368547758.08".
inline constexpr int total_max_chars = 21;

namespace detail {

// The text of each pair of digits, "00" to "99", at twice its value.
inline constexpr char digit_pairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546"
    "474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596"
    "979899";

// The number of decimal digits of x, as std::to_chars counts them: four
// comparisons for each four digits.
constexpr int decimal_digits(total_bits x) noexcept {
    for (int digits = 1;; digits += 4, x /= 10000) {
        if (x < 10) {
            return digits;
        }
        if (x < 100) {
            return digits + 1;
        }
        if (x < 1000) {
            return digits + 2;
        }
        if (x < 10000) {
            return digits + 3;
        }
    }
}

// Writes the two digits of x < 100 at p.
constexpr void put_pair(char* p, total_bits x) noexcept {
    p[0] = digit_pairs[2 * x];
    p[1] = digit_pairs[2 * x + 1];
}

}  // namespace detail

// Writes the amount as decimal text: a '-' before an amount below zero and
// nothing before others, the whole number without leading zeros, a point
// and two digits: "-12.50", "0.00", "92233720368547758.07". Never "-0.00".
// On success returns {one past the last character written, std::errc{}};
// when the text does not fit in [first, last) returns
// {last, std::errc::value_too_large} and writes nothing. A buffer of
// total_max_chars always fits.
[[nodiscard]] constexpr std::to_chars_result to_chars(char* first, char* last, total t) noexcept {
    // The length first, then the text from its end, two digits at a time,
    // straight into the buffer.
    const auto magnitude = intfloat_detail::magnitude(t.hundredths());
    auto whole = magnitude / 100;
    const bool negative = t.hundredths() < 0;
    const auto length = static_cast<int>(negative) + detail::decimal_digits(whole) + 3;
    if (last - first < length) {
        return {last, std::errc::value_too_large};
    }
    char* p = first + length;
    p -= 2;
    detail::put_pair(p, magnitude % 100);
    *--p = '.';
    for (; whole >= 100; whole /= 100) {
        p -= 2;
        detail::put_pair(p, whole % 100);
    }
    if (whole >= 10) {
        p -= 2;
        detail::put_pair(p, whole);
    } else {
        *--p = static_cast<char>('0' + whole);
    }
    if (negative) {
        *--p = '-';
    }
    return {first + length, std::errc{}};
}

// Reads a total from [first, last): an optional '-', then the grammar of
namespace detail {

// read_decimal for a total: up to 17 whole digits, which stay below 10^17
// and so within 2^64, are read with no test of the range on each digit; a
// text of more (leading zeros or an amount out of range) is read again by
// read_decimal, out of line.
constexpr decimal_text<total_bits> read_total_decimal(const char* first, const char* last,
                                                      total_bits max_whole) noexcept {
    const char* p = first;
    total_bits whole = 0;
    for (; p != last && is_digit(*p); ++p) {
        whole = whole * 10 + digit_value(*p);
    }
    if (!intfloat_detail::usually(p - first <= 17)) {
        return read_decimal(first, last, max_whole);
    }
    return read_fraction(decimal_text<total_bits>{whole, 0, true, p}, p, last);
}

}  // namespace detail

// intfloat_from_chars (one or more ASCII digits, then, only if a digit
// follows it, a point and one or more digits; only zeros past the
// hundredths), exactly or not at all. No '+', whitespace, exponent or locale.
//  - success: t becomes the amount; returns {one past the match,
//    std::errc{}}. "-0.00" reads as 0.00.
//  - no digit at first, nor after a '-' there ("", " 1", "+1", "-", "--1",
//    "-.5"): returns {first, std::errc::invalid_argument}; t is untouched.
//  - an amount outside -92233720368547758.08 .. 92233720368547758.07, or a
//    digit other than 0 after the hundredths: returns {one past the match,
//    std::errc::result_out_of_range}; t is untouched.
[[nodiscard]] constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                                          total& t) noexcept {
    using detail::is_digit;
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) {
        ++p;
    }
    if (p == last || !is_digit(*p)) {
        return {first, std::errc::invalid_argument};
    }
    // The whole number of 2^63 hundredths.
    constexpr detail::total_bits max_whole = 92233720368547758;
    const auto text = detail::read_total_decimal(p, last, max_whole);
    p = text.end;
    const detail::total_bits whole = text.whole;
    const detail::total_bits hundredths = text.hundredths;
    const bool exact = whole <= max_whole && text.only_zeros_after;
    const detail::total_bits count = whole * 100 + hundredths;  // used only when exact
    const detail::total_bits limit =
        negative ? detail::total_bits{1} << 63 : (detail::total_bits{1} << 63) - 1;
    if (!exact || count > limit) {
        return {p, std::errc::result_out_of_range};
    }
    t = total::from_hundredths(detail::to_long_long(negative ? 0 - count : count));
    return {p, std::errc{}};
}

// The text of to_chars: to_string(total::from_hundredths(-1250)) is "-12.50".
inline std::string to_string(total t) {
    char text[total_max_chars] = {};
    return std::string(text, to_chars(text, text + total_max_chars, t).ptr);
}

// Writes the text of to_chars, with a '+' before an amount not below zero
// ("+0.00", as for an int) when std::ios_base::showpos is set, padded to
// out.width() with out.fill(): after the text when std::ios_base::left is
// set, between the sign and the digits when internal is (as for an int),
// before the text otherwise. The width is reset. The decimal point and,
// where it groups, the thousands separators are the stream's locale's, as
// for a double in fixed notation.
std::ostream& operator<<(std::ostream& out, total t);

// Reads the longest text of the grammar of from_chars, after skipping
// whitespace when skipws is set, as >> into an int reads a number, and
// leaves the stream where that text ends. Text that is no total ("x", "+1",
// "92233720368547758.08", "1.234") sets failbit and leaves t untouched. A
// '-' with no digit after it is put back and fails; if the stream cannot take
// it back, badbit is set as well. eofbit is set, and the locale's decimal
// point and thousands separators read, as >> for a value does.
std::istream& operator>>(std::istream& in, total& t);

namespace detail {

// The count of hundredths a literal's characters spell, read by the grammar
// of from_chars without a sign, and whether they are a total.
struct total_literal {
    long long count;
    bool is_total;
};
template <char... Chars>
constexpr total_literal read_total_literal() noexcept {
    constexpr char text[] = {Chars...};
    const char* const last = text + sizeof...(Chars);
    if (!is_digit(text[0])) {
        return {0, false};
    }
    constexpr total_bits max_whole = 92233720368547758;
    const auto reading = read_decimal(text, last, max_whole);
    const total_bits count = reading.whole * 100 + reading.hundredths;  // read only when in range
    if (reading.end != last || !reading.only_zeros_after || reading.whole > max_whole ||
        count > magnitude_limit(false)) {
        return {0, false};
    }
    return {static_cast<long long>(count), true};
}

}  // namespace detail

namespace literals {

// 12.50_total, 7_total, 92233720368547758.07_total: the total the literal's
// characters spell, read exactly at compile time by the grammar of
// from_chars, over the whole range from 0.00. A negative total is a unary
// minus on a literal: -12.50_total. LLONG_MIN hundredths has no literal, as
// LLONG_MIN has none: it is std::numeric_limits<total>::min(). Text that is
// no total, such as 92233720368547758.08_total, 1.234_total, 1e3_total or
// 7._total, does not compile.
template <char... Chars>
constexpr total operator""_total() noexcept {
    constexpr detail::total_literal reading = detail::read_total_literal<Chars...>();
    static_assert(reading.is_total,
                  "a total literal is decimal digits, optionally a point and digits with only "
                  "zeros past the hundredths, from 0 to 92233720368547758.07");
    return total::from_hundredths(reading.count);
}

}  // namespace literals

}  // namespace intfloat

// Hashes the amount, as == compares.
namespace std {
template <>
struct hash<intfloat::total> {
    std::size_t operator()(intfloat::total t) const noexcept {
        return std::hash<long long>{}(t.hundredths());
    }
};

// A bounded, exact, signed, modulo decimal type: the numbers with two
// decimals from -92233720368547758.08 to 92233720368547758.07, wrapping
// modulo 2^64 hundredths, as signed_value's limits are chosen:
//  - digits and digits10 are 18: every amount of 18 decimal digits of
//    hundredths is in range, and not every one of 19; max_digits10 is 19,
//    the significant digits of the largest.
//  - round_style is round_toward_zero and round_error() is 1.00: / by an
//    integer truncates toward zero; mul, div, scale and quantize round as
//    the call says.
//  - epsilon() and denorm_min() are 0.01; no infinity, NaN or subnormal, and
//    infinity(), quiet_NaN() and signaling_NaN() are 0.00, as for the
//    integers. All exponents are 0, and nothing traps.
template <>
class numeric_limits<intfloat::total> {
public:
    static constexpr bool is_specialized = true;
    static constexpr intfloat::total min() noexcept {
        return intfloat::total::from_hundredths(LLONG_MIN);
    }
    static constexpr intfloat::total max() noexcept {
        return intfloat::total::from_hundredths(LLONG_MAX);
    }
    static constexpr intfloat::total lowest() noexcept { return min(); }

    static constexpr int digits = 18;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 19;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = true;
    static constexpr int radix = 10;
    static constexpr intfloat::total epsilon() noexcept {
        return intfloat::total::from_hundredths(1);
    }
    static constexpr intfloat::total round_error() noexcept {
        return intfloat::total::from_hundredths(100);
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
    static constexpr intfloat::total infinity() noexcept { return {}; }
    static constexpr intfloat::total quiet_NaN() noexcept { return {}; }
    static constexpr intfloat::total signaling_NaN() noexcept { return {}; }
    static constexpr intfloat::total denorm_min() noexcept {
        return intfloat::total::from_hundredths(1);
    }

    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = true;

    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static constexpr std::float_round_style round_style = std::round_toward_zero;
};

}  // namespace std

#endif  // INTFLOAT_TOTAL_H
