// SPDX-License-Identifier: BSL-1.0
// Whole fields read with a text_style (the shapes of bank, card and
// accounting exports, and the errors with their positions), the same
// styles written, the round trip through the punctuation of real locales,
// and the styles made from locales.

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <locale>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "intfloat/signed.h"
#include "intfloat/text.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "punctuation.h"
#include "utf8.h"

namespace {

using intfloat::negative_form;
using intfloat::parse;
using intfloat::signed_value;
using intfloat::text_style;
using intfloat::total;
using intfloat::value;

constexpr std::string_view narrow_nbsp = "\u202F";
// Two bytes in UTF-8, against three for the narrow one, so the same amount grouped with it ends
// one byte earlier for each separator.
constexpr std::string_view nbsp = "\u00A0";

// Sets only the three texts of the punctuation and leaves the other fields at their defaults, so a
// test that needs more sets it on the result. The grouping is in the form of std::numpunct: each
// char is a group's size as a number, counted from the decimal point, and the last one repeats.
// "\3" gives 1,234,567 and "\3\2" gives 12,34,567.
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

// Builds a fresh style on each call, so a test may change the one it gets without touching other
// rows. The c case leaves the switch and takes the return at the end, which also gives the
// function a result on every path.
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
        // The optional forms are switched on together, so rows can combine them, as in "(€12.50)"
        // or "12.50 CHF-". The same texts must fail under the plain styles, which shows that each
        // form is read by permission of the style.
        case style_id::exported: {
            // What a bank's or card issuer's export in English holds.
            text_style style = punctuated(".", ",", "\3");
            style.plus_sign = true;
            style.trim_spaces = true;
            style.accounting_negative = true;
            style.trailing_minus = true;
            // The two lists differ on purpose: "£" and "¥" stand only in the first, so "12.50 £"
            // is refused although "£12.50" would be a currency before its number. "US$" and "USD"
            // share their first bytes, and "$" is the end of "US$", so the currency must be
            // matched as a whole text.
            style.currencies_before = {"€", "EUR", "$", "US$", "USD", "CHF", "£", "¥"};
            style.currencies_after = {"€", "EUR", "USD", "CHF"};
            return style;
        }
        case style_id::euro: {
            text_style style = punctuated(",", ".", "\3");
            style.currencies_after = {"€", "EUR"};
            return style;
        }
        // Only bare_point differs from the default style here. It lets "7." and ".50" through,
        // while "." alone still fails at 0 because there is no digit on either side.
        case style_id::bare: {
            text_style style;
            style.bare_point = true;
            return style;
        }
    }
    return text_style::c();
}

// Names the amount type at run time, so that one table can mix rows for all three types; read and
// written turn it back into the template argument or the class.
enum class type_id { value, signed_value, total };

// One shape for the results of three different parse_result types. A long long holds the
// hundredths of each: the edges of total in the tables are LLONG_MIN and LLONG_MAX themselves.
struct reading {
    std::errc ec;
    std::size_t position;
    long long hundredths;
};

// The result of parse for the type, the amount as a count of hundredths;
// an error must leave the amount at zero.
reading read(type_id type, std::string_view text, const text_style& style) {
    // A generic lambda, since parse returns a different result type for each amount type. The zero
    // check sits here so that every read in these tests makes it, also those that look only at the
    // error or the position.
    const auto of = [](const auto& result) {
        if (result.ec != std::errc{}) {
            EXPECT_EQ(result.value.hundredths(), 0);
        }
        // The cast brings the three types' counts to the one type of the field; braces would
        // refuse a narrowing conversion without it.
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

// Short names for the columns of the tables. A template parameter called T hides this one inside
// its template, as in expect_round_trip, where T is a type.
constexpr auto V = type_id::value;
constexpr auto S = type_id::signed_value;
constexpr auto T = type_id::total;
constexpr std::errc ok{};
constexpr std::errc invalid = std::errc::invalid_argument;
constexpr std::errc range = std::errc::result_out_of_range;

// One text, the style to read it with, and what must come back. What the position means depends on
// the error: for invalid it is the offset of the first character that cannot be used, and for
// range it is the end of the number. " 12.345 EUR " therefore gives 7, one space and six
// characters, and not the length of the text.
struct parse_case {
    type_id type;
    style_id style;
    const char* text;
    std::errc ec;
    std::size_t position;  // on success, the text's length
    long long hundredths;  // 0 on error
};

// A grouping error can point at a separator or at the place where one is due. "12,34.00" fails at
// 2, the comma with two digits after it. "1234,567.00" fails at 1, where seven digits need their
// first comma. Text that stops too soon fails at its length, as "(12.50" at 6. A space is given up
// together with what follows it: in "12.50 £" the position is 5, the space, not 6.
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
        // The table holds ids and not styles, so the style is made anew for each row. The text is
        // added to each message because a failure inside the loop would otherwise not say which
        // row it came from.
        const reading r = read(c.type, c.text, style_of(c.style));
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
        EXPECT_EQ(r.hundredths, c.hundredths) << c.text;
    }
}

// A field of a million digits costs time in proportion, and its count never
// overflows: out of range at its end, or the amount its leading zeros hide.
TEST(Parse, ReadsAMillionDigitsInOnePass) {
    // Large enough that work growing with the square of the length would make the test hang
    // noticeably, and that a count of the digits' value would overflow many times over.
    const std::size_t digits = 1000000;
    const text_style en = style_of(style_id::en);
    const std::string ones(digits, '1');
    // The number has no more than two decimals, so it is out of range by size alone, for each
    // type. The position is the end of the text: a million ones and the three characters of ".00".
    // It shows that reading goes on to the end after the amount has grown too large, and does not
    // stop where it overflows.
    for (const type_id type : {V, S, T}) {
        const reading r = read(type, ones + ".00", text_style::c());
        EXPECT_EQ(r.ec, range);
        EXPECT_EQ(r.position, digits + 3);
    }
    // Zeros on both outer sides add nothing: those in front do not count towards the size, and
    // those after the second decimal leave the amount exact. The result must be 750, although two
    // million digits surround it.
    const reading zeros = read(T, std::string(digits, '0') + "7.50" + std::string(digits, '0'), en);
    EXPECT_EQ(zeros.ec, ok);
    EXPECT_EQ(zeros.hundredths, 750);
    // The last digit alone makes the amount inexact, so every decimal has to be looked at, not
    // just the first few. The end is at 4 + 1,000,000 + 1 bytes, which is digits + 5.
    const reading inexact = read(T, "7.50" + std::string(digits, '0') + "1", en);
    EXPECT_EQ(inexact.ec, range);
    EXPECT_EQ(inexact.position, digits + 5);

    // Grouped in threes: "1,000,000,...".
    std::string grouped = "1";
    // Adds 333,333 groups of four bytes each to the leading "1". The text is about a third longer
    // than the digits it holds, and its first separator is as far from the decimal point as it can
    // be.
    for (std::size_t i = 0; i < digits / 3; ++i) {
        grouped += ",000";
    }
    // Grouped correctly, so the error must be range at the end of the text. An invalid here would
    // mean that the grouping check had lost count on the way.
    const reading all_placed = read(T, grouped, en);
    EXPECT_EQ(all_placed.ec, range);
    EXPECT_EQ(all_placed.position, grouped.size());
    // One group of four far from the point is found, however far.
    std::string misplaced = grouped;
    // Offset 2 is just after the first comma, so the text now begins "1,0000,000". Groups are
    // counted from the decimal point, so the comma at 1 can be judged only once the digits to its
    // right are known; the error must still point back to it. Invalid also has to win over range,
    // since the amount is too large as well.
    misplaced.insert(2, "0");
    const reading far = read(T, misplaced, en);
    EXPECT_EQ(far.ec, invalid);
    EXPECT_EQ(far.position, 1U);
}

// The texts of a style are compared whole: a separator that is the decimal
// point, or a digit, never groups, and a style without a separator reads
// none.
TEST(Parse, TakesSeparatorsOnlyWhereTheStyleGroups) {
    // The style is held by value, so that each row can build its own in place.
    struct style_case {
        text_style style;
        const char* text;
        std::errc ec;
        std::size_t position;
        long long hundredths;
    };
    // Traced rows: with "." as point and separator, "1.234" is a number of three decimals, hence
    // range and not 1234. With "0" as separator, "1000.00" keeps its zeros as digits. With ".." as
    // point, "1.234..50" has to be read as 1 + separator + 234 + point + 50, so the two dots at
    // offset 5 must be tried as the point before one of them is taken for a separator. The zero
    // size is built with std::string(1, '\0') because the literal "\0" would convert to an empty
    // string.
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
    // The checks of the first table, here for total only: the punctuation is what varies, and it
    // does not depend on the amount type.
    for (const style_case& c : cases) {
        const reading r = read(T, c.text, c.style);
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
        EXPECT_EQ(r.hundredths, c.hundredths) << c.text;
    }
}

// An amount as its hundredths, the style, and the exact bytes it must give. The hundredths have to
// lie in the range of the row's type, since written passes them to from_hundredths as they are.
struct write_case {
    type_id type;
    long long hundredths;
    text_style style;
    const char* expected;
};

// The counterpart of read for writing. It names no namespace for to_string: argument-dependent
// lookup finds the overload beside the amount's class.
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

// Takes the style by value and returns the changed copy, so calls can be nested in a table row and
// the style passed in stays as it was. Both texts default to nothing by passing "", and
// currency_after has no effect to see when the currency is empty.
text_style writing(text_style style, negative_form negative, std::string currency,
                   bool currency_after, std::string space) {
    style.negative = negative;
    style.currency = std::move(currency);
    style.currency_after = currency_after;
    style.currency_space = std::move(space);
    return style;
}

// Besides the punctuation, these rows fix where the sign goes. By default a minus stands before a
// currency in front, "-€12.50", and parentheses enclose the currency and its space, "(EUR 12.50)".
// Zero is not negative and gets neither.
TEST(ToStringWithStyle, WritesTheSeparatorsSignFormAndCurrency) {
    const text_style en = style_of(style_id::en);
    const text_style fr = style_of(style_id::fr);
    const auto minus = negative_form::minus;
    const auto parentheses = negative_form::parentheses;
    // LLONG_MIN is here because its magnitude, 9223372036854775808, does not fit a long long:
    // negating it in the signed type would overflow. LLONG_MAX in the lakh style has the most
    // separators of the table, seven for seventeen whole digits.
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

// Tries each size from nothing to one byte more than needed, so that a failure in the middle of
// any part is met: within the number, inside a multi-byte separator, or before the closing
// parenthesis.
TEST(ToCharsWithStyle, WritesNothingWhereTheTextDoesNotFit) {
    // Chosen to have every part at once: parentheses, a separator of three bytes, a space of two
    // and a currency of three. The text takes 17 bytes for 12 characters, so a size counted in
    // characters would come out too small.
    const text_style style =
        writing(style_of(style_id::fr), negative_form::parentheses, "€", true, std::string(nbsp));
    const std::string expected = "(1\u202F234,56\u00A0€)";
    for (std::size_t size = 0; size <= expected.size() + 1; ++size) {
        // One byte longer than the text and filled with '#', a character the text does not hold.
        // Any byte written where none belongs shows up as a missing '#'.
        std::string buffer(expected.size() + 1, '#');
        const auto [end, ec] =
            to_chars(buffer.data(), buffer.data() + size, total::from_hundredths(-123456), style);
        // On failure the end returned is the end of the range, as with std::to_chars. The whole
        // buffer must still be '#', also the part inside the range, so the size has to be known
        // before the first byte is written.
        if (size < expected.size()) {
            EXPECT_EQ(ec, std::errc::value_too_large) << size;
            EXPECT_EQ(end, buffer.data() + size);
            EXPECT_EQ(buffer, std::string(expected.size() + 1, '#')) << size;
        } else {
            EXPECT_EQ(ec, std::errc{}) << size;
            EXPECT_EQ(std::string(buffer.data(), end), expected);
            // The last byte lies just past the text. At size 17 it is outside the range, at size
            // 18 inside it; in both cases it must stay, which also rules out a terminating zero.
            EXPECT_EQ(buffer.back(), '#');
        }
    }
}

// The text with its ASCII digits written from `zero` on.
std::string in_digits(std::string_view text, char32_t zero) {
    std::string out;
    for (const char c : text) {
        out += c >= '0' && c <= '9' ? test::utf8(zero + static_cast<char32_t>(c - '0'))
                                    : std::string(1, c);
    }
    return out;
}

// Returns a changed copy. The minus is a text and not a character, as several locales put a
// direction mark before or after the sign.
text_style with_minus(text_style style, std::string minus) {
    style.minus_sign = std::move(minus);
    return style;
}

// A row gives the style's minus apart from the text, so that the two can disagree: a text may use
// '-', the style's minus, or a broken piece of it.
struct minus_case {
    type_id type;
    const char* minus;
    bool exported;  // the style of an export: trailing minus, currencies, parentheses
    const char* text;
    std::errc ec;
    std::size_t position;
    long long hundredths;
};

TEST(Parse, ReadsTheMinusSignsOfLocalesAndTheKeyboardsMinus) {
    // clang-format off
    const minus_case cases[] = {
        {T, "\u2212", false, "\u22121,234.56", ok, 11, -123456},
        {T, "\u200E-", false, "\u200E-1,234.56", ok, 12, -123456},
        {T, "\u200E-\u200E", false, "\u200E-\u200E1,234.56", ok, 15, -123456},
        {T, "\u200F-", false, "\u200F-12.50", ok, 9, -1250},
        {T, "\u061C-", false, "\u061C-12.50", ok, 8, -1250},
        {T, "\u200E\u2212", false, "\u200E\u221212.50", ok, 11, -1250},
        {S, "\u2212", false, "\u22128,388,608.00", ok, 15, -838860800},
        // '-' is read beside the style's minus.
        {T, "\u2212", false, "-12.50", ok, 6, -1250},
        {T, "\u200E-", false, "-12.50", ok, 6, -1250},
        // A minus without its marks, or its marks without the minus, is
        // no minus; nor are two.
        {T, "\u200E-\u200E", false, "\u200E-12.50", invalid, 0, 0},
        {T, "\u200E-", false, "\u200E12.50", invalid, 0, 0},
        {T, "\u2212", false, "\u2212-12.50", invalid, 3, 0},
        {T, "\u2212", false, "-\u221212.50", invalid, 1, 0},
        {T, "-", false, "\u221212.50", invalid, 0, 0},
        // A value takes no sign of any form.
        {V, "\u2212", false, "\u22121.00", invalid, 0, 0},
        // Wherever a '-' may stand: after a currency, trailing, and never
        // inside parentheses.
        {T, "\u2212", true, "€\u221212.50", ok, 11, -1250},
        {T, "\u2212", true, "EUR \u221212.50", ok, 12, -1250},
        {T, "\u2212", true, "\u2212€12.50", ok, 11, -1250},
        {T, "\u2212", true, "12.50\u2212", ok, 8, -1250},
        {T, "\u2212", true, "12.50 EUR\u2212", ok, 12, -1250},
        {T, "\u2212", true, "(\u221212.50)", invalid, 1, 0},
        {T, "\u2212", true, "\u221212.50\u2212", invalid, 8, 0},
    };
    // clang-format on
    for (const minus_case& c : cases) {
        // Without the export forms the base is the plain English style, so a sign is then accepted
        // only in front of the number.
        const text_style style =
            with_minus(style_of(c.exported ? style_id::exported : style_id::en), c.minus);
        const reading r = read(c.type, c.text, style);
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
        EXPECT_EQ(r.hundredths, c.hundredths) << c.text;
    }
}

// The text of the minus must come out byte for byte, marks included, before the number and its
// separators. Positive amounts and zero are written with the same style to show that no mark is
// left behind where there is no sign.
TEST(ToStringWithStyle, WritesTheStylesMinus) {
    for (const char* minus :
         {"\u2212", "\u200E-", "\u200E-\u200E", "\u200F-", "\u061C-", "\u200E\u2212"}) {
        const text_style style = with_minus(style_of(style_id::en), minus);
        EXPECT_EQ(written(T, -123456, style), std::string(minus) + "1,234.56") << minus;
        EXPECT_EQ(written(S, -838860800, style), std::string(minus) + "8,388,608.00") << minus;
        EXPECT_EQ(written(T, 123456, style), "1,234.56") << minus;
        EXPECT_EQ(written(T, 0, style), "0.00") << minus;
    }
    // An empty minus would lose the sign: '-' is written.
    EXPECT_EQ(written(T, -1, with_minus(text_style::c(), "")), "-0.01");
}

// A single code point stands for ten: the style's other digits are the nine that follow it. A zero
// for which this does not hold is refused when it is used, not when it is set here.
text_style with_digits(text_style style, char32_t zero) {
    style.zero_digit = zero;
    return style;
}

// The numbering systems of locales whose digits are not ASCII: each reads
// and writes its digits at the edges of every type, and reads ASCII digits
// as well.
TEST(TextStyle, ReadsAndWritesTheDigitsOfEachNumberingSystem) {
    // The zeros are chosen to cover digits of two, three and four bytes in UTF-8: U+0660 takes
    // two, U+0966 three and U+1E950 four. Positions must therefore come from the bytes read and
    // not from a count of digits.
    struct system {
        const char* name;
        char32_t zero;
    };
    const system systems[] = {
        {"arab", U'\u0660'},     {"arabext", U'\u06F0'},  {"deva", U'\u0966'},
        {"beng", U'\u09E6'},     {"mymr", U'\u1040'},     {"fullwide", U'\uFF10'},
        {"adlm", U'\U0001E950'}, {"cakm", U'\U00011136'},
    };
    // The text is kept in ASCII once, in the form of the English style, and in_digits makes the
    // native one from it. The amounts are zero, the smallest step, and the limits of the types.
    struct edge {
        type_id type;
        long long hundredths;
        const char* ascii;
    };
    const edge edges[] = {
        {V, 0, "0.00"},
        {V, 1, "0.01"},
        {V, 1677721599, "16,777,215.99"},
        {S, -838860800, "-8,388,608.00"},
        {T, LLONG_MAX, "92,233,720,368,547,758.07"},
        {T, LLONG_MIN, "-92,233,720,368,547,758.08"},
    };
    for (const system& sys : systems) {
        const text_style style = with_digits(style_of(style_id::en), sys.zero);
        for (const edge& e : edges) {
            // Only the digits change; the sign, commas and point stay ASCII, as the style takes
            // its punctuation from the English one.
            const std::string text = in_digits(e.ascii, sys.zero);
            EXPECT_EQ(written(e.type, e.hundredths, style), text) << sys.name;
            const reading native = read(e.type, text, style);
            EXPECT_EQ(native.ec, ok) << sys.name << ": " << text;
            EXPECT_EQ(native.position, text.size()) << sys.name;
            EXPECT_EQ(native.hundredths, e.hundredths) << sys.name << ": " << text;
            // The same style must take ASCII digits too. Its position is not checked, unlike that
            // of the native text.
            const reading ascii = read(e.type, e.ascii, style);
            EXPECT_EQ(ascii.ec, ok) << sys.name << ": " << e.ascii;
            EXPECT_EQ(ascii.hundredths, e.hundredths) << sys.name << ": " << e.ascii;
        }
        // Every digit, in each place of the number.
        const std::string all = in_digits("1,234,567.89", sys.zero);
        // The text holds 1 to 9 rising, and the next one holds them falling, so each digit is read
        // in two places with a different weight. The zeros are covered by the edges above.
        EXPECT_EQ(read(T, all, style).hundredths, 123456789) << sys.name;
        EXPECT_EQ(read(T, in_digits("9,876,543.21", sys.zero), style).hundredths, 987654321)
            << sys.name;
        // The digit just past the run is none of them.
        const std::string past = in_digits("12.3", sys.zero) + test::utf8(sys.zero + 10);
        const std::size_t digit = test::utf8(sys.zero).size();
        // The character after the nine would get the value 10 if the check of the range were off
        // by one. The error must be at it, after three digits and a point of one byte: at 7 for
        // digits of two bytes, at 13 for digits of four.
        const reading r = read(T, past, style);
        EXPECT_EQ(r.ec, invalid) << sys.name;
        EXPECT_EQ(r.position, 3 * digit + 1) << sys.name;
    }
}

// The zero is given apart from the style id, so that a row can pair any digits with any
// punctuation, or with a zero that is no zero at all.
struct digits_case {
    style_id style;
    char32_t zero;
    const char* text;
    std::errc ec;
    std::size_t position;
    long long hundredths;
};

TEST(Parse, RefusesTwoKindsOfDigitsAtTheFirstForeignOne) {
    // clang-format off
    const digits_case cases[] = {
        {style_id::arabic, U'\u0660', "\u0661\u0662\u0663\u066B\u0664\u0665", ok, 12, 12345},
        {style_id::arabic, U'\u0660', "\u0661\u066C\u0662\u0663\u0664\u066B\u0660\u0660", ok, 16, 123400},
        // Mixed in the whole part, in the decimals, and across the point.
        {style_id::arabic, U'\u0660', "\u06612\u066B00", invalid, 2, 0},
        {style_id::arabic, U'\u0660', "12\u0663\u066B00", invalid, 2, 0},
        {style_id::arabic, U'\u0660', "12\u066B\u0660\u0660", invalid, 4, 0},
        {style_id::arabic, U'\u0660', "\u0661\u0662\u066B\u06600", invalid, 8, 0},
        {style_id::arabic, U'\u0660', "1\u066C\u0662\u0663\u0664\u066B00", invalid, 3, 0},
        {style_id::arabic, U'\u0660', "\u0661\u066C2\u0663\u0664\u066B00", invalid, 4, 0},
        {style_id::arabic, U'\u0660', "\u0661\u066C\u0662\u06633\u0664\u066B00", invalid, 8, 0},
        // Separators checked among native digits: the misplaced one.
        {style_id::arabic, U'\u0660', "\u0661\u0662\u066C\u0663\u0664\u066B\u0660\u0660", invalid, 4, 0},
        // Other systems' digits are not this style's.
        {style_id::en, U'\u0660', "\u06F1.00", invalid, 0, 0},
        {style_id::en, U'\u0966', "\u0967.\u0660\u0660", invalid, 3, 0},
        // An amount past the type, in native digits: out of range after it.
        {style_id::c, U'\u0966', "\u0967\u0968.\u0969\u096A\u096B", range, 16, 0},
        {style_id::c, U'\U0001E950', "\U0001E951\U0001E952.\U0001E953\U0001E954", ok, 17, 1234},
        // A zero that starts no run of ten digits: refused before reading.
        {style_id::c, U'1', "1.00", invalid, 0, 0},
        {style_id::c, U'\u0661', "1.00", invalid, 0, 0},
        {style_id::c, U'a', "1.00", invalid, 0, 0},
        {style_id::c, U'\u0669', "1.00", invalid, 0, 0},
        {style_id::c, U'\U0001E95A', "1.00", invalid, 0, 0},
        {style_id::c, static_cast<char32_t>(0x110000), "1.00", invalid, 0, 0},
    };
    // clang-format on
    for (const digits_case& c : cases) {
        // For a zero that is refused, the position is 0 even though "1.00" is plain ASCII that the
        // style without it would read.
        const reading r = read(T, c.text, with_digits(style_of(c.style), c.zero));
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
        EXPECT_EQ(r.hundredths, c.hundredths) << c.text;
    }
}

// The two ways of writing report the same refusal differently: to_chars returns an error code, and
// to_string, which has none to return, throws std::invalid_argument.
TEST(ToCharsWithStyle, RefusesAZeroThatStartsNoRunOfTenDigits) {
    for (const char32_t zero : {U'1', U'\u0661', U'x', U'\u00BD', U'\U0001E95A'}) {
        const text_style style = with_digits(text_style::c(), zero);
        std::string buffer(32, '#');
        // With 32 bytes for a short text the size cannot be the reason for the error. The end
        // returned is the start of the buffer here, where a text that does not fit gives the end
        // of the range; callers can rely on nothing having been written in both cases.
        const auto [end, ec] = to_chars(buffer.data(), buffer.data() + buffer.size(),
                                        total::from_hundredths(5), style);
        EXPECT_EQ(ec, std::errc::invalid_argument);
        EXPECT_EQ(end, buffer.data());
        EXPECT_EQ(buffer, std::string(32, '#'));
        EXPECT_THROW(static_cast<void>(to_string(value::from_hundredths(5), style)),
                     std::invalid_argument);
    }
    // Each zero of the table writes its own ten digits.
    for (const char32_t zero :
         {U'0', U'\u07C0', U'\u0E50', U'\uA9F0', U'\U0001D7CE', U'\U0001FBF0'}) {
        // The amount 1234567.89 contains the digits 1 to 9, so a run that broke off or jumped
        // partway would show. U'0' is among the zeros: naming the ASCII digits outright must work
        // like leaving the default.
        EXPECT_EQ(written(T, -123456789, with_digits(text_style::c(), zero)),
                  in_digits("-1234567.89", zero));
    }
}

// The minimum is the number of digits that must stand before the last group for any separator to
// be written. With 2, 1000 has one such digit and stays whole, while 10000 has two and becomes
// 10.000.
text_style with_minimum_grouping(text_style style, int minimum) {
    style.minimum_grouping_digits = minimum;
    return style;
}

// The count is of all digits before the last group, not of the leading group alone. That is why
// 1.234.567,89 keeps its first separator with a minimum of 2 although one digit stands before it:
// four digits precede the last group. In the lakh style 100000 has three, and is written
// 1,00,000.00. INT_MAX checks that a huge minimum turns grouping off, where adding a group's size
// to it in an int would overflow.
TEST(TextStyle, LeavesShortNumbersUngroupedByTheMinimumGroupingDigits) {
    const text_style es = punctuated(",", ".", "\3");
    const text_style pl = punctuated(",", "\u00A0", "\3");
    const text_style ee = punctuated(".", ",", "\3");
    const text_style lakh = punctuated(".", ",", "\3\2");
    const write_case cases[] = {
        {T, 100000, with_minimum_grouping(es, 1), "1.000,00"},
        {T, 100000, with_minimum_grouping(es, 2), "1000,00"},
        {T, 999999, with_minimum_grouping(es, 2), "9999,99"},
        {T, 1000000, with_minimum_grouping(es, 2), "10.000,00"},
        {T, -1000000, with_minimum_grouping(pl, 2), "-10\u00A0000,00"},
        {T, 123456789, with_minimum_grouping(es, 2), "1.234.567,89"},
        {T, 1000000, with_minimum_grouping(ee, 3), "10000.00"},
        {T, 10000000, with_minimum_grouping(ee, 3), "100,000.00"},
        {T, 100000000, with_minimum_grouping(ee, 3), "1,000,000.00"},
        {T, 100000, with_minimum_grouping(lakh, 2), "1000.00"},
        {T, 1000000, with_minimum_grouping(lakh, 2), "10,000.00"},
        {T, 10000000, with_minimum_grouping(lakh, 2), "1,00,000.00"},
        {V, 99, with_minimum_grouping(es, 2), "0,99"},
        // Below 1 is 1.
        {T, 100000, with_minimum_grouping(es, 0), "1.000,00"},
        {T, 100000, with_minimum_grouping(es, -5), "1.000,00"},
        {T, LLONG_MAX, with_minimum_grouping(es, INT_MAX), "92233720368547758,07"},
    };
    for (const write_case& c : cases) {
        EXPECT_EQ(written(c.type, c.hundredths, c.style), c.expected) << c.expected;
    }
    // Both forms of a number the setting leaves ungrouped are read.
    for (const int minimum : {1, 2, 3}) {
        // The setting guides writing only. Each minimum must therefore read both forms of each
        // number, also the one it would not write itself.
        const text_style style = with_minimum_grouping(es, minimum);
        for (const char* text : {"1000,00", "1.000,00", "10000,00", "10.000,00"}) {
            const reading r = read(T, text, style);
            EXPECT_EQ(r.ec, ok) << minimum << ": " << text;
        }
        // Leniency about whether to group does not extend to where: a group of two is refused with
        // every minimum.
        EXPECT_EQ(read(T, "10.00,00", style).ec, invalid) << minimum;
    }
}

TEST(Parse, ReadsFurtherSeparatorsAndSpacesInsideParentheses) {
    text_style fr = punctuated(",", narrow_nbsp, "\3");
    fr.group_separators = {std::string(nbsp), " "};
    text_style exported = style_of(style_id::exported);
    text_style untrimmed = exported;
    // Differs from the exported style by this field alone, so the rows that fail under it show
    // that the spaces inside the parentheses belong to trim_spaces and not to the accounting form.
    untrimmed.trim_spaces = false;
    // The rows refer to the styles above and do not copy them. Changing one of those styles before
    // the loop has run would change what its rows test.
    struct style_case {
        const text_style& style;
        const char* text;
        std::errc ec;
        std::size_t position;
        long long hundredths;
    };
    const style_case cases[] = {
        {fr, "1\u202F234\u202F567,89", ok, 16, 123456789},
        {fr, "1\u00A0234\u00A0567,89", ok, 14, 123456789},
        {fr, "1 234 567,89", ok, 12, 123456789},
        {fr, "1 234\u202F567\u00A0890,00", ok, 19, 123456789000},
        {fr, "1234567,89", ok, 10, 123456789},
        // The grouping is checked whatever the separators.
        {fr, "12 34,00", invalid, 2, 0},
        {fr, "1\u00A0234567,00", invalid, 6, 0},
        {fr, "1 234\u00A05678,00", invalid, 1, 0},
        {fr, "1  234,00", invalid, 1, 0},
        {fr, "1'234,00", invalid, 1, 0},
        // Spaces inside accounting parentheses, where the style trims.
        {exported, "( 12.30 )", ok, 9, -1230},
        {exported, "(12.30 )", ok, 8, -1230},
        {exported, " (\t12.30) ", ok, 10, -1230},
        {exported, "( €12.30 )", ok, 12, -1230},
        {exported, "( 12.30 EUR )", ok, 13, -1230},
        {exported, "( -12.30 )", invalid, 2, 0},
        {exported, "( 12.30", invalid, 7, 0},
        {untrimmed, "( 12.30 )", invalid, 1, 0},
        {untrimmed, "(12.30 )", invalid, 6, 0},
    };
    for (const style_case& c : cases) {
        const reading r = read(T, c.text, c.style);
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
        EXPECT_EQ(r.hundredths, c.hundredths) << c.text;
    }
    // A further separator that is the point, or holds a digit, is none.
    text_style de = punctuated(",", ".", "\3");
    // Were "1" taken as a separator, "11234,00" could be read as 1 and 234 around it, giving
    // 123400 in place of 1123400. Were "," taken as one, "1,23" would lose its decimals. The empty
    // text must be skipped, since it would match everywhere without using up a character.
    de.group_separators = {",", "1", ""};
    EXPECT_EQ(read(T, "1,23", de).hundredths, 123);
    EXPECT_EQ(read(T, "11234,00", de).hundredths, 1123400);
    // Only group_separator is written.
    EXPECT_EQ(written(T, 123456789, fr), "1\u202F234\u202F567,89");
    // Without group_separator, the further ones are read and none written.
    text_style spaces_only = punctuated(",", "", "\3");
    // The grouping must stay "\3" although group_separator is empty, because the further
    // separators are still checked against it.
    spaces_only.group_separators = {" "};
    EXPECT_EQ(read(T, "1 234,00", spaces_only).hundredths, 123400);
    EXPECT_EQ(written(T, 123400, spaces_only), "1234,00");
}

// Sets the currency, the space and the place of the minus together, since the place has a meaning
// only in relation to the other two. The currency goes before the number unless the caller sets
// currency_after later.
text_style with_currency_minus(text_style style, std::string currency, std::string space,
                               intfloat::minus_place place) {
    style.currency = std::move(currency);
    style.currency_space = std::move(space);
    style.minus_beside_currency = place;
    return style;
}

// The three places for -1000 with a space: "-€ 1.000,00", "€ -1.000,00" and, with the minus
// instead of the space, "€-1.000,00". The last changes the spacing with the sign: a positive
// amount keeps its space, as in "EUR 0.01" beside "EUR-0.01".
TEST(ToStringWithStyle, PutsTheMinusBesideTheCurrencyWhereTheStyleSays) {
    using intfloat::minus_place;
    const text_style de = punctuated(",", ".", "\3");
    const text_style ch = punctuated(".", "’", "\3");
    const text_style nl = with_currency_minus(de, "€", " ", minus_place::after_currency);
    const text_style de_ch = with_currency_minus(ch, "EUR", " ", minus_place::in_place_of_space);
    // With the currency behind the number there is no gap in front of it for the minus to fill, so
    // the setting must have no effect and the space must stay.
    text_style after = with_currency_minus(de, "€", "\u00A0", minus_place::in_place_of_space);
    after.currency_after = true;
    // Parentheses replace the minus altogether, so its place must not matter either, and no sign
    // may appear inside them.
    text_style bracketed = nl;
    bracketed.negative = negative_form::parentheses;
    const write_case cases[] = {
        {T, -100000, with_currency_minus(de, "€", " ", minus_place::before_currency),
         "-€ 1.000,00"},
        {T, -100000, nl, "€ -1.000,00"},
        {T, 100000, nl, "€ 1.000,00"},
        {T, -100000, with_minus(nl, "\u2212"), "€ \u22121.000,00"},
        {T, -1, de_ch, "EUR-0.01"},
        {T, 1, de_ch, "EUR 0.01"},
        {T, 0, de_ch, "EUR 0.00"},
        {S, -838860800, with_minus(de_ch, "\u200E-"), "EUR\u200E-8’388’608.00"},
        // A currency after the number: the minus before the number.
        {T, -100000, after, "-1.000,00\u00A0€"},
        {T, -100000, bracketed, "(€ 1.000,00)"},
    };
    for (const write_case& c : cases) {
        const std::string text = written(c.type, c.hundredths, c.style);
        EXPECT_EQ(text, c.expected) << c.expected;
        // These styles name their currency in the currency field and fill neither
        // currencies_before nor currencies_after. Reading the text back checks that the currency a
        // style writes is also one it reads.
        EXPECT_EQ(read(c.type, text, c.style).hundredths, c.hundredths) << c.expected;
    }
    // Every form is read, whatever the style writes.
    for (const minus_place place : {minus_place::before_currency, minus_place::after_currency,
                                    minus_place::in_place_of_space}) {
        // The three places times four texts: where the minus is written must not limit where it is
        // read.
        const text_style style = with_currency_minus(de, "€", " ", place);
        for (const char* text : {"-€ 1.000,00", "€ -1.000,00", "€-1.000,00", "-€1.000,00"}) {
            const reading r = read(T, text, style);
            EXPECT_EQ(r.ec, ok) << text;
            EXPECT_EQ(r.hundredths, -100000) << text;
        }
        // A minus on each side of the currency is two signs, not one. The error is at the second:
        // one byte for '-', three for "€" and one for the space make 5.
        const reading twice = read(T, "-€ -1.000,00", style);
        EXPECT_EQ(twice.ec, invalid);
        EXPECT_EQ(twice.position, 5U);
    }
}

// The punctuation of real locales, written out here so that no installed
// locale is needed: the decimal point, the group separator and the grouping
// of their LC_NUMERIC, and where their number formats in CLDR have them, the
// minus, the digits and the minimum grouping digits.
struct locale_punctuation {
    // Plain pointers and numbers keep this a literal type, as the constexpr table needs. A row may
    // stop after the grouping; the defaults then give '-', ASCII digits and no minimum beyond 1.
    // To set a later field, a row has to spell out those before it.
    const char* name;
    const char* point;
    const char* separator;
    const char* grouping;
    const char* minus = "-";
    char32_t zero = U'0';
    int minimum_grouping = 1;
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
    // Other minus signs, other digits and minimum grouping, as CLDR has them.
    {"fi", ",", "\u00A0", "\3", "\u2212"},
    {"et", ",", "\u00A0", "\3", "\u2212"},
    {"sv", ",", "\u00A0", "\3", "\u2212"},
    {"nb", ",", "\u00A0", "\3", "\u2212"},
    {"eu", ",", ".", "\3", "\u2212"},
    {"ar", "\u066B", "\u066C", "\3", "\u061C-", U'\u0660'},
    {"ar (latn)", ".", ",", "\3", "\u200E-"},
    {"ar_DZ", ",", ".", "\3", "\u200E-"},
    {"he", ".", ",", "\3", "\u200E-"},
    {"fa", "\u066B", "\u066C", "\3", "\u200E\u2212", U'\u06F0'},
    {"ur_IN", "\u066B", "\u066C", "\3", "\u200E-\u200E", U'\u06F0'},
    {"ps_AF", "\u066B", "\u066C", "\3", "\u200E-\u200E", U'\u06F0'},
    {"mr", ".", ",", "\3\2", "-", U'\u0966'},
    {"ne", ".", ",", "\3\2", "-", U'\u0966'},
    {"bn", ".", ",", "\3\2", "-", U'\u09E6'},
    {"my", ".", ",", "\3", "-", U'\u1040'},
    {"es", ",", ".", "\3", "-", U'0', 2},
    {"pl", ",", "\u00A0", "\3", "-", U'0', 2},
    {"pt_PT", ",", "\u00A0", "\3", "-", U'0', 2},
    {"be", ",", "\u00A0", "\3", "-", U'0', 2},
    {"ee", ".", ",", "\3", "-", U'0', 3},
};
// clang-format on

// A style of the locale's punctuation with one of the ways of writing a
// sign and a currency.
constexpr int round_trip_forms = 6;
// Forms 0 to 5 vary the sign and the currency on top of the locale's own punctuation. A new case
// needs round_trip_forms raised with it, since the remainder and the loop of the round trip both
// go by that number.
text_style round_trip_style(const locale_punctuation& locale, int form) {
    text_style style = punctuated(locale.point, locale.separator, locale.grouping);
    style.minus_sign = locale.minus;
    style.zero_digit = locale.zero;
    style.minimum_grouping_digits = locale.minimum_grouping;
    switch (form % round_trip_forms) {
        case 0:
            break;
        case 1:
            // One of these may be the locale's own separator over again, which must do no harm.
            // Where the locale has no grouping, they must not make the text ambiguous.
            style.group_separators = {" ", std::string(nbsp), std::string(narrow_nbsp)};
            return writing(style, negative_form::parentheses, "€", false, "");
        case 2:
            return writing(style, negative_form::minus, "€", true, std::string(nbsp));
        case 3:
            return writing(style, negative_form::parentheses, "CHF", true, " ");
        // Here and in the default the minus stands next to the currency's text, with a space of
        // two bytes before it or none. Reading has to find where the currency ends in each case.
        case 4:
            style.minus_beside_currency = intfloat::minus_place::after_currency;
            return writing(style, negative_form::minus, "kr", false, std::string(nbsp));
        default:
            style.minus_beside_currency = intfloat::minus_place::in_place_of_space;
            return writing(style, negative_form::minus, "CHF", false, std::string(nbsp));
    }
    return style;
}

// Inside this template T is the amount type and hides the constant of the same name. The position
// is compared with the whole length, so a reader that stopped early with the right amount would
// not pass.
template <typename T>
void expect_round_trip(T x, const text_style& style, const char* locale) {
    const std::string text = to_string(x, style);
    const intfloat::parse_result<T> back = parse<T>(text, style);
    EXPECT_EQ(back.ec, std::errc{}) << locale << ": " << text;
    EXPECT_EQ(back.position, text.size()) << locale << ": " << text;
    EXPECT_EQ(back.value, x) << locale << ": " << text;
}

// Every locale is tried with every form, on the edges of the three types and on drawn amounts. The
// fixed seed makes a failure come back on the next run with the same library; the distributions
// are left to the implementation, so another standard library may draw other amounts.
TEST(TextStyle, WhatAStyleWritesReadsBackAsTheSameAmount) {
    std::mt19937_64 random(20261225);
    // The limits are those of the types, in hundredths: 16777215.99 is the largest value, and
    // signed_value runs from -8388608.00 to 8388607.99. A change of a type's range has to be
    // followed here, or the new part goes untested.
    std::uniform_int_distribution<long long> values(0, 1677721599);
    std::uniform_int_distribution<long long> signed_values(-838860800, 838860799);
    std::uniform_int_distribution<long long> totals(LLONG_MIN, LLONG_MAX);
    // Short amounts too, whose whole numbers have every length.
    std::uniform_int_distribution<int> digits(1, 18);
    for (const locale_punctuation& locale : real_locales) {
        for (int form = 0; form < round_trip_forms; ++form) {
            const text_style style = round_trip_style(locale, form);
            // The edges 99 and 100 lie on the two sides of the first whole unit: 0.99 needs its
            // zero before the point, and 1.00 needs both decimals.
            for (const long long edge : {0LL, 1LL, 99LL, 100LL, 1677721599LL}) {
                expect_round_trip(value::from_hundredths(edge), style, locale.name);
            }
            for (const long long edge : {0LL, -1LL, 1LL, -838860800LL, 838860799LL}) {
                expect_round_trip(signed_value::from_hundredths(edge), style, locale.name);
            }
            // Both ends of long long are amounts of a total, so no drawn number has to be turned
            // away.
            for (const long long edge : {0LL, -1LL, LLONG_MIN, LLONG_MAX}) {
                expect_round_trip(total::from_hundredths(edge), style, locale.name);
            }
            for (int i = 0; i < 100; ++i) {
                expect_round_trip(value::from_hundredths(values(random)), style, locale.name);
                expect_round_trip(signed_value::from_hundredths(signed_values(random)), style,
                                  locale.name);
                long long amount = totals(random);
                // About nine in ten numbers drawn from the whole range have 19 digits, so short
                // ones would hardly occur. Dividing by ten evens out the lengths: a draw of 18
                // leaves the amount alone, and a draw of 1 divides 17 times, which takes LLONG_MAX
                // down to 92. The division keeps the sign and rounds towards zero.
                for (int d = digits(random); d < 18; ++d) {
                    amount /= 10;
                }
                expect_round_trip(total::from_hundredths(amount), style, locale.name);
            }
        }
    }
}

// Amounts as ICU 72 writes them with CLDR's number formats (checked by
// hand): each style writes exactly that text, and reads it back.
TEST(TextStyle, WritesAsTheLocalesNumberFormatsDo) {
    // Takes the first row of that name. A name can occur twice in the table, as ps_AF does with
    // different signs and digits, and the later row cannot be reached through this lookup.
    const auto style_named = [](std::string_view name) {
        for (const locale_punctuation& locale : real_locales) {
            if (locale.name == name) {
                return round_trip_style(locale, 0);
            }
        }
        // Records the failure and goes on, because the lambda has to return a style and the fatal
        // assertions of GoogleTest work only in functions returning void. The rows that use the
        // style then fail as well.
        ADD_FAILURE() << name;
        return text_style::c();
    };
    // Fixes the space to a no-break one, so the rows only choose the currency and the place of the
    // minus.
    const auto with_currency = [](text_style style, std::string currency,
                                  intfloat::minus_place place) {
        style.currency = std::move(currency);
        style.currency_space = nbsp;
        style.minus_beside_currency = place;
        return style;
    };
    using intfloat::minus_place;
    // The expected text is written out by hand in the digits of the locale, so that it does not
    // depend on in_digits or on the table's own zero.
    struct row {
        text_style style;
        long long hundredths;
        const char* expected;
    };
    const row rows[] = {
        {style_named("fi"), -123456750, "\u22121\u00A0234\u00A0567,50"},
        {style_named("ar"), -123456750,
         "\u061C-\u0661\u066C\u0662\u0663\u0664\u066C\u0665\u0666\u0667\u066B\u0665\u0660"},
        {style_named("ar"), 1000000, "\u0661\u0660\u066C\u0660\u0660\u0660\u066B\u0660\u0660"},
        {style_named("ar_DZ"), -100000, "\u200E-1.000,00"},
        {style_named("he"), -100000, "\u200E-1,000.00"},
        {style_named("fa"), -100000,
         "\u200E\u2212\u06F1\u066C\u06F0\u06F0\u06F0\u066B\u06F0\u06F0"},
        {style_named("ur_IN"), -100000,
         "\u200E-\u200E\u06F1\u066C\u06F0\u06F0\u06F0\u066B\u06F0\u06F0"},
        {style_named("mr"), -123456750,
         "-\u0967\u0968,\u0969\u096A,\u096B\u096C\u096D.\u096B\u0966"},
        {style_named("bn"), -100000, "-\u09E7,\u09E6\u09E6\u09E6.\u09E6\u09E6"},
        {style_named("my"), 1000000, "\u1041\u1040,\u1040\u1040\u1040.\u1040\u1040"},
        {style_named("es"), -100000, "-1000,00"},
        {style_named("es"), 1000000, "10.000,00"},
        {style_named("pl"), 1000000, "10\u00A0000,00"},
        {style_named("ee"), 1000000, "10000.00"},
        {style_named("ee"), 10000000, "100,000.00"},
        {with_currency(style_named("nb"), "XXX", minus_place::after_currency), -100000,
         "XXX\u00A0\u22121\u00A0000,00"},
        {with_currency(punctuated(",", ".", "\3"), "XXX", minus_place::after_currency), -100000,
         "XXX\u00A0-1.000,00"},
        {with_currency(style_named("de_CH"), "CHF", minus_place::in_place_of_space), -100000,
         "CHF-1’000.00"},
        {with_currency(style_named("de_CH"), "CHF", minus_place::in_place_of_space), 100000,
         "CHF\u00A01’000.00"},
        {with_currency(punctuated(",", ".", "\3"), "Bs.S", minus_place::in_place_of_space), -100000,
         "Bs.S-1.000,00"},
    };
    // Comparing with fixed texts catches what a round trip cannot: a mistake that writing and
    // reading share, such as a wrong separator on both sides, would still read back as the same
    // amount.
    for (const row& r : rows) {
        EXPECT_EQ(written(T, r.hundredths, r.style), r.expected);
        const reading back = read(T, r.expected, r.style);
        EXPECT_EQ(back.ec, ok) << r.expected;
        EXPECT_EQ(back.hundredths, r.hundredths) << r.expected;
    }
}

TEST(TextStyle, FromALocaleTakesItsNumpunct) {
    // Compares only the three texts that come from the numeric punctuation; the minus and its
    // place are checked with a money facet further down.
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
    // CHAR_MAX as the first size means that no group ever ends, so the separator would have no
    // place to stand. The style must then hold neither a separator nor a grouping, just as for an
    // empty grouping.
    expect_style(text_style::from(test::punctuated(',', '.', std::string{CHAR_MAX})), ",", "", "");

    // Uses the style as a caller would, to show that what was taken from the locale is enough for
    // parse and to_string to agree on one text.
    const text_style comma = text_style::from(test::comma_point());
    EXPECT_EQ(parse<total>("-1.234.567,89", comma).value, total::from_hundredths(-123456789));
    EXPECT_EQ(to_string(total::from_hundredths(-123456789), comma), "-1.234.567,89");
}

// A money facet of the test's own: a currency, a negative sign and the
// patterns of a negative and a positive amount.
class moneypunct : public std::moneypunct<char> {
public:
    moneypunct(std::string negative_sign, pattern negative, pattern positive)
        : negative_sign_(std::move(negative_sign)), negative_(negative), positive_(positive) {}

protected:
    // Must not be empty: a locale whose money facet names no currency leaves the style unchanged,
    // and every row below would then see the defaults.
    string_type do_curr_symbol() const override { return "EUR"; }
    string_type do_negative_sign() const override { return negative_sign_; }
    pattern do_neg_format() const override { return negative_; }
    pattern do_pos_format() const override { return positive_; }

private:
    std::string negative_sign_;
    pattern negative_;
    pattern positive_;
};

// The place of the minus follows from the order of the parts in the negative pattern, and for a
// minus between symbol and value also from the positive one. If the positive has a space there and
// the negative has none, the minus has taken the place of the space; if the positive has none
// either, the minus merely comes after the currency. With the value first, or the sign before the
// symbol, the result is before_currency.
TEST(TextStyle, FromALocaleTakesTheMinusAndItsPlaceFromTheMoneyFacet) {
    using intfloat::minus_place;
    using part = std::money_base::part;
    using pattern = std::money_base::pattern;
    // The positive pattern of the rows, "EUR 1.00" in effect. Only the row that tests a missing
    // space in both patterns replaces it.
    const pattern symbol_space_value{{part::symbol, part::space, part::value, part::none}};
    struct row {
        const char* minus;
        pattern negative;
        pattern positive;
        const char* expected_minus;
        minus_place expected;
    };
    // The last row has an empty negative sign, for which the style must keep '-': otherwise a
    // negative amount would be written like a positive one.
    const row rows[] = {
        {"-",
         {{part::sign, part::symbol, part::space, part::value}},
         symbol_space_value,
         "-",
         minus_place::before_currency},
        {"-",
         {{part::symbol, part::space, part::sign, part::value}},
         symbol_space_value,
         "-",
         minus_place::after_currency},
        {"-",
         {{part::symbol, part::sign, part::value, part::none}},
         symbol_space_value,
         "-",
         minus_place::in_place_of_space},
        {"-",
         {{part::symbol, part::sign, part::value, part::none}},
         {{part::symbol, part::value, part::none, part::none}},
         "-",
         minus_place::after_currency},
        {"\u2212",
         {{part::value, part::space, part::symbol, part::sign}},
         symbol_space_value,
         "\u2212",
         minus_place::before_currency},
        {"",
         {{part::sign, part::symbol, part::value, part::none}},
         symbol_space_value,
         "-",
         minus_place::before_currency},
    };
    for (const row& r : rows) {
        // The locale takes ownership of the facet, which is created with the default reference
        // count of zero, and deletes it with the last locale that holds it. There must be no
        // delete here.
        const std::locale locale(std::locale::classic(),
                                 new moneypunct(r.minus, r.negative, r.positive));
        const text_style style = text_style::from(locale);
        EXPECT_EQ(style.minus_sign, r.expected_minus);
        EXPECT_EQ(style.minus_beside_currency, r.expected);
        // The facets used here say nothing about digits, so a style made from a std::locale keeps
        // the ASCII ones.
        EXPECT_EQ(style.zero_digit, U'0');
    }
    // The classic locale names no currency: its money facet changes nothing.
    const text_style classic = text_style::from(std::locale::classic());
    EXPECT_EQ(classic.minus_sign, "-");
    EXPECT_EQ(classic.minus_beside_currency, minus_place::before_currency);
}

#if INTFLOAT_POSIX_LOCALES
// Every POSIX system has the C and POSIX locales; fr_FR.UTF-8 and de_CH.UTF-8
// are checked where they are installed.
TEST(TextStyle, FromANameTakesTheLocalesTextsWhole) {
    for (const char* name : {"C", "POSIX"}) {
        // The result is an optional, as a name may not be known to the system. ASSERT ends the
        // test at once when it is empty, before the lines below read through it.
        const std::optional<text_style> style = text_style::from_name(name);
        ASSERT_TRUE(style.has_value()) << name;
        EXPECT_EQ(style->decimal_point, ".");
        EXPECT_EQ(style->group_separator, "");
        EXPECT_EQ(style->grouping, "");
    }
    // A name that is not installed and a null pointer both give an empty result, and neither
    // throws; the blocks below depend on this to skip a missing locale.
    EXPECT_FALSE(text_style::from_name("xx_NOWHERE.UTF-8").has_value());
    EXPECT_FALSE(text_style::from_name(nullptr).has_value());

    // Where the locale is not installed the whole block is passed over and the test still
    // succeeds, so a pass does not tell that these lines have run.
    if (const auto fr = text_style::from_name("fr_FR.UTF-8")) {
        EXPECT_EQ(fr->decimal_point, ",");
        EXPECT_EQ(fr->group_separator, narrow_nbsp);
        EXPECT_EQ(fr->grouping, "\3");
        EXPECT_EQ(to_string(total::from_hundredths(-123456), *fr), "-1\u202F234,56");
    }
    if (const auto ch = text_style::from_name("de_CH.UTF-8")) {
        // The separator has three bytes. A char of std::numpunct could not hold it, whereas the
        // style made from the name must have the complete text.
        EXPECT_EQ(ch->group_separator, "’");
        EXPECT_EQ(parse<value>("1’234.56", *ch).value, value::from_hundredths(123456));
        // glibc: "CHF- 1’234.56", the minus beside the currency.
        EXPECT_EQ(ch->minus_beside_currency, intfloat::minus_place::in_place_of_space);
    }
    if (const auto nl = text_style::from_name("nl_NL.UTF-8")) {
        // glibc: "€ -1.234,56".
        EXPECT_EQ(nl->minus_beside_currency, intfloat::minus_place::after_currency);
        EXPECT_EQ(nl->minus_sign, "-");
    }
    if (const auto fa = text_style::from_name("fa_IR.UTF-8")) {
        // Here the name does supply digits of its own, unlike a std::locale above. The check that
        // follows is a round trip and not a fixed text, so it leaves the locale's minus and
        // separators open.
        EXPECT_EQ(fa->zero_digit, U'\u06F0');
        EXPECT_EQ(parse<total>(to_string(total::from_hundredths(-123456), *fa), *fa).value,
                  total::from_hundredths(-123456));
    }
    // The fields beyond the numeric punctuation, for the two names that are present everywhere:
    // they must equal the defaults, so that asking for "C" by name gives the plain form.
    for (const char* name : {"C", "POSIX"}) {
        const std::optional<text_style> style = text_style::from_name(name);
        ASSERT_TRUE(style.has_value()) << name;
        EXPECT_EQ(style->zero_digit, U'0');
        EXPECT_EQ(style->minus_sign, "-");
        EXPECT_EQ(style->minus_beside_currency, intfloat::minus_place::before_currency);
    }
}
#endif

}  // namespace
