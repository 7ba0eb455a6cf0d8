// SPDX-License-Identifier: BSL-1.0
#include "intfloat/signed.h"

// The rare paths of intfloat::signed_value's to_chars, in a file of their own
// so that a program that writes text without streams (a microcontroller's)
// links none of the stream operators' dependencies.

namespace intfloat {

std::to_chars_result detail::to_chars_short_or_not_canonical(char* first, char* last,
                                                             int word) noexcept {
    if (first == last) {
        return {last, std::errc::value_too_large};
    }
    const signed_value v = signed_value::from_word(word);
    const int amount = v.hundredths();
    // abs(-8388608.00) is the word 2^31, which as a value is 8388608.00.
    const int magnitude = abs(v).word();
    // The digits first, one place on for a '-': on a short buffer they
    // write nothing, and no '-' is left behind.
    const std::to_chars_result digits =
        intfloat_to_chars(first + (amount < 0 ? 1 : 0), last, magnitude);
    if (digits.ec == std::errc{} && amount < 0) {
        *first = '-';
    }
    return digits;
}

}  // namespace intfloat
