// SPDX-License-Identifier: BSL-1.0
// Text conversions: what is read and written, the errors and their ptr, the
// bounds of the buffer, and the round trip over every canonical value.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fields.h"
#include "intfloat.h"
#include "round_trip.h"

namespace {

using test::Fields;
using test::fields_of;
using test::make_value;

constexpr int max_integer = 16777215;  // 2^24 - 1
constexpr int sentinel = 0x5A5A5A5A;

std::string to_text(int value) {
    std::array<char, intfloat_max_chars> buffer{};
    const auto [end, ec] = intfloat_to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    EXPECT_EQ(ec, std::errc{});
    return {buffer.data(), end};
}

TEST(IntfloatToChars, WritesTheMeaningWithTwoDigitsOfHundredths) {
    struct Case {
        Fields value;
        const char* text;
    };
    const Case cases[] = {
        {{100, 0}, "100.00"},
        {{33, 33}, "33.33"},
        {{2, 5}, "2.05"},
        {{0, 0}, "0.00"},
        {{0, 7}, "0.07"},
        {{9, 90}, "9.90"},
        {{10, 10}, "10.10"},
        {{1234, 56}, "1234.56"},
        {{9999999, 99}, "9999999.99"},
        {{10000000, 0}, "10000000.00"},
        {{max_integer, 99}, "16777215.99"},
        // A stored fraction above 99 counts as the hundredths it holds.
        {{1, 100}, "2.00"},
        {{1, 255}, "3.55"},
        {{99, 150}, "100.50"},
        {{max_integer, 255}, "16777217.55"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to_text(make_value(c.value.first, c.value.second)), c.text);
    }
}

TEST(IntfloatToChars, ShortBufferGivesValueTooLargeAndWritesNothing) {
    // Every length of the whole part, and stored fractions above 99 that
    // carry into a longer one.
    struct Case {
        Fields value;
        const char* text;
    };
    const Case cases[] = {
        {{max_integer, 255}, "16777217.55"},
        {{0, 0}, "0.00"},
        {{7, 5}, "7.05"},
        {{42, 0}, "42.00"},
        {{123, 45}, "123.45"},
        {{1234, 56}, "1234.56"},
        {{12345, 67}, "12345.67"},
        {{123456, 78}, "123456.78"},
        {{1234567, 89}, "1234567.89"},
        {{max_integer, 99}, "16777215.99"},
        {{9, 100}, "10.00"},
        {{9999999, 199}, "10000000.99"},
    };
    const auto untouched = [](char byte) { return byte == '#'; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int value = make_value(c.value.first, c.value.second);
        const auto length = static_cast<std::ptrdiff_t>(std::strlen(c.text));
        for (std::ptrdiff_t size = 0; size < length; ++size) {
            SCOPED_TRACE(size);
            std::array<char, intfloat_max_chars + 1> buffer{};
            buffer.fill('#');
            char* last = buffer.data() + size;
            const auto [end, ec] = intfloat_to_chars(buffer.data(), last, value);
            EXPECT_EQ(ec, std::errc::value_too_large);
            EXPECT_EQ(end, last);
            EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), untouched));
        }
        // Exactly the text's length fits, and so does a roomy buffer; in
        // both nothing past the text is touched.
        for (const std::ptrdiff_t size : {length, std::ptrdiff_t{intfloat_max_chars + 1}}) {
            std::array<char, intfloat_max_chars + 1> buffer{};
            buffer.fill('#');
            const auto [end, ec] = intfloat_to_chars(buffer.data(), buffer.data() + size, value);
            EXPECT_EQ(ec, std::errc{});
            EXPECT_EQ(
                std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())),
                c.text);
            EXPECT_TRUE(std::all_of(end, buffer.data() + buffer.size(), untouched));
        }
    }
}

// What reading [first, first + size) gives. It is read twice: in place,
// where the bytes behind the range stay readable, and as a heap copy of
// exactly its size, where AddressSanitizer sees a read past it; the two
// readings must agree.
struct Reading {
    std::ptrdiff_t consumed;
    std::errc ec;
    int value;  // sentinel unless written
};

Reading read_both_ways(const char* first, std::size_t size) {
    int in_place = sentinel;
    const auto direct = intfloat_from_chars(first, first + size, in_place);
    const std::vector<char> copy(first, first + size);
    int copied = sentinel;
    const auto from_copy = intfloat_from_chars(copy.data(), copy.data() + size, copied);
    EXPECT_EQ(direct.ptr - first, from_copy.ptr - copy.data());
    EXPECT_EQ(direct.ec, from_copy.ec);
    EXPECT_EQ(in_place, copied);
    return {direct.ptr - first, direct.ec, in_place};
}

TEST(IntfloatFromChars, ReadsDigitsAndAnOptionalFraction) {
    struct Case {
        std::string_view text;
        std::ptrdiff_t consumed;
        Fields expected;
    };
    const Case cases[] = {
        {"12.34", 5, {12, 34}},
        {"12.3", 4, {12, 30}},
        {"12", 2, {12, 0}},
        {"0", 1, {0, 0}},
        {"0.05", 4, {0, 5}},
        {"007.50", 6, {7, 50}},
        {"1.500", 5, {1, 50}},
        {"2.05000000000", 13, {2, 5}},
        {"16777215.99", 11, {max_integer, 99}},
        {"0000000000000016777215", 22, {max_integer, 0}},
        // The match ends where the grammar does; what follows is left.
        {"7.", 1, {7, 0}},
        {"7.x", 1, {7, 0}},
        {"7..5", 1, {7, 0}},
        {"12.34.56", 5, {12, 34}},
        {"3 apples", 1, {3, 0}},
        {"5e3", 1, {5, 0}},
        {"1,000", 1, {1, 0}},
        {"0x10", 1, {0, 0}},
        // The bytes just outside '0'..'9', and bytes of 0x80 and above, end
        // a number wherever they stand.
        {"12:30", 2, {12, 0}},
        {"12/30", 2, {12, 0}},
        {"25\xB0"
         "C",
         2,
         {25, 0}},
        {"12./5", 2, {12, 0}},
        {"12.:5", 2, {12, 0}},
        {"12.3:", 4, {12, 30}},
        {"12.34/", 5, {12, 34}},
        {"1.2\xB0", 3, {1, 20}},
        {"12.34\xB9"
         "98765",
         5,
         {12, 34}},
        {"1234567\xB8.25,98765", 7, {1234567, 0}},
        {"12.3\xB4,98765", 4, {12, 30}},
        // A point among the first bytes does not make a number of what
        // stands before it.
        {"1x.25,98765", 1, {1, 0}},
        {"12.x5,98765", 2, {12, 0}},
        {"00000001.50,98765", 11, {1, 50}},
        // Eight digits and no point among them: bytes a little off '.' in
        // its place end the number.
        {"12345678/25,98765", 8, {12345678, 0}},
        {"12345678,25,98765", 8, {12345678, 0}},
        {"12345678\xAE"
         "25,98765",
         8,
         {12345678, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int value = sentinel;
        const auto [end, ec] =
            intfloat_from_chars(c.text.data(), c.text.data() + c.text.size(), value);
        EXPECT_EQ(ec, std::errc{});
        EXPECT_EQ(end - c.text.data(), c.consumed);
        EXPECT_EQ(fields_of(value), c.expected);
    }
}

TEST(IntfloatFromChars, RefusesWhatItCannotReadExactlyAndLeavesValueUntouched) {
    struct Case {
        std::string_view text;
        std::errc ec;
        std::ptrdiff_t ptr_offset;
    };
    const Case cases[] = {
        {"", std::errc::invalid_argument, 0},
        {"-1", std::errc::invalid_argument, 0},
        {"+1", std::errc::invalid_argument, 0},
        {" 1", std::errc::invalid_argument, 0},
        {".5", std::errc::invalid_argument, 0},
        {"x1", std::errc::invalid_argument, 0},
        {"x1.25,98765", std::errc::invalid_argument, 0},
        {"-1.25,98765", std::errc::invalid_argument, 0},
        {".25,98765", std::errc::invalid_argument, 0},
        {"x1.25", std::errc::invalid_argument, 0},
        // An empty range in place over a digit.
        {std::string_view("5").substr(0, 0), std::errc::invalid_argument, 0},
        {"16777216", std::errc::result_out_of_range, 8},
        {"167772150", std::errc::result_out_of_range, 9},
        {"4294967296", std::errc::result_out_of_range, 10},
        {"18446744073709551617", std::errc::result_out_of_range, 20},
        {"16777216.00,98765", std::errc::result_out_of_range, 11},
        {"1.2340", std::errc::result_out_of_range, 6},
        {"16777216.000", std::errc::result_out_of_range, 12},
        {"16777216.00 left", std::errc::result_out_of_range, 11},
        {"99999999999999999999999999.5", std::errc::result_out_of_range, 28},
        {"1.234", std::errc::result_out_of_range, 5},
        {"1.0001", std::errc::result_out_of_range, 6},
        {"0.009x", std::errc::result_out_of_range, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int value = sentinel;
        const auto [end, ec] =
            intfloat_from_chars(c.text.data(), c.text.data() + c.text.size(), value);
        EXPECT_EQ(ec, c.ec);
        EXPECT_EQ(end - c.text.data(), c.ptr_offset);
        EXPECT_EQ(value, sentinel);
    }
}

TEST(IntfloatFromChars, NeverReadsPastLast) {
    // Each prefix of the text is read twice: in place, where more digits
    // stand right behind last, so a read past it would change the result;
    // and as a heap copy of exactly its size, where AddressSanitizer sees it.
    const std::string_view text = "12.3456";
    for (std::size_t size = 1; size <= text.size(); ++size) {
        SCOPED_TRACE(size);
        const std::vector<char> copy(text.begin(),
                                     text.begin() + static_cast<std::ptrdiff_t>(size));
        for (const char* first : {text.data(), copy.data()}) {
            int value = sentinel;
            const auto [end, ec] = intfloat_from_chars(first, first + size, value);
            // "12." reads 12 and leaves the point; from "12.345" on, the third
            // fraction digit is not zero.
            const auto consumed = static_cast<std::ptrdiff_t>(size == 3 ? 2 : size);
            EXPECT_EQ(end - first, consumed);
            EXPECT_EQ(ec, size <= 5 ? std::errc{} : std::errc::result_out_of_range);
        }
    }
}

TEST(IntfloatFromChars, ReadsEveryPrefixOfDigitsWithoutLookingPastIt) {
    // In place, the digits right behind last would change the number.
    const std::string_view digits = "123456789";
    int expected = 0;
    for (std::size_t size = 0; size <= digits.size(); ++size) {
        SCOPED_TRACE(size);
        const Reading got = read_both_ways(digits.data(), size);
        if (size == 0) {
            EXPECT_EQ(got.ec, std::errc::invalid_argument);
            EXPECT_EQ(got.consumed, 0);
        } else if (size <= 8) {
            expected = expected * 10 + static_cast<int>(size);
            EXPECT_EQ(got.ec, std::errc{});
            EXPECT_EQ(got.consumed, static_cast<std::ptrdiff_t>(size));
            EXPECT_EQ(fields_of(got.value), Fields(expected, 0));
        } else {
            EXPECT_EQ(got.ec, std::errc::result_out_of_range);
            EXPECT_EQ(got.consumed, 9);
        }
        if (got.ec != std::errc{}) {
            EXPECT_EQ(got.value, sentinel);
        }
    }
}

TEST(IntfloatFromChars, ReadsEveryLengthInEveryShapeNearAPointAndTwoDigits) {
    // Whole parts of every length, one digit too many, and the limits.
    struct Whole {
        std::string digits;
        int value;  // -1: above the largest whole number
    };
    std::vector<Whole> wholes;
    const std::string all_digits = "123456789";
    for (std::size_t length = 1; length <= all_digits.size(); ++length) {
        const std::string digits = all_digits.substr(0, length);
        wholes.push_back({digits, length <= 8 ? std::stoi(digits) : -1});
    }
    wholes.push_back({"16777215", max_integer});
    wholes.push_back({"16777216", -1});
    wholes.push_back({"00000000", 0});
    wholes.push_back({"000000001", 1});

    // What follows the whole part: the point and two digits, and each of its
    // neighbours.
    struct Shape {
        std::string_view text;
        std::ptrdiff_t consumed;
        std::errc ec;
        int fraction;
    };
    const Shape shapes[] = {
        {".25", 3, std::errc{}, 25},
        {".2", 2, std::errc{}, 20},
        {".250", 4, std::errc{}, 25},
        {".253", 4, std::errc::result_out_of_range, 0},
        {".2534", 5, std::errc::result_out_of_range, 0},
        {".", 0, std::errc{}, 0},
        {"", 0, std::errc{}, 0},
    };
    // The range ends at the number, or runs on by one byte or into a CSV line.
    const std::string_view run_ons[] = {"", ",", ",98765"};

    for (const Whole& whole : wholes) {
        for (const Shape& shape : shapes) {
            for (const std::string_view run_on : run_ons) {
                const std::string text =
                    whole.digits + std::string(shape.text) + std::string(run_on);
                SCOPED_TRACE(text);
                const Reading got = read_both_ways(text.data(), text.size());
                EXPECT_EQ(got.consumed,
                          static_cast<std::ptrdiff_t>(whole.digits.size()) + shape.consumed);
                if (whole.value < 0 || shape.ec != std::errc{}) {
                    EXPECT_EQ(got.ec, std::errc::result_out_of_range);
                    EXPECT_EQ(got.value, sentinel);
                } else {
                    EXPECT_EQ(got.ec, std::errc{});
                    EXPECT_EQ(fields_of(got.value), Fields(whole.value, shape.fraction));
                }
            }
        }
    }
}

TEST(TextRoundTrip, EveryCanonicalValueReadsBackAsItself) {
    // The canonical values are exactly the hundredths counts 0 .. 2^24 * 100 - 1.
    constexpr long long count = (static_cast<long long>(max_integer) + 1) * 100;
    const RoundTrip result =
        round_trip_over(0, count - 1, [](long long count_of, char* first, char* last) {
            const auto h = static_cast<std::uint32_t>(count_of);
            const int word = make_value(static_cast<int>(h / 100), static_cast<int>(h % 100));
            const auto written = intfloat_to_chars(first, last, word);
            int read = ~word;
            const auto parsed = intfloat_from_chars(first, written.ptr, read);
            return written.ec == std::errc{} && parsed.ec == std::errc{} &&
                   parsed.ptr == written.ptr && read == word;
        });
    EXPECT_EQ(result.mismatches, 0U) << "e.g. hundredths count " << result.first_bad;
}

TEST(TextRoundTrip, StoredFractionsAbove99ReadBackAsTheCanonicalValue) {
    const int integers[] = {0, 1, 9, 99, 9999999, 16777213, 16777214, max_integer};
    for (int integer : integers) {
        for (int fraction = 100; fraction <= 255; ++fraction) {
            const int word = make_value(integer, fraction);
            const std::string text = to_text(word);
            SCOPED_TRACE(text);
            const long long hundredths = integer * 100LL + fraction;
            int read = sentinel;
            const auto [end, ec] =
                intfloat_from_chars(text.data(), text.data() + text.size(), read);
            EXPECT_EQ(end, text.data() + text.size());
            if (hundredths <= max_integer * 100LL + 99) {
                EXPECT_EQ(ec, std::errc{});
                EXPECT_EQ(fields_of(read), Fields(static_cast<int>(hundredths / 100),
                                                  static_cast<int>(hundredths % 100)));
            } else {
                EXPECT_EQ(ec, std::errc::result_out_of_range);
                EXPECT_EQ(read, sentinel);
            }
        }
    }
}

}  // namespace
