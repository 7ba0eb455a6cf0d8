// SPDX-License-Identifier: BSL-1.0
// One table of format options, numbers and the text they must give, held
// against both std::format and fmt: each test program formats every row with
// its library and compares.

#ifndef INTFLOAT_TEST_FORMAT_CASES_H
#define INTFLOAT_TEST_FORMAT_CASES_H

#include <cstring>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "punctuation.h"

namespace test {

// Holds the expected result of formatting a number under given options, together with the helpers
// that turn a table row into an actual and an expected outcome. A test program passes each row of
// format_cases to format_row with a callable wrapping its library, and compares the result with
// expected_of. format_row builds the locale, reads the number's text as the type the row names and
// hands both to the callable with the format string. Both sides use an empty optional for a
// refused format, so rows that must fail are compared just like rows that must give text.
enum class number_type { value, signed_value, total, rate };

// The locale a row is formatted with: the classic one, or one of
// punctuation.h's.
enum class number_locale {
    // No digit grouping and a point for the decimals, so even with L the text stays plain:
    // 1234567.89 under {:L} gives 1234567.89.
    classic,
    // Groups of three set apart by points, with a comma before the fraction: 1234567.90 under {:L}
    // gives 1.234.567,90.
    comma_point,
    // The last three whole digits form one group and those before them go in twos: 12345678.90
    // under {:L} gives 1,23,45,678.90.
    lakh,
    // A separator between all whole digits, which gives the longest text for a number: 16777215.99
    // becomes 1,6,7,7,7,2,1,5.99. Useful for catching a buffer sized for groups of three.
    one_digit_groups,
    // A first group size of 0 means no grouping, so 16777215.99 keeps its digits together. Code
    // that took the 0 as a real size would never move on through the digits.
    zero_grouping,
    // CHAR_MAX as a group size also means that no further grouping is done. It has its own locale
    // because code that handles 0 need not handle this value.
    char_max_grouping,
    // The same character separates groups and marks the fraction, so 16777215.99 becomes
    // 16.777.215.99. With fewer than four whole digits no separator is due, and 999.99 looks as
    // usual.
    point_as_separator
};

// An aggregate that the table fills by position, so the order of the fields is part of every row.
// The pointers own nothing; the table points them at string literals, which last for the whole
// program.
struct format_case {
    // Decides which parser and which formatter a row exercises. The same options can be good for
    // one type and bad for another: {:+} gives +12.50 for a signed_value but is an error for a
    // value or a rate.
    number_type type;
    // Kept as text so that one column serves all four types and the extremes, such as
    // -92233720368547758.08, need not pass through a double, which could not hold them exactly.
    const char* number;  // read by the type's from_chars
    // Reaches the library as a run-time string. That lets a bad format be an ordinary row whose
    // refusal is tested, where a format string checked at compile time would stop the build.
    const char* format;  // the whole format string, with one field
    // Handed to the callable even for rows without L, which is how the table shows that {} leaves
    // a locale's punctuation unused.
    number_locale locale;
    // The comparison is with the complete text, fill and padding included. For a refused format
    // the nullptr becomes an empty optional in expected_of.
    const char* expected;  // nullptr: a format error
};

namespace rows {
// The one-letter names keep a row on one line. They sit in a namespace of their own and are
// written rows::V in the table, so such short names do not spread into test.
constexpr auto V = number_type::value;
constexpr auto S = number_type::signed_value;
constexpr auto T = number_type::total;
constexpr auto R = number_type::rate;
constexpr auto C = number_locale::classic;
constexpr auto P = number_locale::comma_point;
constexpr auto K = number_locale::lakh;
// Not every letter is an initial: O, Z and P are, but K stands for lakh, X for char_max_grouping
// and D for point_as_separator.
constexpr auto O = number_locale::one_digit_groups;
constexpr auto Z = number_locale::zero_grouping;
constexpr auto X = number_locale::char_max_grouping;
constexpr auto D = number_locale::point_as_separator;
}  // namespace rows

// clang-format off
inline const format_case format_cases[] = {
    // No options: the text of to_chars.
    {rows::V, "0.00", "{}", rows::C, "0.00"},
    {rows::V, "19.99", "{:}", rows::C, "19.99"},
    {rows::V, "16777215.99", "{}", rows::C, "16777215.99"},
    {rows::S, "-8388608.00", "{}", rows::C, "-8388608.00"},
    {rows::S, "8388607.99", "{}", rows::C, "8388607.99"},
    {rows::T, "-92233720368547758.08", "{}", rows::C, "-92233720368547758.08"},
    {rows::T, "92233720368547758.07", "{}", rows::C, "92233720368547758.07"},
    {rows::R, "0.375", "{}", rows::C, "0.375"},
    {rows::R, "19", "{}", rows::C, "19"},
    {rows::R, "2147483647.999999999", "{}", rows::C, "2147483647.999999999"},

    // Fill, every alignment, width; right is the default.
    {rows::V, "19.99", "{:8}", rows::C, "   19.99"},
    {rows::V, "19.99", "{:<8}", rows::C, "19.99   "},
    {rows::V, "19.99", "{:>8}", rows::C, "   19.99"},
    {rows::V, "19.99", "{:^8}", rows::C, " 19.99  "},
    {rows::V, "19.99", "{:^9}", rows::C, "  19.99  "},
    {rows::V, "19.99", "{:*<8}", rows::C, "19.99***"},
    {rows::V, "19.99", "{:*>8}", rows::C, "***19.99"},
    {rows::V, "19.99", "{:*^8}", rows::C, "*19.99**"},
    {rows::V, "19.99", "{:<<7}", rows::C, "19.99<<"},
    {rows::V, "19.99", "{:^^7}", rows::C, "^19.99^"},
    {rows::V, "19.99", "{:<>7}", rows::C, "<<19.99"},
    {rows::V, "19.99", "{:0>7}", rows::C, "0019.99"},
    {rows::V, "19.99", "{:\xE2\x82\xAC>7}", rows::C, "\xE2\x82\xAC\xE2\x82\xAC" "19.99"},
    // Fills of every UTF-8 length, and of three bytes from either end of
    // the lead bytes 0xE0 .. 0xEF: U+00E9, U+0905, U+FFFD, U+1F600.
    {rows::S, "-5.00", "{:\xC3\xA9^9}", rows::C, "\xC3\xA9\xC3\xA9-5.00\xC3\xA9\xC3\xA9"},
    {rows::V, "19.99", "{:\xE0\xA4\x85>7}", rows::C, "\xE0\xA4\x85\xE0\xA4\x85" "19.99"},
    {rows::V, "19.99", "{:\xEF\xBF\xBD<7}", rows::C, "19.99\xEF\xBF\xBD\xEF\xBF\xBD"},
    {rows::T, "-5.00", "{:\xF0\x9F\x98\x80^8}", rows::C, "\xF0\x9F\x98\x80-5.00\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
    {rows::V, "1234.50", "{:\xE0\xA4\x85>12L}", rows::O, "\xE0\xA4\x85\xE0\xA4\x85" "1,2,3,4.50"},
    {rows::V, "19.99", "{:x^}", rows::C, "19.99"},
    {rows::V, "19.99", "{:8<}", rows::C, "19.99"},
    {rows::V, "19.99", "{:5}", rows::C, "19.99"},
    {rows::V, "19.99", "{:6}", rows::C, " 19.99"},
    {rows::V, "19.99", "{:20}", rows::C, "               19.99"},
    {rows::R, "1.0842", "{:*>8}", rows::C, "**1.0842"},
    {rows::R, "19", "{:-<4}", rows::C, "19--"},
    {rows::T, "123456.78", "{:>12,}", rows::C, "  123,456.78"},
    {rows::T, "-5.00", "{:#^9}", rows::C, "##-5.00##"},

    // A width shorter than the text cuts nothing.
    {rows::V, "1234567.89", "{:3}", rows::C, "1234567.89"},
    {rows::V, "1234567.89", "{:*^1}", rows::C, "1234567.89"},
    {rows::V, "1234567.89", "{:<9,}", rows::C, "1,234,567.89"},
    {rows::V, "1234567.89", "{:>11_}", rows::C, "1_234_567.89"},
    {rows::V, "1234567.89", "{:>13_}", rows::C, " 1_234_567.89"},
    {rows::S, "-1234567.89", "{:*<4,}", rows::C, "-1,234,567.89"},
    {rows::T, "-92233720368547758.08", "{:>20}", rows::C, "-92233720368547758.08"},

    // Both groupings at every length of the whole part; the fraction is
    // never grouped.
    {rows::V, "0.05", "{:,}", rows::C, "0.05"},
    {rows::V, "1.90", "{:,}", rows::C, "1.90"},
    {rows::V, "12.90", "{:,}", rows::C, "12.90"},
    {rows::V, "123.90", "{:,}", rows::C, "123.90"},
    {rows::V, "1234.90", "{:,}", rows::C, "1,234.90"},
    {rows::V, "12345.90", "{:,}", rows::C, "12,345.90"},
    {rows::V, "123456.90", "{:,}", rows::C, "123,456.90"},
    {rows::V, "1234567.90", "{:,}", rows::C, "1,234,567.90"},
    {rows::V, "12345678.90", "{:,}", rows::C, "12,345,678.90"},
    {rows::V, "1.90", "{:_}", rows::C, "1.90"},
    {rows::V, "12.90", "{:_}", rows::C, "12.90"},
    {rows::V, "123.90", "{:_}", rows::C, "123.90"},
    {rows::V, "1234.90", "{:_}", rows::C, "1_234.90"},
    {rows::V, "12345.90", "{:_}", rows::C, "12_345.90"},
    {rows::V, "123456.90", "{:_}", rows::C, "123_456.90"},
    {rows::V, "1234567.90", "{:_}", rows::C, "1_234_567.90"},
    {rows::V, "12345678.90", "{:_}", rows::C, "12_345_678.90"},
    {rows::V, "16777215.99", "{:,}", rows::C, "16,777,215.99"},
    {rows::S, "-1.90", "{:,}", rows::C, "-1.90"},
    {rows::S, "-12.90", "{:,}", rows::C, "-12.90"},
    {rows::S, "-123.90", "{:,}", rows::C, "-123.90"},
    {rows::S, "-1234.90", "{:,}", rows::C, "-1,234.90"},
    {rows::S, "-12345.90", "{:,}", rows::C, "-12,345.90"},
    {rows::S, "-123456.90", "{:,}", rows::C, "-123,456.90"},
    {rows::S, "-1234567.90", "{:,}", rows::C, "-1,234,567.90"},
    {rows::S, "-8388608.00", "{:_}", rows::C, "-8_388_608.00"},
    {rows::S, "8388607.99", "{:+_}", rows::C, "+8_388_607.99"},
    {rows::T, "123456789.00", "{:,}", rows::C, "123,456,789.00"},
    {rows::T, "-1234567890.12", "{:_}", rows::C, "-1_234_567_890.12"},
    {rows::T, "92233720368547758.07", "{:,}", rows::C, "92,233,720,368,547,758.07"},
    {rows::T, "-92233720368547758.08", "{:_}", rows::C, "-92_233_720_368_547_758.08"},
    {rows::R, "2147483647.999999999", "{:,}", rows::C, "2,147,483,647.999999999"},
    {rows::R, "1234", "{:_}", rows::C, "1_234"},

    // Signs, for the signed types: '-' is the default, '+' and ' ' mark
    // zero and above.
    {rows::S, "12.50", "{:-}", rows::C, "12.50"},
    {rows::S, "-12.50", "{:-}", rows::C, "-12.50"},
    {rows::S, "12.50", "{:+}", rows::C, "+12.50"},
    {rows::S, "0.00", "{:+}", rows::C, "+0.00"},
    {rows::S, "-12.50", "{:+}", rows::C, "-12.50"},
    {rows::S, "12.50", "{: }", rows::C, " 12.50"},
    {rows::S, "-12.50", "{: }", rows::C, "-12.50"},
    {rows::S, "-12.50", "{:>9}", rows::C, "   -12.50"},
    {rows::S, "-12.50", "{:*<9}", rows::C, "-12.50***"},
    {rows::S, "12.50", "{:*^+9}", rows::C, "*+12.50**"},
    {rows::S, "12.50", "{:*> 9}", rows::C, "*** 12.50"},
    {rows::T, "0.00", "{:+}", rows::C, "+0.00"},
    {rows::T, "0.01", "{: }", rows::C, " 0.01"},
    {rows::T, "-0.05", "{: }", rows::C, "-0.05"},
    {rows::T, "1234.50", "{:+12,}", rows::C, "   +1,234.50"},

    // L: the locale's decimal point, separator and grouping.
    {rows::V, "1234567.89", "{:L}", rows::C, "1234567.89"},
    {rows::V, "1.90", "{:L}", rows::P, "1,90"},
    {rows::V, "12.90", "{:L}", rows::P, "12,90"},
    {rows::V, "123.90", "{:L}", rows::P, "123,90"},
    {rows::V, "1234.90", "{:L}", rows::P, "1.234,90"},
    {rows::V, "12345.90", "{:L}", rows::P, "12.345,90"},
    {rows::V, "123456.90", "{:L}", rows::P, "123.456,90"},
    {rows::V, "1234567.90", "{:L}", rows::P, "1.234.567,90"},
    {rows::V, "12345678.90", "{:L}", rows::P, "12.345.678,90"},
    {rows::V, "1.90", "{:L}", rows::K, "1.90"},
    {rows::V, "12.90", "{:L}", rows::K, "12.90"},
    {rows::V, "123.90", "{:L}", rows::K, "123.90"},
    {rows::V, "1234.90", "{:L}", rows::K, "1,234.90"},
    {rows::V, "12345.90", "{:L}", rows::K, "12,345.90"},
    {rows::V, "123456.90", "{:L}", rows::K, "1,23,456.90"},
    {rows::V, "1234567.90", "{:L}", rows::K, "12,34,567.90"},
    {rows::V, "12345678.90", "{:L}", rows::K, "1,23,45,678.90"},
    {rows::V, "1234567.89", "{:*>15L}", rows::P, "***1.234.567,89"},
    {rows::V, "1234567.89", "{:^16L}", rows::K, "  12,34,567.89  "},
    // Without L the locale is not used.
    {rows::V, "1234567.89", "{}", rows::P, "1234567.89"},
    {rows::V, "1234567.89", "{:,}", rows::P, "1,234,567.89"},
    {rows::S, "-1234567.89", "{:L}", rows::K, "-12,34,567.89"},
    {rows::S, "1234.50", "{:+L}", rows::P, "+1.234,50"},
    {rows::S, "-1234.50", "{:*<12L}", rows::P, "-1.234,50***"},
    {rows::S, "-8388608.00", "{:L}", rows::K, "-83,88,608.00"},
    {rows::T, "-92233720368547758.08", "{:L}", rows::K, "-92,23,37,20,36,85,47,758.08"},
    {rows::T, "92233720368547758.07", "{:L}", rows::P, "92.233.720.368.547.758,07"},
    {rows::R, "1234.5", "{:L}", rows::P, "1.234,5"},
    {rows::R, "2147483647.999999999", "{:L}", rows::K, "2,14,74,83,647.999999999"},
    // Every grouping, with the longest value and the longest total: groups
    // of 3, 3 then 2, and 1; none for a first size of 0 or CHAR_MAX; and a
    // separator that is the decimal point too, written as for a double.
    {rows::V, "16777215.99", "{:L}", rows::P, "16.777.215,99"},
    {rows::T, "-92233720368547758.08", "{:L}", rows::P, "-92.233.720.368.547.758,08"},
    {rows::V, "16777215.99", "{:L}", rows::K, "1,67,77,215.99"},
    {rows::V, "1.90", "{:L}", rows::O, "1.90"},
    {rows::V, "12.90", "{:L}", rows::O, "1,2.90"},
    {rows::V, "16777215.99", "{:L}", rows::O, "1,6,7,7,7,2,1,5.99"},
    {rows::T, "-92233720368547758.08", "{:L}", rows::O, "-9,2,2,3,3,7,2,0,3,6,8,5,4,7,7,5,8.08"},
    {rows::S, "-8388608.00", "{:*>20L}", rows::O, "***-8,3,8,8,6,0,8.00"},
    {rows::R, "2147483647.999999999", "{:L}", rows::O, "2,1,4,7,4,8,3,6,4,7.999999999"},
    {rows::V, "16777215.99", "{:L}", rows::Z, "16777215.99"},
    {rows::T, "-92233720368547758.08", "{:L}", rows::Z, "-92233720368547758.08"},
    {rows::V, "16777215.99", "{:L}", rows::X, "16777215.99"},
    {rows::T, "-92233720368547758.08", "{:>22L}", rows::X, " -92233720368547758.08"},
    {rows::V, "999.99", "{:L}", rows::D, "999.99"},
    {rows::V, "16777215.99", "{:L}", rows::D, "16.777.215.99"},
    {rows::T, "-92233720368547758.08", "{:L}", rows::D, "-92.233.720.368.547.758.08"},

    // Bad options.
    {rows::V, "19.99", "{:+}", rows::C, nullptr},
    {rows::V, "19.99", "{:-}", rows::C, nullptr},
    {rows::V, "19.99", "{: }", rows::C, nullptr},
    {rows::V, "19.99", "{:^+8}", rows::C, nullptr},
    {rows::V, "19.99", "{:+L}", rows::C, nullptr},
    {rows::V, "19.99", "{:.2}", rows::C, nullptr},
    {rows::V, "19.99", "{:8.2}", rows::C, nullptr},
    {rows::V, "19.99", "{:8.}", rows::C, nullptr},
    {rows::V, "19.99", "{:f}", rows::C, nullptr},
    {rows::V, "19.99", "{:d}", rows::C, nullptr},
    {rows::V, "19.99", "{:s}", rows::C, nullptr},
    {rows::V, "19.99", "{:n}", rows::C, nullptr},
    {rows::V, "19.99", "{:%}", rows::C, nullptr},
    {rows::V, "19.99", "{:#}", rows::C, nullptr},
    {rows::V, "19.99", "{:0}", rows::C, nullptr},
    {rows::V, "19.99", "{:08}", rows::C, nullptr},
    {rows::V, "19.99", "{:<08}", rows::C, nullptr},
    {rows::V, "19.99", "{:*}", rows::C, nullptr},
    {rows::V, "19.99", "{:{<8}", rows::C, nullptr},
    {rows::V, "19.99", "{:,L}", rows::C, nullptr},
    {rows::V, "19.99", "{:_L}", rows::C, nullptr},
    {rows::V, "19.99", "{:L,}", rows::C, nullptr},
    {rows::V, "19.99", "{:,,}", rows::C, nullptr},
    {rows::V, "19.99", "{:,_}", rows::C, nullptr},
    {rows::V, "19.99", "{:LL}", rows::C, nullptr},
    {rows::V, "19.99", "{:,8}", rows::C, nullptr},
    {rows::V, "19.99", "{:2147483648}", rows::C, nullptr},
    {rows::S, "-12.50", "{:++}", rows::C, nullptr},
    {rows::S, "-12.50", "{:+-}", rows::C, nullptr},
    {rows::S, "-12.50", "{:8+}", rows::C, nullptr},
    {rows::S, "-12.50", "{:.0}", rows::C, nullptr},
    {rows::S, "-12.50", "{:,L}", rows::C, nullptr},
    {rows::T, "-12.50", "{:#}", rows::C, nullptr},
    {rows::T, "-12.50", "{:x}", rows::C, nullptr},
    {rows::T, "-12.50", "{:+08}", rows::C, nullptr},
    {rows::R, "0.375", "{:+}", rows::C, nullptr},
    {rows::R, "0.375", "{:.3}", rows::C, nullptr},
    {rows::R, "0.375", "{:g}", rows::C, nullptr},
};
// clang-format on

inline std::locale locale_of(number_locale locale) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when number_locale grows. A new enumerator without a case would quietly be formatted
    // with the classic locale.
    switch (locale) {
        case number_locale::comma_point:
            return comma_point();
        case number_locale::lakh:
            return lakh();
        case number_locale::one_digit_groups:
            return one_digit_groups();
        case number_locale::zero_grouping:
            return zero_grouping();
        case number_locale::char_max_grouping:
            return char_max_grouping();
        case number_locale::point_as_separator:
            return point_as_separator();
        // Leaves the switch instead of returning, so the return below serves as the end of every
        // remaining path and the function cannot run off its end.
        case number_locale::classic:
            break;
    }
    // Named explicitly because a default-constructed std::locale copies the current global locale,
    // and the expected texts would then depend on what the program had set.
    return std::locale::classic();
}

// The number of a row, read by from_chars of T; a row whose number T cannot
// read is a mistake in the table.
template <typename T>
T number_of(const format_case& c) {
    T number{};
    // from_chars works on a pointer range and not up to a terminator, so the end is computed here.
    // It points at the closing null, which is not part of the number.
    const char* const last = c.number + std::strlen(c.number);
    // Unqualified, so that argument-dependent lookup finds the overload through the type of
    // number. One template body thus serves all four number types.
    const auto [ptr, ec] = from_chars(c.number, last, number);
    // Both conditions are needed: ec reports text that cannot be read, while ptr short of last
    // reveals characters left over after a number that was read. Either way the row would test
    // something other than what it shows.
    if (ec != std::errc{} || ptr != last) {
        // The text of the number goes into the message, so the faulty row can be found by
        // searching the table.
        throw std::logic_error(std::string("not a number of its type: ") + c.number);
    }
    return number;
}

// What `format(locale, format_string, number)` gives for the row's locale,
// format string and number, read as its type: the text, or nullopt where
// format says the options are refused.
template <typename Format>
std::optional<std::string> format_row(const format_case& c, Format format) {
    // A named local keeps the locale alive through the call to format, even if the callable takes
    // it by reference.
    const std::locale locale = locale_of(c.locale);
    // Turns the run-time tag into a static type. All four calls are compiled whichever row is
    // given, so the callable must accept each of the types, for instance as a generic lambda, and
    // return something that converts to optional<string>.
    switch (c.type) {
        case number_type::signed_value:
            // number_of runs while the arguments are evaluated, before the callable is entered. A
            // mistake in the table therefore escapes as an exception and cannot be caught inside
            // the callable and mistaken for a refused format.
            return format(locale, c.format, number_of<intfloat::signed_value>(c));
        case number_type::total:
            return format(locale, c.format, number_of<intfloat::total>(c));
        case number_type::rate:
            return format(locale, c.format, number_of<intfloat::rate>(c));
        case number_type::value:
            // Handled by the return after the switch, which also gives the function a result on
            // every path.
            break;
    }
    return format(locale, c.format, number_of<intfloat::value>(c));
}

// The expected outcome of a row, as format_row gives it.
inline std::optional<std::string> expected_of(const format_case& c) {
    // Must come before the string is built, because constructing a std::string from a null pointer
    // is not allowed.
    if (c.expected == nullptr) {
        // Two empty optionals compare equal, and an empty one differs from any text. A bad format
        // that the library accepts therefore fails the comparison, whatever it printed.
        return std::nullopt;
    }
    return std::string(c.expected);
}

}  // namespace test

#endif  // INTFLOAT_TEST_FORMAT_CASES_H
