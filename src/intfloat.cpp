#include "intfloat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The text conversions: the operations are defined in the header.

using intfloat_detail::bits;
using intfloat_detail::fraction_field;
using intfloat_detail::integer_field;
using intfloat_detail::pack;
using intfloat_detail::word_bits;

namespace {

constexpr word_bits max_whole_number = 16777215;  // 2^24 - 1

// The eight decimal digits of n < 10^8 as bytes 0..9, most significant digit
// in the lowest byte, so that storing the word byte by byte from the low end
// writes them in reading order. All lanes are split at once: n into two
// four-digit halves in 32-bit lanes, each half into two-digit pairs in
// 16-bit lanes, each pair into digits in bytes. A lane y with high part h
// and low part y - k*h becomes h + ((y - k*h) << width), written as
// (y << width) + h * (1 - (k << width)) so that it costs one multiplication.
// The high parts are found by multiplying with a reciprocal whose product
// stays inside its lane: 10486 / 2^20 for 100 below 10^4, 103 / 2^10 for 10
// below 100.
std::uint64_t eight_digits(word_bits n) noexcept {
    const std::uint64_t high_half = n / 10000;
    std::uint64_t x = (std::uint64_t{n} << 32) + high_half * (1 - (std::uint64_t{10000} << 32));
    const std::uint64_t pairs = ((x * 10486) >> 20) & 0x0000007F0000007FU;
    x = (x << 16) + pairs * (1 - (std::uint64_t{100} << 16));
    const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000FU;
    return (x << 8) + tens * (1 - (std::uint64_t{10} << 8));
}

// The two ASCII digits of n < 100, the tens in the low byte.
word_bits two_digits(word_bits n) noexcept {
    static constexpr auto table = [] {
        std::array<std::uint16_t, 100> pairs{};
        for (word_bits i = 0; i < 100; ++i) {
            pairs[i] = static_cast<std::uint16_t>((i / 10 + '0') | ((i % 10 + '0') << 8));
        }
        return pairs;
    }();
    return table[n];
}

// Stores the bytes of a word from its low end up, whatever the machine's
// byte order: on a little-endian machine that is one plain store.
template <typename Word>
void store_low_bytes(char* out, Word bytes) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &bytes, sizeof bytes);
    } else {
        for (unsigned i = 0; i < sizeof bytes; ++i) {
            out[i] = static_cast<char>(static_cast<unsigned char>(bytes >> (8 * i)));
        }
    }
}

// Loads the bytes at in as a word, the first byte lowest, whatever the
// machine's byte order.
template <typename Word>
Word load_low_bytes(const char* in) noexcept {
    Word bytes = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bytes, in, sizeof bytes);
    } else {
        for (unsigned i = 0; i < sizeof bytes; ++i) {
            bytes |= Word{static_cast<unsigned char>(in[i])} << (8 * i);
        }
    }
    return bytes;
}

struct Digits {
    std::uint64_t values;  // byte i: the value of digit i, 0..9
    int count;             // 1..8
};

// The leading digits of [first, last), at most eight, which holds at least
// four bytes and starts with a digit. The first min(size, 8) bytes are read
// as two four-byte loads, the second placed so as not to pass last; where
// they overlap they load the same bytes.
Digits leading_digits(const char* first, const char* last) noexcept {
    const std::ptrdiff_t step = std::min<std::ptrdiff_t>(last - first - 4, 4);
    const std::uint64_t window =
        load_low_bytes<word_bits>(first) |
        (std::uint64_t{load_low_bytes<word_bits>(first + step)} << (8 * step));
    // XOR maps '0'..'9' to 0..9 and every other byte, the zeros past a short
    // window included, to 10 or more. A byte t is 10 or more exactly when
    // its top bit is set or (t & 0x7F) + 0x76 sets it; no sum carries over
    // into the next byte.
    const std::uint64_t values = window ^ 0x3030303030303030U;
    const std::uint64_t not_digits =
        (((values & 0x7F7F7F7F7F7F7F7FU) + 0x7676767676767676U) | values) & 0x8080808080808080U;
    // The flags moved to bit 8k of byte k, over a mark at bit 63 for "all
    // eight are digits", so the count needs no branch for a zero word.
    return {values, (std::countr_zero((not_digits >> 7) | (std::uint64_t{1} << 63)) + 1) / 8};
}

// The number written by eight digit values, the first in the lowest byte:
// pairs of digits, then of pairs, then of quadruples are combined at once,
// each multiplication joining two lanes into one of twice the width.
word_bits eight_digit_value(std::uint64_t digits) noexcept {
    digits = ((digits * (10 * 256 + 1)) >> 8) & 0x00FF00FF00FF00FFU;
    digits = ((digits * (100 * 65536 + 1)) >> 16) & 0x0000FFFF0000FFFFU;
    return static_cast<word_bits>((digits * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32);
}

constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr word_bits digit_value(char c) noexcept {
    return static_cast<word_bits>(static_cast<unsigned char>(c) - '0');
}

}  // namespace

std::to_chars_result intfloat_to_chars(char* first, char* last, int value) noexcept {
    // A stored fraction above 99 carries into the whole number: at most
    // 16777215 + 2, eight digits.
    const word_bits whole = bits(integer_field(value)) + bits(fraction_field(value)) / 100;
    const word_bits hundredths = bits(fraction_field(value)) % 100;

    const std::uint64_t digits = eight_digits(whole);
    // Leading zero digits are the low zero bytes, counted without a loop;
    // the last digit always counts, so zero writes "0".
    const int leading_zeros = std::countr_zero(digits | (std::uint64_t{1} << 56)) / 8;
    const int digit_count = 8 - leading_zeros;
    const std::ptrdiff_t length = digit_count + 3;
    if (last - first < length) {
        return {last, std::errc::value_too_large};
    }

    const std::uint64_t ascii = digits + 0x3030303030303030U;
    const std::uint64_t significant = ascii >> (8 * leading_zeros);
    // The last whole digit, the point and the two digits of hundredths.
    const word_bits tail = static_cast<word_bits>(ascii >> 56) | (word_bits{'.'} << 8) |
                           (two_digits(hundredths) << 16);
    // Two fixed-size stores that overlap rather than one of varying size:
    // the digits, then the tail over the last digit and what follows it. No
    // byte past the text is written.
    if (digit_count >= 5) {
        store_low_bytes(first, significant);
    } else {
        store_low_bytes(first, static_cast<word_bits>(significant));
    }
    store_low_bytes(first + digit_count - 1, tail);
    return {first + length, std::errc{}};
}

std::from_chars_result intfloat_from_chars(const char* first, const char* last,
                                           int& value) noexcept {
    if (first == last || !is_digit(*first)) {
        return {first, std::errc::invalid_argument};
    }
    const char* p = first;
    word_bits whole = 0;
    // Up to eight leading digits at once, where at least four bytes can be
    // read; the loop below takes any digits that follow.
    if (last - first >= 4) {
        const auto [digits, count] = leading_digits(first, last);
        whole = eight_digit_value(digits << (8 * (8 - count)));
        p += count;
    }
    // Once above the largest whole number the count stops growing, so any
    // number of digits reads without overflow and stays out of range.
    for (; p != last && is_digit(*p); ++p) {
        if (whole <= max_whole_number) {
            whole = whole * 10 + digit_value(*p);
        }
    }
    word_bits hundredths = 0;
    bool exact = whole <= max_whole_number;
    if (last - p >= 2 && *p == '.' && is_digit(p[1])) {
        hundredths = digit_value(p[1]) * 10;
        p += 2;
        if (p != last && is_digit(*p)) {
            hundredths += digit_value(*p);
            ++p;
        }
        // Digits beyond the hundredths must all be zero: nothing is rounded.
        for (; p != last && is_digit(*p); ++p) {
            exact = exact && *p == '0';
        }
    }
    if (!exact) {
        return {p, std::errc::result_out_of_range};
    }
    value = pack(whole, hundredths);
    return {p, std::errc{}};
}
