// SPDX-License-Identifier: BSL-1.0
// What an exact count of hundredths becomes as a signed amount, by the
// arithmetic of the counts alone, for the tables of the signed tests.
#ifndef INTFLOAT_TESTS_SIGNED_AMOUNTS_H
#define INTFLOAT_TESTS_SIGNED_AMOUNTS_H

#include "rounding.h"

namespace test {

// The amounts a signed word can mean: -8388608.00 .. 8388607.99.
inline constexpr long long signed_low = -838860800;
inline constexpr long long signed_high = 838860799;

constexpr bool is_signed_count(long long count) {
    return count >= signed_low && count <= signed_high;
}

// count taken modulo 100 * 2^24 into signed_low .. signed_high.
constexpr long long wrap_signed(long long count) {
    const long long residue = (count % count_modulus + count_modulus) % count_modulus;
    return residue > signed_high ? residue - count_modulus : residue;
}

}  // namespace test

#endif  // INTFLOAT_TESTS_SIGNED_AMOUNTS_H
