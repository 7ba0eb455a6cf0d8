// SPDX-License-Identifier: BSL-1.0
// Money arithmetic: every function rounds its exact result once, in each of
// the seven modes, and its checked twin says when that result is no value.
// Each table gives, mode by mode, the exact rounded count of hundredths H;
// the value expected is H modulo 100 * 2^24, and the overflow flag expected
// is whether H lies outside 0 .. 1677721599.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "fields.h"
#include "intfloat.h"
#include "rounding.h"

namespace {

using test::all_modes;
using test::canonical_word;
using test::Fields;
using test::fields_of;
using test::make_value;
using test::mode_name;

// The largest integer field. With fraction 99 it is 16777215.99, a count of 1677721599 hundredths
// and the last one that is a value; one hundredth more, 100 * 2^24, wraps to 0.00.
constexpr int max_integer = 16777215;  // 2^24 - 1
// Put into the result before a checked twin is called, so a twin that returns without writing
// shows up as a mismatch. Zero would not do, because several of the failing cases below expect
// exactly 0.
constexpr int sentinel = 0x5A5A5A5A;

// H for down, up, half_up, half_down, half_even, floor and ceiling.
using Counts = std::array<long long, 7>;

// plain(mode) is the function, checked(result, mode) its checked twin.
template <typename Plain, typename Checked>
void check_every_mode(Plain plain, Checked checked, const Counts& expected) {
    // expected[i] belongs to all_modes[i], so the columns of Counts must stay in the order of that
    // array. Reordering the modes without the tables would hold results against the wrong column.
    for (std::size_t i = 0; i < all_modes.size(); ++i) {
        const intfloat_rounding mode = all_modes[i];
        SCOPED_TRACE(mode_name(mode));
        const int got = plain(mode);
        // canonical_word turns the exact count into the expected word modulo 100 * 2^24, so a
        // table can hold -150 and mean 16777214.50. Comparing fields instead of words lets a
        // failure print the integer and the fraction.
        EXPECT_EQ(fields_of(got), fields_of(canonical_word(expected[i])));
        int result = sentinel;
        // The flag comes from the exact count before any wrap: 1677721600 expects true here,
        // although its wrapped word, 0.00, is an ordinary value.
        EXPECT_EQ(checked(result, mode), !test::is_value_count(expected[i]));
        // The plain result was checked above, so this holds the twin to the same word. It also
        // covers the flagged cases: a twin must store the wrapped result even when it returns
        // true.
        EXPECT_EQ(result, got);
    }
}

// The two operands are given as stored fields, not as amounts, so a fraction may run from 0 to
// 255. {1, 255} stands for 100 + 255 = 355 hundredths, or 3.55.
struct ValuePairCase {
    const char* what;
    Fields a;
    Fields b;
    Counts expected;
};

// A function of two values and its checked twin, over a table.
void check_value_pairs(const std::vector<ValuePairCase>& cases,
                       int (*plain)(int, int, intfloat_rounding),
                       bool (*checked)(int&, int, int, intfloat_rounding)) {
    // The function and its twin get the same two words in the same order, which matters for
    // division, where a is the dividend and b the divisor.
    for (const ValuePairCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int a = make_value(c.a.first, c.a.second);
        const int b = make_value(c.b.first, c.b.second);
        // The lambdas bind this row's operands, which leaves the mode as the one argument
        // check_every_mode varies. They capture by reference and are used up within the call, so a
        // and b outlive them.
        check_every_mode([&](intfloat_rounding m) { return plain(a, b, m); },
                         [&](int& r, intfloat_rounding m) { return checked(r, a, b, m); },
                         c.expected);
    }
}

// In hundredths the exact product is count(a) * count(b) / 100. For 1.50 x 3.99 that is 150 * 399
// / 100 = 598.5, so down, half_down, half_even and floor give 598 and the other three 599.
// Rounding a partial product first could move such a tie.
TEST(IntfloatMulv, RoundsTheExactProductOnce) {
    // The mode alone can decide the flag. 16611104.95 x 1.01 is 1677721599.95 hundredths: down and
    // floor stay at 1677721599, the last value, while the other five modes reach 1677721600, which
    // wraps to 0.00 and is flagged. Ties come with an even and an odd lower count, because
    // half_even goes down from 12.5 but up from 1.5.
    const std::vector<ValuePairCase> cases = {
        {"1.50 x 3.99 = 5.985, a tie", {1, 50}, {3, 99}, {598, 599, 599, 598, 598, 598, 599}},
        {"2.00 x 3.00, exact", {2, 0}, {3, 0}, {600, 600, 600, 600, 600, 600, 600}},
        {"0.05 x 0.30 = 0.015, a tie to an odd count", {0, 5}, {0, 30}, {1, 2, 2, 1, 2, 1, 2}},
        {"0.01 x 0.49", {0, 1}, {0, 49}, {0, 1, 0, 0, 0, 0, 1}},
        {"0.01 x 0.50, a tie", {0, 1}, {0, 50}, {0, 1, 1, 0, 0, 0, 1}},
        {"0.01 x 0.51", {0, 1}, {0, 51}, {0, 1, 1, 1, 1, 0, 1}},
        {"0.01 x 0.01", {0, 1}, {0, 1}, {0, 1, 0, 0, 0, 0, 1}},
        {"0.00 x max.99", {0, 0}, {16777215, 99}, {0, 0, 0, 0, 0, 0, 0}},
        {"max.99 x 1.00",
         {16777215, 99},
         {1, 0},
         {1677721599, 1677721599, 1677721599, 1677721599, 1677721599, 1677721599, 1677721599}},
        {"16611104.95 x 1.01 = 16777215.9995",
         {16611104, 95},
         {1, 1},
         {1677721599, 1677721600, 1677721600, 1677721600, 1677721600, 1677721599, 1677721600}},
        {"8388608.00 x 2.00 = 2^24, wraps",
         {8388608, 0},
         {2, 0},
         {1677721600, 1677721600, 1677721600, 1677721600, 1677721600, 1677721600, 1677721600}},
        {"1 frac 255 x 2.00 = 3.55 x 2", {1, 255}, {2, 0}, {710, 710, 710, 710, 710, 710, 710}},
        {"max frac 255 squared, wraps",
         {16777215, 255},
         {16777215, 255},
         {28147502872002800, 28147502872002801, 28147502872002800, 28147502872002800,
          28147502872002800, 28147502872002800, 28147502872002801}},
    };
    // Both functions must match the pointer types of check_value_pairs. The pair has to belong
    // together, since the twin's result is compared with the plain one's.
    check_value_pairs(cases, intfloat_mulv, intfloat_ckd_mulv);
}

// In hundredths the exact quotient is count(a) * 100 / count(b). For 1.00 / 8.00 that is 100 * 100
// / 800 = 12.5, a tie which half_even takes to 12; for 3.00 / 8.00 it is 37.5, which half_even
// takes to 38.
TEST(IntfloatDivv, RoundsTheExactQuotientOnce) {
    // A small divisor can push the quotient far past the range: max.99 / 0.01 is 167772159900
    // hundredths, which must wrap and be flagged. A divisor's stored fraction counts in full, so 0
    // frac 200 divides by 2.00.
    const std::vector<ValuePairCase> cases = {
        {"10.00 / 3.00", {10, 0}, {3, 0}, {333, 334, 333, 333, 333, 333, 334}},
        {"1.00 / 8.00 = 0.125, a tie", {1, 0}, {8, 0}, {12, 13, 13, 12, 12, 12, 13}},
        {"3.00 / 8.00 = 0.375, a tie to an odd count",
         {3, 0},
         {8, 0},
         {37, 38, 38, 37, 38, 37, 38}},
        {"2.00 / 3.00", {2, 0}, {3, 0}, {66, 67, 67, 67, 67, 66, 67}},
        {"7.50 / 2.50, exact", {7, 50}, {2, 50}, {300, 300, 300, 300, 300, 300, 300}},
        {"0.00 / 0.01", {0, 0}, {0, 1}, {0, 0, 0, 0, 0, 0, 0}},
        {"max.99 / 1.00",
         {16777215, 99},
         {1, 0},
         {1677721599, 1677721599, 1677721599, 1677721599, 1677721599, 1677721599, 1677721599}},
        {"max.99 / 0.01, wraps",
         {16777215, 99},
         {0, 1},
         {167772159900, 167772159900, 167772159900, 167772159900, 167772159900, 167772159900,
          167772159900}},
        {"4.00 / (0 frac 200) = 4.00 / 2.00",
         {4, 0},
         {0, 200},
         {200, 200, 200, 200, 200, 200, 200}},
        {"0.01 / max frac 255", {0, 1}, {16777215, 255}, {0, 1, 0, 0, 0, 0, 1}},
        {"max.99 / 0.99, just past",
         {16777215, 99},
         {0, 99},
         {1694668281, 1694668282, 1694668282, 1694668282, 1694668282, 1694668281, 1694668282}},
    };
    check_value_pairs(cases, intfloat_divv, intfloat_ckd_divv);
}

// The exact result is count * numerator / denominator, and its sign is that of the whole ratio: -1
// / -2 has to round as 1 / 2 does. A negative result is no value, so it is flagged and wrapped,
// unless rounding brings it to 0.
TEST(IntfloatScale, RoundsTheExactRatioOnceForEitherSign) {
    struct Case {
        const char* what;
        Fields value;
        int numerator;
        int denominator;
        Counts expected;
    };
    // Negative rows tell apart modes that agree above zero. 0.01 x 1 / -2 is -0.5 hundredths: down
    // and ceiling give 0, up and floor give -1, half_up goes away from zero to -1, and half_down
    // and half_even give 0. The row with INT_MIN / -1 has the count 1677721755 * 2^31 =
    // 3602880034756362240, which fits in 64 bits although the ratio itself, 2^31, does not fit in
    // an int.
    const Case cases[] = {
        {"8.25 % of 10.00 = 0.825, a tie", {10, 0}, 825, 10000, {82, 83, 83, 82, 82, 82, 83}},
        {"0.03 x 1 / 2 = 0.015, a tie to an odd count", {0, 3}, 1, 2, {1, 2, 2, 1, 2, 1, 2}},
        {"0.03 x -1 / -2, both signs negative", {0, 3}, -1, -2, {1, 2, 2, 1, 2, 1, 2}},
        {"1.00 x 2 / 3", {1, 0}, 2, 3, {66, 67, 67, 67, 67, 66, 67}},
        {"1.00 x -3 / 2, exact and negative",
         {1, 0},
         -3,
         2,
         {-150, -150, -150, -150, -150, -150, -150}},
        {"1.00 x -1 / 3", {1, 0}, -1, 3, {-33, -34, -33, -33, -33, -34, -33}},
        {"0.01 x 1 / -2, a negative tie", {0, 1}, 1, -2, {0, -1, -1, 0, 0, -1, 0}},
        {"0.05 x -3 / 10, a negative tie to an odd count",
         {0, 5},
         -3,
         10,
         {-1, -2, -2, -1, -2, -2, -1}},
        {"1.00 x 3 / INT_MIN", {1, 0}, 3, INT_MIN, {0, -1, 0, 0, 0, -1, 0}},
        {"max frac 255 x INT_MAX / INT_MIN",
         {16777215, 255},
         INT_MAX,
         INT_MIN,
         {-1677721754, -1677721755, -1677721754, -1677721754, -1677721754, -1677721755,
          -1677721754}},
        {"max frac 255 x INT_MIN / -1",
         {16777215, 255},
         INT_MIN,
         -1,
         {3602880034756362240, 3602880034756362240, 3602880034756362240, 3602880034756362240,
          3602880034756362240, 3602880034756362240, 3602880034756362240}},
        {"max.99 x 1 / 1",
         {16777215, 99},
         1,
         1,
         {1677721599, 1677721599, 1677721599, 1677721599, 1677721599, 1677721599, 1677721599}},
        {"max.99 x 100 / 99, just past",
         {16777215, 99},
         100,
         99,
         {1694668281, 1694668282, 1694668282, 1694668282, 1694668282, 1694668281, 1694668282}},
        {"0.00 x INT_MIN / 7", {0, 0}, INT_MIN, 7, {0, 0, 0, 0, 0, 0, 0}},
        {"1 frac 255 x 1 / 1 = 3.55", {1, 255}, 1, 1, {355, 355, 355, 355, 355, 355, 355}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int v = make_value(c.value.first, c.value.second);
        const int n = c.numerator;
        const int d = c.denominator;
        // The same row drives both forms, and the expected count keeps its sign until
        // check_every_mode wraps it. For 1.00 x -3 / 2 that count is -150, so the word must be
        // 16777214.50 and the flag true.
        check_every_mode(
            [&](intfloat_rounding m) { return intfloat_scale(v, n, d, m); },
            [&](int& r, intfloat_rounding m) { return intfloat_ckd_scale(r, v, n, d, m); },
            c.expected);
    }
}

// Here the counts are the results, step * H, not the number of steps H.
TEST(IntfloatQuantize, RoundsToAWholeNumberOfSteps) {
    // The step is a plain int counting hundredths, not a value word: 5 means 0.05 and 100 means
    // 1.00.
    struct Case {
        const char* what;
        Fields value;
        int step;
        Counts expected;
    };
    // The mode is applied to the number of steps, and the result is that number times the step.
    // 12.35 to 0.10 is 123.5 steps, so half_even takes 124 and gives 1240; 12.25 is 122.5 steps
    // and gives 1220. With a step of INT_MAX, max.99 is about 0.78 of a step: the nearest modes
    // round to one whole step, 2147483647 hundredths, which is past the range and flagged.
    const Case cases[] = {
        {"12.37 to 0.05", {12, 37}, 5, {1235, 1240, 1235, 1235, 1235, 1235, 1240}},
        {"12.38 to 0.05", {12, 38}, 5, {1235, 1240, 1240, 1240, 1240, 1235, 1240}},
        {"12.35 to 0.10, a tie to an odd count",
         {12, 35},
         10,
         {1230, 1240, 1240, 1230, 1240, 1230, 1240}},
        {"12.25 to 0.10, a tie", {12, 25}, 10, {1220, 1230, 1230, 1220, 1220, 1220, 1230}},
        {"2.50 to 1.00, a tie", {2, 50}, 100, {200, 300, 300, 200, 200, 200, 300}},
        {"3.50 to 1.00, a tie to an odd count", {3, 50}, 100, {300, 400, 400, 300, 400, 300, 400}},
        {"1 frac 255 to 0.01 = 3.55", {1, 255}, 1, {355, 355, 355, 355, 355, 355, 355}},
        {"max.99 to 1.00, up wraps",
         {16777215, 99},
         100,
         {1677721500, 1677721600, 1677721600, 1677721600, 1677721600, 1677721500, 1677721600}},
        {"max.99 to INT_MAX hundredths",
         {16777215, 99},
         INT_MAX,
         {0, 2147483647, 2147483647, 2147483647, 2147483647, 0, 2147483647}},
        {"0.00 to 0.05", {0, 0}, 5, {0, 0, 0, 0, 0, 0, 0}},
        {"0.99 to 0.05", {0, 99}, 5, {95, 100, 100, 100, 100, 95, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int v = make_value(c.value.first, c.value.second);
        check_every_mode(
            [&](intfloat_rounding m) { return intfloat_quantize(v, c.step, m); },
            [&](int& r, intfloat_rounding m) { return intfloat_ckd_quantize(r, v, c.step, m); },
            c.expected);
    }
}

// With nothing to divide by, or a step of zero or below, there is no exact result to round or
// wrap. The plain function returns 0, and the twin stores 0 and returns true.
TEST(MoneyArithmetic, NoDivisorDenominatorOrStepGivesZeroAndTheFlag) {
    const int ten = make_value(10, 0);
    // Each lambda fixes the offending argument itself, so one signature of value and mode serves
    // three functions with different parameter lists. The lambdas must stay without captures to
    // convert to these function pointers.
    struct Case {
        const char* what;
        int (*plain)(int, intfloat_rounding);
        bool (*checked)(int&, int, intfloat_rounding);
    };
    const Case cases[] = {
        {"divv by 0.00", [](int v, intfloat_rounding m) { return intfloat_divv(v, 0, m); },
         [](int& r, int v, intfloat_rounding m) { return intfloat_ckd_divv(r, v, 0, m); }},
        {"scale by 1 / 0", [](int v, intfloat_rounding m) { return intfloat_scale(v, 1, 0, m); },
         [](int& r, int v, intfloat_rounding m) { return intfloat_ckd_scale(r, v, 1, 0, m); }},
        {"quantize to 0", [](int v, intfloat_rounding m) { return intfloat_quantize(v, 0, m); },
         [](int& r, int v, intfloat_rounding m) { return intfloat_ckd_quantize(r, v, 0, m); }},
        {"quantize to -5", [](int v, intfloat_rounding m) { return intfloat_quantize(v, -5, m); },
         [](int& r, int v, intfloat_rounding m) { return intfloat_ckd_quantize(r, v, -5, m); }},
        {"quantize to INT_MIN",
         [](int v, intfloat_rounding m) { return intfloat_quantize(v, INT_MIN, m); },
         [](int& r, int v, intfloat_rounding m) {
             return intfloat_ckd_quantize(r, v, INT_MIN, m);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The outcome must not depend on the mode: even up and ceiling, which move a positive
        // remainder to the next count, have to give 0 here.
        for (const intfloat_rounding mode : all_modes) {
            SCOPED_TRACE(mode_name(mode));
            EXPECT_EQ(c.plain(ten, mode), 0);
            int result = sentinel;
            EXPECT_TRUE(c.checked(result, ten, mode));
            // Since the sentinel is not zero, this shows that the twin stored the 0 itself instead
            // of leaving the result untouched.
            EXPECT_EQ(result, 0);
        }
    }
}

TEST(MoneyArithmetic, AModeOutsideTheEnumerationRoundsDown) {
    const auto unnamed = static_cast<intfloat_rounding>(7);
    const int a = make_value(1, 50);
    const int b = make_value(3, 99);
    EXPECT_EQ(intfloat_mulv(a, b, unnamed), intfloat_mulv(a, b, intfloat_rounding::down));
    EXPECT_EQ(intfloat_divv(b, a, unnamed), intfloat_divv(b, a, intfloat_rounding::down));
    // The negative ratio is what tells down from floor: 150 * -1 / 7 is about -21.4 hundredths,
    // which down takes to -21 and floor to -22.
    EXPECT_EQ(intfloat_scale(a, -1, 7, unnamed), intfloat_scale(a, -1, 7, intfloat_rounding::down));
    // 3.99 is 79.8 steps of 0.05, so down gives 3.95, while up, ceiling and the three nearest
    // modes would give 4.00.
    EXPECT_EQ(intfloat_quantize(b, 5, unnamed), intfloat_quantize(b, 5, intfloat_rounding::down));
}

// The count is integer * 100 + stored fraction, with no reduction: 1 frac 255 gives 355, and the
// largest word gives 1677721755, past the last value. The integer field is read as unsigned, so
// the word INT_MIN is 8388608.00 and not a negative amount.
TEST(IntfloatHundredths, CountsAndRebuildsCanonicalValues) {
    EXPECT_EQ(intfloat_hundredths(make_value(12, 34)), 1234);
    EXPECT_EQ(intfloat_hundredths(make_value(1, 255)), 355);
    EXPECT_EQ(intfloat_hundredths(make_value(max_integer, 255)), 1677721755);
    EXPECT_EQ(intfloat_hundredths(INT_MIN), 838860800);
    struct Case {
        long long count;
        Fields expected;
    };
    // Rebuilding takes the count modulo 100 * 2^24 into 0 .. 1677721599, for negative counts too:
    // -150 becomes 1677721450, or 16777214.50. The rows at plus and minus 1677721600 sit exactly
    // on a multiple of the modulus and must give 0.00.
    const Case cases[] = {
        {0, {0, 0}},
        {1234, {12, 34}},
        {1677721599, {max_integer, 99}},
        {1677721600, {0, 0}},
        {1677721755, {1, 55}},
        {-1, {max_integer, 99}},
        {-150, {16777214, 50}},
        {-1677721600, {0, 0}},
        {-1677721601, {max_integer, 99}},
        // 2^63 - 1 and -2^63 modulo 100 * 2^24.
        {LLONG_MAX, {14763950, 7}},
        {LLONG_MIN, {2013265, 92}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(fields_of(intfloat_from_hundredths(c.count)), c.expected);
    }
}

// Each share gets the count divided by the number of shares, and the remainder goes out one
// hundredth at a time from index 0. 100.00 in 3 is 10000 = 3 * 3333 + 1, so the first share is
// 33.34 and the other two 33.33.
TEST(IntfloatShare, SplitsSoThatTheSharesAddUpToTheTotal) {
    struct Case {
        Fields total;
        int count;
        std::vector<Fields> shares;
    };
    // Each shares list needs exactly count entries, because the loop below indexes it up to count
    // - 1. In the second row there are fewer hundredths than shares, so the last share is 0.00.
    const Case cases[] = {
        {{100, 0}, 3, {{33, 34}, {33, 33}, {33, 33}}},
        {{0, 2}, 3, {{0, 1}, {0, 1}, {0, 0}}},
        {{10, 0}, 4, {{2, 50}, {2, 50}, {2, 50}, {2, 50}}},
        {{0, 0}, 2, {{0, 0}, {0, 0}}},
        {{max_integer, 99}, 1, {{max_integer, 99}}},
        // A stored fraction above 99 is split as its canonical total, 3.55.
        {{1, 255}, 2, {{1, 78}, {1, 77}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.total));
        const int total = make_value(c.total.first, c.total.second);
        for (int index = 0; index < c.count; ++index) {
            EXPECT_EQ(fields_of(intfloat_share(total, c.count, index)),
                      c.shares[static_cast<std::size_t>(index)]);
        }
    }
}

// A share exists for a count above 0 and an index from 0 to count - 1. Outside that the result is
// 0, which a caller cannot tell from a real share of 0.00.
TEST(IntfloatShare, NoShareOutsideTheCountIsZero) {
    const int total = make_value(100, 0);
    EXPECT_EQ(intfloat_share(total, 0, 0), 0);
    EXPECT_EQ(intfloat_share(total, -3, 0), 0);
    EXPECT_EQ(intfloat_share(total, INT_MIN, 0), 0);
    EXPECT_EQ(intfloat_share(total, 3, 3), 0);
    EXPECT_EQ(intfloat_share(total, 3, -1), 0);
    EXPECT_EQ(intfloat_share(total, INT_MAX, INT_MIN), 0);
    // The last of INT_MAX shares of 100.00 is a share, and a small one.
    EXPECT_EQ(intfloat_share(total, INT_MAX, INT_MAX - 1), 0);
    // 100.00 has 10000 hundredths for INT_MAX shares, so the first 10000 shares are 0.01 and the
    // rest 0.00. This is the counterpart of the last share checked just above.
    EXPECT_EQ(intfloat_share(total, INT_MAX, 0), make_value(0, 1));
}

// Sums the shares with intfloat_add and checks the largest and smallest.
void check_shares(int total, int count) {
    // The sum is a value word built with intfloat_add, while largest and smallest are counts of
    // hundredths. Words cannot be subtracted to get a difference in hundredths, since a word steps
    // from fraction 99 to the next integer.
    int sum = 0;
    int largest = 0;
    // Starts above any share's count, so the first share replaces it. That needs at least one
    // share, and the caller starts its counts at 1.
    int smallest = INT_MAX;
    for (int index = 0; index < count; ++index) {
        const int share = intfloat_share(total, count, index);
        sum = intfloat_add(sum, share);
        largest = std::max(largest, intfloat_hundredths(share));
        smallest = std::min(smallest, intfloat_hundredths(share));
    }
    // The total has to be made canonical before comparing, because its stored fraction may be
    // above 99: 1 frac 255 has shares adding up to 3.55, which is a different word for the same
    // amount. A failing ASSERT leaves only this function, so the caller goes on with the next
    // count.
    ASSERT_EQ(sum, canonical_word(intfloat_hundredths(total))) << total << " in " << count;
    ASSERT_LE(largest - smallest, 1) << total << " in " << count;
}

TEST(IntfloatShare, AddUpAndDifferByAtMostAHundredthForEveryCountTo1000) {
    // Besides ordinary amounts, the list holds words that are not canonical. max frac 255 counts
    // 1677721755 hundredths and so wraps to 1.55, and INT_MAX is 8388607 with a stored fraction of
    // 255, or 8388609.55.
    std::vector<int> totals = {0,
                               make_value(0, 1),
                               make_value(0, 99),
                               make_value(1, 0),
                               make_value(100, 0),
                               make_value(max_integer, 99),
                               make_value(max_integer, 255),
                               make_value(1, 255),
                               INT_MIN,
                               INT_MAX};
    // The seed is fixed, so a failing total comes up again on the next run of the same build.
    std::mt19937 generator(1000U);
    std::uniform_int_distribution<std::uint32_t> any_word;
    for (int i = 0; i < 20; ++i) {
        totals.push_back(static_cast<int>(any_word(generator)));
    }
    for (const int total : totals) {
        for (int count = 1; count <= 1000; ++count) {
            check_shares(total, count);
        }
    }
}

// The checked twins of the operations with a plain integer and of the sums:
// the result is the plain function's, the flag says it is not exact.
TEST(CheckedOperations, FlagExactlyTheResultsThatAreNotExact) {
    // The flag is the one expectation written out in each row; the result is checked against the
    // plain function.
    struct Case {
        const char* what;
        bool (*checked)(int&, int, int);
        int (*plain)(int, int);
        int first;
        int second;
        bool overflow;
    };
    // The set functions take a single number, so these adapters ignore the first operand and give
    // them the two-operand shape the table needs.
    const auto set = [](int& r, int, int n) { return intfloat_ckd_set(r, n); };
    const auto plain_set = [](int, int n) { return intfloat_set(n); };
    const int max = make_value(max_integer, 99);
    // The flag is about the range, not about a dropped remainder: 100.00 / 3 expects false, and so
    // does 0.99 / INT_MIN, whose quotient is cut to zero. A negative result such as 1.00 - 2.50
    // expects true, but a negative factor or divisor does not by itself, as 0.00 * INT_MIN shows.
    // max frac 255 + 0.00 is flagged although nothing is added, since 1677721755 is already past
    // the range.
    const Case cases[] = {
        {"set 0", set, plain_set, 0, 0, false},
        {"set max", set, plain_set, 0, max_integer, false},
        {"set max + 1", set, plain_set, 0, max_integer + 1, true},
        {"set -1", set, plain_set, 0, -1, true},
        {"set INT_MIN", set, plain_set, 0, INT_MIN, true},
        {"inc max.00 by 0", intfloat_ckd_inc, intfloat_inc, make_value(max_integer, 0), 0, false},
        {"inc max.00 by 1", intfloat_ckd_inc, intfloat_inc, make_value(max_integer, 0), 1, true},
        {"inc 1.00 by -1", intfloat_ckd_inc, intfloat_inc, make_value(1, 0), -1, false},
        {"inc 1.00 by -2", intfloat_ckd_inc, intfloat_inc, make_value(1, 0), -2, true},
        {"inc 0.00 by INT_MAX", intfloat_ckd_inc, intfloat_inc, 0, INT_MAX, true},
        {"dec 1.05 by 1", intfloat_ckd_dec, intfloat_dec, make_value(1, 5), 1, false},
        {"dec 1.05 by 2", intfloat_ckd_dec, intfloat_dec, make_value(1, 5), 2, true},
        {"dec 0.00 by INT_MIN", intfloat_ckd_dec, intfloat_dec, 0, INT_MIN, true},
        {"dec max.00 by -1", intfloat_ckd_dec, intfloat_dec, make_value(max_integer, 0), -1, true},
        {"add max.98 + 0.01", intfloat_ckd_add, intfloat_add, make_value(max_integer, 98),
         make_value(0, 1), false},
        {"add max.99 + 0.01", intfloat_ckd_add, intfloat_add, max, make_value(0, 1), true},
        {"add max frac 255 + 0.00", intfloat_ckd_add, intfloat_add, make_value(max_integer, 255), 0,
         true},
        {"sub 2.50 - 2.50", intfloat_ckd_sub, intfloat_sub, make_value(2, 50), make_value(2, 50),
         false},
        {"sub 1.00 - 2.50", intfloat_ckd_sub, intfloat_sub, make_value(1, 0), make_value(2, 50),
         true},
        {"mul 11.11 * 16", intfloat_ckd_mul, intfloat_mul, make_value(11, 11), 16, false},
        {"mul max.99 * 1", intfloat_ckd_mul, intfloat_mul, max, 1, false},
        {"mul 8388608.00 * 2", intfloat_ckd_mul, intfloat_mul, make_value(8388608, 0), 2, true},
        {"mul 0.01 * -1", intfloat_ckd_mul, intfloat_mul, make_value(0, 1), -1, true},
        {"mul 0.00 * INT_MIN", intfloat_ckd_mul, intfloat_mul, 0, INT_MIN, false},
        {"mul 1.00 * INT_MIN", intfloat_ckd_mul, intfloat_mul, make_value(1, 0), INT_MIN, true},
        {"div 100.00 / 3", intfloat_ckd_div, intfloat_div, make_value(100, 0), 3, false},
        {"div 100.00 / 0", intfloat_ckd_div, intfloat_div, make_value(100, 0), 0, true},
        {"div 100.00 / -3", intfloat_ckd_div, intfloat_div, make_value(100, 0), -3, true},
        {"div 0.00 / -3", intfloat_ckd_div, intfloat_div, 0, -3, false},
        {"div 0.99 / INT_MIN", intfloat_ckd_div, intfloat_div, make_value(0, 99), INT_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int result = sentinel;
        EXPECT_EQ(c.checked(result, c.first, c.second), c.overflow);
        // This must hold for flagged rows too: a twin gives the same wrapped word as the plain
        // function.
        EXPECT_EQ(result, c.plain(c.first, c.second));
    }
}

// Integer field 16777215 with a stored fraction of 100 .. 255 counts
// 1677721600 .. 1677721755 hundredths: at or past the modulus. Shares that
// come from the count unreduced still add up to the total, modulo the wrap,
// so each result is given here, one column per stored fraction.
constexpr int past_modulus_fractions[] = {100, 101, 199, 200, 255};

TEST(MoneyArithmetic, WordsPastTheModulusCountTheirHundredths) {
    using rounding = intfloat_rounding;
    struct Case {
        const char* what;
        int (*function)(int);
        // Sized from past_modulus_fractions, so the columns and the fractions are walked with one
        // index. A fraction added there without new columns here would leave empty entries,
        // expecting 0.00.
        std::array<Fields, std::size(past_modulus_fractions)> expected;
    };
    // Reducing the count first would change some results. Quantizing fraction 100 to 0.03 works on
    // 1677721600 / 3 = 559240533.33 steps, giving 1677721599 or 16777215.99, where a reduced count
    // of 0 would give 0.00. The shares do start from the reduced count: fraction 255 is 155
    // hundredths, split in 2 as 0.78 and 0.77.
    const Case cases[] = {
        {"share in 1",
         [](int w) { return intfloat_share(w, 1, 0); },
         {{{0, 0}, {0, 1}, {0, 99}, {1, 0}, {1, 55}}}},
        {"share 0 of 2",
         [](int w) { return intfloat_share(w, 2, 0); },
         {{{0, 0}, {0, 1}, {0, 50}, {0, 50}, {0, 78}}}},
        {"share 1 of 2",
         [](int w) { return intfloat_share(w, 2, 1); },
         {{{0, 0}, {0, 0}, {0, 49}, {0, 50}, {0, 77}}}},
        {"share 0 of 3",
         [](int w) { return intfloat_share(w, 3, 0); },
         {{{0, 0}, {0, 1}, {0, 33}, {0, 34}, {0, 52}}}},
        {"share 2 of 3",
         [](int w) { return intfloat_share(w, 3, 2); },
         {{{0, 0}, {0, 0}, {0, 33}, {0, 33}, {0, 51}}}},
        {"share 6 of 7",
         [](int w) { return intfloat_share(w, 7, 6); },
         {{{0, 0}, {0, 0}, {0, 14}, {0, 14}, {0, 22}}}},
        {"quantize to 0.01",
         [](int w) { return intfloat_quantize(w, 1, rounding::down); },
         {{{0, 0}, {0, 1}, {0, 99}, {1, 0}, {1, 55}}}},
        {"quantize to 0.03 half_even",
         [](int w) { return intfloat_quantize(w, 3, rounding::half_even); },
         {{{max_integer, 99}, {0, 2}, {0, 98}, {1, 1}, {1, 55}}}},
        {"quantize to 0.07 up",
         [](int w) { return intfloat_quantize(w, 7, rounding::up); },
         {{{0, 5}, {0, 5}, {1, 3}, {1, 3}, {1, 59}}}},
        {"quantize to 1.00 half_up",
         [](int w) { return intfloat_quantize(w, 100, rounding::half_up); },
         {{{0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 0}}}},
        {"from_hundredths of h",
         [](int w) { return intfloat_from_hundredths(intfloat_hundredths(w)); },
         {{{0, 0}, {0, 1}, {0, 99}, {1, 0}, {1, 55}}}},
        {"from_hundredths of -h",
         [](int w) { return intfloat_from_hundredths(-intfloat_hundredths(w)); },
         {{{0, 0}, {max_integer, 99}, {max_integer, 1}, {max_integer, 0}, {max_integer - 1, 45}}}},
        {"from_hundredths of 3h",
         [](int w) { return intfloat_from_hundredths(3LL * intfloat_hundredths(w)); },
         {{{0, 0}, {0, 3}, {2, 97}, {3, 0}, {4, 65}}}},
        {"mulv by 1.00",
         [](int w) { return intfloat_mulv(w, make_value(1, 0), rounding::down); },
         {{{0, 0}, {0, 1}, {0, 99}, {1, 0}, {1, 55}}}},
        {"mulv by 3.00",
         [](int w) { return intfloat_mulv(w, make_value(3, 0), rounding::down); },
         {{{0, 0}, {0, 3}, {2, 97}, {3, 0}, {4, 65}}}},
        {"divv by 1.00",
         [](int w) { return intfloat_divv(w, make_value(1, 0), rounding::down); },
         {{{0, 0}, {0, 1}, {0, 99}, {1, 0}, {1, 55}}}},
        {"divv by 0.03 half_up",
         [](int w) { return intfloat_divv(w, make_value(0, 3), rounding::half_up); },
         {{{5592405, 33}, {5592405, 67}, {5592438, 33}, {5592438, 67}, {5592457, 0}}}},
        {"scale by 1 / 1",
         [](int w) { return intfloat_scale(w, 1, 1, rounding::down); },
         {{{0, 0}, {0, 1}, {0, 99}, {1, 0}, {1, 55}}}},
        {"scale by -1 / 1",
         [](int w) { return intfloat_scale(w, -1, 1, rounding::down); },
         {{{0, 0}, {max_integer, 99}, {max_integer, 1}, {max_integer, 0}, {max_integer - 1, 45}}}},
        {"scale by 2 / 3 half_even",
         [](int w) { return intfloat_scale(w, 2, 3, rounding::half_even); },
         {{{11184810, 67}, {11184810, 67}, {11184811, 33}, {11184811, 33}, {11184811, 70}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            SCOPED_TRACE(past_modulus_fractions[i]);
            // Every column uses the largest integer field, so only the stored fraction moves the
            // count, from 1677721600 for 100 to 1677721755 for 255.
            EXPECT_EQ(fields_of(c.function(make_value(max_integer, past_modulus_fractions[i]))),
                      c.expected[i]);
        }
    }
}

// The twins judge the exact result of the counts as stored, not of the wrapped operands. Were w
// reduced first, w + 0.00 would look like 0.00 to 1.55 and pass without a flag.
TEST(CheckedOperations, FlagWordsPastTheModulusAsNoValue) {
    using rounding = intfloat_rounding;
    struct Case {
        const char* what;
        bool (*checked)(int&, int);
        int (*plain)(int);
        bool overflow;
    };
    // The captureless lambdas below can use this because it is a const int with a constant
    // initializer, read only for its value. Without the const they would need a capture and could
    // no longer convert to function pointers.
    const int max = make_value(max_integer, 99);
    // An operand past the range does not settle the flag. w - max.99 leaves 1 to 156 hundredths,
    // which is a value, so that row expects false; 0.00 - w is below zero and expects true.
    const Case cases[] = {
        {"add w + 0.00", [](int& r, int w) { return intfloat_ckd_add(r, w, 0); },
         [](int w) { return intfloat_add(w, 0); }, true},
        {"sub w - 0.00", [](int& r, int w) { return intfloat_ckd_sub(r, w, 0); },
         [](int w) { return intfloat_sub(w, 0); }, true},
        {"sub 0.00 - w", [](int& r, int w) { return intfloat_ckd_sub(r, 0, w); },
         [](int w) { return intfloat_sub(0, w); }, true},
        {"sub w - max.99", [](int& r, int w) { return intfloat_ckd_sub(r, w, max); },
         [](int w) { return intfloat_sub(w, max); }, false},
        {"mulv w x 1.00",
         [](int& r, int w) { return intfloat_ckd_mulv(r, w, make_value(1, 0), rounding::down); },
         [](int w) { return intfloat_mulv(w, make_value(1, 0), rounding::down); }, true},
        {"divv w / 1.00",
         [](int& r, int w) { return intfloat_ckd_divv(r, w, make_value(1, 0), rounding::up); },
         [](int w) { return intfloat_divv(w, make_value(1, 0), rounding::up); }, true},
        {"scale w x 1 / 1",
         [](int& r, int w) { return intfloat_ckd_scale(r, w, 1, 1, rounding::floor); },
         [](int w) { return intfloat_scale(w, 1, 1, rounding::floor); }, true},
        {"quantize w to 0.01",
         [](int& r, int w) { return intfloat_ckd_quantize(r, w, 1, rounding::half_even); },
         [](int w) { return intfloat_quantize(w, 1, rounding::half_even); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int fraction : past_modulus_fractions) {
            SCOPED_TRACE(fraction);
            const int w = make_value(max_integer, fraction);
            int result = sentinel;
            // One flag stands for the whole row, so an operation belongs in this table only if its
            // result is in range for all five fractions or for none.
            EXPECT_EQ(c.checked(result, w), c.overflow);
            EXPECT_EQ(result, c.plain(w));
        }
    }
}

}  // namespace
