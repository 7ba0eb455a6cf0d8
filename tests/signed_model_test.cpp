// SPDX-License-Identifier: BSL-1.0
// Holds every operation of intfloat::signed_value and every checked twin
// against the signed reading of the 64-bit reference model, in every
// rounding mode: over boundary words and arguments, and over a seeded
// random run. For a checked twin both the result and the flag must agree.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "boundaries.h"
#include "fields.h"
#include "intfloat/signed.h"
#include "intfloat/value.h"
#include "mismatches.h"
#include "model.h"
#include "rounding.h"

namespace {

using intfloat::signed_value;
using intfloat::value;
using test::all_modes;
using test::make_value;
using test::Mismatches;

signed_value sv(int word) { return signed_value::from_word(word); }

// The plain form's word, and the checked twin's word and flag, against the
// model.
template <typename Checked>
void check_twin(Mismatches& m, const char* name, std::initializer_list<long long> arguments,
                signed_value plain, Checked checked, model::Checked want) {
    signed_value result = sv(0x5A5A5A5A);
    const bool overflow = checked(result);
    // The names are built only for a disagreement: millions of calls agree.
    if (plain.word() != want.result || result.word() != want.result || overflow != want.overflow) {
        m.check(name, arguments, plain.word(), want.result);
        m.check(std::string("ckd_") + name + " result", arguments, result.word(), want.result);
        m.check(std::string("ckd_") + name + " flag", arguments, overflow, want.overflow);
    }
}

// The operations on one word, with a plain int and with a second word.
void check_operations(Mismatches& m, int a, int n, int b) {
    m.check("hundredths", {a}, sv(a).hundredths(), model::signed_amount(a));
    m.check("round", {a}, round(sv(a)), model::signed_round(a));
    m.check("abs", {a}, abs(sv(a)).word(), model::signed_abs(a));
    m.check("cmp", {a, b}, cmp(sv(a), sv(b)), model::signed_cmp(a, b));
    m.check("<", {a, b}, sv(a) < sv(b), model::signed_cmp(a, b) < 0);
    m.check("==", {a, b}, sv(a) == sv(b), model::signed_cmp(a, b) == 0);
    m.check("from_hundredths", {a, n}, signed_value::from_hundredths(1LL * a * n).word(),
            model::signed_word(1LL * a * n));
    check_twin(
        m, "from_whole", {n}, signed_value::from_whole(n),
        [&](signed_value& r) { return ckd_from_whole(r, n); }, model::signed_from_whole(n));
    check_twin(
        m, "add", {a, b}, sv(a) + sv(b), [&](signed_value& r) { return ckd_add(r, sv(a), sv(b)); },
        model::signed_add(a, b));
    check_twin(
        m, "sub", {a, b}, sv(a) - sv(b), [&](signed_value& r) { return ckd_sub(r, sv(a), sv(b)); },
        model::signed_sub(a, b));
    check_twin(
        m, "neg", {a}, -sv(a), [&](signed_value& r) { return ckd_neg(r, sv(a)); },
        model::signed_neg(a));
    check_twin(
        m, "mul", {a, n}, sv(a) * n, [&](signed_value& r) { return ckd_mul(r, sv(a), n); },
        model::signed_mul(a, n));
    check_twin(
        m, "div", {a, n}, sv(a) / n, [&](signed_value& r) { return ckd_div(r, sv(a), n); },
        model::signed_div(a, n));
    m.check("share", {a, n, b}, share(sv(a), n, b).word(), model::signed_share(a, n, b));
    m.check("share", {a, n, 0}, share(sv(a), n, 0).word(), model::signed_share(a, n, 0));
    m.check("share", {a, n, n / 2}, share(sv(a), n, n / 2).word(),
            model::signed_share(a, n, n / 2));
}

// The money functions on words a and b, ratio n / d and a step of b's
// hundredths as a value, in every mode.
void check_money(Mismatches& m, int a, int b, int n, int d) {
    const value step = value::from_word(b);
    const int step_count = step.hundredths();
    for (const intfloat::rounding mode : all_modes) {
        const auto mode_number = static_cast<long long>(mode);
        check_twin(
            m, "mul", {a, b, mode_number}, mul(sv(a), sv(b), mode),
            [&](signed_value& r) { return ckd_mul(r, sv(a), sv(b), mode); },
            model::signed_mulv(a, b, mode));
        check_twin(
            m, "div", {a, b, mode_number}, div(sv(a), sv(b), mode),
            [&](signed_value& r) { return ckd_div(r, sv(a), sv(b), mode); },
            model::signed_divv(a, b, mode));
        check_twin(
            m, "scale", {a, n, d, mode_number}, scale(sv(a), n, d, mode),
            [&](signed_value& r) { return ckd_scale(r, sv(a), n, d, mode); },
            model::signed_scale(a, n, d, mode));
        check_twin(
            m, "quantize", {a, b, mode_number}, quantize(sv(a), step, mode),
            [&](signed_value& r) { return ckd_quantize(r, sv(a), step, mode); },
            model::signed_quantize(a, step_count, mode));
    }
}

// The ends of the range, either side of zero, and the top of the integer
// field, where a fraction above 99 carries the amount past 0.00.
std::vector<int> edge_words() {
    return boundary_words(
        {0, 1, 2, 99, 100, 40960, 8388606, 8388607, 8388608, 8388609, 16777214, 16777215});
}

TEST(SignedAgainstModel, BoundaryWordsAndArguments) {
    const std::vector<int> words = edge_words();
    Mismatches m;
    for (const int a : words) {
        for (const int b : words) {
            check_money(m, a, b, 1, 1);
            check_operations(m, a, 3, b);
        }
        for (const int n : boundary_arguments) {
            for (const int d : boundary_arguments) {
                check_money(m, a, a, n, d);
            }
            check_operations(m, a, n, n);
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

// Small amounts of either sign, where ties and steps are common, and any
// word.
int random_word(std::mt19937& generator) {
    if (generator() % 2 == 0) {
        return static_cast<int>(generator());
    }
    const auto integer = (generator() % 2 == 0 ? 0U : 16777016U) + generator() % 200U;
    return make_value(static_cast<int>(integer), static_cast<int>(generator() % 256U));
}

// A ratio or a step written as constants, so that the compiler folds the
// rounding into the code for that one call, as it does for a rate in a
// program; held against the model like the arguments known only at run time.
template <int numerator, int denominator, intfloat::rounding mode>
int scale_by_known_ratio(int word) {
    return scale(sv(word), numerator, denominator, mode).word();
}

template <int step, intfloat::rounding mode>
int quantize_by_known_step(int word) {
    return quantize(sv(word), value::from_hundredths(step), mode).word();
}

struct KnownCall {
    const char* name;
    long long arguments[3];  // numerator, denominator, mode; or step, 0, mode
    int (*call)(int);
    model::Checked (*want)(int);
};

template <int numerator, int denominator, intfloat::rounding mode>
constexpr KnownCall known_ratio() {
    return {"scale",
            {numerator, denominator, static_cast<long long>(mode)},
            &scale_by_known_ratio<numerator, denominator, mode>,
            [](int word) { return model::signed_scale(word, numerator, denominator, mode); }};
}

template <int step, intfloat::rounding mode>
constexpr KnownCall known_step() {
    return {"quantize",
            {step, 0, static_cast<long long>(mode)},
            &quantize_by_known_step<step, mode>,
            [](int word) { return model::signed_quantize(word, step, mode); }};
}

// Each mode with an even and an odd denominator, where ties and their
// absence differ, and with a denominator below zero; steps of 5, 2 and 100.
template <intfloat::rounding mode>
constexpr std::array<KnownCall, 7> known_calls() {
    return {known_ratio<825, 10000, mode>(), known_ratio<-1, 2, mode>(), known_ratio<2, 3, mode>(),
            known_ratio<19, -100, mode>(),   known_step<5, mode>(),      known_step<2, mode>(),
            known_step<100, mode>()};
}

TEST(SignedAgainstModel, RatiosAndStepsKnownWhenCompiling) {
    using R = intfloat::rounding;
    const std::array<std::array<KnownCall, 7>, 7> calls = {
        known_calls<R::down>(),      known_calls<R::up>(),        known_calls<R::half_up>(),
        known_calls<R::half_down>(), known_calls<R::half_even>(), known_calls<R::floor>(),
        known_calls<R::ceiling>()};
    std::vector<int> words = edge_words();
    std::mt19937 generator(20261226U);
    for (int i = 0; i < 20'000; ++i) {
        words.push_back(random_word(generator));
    }
    Mismatches m;
    for (const auto& of_mode : calls) {
        for (const KnownCall& c : of_mode) {
            for (const int word : words) {
                m.check(c.name, {word, c.arguments[0], c.arguments[1], c.arguments[2]},
                        c.call(word), c.want(word).result);
            }
        }
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

#ifdef INTFLOAT_SHORT_TESTS
constexpr int random_rounds = 100'000;
#else
constexpr int random_rounds = 500'000;
#endif

TEST(SignedAgainstModel, SeededRandomInputs) {
    std::mt19937 generator(20261225U);
    Mismatches m;
    for (int i = 0; i < random_rounds; ++i) {
        const int a = random_word(generator);
        const int b = random_word(generator);
        check_money(m, a, b, random_argument(generator), random_argument(generator));
        check_operations(m, a, random_argument(generator), b);
    }
    EXPECT_EQ(m.count(), 0) << m.first();
}

}  // namespace
