// intfloat::signed_value: the intfloat word read as a signed amount of money.
//
// Addition and subtraction of intfloat values work modulo 100 * 2^24
// hundredths, so the upper half of the canonical values already behaves as
// the amounts below zero: 16777214.50 is 1.00 - 2.50. signed_value says so.
// A word counts c hundredths, intfloat_hundredths(word) modulo 1677721600,
// and its amount is c hundredths when c < 838860800 and c - 1677721600
// hundredths otherwise: -8388608.00 .. 8388607.99. For a canonical word
// (fraction 0 .. 99) that is the integer field read as a 24-bit two's-
// complement number plus the fraction: -1.50 is integer -2 and fraction 50.
//
// This header needs C++17 or later and includes only standard headers.

#ifndef INTFLOAT_SIGNED_H
#define INTFLOAT_SIGNED_H

#include "intfloat.h"

namespace intfloat {

namespace detail {

// Half the modulus: the canonical counts from here up are the negative
// amounts.
constexpr int signed_half = 838860800;

// The amount a word means, -838860800 .. 838860799 hundredths.
constexpr int signed_hundredths(int word) noexcept {
    using namespace intfloat_detail;
    const auto count = bits(hundredths(word)) % hundredths_modulus;
    return count < static_cast<word_bits>(signed_half)
               ? static_cast<int>(count)
               : static_cast<int>(count) - static_cast<int>(hundredths_modulus);
}

}  // namespace detail

// One intfloat word read as a signed amount. Trivially copyable, standard
// layout and the size of an int.
class signed_value {
public:
    // 0.00.
    constexpr signed_value() noexcept = default;

    // The amount that the word holds, whatever its fields.
    static constexpr signed_value from_word(int word) noexcept {
        signed_value v;
        v.word_ = word;
        return v;
    }

    // count hundredths, taken modulo 1677721600 into -8388608.00 ..
    // 8388607.99: from_hundredths(-150) is -1.50. Takes every long long.
    static constexpr signed_value from_hundredths(long long count) noexcept {
        return from_word(intfloat_from_hundredths(count));
    }

    // n whole units, taken modulo 1677721600 hundredths into the range.
    static constexpr signed_value from_whole(int n) noexcept {
        return from_hundredths(static_cast<long long>(n) * 100);
    }

    // The word, for the free functions and for storing.
    constexpr int word() const noexcept { return word_; }
    // The amount in hundredths, -838860800 .. 838860799.
    constexpr int hundredths() const noexcept { return detail::signed_hundredths(word_); }

private:
    int word_ = 0;
};

}  // namespace intfloat

#endif  // INTFLOAT_SIGNED_H
