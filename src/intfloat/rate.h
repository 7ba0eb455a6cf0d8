// SPDX-License-Identifier: BSL-1.0
// intfloat::rate: a decimal factor with up to nine decimals, such as a
// quantity of 0.375 kg, a price of 1.799 per litre or an exchange rate of
// 1.0842, applied to an amount with one rounding.
//
// A value has two decimals, so a factor with more had to be parsed by hand
// and applied as scale(price, 375, 1000, mode). A rate holds the factor
// exactly, as a count of billionths from 0 to 2147483647.999999999 (a whole
// part up to 2^31 - 1), and scale(v, r, mode) multiplies a value, a
// signed_value or a total by it exactly and rounds once:
//
//   using namespace intfloat::literals;
//   const auto cheese = scale(15.90_if, 0.375_rate, intfloat::rounding::half_even);  // 5.96
//
// A rate is a factor, not an amount: it has no arithmetic of its own. It is
// made from text, by from_chars or the literal _rate, and written back by
// to_chars as its shortest exact text. Everything here is constexpr and
// noexcept except to_string and the stream operators, which live in the
// library. This header needs C++17 or later and includes only standard
// headers.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_RATE_H)
#define INTFLOAT_RATE_H

#include <charconv>  // std::to_chars_result, std::from_chars_result, std::errc
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <type_traits>

#include "intfloat.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

namespace intfloat {

class rate;

namespace detail {

// Billionths in one whole unit.
inline constexpr std::uint64_t rate_unit = 1000000000U;
// The largest whole part and the largest count of billionths.
inline constexpr std::uint64_t rate_max_whole = 2147483647U;
inline constexpr std::uint64_t rate_max_billionths = rate_max_whole * rate_unit + (rate_unit - 1);

// Makes a rate from a count already known to be in range.
struct rate_maker {
    static constexpr rate make(std::uint64_t billionths) noexcept;
};

}  // namespace detail

// A factor of 0 to 2147483647.999999999 in steps of 0.000000001. Trivially
// copyable, standard layout, the size of a long long.
class rate {
public:
    // 0.
    constexpr rate() noexcept = default;

    // There is no conversion from a number: 0.375 as a double is not 0.375.
    template <typename N, detail::if_arithmetic<N> = 0>
    rate(N) = delete;  // write a literal such as 0.375_rate, or read the text with from_chars

    // The factor in billionths: 0.375 is 375000000, 19 is 19000000000.
    constexpr long long billionths() const noexcept { return static_cast<long long>(billionths_); }

private:
    friend struct detail::rate_maker;
    std::uint64_t billionths_ = 0;
};

constexpr rate detail::rate_maker::make(std::uint64_t billionths) noexcept {
    rate r;
    r.billionths_ = billionths;
    return r;
}

// By the factor: 0.50_rate == 0.5_rate.
constexpr bool operator==(rate a, rate b) noexcept { return a.billionths() == b.billionths(); }
constexpr bool operator!=(rate a, rate b) noexcept { return a.billionths() != b.billionths(); }
constexpr bool operator<(rate a, rate b) noexcept { return a.billionths() < b.billionths(); }
constexpr bool operator<=(rate a, rate b) noexcept { return a.billionths() <= b.billionths(); }
constexpr bool operator>(rate a, rate b) noexcept { return a.billionths() > b.billionths(); }
constexpr bool operator>=(rate a, rate b) noexcept { return a.billionths() >= b.billionths(); }

namespace detail {

// The amount of n * r for a magnitude n, rounded once by mode, where
// negative says whether the number rounded is -n * r (floor and ceiling
// care): the product of n and the billionths, exact in 128 bits, over
// 10^9. For every amount of a value or a signed value (below 2^31) and a
// rate below 2^33 / 10^9, about 8.59, the product fits in 64 bits, and one
// division by the constant 10^9, a multiplication, does.
constexpr scaled_total rate_count(std::uint64_t n, rate r, rounding mode, bool negative) noexcept {
    return scale_magnitudes(n, static_cast<std::uint64_t>(r.billionths()), rate_unit, mode,
                            negative);
}

// The count of hundredths of v * r, after the one rounding: below 2^62, as
// h(v) < 2^31 and r < 2^31.
constexpr long long scale_count(value v, rate r, rounding mode) noexcept {
    return to_long_long(
        rate_count(static_cast<std::uint64_t>(v.hundredths()), r, mode, false).bits);
}

// The amount of v * r in hundredths, after the one rounding: its magnitude
// is below 2^30 * 2^31, so it is a long long.
constexpr long long scale_count(signed_value v, rate r, rounding mode) noexcept {
    const int amount = v.hundredths();
    return to_long_long(rate_count(intfloat_detail::magnitude(amount), r, mode, amount < 0).bits);
}

// t * r after the one rounding, modulo 2^64, and whether that is exact.
constexpr scaled_total scale_count(total t, rate r, rounding mode) noexcept {
    return rate_count(intfloat_detail::magnitude(t.hundredths()), r, mode, t.hundredths() < 0);
}

// What from_chars reads: the count of billionths, where the match ends and
// the error.
struct rate_reading {
    std::uint64_t billionths;
    const char* ptr;
    std::errc ec;
};

// Reads [first, last) by the grammar of intfloat_from_chars, with up to nine
// decimals: digits, then a point and digits only if a digit follows it.
// Never reads outside the range; a run of digits past what fits stops
// growing the number instead of overflowing.
constexpr rate_reading read_rate(const char* first, const char* last) noexcept {
    const char* p = first;
    if (p == last || !is_digit(*p)) {
        return {0, first, std::errc::invalid_argument};
    }
    std::uint64_t whole = 0;
    for (; p != last && is_digit(*p); ++p) {
        if (whole <= rate_max_whole) {
            whole = whole * 10 + digit_value(*p);
        }
    }
    bool exact = whole <= rate_max_whole;
    std::uint64_t fraction = 0;
    if (last - p >= 2 && *p == '.' && is_digit(p[1])) {
        ++p;
        std::uint64_t place = rate_unit;
        for (; p != last && is_digit(*p); ++p) {
            if (place > 1) {
                place /= 10;
                fraction += digit_value(*p) * place;
            } else {
                exact = exact && *p == '0';
            }
        }
    }
    if (!exact) {
        return {0, p, std::errc::result_out_of_range};
    }
    return {whole * rate_unit + fraction, p, std::errc{}};
}

// What a literal's characters read as: a rate only when every character
// belongs to the text from_chars reads.
struct rate_literal {
    std::uint64_t billionths;
    bool is_rate;
};

template <char... Chars>
constexpr rate_literal read_rate_literal() noexcept {
    constexpr char text[] = {Chars...};
    const rate_reading reading = read_rate(text, text + sizeof...(Chars));
    return {reading.billionths,
            reading.ec == std::errc{} && reading.ptr == text + sizeof...(Chars)};
}

}  // namespace detail

// The checked twins that the wrap checks call (intfloat/wrap_check.h).
[[nodiscard]] constexpr bool ckd_scale(value& result, value v, rate r, rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_scale(signed_value& result, signed_value v, rate r,
                                       rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_scale(total& result, total t, rate r, rounding mode) noexcept;

// v * r, exact, then rounded once to the hundredth by mode:
// x = h(v) * r hundredths. scale(15.90_if, 0.375_rate, half_even) is 5.96
// (5.9625); scale(10.00_if, 1.0842_rate, half_up) is 10.84. A result above
// 16777215.99 wraps modulo 2^24, as for the other scale.
constexpr value scale(value v, rate r, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(value, ckd_scale, "scale", detail::wrap_direction::above, v, r, mode);
    return value::from_word(intfloat_detail::from_count(
        static_cast<intfloat_detail::count_bits>(detail::scale_count(v, r, mode))));
}

// scale(v, r, mode); true when the rounded result is above 16777215.99.
[[nodiscard]] constexpr bool ckd_scale(value& result, value v, rate r, rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        scale(v, r, mode),
        value::from_word(intfloat_detail::from_count(
            static_cast<intfloat_detail::count_bits>(detail::scale_count(v, r, mode)))));
    return !intfloat_detail::is_exact_count(detail::scale_count(v, r, mode));
}

// v * r with one rounding, for an amount of either sign: down and up round
// toward and away from zero, floor and ceiling toward -infinity and
// +infinity, the half_* modes break ties by magnitude, as the other scale of
// a signed_value does. scale(-15.90_sif, 0.375_rate, floor) is -5.97. A
// result outside -8388608.00 .. 8388607.99 wraps into that range.
constexpr signed_value scale(signed_value v, rate r, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(signed_value, ckd_scale, "scale", detail::wraps_toward(v < signed_value{}),
                        v, r, mode);
    return signed_value::from_word(detail::signed_word(detail::scale_count(v, r, mode)));
}

// scale(v, r, mode); true when the rounded result is outside -8388608.00 ..
// 8388607.99.
[[nodiscard]] constexpr bool ckd_scale(signed_value& result, signed_value v, rate r,
                                       rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        scale(v, r, mode),
        signed_value::from_word(detail::signed_word(detail::scale_count(v, r, mode))));
    return !detail::is_signed_amount(detail::scale_count(v, r, mode));
}

// t * r with one rounding, the modes as for a signed_value. A result past
// +-2^63 hundredths wraps modulo 2^64, as the other scale of a total does.
constexpr total scale(total t, rate r, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(total, ckd_scale, "scale", detail::wraps_toward(t < total{}), t, r, mode);
    return total::from_hundredths(detail::to_long_long(detail::scale_count(t, r, mode).bits));
}

// scale(t, r, mode); true when the rounded result is outside LLONG_MIN ..
// LLONG_MAX hundredths.
[[nodiscard]] constexpr bool ckd_scale(total& result, total t, rate r, rounding mode) noexcept {
    result = INTFLOAT_WRAP_UNCHECKED(
        scale(t, r, mode),
        total::from_hundredths(detail::to_long_long(detail::scale_count(t, r, mode).bits)));
    return !detail::scale_count(t, r, mode).exact;
}

// The factor rounded once by mode to a whole number, as a long long:
// round(1.5_rate, half_even) is 2, round(0.375_rate, up) is 1. A rate is
// never below zero, so floor rounds as down and ceiling as up.
constexpr long long round(rate r, rounding mode) noexcept {
    const auto billionths = static_cast<std::uint64_t>(r.billionths());
    const std::uint64_t whole = billionths / detail::rate_unit;
    return detail::to_long_long(
        whole + static_cast<std::uint64_t>(detail::rounds_away(
                    whole, billionths % detail::rate_unit, detail::rate_unit, mode, false)));
}

// percent takes percentage points, as an amount: percent(v, 7_if, mode) is
// 7 % of v. A rate is a factor, applied by scale: 7 % is
// scale(v, 0.07_rate, mode). So percent and ckd_percent refuse a rate.
// Each advice stands on the line that the compiler shows.
// clang-format off
value percent(value, rate, rounding) = delete;                // write scale(v, r, mode)
signed_value percent(signed_value, rate, rounding) = delete;  // write scale(v, r, mode)
total percent(total, rate, rounding) = delete;                // write scale(v, r, mode)
bool ckd_percent(value&, value, rate, rounding) = delete;     // write ckd_scale(result, v, r, mode)
bool ckd_percent(signed_value&, signed_value, rate, rounding) = delete;  // write ckd_scale(result, v, r, mode)
bool ckd_percent(total&, total, rate, rounding) = delete;     // write ckd_scale(result, v, r, mode)
// clang-format on

// The longest text to_chars writes for a rate: "2147483647.999999999".
inline constexpr int rate_max_chars = 20;

// Writes r as its shortest exact text: the whole part, then, unless the
// factor is whole, a point and the decimals without trailing zeros. 0.375
// is "0.375", 19 is "19", 1.0842 is "1.0842", 0 is "0". No locale, no
// terminating NUL. When the text does not fit in [first, last) returns
// {last, std::errc::value_too_large} and writes nothing; rate_max_chars
// always fits.
[[nodiscard]] constexpr std::to_chars_result to_chars(char* first, char* last, rate r) noexcept {
    const auto billionths = static_cast<std::uint64_t>(r.billionths());
    std::uint64_t whole = billionths / detail::rate_unit;
    std::uint64_t fraction = billionths % detail::rate_unit;
    int decimals = 0;
    if (fraction != 0) {
        decimals = 9;
        for (; fraction % 10 == 0; fraction /= 10) {
            --decimals;
        }
    }
    int whole_digits = 1;
    for (std::uint64_t rest = whole / 10; rest != 0; rest /= 10) {
        ++whole_digits;
    }
    const int length = whole_digits + (decimals == 0 ? 0 : decimals + 1);
    if (last - first < length) {
        return {last, std::errc::value_too_large};
    }
    char* p = first + length;
    for (int i = 0; i < decimals; ++i, fraction /= 10) {
        *--p = static_cast<char>('0' + fraction % 10);
    }
    if (decimals != 0) {
        *--p = '.';
    }
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    return {first + length, std::errc{}};
}

// Reads r from [first, last) by the grammar of intfloat_from_chars, with up
// to nine decimals: "0.375", "1.799", "1.0842", "19", "0.0825". Exact or
// nothing, as std::from_chars:
//  - success: {one past the match, std::errc{}};
//  - no digit at first: {first, std::errc::invalid_argument};
//  - a whole part above 2147483647, or a non-zero digit after the ninth
//    decimal: {one past the match, std::errc::result_out_of_range}.
// r is untouched on an error.
[[nodiscard]] constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                                          rate& r) noexcept {
    const detail::rate_reading reading = detail::read_rate(first, last);
    if (reading.ec == std::errc{}) {
        r = detail::rate_maker::make(reading.billionths);
    }
    return {reading.ptr, reading.ec};
}

// The text of to_chars: to_string(0.375_rate) is "0.375".
inline std::string to_string(rate r) {
    char text[rate_max_chars];
    return std::string(text, to_chars(text, text + rate_max_chars, r).ptr);
}

// Writes the text of to_chars, padded to out.width() with out.fill() as for
// any formatted output, and resets the width; the decimal point and, where
// it groups, the thousands separators are the stream's locale's, as for a
// value: "0.375", "1,000.5" under a locale grouping by 3.
std::ostream& operator<<(std::ostream& out, rate r);

// Reads the longest text of the grammar of from_chars, after skipping
// whitespace when skipws is set, with the rules of the >> of value: the
// stream's locale's decimal point and thousands separators, failbit and r
// untouched for text that is no rate ("x", "-1", "2147483648",
// "0.0000000001"), eofbit where the input ends.
std::istream& operator>>(std::istream& in, rate& r);

namespace literals {

// 0.375_rate, 1.0842_rate, 19_rate: the rate the literal's characters
// spell, read exactly at compile time by the grammar of from_chars. A
// literal that is not a rate, such as 0.0000000001_rate, 2147483648_rate,
// 1e3_rate or 7._rate, does not compile.
template <char... Chars>
constexpr rate operator""_rate() noexcept {
    constexpr detail::rate_literal reading = detail::read_rate_literal<Chars...>();
    static_assert(reading.is_rate,
                  "an intfloat rate literal is decimal digits, optionally a point and digits "
                  "with only zeros past the ninth decimal, from 0 to 2147483647.999999999");
    return detail::rate_maker::make(reading.billionths);
}

}  // namespace literals

}  // namespace intfloat

// The exact factors that rates make: r / n, inverse(r), r * r.
#include "intfloat/ratio.h"

#endif  // INTFLOAT_RATE_H
