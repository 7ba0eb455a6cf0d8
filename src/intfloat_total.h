// SPDX-License-Identifier: BSL-1.0
// intfloat::total: a sum of amounts that does not wrap where they do.
//
// A value wraps at 16777216.00 and a signed_value at +-8388608.00, so the sum
// of a few thousand prices is already past either. A total is a signed 64-bit
// count of hundredths, -92233720368547758.08 .. 92233720368547758.07: values,
// signed values and totals add into it, and scale takes a mean or a rate of
// it with one rounding.
//
//   const std::vector<intfloat::value> prices = ...;
//   const auto sum = std::accumulate(prices.begin(), prices.end(), intfloat::total{});
//   const auto mean = scale(sum, 1, count, intfloat::rounding::half_even);
//
// Past the range, +, - and scale wrap modulo 2^64, as unsigned arithmetic
// does; nothing is undefined behaviour for any argument. ckd_add, ckd_sub
// and ckd_scale say when a result wrapped.
//
// Everything here is constexpr and noexcept, except to_string and the stream
// operators, which live in the library. This header needs C++17 or later and
// includes only standard headers.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_TOTAL_H)
#define INTFLOAT_TOTAL_H

#include <charconv>  // std::to_chars_result, std::from_chars_result
#include <climits>
#include <cstddef>
#include <functional>  // std::hash
#include <iosfwd>
#include <string>
#include <system_error>  // std::errc
#include <type_traits>

#include "intfloat.h"
#include "intfloat_signed.h"
#include "intfloat_value.h"
#include "intfloat_wrap_check.h"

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
    const auto count = static_cast<intfloat_detail::word_bits>(v.hundredths());
    return count < hundredths_modulus ? count : count - hundredths_modulus;
}

// What a signed value adds: its amount, taken modulo 2^64.
constexpr total_bits total_count(signed_value v) noexcept {
    return static_cast<total_bits>(static_cast<long long>(v.hundredths()));
}

}  // namespace detail

// The checked twins that the wrap checks call (intfloat_wrap_check.h);
// defined, and described, with the others below.
class total;
constexpr bool ckd_add(total& result, total a, total b) noexcept;
constexpr bool ckd_sub(total& result, total a, total b) noexcept;
constexpr bool ckd_scale(total& result, total t, int numerator, int denominator,
                         intfloat_rounding mode) noexcept;
constexpr bool ckd_percent(total& result, total t, value rate, intfloat_rounding mode) noexcept;
constexpr bool ckd_percent(total& result, total t, signed_value rate,
                           intfloat_rounding mode) noexcept;
constexpr bool ckd_quotient(long long& result, total a, total b) noexcept;
constexpr bool ckd_remainder(total& result, total a, total b) noexcept;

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

namespace detail {

struct scaled_total {
    total_bits bits;  // the rounded result modulo 2^64
    bool exact;       // whether that is the rounded result itself
};

// t * n / d rounded once by mode, for d != 0, with no type wider than 64
// bits and no intermediate that overflows, for every long long t and int n
// and d. On magnitudes, T = Q * D + R with R < D, so
//   T * N / D = Q * N + R * N / D.
// Q * N is a whole number: the rounding is that of R * N / D moved by it,
// except that half_even asks whether the result is even. So the even part
// E of Q * N is kept apart and its odd hundredth, if any, goes in with the
// rest: T * N / D = E + (odd * D + R * N) / D, whose rounding is E plus the
// rounding of the second term, in every mode. That term is below 2^62, as
// round_quotient needs. E is taken modulo 2^64, which keeps its parity, and
// is the only part that can leave the range.
constexpr scaled_total scale_count(long long t, int n, int d, rounding mode) noexcept {
    using intfloat_detail::magnitude;
    const bool negative = ((t < 0) != (n < 0)) != (d < 0);
    const total_bits whole = magnitude(t);
    const total_bits factor = magnitude(n);
    const total_bits divisor = magnitude(d);
    const total_bits quotient = whole / divisor;
    const total_bits product = quotient * factor;  // modulo 2^64
    const total_bits odd = product & 1U;
    const total_bits rest = intfloat_detail::round_quotient(
        odd * divisor + whole % divisor * factor, divisor, mode, negative);
    const total_bits even = product - odd;
    const total_bits result = even + rest;  // modulo 2^64
    // Exact when Q * N fits in 64 bits, adding the rest does not carry out of
    // them, and the magnitude is a long long's of that sign.
    const total_bits limit = negative ? total_bits{1} << 63 : (total_bits{1} << 63) - 1;
    const bool fits = (factor == 0 || quotient <= ~total_bits{0} / factor) &&
                      even <= ~total_bits{0} - rest && result <= limit;
    return {negative ? 0 - result : result, fits};
}

}  // namespace detail

// t * numerator / denominator, exact, then rounded once to the hundredth by
// mode, for every long long t and int numerator and denominator: the mean of
// a column is scale(sum, 1, count, rounding::half_even), VAT at 19 % is
// scale(sum, 19, 100, rounding::half_up). floor and ceiling round toward
// minus and plus infinity, the other modes by magnitude, as for a
// signed_value: scale(-0.03, 1, 2, floor) is -0.02, by half_up -0.02, by
// half_down -0.01. A result past +-2^63 hundredths wraps modulo 2^64. A
// denominator of 0 gives 0.00.
//
// No 128-bit type is used, on any target: the product is split as
// scale_count above says, so the same code is exact on compilers that have
// unsigned __int128 and on those that do not (32-bit ARM, microcontrollers),
// and it needs no 128-bit division.
constexpr total scale(total t, int numerator, int denominator, rounding mode) noexcept {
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
constexpr bool ckd_add(total& result, total a, total b) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(a + b, total::from_hundredths(detail::to_long_long(
                                                static_cast<detail::total_bits>(a.hundredths()) +
                                                static_cast<detail::total_bits>(b.hundredths()))));
    // Two amounts of one sign whose sum has the other.
    return ((a.hundredths() < 0) == (b.hundredths() < 0)) &&
           ((result.hundredths() < 0) != (a.hundredths() < 0));
}
constexpr bool ckd_sub(total& result, total a, total b) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(a - b, total::from_hundredths(detail::to_long_long(
                                                static_cast<detail::total_bits>(a.hundredths()) -
                                                static_cast<detail::total_bits>(b.hundredths()))));
    // Amounts of two signs whose difference has the sign of b.
    return ((a.hundredths() < 0) != (b.hundredths() < 0)) &&
           ((result.hundredths() < 0) != (a.hundredths() < 0));
}
constexpr bool ckd_scale(total& result, total t, int numerator, int denominator,
                         rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        scale(t, numerator, denominator, mode),
        denominator == 0
            ? total{}
            : total::from_hundredths(detail::to_long_long(
                  detail::scale_count(t.hundredths(), numerator, denominator, mode).bits)));
    return denominator == 0 ||
           !detail::scale_count(t.hundredths(), numerator, denominator, mode).exact;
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
constexpr bool ckd_percent(total& result, total t, value rate, rounding mode) noexcept {
    return ckd_scale(result, t, rate.hundredths(), 10000, mode);
}
constexpr bool ckd_percent(total& result, total t, signed_value rate, rounding mode) noexcept {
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
constexpr bool ckd_quotient(long long& result, total a, total b) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        quotient(a, b),
        b.hundredths() == 0 ? 0
        : b.hundredths() == -1
            ? detail::to_long_long(0 - static_cast<detail::total_bits>(a.hundredths()))
            : a.hundredths() / b.hundredths());
    return b.hundredths() == 0 || (b.hundredths() == -1 && a.hundredths() == LLONG_MIN);
}
constexpr bool ckd_remainder(total& result, total a, total b) noexcept {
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
constexpr bool ckd_to_value(value& result, total t) noexcept {
    result = value::from_hundredths(t.hundredths());
    return !intfloat_detail::is_exact_count(t.hundredths());
}
constexpr bool ckd_to_signed(signed_value& result, total t) noexcept {
    result = signed_value::from_hundredths(t.hundredths());
    return !detail::is_signed_amount(t.hundredths());
}

// The longest text of a total: "-92233720368547758.08".
inline constexpr int total_max_chars = 21;

// Writes the amount as decimal text: a '-' before an amount below zero and
// nothing before others, the whole number without leading zeros, a point
// and two digits: "-12.50", "0.00", "92233720368547758.07". Never "-0.00".
// On success returns {one past the last character written, std::errc{}};
// when the text does not fit in [first, last) returns
// {last, std::errc::value_too_large} and writes nothing. A buffer of
// total_max_chars always fits.
constexpr std::to_chars_result to_chars(char* first, char* last, total t) noexcept {
    char text[total_max_chars] = {};
    char* const end = text + total_max_chars;
    char* p = end;
    auto rest = intfloat_detail::magnitude(t.hundredths());
    const auto put_digit = [&p, &rest] {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    };
    put_digit();
    put_digit();
    *--p = '.';
    do {
        put_digit();
    } while (rest != 0);
    if (t.hundredths() < 0) {
        *--p = '-';
    }
    const auto length = end - p;
    if (last - first < length) {
        return {last, std::errc::value_too_large};
    }
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        first[i] = p[i];
    }
    return {first + length, std::errc{}};
}

// Reads a total from [first, last): an optional '-', then the grammar of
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
constexpr std::from_chars_result from_chars(const char* first, const char* last,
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
    const auto text = detail::read_decimal(p, last, max_whole);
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

}  // namespace intfloat

// Hashes the amount, as == compares.
namespace std {
template <>
struct hash<intfloat::total> {
    std::size_t operator()(intfloat::total t) const noexcept {
        return std::hash<long long>{}(t.hundredths());
    }
};
}  // namespace std

#endif  // INTFLOAT_TOTAL_H
