// SPDX-License-Identifier: BSL-1.0
// fmt::formatter for the library's types: every row of format_cases.h, the
// format strings fmt checks at compile time, and output iterators other
// than fmt's own buffer.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <locale>
#include <optional>
#include <string>
#include <string_view>

#include "format_cases.h"
#include "intfloat/format.h"
#include "punctuation.h"

namespace {

using namespace intfloat::literals;

// Checks the text fmt produces for the library's numbers. The callable here takes a format string
// known only at run time and turns a refusal into an empty optional, so the table test can compare
// refusals and texts alike through test::format_row. The other two tests pass literal format
// strings straight to fmt, so a refused one stops the build instead of failing a test.
struct fmt_format {
    template <typename T>
    std::optional<std::string> operator()(const std::locale& locale, const char* format,
                                          const T& number) const {
        try {
            // A format held in a const char* can't go through the compile-time check; fmt::runtime
            // defers parsing to this call, where a bad one throws.
            return fmt::format(locale, fmt::runtime(format), number);
        } catch (const fmt::format_error&) {
            return std::nullopt;
        }
    }
};

TEST(FmtFormatter, FormatsEveryRowOfTheTable) {
    for (const test::format_case& c : test::format_cases) {
        SCOPED_TRACE(c.number);
        SCOPED_TRACE(c.format);
        EXPECT_EQ(test::format_row(c, fmt_format{}), test::expected_of(c));
    }
}

TEST(FmtFormatter, ChecksFormatStringsAtCompileTime) {
    const intfloat::total sum = intfloat::total::from_hundredths(123456789);
    struct Case {
        std::string formatted;
        const char* expected;
    };
    const Case cases[] = {
        {fmt::format("{:>12,}", 1234.50_if), "    1,234.50"},
        {fmt::format("{:>16,}", sum), "    1,234,567.89"},
        {fmt::format("[{:*<8}]", 19.99_if), "[19.99***]"},
        {fmt::format("{:+_}", -1234.50_sif), "-1_234.50"},
        {fmt::format("{} {}", 0.375_rate, 2.00_if), "0.375 2.00"},
        {fmt::format(test::comma_point(), "{:L}", 1234567.89_if), "1.234.567,89"},
        {fmt::format(test::lakh(), "{:>14L}", sum), "  12,34,567.89"},
        // The longest text of a value: integer 16777215 with a stored
        // fraction of 255.
        {fmt::format("{:,}", intfloat::value::from_word(-1)), "16,777,217.55"},
        {fmt::format(test::lakh(), "{:*^16L}", intfloat::value::from_word(-1)), "*1,67,77,217.55*"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.formatted, c.expected);
    }
}

TEST(FmtFormatter, WritesThroughAnyOutputIterator) {
    // format_to_n stops at its limit and counts the whole text.
    std::array<char, 8> buffer{};
    buffer.fill('#');
    // The grouped number has 12 characters, so width 14 puts two '*' before it. The limit of 5
    // keeps "**1,2", and the three '#' left show that nothing was written past it.
    const auto result = fmt::format_to_n(buffer.data(), 5, "{:*>14,}", 1234567.89_if);
    EXPECT_EQ(result.size, std::size_t{14});
    EXPECT_EQ(std::string_view(buffer.data(), buffer.size()), "**1,2###");
    // Centring 4 characters in 9 leaves 5 to fill: two go before the text and the odd one after
    // it.
    std::string text;
    fmt::format_to(std::back_inserter(text), "{:^9}|{: }", 1.50_if, -0.01_sif);
    EXPECT_EQ(text, "  1.50   |-0.01");
    EXPECT_EQ(fmt::formatted_size("{:_}", 12345678.90_if), std::size_t{13});
}

}  // namespace
