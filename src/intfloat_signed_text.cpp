#include "intfloat_signed.h"

// The rare paths of intfloat::signed_value's to_chars, in a file of their own
// so that a program that writes text without streams (a microcontroller's)
// links none of the stream operators' dependencies.

namespace intfloat {

std::to_chars_result detail::to_chars_short_or_not_canonical(char* first, char* last,
                                                             int word) noexcept {
    using namespace intfloat_detail;
    if (first == last) {
        return {last, std::errc::value_too_large};
    }
    const int amount = signed_hundredths(word);
    const word_bits magnitude =
        bits(signed_word(amount < 0 ? -static_cast<long long>(amount) : amount));
    // The digits first, one place on for a '-': on a short buffer they
    // write nothing, and no '-' is left behind.
    const std::to_chars_result digits =
        intfloat_to_chars(first + (amount < 0 ? 1 : 0), last, to_int(magnitude));
    if (digits.ec == std::errc{} && amount < 0) {
        *first = '-';
    }
    return digits;
}

}  // namespace intfloat
