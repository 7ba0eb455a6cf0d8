// SPDX-License-Identifier: BSL-1.0
// The text conversions of an amount type checked with the text placed at
// each offset of a word (an unaligned load faults on ARMv6-M), inside a
// buffer of '#' that shows any byte written where it should not be.
#ifndef INTFLOAT_MCU_PLACED_TEXT_H
#define INTFLOAT_MCU_PLACED_TEXT_H

#include <charconv>
#include <cstring>
#include <system_error>

#include "report.h"

namespace checks {

// The longest text placed.
inline constexpr int placed_text_max = 40;

// to_chars of v writes text into exactly its length, and into one byte
// less writes nothing.
template <typename T>
void expect_written_at_every_offset(T v, const char* text) noexcept {
    const auto length = static_cast<int>(std::strlen(text));
    for (int offset = 0; offset < 4; ++offset) {
        char buffer[4 + placed_text_max + 4];
        std::memset(buffer, '#', sizeof buffer);
        char* const first = buffer + offset;
        const std::to_chars_result short_of = to_chars(first, first + length - 1, v);
        bool untouched = true;
        for (const char c : buffer) {
            untouched = untouched && c == '#';
        }
        report::expect(short_of.ec == std::errc::value_too_large &&
                           short_of.ptr == first + length - 1 && untouched,
                       text, offset);
        const std::to_chars_result fits = to_chars(first, first + length, v);
        report::expect(fits.ec == std::errc{} && fits.ptr == first + length &&
                           std::memcmp(first, text, static_cast<unsigned>(length)) == 0 &&
                           first[length] == '#' && (offset == 0 || first[-1] == '#'),
                       text, offset);
    }
}

// from_chars of text gives error and matches length characters; v becomes
// want on success and stays untouched otherwise, as same(v, expected) says.
template <typename T, typename Same>
void expect_read_at_every_offset(const char* text, std::errc error, int length, T want, T untouched,
                                 Same same) noexcept {
    const auto size = static_cast<int>(std::strlen(text));
    for (int offset = 0; offset < 4; ++offset) {
        char buffer[4 + placed_text_max];
        std::memcpy(buffer + offset, text, static_cast<unsigned>(size));
        const char* const first = buffer + offset;
        T v = untouched;
        const std::from_chars_result r = from_chars(first, first + size, v);
        report::expect(r.ec == error && r.ptr == first + length &&
                           same(v, error == std::errc{} ? want : untouched),
                       text, offset);
    }
}

}  // namespace checks

#endif  // INTFLOAT_MCU_PLACED_TEXT_H
