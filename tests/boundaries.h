// SPDX-License-Identifier: BSL-1.0
// The edge words and arguments the model tests hold every operation at.

#ifndef INTFLOAT_TESTS_BOUNDARIES_H
#define INTFLOAT_TESTS_BOUNDARIES_H

#include <climits>
#include <initializer_list>
#include <vector>

#include "fields.h"

// INT_MIN, INT_MAX, and each integer field given with each stored fraction
// about the edges of 0..99 and past them.
inline std::vector<int> boundary_words(std::initializer_list<int> integers) {
    const int fractions[] = {0, 1, 49, 50, 51, 99, 100, 155, 255};
    std::vector<int> words = {INT_MIN, INT_MAX};
    for (const int integer : integers) {
        for (const int fraction : fractions) {
            words.push_back(test::make_value(integer, fraction));
        }
    }
    return words;
}

// Counts, factors, numerators and denominators at the edges of int and of
// the integer field.
inline constexpr int boundary_arguments[] = {
    0,    1,     -1,       2,        -2,        3,       -3,      5,           100,
    -100, 10000, 16777215, 16777216, -16777216, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};

#endif  // INTFLOAT_TESTS_BOUNDARIES_H
