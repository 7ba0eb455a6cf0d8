// SPDX-License-Identifier: BSL-1.0
// allocate in constant expressions, compiled as C++17, the oldest standard
// the header supports: each form of weight and amount, both methods, the
// largest totals and a refusal.

#include <climits>

#include "intfloat/allocate.h"

namespace {

using intfloat::allocation;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using namespace intfloat::literals;

struct Parts {
    bool refused;
    long long first;
    long long second;
    long long third;
};

template <typename T, typename Weight>
constexpr Parts split(T amount, const Weight (&weights)[3], allocation method) {
    T parts[3] = {};
    const bool refused = allocate(amount, weights, weights + 3, parts, method);
    return {refused, parts[0].hundredths(), parts[1].hundredths(), parts[2].hundredths()};
}

constexpr bool same(Parts a, Parts b) {
    return a.refused == b.refused && a.first == b.first && a.second == b.second &&
           a.third == b.third;
}

constexpr int ratio[] = {1, 2, 4};
constexpr value percentages[] = {50_if, 30_if, 20_if};
constexpr unsigned long long huge[] = {1, ~0ULL - 2, 1};
constexpr long long refused[] = {1, -1, 1};

static_assert(same(split(1234.57_if, ratio, allocation::largest_remainder),
                   {false, 17637, 35273, 70547}));
static_assert(same(split(1234.57_if, ratio, allocation::in_order), {false, 17637, 35274, 70546}));
static_assert(same(split(0.05_if, percentages, allocation::largest_remainder), {false, 3, 1, 1}));
static_assert(same(split(-100.00_sif, ratio, allocation::in_order), {false, -1429, -2857, -5714}));
// LLONG_MIN hundredths by 1 : 2^64 - 3 : 1: the middle part is the amount
// less two hundredths rounded down; of the two left, one goes to it, with
// the largest remainder, and one to the first of the two equal ones.
static_assert(same(split(total::from_hundredths(LLONG_MIN), huge, allocation::largest_remainder),
                   {false, -1, LLONG_MIN + 1, 0}));
static_assert(same(split(total::from_hundredths(LLONG_MAX), refused, allocation::in_order),
                   {true, 0, 0, 0}));

// 1.00 split among 300 equal weights, more than one pass keeps: the
// remainders are counted instead, and the first 100 parts get 0.01.
struct ManyParts {
    bool refused;
    long long first;
    long long hundredth;
    long long next;
    long long sum;
};

constexpr ManyParts split_among_300() {
    int weights[300] = {};
    value parts[300] = {};
    for (int& w : weights) {
        w = 3;
    }
    const bool was_refused = allocate(1.00_if, weights, weights + 300, parts);
    long long sum = 0;
    for (const value p : parts) {
        sum += p.hundredths();
    }
    return {was_refused, parts[0].hundredths(), parts[99].hundredths(), parts[100].hundredths(),
            sum};
}

constexpr ManyParts many = split_among_300();
static_assert(!many.refused && many.first == 1 && many.hundredth == 1 && many.next == 0 &&
              many.sum == 100);

}  // namespace
