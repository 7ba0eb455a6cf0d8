// SPDX-License-Identifier: BSL-1.0
// The stream operators of value, signed_value, total and rate under locales of the
// test's own: << groups and takes the decimal point as for a double in fixed
// notation, >> takes the decimal point and separators placed as the grouping
// says, and refuses misplaced ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <ios>
#include <iterator>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "format_cases.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "punctuation.h"

namespace {

using test::number_locale;
using test::number_type;

namespace rows = test::rows;

struct insert_case {
    number_type type;
    const char* number;
    number_locale locale;
    std::ios_base::fmtflags flags;  // adjustfield and showpos
    std::streamsize width;
    char fill;
    const char* expected;
    // Whether a double of the same amount, written in fixed notation with
    // two decimals under the same locale and flags, gives the same text.
    bool as_double;
};

constexpr std::ios_base::fmtflags right = std::ios_base::right;
constexpr std::ios_base::fmtflags left = std::ios_base::left;
constexpr std::ios_base::fmtflags internal = std::ios_base::internal;
constexpr std::ios_base::fmtflags showpos = std::ios_base::showpos;

// clang-format off
constexpr insert_case insert_cases[] = {
    // The classic locale writes the text of to_chars.
    {rows::V, "1234567.89", rows::C, right, 0, ' ', "1234567.89", true},
    {rows::S, "-1234567.89", rows::C, right, 0, ' ', "-1234567.89", true},
    {rows::T, "-92233720368547758.08", rows::C, right, 0, ' ', "-92233720368547758.08", false},
    {rows::S, "-12.50", rows::C, internal, 9, '*', "-***12.50", true},
    // The locale's decimal point and grouping, at several lengths.
    {rows::V, "0.05", rows::P, right, 0, ' ', "0,05", true},
    {rows::V, "123.00", rows::P, right, 0, ' ', "123,00", true},
    {rows::V, "1234.00", rows::P, right, 0, ' ', "1.234,00", true},
    {rows::V, "1234567.89", rows::P, right, 0, ' ', "1.234.567,89", true},
    {rows::V, "16777215.99", rows::P, right, 0, ' ', "16.777.215,99", true},
    {rows::V, "123456.78", rows::K, right, 0, ' ', "1,23,456.78", true},
    {rows::V, "12345678.90", rows::K, right, 0, ' ', "1,23,45,678.90", true},
    {rows::S, "-1234567.89", rows::P, right, 0, ' ', "-1.234.567,89", true},
    {rows::S, "-8388608.00", rows::K, right, 0, ' ', "-83,88,608.00", true},
    {rows::T, "-92233720368547758.08", rows::K, right, 0, ' ', "-92,23,37,20,36,85,47,758.08", false},
    {rows::T, "123456789.01", rows::P, right, 0, ' ', "123.456.789,01", true},
    // Width, fill and adjustment count the separators; internal puts the
    // fill after the sign.
    {rows::V, "1234567.89", rows::P, right, 15, '*', "***1.234.567,89", true},
    {rows::V, "1234567.89", rows::P, left, 15, '*', "1.234.567,89***", true},
    {rows::V, "1234567.89", rows::P, internal, 15, '*', "***1.234.567,89", true},
    {rows::V, "1234567.89", rows::K, right, 5, '*', "12,34,567.89", true},
    {rows::S, "-1234567.89", rows::P, internal, 15, '*', "-**1.234.567,89", true},
    {rows::S, "-1234567.89", rows::P, left, 15, '*', "-1.234.567,89**", true},
    {rows::S, "-1234567.89", rows::K, right, 15, ' ', "  -12,34,567.89", true},
    {rows::T, "-5.00", rows::P, internal, 8, '0', "-0005,00", true},
    {rows::T, "-1234.50", rows::K, internal, 10, '_', "-_1,234.50", true},
    // showpos: a '+' before an amount above zero.
    {rows::S, "1234.50", rows::P, right | showpos, 0, ' ', "+1.234,50", true},
    {rows::S, "1234.50", rows::P, internal | showpos, 12, '0', "+0001.234,50", true},
    // At zero too, as for an int and a double.
    {rows::S, "0.00", rows::P, right | showpos, 0, ' ', "+0,00", true},
    {rows::T, "0.00", rows::C, internal | showpos, 6, '0', "+00.00", true},
    {rows::S, "-0.01", rows::C, right | showpos, 0, ' ', "-0.01", true},
    {rows::T, "92233720368547758.07", rows::P, right | showpos, 0, ' ', "+92.233.720.368.547.758,07", false},
    {rows::T, "1234.50", rows::K, left | showpos, 11, '*', "+1,234.50**", true},
    {rows::V, "1234.50", rows::P, right | showpos, 0, ' ', "1.234,50", false},
    // Adjustment flags set together are neither left nor internal: the fill
    // goes before the text, as for a double.
    {rows::S, "-12.50", rows::C, left | internal, 9, '*', "***-12.50", true},
    {rows::T, "-1234.50", rows::P, left | internal, 12, '*', "***-1.234,50", true},
    {rows::S, "-12.50", rows::C, left | right, 9, '*', "***-12.50", true},
    {rows::V, "12.50", rows::K, left | internal | right, 8, '*', "***12.50", true},
    {rows::S, "12.50", rows::C, internal | right | showpos, 9, '*', "***+12.50", true},
    // Every grouping, with the longest value and the longest total: groups
    // of 3, 3 then 2, and 1; none for a first size of 0 or CHAR_MAX; and a
    // separator that is the decimal point too, written as for a double.
    {rows::T, "-92233720368547758.08", rows::P, right, 0, ' ', "-92.233.720.368.547.758,08", false},
    {rows::V, "16777215.99", rows::K, right, 0, ' ', "1,67,77,215.99", true},
    {rows::V, "16777215.99", rows::O, right, 0, ' ', "1,6,7,7,7,2,1,5.99", true},
    {rows::T, "-92233720368547758.08", rows::O, right, 0, ' ', "-9,2,2,3,3,7,2,0,3,6,8,5,4,7,7,5,8.08", false},
    {rows::S, "-8388608.00", rows::O, internal, 18, '*', "-*8,3,8,8,6,0,8.00", true},
    {rows::T, "92233720368547758.07", rows::O, left | showpos, 38, '*', "+9,2,2,3,3,7,2,0,3,6,8,5,4,7,7,5,8.07*", false},
    {rows::V, "16777215.99", rows::Z, right, 0, ' ', "16777215.99", true},
    {rows::T, "-92233720368547758.08", rows::Z, right, 0, ' ', "-92233720368547758.08", false},
    {rows::V, "16777215.99", rows::X, right, 0, ' ', "16777215.99", true},
    {rows::T, "-92233720368547758.08", rows::X, internal, 22, '*', "-*92233720368547758.08", false},
    {rows::V, "999.99", rows::D, right, 0, ' ', "999.99", true},
    {rows::V, "16777215.99", rows::D, right, 0, ' ', "16.777.215.99", true},
    {rows::T, "-92233720368547758.08", rows::D, right, 0, ' ', "-92.233.720.368.547.758.08", false},
    // A rate: its shortest text, grouped, padded; no sign, as a value has none.
    {rows::R, "0.375", rows::C, right, 0, ' ', "0.375", false},
    {rows::R, "1234.0842", rows::P, right, 12, '*', "**1.234,0842", false},
    {rows::R, "2147483647.999999999", rows::K, left, 0, ' ', "2,14,74,83,647.999999999", false},
    {rows::R, "19", rows::P, right | showpos, 0, ' ', "19", false},
};
// clang-format on

template <typename T>
std::string inserted(const insert_case& c) {
    std::ostringstream out;
    out.imbue(test::locale_of(c.locale));
    out.flags(c.flags);
    out.width(c.width);
    out.fill(c.fill);
    out << test::number_of<T>({c.type, c.number, "", c.locale, nullptr});
    // The width applies to one output only.
    EXPECT_EQ(out.width(), 0);
    return out.str();
}

std::string inserted(const insert_case& c) {
    switch (c.type) {
        case number_type::signed_value:
            return inserted<intfloat::signed_value>(c);
        case number_type::total:
            return inserted<intfloat::total>(c);
        case number_type::rate:
            return inserted<intfloat::rate>(c);
        case number_type::value:
            break;
    }
    return inserted<intfloat::value>(c);
}

std::string inserted_as_double(const insert_case& c) {
    std::ostringstream out;
    out.imbue(test::locale_of(c.locale));
    out.flags(c.flags | std::ios_base::fixed);
    out.precision(2);
    out.width(c.width);
    out.fill(c.fill);
    out << std::strtod(c.number, nullptr);
    return out.str();
}

TEST(LocaleStreams, InsertGroupedWithTheLocalesDecimalPoint) {
    for (const insert_case& c : insert_cases) {
        SCOPED_TRACE(c.number);
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(inserted(c), c.expected);
        if (c.as_double) {
            EXPECT_EQ(inserted_as_double(c), c.expected);
        }
    }
}

struct extract_case {
    number_type type;
    number_locale locale;
    const char* input;
    const char* expected;  // nullptr: failbit, and the number untouched
    const char* rest;      // what is left in the stream, where checked
};

// clang-format off
const extract_case extract_cases[] = {
    // The locale's decimal point, with or without separators.
    {rows::V, rows::P, "1.234,50", "1234.50", ""},
    {rows::V, rows::P, "1234,50", "1234.50", ""},
    {rows::V, rows::P, "12,5 x", "12.50", " x"},
    {rows::V, rows::P, "1.234.567,89;", "1234567.89", ";"},
    {rows::V, rows::P, "1.234", "1234.00", ""},
    {rows::V, rows::P, "1.234,", "1234.00", ","},
    {rows::V, rows::P, "0.000.001,00", "1.00", ""},
    {rows::V, rows::P, "16.777.215,99", "16777215.99", ""},
    {rows::V, rows::K, "1,23,45,678.90", "12345678.90", ""},
    {rows::V, rows::K, "1,234.00", "1234.00", ""},
    {rows::V, rows::K, "1234567.00", "1234567.00", ""},
    {rows::V, rows::K, "12,34,567", "1234567.00", ""},
    // The classic locale groups nothing: a ',' ends the number.
    {rows::V, rows::C, "1,234.50", "1.00", ",234.50"},
    {rows::V, rows::C, "1234.50", "1234.50", ""},
    // Misplaced separators.
    {rows::V, rows::P, "12.34,50", nullptr, nullptr},
    {rows::V, rows::P, "1.2345,50", nullptr, nullptr},
    {rows::V, rows::P, "1234.567,00", nullptr, nullptr},
    {rows::V, rows::P, "1.234.50", nullptr, nullptr},
    {rows::V, rows::P, "12.5", nullptr, nullptr},
    {rows::V, rows::P, "1..234", nullptr, nullptr},
    {rows::V, rows::P, "1.", nullptr, nullptr},
    {rows::V, rows::P, "1.234.", nullptr, nullptr},
    {rows::V, rows::K, "12,345,678.90", nullptr, nullptr},
    {rows::V, rows::K, "1,2345.00", nullptr, nullptr},
    {rows::V, rows::K, "123,45.00", nullptr, nullptr},
    // No number, or one out of range.
    {rows::V, rows::P, ".234", nullptr, nullptr},
    {rows::V, rows::P, "16.777.216,00", nullptr, nullptr},
    {rows::V, rows::P, "1,234", nullptr, nullptr},
    // The signed types: the sign, then the same rules.
    {rows::S, rows::P, "-1.234,50", "-1234.50", ""},
    {rows::S, rows::K, "-83,88,608.00", "-8388608.00", ""},
    {rows::S, rows::P, "-12.34,50", nullptr, nullptr},
    {rows::S, rows::P, "-8.388.608,01", nullptr, nullptr},
    {rows::T, rows::K, "-92,23,37,20,36,85,47,758.08", "-92233720368547758.08", ""},
    {rows::T, rows::P, "92.233.720.368.547.758,07", "92233720368547758.07", ""},
    {rows::T, rows::P, "92.233.720.368.547.758,08", nullptr, nullptr},
    {rows::T, rows::P, "1.23.456,00", nullptr, nullptr},
    {rows::T, rows::K, "-1,23,456.789", nullptr, nullptr},
    // One digit a group.
    {rows::V, rows::O, "1,6,7,7,7,2,1,5.99", "16777215.99", ""},
    {rows::V, rows::O, "1,2,3,4 x", "1234.00", " x"},
    {rows::V, rows::O, "1234.50", "1234.50", ""},
    {rows::T, rows::O, "-9,2,2,3,3,7,2,0,3,6,8,5,4,7,7,5,8.08", "-92233720368547758.08", ""},
    {rows::V, rows::O, "12,3,4.50", nullptr, nullptr},
    {rows::V, rows::O, "1,2,34.50", nullptr, nullptr},
    {rows::V, rows::O, "1,,2", nullptr, nullptr},
    // A first size of 0 or CHAR_MAX groups nothing: a ',' ends the number,
    // as in the classic locale.
    {rows::V, rows::Z, "1,234", "1.00", ",234"},
    {rows::V, rows::Z, "1234.50", "1234.50", ""},
    {rows::S, rows::Z, "-1,234.50", "-1.00", ",234.50"},
    {rows::V, rows::X, "1,234", "1.00", ",234"},
    {rows::T, rows::X, "-92233720368547758.08", "-92233720368547758.08", ""},
    // A separator that is the decimal point too is read as the point only:
    // "1.000" is one, and grouped text is no number.
    {rows::V, rows::D, "1234.50", "1234.50", ""},
    {rows::V, rows::D, "1.000", "1.00", ""},
    {rows::V, rows::D, "1.50.7", "1.50", ".7"},
    {rows::T, rows::D, "-92233720368547758.08", "-92233720368547758.08", ""},
    {rows::V, rows::D, "1.234", nullptr, nullptr},
    {rows::V, rows::D, "16.777.215.99", nullptr, nullptr},
    // A rate: nine decimals, and only zeros after them.
    {rows::R, rows::P, "1.234,0842", "1234.0842", ""},
    {rows::R, rows::C, "0.375 kg", "0.375", " kg"},
    {rows::R, rows::C, "0.1234567890", "0.123456789", ""},
    {rows::R, rows::C, "2147483647.999999999", "2147483647.999999999", ""},
    {rows::R, rows::C, "0.1234567891", nullptr, nullptr},
    {rows::R, rows::C, "2147483648", nullptr, nullptr},
    {rows::R, rows::P, "1.2345,5", nullptr, nullptr},
    {rows::R, rows::C, "-1", nullptr, nullptr},
};
// clang-format on

// A number of type T that no row reads, to see that a failed read leaves it.
template <typename T>
T untouched() {
    return test::number_of<T>({number_type::value, "77.77", "", number_locale::classic, nullptr});
}

template <typename T>
void expect_extracted(const extract_case& c) {
    std::istringstream in(c.input);
    in.imbue(test::locale_of(c.locale));
    T number = untouched<T>();
    in >> number;
    if (c.expected == nullptr) {
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(number, untouched<T>());
        return;
    }
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(number, test::number_of<T>({c.type, c.expected, "", c.locale, nullptr}));
    EXPECT_EQ(in.eof(), *c.rest == '\0');
    in.clear();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.rest);
}

TEST(LocaleStreams, ExtractTheLocalesPointAndWellPlacedSeparators) {
    for (const extract_case& c : extract_cases) {
        SCOPED_TRACE(c.input);
        switch (c.type) {
            case number_type::signed_value:
                expect_extracted<intfloat::signed_value>(c);
                break;
            case number_type::total:
                expect_extracted<intfloat::total>(c);
                break;
            case number_type::rate:
                expect_extracted<intfloat::rate>(c);
                break;
            case number_type::value:
                expect_extracted<intfloat::value>(c);
                break;
        }
    }
}

// Separators far more than any grouping's sizes from the decimal point, in
// a run of leading zeros: each is checked however many come after it.
TEST(LocaleStreams, CheckEverySeparatorOfALongRun) {
    constexpr int groups = 40;
    struct Case {
        number_locale locale;
        const char* group;  // each group but one
        const char* odd;    // the one at `odd_at`, counted from the left
        const char* last;   // the group before the point
        bool placed;
    };
    const Case cases[] = {
        {number_locale::comma_point, ".000", ".000", ".001,50", true},
        {number_locale::comma_point, ".000", ".0000", ".001,50", false},
        {number_locale::comma_point, ".000", ".00", ".001,50", false},
        {number_locale::comma_point, ".000", "..000", ".001,50", false},
        {number_locale::lakh, ",00", ",00", ",001.50", true},
        {number_locale::lakh, ",00", ",000", ",001.50", false},
        {number_locale::lakh, ",00", ",0", ",001.50", false},
    };
    for (const Case& c : cases) {
        for (const int odd_at : {0, 1, groups / 2, groups - 17, groups - 2}) {
            std::string input = "0";
            for (int i = 0; i < groups; ++i) {
                input += i == odd_at ? c.odd : c.group;
            }
            input += c.last;
            SCOPED_TRACE(input);
            std::istringstream in(input);
            in.imbue(test::locale_of(c.locale));
            intfloat::value v = untouched<intfloat::value>();
            in >> v;
            EXPECT_EQ(in.fail(), !c.placed);
            EXPECT_EQ(
                v, c.placed ? intfloat::value::from_hundredths(150) : untouched<intfloat::value>());
        }
    }
}

// Where a grouping puts separators among `digits` whole digits, as counts
// of the digits before each, from the left: every boundary, found by walking
// the group sizes from the decimal point.
std::vector<std::size_t> boundaries(const std::string& grouping, std::size_t digits) {
    std::vector<std::size_t> before;
    std::size_t from_point = 0;
    for (std::size_t group = 0; !grouping.empty();) {
        const char size = grouping[group];
        if (size <= 0 || size == CHAR_MAX) {
            break;
        }
        from_point += static_cast<std::size_t>(size);
        if (from_point >= digits) {
            break;
        }
        before.insert(before.begin(), digits - from_point);
        group = std::min(group + 1, grouping.size() - 1);
    }
    return before;
}

// Separators where every grouping puts them, and each way of misplacing
// one, in runs of up to 60 digits, against the rule std::num_get follows:
// no separator, or one at every boundary and nowhere else.
TEST(LocaleStreams, TakeSeparatorsExactlyWhereTheGroupingPutsThem) {
    const std::string groupings[] = {"\3",
                                     "\3\2",
                                     "\1",
                                     "\2\1",
                                     "\4\3\2",
                                     std::string("\3\0", 2),
                                     std::string("\2\1") + char{CHAR_MAX},
                                     "\5"};
    std::mt19937 random(20261224);
    for (const std::string& grouping : groupings) {
        const std::locale locale = test::punctuated('.', ',', grouping);
        for (int round = 0; round < 400; ++round) {
            const auto digits = std::uniform_int_distribution<std::size_t>(1, 60)(random);
            std::vector<std::size_t> before = boundaries(grouping, digits);
            const auto at = [&](std::size_t n) {
                return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
            };
            switch (round % 6) {
                case 0:  // where the grouping puts them
                    break;
                case 1:  // none
                    before.clear();
                    break;
                case 2:  // one missing
                    if (!before.empty()) {
                        before.erase(before.begin() +
                                     static_cast<std::ptrdiff_t>(at(before.size())));
                    }
                    break;
                case 3:  // one more, anywhere from before the first digit to after the last
                    before.push_back(at(digits + 1));
                    break;
                case 4:  // one a digit off
                    if (!before.empty()) {
                        std::size_t& moved = before[at(before.size())];
                        moved = round % 12 < 6 ? moved + 1 : moved - 1;
                    }
                    break;
                default:  // one twice
                    if (!before.empty()) {
                        before.push_back(before[at(before.size())]);
                    }
                    break;
            }
            std::sort(before.begin(), before.end());
            const bool placed = before.empty() || before == boundaries(grouping, digits);
            // Leading zeros, then a 7: the number is 7 whatever the length.
            std::string input;
            for (std::size_t i = 0, next = 0; i <= digits; ++i) {
                for (; next < before.size() && before[next] == i; ++next) {
                    input += ',';
                }
                if (i < digits) {
                    input += i + 1 == digits ? '7' : '0';
                }
            }
            SCOPED_TRACE(input);
            std::istringstream in(input + ".25");
            in.imbue(locale);
            intfloat::value v = untouched<intfloat::value>();
            in >> v;
            EXPECT_EQ(in.fail(), !placed);
            EXPECT_EQ(
                v, placed ? intfloat::value::from_hundredths(725) : untouched<intfloat::value>());
        }
    }
}

// What << writes under a locale, >> reads back as the same number.
template <typename T>
void expect_round_trip(const char* number) {
    const T written =
        test::number_of<T>({number_type::value, number, "", number_locale::classic, nullptr});
    for (const number_locale locale :
         {number_locale::classic, number_locale::comma_point, number_locale::lakh,
          number_locale::one_digit_groups, number_locale::zero_grouping,
          number_locale::char_max_grouping}) {
        std::stringstream text;
        text.imbue(test::locale_of(locale));
        text << written << ' ' << written;
        T first = untouched<T>();
        T second = untouched<T>();
        text >> first >> second;
        SCOPED_TRACE(text.str());
        EXPECT_FALSE(text.fail());
        EXPECT_EQ(first, written);
        EXPECT_EQ(second, written);
    }
}

TEST(LocaleStreams, ReadBackWhatTheyWrite) {
    for (const char* number :
         {"0.00", "0.07", "999.99", "1000.00", "123456.78", "1234567.89", "16777215.99"}) {
        SCOPED_TRACE(number);
        expect_round_trip<intfloat::value>(number);
    }
    for (const char* number : {"-0.01", "-1000.00", "-8388608.00", "8388607.99"}) {
        SCOPED_TRACE(number);
        expect_round_trip<intfloat::signed_value>(number);
    }
    for (const char* number : {"-92233720368547758.08", "92233720368547758.07", "-100000.00"}) {
        SCOPED_TRACE(number);
        expect_round_trip<intfloat::total>(number);
    }
}

}  // namespace
