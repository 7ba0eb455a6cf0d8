// SPDX-License-Identifier: BSL-1.0
// Holds the operations against the 64-bit reference model, over every
// fraction field at the boundary integers and over a seeded random run.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "fields.h"
#include "intfloat.h"
#include "mismatches.h"
#include "model.h"

namespace {

using test::make_value;
using test::Mismatches;

// Every operation on one pair; the second argument is the divisor, factor,
// amount, or (for intfloat_set) the whole number itself.
void check_pair(Mismatches& m, int value, int argument) {
    m.check("intfloat_set", argument, 0, intfloat_set(argument), model::set(argument));
    m.check("intfloat_div", value, argument, intfloat_div(value, argument),
            model::div(value, argument));
    m.check("intfloat_mul", value, argument, intfloat_mul(value, argument),
            model::mul(value, argument));
    m.check("intfloat_inc", value, argument, intfloat_inc(value, argument),
            model::inc(value, argument));
    m.check("intfloat_dec", value, argument, intfloat_dec(value, argument),
            model::dec(value, argument));
    m.check("intfloat_rnd", value, 0, intfloat_rnd(value), model::rnd(value));
}

TEST(AgainstModel, EveryFractionAtBoundaryIntegersAndArguments) {
    const int integers[] = {0, 1, 2, 3, 99, 100, 101, 8388607, 8388608, 16777214, 16777215};
    const int arguments[] = {
        0,   1,   -1,       2,        -2,        3,       -3,      16,          100,        -100,
        255, 256, 16777215, 16777216, -16777216, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    Mismatches m;
    for (int integer : integers) {
        for (int fraction = 0; fraction <= 255; ++fraction) {
            for (int argument : arguments) {
                check_pair(m, make_value(integer, fraction), argument);
            }
        }
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

// The operations on two values, on one pair.
void check_value_pair(Mismatches& m, int a, int b) {
    m.check("intfloat_add", a, b, intfloat_add(a, b), model::add(a, b));
    m.check("intfloat_sub", a, b, intfloat_sub(a, b), model::sub(a, b));
    m.check("intfloat_cmp", a, b, intfloat_cmp(a, b), model::cmp(a, b));
}

TEST(AgainstModel, ValuePairsAtBoundaryFields) {
    const int integers[] = {0, 1, 2, 99, 100, 8388607, 8388608, 16777214, 16777215};
    const int fractions[] = {0, 1, 49, 50, 98, 99, 100, 155, 254, 255};
    std::vector<int> values;
    for (int integer : integers) {
        for (int fraction : fractions) {
            values.push_back(make_value(integer, fraction));
        }
    }
    values.push_back(INT_MIN);
    values.push_back(INT_MAX);
    Mismatches m;
    for (int a : values) {
        for (int b : values) {
            check_value_pair(m, a, b);
        }
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

TEST(AgainstModel, SeededRandomPairs) {
    std::mt19937 generator(20261222U);
    std::uniform_int_distribution<std::uint32_t> any_word;
    std::uniform_int_distribution<int> small_argument(-1000, 1000);
    Mismatches m;
    for (int i = 0; i < 4'000'000; ++i) {
        const int value = static_cast<int>(any_word(generator));
        // Half the arguments are small, where divisions leave non-zero
        // quotients; half span the whole 32-bit range.
        const int argument =
            (i % 2 == 0) ? small_argument(generator) : static_cast<int>(any_word(generator));
        check_pair(m, value, argument);
        check_value_pair(m, value, static_cast<int>(any_word(generator)));
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

// Where the word times the factor crosses 2^31 and past 2^32, and where
// the fraction's product carries hundreds: for each factor, the words just
// below, at and above the last one whose product stays below 2^31.
TEST(AgainstModel, MulWhereTheWordProductLeavesTheInt) {
    const int factors[] = {2, 3, 7, 50, 99, 100, 101, 255, 256, 1000, 65536, 16777216};
    Mismatches m;
    for (const int factor : factors) {
        const auto last = static_cast<std::uint32_t>(INT_MAX / factor);
        for (std::uint32_t word = last - 300; word != last + 300; ++word) {
            const auto value = static_cast<int>(word);
            m.check("intfloat_mul", value, factor, intfloat_mul(value, factor),
                    model::mul(value, factor));
        }
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

TEST(ValuePairs, AddingBackWhatWasSubtractedGivesTheCanonicalValue) {
    std::mt19937 generator(17U);
    std::uniform_int_distribution<int> integer(0, 16777215);
    std::uniform_int_distribution<int> fraction(0, 99);
    long failures = 0;
    int first_a = 0;
    int first_b = 0;
    for (int i = 0; i < 4'000'000; ++i) {
        const int a = make_value(integer(generator), fraction(generator));
        const int b = make_value(integer(generator), fraction(generator));
        if (intfloat_add(intfloat_sub(a, b), b) != a && failures++ == 0) {
            first_a = a;
            first_b = b;
        }
    }
    EXPECT_EQ(failures, 0) << "e.g. a = " << first_a << ", b = " << first_b;
}

}  // namespace
