// SPDX-License-Identifier: BSL-1.0
#include "sum_o2.h"

// Both overloads walk the half-open range [first, last) one element at a time, so equal pointers
// skip the loop.
intfloat::total sum_at_o2(const intfloat::value* first, const intfloat::value* last) {
    intfloat::total sum;
    for (; first != last; ++first) {
        sum += *first;
    }
    return sum;
}

std::int64_t sum_at_o2(const std::int64_t* first, const std::int64_t* last) {
    std::int64_t sum = 0;
    for (; first != last; ++first) {
        sum += *first;
    }
    return sum;
}
