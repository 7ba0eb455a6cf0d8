// SPDX-License-Identifier: BSL-1.0
// std::formatter for the library's types: every row of format_cases.h, the
// format strings std::format checks at compile time, and output iterators
// other than a string's. Built where <format> is usable, which GoogleTest's
// build may not be: it reports mismatches itself and exits with 1.

#include <array>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <format>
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

// Runs the checks as a plain program, with expect_eq and a shared failure count in place of a test
// framework. The callable here formats with a string known only at run time and gives an empty
// optional when std::format_error is thrown, which test::format_row's result is then compared
// with. main calls the three check functions in turn and only afterwards reads the count, which
// decides the exit status.
struct std_format {
    template <typename T>
    std::optional<std::string> operator()(const std::locale& locale, const char* format,
                                          const T& number) const {
        try {
            // vformat parses at run time, so a bad format throws here instead of stopping the
            // build. make_format_args only refers to its arguments, and number outlives the call.
            return std::vformat(locale, format, std::make_format_args(number));
        } catch (const std::format_error&) {
            return std::nullopt;
        }
    }
};

int failures = 0;

void expect_eq(const std::optional<std::string>& actual, const std::optional<std::string>& expected,
               std::string_view what) {
    // Two empty optionals are equal, so a refusal that was expected passes; a text against a
    // refusal counts as a failure either way round.
    if (actual != expected) {
        ++failures;
        // A string_view need not end in a null character, so its length goes along as the
        // precision, which printf takes as an int.
        std::printf("FAILED %.*s: got \"%s\", expected \"%s\"\n", static_cast<int>(what.size()),
                    what.data(), actual ? actual->c_str() : "(format error)",
                    expected ? expected->c_str() : "(format error)");
    }
}

void formats_every_row_of_the_table() {
    for (const test::format_case& c : test::format_cases) {
        expect_eq(test::format_row(c, std_format{}), test::expected_of(c),
                  std::string(c.format) + " of " + c.number);
    }
}

void checks_format_strings_at_compile_time() {
    const intfloat::total sum = intfloat::total::from_hundredths(123456789);
    struct Case {
        std::string formatted;
        const char* expected;
    };
    const Case cases[] = {
        {std::format("{:>12,}", 1234.50_if), "    1,234.50"},
        {std::format("{:>16,}", sum), "    1,234,567.89"},
        {std::format("[{:*<8}]", 19.99_if), "[19.99***]"},
        {std::format("{:+_}", -1234.50_sif), "-1_234.50"},
        {std::format("{} {}", 0.375_rate, 2.00_if), "0.375 2.00"},
        {std::format(test::comma_point(), "{:L}", 1234567.89_if), "1.234.567,89"},
        {std::format(test::lakh(), "{:>14L}", sum), "  12,34,567.89"},
        // The longest text of a value: integer 16777215 with a stored
        // fraction of 255.
        {std::format("{:,}", intfloat::value::from_word(-1)), "16,777,217.55"},
        {std::format(test::lakh(), "{:*^16L}", intfloat::value::from_word(-1)), "*1,67,77,217.55*"},
    };
    for (const Case& c : cases) {
        // The expected text doubles as the label that a failure prints.
        expect_eq(c.formatted, c.expected, c.expected);
    }
}

void writes_through_any_output_iterator() {
    // format_to_n stops at its limit and counts the whole text.
    std::array<char, 8> buffer{};
    buffer.fill('#');
    const auto result = std::format_to_n(buffer.data(), 5, "{:*>14,}", 1234567.89_if);
    // Sizes are compared as text so that they can go through expect_eq too.
    expect_eq(std::to_string(result.size), "14", "format_to_n size");
    expect_eq(std::string(buffer.data(), buffer.size()), "**1,2###", "format_to_n text");
    std::string text;
    std::format_to(std::back_inserter(text), "{:^9}|{: }", 1.50_if, -0.01_sif);
    expect_eq(text, "  1.50   |-0.01", "format_to");
    expect_eq(std::to_string(std::formatted_size("{:_}", 12345678.90_if)), "13", "formatted_size");
}

}  // namespace

int main() {
    // An exception other than the format errors caught in std_format ends the run here, skipping
    // the remaining checks and the summary.
    try {
        formats_every_row_of_the_table();
        checks_format_strings_at_compile_time();
        writes_through_any_output_iterator();
    } catch (const std::exception& e) {
        std::printf("FAILED: %s\n", e.what());
        return 1;
    }
    // The rows are those of the table alone, while the failures come from all three functions.
    std::printf("%s: %d rows, %d failures\n", failures == 0 ? "ok" : "FAILED",
                static_cast<int>(std::size(test::format_cases)), failures);
    // The count itself is not returned: where an exit status keeps only 8 bits, 256 failures would
    // read as 0.
    return failures == 0 ? 0 : 1;
}
