// SPDX-License-Identifier: BSL-1.0
// Holds the money arithmetic and every checked twin against the 64-bit
// reference model, in every rounding mode: over boundary words and
// arguments, and over a seeded random run. For a checked twin both the
// result and the flag must agree.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "boundaries.h"
#include "fields.h"
#include "intfloat.h"
#include "mismatches.h"
#include "model.h"
#include "rounding.h"

namespace {

using test::all_modes;
using test::make_value;
using test::Mismatches;

// The plain function's result, and the checked twin's result and flag,
// against the model.
template <typename Checked>
void check_twin(Mismatches& m, const char* name, std::initializer_list<long long> arguments,
                int plain, Checked checked, model::Checked want) {
    int result = 0;
    const bool overflow = checked(result);
    // The names are built only for a disagreement: millions of calls agree.
    if (plain != want.result || result != want.result || overflow != want.overflow) {
        m.check(std::string("intfloat_") + name, arguments, plain, want.result);
        m.check(std::string("intfloat_ckd_") + name + " result", arguments, result, want.result);
        m.check(std::string("intfloat_ckd_") + name + " flag", arguments, overflow, want.overflow);
    }
}

// The operations with a plain integer, and the sums of two values.
void check_operation_twins(Mismatches& m, int value, int argument, int other) {
    check_twin(
        m, "set", {argument}, intfloat_set(argument),
        [&](int& r) { return intfloat_ckd_set(r, argument); }, model::ckd_set(argument));
    check_twin(
        m, "div", {value, argument}, intfloat_div(value, argument),
        [&](int& r) { return intfloat_ckd_div(r, value, argument); },
        model::ckd_div(value, argument));
    check_twin(
        m, "mul", {value, argument}, intfloat_mul(value, argument),
        [&](int& r) { return intfloat_ckd_mul(r, value, argument); },
        model::ckd_mul(value, argument));
    check_twin(
        m, "inc", {value, argument}, intfloat_inc(value, argument),
        [&](int& r) { return intfloat_ckd_inc(r, value, argument); },
        model::ckd_inc(value, argument));
    check_twin(
        m, "dec", {value, argument}, intfloat_dec(value, argument),
        [&](int& r) { return intfloat_ckd_dec(r, value, argument); },
        model::ckd_dec(value, argument));
    check_twin(
        m, "add", {value, other}, intfloat_add(value, other),
        [&](int& r) { return intfloat_ckd_add(r, value, other); }, model::ckd_add(value, other));
    check_twin(
        m, "sub", {value, other}, intfloat_sub(value, other),
        [&](int& r) { return intfloat_ckd_sub(r, value, other); }, model::ckd_sub(value, other));
}

// The money functions on values a and b, ratio n / d and step n, in every
// mode.
void check_money(Mismatches& m, int a, int b, int n, int d) {
    m.check("intfloat_hundredths", {a}, intfloat_hundredths(a), model::hundredths(a));
    for (const intfloat_rounding mode : all_modes) {
        const auto mode_number = static_cast<long long>(mode);
        check_twin(
            m, "mulv", {a, b, mode_number}, intfloat_mulv(a, b, mode),
            [&](int& r) { return intfloat_ckd_mulv(r, a, b, mode); }, model::ckd_mulv(a, b, mode));
        check_twin(
            m, "divv", {a, b, mode_number}, intfloat_divv(a, b, mode),
            [&](int& r) { return intfloat_ckd_divv(r, a, b, mode); }, model::ckd_divv(a, b, mode));
        check_twin(
            m, "scale", {a, n, d, mode_number}, intfloat_scale(a, n, d, mode),
            [&](int& r) { return intfloat_ckd_scale(r, a, n, d, mode); },
            model::ckd_scale(a, n, d, mode));
        check_twin(
            m, "quantize", {a, n, mode_number}, intfloat_quantize(a, n, mode),
            [&](int& r) { return intfloat_ckd_quantize(r, a, n, mode); },
            model::ckd_quantize(a, n, mode));
    }
}

std::vector<int> edge_words() {
    return boundary_words({0, 1, 2, 99, 100, 40960, 8388607, 8388608, 16777214, 16777215});
}

TEST(MoneyAgainstModel, BoundaryWordsAndArguments) {
    const std::vector<int> words = edge_words();
    Mismatches m;
    for (const int a : words) {
        for (const int b : words) {
            check_money(m, a, b, 1, 1);
        }
        for (const int n : boundary_arguments) {
            for (const int d : boundary_arguments) {
                check_money(m, a, a, n, d);
            }
            check_operation_twins(m, a, n, a);
        }
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

// Products whose exact count lies a rounding away from the end of the
// range, 1677721600 hundredths: ties, and a hundredth or a half either side.
TEST(MoneyAgainstModel, ProductsAtTheEndOfTheRange) {
    struct Factors {
        int a;
        int b;
    };
    const Factors pairs[] = {
        {make_value(15534459, 25), make_value(1, 8)},   // 167772159900, 1677721599.00
        {make_value(5970539, 50), make_value(2, 81)},   // 167772159950, a tie
        {make_value(6631310, 67), make_value(2, 53)},   // 167772159951
        {make_value(11259876, 51), make_value(1, 49)},  // 167772159999
        {make_value(13421772, 80), make_value(1, 25)},  // 167772160000, 1677721600.00
        {make_value(1293540, 17), make_value(12, 97)},  // 167772160049
        {make_value(15252014, 55), make_value(1, 10)},  // 167772160050, a tie
        {make_value(16777215, 99), make_value(1, 0)},   // 1677721599.00
        {make_value(16777215, 99), make_value(1, 1)},   // 1694498815.99
    };
    Mismatches m;
    for (const Factors& p : pairs) {
        check_money(m, p.a, p.b, 1, 1);
        check_money(m, p.b, p.a, 1, 1);
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

// intfloat_scale with its rate and mode written into the call, as a tax is,
// which the compiler may take apart from the same call with run-time
// arguments.
template <int numerator, int denominator, intfloat_rounding mode>
int scale_by_known_rate(int value) {
    return intfloat_scale(value, numerator, denominator, mode);
}

struct KnownRate {
    int numerator;
    int denominator;
    intfloat_rounding mode;
    int (*scale)(int);
};

template <int numerator, int denominator, intfloat_rounding mode>
constexpr KnownRate known_rate() {
    return {numerator, denominator, mode, &scale_by_known_rate<numerator, denominator, mode>};
}

using R = intfloat_rounding;
constexpr KnownRate known_rates[] = {
    known_rate<825, 10000, R::down>(),      known_rate<825, 10000, R::up>(),
    known_rate<825, 10000, R::half_up>(),   known_rate<825, 10000, R::half_down>(),
    known_rate<825, 10000, R::half_even>(), known_rate<825, 10000, R::floor>(),
    known_rate<825, 10000, R::ceiling>(),   known_rate<1, 3, R::half_up>(),
    known_rate<2, 3, R::half_down>(),       known_rate<19, 100, R::up>(),
    known_rate<0, 7, R::ceiling>(),         known_rate<1, 1, R::down>(),
    known_rate<100, 1, R::half_up>(),       known_rate<12345, 10, R::up>(),
    known_rate<INT_MAX, 1, R::half_up>(),   known_rate<INT_MAX, INT_MAX, R::half_down>(),
    known_rate<1, INT_MAX, R::up>(),        known_rate<-825, 10000, R::half_up>(),
    known_rate<825, -10000, R::floor>(),    known_rate<3, 0, R::up>(),
};

TEST(MoneyAgainstModel, RatesKnownWhenCompiling) {
    std::vector<int> words = edge_words();
    std::mt19937 generator(20261225U);
    for (int i = 0; i < 20'000; ++i) {
        words.push_back(static_cast<int>(generator()));
    }
    Mismatches m;
    for (const KnownRate& rate : known_rates) {
        for (const int word : words) {
            m.check("intfloat_scale",
                    {word, rate.numerator, rate.denominator, static_cast<long long>(rate.mode)},
                    rate.scale(word),
                    model::ckd_scale(word, rate.numerator, rate.denominator, rate.mode).result);
        }
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

// Whole numbers of every kind: small ones, where ratios and steps leave
// remainders and ties; any 32-bit one; and the two extremes.
int random_argument(std::mt19937& generator) {
    switch (generator() % 8) {
        case 0:
            return INT_MIN;
        case 1:
            return INT_MAX;
        case 2:
        case 3:
        case 4:
            return static_cast<int>(generator());
        default:
            return std::uniform_int_distribution<int>(-1000, 1000)(generator);
    }
}

// Each round checks seven modes of four functions; under an emulator
// (INTFLOAT_SHORT_TESTS) a fifth of the rounds keeps the suite quick.
#ifdef INTFLOAT_SHORT_TESTS
constexpr int random_rounds = 200'000;
#else
constexpr int random_rounds = 1'000'000;
#endif

TEST(MoneyAgainstModel, SeededRandomInputs) {
    std::mt19937 generator(20261223U);
    Mismatches m;
    for (int i = 0; i < random_rounds; ++i) {
        const auto a = static_cast<int>(generator());
        const auto b = static_cast<int>(generator());
        check_money(m, a, b, random_argument(generator), random_argument(generator));
        check_operation_twins(m, a, random_argument(generator), b);
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

TEST(MoneyAgainstModel, SharesAndCountsOfHundredths) {
    std::mt19937 generator(20261224U);
    std::uniform_int_distribution<int> count(-2, 1000);
    std::uniform_int_distribution<long long> any_count(LLONG_MIN, LLONG_MAX);
    Mismatches m;
    for (const long long c : {LLONG_MIN, LLONG_MIN + 1, -1677721601LL, -1677721600LL, -1LL, 0LL,
                              1677721599LL, 1677721600LL, LLONG_MAX}) {
        m.check("intfloat_from_hundredths", {c}, intfloat_from_hundredths(c),
                model::from_hundredths(c));
    }
    for (int i = 0; i < 1'000'000; ++i) {
        const auto total = static_cast<int>(generator());
        const int parts = count(generator);
        const int index = std::uniform_int_distribution<int>(-1, std::max(parts, 0))(generator);
        m.check("intfloat_share", {total, parts, index}, intfloat_share(total, parts, index),
                model::share(total, parts, index));
        const long long c = any_count(generator) >> (generator() % 64);
        m.check("intfloat_from_hundredths", {c}, intfloat_from_hundredths(c),
                model::from_hundredths(c));
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

}  // namespace
