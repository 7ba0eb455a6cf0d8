// SPDX-License-Identifier: BSL-1.0
// intfloat::value: an intfloat value as a type of its own, so that the
// compiler refuses to mix it up with an int.
//
// The free functions of intfloat.h take and return a value as a plain int,
// which also converts from a whole number, a double or another value's word
// without a word of warning: intfloat_add(price, 2) adds 0.02, and
// intfloat_set(19.99) is 19.00. intfloat::value holds the same word, and each
// of its operations is the free function of the same meaning, bit for bit;
// but a value is made only by a named factory or a literal, never from an
// int, and it never converts back to one.
//
//   using namespace intfloat::literals;
//   const intfloat::value line = 3.99_if * 3;                         // 11.97
//   const auto tax = scale(line, 825, 10000, intfloat::rounding::half_up);  // 0.99
//   std::cout << line + tax << '\n';                                  // 12.96
//
// Everything here is constexpr and noexcept, except the text functions:
// to_chars and from_chars are noexcept, to_string and the stream operators
// neither. This header needs C++17 or later and includes only standard
// headers; only the stream operators live in the library.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_VALUE_H)
#define INTFLOAT_VALUE_H

#include <charconv>  // std::to_chars_result, std::from_chars_result
#include <cstddef>
#include <cstdint>
#include <functional>  // std::hash
#include <iosfwd>
#include <limits>
#include <string>
#include <type_traits>

#include "intfloat.h"
#include "intfloat/wrap_check.h"

namespace intfloat {

// How a result between two hundredths is rounded; see intfloat_rounding.
using rounding = intfloat_rounding;

namespace detail {

template <typename T>
struct is_character : std::false_type {};
template <>
struct is_character<char> : std::true_type {};
template <>
struct is_character<wchar_t> : std::true_type {};
template <>
struct is_character<char16_t> : std::true_type {};
template <>
struct is_character<char32_t> : std::true_type {};
#ifdef __cpp_char8_t
template <>
struct is_character<char8_t> : std::true_type {};
#endif

// What may not stand where an int count, factor, index, numerator or
// denominator is meant: a floating-point number would be truncated (19.99
// would become 19), and a bool or a character is no count. Every other
// integer type, signed char and unsigned char included, converts as it does
// to any int parameter.
template <typename T>
inline constexpr bool is_no_count =
    std::is_floating_point_v<T> || std::is_same_v<T, bool> || is_character<T>::value;

// Chooses the deleted overloads that refuse such an argument.
template <typename T>
using if_no_count = std::enable_if_t<is_no_count<T>, int>;
template <typename T, typename U>
using if_either_no_count = std::enable_if_t<is_no_count<T> || is_no_count<U>, int>;

// Chooses the deleted overloads that refuse a number where a value is meant,
// or a value where a number is: they name what to write instead.
template <typename T>
using if_arithmetic = std::enable_if_t<std::is_arithmetic_v<T>, int>;

}  // namespace detail

// The checked twins that the members' wrap checks call (intfloat/wrap_check.h);
// defined, and described, with the others below.
[[nodiscard]] constexpr bool ckd_from_whole(value& result, int n) noexcept;
[[nodiscard]] constexpr bool ckd_add(value& result, value a, value b) noexcept;
[[nodiscard]] constexpr bool ckd_sub(value& result, value a, value b) noexcept;
[[nodiscard]] constexpr bool ckd_mul(value& result, value v, int factor) noexcept;
[[nodiscard]] constexpr bool ckd_div(value& result, value v, int divisor) noexcept;
[[nodiscard]] constexpr bool ckd_mul(value& result, value a, value b,
                                     intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_div(value& result, value a, value b,
                                     intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_scale(value& result, value v, int numerator, int denominator,
                                       intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_quantize(value& result, value v, value step,
                                          intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_percent(value& result, value v, value rate,
                                         intfloat_rounding mode) noexcept;
[[nodiscard]] constexpr bool ckd_quotient(int& result, value a, value b) noexcept;
[[nodiscard]] constexpr bool ckd_remainder(value& result, value a, value b) noexcept;

// One intfloat word. Trivially copyable, standard layout and the size of an
// int, so arrays of values can be stored and passed as words.
class value {
public:
    // 0.00.
    constexpr value() noexcept = default;

    // There is no conversion from or to a number: say which is meant. Both
    // are deleted rather than absent so that the compiler's message shows
    // the line of the one it refused, and so the advice beside it.
    template <typename N, detail::if_arithmetic<N> = 0>
    value(N) = delete;  // write value::from_whole(n), from_hundredths(n) or 19.99_if
#if defined(__GNUC__) && !defined(__clang__)
    // g++ names a deleted conversion in `int n = v;` but passes over an
    // explicit one in silence; it leaves conversion templates out of the
    // built-in operators, so v * 2L still finds operator*(value, int).
    template <typename N, detail::if_arithmetic<N> = 0>
    operator N() const = delete;  // write v.hundredths(), v.word() or round(v)
#else
    // clang names an explicit conversion it passed over, and would match
    // a non-explicit one against the built-in operators: v * 2L would be
    // ambiguous.
    template <typename N, detail::if_arithmetic<N> = 0>
    explicit operator N() const = delete;  // write v.hundredths(), v.word() or round(v)
#endif

    // The value that the word holds, whatever its fields: for the results of
    // the free functions and for stored data. A stored fraction above 99 is
    // kept as it is and counts as its hundredths everywhere.
    static constexpr value from_word(int word) noexcept {
        value v;
        v.word_ = word;
        return v;
    }

    // n as a value, as intfloat_set: the whole number n modulo 2^24, fraction
    // 0. from_whole(-1) is 16777215.00.
    static constexpr value from_whole(int n) noexcept {
        INTFLOAT_WRAP_CHECK(value, ckd_from_whole, "from_whole", detail::wraps_toward(n < 0), n);
        return from_word(intfloat_set(n));
    }
    template <typename F, detail::if_no_count<F> = 0>
    static value from_whole(F) = delete;

    // The canonical value of count hundredths, as intfloat_from_hundredths:
    // count modulo 100 * 2^24, so -150 is 16777214.50.
    static constexpr value from_hundredths(long long count) noexcept {
        return from_word(intfloat_from_hundredths(count));
    }
    template <typename F, detail::if_no_count<F> = 0>
    static value from_hundredths(F) = delete;

    // The word, for the free functions and for storing.
    constexpr int word() const noexcept { return word_; }
    // The integer field, 0 .. 16777215.
    constexpr int integer() const noexcept { return intfloat_detail::integer_field(word_); }
    // The fraction field, 0 .. 255 (0 .. 99 in a canonical value).
    constexpr int fraction() const noexcept { return intfloat_detail::fraction_field(word_); }
    // integer * 100 + fraction, 0 .. 1677721755, as intfloat_hundredths.
    constexpr int hundredths() const noexcept { return intfloat_hundredths(word_); }

    // As the operators below.
    constexpr value& operator+=(value b) noexcept {
        INTFLOAT_WRAP_CHECK(value, ckd_add, "+", detail::wrap_direction::above, *this, b);
        word_ = intfloat_add(word_, b.word_);
        return *this;
    }
    constexpr value& operator-=(value b) noexcept {
        INTFLOAT_WRAP_CHECK(value, ckd_sub, "-", detail::wrap_direction::below, *this, b);
        word_ = intfloat_sub(word_, b.word_);
        return *this;
    }
    constexpr value& operator*=(int factor) noexcept {
        INTFLOAT_WRAP_CHECK(value, ckd_mul, "*", detail::wraps_toward(factor < 0), *this, factor);
        word_ = intfloat_mul(word_, factor);
        return *this;
    }
    constexpr value& operator/=(int divisor) noexcept {
        INTFLOAT_WRAP_CHECK(value, ckd_div, "/", detail::wrap_of_quotient(divisor, divisor < 0),
                            *this, divisor);
        word_ = intfloat_div(word_, divisor);
        return *this;
    }
    template <typename F, detail::if_no_count<F> = 0>
    value& operator*=(F) = delete;  // write scale(x, 1.5_rate, mode)
    template <typename F, detail::if_no_count<F> = 0>
    value& operator/=(F) = delete;      // write scale(x, inverse(1.5_rate), mode)
    value& operator*=(value) = delete;  // write v = mul(v, b, rounding)
    value& operator/=(value) = delete;  // write v = div(v, b, rounding)
    template <typename N, detail::if_arithmetic<N> = 0>
    value& operator+=(N) = delete;  // write v += value::from_whole(n), or a literal: v += 2_if
    template <typename N, detail::if_arithmetic<N> = 0>
    value& operator-=(N) = delete;  // write v -= value::from_whole(n), or a literal: v -= 2_if

private:
    int word_ = 0;
};

// a + b and a - b, as intfloat_add and intfloat_sub: exact modulo 2^24, the
// result canonical. 1.00 - 2.50 is 16777214.50.
constexpr value operator+(value a, value b) noexcept { return a += b; }
constexpr value operator-(value a, value b) noexcept { return a -= b; }
template <typename N, detail::if_arithmetic<N> = 0>
value operator+(value, N) = delete;  // write v + value::from_whole(n), or a literal: v + 2_if
template <typename N, detail::if_arithmetic<N> = 0>
value operator+(N, value) = delete;  // write value::from_whole(n) + v, or a literal: 2_if + v
template <typename N, detail::if_arithmetic<N> = 0>
value operator-(value, N) = delete;  // write v - value::from_whole(n), or a literal: v - 2_if
template <typename N, detail::if_arithmetic<N> = 0>
value operator-(N, value) = delete;  // write value::from_whole(n) - v, or a literal: 2_if - v

// A value has no sign: for amounts that can go below zero, use
// intfloat::signed_value (intfloat/signed.h).
value operator-(value) = delete;  // amounts below zero: intfloat::signed_value
value abs(value) = delete;        // amounts below zero: intfloat::signed_value

// v * factor and v / divisor with a plain int, as intfloat_mul and
// intfloat_div: truncated toward zero at the hundredth, wrapping as those do;
// a divisor of 0 gives 0.00. There is no * or / between two values (say the
// rounding with mul and div) and no + or - with an int (a bare int is no
// amount of money).
constexpr value operator*(value v, int factor) noexcept { return v *= factor; }
constexpr value operator*(int factor, value v) noexcept { return v *= factor; }
constexpr value operator/(value v, int divisor) noexcept { return v /= divisor; }
template <typename F, detail::if_no_count<F> = 0>
value operator*(value, F) = delete;  // write scale(x, 1.5_rate, mode)
template <typename F, detail::if_no_count<F> = 0>
value operator*(F, value) = delete;  // write scale(x, 1.5_rate, mode)
template <typename F, detail::if_no_count<F> = 0>
value operator/(value, F) = delete;      // write scale(x, inverse(1.5_rate), mode)
value operator*(value, value) = delete;  // write mul(a, b, rounding)
value operator/(value, value) = delete;  // write div(a, b, rounding)

// -1, 0 or 1 as a means less than, the same as or more than b, as
// intfloat_cmp. Integer 1 with fraction 255 (3.55) equals 3.55.
constexpr int cmp(value a, value b) noexcept { return intfloat_cmp(a.word(), b.word()); }

// By meaning, never by word, so that std::sort and std::map order values as
// numbers: a word above 8388608.00 is a negative int but a large value.
constexpr bool operator==(value a, value b) noexcept { return cmp(a, b) == 0; }
constexpr bool operator!=(value a, value b) noexcept { return cmp(a, b) != 0; }
constexpr bool operator<(value a, value b) noexcept { return cmp(a, b) < 0; }
constexpr bool operator<=(value a, value b) noexcept { return cmp(a, b) <= 0; }
constexpr bool operator>(value a, value b) noexcept { return cmp(a, b) > 0; }
constexpr bool operator>=(value a, value b) noexcept { return cmp(a, b) >= 0; }

// v rounded to a whole number, halves up, as a plain int: intfloat_rnd.
// 177.76 gives 178; 16777215.50 gives 16777216.
constexpr int round(value v) noexcept { return intfloat_rnd(v.word()); }

// The products and quotients of two values, whose rounding is said at the
// call: intfloat_mulv and intfloat_divv. mul(1.50_if, 3.99_if, half_up) is
// 5.99; div(10.00_if, 3.00_if, up) is 3.34; a b of 0 gives 0.00.
constexpr value mul(value a, value b, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(value, ckd_mul, "mul", detail::wrap_direction::above, a, b, mode);
    return value::from_word(intfloat_mulv(a.word(), b.word(), mode));
}
constexpr value div(value a, value b, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(value, ckd_div, "div", detail::wrap_of_quotient(b.hundredths(), false), a,
                        b, mode);
    return value::from_word(intfloat_divv(a.word(), b.word(), mode));
}

// v * numerator / denominator with one rounding, as intfloat_scale: 8.25 %
// of 10.00, scale(10.00_if, 825, 10000, half_up), is 0.83. A denominator of
// 0 gives 0.00.
constexpr value scale(value v, int numerator, int denominator, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(value, ckd_scale, "scale",
                        denominator == 0
                            ? detail::wrap_direction::zero_divisor
                            : detail::wraps_toward((numerator < 0) != (denominator < 0)),
                        v, numerator, denominator, mode);
    return value::from_word(intfloat_scale(v.word(), numerator, denominator, mode));
}
template <typename N, typename D, detail::if_either_no_count<N, D> = 0>
value scale(value, N, D, rounding) = delete;

// v rounded to a whole multiple of step, as intfloat_quantize with step's
// hundredths: quantize(12.38_if, 0.05_if, half_up) is 12.40 (cash rounding)
// and quantize(2.50_if, 1_if, half_even) is 2.00. The step is a value, not a
// count of hundredths, so 5 cannot be mistaken for 0.05; a step of 0.00
// gives 0.00.
constexpr value quantize(value v, value step, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(value, ckd_quantize, "quantize",
                        detail::wrap_of_quotient(step.hundredths(), false), v, step, mode);
    return value::from_word(intfloat_quantize(v.word(), step.hundredths(), mode));
}

// The index-th of count shares of total, as intfloat_share: they differ by
// at most 0.01 and add up to total. 100.00 in 3 is 33.34, 33.33, 33.33. A
// count below 1 or an index outside 0 .. count - 1 gives 0.00.
constexpr value share(value total, int count, int index) noexcept {
    return value::from_word(intfloat_share(total.word(), count, index));
}
template <typename C, typename I, detail::if_either_no_count<C, I> = 0>
value share(value, C, I) = delete;

// rate percent of v with one rounding, as intfloat_percent: v * rate / 100.
// percent(200.00_if, 8.25_if, half_up) is 16.50.
constexpr value percent(value v, value rate, rounding mode) noexcept {
    INTFLOAT_WRAP_CHECK(value, ckd_percent, "percent", detail::wrap_direction::above, v, rate,
                        mode);
    return value::from_word(intfloat_percent(v.word(), rate.word(), mode));
}

// How many whole b fit in a, truncated, as a plain int, and what is left,
// exactly, as intfloat_quotient and intfloat_remainder: 17.45_if over
// 2.00_if is 8, leaving 1.45. A b of 0.00 gives 0 and 0.00.
constexpr int quotient(value a, value b) noexcept {
    INTFLOAT_WRAP_CHECK_AS(int, value, ckd_quotient, "quotient",
                           detail::wrap_of_quotient(b.hundredths(), false), a, b);
    return intfloat_quotient(a.word(), b.word());
}
constexpr value remainder(value a, value b) noexcept {
    INTFLOAT_WRAP_CHECK(value, ckd_remainder, "remainder",
                        detail::wrap_of_quotient(b.hundredths(), false), a, b);
    return value::from_word(intfloat_remainder(a.word(), b.word()));
}

// Checked arithmetic, as the intfloat_ckd_* functions: each stores in result
// exactly what the unchecked form gives and returns true exactly when that
// is not the exact result (it wrapped, or a zero divisor, denominator or
// step gave 0.00).
namespace detail {
// Runs one intfloat_ckd_* function on a word and stores the word in result.
template <typename Checked, typename... Args>
constexpr bool checked(value& result, Checked check, Args... args) noexcept {
    int word = 0;
    const bool inexact = check(word, args...);
    result = value::from_word(word);
    return inexact;
}
}  // namespace detail

// value::from_whole(n); true when n is outside 0 .. 16777215.
[[nodiscard]] constexpr bool ckd_from_whole(value& result, int n) noexcept {
    return detail::checked(result, intfloat_ckd_set, n);
}
template <typename F, detail::if_no_count<F> = 0>
bool ckd_from_whole(value&, F) = delete;
// a + b and a - b; true when the exact sum or difference is outside
// 0.00 .. 16777215.99: ckd_sub(r, 1.00_if, 2.50_if) is true, r 16777214.50.
[[nodiscard]] constexpr bool ckd_add(value& result, value a, value b) noexcept {
    return detail::checked(result, intfloat_ckd_add, a.word(), b.word());
}
[[nodiscard]] constexpr bool ckd_sub(value& result, value a, value b) noexcept {
    return detail::checked(result, intfloat_ckd_sub, a.word(), b.word());
}
// v * factor; true when the exact hundredths h * factor are out of range.
[[nodiscard]] constexpr bool ckd_mul(value& result, value v, int factor) noexcept {
    return detail::checked(result, intfloat_ckd_mul, v.word(), factor);
}
template <typename F, detail::if_no_count<F> = 0>
bool ckd_mul(value&, value, F) = delete;  // write scale(x, 1.5_rate, mode)
// v / divisor; true for a divisor of 0 or a negative quotient.
[[nodiscard]] constexpr bool ckd_div(value& result, value v, int divisor) noexcept {
    return detail::checked(result, intfloat_ckd_div, v.word(), divisor);
}
template <typename F, detail::if_no_count<F> = 0>
bool ckd_div(value&, value, F) = delete;  // write scale(x, inverse(1.5_rate), mode)
// mul, div, scale and quantize; true when the rounded result is out of
// range or the divisor, denominator or step gave 0.00.
[[nodiscard]] constexpr bool ckd_mul(value& result, value a, value b, rounding mode) noexcept {
    return detail::checked(result, intfloat_ckd_mulv, a.word(), b.word(), mode);
}
[[nodiscard]] constexpr bool ckd_div(value& result, value a, value b, rounding mode) noexcept {
    return detail::checked(result, intfloat_ckd_divv, a.word(), b.word(), mode);
}
[[nodiscard]] constexpr bool ckd_scale(value& result, value v, int numerator, int denominator,
                                       rounding mode) noexcept {
    return detail::checked(result, intfloat_ckd_scale, v.word(), numerator, denominator, mode);
}
template <typename N, typename D, detail::if_either_no_count<N, D> = 0>
bool ckd_scale(value&, value, N, D, rounding) = delete;
[[nodiscard]] constexpr bool ckd_quantize(value& result, value v, value step,
                                          rounding mode) noexcept {
    return detail::checked(result, intfloat_ckd_quantize, v.word(), step.hundredths(), mode);
}
// percent; true when the rounded result is out of range.
[[nodiscard]] constexpr bool ckd_percent(value& result, value v, value rate,
                                         rounding mode) noexcept {
    return detail::checked(result, intfloat_ckd_percent, v.word(), rate.word(), mode);
}
// quotient and remainder; true for a b of 0.00 (and for a remainder of
// 16777216.00 or more, which only stored fractions above 99 can leave).
[[nodiscard]] constexpr bool ckd_quotient(int& result, value a, value b) noexcept {
    return intfloat_ckd_quotient(result, a.word(), b.word());
}
[[nodiscard]] constexpr bool ckd_remainder(value& result, value a, value b) noexcept {
    return detail::checked(result, intfloat_ckd_remainder, a.word(), b.word());
}

// The text of v, as intfloat_to_chars: "19.99", "100.00"; integer 1 with
// fraction 255 is "3.55". {last, std::errc::value_too_large} when it does
// not fit; intfloat_max_chars always fits.
[[nodiscard]] inline std::to_chars_result to_chars(char* first, char* last, value v) noexcept {
    return intfloat_to_chars(first, last, v.word());
}

// Reads v from [first, last) as intfloat_from_chars: digits, then a point
// and digits only if a digit follows it, exact or nothing; v is untouched on
// an error.
[[nodiscard]] inline std::from_chars_result from_chars(const char* first, const char* last,
                                                       value& v) noexcept {
    int word = 0;
    const std::from_chars_result read = intfloat_from_chars(first, last, word);
    if (read.ec == std::errc{}) {
        v = value::from_word(word);
    }
    return read;
}

// The text of v: to_string(19.99_if) is "19.99".
inline std::string to_string(value v) {
    char text[intfloat_max_chars];
    return std::string(text, to_chars(text, text + intfloat_max_chars, v).ptr);
}

// Writes the text of to_chars, padded to out.width() with out.fill() as
// for any formatted output (after it when std::ios_base::left is set,
// before it otherwise), and resets the width. The decimal point and, where
// it groups, the thousands separators are those of the stream's locale's
// std::numpunct<char>, as for a double in fixed notation; the classic
// locale writes the text of to_chars.
std::ostream& operator<<(std::ostream& out, value v);

// Reads the longest text of the grammar of from_chars, after skipping
// whitespace when skipws is set, as >> into an int reads a number. The
// stream is left where that text ends: "7." reads 7 and leaves the point.
// Text that is not a value ("x", "-1", "16777216", "1.234") sets failbit
// and leaves v untouched; eofbit is set when the input ends where the text
// does (or before any text), as for the standard extractors. The decimal
// point is the stream's locale's, and where its numpunct groups, its
// thousands separators are taken among the whole digits as std::num_get
// takes them: "1,234.50" reads 1234.50 under a locale grouping by 3, and a
// separator where the grouping puts none ("12,34.50") sets failbit and
// leaves v untouched. If the
// stream cannot take back a point read after the digits (a "7." on a stream
// without putback), the value is read and badbit is set.
std::istream& operator>>(std::istream& in, value& v);

namespace detail {

// What a literal's characters read as: the grammar of intfloat_from_chars,
// which must match all of them.
struct literal_reading {
    int word;
    bool is_value;
};

constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr std::uint32_t digit_value(char c) noexcept { return static_cast<std::uint32_t>(c - '0'); }

// A text of the grammar of intfloat_from_chars read from a digit on: its
// whole number, which stops growing once past the largest a type holds (so
// any number of digits reads without overflow), its hundredths, whether
// only zeros follow them, and where the text ends.
template <typename Whole>
struct decimal_text {
    Whole whole;
    std::uint32_t hundredths;
    bool only_zeros_after;
    const char* end;
};

// Reads the part of decimal_text after the whole number, from p, where
// the whole number's digits end, into text.
template <typename Whole>
constexpr decimal_text<Whole> read_fraction(decimal_text<Whole> text, const char* p,
                                            const char* last) noexcept {
    if (last - p >= 2 && *p == '.' && is_digit(p[1])) {
        text.hundredths = digit_value(p[1]) * 10;
        p += 2;
        if (p != last && is_digit(*p)) {
            text.hundredths += digit_value(*p);
            ++p;
        }
        for (; p != last && is_digit(*p); ++p) {
            text.only_zeros_after = text.only_zeros_after && *p == '0';
        }
    }
    text.end = p;
    return text;
}

// Reads decimal_text from p, which points at a digit before last.
template <typename Whole>
constexpr decimal_text<Whole> read_decimal(const char* p, const char* last,
                                           Whole max_whole) noexcept {
    decimal_text<Whole> text{0, 0, true, p};
    for (; p != last && is_digit(*p); ++p) {
        if (text.whole <= max_whole) {
            text.whole = text.whole * 10 + digit_value(*p);
        }
    }
    return read_fraction(text, p, last);
}

// Reads the whole of [first, last) as the literal operator does, at compile
// time or at run time: the value it spells when every character belongs to
// a text of the grammar of intfloat_from_chars that is exact, and
// is_value false otherwise.
constexpr literal_reading read_literal(const char* first, const char* last) noexcept {
    if (first == last || !is_digit(*first)) {
        return {0, false};
    }
    const auto text = read_decimal(first, last, std::uint32_t{16777215});
    if (text.whole > 16777215U || !text.only_zeros_after || text.end != last) {
        return {0, false};
    }
    return {intfloat_detail::pack(text.whole, text.hundredths), true};
}

template <char... Chars>
constexpr literal_reading read_literal() noexcept {
    constexpr char text[] = {Chars...};
    return read_literal(text, text + sizeof...(Chars));
}

}  // namespace detail

namespace literals {

// 19.99_if, 7_if, 0.5_if: the value the literal's characters spell, read at
// compile time by the grammar of intfloat_from_chars, exactly, with no
// double involved. A literal that is not a value, such as 1.234_if,
// 16777216_if, 1e3_if, 0x10_if, 1'000_if or 7._if, does not compile, even
// where it initialises a run-time variable: the reading is a constant that
// the static_assert checks.
template <char... Chars>
constexpr value operator""_if() noexcept {
    constexpr detail::literal_reading reading = detail::read_literal<Chars...>();
    static_assert(reading.is_value,
                  "an intfloat literal is decimal digits, optionally a point and digits "
                  "with only zeros past the hundredths, from 0 to 16777215.99");
    return value::from_word(reading.word);
}

}  // namespace literals

}  // namespace intfloat

// Hashes by meaning, as == compares: a value with a stored fraction above 99
// hashes as its canonical twin, so it finds that twin in an unordered_map.
namespace std {
template <>
struct hash<intfloat::value> {
    std::size_t operator()(intfloat::value v) const noexcept {
        return std::hash<int>{}(v.hundredths());
    }
};

// A bounded, exact, unsigned, modulo decimal type: the numbers with two
// decimals from 0.00 to 16777215.99, wrapping modulo 2^24. The members the
// standard leaves to be chosen:
//  - digits and digits10 are 9: every count of hundredths with 9 decimal
//    digits is a value, and not every one with 10; as radix is 10, digits
//    counts decimal digits too.
//  - max_digits10 is 10, the significant digits of the longest canonical
//    value, 16777215.99: the text of to_chars always tells values apart.
//  - round_style is round_toward_zero and round_error() is 1.00 (one unit in
//    the last place, measured in those units as for float, whose 0.5 means
//    half a unit): * and / by an int truncate, as intfloat_mul and
//    intfloat_div do; mul, div, scale and quantize round as the call says.
//  - denorm_min() is 0.01, the least positive value, as the standard asks of
//    a type without subnormals; min() is 0.00, the least value, as for the
//    unsigned integers.
//  - No infinity, NaN or subnormal: infinity(), quiet_NaN() and
//    signaling_NaN() are 0.00, as for the integers. All exponents are 0.
//  - traps is false: no operation traps, not even a division by zero.
//  - is_iec559 and tinyness_before are false.
template <>
class numeric_limits<intfloat::value> {
public:
    static constexpr bool is_specialized = true;
    static constexpr intfloat::value min() noexcept { return intfloat::value{}; }
    static constexpr intfloat::value max() noexcept {
        return intfloat::value::from_hundredths(1677721599);
    }
    static constexpr intfloat::value lowest() noexcept { return intfloat::value{}; }

    static constexpr int digits = 9;
    static constexpr int digits10 = 9;
    static constexpr int max_digits10 = 10;
    static constexpr bool is_signed = false;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = true;
    static constexpr int radix = 10;
    static constexpr intfloat::value epsilon() noexcept {
        return intfloat::value::from_hundredths(1);
    }
    static constexpr intfloat::value round_error() noexcept {
        return intfloat::value::from_whole(1);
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
    static constexpr intfloat::value infinity() noexcept { return intfloat::value{}; }
    static constexpr intfloat::value quiet_NaN() noexcept { return intfloat::value{}; }
    static constexpr intfloat::value signaling_NaN() noexcept { return intfloat::value{}; }
    static constexpr intfloat::value denorm_min() noexcept {
        return intfloat::value::from_hundredths(1);
    }

    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = true;

    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static constexpr std::float_round_style round_style = std::round_toward_zero;
};
}  // namespace std

#endif  // INTFLOAT_VALUE_H
