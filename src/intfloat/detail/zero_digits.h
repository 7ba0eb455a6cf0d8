// SPDX-License-Identifier: BSL-1.0
// Written by tests/zero_digits.py: the code point of digit zero of every
// run of ten decimal digits (Nd) in Unicode 15.0, ascending. Internal to
// the library: not installed.

#ifndef INTFLOAT_ZERO_DIGITS_H
#define INTFLOAT_ZERO_DIGITS_H

#include <array>

namespace intfloat::detail {

inline constexpr std::array<char32_t, 68> zero_digits = {
    U'\U00000030', U'\U00000660', U'\U000006F0', U'\U000007C0', U'\U00000966', U'\U000009E6',
    U'\U00000A66', U'\U00000AE6', U'\U00000B66', U'\U00000BE6', U'\U00000C66', U'\U00000CE6',
    U'\U00000D66', U'\U00000DE6', U'\U00000E50', U'\U00000ED0', U'\U00000F20', U'\U00001040',
    U'\U00001090', U'\U000017E0', U'\U00001810', U'\U00001946', U'\U000019D0', U'\U00001A80',
    U'\U00001A90', U'\U00001B50', U'\U00001BB0', U'\U00001C40', U'\U00001C50', U'\U0000A620',
    U'\U0000A8D0', U'\U0000A900', U'\U0000A9D0', U'\U0000A9F0', U'\U0000AA50', U'\U0000ABF0',
    U'\U0000FF10', U'\U000104A0', U'\U00010D30', U'\U00011066', U'\U000110F0', U'\U00011136',
    U'\U000111D0', U'\U000112F0', U'\U00011450', U'\U000114D0', U'\U00011650', U'\U000116C0',
    U'\U00011730', U'\U000118E0', U'\U00011950', U'\U00011C50', U'\U00011D50', U'\U00011DA0',
    U'\U00011F50', U'\U00016A60', U'\U00016AC0', U'\U00016B50', U'\U0001D7CE', U'\U0001D7D8',
    U'\U0001D7E2', U'\U0001D7EC', U'\U0001D7F6', U'\U0001E140', U'\U0001E2F0', U'\U0001E4F0',
    U'\U0001E950', U'\U0001FBF0',
};

}  // namespace intfloat::detail

#endif  // INTFLOAT_ZERO_DIGITS_H
