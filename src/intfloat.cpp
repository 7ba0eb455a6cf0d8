// SPDX-License-Identifier: BSL-1.0
#include "intfloat.h"

// The text conversions: the operations are defined in the header. Cores
// that take the ARMv6-M forms have theirs in intfloat_text_armv6m.cpp.
#if !INTFLOAT_ARMV6M_FORMS

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

using intfloat_detail::bits;
using intfloat_detail::fraction_field;
using intfloat_detail::integer_field;
using intfloat_detail::pack;
using intfloat_detail::word_bits;

namespace {

constexpr word_bits max_whole_number = 16777215;  // 2^24 - 1

// b in every byte.
constexpr std::uint64_t every_byte(unsigned char b) noexcept { return 0x0101010101010101U * b; }

// Writing.
//
// The whole number (at most 16777217, eight digits) is split into a top
// group of two digits, looked up in top_pairs, and two groups of three,
// looked up in digit_groups; the fraction's two digits, with the point, come
// from point_and_pairs. The tables cost 200, 4000 and 400 bytes of read-only
// data; the divisions by 1000 and 1000000 are multiplications by a
// reciprocal, and no branch depends on the length.

// The two digits of each g below 100 as values 0..9, the tens in the low
// byte.
constexpr auto top_pairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (word_bits g = 0; g < 100; ++g) {
        pairs[g] = static_cast<std::uint16_t>(g / 10 | (g % 10) << 8);
    }
    return pairs;
}();

// The three digits of each g below 1000 as values 0..9, leading zeros
// included, the hundreds in the lowest byte. The top byte is zero, so that
// groups shifted side by side can be ORed into one word.
constexpr auto digit_groups = [] {
    std::array<std::uint32_t, 1000> groups{};
    for (word_bits g = 0; g < 1000; ++g) {
        groups[g] = g / 100 | (g / 10 % 10) << 8 | (g % 10) << 16;
    }
    return groups;
}();

// For each f below 100: a zero lowest byte, left for the last whole digit,
// then '.' and the ASCII tens and units of f: the last four bytes of a text.
constexpr auto point_and_pairs = [] {
    std::array<std::uint32_t, 100> pairs{};
    for (word_bits f = 0; f < 100; ++f) {
        pairs[f] = word_bits{'.'} << 8 | (f / 10 + '0') << 16 | (f % 10 + '0') << 24;
    }
    return pairs;
}();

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

// Writes whole (at most 99999999) and hundredths (below 100) as text.
std::to_chars_result write_text(char* first, char* last, word_bits whole,
                                word_bits hundredths) noexcept {
    // The eight digits of whole, leading zeros included, first digit in the
    // lowest byte: whole < 10^8 leaves at most two digits for the top group.
    const word_bits thousands = whole / 1000;
    const word_bits top = whole / 1000000;
    const std::uint64_t digits = top_pairs[top] |
                                 (std::uint64_t{digit_groups[thousands - top * 1000]} << 16) |
                                 (std::uint64_t{digit_groups[whole - thousands * 1000]} << 40);
    // Leading zeros are the low zero bytes, counted without a loop; the last
    // digit always counts, so zero writes "0".
    const int leading_zeros = std::countr_zero(digits | (std::uint64_t{1} << 56)) / 8;
    const std::uint64_t ascii = digits + every_byte('0');
    const int length = 11 - leading_zeros;
    if (last - first < length) {
        return {last, std::errc::value_too_large};
    }
    // Three four-byte stores, each inside the text, whatever its length, in
    // this order:
    //  - the last four of the eight digits, seven bytes before the end, which
    //    is where they belong when there are at least four digits; with
    //    fewer, at first, where the next two stores overwrite all of it;
    //  - the first four significant digits (zero bytes past the last one) at
    //    first;
    //  - the last digit, the point and the hundredths, the last four bytes,
    //    over whatever the first two left past the digits.
    // Together they cover the text, and no byte past it is written.
    char* const end = first + length;
    store_low_bytes(first + std::max(length - 7, 0), static_cast<word_bits>(ascii >> 32));
    store_low_bytes(first, static_cast<word_bits>(ascii >> (8 * leading_zeros)));
    store_low_bytes(end - 4, point_and_pairs[hundredths] | static_cast<word_bits>(ascii >> 56));
    return {end, std::errc{}};
}

// Reading.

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

// The first min(size, 8) bytes of a range of size >= 4, zeros above them,
// read as two four-byte loads, the second placed so as not to pass the end;
// where they overlap they load the same bytes.
std::uint64_t first_bytes(const char* first, std::ptrdiff_t size) noexcept {
    const std::ptrdiff_t step = std::min<std::ptrdiff_t>(size - 4, 4);
    return load_low_bytes<word_bits>(first) |
           (std::uint64_t{load_low_bytes<word_bits>(first + step)} << (8 * step));
}

// Bit 8k + 7 set for each byte k of x above 9. A byte t is above 9 exactly
// when its top bit is set or (t & 0x7F) + 0x76 sets it; no sum carries into
// the next byte. XOR with '0' in every byte first maps '0'..'9' to 0..9 and
// every other byte above 9, so this flags the bytes that are not digits.
constexpr std::uint64_t above_nine(std::uint64_t x) noexcept {
    return (((x & every_byte(0x7F)) + every_byte(0x76)) | x) & every_byte(0x80);
}

// The number written by eight digit values, the first in the lowest byte:
// pairs of digits, then of pairs, then of quadruples are combined at once,
// each multiplication joining two lanes into one of twice the width.
word_bits eight_digit_value(std::uint64_t digits) noexcept {
    digits = ((digits * (10 * 256 + 1)) >> 8) & 0x00FF00FF00FF00FFU;
    digits = ((digits * (100 * 65536 + 1)) >> 16) & 0x0000FFFF0000FFFFU;
    return static_cast<word_bits>((digits * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32);
}

// The hundredths of a tail word whose bytes 2 and 3 are digit values: byte 2
// times 10 plus byte 3, from one multiplication, as in eight_digit_value.
constexpr word_bits tail_hundredths(std::uint64_t tail) noexcept {
    return static_cast<word_bits>((((tail >> 16) & 0xFFFFU) * (10 * 256 + 1)) >> 8) & 0xFFU;
}

// A tail is the bytes from the last whole digit on, XORed with tail_pattern:
// the point becomes 0 and the digits after it their values.
constexpr std::uint64_t tail_pattern = 0x3030302E30U;

// Bit 8k + 7 set for each byte k = 1..4 of a tail that is not what a point
// and two digits followed by a non-digit give: byte 1 is flagged when it is
// not 0 ((t & 0x7F) + 0x7F or t itself sets the top bit), bytes 2 to 4 when
// they are above 9, as in above_nine. A tail that is right gives exactly the
// flag of byte 4; where byte 4 lies past the range it is loaded as 0, which
// the XOR makes 0x30, so the end of the range counts as a non-digit.
constexpr std::uint64_t tail_flags(std::uint64_t tail) noexcept {
    return (((tail & 0x7F7F7F7F00U) + 0x7676767F00U) | tail) & 0x8080808000U;
}
constexpr std::uint64_t non_digit_after_tail = 0x8000000000U;

// The whole and the hundredths read, or out of range: success or
// result_out_of_range at end.
std::from_chars_result finish(word_bits whole, word_bits hundredths, const char* end,
                              int& value) noexcept {
    if (whole > max_whole_number) {
        return {end, std::errc::result_out_of_range};
    }
    value = pack(whole, hundredths);
    return {end, std::errc{}};
}

constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr word_bits digit_value(char c) noexcept {
    return static_cast<word_bits>(static_cast<unsigned char>(c) - '0');
}

struct Digits {
    std::uint64_t values;  // byte i: the value of digit i, 0..9
    int count;             // 1..8
};

// The leading digits of [first, last), at most eight, which holds at least
// four bytes and starts with a digit.
Digits leading_digits(const char* first, const char* last) noexcept {
    const std::uint64_t values = first_bytes(first, last - first) ^ every_byte('0');
    // The flags moved to bit 8k of byte k, over a mark at bit 63 for "all
    // eight are digits", so the count needs no branch for a zero word; the
    // zeros past a short range are not digits.
    return {values,
            (std::countr_zero((above_nine(values) >> 7) | (std::uint64_t{1} << 63)) + 1) / 8};
}

// Any text, a digit at a time past the first eight.
[[gnu::noinline]] std::from_chars_result read_any(const char* first, const char* last,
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

}  // namespace

std::to_chars_result intfloat_to_chars(char* first, char* last, int value) noexcept {
    word_bits whole = bits(integer_field(value));
    word_bits hundredths = bits(fraction_field(value));
    // A stored fraction above 99 carries into the whole number: at most
    // 16777215 + 2.
    if (hundredths > 99) [[unlikely]] {
        whole += hundredths / 100;
        hundredths %= 100;
    }
    return write_text(first, last, whole, hundredths);
}

// One shape, one to eight digits, a point and two digits, is read without a
// loop or a branch on the length, whether the range ends right after it or
// runs on; anything else goes to read_any. The shape is taken only once every
// byte of it, and the byte after it, has been checked, so it gives what
// read_any would.
std::from_chars_result intfloat_from_chars(const char* first, const char* last,
                                           int& value) noexcept {
    const std::ptrdiff_t size = last - first;
    if (size < 4) {
        return read_any(first, last, value);
    }
    // The range ends at the number: its size gives the number of digits,
    // size - 3, before any byte is read.
    if (last[-3] == '.' && size <= 11) {
        // The digits moved to the top bytes, zeros below them: the bytes past
        // the whole number are shifted out.
        const std::uint64_t digits = (first_bytes(first, size) ^ every_byte('0'))
                                     << (8 * (11 - size));
        const std::uint64_t tail = load_low_bytes<word_bits>(last - 4) ^ tail_pattern;
        if ((above_nine(digits) | (tail_flags(tail) ^ non_digit_after_tail)) == 0) {
            return finish(eight_digit_value(digits), tail_hundredths(tail), last, value);
        }
    }
    // The range runs on, at least four bytes past the number: the first
    // non-digit among bytes 1..7 follows the last whole digit, byte k; with
    // none there, k is 7 and the point must be byte 8. The tail check then
    // asks for the point right after byte k.
    if (size >= 9) {
        const std::uint64_t values = load_low_bytes<std::uint64_t>(first) ^ every_byte('0');
        const std::uint64_t non_digits = above_nine(values);
        // Dropping byte 0's flag puts the flag of byte k + 1 at bit 8k + 7,
        // under a mark at bit 63 for "none". Bytes 1..k are digits by the
        // choice of k, so byte 0 is the only one left to check; and the k + 1
        // digits reach the top bytes shifted by 56 - 8k, 63 minus the flag's
        // position.
        const int flag = std::countr_zero((non_digits >> 8) | (std::uint64_t{1} << 63));
        const int k = flag / 8;
        // The eight bytes from the last whole digit on lie in the range.
        if (size - k >= 8) {
            const char* const end = first + k + 4;
            const std::uint64_t tail = load_low_bytes<std::uint64_t>(first + k) ^ tail_pattern;
            if (((non_digits & 0x80U) | (tail_flags(tail) ^ non_digit_after_tail)) == 0) {
                return finish(eight_digit_value(values << (63 - flag)), tail_hundredths(tail), end,
                              value);
            }
        }
    }
    return read_any(first, last, value);
}

#endif  // !INTFLOAT_ARMV6M_FORMS
