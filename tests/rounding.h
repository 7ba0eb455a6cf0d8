// SPDX-License-Identifier: BSL-1.0
// The rounding modes, and what an exact count of hundredths becomes as a
// value, by the layout alone.
#ifndef INTFLOAT_TESTS_ROUNDING_H
#define INTFLOAT_TESTS_ROUNDING_H

#include <array>
#include <cstddef>

#include "fields.h"
#include "intfloat.h"

namespace test {

// Every mode, in the order the tables give their expected columns.
inline constexpr std::array<intfloat_rounding, 7> all_modes = {
    intfloat_rounding::down,      intfloat_rounding::up,        intfloat_rounding::half_up,
    intfloat_rounding::half_down, intfloat_rounding::half_even, intfloat_rounding::floor,
    intfloat_rounding::ceiling,
};

inline const char* mode_name(intfloat_rounding mode) {
    constexpr std::array<const char*, 7> names = {"down",      "up",    "half_up", "half_down",
                                                  "half_even", "floor", "ceiling"};
    return names.at(static_cast<std::size_t>(mode));
}

// 100 * 2^24: the canonical values are the counts of hundredths below it.
inline constexpr long long count_modulus = 1677721600;

constexpr bool is_value_count(long long count) { return count >= 0 && count < count_modulus; }

// The canonical word of any count, taken modulo 100 * 2^24 mathematically.
constexpr int canonical_word(long long count) {
    const long long residue = (count % count_modulus + count_modulus) % count_modulus;
    return make_value(static_cast<int>(residue / 100), static_cast<int>(residue % 100));
}

}  // namespace test

#endif  // INTFLOAT_TESTS_ROUNDING_H
