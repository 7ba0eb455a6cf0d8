// SPDX-License-Identifier: BSL-1.0
// Every value of a stride over the range, and the last values below each
// power of ten, are written, checked digit by digit and read back.

#include <intfloat.h>

#include <cstdint>

#include "checks.h"
#include "report.h"

namespace checks {
namespace {

// The text of count hundredths, a digit at a time from the end: the
// reference for intfloat_to_chars. Returns its length.
int reference_text(std::uint32_t count, char* out) noexcept {
    char reversed[intfloat_max_chars];
    int n = 0;
    std::uint32_t rest = count;
    do {
        if (n == 2) {
            reversed[n++] = '.';
        }
        reversed[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0 || n < 4);
    for (int i = 0; i < n; ++i) {
        out[i] = reversed[n - 1 - i];
    }
    return n;
}

void round_trip_of(std::uint32_t count) noexcept {
    const int value = word(count / 100, count % 100);
    char expected[intfloat_max_chars];
    const int length = reference_text(count, expected);
    // At each offset of a word, in turn.
    char buffer[3 + intfloat_max_chars];
    char* const first = buffer + (count & 3U);
    const auto written = intfloat_to_chars(first, buffer + sizeof buffer, opaque(value));
    bool right = written.ec == std::errc{} && written.ptr == first + length;
    for (int i = 0; right && i < length; ++i) {
        right = first[i] == expected[i];
    }
    int back = 0;
    const auto read = intfloat_from_chars(first, written.ptr, back);
    report::expect(right && read.ec == std::errc{} && read.ptr == written.ptr && back == value,
                   "round trip", count);
}

}  // namespace

void round_trip() noexcept {
    // A prime stride: about 500000 values, every length and every fraction.
    constexpr std::uint32_t stride = 3299;
    constexpr std::uint32_t last = 1677721599;
    for (std::uint32_t count = 0; count <= last - stride; count += stride) {
        round_trip_of(count);
    }
    for (std::uint64_t power = 100; power <= last; power *= 10) {
        round_trip_of(static_cast<std::uint32_t>(power) - 1);
        round_trip_of(static_cast<std::uint32_t>(power));
    }
    round_trip_of(last);
}

}  // namespace checks
