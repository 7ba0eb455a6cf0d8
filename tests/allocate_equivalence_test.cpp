// SPDX-License-Identifier: BSL-1.0
// allocate against the form it replaced (allocate_reference.h), on random
// splits of every amount type by both methods: few and many parts (past
// the 256 that one pass keeps), weights that tie, zero weights, weights up
// to 2^64 - 1 whose sum overflows, negative ones, and values as weights.
// A million splits per method and type with INTFLOAT_WHOLE_EQUIVALENCE
// (the equivalence preset); a fiftieth of them otherwise, and a five
// hundredth on emulators (INTFLOAT_SHORT_TESTS).

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "allocate_reference.h"
#include "intfloat/allocate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

namespace {

using intfloat::allocation;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;

#if defined(INTFLOAT_WHOLE_EQUIVALENCE)
constexpr int splits = 1000000;
#elif defined(INTFLOAT_SHORT_TESTS)
constexpr int splits = 2000;  // emulators
#else
constexpr int splits = 20000;
#endif

using Random = std::mt19937_64;

unsigned long long below(Random& random, unsigned long long bound) {
    return std::uniform_int_distribution<unsigned long long>(0, bound - 1)(random);
}

// Mostly a few parts, some up to the 256 kept, a few beyond.
std::size_t part_count(Random& random) {
    const unsigned long long kind = below(random, 100);
    if (kind < 70) {
        return static_cast<std::size_t>(below(random, 17));
    }
    if (kind < 97) {
        return static_cast<std::size_t>(17 + below(random, 240));
    }
    return static_cast<std::size_t>(257 + below(random, 400));
}

// Amounts of the type: any, or one at or near its ends.
template <typename T>
T amount_of(Random& random) {
    const bool edge = below(random, 8) == 0;
    if constexpr (std::is_same_v<T, value>) {
        constexpr int edges[] = {0, 1, 99, 255, -1, INT_MIN, INT_MAX};
        return value::from_word(edge ? edges[below(random, 7)]
                                     : static_cast<int>(static_cast<std::uint32_t>(random())));
    } else if constexpr (std::is_same_v<T, signed_value>) {
        constexpr long long edges[] = {0, 1, -1, 99, -838860800, 838860799};
        return signed_value::from_hundredths(
            edge ? edges[below(random, 6)]
                 : static_cast<long long>(below(random, 1677721600)) - 838860800);
    } else {
        constexpr long long edges[] = {0, 1, -1, 5, LLONG_MIN, LLONG_MAX, LLONG_MIN + 1};
        const auto any = static_cast<long long>(random() >> below(random, 64));
        return total::from_hundredths(edge ? edges[below(random, 7)] : (random() & 1) ? any : -any);
    }
}

// What a call gives: its return and the parts' hundredths.
struct Outcome {
    bool refused;
    std::vector<long long> parts;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <typename T, typename Weight>
Outcome both_ways(T amount, const std::vector<Weight>& weights, allocation method,
                  Outcome& reference) {
    std::vector<T> parts(weights.size(), T::from_hundredths(77));
    std::vector<T> expected(weights.size(), T::from_hundredths(77));
    Outcome o{intfloat::allocate(amount, weights.begin(), weights.end(), parts.begin(), method),
              {}};
    reference = {
        test::reference::allocate(amount, weights.begin(), weights.end(), expected.begin(), method),
        {}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        o.parts.push_back(parts[i].hundredths());
        reference.parts.push_back(expected[i].hundredths());
    }
    return o;
}

// Splits amount by weights of one of the kinds, both ways; a mismatch is
// reported with the seed of the split.
template <typename T>
void check_split(Random& random, allocation method, std::uint64_t seed, int& mismatches) {
    const T amount = amount_of<T>(random);
    const std::size_t n = part_count(random);
    const unsigned long long kind = below(random, 8);
    Outcome reference;
    Outcome got;
    if (kind == 0 || kind == 1) {
        // Small weights, ties everywhere, zeros among them; or all equal.
        std::vector<int> weights(n);
        const int equal = static_cast<int>(below(random, 5));
        for (int& w : weights) {
            w = kind == 0 ? static_cast<int>(below(random, 4)) : equal;
        }
        got = both_ways(amount, weights, method, reference);
    } else if (kind == 2 || kind == 3) {
        // Up to 1000 or up to 2^62, one in ten cases with one below zero.
        std::vector<long long> weights(n);
        for (long long& w : weights) {
            w = static_cast<long long>(kind == 2 ? below(random, 1001) : random() >> 2);
        }
        if (n != 0 && below(random, 10) == 0) {
            weights[static_cast<std::size_t>(below(random, n))] = -1;
        }
        got = both_ways(amount, weights, method, reference);
    } else if (kind == 4 || kind == 5) {
        // Any 64 bits, whose sum mostly overflows; or near 2^64 / n each.
        std::vector<unsigned long long> weights(n);
        for (unsigned long long& w : weights) {
            w = kind == 4 ? random() : ~0ULL / n - below(random, 3);
        }
        got = both_ways(amount, weights, method, reference);
    } else {
        // Values as weights: percentages, or any word.
        std::vector<value> weights(n);
        for (value& w : weights) {
            w = kind == 6
                    ? value::from_hundredths(static_cast<long long>(below(random, 10001)))
                    : value::from_word(static_cast<int>(static_cast<std::uint32_t>(random())));
        }
        got = both_ways(amount, weights, method, reference);
    }
    if (got != reference && ++mismatches <= 5) {
        ADD_FAILURE() << "split " << seed << ": " << n << " parts of " << amount.hundredths()
                      << " by weights of kind " << kind;
    }
}

template <typename T>
void check_splits(allocation method) {
    int mismatches = 0;
    for (int i = 0; i < splits; ++i) {
        const auto seed = static_cast<std::uint64_t>(i);
        Random random(seed * 2 + (method == allocation::in_order ? 1 : 0));
        check_split<T>(random, method, seed, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(AllocateEquivalence, ValueByLargestRemainder) {
    check_splits<value>(allocation::largest_remainder);
}
TEST(AllocateEquivalence, ValueInOrder) { check_splits<value>(allocation::in_order); }
TEST(AllocateEquivalence, SignedValueByLargestRemainder) {
    check_splits<signed_value>(allocation::largest_remainder);
}
TEST(AllocateEquivalence, SignedValueInOrder) { check_splits<signed_value>(allocation::in_order); }
TEST(AllocateEquivalence, TotalByLargestRemainder) {
    check_splits<total>(allocation::largest_remainder);
}
TEST(AllocateEquivalence, TotalInOrder) { check_splits<total>(allocation::in_order); }

}  // namespace
