// SPDX-License-Identifier: BSL-1.0
// Amounts as people, banks and accounting programs write them: a whole
// field read with a style's punctuation, signs and currency texts, and the
// same written back.
//
//   intfloat::text_style style;  // or text_style::from_name("fr_FR.UTF-8")
//   style.decimal_point = ",";
//   style.group_separator = "\u202F";
//   style.grouping = "\3";
//   parse<intfloat::total>("1\u202F234,56", style)         // {1234.56, errc{}, 10}
//   to_string(intfloat::total::from_hundredths(-123456), style)  // "-1\u202F234,56"
//
// Every text of a style is UTF-8 of one or more bytes, so U+202F, U+00A0,
// "’" and the Arabic "٫" and "٬" are each one separator; what is written is
// valid UTF-8 whenever the style's texts are.
//
// This header needs C++17 or later and includes only standard headers.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_TEXT_STYLE_H)
#define INTFLOAT_TEXT_STYLE_H

#include <charconv>  // std::to_chars_result
#include <cstddef>
#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>  // std::errc
#include <type_traits>
#include <vector>

#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

// Whether text_style::from_name exists: 1 where the platform has POSIX
// locales (newlocale and nl_langinfo_l), 0 elsewhere, as on a
// microcontroller.
#ifndef INTFLOAT_POSIX_LOCALES
#if (defined(__unix__) || defined(__APPLE__)) && defined(__has_include)
#if __has_include(<langinfo.h>) && __has_include(<locale.h>)
#define INTFLOAT_POSIX_LOCALES 1
#endif
#endif
#endif
#ifndef INTFLOAT_POSIX_LOCALES
#define INTFLOAT_POSIX_LOCALES 0
#endif

namespace intfloat {

// How a negative amount is written.
enum class negative_form {
    minus,        // "-12.50", "-€12.50", "-12.50 €"
    parentheses,  // "(12.50)", "(€12.50)", "(12.50 €)"
};

// Where the minus of a negative amount is written when the currency stands
// before the number. (With the currency after the number, the minus stands
// before the number.)
enum class minus_place {
    before_currency,    // "-€ 1.000,00"
    after_currency,     // "€ -1.000,00": after the currency and its space
    in_place_of_space,  // "EUR-0.01" where a positive is "EUR 0.01"
};

// The punctuation, signs and currency texts of amounts as text.
//
// parse reads a whole field in this grammar, and nothing else:
//
//   [spaces] [ "(" [spaces] ] [sign] [currency [space]] [sign] number
//                    [ "-" ] [[space] currency] [ "-" ] [ [spaces] ")" ] [spaces]
//
//  - spaces: ASCII spaces, tabs and line ends, only when trim_spaces is set;
//  - "(" and ")": both or neither, only when accounting_negative is set or
//    negative is negative_form::parentheses; the amount is then negative
//    and there is no sign inside; spaces inside them only when trim_spaces
//    is set, as in "( 12.30 )";
//  - sign: '-' or minus_sign, or '+' when plus_sign is set; the trailing
//    "-" (or minus_sign) only when trailing_minus is set; at most one sign
//    in all;
//  - currency: one of currencies_before before the number, or of
//    currencies_after after it; `currency` counts as one of them where it
//    is written. Where several match, the longest is taken;
//  - space: one ' ', U+00A0 or U+202F, or currency_space where it is not
//    empty;
//  - number: one or more digits, and then the decimal point and one or
//    more digits. With bare_point, "7." and ".50" are numbers too. The
//    digits are ASCII, or all the ten digits from zero_digit on: one kind
//    in a field, the first digit of the other kind an error. Where the
//    style groups (grouping places a separator, and group_separator or one
//    of group_separators is not empty, differs from decimal_point and holds
//    no digit), a separator may stand between two whole digits; either
//    there is none, or there is one at every boundary of the grouping and
//    nowhere else, as std::num_get checks them. The separators may be of
//    different texts in one field ("1 234\u202F567,00").
//
// A style writes a field that it reads back as the same amount (to_chars and
// to_string below) when its decimal point is not empty and none of its
// texts holds a digit or begins like another, as every locale's are.
struct text_style {
    // Reading and writing.
    std::string decimal_point = ".";
    std::string group_separator;  // empty: no grouping
    // As std::numpunct::grouping gives it: each char the size of one group
    // of whole digits, from the decimal point leftwards, the last repeating;
    // a size of 0, below 0 or CHAR_MAX ends the grouping. "\3", "\3\2".
    std::string grouping;
    // The minus before a negative amount, UTF-8 of any length: "\u2212",
    // "\u200E-" with its bidi mark. '-' is read as well, always; an empty
    // one is written as '-'.
    std::string minus_sign = "-";
    // The first of the ten digits written (U'\u0660' Arabic-Indic,
    // U'\u0966' Devanagari, ...), and read beside ASCII digits. It must
    // start a run of ten decimal digits in Unicode 15: otherwise parse
    // and to_chars give std::errc::invalid_argument and to_string throws
    // std::invalid_argument.
    char32_t zero_digit = U'0';
    // A separator is written only in a whole part of at least the first
    // group's size plus this many digits: with 2, "1000,00" but
    // "10 000,00". Both forms are read.
    int minimum_grouping_digits = 1;

    // Reading only.
    bool plus_sign = false;                      // "+20.00"
    bool trim_spaces = false;                    // " 7.00 "
    bool accounting_negative = false;            // "(12.50)"
    bool trailing_minus = false;                 // "12.50-"
    bool bare_point = false;                     // "7." and ".50"
    std::vector<std::string> currencies_before;  // "€1,234.56", "EUR 12.50"
    std::vector<std::string> currencies_after;   // "1.234,56 €"
    // Separators read as well as group_separator: "\u00A0" and " " beside
    // "\u202F".
    std::vector<std::string> group_separators;

    // Writing, and read back as well.
    negative_form negative = negative_form::minus;
    std::string currency;         // written beside every amount; empty: none
    bool currency_after = false;  // after the number rather than before
    std::string currency_space;   // between the currency and the number
    // Where the minus goes beside a currency written before the number.
    minus_place minus_beside_currency = minus_place::before_currency;

    // The C locale's: a '.' point, no grouping, nothing else. The style
    // that parse and to_chars take when none is given.
    static text_style c() { return {}; }

    // The decimal point, separator and grouping of the locale's
    // std::numpunct<char>, one byte each as that facet holds them (so as a
    // double is written with it), and no separator where the grouping places
    // none. Where its std::moneypunct<char> names a currency, the minus is
    // that facet's negative_sign (unless empty) and minus_beside_currency
    // follows its neg_format. The classic locale gives c().
    static text_style from(const std::locale& locale);

#if INTFLOAT_POSIX_LOCALES
    // The decimal point, separator and grouping of the POSIX locale named
    // ("de_CH.UTF-8", "C"), as nl_langinfo_l gives them, whole: fr_FR.UTF-8's
    // U+202F and de_CH.UTF-8's "’" stay what they are. In a UTF-8 locale,
    // the minus is LC_MONETARY's negative sign (unless empty) and, with
    // glibc, zero_digit is LC_CTYPE's outdigit 0; minus_beside_currency
    // follows n_sign_posn where the currency precedes. No style when the
    // platform has no such locale.
    static std::optional<text_style> from_name(const char* name);
#endif
};

// What parse read: the amount, std::errc{} or the error, and where the text
// stopped being usable.
template <typename T>
struct parse_result {
    T value;
    std::errc ec;
    std::size_t position;
};

namespace detail {
parse_result<value> parse_value(std::string_view text, const text_style& style) noexcept;
parse_result<signed_value> parse_signed(std::string_view text, const text_style& style) noexcept;
parse_result<total> parse_total(std::string_view text, const text_style& style) noexcept;
// The general reader alone, which those take for every field but the
// plainest: what their short path must give, for the tests to compare.
parse_result<value> parse_value_general(std::string_view text, const text_style& style) noexcept;
parse_result<signed_value> parse_signed_general(std::string_view text,
                                                const text_style& style) noexcept;
parse_result<total> parse_total_general(std::string_view text, const text_style& style) noexcept;
}  // namespace detail

// Reads the whole of text as one amount of T (value, signed_value or total)
// in the grammar of the style (see text_style), exactly or not at all. It
// never reads outside text and allocates nothing; any number of digits is
// read in time proportional to its length.
//  - success: {the amount, std::errc{}, text.size()}. "-0.00" reads as 0.00.
//  - text outside the grammar: {T{}, std::errc::invalid_argument, offset of
//    the first character that could not be used; 0 for a zero_digit that
//    starts no run of ten digits}: "" and "abc" at 0, "1e3"
//    at 1, "12,34.00" at 2 under groups of 3 (the misplaced separator),
//    "1234,567.00" at 1 (where a separator is missing). A value takes no
//    sign, parentheses or trailing minus at all.
//  - text of the grammar whose amount is not one of T, or has a digit other
//    than 0 after the hundredths: {T{}, std::errc::result_out_of_range,
//    offset just past the number's last digit}: "12.345" at 6.
// On an error nothing is read: value is T{}.
template <typename T>
[[nodiscard]] parse_result<T> parse(std::string_view text,
                                    const text_style& style = text_style::c()) noexcept {
    static_assert(
        std::is_same_v<T, value> || std::is_same_v<T, signed_value> || std::is_same_v<T, total>,
        "intfloat::parse reads intfloat::value, intfloat::signed_value or intfloat::total");
    if constexpr (std::is_same_v<T, value>) {
        return detail::parse_value(text, style);
    } else if constexpr (std::is_same_v<T, signed_value>) {
        return detail::parse_signed(text, style);
    } else {
        return detail::parse_total(text, style);
    }
}

// Writes the amount with the style: the sign form of `negative` for an
// amount below zero (minus_sign, where minus_beside_currency puts it), the
// currency where the style names one, the style's digits, the decimal
// point, and the separators where the style groups and the whole part is
// long enough: "-1,234.56", "(€1.234,56)", "1 234,56 €", "€ -1.234,56".
// Zero is never negative. On success returns {one past the last character
// written, std::errc{}}; when the text does not fit in [first, last)
// returns {last, std::errc::value_too_large} and writes nothing; when
// zero_digit starts no run of ten digits, {first,
// std::errc::invalid_argument}. It allocates nothing.
[[nodiscard]] std::to_chars_result to_chars(char* first, char* last, value v,
                                            const text_style& style) noexcept;
[[nodiscard]] std::to_chars_result to_chars(char* first, char* last, signed_value v,
                                            const text_style& style) noexcept;
[[nodiscard]] std::to_chars_result to_chars(char* first, char* last, total t,
                                            const text_style& style) noexcept;

// The text of to_chars with the style; std::invalid_argument where
// zero_digit starts no run of ten digits (built without exceptions, the
// program ends there).
std::string to_string(value v, const text_style& style);
std::string to_string(signed_value v, const text_style& style);
std::string to_string(total t, const text_style& style);

}  // namespace intfloat

#endif  // INTFLOAT_TEXT_STYLE_H
