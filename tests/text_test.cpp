// Text conversions: what is read and written, the errors and their ptr, the
// bounds of the buffer, and the round trip over every canonical value.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "fields.h"
#include "intfloat.h"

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
    const int longest = make_value(max_integer, 255);
    const int shortest = 0;
    for (const auto& [value, text] : {std::pair{longest, "16777217.55"}, {shortest, "0.00"}}) {
        const auto length = static_cast<std::ptrdiff_t>(std::strlen(text));
        for (std::ptrdiff_t size = 0; size < length; ++size) {
            SCOPED_TRACE(size);
            std::array<char, intfloat_max_chars + 1> buffer{};
            buffer.fill('#');
            char* last = buffer.data() + size;
            const auto [end, ec] = intfloat_to_chars(buffer.data(), last, value);
            EXPECT_EQ(ec, std::errc::value_too_large);
            EXPECT_EQ(end, last);
            EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == '#'; }));
        }
        // Exactly the text's length fits, and nothing past it is touched.
        std::array<char, intfloat_max_chars + 1> buffer{};
        buffer.fill('#');
        const auto [end, ec] = intfloat_to_chars(buffer.data(), buffer.data() + length, value);
        EXPECT_EQ(ec, std::errc{});
        EXPECT_EQ(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())),
                  text);
        EXPECT_TRUE(
            std::all_of(end, buffer.data() + buffer.size(), [](char c) { return c == '#'; }));
    }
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
        {"16777216", std::errc::result_out_of_range, 8},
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

// Unoptimised builds (debug, sanitizers) check every 101st hundredth: a
// prime stride, so every fraction and every length of the whole still turns up.
#if defined(NDEBUG) && !defined(INTFLOAT_SHORT_TESTS)
constexpr std::uint32_t round_trip_stride = 1;
#else
constexpr std::uint32_t round_trip_stride = 101;
#endif

TEST(TextRoundTrip, EveryCanonicalValueReadsBackAsItself) {
    // The canonical values are exactly the hundredths counts 0 .. 2^24 * 100 - 1.
    constexpr std::uint32_t count = (std::uint32_t{max_integer} + 1) * 100;
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> mismatches{0};
    std::atomic<std::uint32_t> first_bad{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::uint64_t bad = 0;
            std::array<char, intfloat_max_chars> buffer{};
            char* const last = buffer.data() + buffer.size();
            for (std::uint32_t h = t * round_trip_stride; h < count;
                 h += threads * round_trip_stride) {
                const int word = make_value(static_cast<int>(h / 100), static_cast<int>(h % 100));
                const auto written = intfloat_to_chars(buffer.data(), last, word);
                int read = ~word;
                const auto parsed = intfloat_from_chars(buffer.data(), written.ptr, read);
                if (written.ec != std::errc{} || parsed.ec != std::errc{} ||
                    parsed.ptr != written.ptr || read != word) {
                    if (bad++ == 0) {
                        first_bad = h;
                    }
                }
            }
            mismatches += bad;
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(mismatches, 0U) << "e.g. hundredths count " << first_bad;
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
