// SPDX-License-Identifier: BSL-1.0
// intfloat::ratio: an exact factor n / d in lowest terms, for the factors a
// rate cannot hold exactly: a yearly rate by the month, 0.0325_rate / 12, or
// an inverse exchange rate, inverse(1.0842_rate), which is 5000/5421.
//
//   using namespace intfloat::literals;
//   b += scale(b, 0.0325_rate / 12, intfloat::rounding::half_even);  // one rounding a month
//
// A ratio holds a numerator and a denominator as long longs, the
// denominator above 0, always in lowest terms, so equal factors have equal
// terms. Products and quotients of ratios and rates are exact; where the
// lowest terms of a result do not fit in 64 bits its ckd_ form returns true
// and the plain form gives 0 (under INTFLOAT_WRAP_CHECKS=1 it reports
// first). scale(x, q, mode) applies a ratio to a value, a signed_value or a
// total with one rounding, as scale(x, n, d, mode) does. Everything is
// constexpr and noexcept except to_string and the stream operator. Included
// by intfloat/rate.h; needs C++17.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_RATIO_H)
#define INTFLOAT_RATIO_H

#include <charconv>  // std::to_chars_result, std::errc
#include <climits>
#include <iosfwd>
#include <string>
#include <type_traits>

#include "intfloat/detail/wide.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "intfloat/wrap_check.h"

namespace intfloat {

class ratio;

namespace detail {

// A factor as a sign and two magnitudes, the denominator not 0: what the
// reduction works on, so that LLONG_MIN's magnitude needs no care.
struct ratio_terms {
    bool negative;
    total_bits numerator;
    total_bits denominator;
};

// A reduced result and whether it fits a ratio's terms.
struct ratio_result;

constexpr total_bits common_divisor(total_bits a, total_bits b) noexcept {
    while (b != 0) {
        const total_bits rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// Makes a ratio from terms already in lowest terms and in range.
struct ratio_maker {
    static constexpr ratio make(long long numerator, long long denominator) noexcept;
};

}  // namespace detail

// The checked twins that the wrap checks call; described below.
[[nodiscard]] constexpr bool ckd_ratio(ratio& result, long long numerator,
                                       long long denominator) noexcept;
[[nodiscard]] constexpr bool ckd_mul(ratio& result, ratio a, ratio b) noexcept;
[[nodiscard]] constexpr bool ckd_div(ratio& result, ratio a, ratio b) noexcept;
[[nodiscard]] constexpr bool ckd_mul(ratio& result, rate a, rate b) noexcept;
template <typename N, detail::if_total_factor<N> = 0>
[[nodiscard]] constexpr bool ckd_div(ratio& result, ratio q, N n) noexcept;
[[nodiscard]] constexpr bool ckd_inverse(ratio& result, ratio q) noexcept;

namespace detail {
// How a ratio's result went wrong: a zero divisor or denominator, or terms
// past 64 bits; both give 0.
constexpr wrap_direction terms_direction(bool zero_divisor) noexcept {
    return zero_divisor ? wrap_direction::zero_divisor : wrap_direction::past_terms;
}
// Not constexpr: a denominator of 0 in a constant expression does not
// compile, with this name in the compiler's message.
inline void ratio_denominator_is_zero() noexcept {}
}  // namespace detail

// An exact factor numerator / denominator in lowest terms, the denominator
// above 0. Trivially copyable, standard layout, two long longs. A ratio
// that a function or an operator makes is its only output: [[nodiscard]].
class [[nodiscard]] ratio {
public:
    // 0.
    constexpr ratio() noexcept = default;

    // numerator / denominator in lowest terms: ratio(6, -4) is -3/2. A
    // denominator of 0 gives 0, and does not compile in a constant
    // expression; so do terms whose lowest form does not fit (LLONG_MIN /
    // -1). ckd_ratio says so at run time.
    constexpr ratio(long long numerator, long long denominator) noexcept {
        if (denominator == 0) {
            detail::ratio_denominator_is_zero();
        }
        INTFLOAT_WRAP_CHECK(ratio, ckd_ratio, "ratio", detail::terms_direction(denominator == 0),
                            numerator, denominator);
        ratio made;
        static_cast<void>(ckd_ratio(made, numerator, denominator));
        *this = made;
    }
    // A floating-point number, a bool or a character is no term.
    template <typename N, typename D, detail::if_either_no_count<N, D> = 0>
    ratio(N, D) = delete;  // write integers, or a literal such as 1.0842_rate

    // Every rate, exactly: 1.0842_rate is 5421/5000.
    constexpr ratio(rate r) noexcept  // NOLINT(google-explicit-constructor): exact
        : ratio(reduced(r.billionths(), static_cast<long long>(detail::rate_unit))) {}

    // There is no conversion from a number: 0.1 as a double is not 1/10.
    template <typename N, detail::if_arithmetic<N> = 0>
    ratio(N) = delete;  // write ratio(n, d), or a rate such as 0.375_rate

    constexpr long long numerator() const noexcept { return numerator_; }
    constexpr long long denominator() const noexcept { return denominator_; }

private:
    friend struct detail::ratio_maker;
    // Terms known to be in range and not both 0.
    static constexpr ratio reduced(long long numerator, long long denominator) noexcept {
        const total_bits divisor = detail::common_divisor(static_cast<total_bits>(numerator),
                                                          static_cast<total_bits>(denominator));
        ratio r;
        r.numerator_ = numerator / static_cast<long long>(divisor);
        r.denominator_ = denominator / static_cast<long long>(divisor);
        return r;
    }
    using total_bits = detail::total_bits;
    long long numerator_ = 0;
    long long denominator_ = 1;
};

constexpr ratio detail::ratio_maker::make(long long numerator, long long denominator) noexcept {
    ratio r;
    r.numerator_ = numerator;
    r.denominator_ = denominator;
    return r;
}

namespace detail {

struct ratio_result {
    ratio value;
    bool fits;
};

constexpr ratio_terms terms_of(ratio q) noexcept {
    return {q.numerator() < 0, intfloat_detail::magnitude(q.numerator()),
            static_cast<total_bits>(q.denominator())};
}

// The ratio of a sign and two exact magnitudes, already in lowest terms,
// and whether they fit: a numerator up to 2^63 below zero and 2^63 - 1
// above it, a denominator up to 2^63 - 1. 0 otherwise.
constexpr ratio_result ratio_of(bool negative, wide_bits numerator,
                                wide_bits denominator) noexcept {
    if (numerator == wide_bits{0, 0}) {
        return {ratio{}, true};
    }
    if (numerator.high != 0 || denominator.high != 0 || numerator.low > magnitude_limit(negative) ||
        denominator.low > magnitude_limit(false)) {
        return {ratio{}, false};
    }
    return {ratio_maker::make(to_long_long(negative ? 0 - numerator.low : numerator.low),
                              static_cast<long long>(denominator.low)),
            true};
}

// a * b for factors in lowest terms: each numerator cancels against the
// other's denominator first, so the product is in lowest terms too.
constexpr ratio_result product(ratio_terms a, ratio_terms b) noexcept {
    const total_bits first = common_divisor(a.numerator, b.denominator);
    const total_bits second = common_divisor(b.numerator, a.denominator);
    return ratio_of(a.negative != b.negative,
                    wide_multiply(a.numerator / first, b.numerator / second),
                    wide_multiply(a.denominator / second, b.denominator / first));
}

// a / b for factors in lowest terms, b not 0.
constexpr ratio_result quotient(ratio_terms a, ratio_terms b) noexcept {
    return product(a, {b.negative, b.denominator, b.numerator});
}

// The lowest terms of numerator / denominator, denominator not 0.
constexpr ratio_result lowest_terms(long long numerator, long long denominator) noexcept {
    return product({(numerator < 0) != (denominator < 0), intfloat_detail::magnitude(numerator), 1},
                   {false, 1, intfloat_detail::magnitude(denominator)});
}

// What a checked twin stores and returns.
constexpr bool store(ratio& result, ratio_result r) noexcept {
    result = r.value;
    return !r.fits;
}

// An integer as the terms of a ratio, for r / n.
template <typename N>
constexpr ratio_terms terms_of_integer(N n) noexcept {
    return {is_below_zero(n), magnitude_of_integer(n), 1};
}

}  // namespace detail

// Checked arithmetic, after C23's ckd_add: each stores what the plain form
// gives and returns true when that is not the exact result: a denominator
// or divisor of 0 (which gives 0), or lowest terms that do not fit in 64
// bits (which give 0 as well).
[[nodiscard]] constexpr bool ckd_ratio(ratio& result, long long numerator,
                                       long long denominator) noexcept {
    if (denominator == 0) {
        result = ratio{};
        return true;
    }
    return detail::store(result, detail::lowest_terms(numerator, denominator));
}
[[nodiscard]] constexpr bool ckd_mul(ratio& result, ratio a, ratio b) noexcept {
    return detail::store(result, detail::product(detail::terms_of(a), detail::terms_of(b)));
}
[[nodiscard]] constexpr bool ckd_div(ratio& result, ratio a, ratio b) noexcept {
    if (b.numerator() == 0) {
        result = ratio{};
        return true;
    }
    return detail::store(result, detail::quotient(detail::terms_of(a), detail::terms_of(b)));
}
[[nodiscard]] constexpr bool ckd_mul(ratio& result, rate a, rate b) noexcept {
    return ckd_mul(result, ratio(a), ratio(b));
}
template <typename N, detail::if_total_factor<N>>
[[nodiscard]] constexpr bool ckd_div(ratio& result, ratio q, N n) noexcept {
    if (n == 0) {
        result = ratio{};
        return true;
    }
    return detail::store(result,
                         detail::quotient(detail::terms_of(q), detail::terms_of_integer(n)));
}
[[nodiscard]] constexpr bool ckd_inverse(ratio& result, ratio q) noexcept {
    return ckd_div(result, ratio(1, 1), q);
}

// a * b and a / b, exact, in lowest terms: ratio(1, 3) * ratio(3, 4) is
// 1/4. A divisor of 0, or lowest terms that do not fit, give 0.
constexpr ratio operator*(ratio a, ratio b) noexcept {
    INTFLOAT_WRAP_CHECK(ratio, ckd_mul, "*", detail::terms_direction(false), a, b);
    return detail::product(detail::terms_of(a), detail::terms_of(b)).value;
}
constexpr ratio operator/(ratio a, ratio b) noexcept {
    INTFLOAT_WRAP_CHECK(ratio, ckd_div, "/", detail::terms_direction(b.numerator() == 0), a, b);
    ratio result;
    static_cast<void>(ckd_div(result, a, b));
    return result;
}

// The product of two rates, exact: 1.5_rate * 1.5_rate is 9/4.
constexpr ratio operator*(rate a, rate b) noexcept { return ratio(a) * ratio(b); }

// A rate or a ratio divided by an integer n of any type, exact:
// 0.0325_rate / 12 is 13/4800, the monthly share of a yearly rate. An n of
// 0 gives 0.
template <typename N, detail::if_total_factor<N> = 0>
constexpr ratio operator/(ratio q, N n) noexcept {
    INTFLOAT_WRAP_CHECK(ratio, ckd_div, "/", detail::terms_direction(n == 0), q, n);
    ratio result;
    static_cast<void>(ckd_div(result, q, n));
    return result;
}
// A float, bool or character is no divisor.
template <typename F, detail::if_no_count<F> = 0>
ratio operator/(ratio, F) = delete;  // write r / n for an integer n, or r * ratio(a, b)

// 1 / q for a ratio or a rate, exact: inverse(1.0842_rate) is 5000/5421,
// the rate back. The inverse of 0 is 0; that of LLONG_MIN / 1 does not fit.
constexpr ratio inverse(ratio q) noexcept {
    INTFLOAT_WRAP_CHECK(ratio, ckd_inverse, "inverse", detail::terms_direction(q.numerator() == 0),
                        q);
    ratio result;
    static_cast<void>(ckd_inverse(result, q));
    return result;
}

// By the factor; the terms are the lowest, so == compares them.
namespace detail {
// -1, 0 or 1 as a < b, a == b or a > b: the cross products in 128 bits.
constexpr int cmp(ratio a, ratio b) noexcept {
    const bool a_negative = a.numerator() < 0;
    const bool b_negative = b.numerator() < 0;
    if (a_negative != b_negative) {
        return a_negative ? -1 : 1;
    }
    const wide_bits left = wide_multiply(intfloat_detail::magnitude(a.numerator()),
                                         static_cast<total_bits>(b.denominator()));
    const wide_bits right = wide_multiply(intfloat_detail::magnitude(b.numerator()),
                                          static_cast<total_bits>(a.denominator()));
    const int by_magnitude =
        left == right                                                               ? 0
        : (left.high != right.high ? left.high > right.high : left.low > right.low) ? 1
                                                                                    : -1;
    return a_negative ? -by_magnitude : by_magnitude;
}
}  // namespace detail
constexpr bool operator==(ratio a, ratio b) noexcept {
    return a.numerator() == b.numerator() && a.denominator() == b.denominator();
}
constexpr bool operator!=(ratio a, ratio b) noexcept { return !(a == b); }
constexpr bool operator<(ratio a, ratio b) noexcept { return detail::cmp(a, b) < 0; }
constexpr bool operator<=(ratio a, ratio b) noexcept { return detail::cmp(a, b) <= 0; }
constexpr bool operator>(ratio a, ratio b) noexcept { return detail::cmp(a, b) > 0; }
constexpr bool operator>=(ratio a, ratio b) noexcept { return detail::cmp(a, b) >= 0; }

namespace detail {

// x * q for the magnitude m of an amount below zero where negative says so,
// exact in 128 bits, then rounded once by mode: the rule of every scale.
constexpr scaled_total ratio_count(total_bits m, bool negative, ratio q, rounding mode) noexcept {
    return scale_magnitudes(m, intfloat_detail::magnitude(q.numerator()),
                            static_cast<total_bits>(q.denominator()), mode,
                            negative != (q.numerator() < 0));
}
constexpr scaled_total scale_count(value v, ratio q, rounding mode) noexcept {
    return ratio_count(static_cast<total_bits>(v.hundredths()), false, q, mode);
}
constexpr scaled_total scale_count(signed_value v, ratio q, rounding mode) noexcept {
    return ratio_count(intfloat_detail::magnitude(v.hundredths()), v.hundredths() < 0, q, mode);
}
constexpr scaled_total scale_count(total t, ratio q, rounding mode) noexcept {
    return ratio_count(intfloat_detail::magnitude(t.hundredths()), t.hundredths() < 0, q, mode);
}

constexpr bool is_negative(ratio q) noexcept { return q.numerator() < 0; }

}  // namespace detail

[[nodiscard]] constexpr bool ckd_scale(value& result, value v, ratio q, rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_scale(signed_value& result, signed_value v, ratio q,
                                       rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_scale(total& result, total t, ratio q, rounding mode) noexcept;

// x * q, exact, then rounded once to the hundredth by mode, for a value, a
// signed_value and a total: scale(100.00_if, inverse(1.0842_rate), half_up)
// is 92.23. The modes round as the scale by a rate does; floor and ceiling
// toward -infinity and +infinity where q is below zero. A result out of the
// type's range wraps: its count modulo 2^64 (past +-2^63 hundredths), then
// into the word's range as the word's scale wraps.
constexpr value scale(value v, ratio q, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(value, ckd_scale, "scale", detail::wraps_toward(detail::is_negative(q)), v,
                        q, mode);
    return value::from_word(
        intfloat_from_hundredths(detail::to_long_long(detail::scale_count(v, q, mode).bits)));
}
constexpr signed_value scale(signed_value v, ratio q, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(signed_value, ckd_scale, "scale",
                        detail::wraps_toward((v < signed_value{}) != detail::is_negative(q)), v, q,
                        mode);
    return signed_value::from_word(
        detail::signed_word(detail::to_long_long(detail::scale_count(v, q, mode).bits)));
}
constexpr total scale(total t, ratio q, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(total, ckd_scale, "scale",
                        detail::wraps_toward((t < total{}) != detail::is_negative(q)), t, q, mode);
    return detail::from_bits(detail::scale_count(t, q, mode).bits);
}

// scale(x, q, mode); true when the rounded result is out of the type's
// range.
[[nodiscard]] constexpr bool ckd_scale(value& result, value v, ratio q, rounding mode) noexcept {
    const detail::scaled_total count = detail::scale_count(v, q, mode);
    const long long hundredths = detail::to_long_long(count.bits);
    result = value::from_word(intfloat_from_hundredths(hundredths));
    return !count.exact || !intfloat_detail::is_exact_count(hundredths);
}
[[nodiscard]] constexpr bool ckd_scale(signed_value& result, signed_value v, ratio q,
                                       rounding mode) noexcept {
    const detail::scaled_total count = detail::scale_count(v, q, mode);
    const long long amount = detail::to_long_long(count.bits);
    result = signed_value::from_word(detail::signed_word(amount));
    return !count.exact || !detail::is_signed_amount(amount);
}
[[nodiscard]] constexpr bool ckd_scale(total& result, total t, ratio q, rounding mode) noexcept {
    const detail::scaled_total count = detail::scale_count(t, q, mode);
    result = detail::from_bits(count.bits);
    return !count.exact;
}

// The longest text to_chars writes: "-9223372036854775808/9223372036854775807".
inline constexpr int ratio_max_chars = 40;

// Writes q as "n/d", or as the exact decimal text of the rate it equals
// where it is one: ratio(13, 4800) is "13/4800", ratio(3, 8) is "0.375",
// ratio(12, 1) is "12", ratio(-1, 4) is "-1/4". No locale, no terminating
// NUL. When the text does not fit in [first, last) returns {last,
// std::errc::value_too_large}; ratio_max_chars always fits.
[[nodiscard]] constexpr std::to_chars_result to_chars(char* first, char* last, ratio q) noexcept {
    using detail::total_bits;
    const auto d = static_cast<total_bits>(q.denominator());
    if (q.numerator() >= 0 && detail::rate_unit % d == 0 &&
        static_cast<total_bits>(q.numerator()) <=
            detail::rate_max_billionths / (detail::rate_unit / d)) {
        return to_chars(first, last,
                        detail::rate_maker::make(static_cast<total_bits>(q.numerator()) *
                                                 (detail::rate_unit / d)));
    }
    // The digits of each term, last first.
    char digits[ratio_max_chars] = {};
    int length = 0;
    for (total_bits rest = d;; rest /= 10) {
        digits[length++] = static_cast<char>('0' + rest % 10);
        if (rest < 10) {
            break;
        }
    }
    digits[length++] = '/';
    for (total_bits rest = intfloat_detail::magnitude(q.numerator());; rest /= 10) {
        digits[length++] = static_cast<char>('0' + rest % 10);
        if (rest < 10) {
            break;
        }
    }
    if (q.numerator() < 0) {
        digits[length++] = '-';
    }
    if (last - first < length) {
        return {last, std::errc::value_too_large};
    }
    for (int i = 0; i < length; ++i) {
        first[i] = digits[length - 1 - i];
    }
    return {first + length, std::errc{}};
}

// The text of to_chars: to_string(inverse(1.0842_rate)) is "5000/5421".
inline std::string to_string(ratio q) {
    char text[ratio_max_chars];
    return std::string(text, to_chars(text, text + ratio_max_chars, q).ptr);
}

// Writes the text of to_chars, padded to out.width() with out.fill() as
// for any formatted output, and resets the width. No locale: "13/4800"
// reads the same everywhere, and a rate's text is written as to_chars
// writes it.
std::ostream& operator<<(std::ostream& out, ratio q);

// A ratio is a factor, not an amount: it adds to nothing, and is applied
// by scale. A number is no
// factor either (0.375 as a double is not 0.375): the deleted scale is the
// best match for one, so the compiler shows its advice.
// clang-format off
template <typename A, typename F, detail::if_amount<A> = 0, detail::if_arithmetic<F> = 0>
A scale(A, F, rounding) = delete;  // write a rate: scale(x, 1.5_rate, mode), scale(x, 0.375_rate, mode)
template <typename A, detail::if_amount<A> = 0>
A operator+(A, ratio) = delete;  // a rate or ratio is a factor: write a + scale(a, q, mode)
template <typename A, detail::if_amount<A> = 0>
A operator+(ratio, A) = delete;  // a rate or ratio is a factor: write scale(a, q, mode) + a
template <typename A, detail::if_amount<A> = 0>
A operator-(A, ratio) = delete;  // a rate or ratio is a factor: write a - scale(a, q, mode)
template <typename A, detail::if_amount<A> = 0>
A& operator+=(A&, ratio) = delete;  // a rate or ratio is a factor: write a += scale(a, q, mode)
template <typename A, detail::if_amount<A> = 0>
A& operator-=(A&, ratio) = delete;  // a rate or ratio is a factor: write a -= scale(a, q, mode)
template <typename A, detail::if_amount<A> = 0>
A operator*(A, ratio) = delete;  // write scale(a, q, mode)
template <typename A, detail::if_amount<A> = 0>
A operator*(ratio, A) = delete;  // write scale(a, q, mode)
// clang-format on

}  // namespace intfloat

#endif  // INTFLOAT_RATIO_H
