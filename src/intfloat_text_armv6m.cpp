// SPDX-License-Identifier: BSL-1.0
#include "intfloat.h"

// The text conversions for cores without a divide instruction, a 64-bit
// multiply or unaligned loads (INTFLOAT_ARMV6M_FORMS; intfloat.cpp has the
// others): byte loads and stores, 32-bit multiplies by reciprocals in place
// of divisions, and a table of 200 bytes. The results are those of the other
// forms in every case.
#if INTFLOAT_ARMV6M_FORMS

#include <array>
#include <cstdint>

using intfloat_detail::bits;
using intfloat_detail::fraction_field;
using intfloat_detail::integer_field;
using intfloat_detail::pack;
using intfloat_detail::word_bits;

namespace {

constexpr word_bits max_whole_number = 16777215;  // 2^24 - 1

// The two ASCII digits of each g below 100, tens first.
constexpr auto digit_pairs = [] {
    std::array<std::array<char, 2>, 100> pairs{};
    for (word_bits g = 0; g < 100; ++g) {
        pairs[g] = {static_cast<char>('0' + g / 10), static_cast<char>('0' + g % 10)};
    }
    return pairs;
}();

// x / 100 for x below 43699: x * ceil(2^19 / 100) / 2^19.
constexpr word_bits hundreds(word_bits x) noexcept { return (x * 5243) >> 19; }

// Digits of 1 to 9999 as 1 to 4; 0 has one digit too.
constexpr int digit_count(word_bits x) noexcept {
    return 1 + static_cast<int>(x >= 10) + static_cast<int>(x >= 100) + static_cast<int>(x >= 1000);
}

// Stores the last count (1 to 4) digits of x, below 10000, so that they end
// at end: byte stores, which need no alignment.
[[gnu::always_inline]] inline void store_digits(char* end, word_bits x, int count) noexcept {
    const word_bits upper = hundreds(x);
    const auto& lower_pair = digit_pairs[x - upper * 100];
    end[-1] = lower_pair[1];
    if (count >= 2) {
        end[-2] = lower_pair[0];
    }
    if (count >= 3) {
        const auto& upper_pair = digit_pairs[upper];
        end[-3] = upper_pair[1];
        if (count == 4) {
            end[-4] = upper_pair[0];
        }
    }
}

// Writes whole (at most 16777217) and hundredths (below 100) as text, from
// its end.
std::to_chars_result write_text(char* first, char* last, word_bits whole,
                                word_bits hundredths) noexcept {
    // whole = 10000 high + low. (whole / 16) * floor(2^21 / 625) / 2^21 is
    // the quotient or one below it (whole / 16 <= 2^20 keeps the product in
    // 32 bits), and the remainder says which.
    word_bits high = ((whole >> 4) * 3355) >> 21;
    word_bits low = whole - high * 10000;
    if (low >= 10000) {
        ++high;
        low -= 10000;
    }
    const int high_count = high != 0 ? digit_count(high) : 0;
    const int low_count = high != 0 ? 4 : digit_count(low);
    const int length = high_count + low_count + 3;
    if (last - first < length) {
        return {last, std::errc::value_too_large};
    }
    char* const end = first + length;
    store_digits(end, hundredths, 2);
    end[-3] = '.';
    store_digits(end - 3, low, low_count);
    if (high_count != 0) {
        store_digits(end - 7, high, high_count);
    }
    return {end, std::errc{}};
}

// The value of c if it is a digit, or a number above 9.
constexpr word_bits digit_value(char c) noexcept {
    return static_cast<word_bits>(static_cast<unsigned char>(c)) - '0';
}

}  // namespace

std::to_chars_result intfloat_to_chars(char* first, char* last, int value) noexcept {
    word_bits whole = bits(integer_field(value));
    word_bits hundredths = bits(fraction_field(value));
    // A stored fraction above 99 carries into the whole number: at most
    // 16777215 + 2.
    if (hundredths > 99) {
        const word_bits carried = hundreds(hundredths);
        whole += carried;
        hundredths -= carried * 100;
    }
    return write_text(first, last, whole, hundredths);
}

std::from_chars_result intfloat_from_chars(const char* first, const char* last,
                                           int& value) noexcept {
    const char* p = first;
    word_bits whole = 0;
    // Nine digits fit in a word; past them the number stops growing once
    // above the largest whole number, so any number of digits reads without
    // overflow and stays out of range.
    const char* const nine = last - first > 9 ? first + 9 : last;
    for (; p != nine; ++p) {
        const word_bits d = digit_value(*p);
        if (d > 9) {
            break;
        }
        whole = whole * 10 + d;
    }
    if (p == first) {
        return {first, std::errc::invalid_argument};
    }
    if (p == nine) {
        for (; p != last; ++p) {
            const word_bits d = digit_value(*p);
            if (d > 9) {
                break;
            }
            if (whole <= max_whole_number) {
                whole = whole * 10 + d;
            }
        }
    }
    word_bits hundredths = 0;
    bool exact = whole <= max_whole_number;
    if (last - p >= 2 && *p == '.' && digit_value(p[1]) <= 9) {
        hundredths = digit_value(p[1]) * 10;
        p += 2;
        if (p != last && digit_value(*p) <= 9) {
            hundredths += digit_value(*p);
            ++p;
        }
        // Digits beyond the hundredths must all be zero: nothing is rounded.
        for (; p != last && digit_value(*p) <= 9; ++p) {
            exact = exact && *p == '0';
        }
    }
    if (!exact) {
        return {p, std::errc::result_out_of_range};
    }
    value = pack(whole, hundredths);
    return {p, std::errc{}};
}

#endif  // INTFLOAT_ARMV6M_FORMS
