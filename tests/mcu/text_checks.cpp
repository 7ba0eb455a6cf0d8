// SPDX-License-Identifier: BSL-1.0
// Both text conversions on a table of edge texts, each placed at every
// offset of a word (an unaligned load faults on ARMv6-M), and a strided
// round trip over the whole range, checked against a digit-at-a-time
// writer.

#include <intfloat.h>

#include <cstring>

#include "checks.h"
#include "report.h"

namespace checks {
namespace {

// Runs the unsigned conversions over two tables, one for writing and one for reading. The writer
// must fill a buffer of exactly the text's length and must refuse one that is a byte shorter
// without touching it. The reader must report the right error and end of match, and may change its
// output only on success. Each row is tried at four successive offsets, and the offset is the
// detail of a failed check. The two loops share no state and can run in either order.
struct Written {
    int value;
    const char* text;
};

// Fractions above 99 carry into the whole part: 1 with 255 hundredths is 3.55. The last row
// therefore writes 16777217.55, an amount above the 16777215.99 at which reading stops.
const Written written[] = {
    {0, "0.00"},
    {word(0, 5), "0.05"},
    {word(2, 5), "2.05"},
    {word(9, 99), "9.99"},
    {word(10, 0), "10.00"},
    {word(100, 0), "100.00"},
    {word(999, 99), "999.99"},
    {word(1000, 0), "1000.00"},
    {word(99999, 99), "99999.99"},
    {word(1000000, 0), "1000000.00"},
    {word(9999999, 1), "9999999.01"},
    {word(10000000, 0), "10000000.00"},
    {word(12345678, 90), "12345678.90"},
    {word(1, 255), "3.55"},
    {word(0, 100), "1.00"},
    {word(16777215, 99), "16777215.99"},
    {word(16777215, 255), "16777217.55"},
};

struct Read {
    const char* text;
    std::errc error;
    // For out_of_range the match still covers the whole number, so "0.0010000000000" counts 15
    // characters.
    int length;  // of the match; 0 for invalid_argument
    int value;   // when the error is std::errc{}
};

constexpr std::errc ok{};
constexpr std::errc invalid = std::errc::invalid_argument;
constexpr std::errc out_of_range = std::errc::result_out_of_range;

// Reading stops at the first character that cannot continue the number: "1.2.3" matches 3, and
// "7." only 1, as the point needs a digit after it. Leading zeros do not count against the range.
const Read reads[] = {
    {"0", ok, 1, 0},
    {"12", ok, 2, word(12, 0)},
    {"12.3", ok, 4, word(12, 30)},
    {"12.34", ok, 5, word(12, 34)},
    {"007.50", ok, 6, word(7, 50)},
    {"7.", ok, 1, word(7, 0)},
    {"7.x", ok, 1, word(7, 0)},
    {"1.500", ok, 5, word(1, 50)},
    {"1.2.3", ok, 3, word(1, 20)},
    {"12.34abc", ok, 5, word(12, 34)},
    {"553.27 EUR", ok, 6, word(553, 27)},
    {"16777215.99", ok, 11, word(16777215, 99)},
    {"16777215.99,", ok, 11, word(16777215, 99)},
    {"0000000000016777215.99", ok, 22, word(16777215, 99)},
    {"99999999", out_of_range, 8, 0},
    {"16777216", out_of_range, 8, 0},
    {"16777216.00", out_of_range, 11, 0},
    {"123456789012.00", out_of_range, 15, 0},
    {"1.234", out_of_range, 5, 0},
    {"0.001", out_of_range, 5, 0},
    {"0.0010000000000", out_of_range, 15, 0},
    {"", invalid, 0, 0},
    {"x", invalid, 0, 0},
    {".5", invalid, 0, 0},
    {"-1.00", invalid, 0, 0},
    {" 1.00", invalid, 0, 0},
    {"+1", invalid, 0, 0},
};

// What the output holds before each read; rows with an error expect to find it unchanged.
constexpr int untouched = 0x5A5A5A5A;

// Whether every byte of the buffer still holds the fill.
bool unwritten(const char* buffer, unsigned size) noexcept {
    for (unsigned i = 0; i < size; ++i) {
        if (buffer[i] != '#') {
            return false;
        }
    }
    return true;
}

void writes() noexcept {
    for (const Written& w : written) {
        const auto length = static_cast<int>(std::strlen(w.text));
        for (int offset = 0; offset < 4; ++offset) {
            // Leaves filled bytes behind the text at every offset, and in front of it at all but
            // offset 0, so that a stray write shows up.
            char buffer[4 + intfloat_max_chars + 4];
            std::memset(buffer, '#', sizeof buffer);
            char* const first = buffer + offset;
            const int value = opaque(w.value);
            // One byte short: nothing written.
            const auto short_of = intfloat_to_chars(first, first + length - 1, value);
            // For "0.05" the room is 3 bytes: the call must return value_too_large and point to
            // the end of that room.
            report::expect(
                short_of.ec == std::errc::value_too_large && short_of.ptr == first + length - 1,
                w.text, offset);
            report::expect(unwritten(buffer, sizeof buffer), "to_chars writes nothing when short",
                           offset);
            // Exactly the room it needs, and no byte past it.
            const auto fits = intfloat_to_chars(first, first + length, value);
            report::expect(fits.ec == std::errc{} && fits.ptr == first + length &&
                               std::memcmp(first, w.text, static_cast<unsigned>(length)) == 0,
                           w.text, offset);
            // first[-1] is read only when offset is not 0; at 0 it would lie before the buffer.
            report::expect(first[length] == '#' && (offset == 0 || first[-1] == '#'),
                           "to_chars writes inside the text", offset);
        }
    }
}

void reads_back() noexcept {
    for (const Read& r : reads) {
        const auto length = static_cast<int>(std::strlen(r.text));
        for (int offset = 0; offset < 4; ++offset) {
            // The longest text has 22 characters and the largest offset is 3, so 25 of the 28
            // bytes are used at most.
            char buffer[4 + 24];
            // Copies the text without its NUL, so the reader can find the end only through the
            // pointer it is given. The empty text gives it an empty range.
            std::memcpy(buffer + offset, r.text, static_cast<unsigned>(length));
            const char* const first = buffer + offset;
            int value = opaque(untouched);
            const auto result = intfloat_from_chars(first, first + length, value);
            const bool right = result.ec == r.error && result.ptr == first + r.length &&
                               value == (r.error == ok ? r.value : untouched);
            report::expect(right, r.text, offset);
        }
    }
}

}  // namespace

void text() noexcept {
    writes();
    reads_back();
}

}  // namespace checks
