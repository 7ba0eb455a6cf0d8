// SPDX-License-Identifier: BSL-1.0
// allocate as 2.3.0 computed it, the reference that the equivalence test
// holds allocate against: each share divided again at every step of a
// bisection for the cut, with no remainder kept.

#ifndef INTFLOAT_TESTS_ALLOCATE_REFERENCE_H
#define INTFLOAT_TESTS_ALLOCATE_REFERENCE_H

#include <cstddef>

#include "intfloat/allocate.h"

namespace test::reference {

// How many of the weights' shares have a remainder of at least floor.
template <typename WeightIt>
std::size_t count_remainders_from(WeightIt first, WeightIt last, unsigned long long amount,
                                  unsigned long long sum, unsigned long long floor) {
    // A higher floor never raises this count, which is what lets find_cut bisect on it.
    std::size_t count = 0;
    for (; first != last; ++first) {
        const unsigned long long weight = intfloat::detail::read_weight(*first).magnitude;
        count += intfloat::detail::share_of(amount, weight, sum).remainder >= floor ? 1U : 0U;
    }
    return count;
}

// The greatest floor that at least left remainders reach, by bisection
// between 1 and the largest remainder, one reading of the weights a step.
template <typename WeightIt>
intfloat::detail::remainder_cut find_cut(WeightIt first, WeightIt last, unsigned long long amount,
                                         unsigned long long sum, std::size_t left,
                                         unsigned long long largest) {
    // At least left remainders reach reached and fewer than left reach missed. Both hold at the
    // start: the remainders add up to left times sum and each is below sum, so more than left of
    // them are at least 1. That bound also keeps largest + 1 from overflowing.
    unsigned long long reached = 1;
    unsigned long long missed = largest + 1;
    std::size_t above = 0;
    while (missed - reached > 1) {
        const unsigned long long middle = reached + (missed - reached) / 2;
        const std::size_t count = count_remainders_from(first, last, amount, sum, middle);
        // Exactly left remainders are at or above middle, so a threshold one lower takes them all
        // with no ties. 1234.57 by 1:2:4 leaves remainders 5, 3, 6 and left 2: middle 4 counts
        // two, giving {3, 0}.
        if (count == left) {
            return {middle - 1, 0};
        }
        if (count > left) {
            reached = middle;
        } else {
            missed = middle;
            above = count;
        }
    }
    // Here missed is reached + 1, so above counts the remainders over reached and ties fill the
    // rest. For 0.05 by 50/30/20 the remainders are 50, 50, 0 and left is 1, giving {50, 1}.
    return {reached, left - above};
}

// Reads the weights in several passes: sum, rounded shares, bisection, then writing. WeightIt must
// therefore allow repeated reading, while out is written once per weight, in order.
template <typename T, typename WeightIt, typename OutIt>
bool allocate(T amount, WeightIt first, WeightIt last, OutIt out,
              intfloat::allocation method = intfloat::allocation::largest_remainder) {
    namespace detail = intfloat::detail;
    unsigned long long sum = 0;
    for (WeightIt it = first; it != last; ++it) {
        const detail::weight_reading w = detail::read_weight(*it);
        // Compares against the room left, since the addition itself would wrap. A sum of 0 then
        // marks refusal, as it does for no weights or only zeros.
        if (w.negative || w.magnitude > ~0ULL - sum) {
            sum = 0;
            break;
        }
        sum += w.magnitude;
    }
    if (sum == 0) {
        detail::write_zeros<T>(first, last, out);
        return true;
    }
    const detail::split_amount split = detail::split_of(amount);
    unsigned long long rounded_down = 0;
    unsigned long long largest = 0;
    for (WeightIt it = first; it != last; ++it) {
        const detail::exact_share s =
            detail::share_of(split.magnitude, detail::read_weight(*it).magnitude, sum);
        rounded_down += s.whole;
        largest = s.remainder > largest ? s.remainder : largest;
    }
    // Each share loses less than one hundredth, so left is smaller than the number of nonzero
    // weights.
    const auto left = static_cast<std::size_t>(split.magnitude - rounded_down);
    const bool by_remainder = method != intfloat::allocation::in_order && left != 0;
    const detail::remainder_cut cut =
        by_remainder ? find_cut(first, last, split.magnitude, sum, left, largest)
                     : detail::remainder_cut{0, 0};
    // Counts only the ties served when going by remainder, but every extra hundredth when going in
    // order.
    std::size_t given = 0;
    for (WeightIt it = first; it != last; ++it) {
        const unsigned long long weight = detail::read_weight(*it).magnitude;
        const detail::exact_share s = detail::share_of(split.magnitude, weight, sum);
        bool extra = false;
        if (by_remainder) {
            const bool tie = s.remainder == cut.threshold && given < cut.ties;
            given += tie ? 1 : 0;
            extra = s.remainder > cut.threshold || tie;
        } else {
            extra = weight != 0 && given < left;
            given += extra ? 1 : 0;
        }
        *out = detail::part_of<T>(s.whole + (extra ? 1 : 0), split.negative);
        ++out;
    }
    return false;
}

}  // namespace test::reference

#endif  // INTFLOAT_TESTS_ALLOCATE_REFERENCE_H
