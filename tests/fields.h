// SPDX-License-Identifier: BSL-1.0
// Reading and building intfloat words in tests, by the layout alone.
#ifndef INTFLOAT_TESTS_FIELDS_H
#define INTFLOAT_TESTS_FIELDS_H

#include <cstdint>
#include <utility>

namespace test {

// (integer field, fraction field): gtest prints a pair readably on failure.
using Fields = std::pair<int, int>;

constexpr Fields fields_of(int word) {
    const auto bits = static_cast<std::uint32_t>(word);
    return {static_cast<int>(bits >> 8), static_cast<int>(bits & 0xFFU)};
}

// integer 0..16777215, fraction 0..255
constexpr int make_value(int integer, int fraction) {
    return static_cast<int>((static_cast<std::uint32_t>(integer) << 8) |
                            static_cast<std::uint32_t>(fraction));
}

}  // namespace test

#endif  // INTFLOAT_TESTS_FIELDS_H
