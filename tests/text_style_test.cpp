// SPDX-License-Identifier: BSL-1.0
// Whole fields read with a text_style (the shapes of bank, card and
// accounting exports, and the errors with their positions), the same
// styles written, the round trip through the punctuation of real locales,
// and the styles made from locales.

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <locale>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "intfloat/signed.h"
#include "intfloat/text.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "punctuation.h"

namespace {

using intfloat::negative_form;
using intfloat::parse;
using intfloat::signed_value;
using intfloat::text_style;
using intfloat::total;
using intfloat::value;

constexpr std::string_view narrow_nbsp = "\u202F";
constexpr std::string_view nbsp = "\u00A0";

text_style punctuated(std::string_view point, std::string_view separator, std::string grouping) {
    text_style style;
    style.decimal_point = point;
    style.group_separator = separator;
    style.grouping = std::move(grouping);
    return style;
}

// The styles of the rows.
enum class style_id {
    c,
    en,
    de,
    fr,
    ch,
    lakh,
    arabic,
    middle_dot_point,
    middle_dot_groups,
    exported,
    euro,
    bare
};

text_style style_of(style_id id) {
    switch (id) {
        case style_id::c:
            break;
        case style_id::en:
            return punctuated(".", ",", "\3");
        case style_id::de:
            return punctuated(",", ".", "\3");
        case style_id::fr:
            return punctuated(",", narrow_nbsp, "\3");
        case style_id::ch:
            return punctuated(".", "’", "\3");
        case style_id::lakh:
            return punctuated(".", ",", "\3\2");
        case style_id::arabic:
            return punctuated("٫", "٬", "\3");
        // A point of two bytes beside a separator of one, and the reverse.
        case style_id::middle_dot_point:
            return punctuated("\u00B7", ",", "\3");
        case style_id::middle_dot_groups:
            return punctuated(",", "\u00B7", "\3");
        case style_id::exported: {
            // What a bank's or card issuer's export in English holds.
            text_style style = punctuated(".", ",", "\3");
            style.plus_sign = true;
            style.trim_spaces = true;
            style.accounting_negative = true;
            style.trailing_minus = true;
            style.currencies_before = {"€", "EUR", "$", "US$", "USD", "CHF", "£", "¥"};
            style.currencies_after = {"€", "EUR", "USD", "CHF"};
            return style;
        }
        case style_id::euro: {
            text_style style = punctuated(",", ".", "\3");
            style.currencies_after = {"€", "EUR"};
            return style;
        }
        case style_id::bare: {
            text_style style;
            style.bare_point = true;
            return style;
        }
    }
    return text_style::c();
}

enum class type_id { value, signed_value, total };

struct reading {
    std::errc ec;
    std::size_t position;
    long long hundredths;
};

// The result of parse for the type, the amount as a count of hundredths;
// an error must leave the amount at zero.
reading read(type_id type, std::string_view text, const text_style& style) {
    const auto of = [](const auto& result) {
        if (result.ec != std::errc{}) {
            EXPECT_EQ(result.value.hundredths(), 0);
        }
        return reading{result.ec, result.position,
                       static_cast<long long>(result.value.hundredths())};
    };
    switch (type) {
        case type_id::value:
            return of(parse<value>(text, style));
        case type_id::signed_value:
            return of(parse<signed_value>(text, style));
        case type_id::total:
            break;
    }
    return of(parse<total>(text, style));
}

constexpr auto V = type_id::value;
constexpr auto S = type_id::signed_value;
constexpr auto T = type_id::total;
constexpr std::errc ok{};
constexpr std::errc invalid = std::errc::invalid_argument;
constexpr std::errc range = std::errc::result_out_of_range;

struct parse_case {
    type_id type;
    style_id style;
    const char* text;
    std::errc ec;
    std::size_t position;  // on success, the text's length
    long long hundredths;  // 0 on error
};

TEST(Parse, ReadsTheShapesOfExportsAndUserInput) {
    // clang-format off
    const parse_case cases[] = {
        // Grouped, with the separators of several locales, multi-byte ones
        // included.
        {T, style_id::en, "-1,234.56", ok, 9, -123456},
        {T, style_id::de, "1.234,56", ok, 8, 123456},
        {T, style_id::fr, "1\u202F234,56", ok, 10, 123456},
        {T, style_id::ch, "1’234.56", ok, 10, 123456},
        {T, style_id::arabic, "1٬234٫56", ok, 10, 123456},
        {T, style_id::lakh, "12,34,567.89", ok, 12, 123456789},
        {S, style_id::en, "-8,388,608.00", ok, 13, -838860800},
        {V, style_id::en, "16,777,215.99", ok, 13, 1677721599},
        {T, style_id::en, "-92,233,720,368,547,758.08", ok, 26, LLONG_MIN},
        {T, style_id::middle_dot_point, "1,234\u00B756", ok, 9, 123456},
        {T, style_id::middle_dot_point, "12,345\u00B767", ok, 10, 1234567},
        {T, style_id::middle_dot_point, "1,234,567\u00B789", ok, 13, 123456789},
        {V, style_id::middle_dot_point, "16,777,215\u00B799", ok, 14, 1677721599},
        {S, style_id::middle_dot_point, "-8,388,608", ok, 10, -838860800},
        {T, style_id::middle_dot_groups, "1\u00B7234,56", ok, 9, 123456},
        {T, style_id::middle_dot_groups, "1\u00B7234\u00B7567,89", ok, 14, 123456789},
        {S, style_id::middle_dot_groups, "-8\u00B7388\u00B7608,00", ok, 15, -838860800},
        // No separator at all is grouped text too.
        {T, style_id::en, "1234567.89", ok, 10, 123456789},
        // Accounting negatives, a trailing minus, a plus, currencies and
        // spaces around the field.
        {T, style_id::exported, "(1,234.56)", ok, 10, -123456},
        {T, style_id::exported, "1,234.56-", ok, 9, -123456},
        {T, style_id::exported, "+20.00", ok, 6, 2000},
        {T, style_id::exported, "€1,234.56", ok, 11, 123456},
        {T, style_id::exported, "-€12.50", ok, 9, -1250},
        {T, style_id::exported, "€-12.50", ok, 9, -1250},
        {T, style_id::exported, "EUR 12.50", ok, 9, 1250},
        {T, style_id::exported, "US$5.00", ok, 7, 500},
        {T, style_id::exported, "12.50 USD", ok, 9, 1250},
        {T, style_id::exported, "12.50 CHF-", ok, 10, -1250},
        {T, style_id::exported, "(€12.50)", ok, 10, -1250},
        {T, style_id::exported, " 7.00 ", ok, 6, 700},
        {T, style_id::exported, "\t-0.00\r\n", ok, 8, 0},
        {T, style_id::euro, "1.234,56 €", ok, 12, 123456},
        {T, style_id::euro, "1.234,56\u00A0€", ok, 13, 123456},
        {T, style_id::euro, "12,50EUR", ok, 8, 1250},
        {V, style_id::exported, "+€7.00", ok, 8, 700},
        // A point with no digit on one side, only where the style says.
        {T, style_id::bare, "7.", ok, 2, 700},
        {T, style_id::bare, ".50", ok, 3, 50},
        {T, style_id::bare, "-.05", ok, 4, -5},
        {T, style_id::c, "7.", invalid, 1, 0},
        {T, style_id::c, ".50", invalid, 0, 0},
        {T, style_id::bare, ".", invalid, 0, 0},
        // Amounts that are not of the type, or not exact.
        {T, style_id::c, "12.345", range, 6, 0},
        {V, style_id::c, "16777216.00", range, 11, 0},
        {S, style_id::c, "8388608.00", range, 10, 0},
        {S, style_id::c, "-8388608.01", range, 11, 0},
        {T, style_id::en, "92,233,720,368,547,758.08", range, 25, 0},
        {T, style_id::exported, " 12.345 EUR ", range, 7, 0},
        // Text outside the grammar: the first character that cannot be
        // used.
        {T, style_id::c, "abc", invalid, 0, 0},
        {T, style_id::c, "", invalid, 0, 0},
        {T, style_id::c, "--5", invalid, 1, 0},
        {T, style_id::c, "1e3", invalid, 1, 0},
        {T, style_id::en, "12,34.00", invalid, 2, 0},
        {T, style_id::en, "1,2345.00", invalid, 1, 0},
        {T, style_id::en, "1234,567.00", invalid, 1, 0},
        {T, style_id::lakh, "1,234,567.89", invalid, 1, 0},
        {T, style_id::en, ",5", invalid, 0, 0},
        {T, style_id::en, "5,", invalid, 1, 0},
        {T, style_id::en, "1,,234", invalid, 1, 0},
        {T, style_id::en, "1,234.5,6", invalid, 7, 0},
        {T, style_id::middle_dot_point, "12,34\u00B700", invalid, 2, 0},
        {T, style_id::middle_dot_point, "1,2345\u00B700", invalid, 1, 0},
        {T, style_id::middle_dot_point, "1234,567\u00B700", invalid, 1, 0},
        {T, style_id::middle_dot_point, "1,234,56\u00B700", invalid, 1, 0},
        {T, style_id::middle_dot_point, "1,234\u00B75,6", invalid, 8, 0},
        {T, style_id::middle_dot_groups, "12\u00B734,00", invalid, 2, 0},
        {T, style_id::middle_dot_groups, "1\u00B72345,00", invalid, 1, 0},
        {T, style_id::middle_dot_groups, "1234\u00B7567,00", invalid, 1, 0},
        {T, style_id::middle_dot_groups, "1\u00B7234\u00B756,00", invalid, 1, 0},
        {T, style_id::c, "\u22125.00", invalid, 0, 0},
        {T, style_id::c, "1,234.56", invalid, 1, 0},
        {T, style_id::c, " 7.00", invalid, 0, 0},
        {T, style_id::c, "7.00 ", invalid, 4, 0},
        {T, style_id::c, "+20.00", invalid, 0, 0},
        {T, style_id::c, "(12.50)", invalid, 0, 0},
        {T, style_id::c, "12.50-", invalid, 5, 0},
        {T, style_id::c, "€12.50", invalid, 0, 0},
        {T, style_id::exported, "(12.50", invalid, 6, 0},
        {T, style_id::exported, "(-12.50)", invalid, 1, 0},
        {T, style_id::exported, "-12.50-", invalid, 6, 0},
        {T, style_id::exported, "+-12.50", invalid, 1, 0},
        {T, style_id::exported, "€€12.50", invalid, 3, 0},
        {T, style_id::exported, "12.50 £", invalid, 5, 0},
        {T, style_id::exported, "12.50  EUR", invalid, 5, 0},
        {T, style_id::exported, "1 234.56", invalid, 1, 0},
        {T, style_id::fr, "1 234,56", invalid, 1, 0},
        {T, style_id::de, "1,234.56", invalid, 5, 0},
        // A value has no sign: it reads no minus, parentheses or trailing
        // minus at all.
        {V, style_id::exported, "-1.00", invalid, 0, 0},
        {V, style_id::exported, "-0.00", invalid, 0, 0},
        {V, style_id::exported, "(1.00)", invalid, 0, 0},
        {V, style_id::exported, "1.00-", invalid, 4, 0},
        {S, style_id::exported, "1.00-", ok, 5, -100},
    };
    // clang-format on
    for (const parse_case& c : cases) {
        const reading r = read(c.type, c.text, style_of(c.style));
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
        EXPECT_EQ(r.hundredths, c.hundredths) << c.text;
    }
}

// A field of a million digits costs time in proportion, and its count never
// overflows: out of range at its end, or the amount its leading zeros hide.
TEST(Parse, ReadsAMillionDigitsInOnePass) {
    const std::size_t digits = 1000000;
    const text_style en = style_of(style_id::en);
    const std::string ones(digits, '1');
    for (const type_id type : {V, S, T}) {
        const reading r = read(type, ones + ".00", text_style::c());
        EXPECT_EQ(r.ec, range);
        EXPECT_EQ(r.position, digits + 3);
    }
    const reading zeros = read(T, std::string(digits, '0') + "7.50" + std::string(digits, '0'), en);
    EXPECT_EQ(zeros.ec, ok);
    EXPECT_EQ(zeros.hundredths, 750);
    const reading inexact = read(T, "7.50" + std::string(digits, '0') + "1", en);
    EXPECT_EQ(inexact.ec, range);
    EXPECT_EQ(inexact.position, digits + 5);

    // Grouped in threes: "1,000,000,...".
    std::string grouped = "1";
    for (std::size_t i = 0; i < digits / 3; ++i) {
        grouped += ",000";
    }
    const reading all_placed = read(T, grouped, en);
    EXPECT_EQ(all_placed.ec, range);
    EXPECT_EQ(all_placed.position, grouped.size());
    // One group of four far from the point is found, however far.
    std::string misplaced = grouped;
    misplaced.insert(2, "0");
    const reading far = read(T, misplaced, en);
    EXPECT_EQ(far.ec, invalid);
    EXPECT_EQ(far.position, 1U);
}

// The texts of a style are compared whole: a separator that is the decimal
// point, or a digit, never groups, and a style without a separator reads
// none.
TEST(Parse, TakesSeparatorsOnlyWhereTheStyleGroups) {
    struct style_case {
        text_style style;
        const char* text;
        std::errc ec;
        std::size_t position;
        long long hundredths;
    };
    const style_case cases[] = {
        {punctuated(".", ".", "\3"), "1.234", range, 5, 0},
        {punctuated(".", "", "\3"), "1234.56", ok, 7, 123456},
        {punctuated(".", ",", ""), "1,234.56", invalid, 1, 0},
        {punctuated(".", ",", std::string(1, '\0')), "1,234.56", invalid, 1, 0},
        {punctuated(".", "0", "\3"), "1000.00", ok, 7, 100000},
        {punctuated(".", ",", "\4"), "1,2345.00", ok, 9, 1234500},
        {punctuated(".", ",", "\4"), "1,234.00", invalid, 1, 0},
        // The grouping ends at a size of CHAR_MAX: one separator only.
        {punctuated(".", ",", std::string{'\3', CHAR_MAX}), "1234,567.00", ok, 11, 123456700},
        {punctuated(".", ",", std::string{'\3', CHAR_MAX}), "1,234,567.00", invalid, 1, 0},
        // A decimal point of several bytes, and one that begins like the
        // separator.
        {punctuated("٫", "٬", "\3"), "1٬234٬567٫89", ok, 15, 123456789},
        {punctuated("..", ".", "\3"), "1.234..50", ok, 9, 123450},
    };
    for (const style_case& c : cases) {
        const reading r = read(T, c.text, c.style);
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
        EXPECT_EQ(r.hundredths, c.hundredths) << c.text;
    }
}

struct write_case {
    type_id type;
    long long hundredths;
    text_style style;
    const char* expected;
};

std::string written(type_id type, long long hundredths, const text_style& style) {
    switch (type) {
        case type_id::value:
            return to_string(value::from_hundredths(hundredths), style);
        case type_id::signed_value:
            return to_string(signed_value::from_hundredths(hundredths), style);
        case type_id::total:
            break;
    }
    return to_string(total::from_hundredths(hundredths), style);
}

text_style writing(text_style style, negative_form negative, std::string currency,
                   bool currency_after, std::string space) {
    style.negative = negative;
    style.currency = std::move(currency);
    style.currency_after = currency_after;
    style.currency_space = std::move(space);
    return style;
}

TEST(ToStringWithStyle, WritesTheSeparatorsSignFormAndCurrency) {
    const text_style en = style_of(style_id::en);
    const text_style fr = style_of(style_id::fr);
    const auto minus = negative_form::minus;
    const auto parentheses = negative_form::parentheses;
    const write_case cases[] = {
        {V, 123456789, text_style::c(), "1234567.89"},
        {V, 1677721599, en, "16,777,215.99"},
        {S, -123456, en, "-1,234.56"},
        {S, -123456, writing(en, parentheses, "", false, ""), "(1,234.56)"},
        {T, LLONG_MIN, en, "-92,233,720,368,547,758.08"},
        {T, LLONG_MAX, style_of(style_id::lakh), "92,23,37,20,36,85,47,758.07"},
        {T, 12345, en, "123.45"},
        {T, 0, writing(en, parentheses, "", false, ""), "0.00"},
        {T, -1, writing(en, parentheses, "", false, ""), "(0.01)"},
        {T, -123456, fr, "-1\u202F234,56"},
        {T, -123456, writing(fr, minus, "€", true, "\u00A0"), "-1\u202F234,56\u00A0€"},
        {T, -1250, writing(en, minus, "€", false, ""), "-€12.50"},
        {T, -1250, writing(en, parentheses, "EUR", false, " "), "(EUR 12.50)"},
        {T, 1250, writing(en, parentheses, "USD", true, " "), "12.50 USD"},
        {T, 123456, style_of(style_id::arabic), "1٬234٫56"},
        {T, 123456, style_of(style_id::ch), "1’234.56"},
        // A separator that is the point, or no separator, groups nothing.
        {T, 123456, punctuated(",", ",", "\3"), "1234,56"},
        {T, 123456, punctuated(".", "", "\3"), "1234.56"},
        // The space goes with a currency only.
        {T, 123456, writing(en, minus, "", true, " "), "1,234.56"},
    };
    for (const write_case& c : cases) {
        EXPECT_EQ(written(c.type, c.hundredths, c.style), c.expected) << c.expected;
    }
}

TEST(ToCharsWithStyle, WritesNothingWhereTheTextDoesNotFit) {
    const text_style style =
        writing(style_of(style_id::fr), negative_form::parentheses, "€", true, std::string(nbsp));
    const std::string expected = "(1\u202F234,56\u00A0€)";
    for (std::size_t size = 0; size <= expected.size() + 1; ++size) {
        std::string buffer(expected.size() + 1, '#');
        const auto [end, ec] =
            to_chars(buffer.data(), buffer.data() + size, total::from_hundredths(-123456), style);
        if (size < expected.size()) {
            EXPECT_EQ(ec, std::errc::value_too_large) << size;
            EXPECT_EQ(end, buffer.data() + size);
            EXPECT_EQ(buffer, std::string(expected.size() + 1, '#')) << size;
        } else {
            EXPECT_EQ(ec, std::errc{}) << size;
            EXPECT_EQ(std::string(buffer.data(), end), expected);
            EXPECT_EQ(buffer.back(), '#');
        }
    }
}

// The punctuation of real locales, written out here so that no installed
// locale is needed: the decimal point, the group separator and the grouping
// of their LC_NUMERIC.
struct locale_punctuation {
    const char* name;
    const char* point;
    const char* separator;
    const char* grouping;
};

// clang-format off
constexpr locale_punctuation real_locales[] = {
    {"C", ".", "", ""},
    {"en_US", ".", ",", "\3"},
    {"en_IN", ".", ",", "\3\2"},
    {"hi_IN", ".", ",", "\3\2"},
    {"bn_BD", ".", ",", "\3\2"},
    {"de_DE", ",", ".", "\3"},
    {"es_ES", ",", ".", "\3"},
    {"it_IT", ",", ".", "\3"},
    {"pt_BR", ",", ".", "\3"},
    {"nl_NL", ",", ".", "\3"},
    {"da_DK", ",", ".", "\3"},
    {"tr_TR", ",", ".", "\3"},
    {"el_GR", ",", ".", "\3"},
    {"fr_FR", ",", "\u202F", "\3"},
    {"ru_RU", ",", "\u202F", "\3"},
    {"uk_UA", ",", "\u202F", "\3"},
    {"es_MX", ".", "\u202F", "\3"},
    {"sv_SE", ",", "\u202F", "\3"},
    {"nb_NO", ",", "\u202F", "\3"},
    {"fi_FI", ",", "\u00A0", "\3"},
    {"cs_CZ", ",", "\u00A0", "\3"},
    {"pl_PL", ",", "\u00A0", "\3"},
    {"de_CH", ".", "’", "\3"},
    {"de_AT", ",", " ", "\3"},
    {"ja_JP", ".", ",", "\3"},
    {"zh_CN", ".", ",", "\3"},
    {"ps_AF", "٫", "٬", "\3"},
    {"fa_IR", "٫", "٬", "\3"},
    {"ar_SA", "٫", "٬", "\3"},
    {"et_EE", ",", "\u00A0", "\3"},
};
// clang-format on

// A style of the locale's punctuation with one of the ways of writing a
// sign and a currency.
text_style round_trip_style(const locale_punctuation& locale, int form) {
    text_style style = punctuated(locale.point, locale.separator, locale.grouping);
    switch (form % 4) {
        case 0:
            break;
        case 1:
            return writing(style, negative_form::parentheses, "€", false, "");
        case 2:
            return writing(style, negative_form::minus, "€", true, std::string(nbsp));
        default:
            return writing(style, negative_form::parentheses, "CHF", true, " ");
    }
    return style;
}

template <typename T>
void expect_round_trip(T x, const text_style& style, const char* locale) {
    const std::string text = to_string(x, style);
    const intfloat::parse_result<T> back = parse<T>(text, style);
    EXPECT_EQ(back.ec, std::errc{}) << locale << ": " << text;
    EXPECT_EQ(back.position, text.size()) << locale << ": " << text;
    EXPECT_EQ(back.value, x) << locale << ": " << text;
}

TEST(TextStyle, WhatAStyleWritesReadsBackAsTheSameAmount) {
    std::mt19937_64 random(20261225);
    std::uniform_int_distribution<long long> values(0, 1677721599);
    std::uniform_int_distribution<long long> signed_values(-838860800, 838860799);
    std::uniform_int_distribution<long long> totals(LLONG_MIN, LLONG_MAX);
    // Short amounts too, whose whole numbers have every length.
    std::uniform_int_distribution<int> digits(1, 18);
    for (const locale_punctuation& locale : real_locales) {
        for (int form = 0; form < 4; ++form) {
            const text_style style = round_trip_style(locale, form);
            for (const long long edge : {0LL, 1LL, 99LL, 100LL, 1677721599LL}) {
                expect_round_trip(value::from_hundredths(edge), style, locale.name);
            }
            for (const long long edge : {0LL, -1LL, 1LL, -838860800LL, 838860799LL}) {
                expect_round_trip(signed_value::from_hundredths(edge), style, locale.name);
            }
            for (const long long edge : {0LL, -1LL, LLONG_MIN, LLONG_MAX}) {
                expect_round_trip(total::from_hundredths(edge), style, locale.name);
            }
            for (int i = 0; i < 100; ++i) {
                expect_round_trip(value::from_hundredths(values(random)), style, locale.name);
                expect_round_trip(signed_value::from_hundredths(signed_values(random)), style,
                                  locale.name);
                long long amount = totals(random);
                for (int d = digits(random); d < 18; ++d) {
                    amount /= 10;
                }
                expect_round_trip(total::from_hundredths(amount), style, locale.name);
            }
        }
    }
}

TEST(TextStyle, FromALocaleTakesItsNumpunct) {
    const auto expect_style = [](const text_style& style, std::string_view point,
                                 std::string_view separator, std::string_view grouping) {
        EXPECT_EQ(style.decimal_point, point);
        EXPECT_EQ(style.group_separator, separator);
        EXPECT_EQ(style.grouping, grouping);
    };
    expect_style(text_style::c(), ".", "", "");
    expect_style(text_style::from(std::locale::classic()), ".", "", "");
    expect_style(text_style::from(test::comma_point()), ",", ".", "\3");
    expect_style(text_style::from(test::lakh()), ".", ",", "\3\2");
    // A separator the grouping never places is none.
    expect_style(text_style::from(test::punctuated(',', '.', "")), ",", "", "");
    expect_style(text_style::from(test::punctuated(',', '.', std::string{CHAR_MAX})), ",", "", "");

    const text_style comma = text_style::from(test::comma_point());
    EXPECT_EQ(parse<total>("-1.234.567,89", comma).value, total::from_hundredths(-123456789));
    EXPECT_EQ(to_string(total::from_hundredths(-123456789), comma), "-1.234.567,89");
}

#if INTFLOAT_POSIX_LOCALES
// Every POSIX system has the C and POSIX locales; fr_FR.UTF-8 and de_CH.UTF-8
// are checked where they are installed.
TEST(TextStyle, FromANameTakesTheLocalesTextsWhole) {
    for (const char* name : {"C", "POSIX"}) {
        const std::optional<text_style> style = text_style::from_name(name);
        ASSERT_TRUE(style.has_value()) << name;
        EXPECT_EQ(style->decimal_point, ".");
        EXPECT_EQ(style->group_separator, "");
        EXPECT_EQ(style->grouping, "");
    }
    EXPECT_FALSE(text_style::from_name("xx_NOWHERE.UTF-8").has_value());
    EXPECT_FALSE(text_style::from_name(nullptr).has_value());

    if (const auto fr = text_style::from_name("fr_FR.UTF-8")) {
        EXPECT_EQ(fr->decimal_point, ",");
        EXPECT_EQ(fr->group_separator, narrow_nbsp);
        EXPECT_EQ(fr->grouping, "\3");
        EXPECT_EQ(to_string(total::from_hundredths(-123456), *fr), "-1\u202F234,56");
    }
    if (const auto ch = text_style::from_name("de_CH.UTF-8")) {
        EXPECT_EQ(ch->group_separator, "’");
        EXPECT_EQ(parse<value>("1’234.56", *ch).value, value::from_hundredths(123456));
    }
}
#endif

}  // namespace
