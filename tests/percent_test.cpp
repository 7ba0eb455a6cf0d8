// SPDX-License-Identifier: BSL-1.0
// percent, quotient and remainder: the free functions and their checked
// twins against exact results, intfloat::value's forms against both, and
// the forms of signed_value and total, where the signs and the range differ.
// Each percent row gives, mode by mode, the exact rounded count of
// hundredths H of h(v) * h(rate) / 10000; the value expected is H modulo
// 100 * 2^24, and the flag expected is whether H lies outside 0 ..
// 1677721599.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstddef>

#include "fields.h"
#include "intfloat.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "rounding.h"

namespace {

using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using test::all_modes;
using test::canonical_word;
using test::Fields;
using test::fields_of;
using test::make_value;
using namespace intfloat::literals;

// The checked functions write their result through a reference. Outputs start from this pattern,
// which matches no expected result in the tables below, so a function that left its output
// untouched would fail the comparison after the call.
constexpr int sentinel = 0x5A5A5A5A;

// Checked while compiling, so these functions have to stay usable in constant expressions, and a
// wrong result stops the build. In hundredths: 20000 * 825 / 10000 = 1650, which is 16.50.
static_assert(percent(200.00_if, 8.25_if, intfloat::rounding::half_up) == 16.50_if);
// 1745 hundredths are 8 * 200 + 145, so the quotient is the plain count 8 and the remainder the
// amount 1.45.
static_assert(quotient(17.45_if, 2.00_if) == 8 && remainder(17.45_if, 2.00_if) == 1.45_if);

// Both operands are given as whole part and stored fraction, and a fraction may go up to 255: {1,
// 255} counts as 1 * 100 + 255 = 355 hundredths. The expected counts are the exact ones before any
// wrap, which is why they need long long. Their order has to stay that of all_modes, since the
// test pairs the two by index.
struct PercentCase {
    const char* what;
    Fields v;
    Fields rate;
    std::array<long long, 7> expected;  // down, up, half_up, half_down, half_even, floor, ceiling
};

// To work out a row, multiply the two counts and divide by 10000. For 8.25 % of 10.00 that is 1000
// * 825 / 10000 = 82.5: down, half_down, half_even and floor give 82, the other three 83. No
// operand is negative here, so floor has to agree with down and ceiling with up. For 100.01 % of
// the largest value it is 1677889371.1599, so up and ceiling alone give the count ending in 2.
const PercentCase percent_cases[] = {
    {"8.25 % of 200.00, exact", {200, 0}, {8, 25}, {1650, 1650, 1650, 1650, 1650, 1650, 1650}},
    {"8.25 % of 10.00 = 0.825, a tie", {10, 0}, {8, 25}, {82, 83, 83, 82, 82, 82, 83}},
    {"50 % of 0.01, a tie to the even 0", {0, 1}, {50, 0}, {0, 1, 1, 0, 0, 0, 1}},
    {"50 % of 0.03, a tie to the even 2", {0, 3}, {50, 0}, {1, 2, 2, 1, 2, 1, 2}},
    {"50 % of 0.05, a tie to the even 2", {0, 5}, {50, 0}, {2, 3, 3, 2, 2, 2, 3}},
    {"0.01 % of 19.99, below half", {19, 99}, {0, 1}, {0, 1, 0, 0, 0, 0, 1}},
    {"0.10 % of 0.05", {0, 5}, {0, 10}, {0, 1, 0, 0, 0, 0, 1}},
    {"33.33 % of 33.33", {33, 33}, {33, 33}, {1110, 1111, 1111, 1111, 1111, 1110, 1111}},
    // Rounded once: rounding v * rate / 100 first, then again, would give
    // 0.01 for the first by half_up, 0.00 for the second by half_down and
    // half_even.
    {"0.50 % of 0.99 = 0.00495", {0, 99}, {0, 50}, {0, 1, 0, 0, 0, 0, 1}},
    {"0.50 % of 1.01 = 0.00505", {1, 1}, {0, 50}, {0, 1, 1, 1, 1, 0, 1}},
    {"0 % of 100.00", {100, 0}, {0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    {"100 % of 0.00", {0, 0}, {100, 0}, {0, 0, 0, 0, 0, 0, 0}},
    {"100 % of 1 frac 255, the stored fraction counted",
     {1, 255},
     {100, 0},
     {355, 355, 355, 355, 355, 355, 355}},
    {"100 % of the largest value",
     {16777215, 99},
     {100, 0},
     {1677721599, 1677721599, 1677721599, 1677721599, 1677721599, 1677721599, 1677721599}},
    {"100.01 % of the largest value, just past",
     {16777215, 99},
     {100, 1},
     {1677889371, 1677889372, 1677889371, 1677889371, 1677889371, 1677889371, 1677889372}},
    {"the largest word of itself",
     {16777215, 255},
     {16777215, 255},
     {281475028720028, 281475028720029, 281475028720028, 281475028720028, 281475028720028,
      281475028720028, 281475028720029}},
    {"the word INT_MIN of INT_MAX",
     {8388608, 0},
     {8388607, 255},
     {70368757180006, 70368757180007, 70368757180006, 70368757180006, 70368757180006,
      70368757180006, 70368757180007}},
    {"the word INT_MAX of INT_MIN",
     {8388607, 255},
     {8388608, 0},
     {70368757180006, 70368757180007, 70368757180006, 70368757180006, 70368757180006,
      70368757180006, 70368757180007}},
};

// Four forms are held to one row: the function on int words, its checked twin, and the same two on
// value. The first is compared with the table and the other three with the first, so a wrong table
// entry shows up at the first comparison.
TEST(Percent, RoundsTheExactShareOnceAndTheTwinsAgree) {
    for (const PercentCase& c : percent_cases) {
        const int v = make_value(c.v.first, c.v.second);
        const int rate = make_value(c.rate.first, c.rate.second);
        for (std::size_t i = 0; i < all_modes.size(); ++i) {
            const intfloat_rounding mode = all_modes.at(i);
            SCOPED_TRACE(std::string(c.what) + " by " + test::mode_name(mode));
            const long long want = c.expected.at(i);
            const int got = intfloat_percent(v, rate, mode);
            // The count from the table is reduced to the range before it is compared: 1677889371 -
            // 1677721600 = 167771, so 100.01 % of the largest value is expected as 1677.71.
            EXPECT_EQ(fields_of(got), fields_of(canonical_word(want)));
            int result = sentinel;
            // The twin returns true when the exact count does not fit. The flag does not stop the
            // write: the next line expects the same wrapped word that the plain function returned.
            EXPECT_EQ(intfloat_ckd_percent(result, v, rate, mode), !test::is_value_count(want));
            EXPECT_EQ(result, got);

            // Built from the word and not from hundredths, so that a stored fraction of 100 to 255
            // reaches the value form unchanged.
            const value x = value::from_word(v);
            const value r = value::from_word(rate);
            EXPECT_EQ(percent(x, r, mode).word(), got);
            // Starts at an amount other than 0.00, because several rows expect 0.00 and would
            // otherwise pass even if nothing were written.
            value checked = 12.34_if;
            EXPECT_EQ(ckd_percent(checked, x, r, mode), !test::is_value_count(want));
            EXPECT_EQ(checked.word(), got);
        }
    }
}

// The quotient is a plain count and the remainder an amount, hence int beside Fields. Each has its
// own flag, as one can fit where the other does not. The largest possible count, 1677721755
// hundredths over 0.01, is still within int, so a divisor of zero is what sets the quotient's
// flag.
struct DivisionCase {
    const char* what;
    Fields a;
    Fields b;
    int quotient;
    Fields remainder;
    bool quotient_flag;
    bool remainder_flag;
};

// Rows follow h(a) = quotient * h(b) + remainder in hundredths. 10.00 over a stored fraction of
// 255 is 1000 = 3 * 255 + 235, so 3 and 2.35; the largest word over 1.00 is 1677721755 = 16777217
// * 100 + 55. A divisor of zero gives 0 and 0.00 with both flags set, for a dividend of zero too.
const DivisionCase division_cases[] = {
    {"17.45 over 2.00", {17, 45}, {2, 0}, 8, {1, 45}, false, false},
    {"0.99 over 1.00", {0, 99}, {1, 0}, 0, {0, 99}, false, false},
    {"100.00 over 33.33", {100, 0}, {33, 33}, 3, {0, 1}, false, false},
    {"6.00 over 2.00, nothing left", {6, 0}, {2, 0}, 3, {0, 0}, false, false},
    {"0.00 over 1.00", {0, 0}, {1, 0}, 0, {0, 0}, false, false},
    {"17.45 over 0.00", {17, 45}, {0, 0}, 0, {0, 0}, true, true},
    {"0.00 over 0.00", {0, 0}, {0, 0}, 0, {0, 0}, true, true},
    {"the largest word over 0.00", {16777215, 255}, {0, 0}, 0, {0, 0}, true, true},
    {"10.00 over 0 frac 255 (2.55)", {10, 0}, {0, 255}, 3, {2, 35}, false, false},
    {"the largest value over 0.01", {16777215, 99}, {0, 1}, 1677721599, {0, 0}, false, false},
    {"the largest word over 1.00", {16777215, 255}, {1, 0}, 16777217, {0, 55}, false, false},
    {"the word INT_MIN over INT_MAX", {8388608, 0}, {8388607, 255}, 0, {8388608, 0}, false, false},
    {"the word INT_MAX over INT_MIN", {8388607, 255}, {8388608, 0}, 1, {1, 55}, false, false},
    {"a word -1 over itself", {16777215, 255}, {16777215, 255}, 1, {0, 0}, false, false},
    // h(a) % h(b) = 1677721754, past 16777215.99: it wraps to 1.54 and says so.
    {"frac 254 at the top over frac 255 at the top",
     {16777215, 254},
     {16777215, 255},
     0,
     {1, 54},
     false,
     true},
};

TEST(QuotientAndRemainder, CountWholeDivisorsAndKeepTheRestExactly) {
    for (const DivisionCase& c : division_cases) {
        SCOPED_TRACE(c.what);
        const int a = make_value(c.a.first, c.a.second);
        const int b = make_value(c.b.first, c.b.second);
        // The remainder is also compared as a whole word, so it has to come back with its fraction
        // in the form that make_value gives for the row, not just with an equal count.
        const int left = make_value(c.remainder.first, c.remainder.second);
        EXPECT_EQ(intfloat_quotient(a, b), c.quotient);
        EXPECT_EQ(fields_of(intfloat_remainder(a, b)), c.remainder);
        int q = sentinel;
        // Even with a divisor of zero the output is expected to be written: the sentinel must have
        // been replaced by the row's 0.
        EXPECT_EQ(intfloat_ckd_quotient(q, a, b), c.quotient_flag);
        EXPECT_EQ(q, c.quotient);
        int r = sentinel;
        EXPECT_EQ(intfloat_ckd_remainder(r, a, b), c.remainder_flag);
        EXPECT_EQ(r, left);

        const value x = value::from_word(a);
        const value y = value::from_word(b);
        EXPECT_EQ(quotient(x, y), c.quotient);
        EXPECT_EQ(remainder(x, y).word(), left);
        int checked_q = sentinel;
        EXPECT_EQ(ckd_quotient(checked_q, x, y), c.quotient_flag);
        EXPECT_EQ(checked_q, c.quotient);
        value checked_r = 12.34_if;
        EXPECT_EQ(ckd_remainder(checked_r, x, y), c.remainder_flag);
        EXPECT_EQ(checked_r.word(), left);
    }
}

// quotient(a, b) whole b and the remainder give back a, for every b that
// fits and many a: the cash register's whole coins and its change.
TEST(QuotientAndRemainder, WholeDivisorsAndTheRestAddUpToTheAmount) {
    // Failures are counted and checked once at the end, since the loops make about 19,000 pairs
    // and a message for each would bury the output.
    int faults = 0;
    // Zero has to stay out of this list: its quotient and remainder are both 0, so they could not
    // add up to a nonzero amount, and no remainder is less than 0.00.
    for (int b : {1, 2, 5, 10, 25, 50, 100, 200, 500, 1000, 2000, 5000, 333, 9999}) {
        // The bound is one past the largest count. The step ends in 67, which shares no factor
        // with 100, so the amounts run through every possible pair of decimals.
        for (long long count = 0; count < 1677721600; count += 1234567) {
            const value a = value::from_hundredths(count);
            const value d = value::from_hundredths(b);
            const int q = quotient(a, d);
            const value left = remainder(a, d);
            // Adding up is not enough alone: 17.45 over 2.00 could also be split into 7 and 3.45.
            // Requiring the rest to be less than the divisor leaves 8 and 1.45 as the one right
            // answer.
            faults += static_cast<int>(!(d * q + left == a && left < d && q >= 0));
        }
    }
    EXPECT_EQ(faults, 0);
}

// Amounts in hundredths and the exact rounded result, mode by mode, for
// signed_value and total; floor and ceiling toward minus and plus infinity,
// the other modes by magnitude.
struct SignedPercentCase {
    const char* what;
    long long amount;
    int rate;  // in hundredths of a percent
    std::array<long long, 7> expected;
};

// The sign of the exact product decides, not which operand carries it, so -10.00 at 8.25 % and
// 10.00 at -8.25 % share the expected list. For -82.5, floor joins up at -83 and ceiling joins
// down at -82, the reverse of the positive case. Counts past the range are again written before
// the wrap.
const SignedPercentCase signed_percent_cases[] = {
    {"8.25 % of -200.00", -20000, 825, {-1650, -1650, -1650, -1650, -1650, -1650, -1650}},
    {"8.25 % of -10.00, a tie", -1000, 825, {-82, -83, -83, -82, -82, -83, -82}},
    {"-8.25 % of 10.00, a tie", 1000, -825, {-82, -83, -83, -82, -82, -83, -82}},
    {"-8.25 % of -10.00, a tie", -1000, -825, {82, 83, 83, 82, 82, 82, 83}},
    {"50 % of -0.03, a tie to the even -2", -3, 5000, {-1, -2, -2, -1, -2, -2, -1}},
    {"0.01 % of -0.01", -1, 1, {0, -1, 0, 0, 0, -1, 0}},
    {"0.50 % of -0.99 = -0.00495, rounded once", -99, 50, {0, -1, 0, 0, 0, -1, 0}},
    {"-0.50 % of 1.01 = -0.00505, rounded once", 101, -50, {0, -1, -1, -1, -1, -1, 0}},
    {"100 % of the largest amount",
     838860799,
     10000,
     {838860799, 838860799, 838860799, 838860799, 838860799, 838860799, 838860799}},
    {"200 % of the largest amount, past the range",
     838860799,
     20000,
     {1677721598, 1677721598, 1677721598, 1677721598, 1677721598, 1677721598, 1677721598}},
    {"100 % of the least amount",
     -838860800,
     10000,
     {-838860800, -838860800, -838860800, -838860800, -838860800, -838860800, -838860800}},
    {"-100 % of the least amount, past the range",
     -838860800,
     -10000,
     {838860800, 838860800, 838860800, 838860800, 838860800, 838860800, 838860800}},
};

TEST(Percent, OfASignedValueRoundsBySignAndSaysWhenItLeavesTheRange) {
    for (const SignedPercentCase& c : signed_percent_cases) {
        const signed_value v = signed_value::from_hundredths(c.amount);
        const signed_value rate = signed_value::from_hundredths(c.rate);
        for (std::size_t i = 0; i < all_modes.size(); ++i) {
            const intfloat_rounding mode = all_modes.at(i);
            SCOPED_TRACE(std::string(c.what) + " by " + test::mode_name(mode));
            const long long want = c.expected.at(i);
            // The range has one more count below zero than above. That is why 100 % of the least
            // amount fits while -100 % of it, 838860800, is one too many and has to set the flag.
            const bool in_range = want >= -838860800 && want < 838860800;
            const signed_value got = percent(v, rate, mode);
            // A negative count is compared through its word modulo 1677721600: -1650 stands for
            // the same word as 1677719950. Likewise 200 % of the largest amount, 1677721598, comes
            // out as -2 hundredths.
            EXPECT_EQ(fields_of(got.word()), fields_of(canonical_word(want)));
            signed_value checked = 12.34_sif;
            EXPECT_EQ(ckd_percent(checked, v, rate, mode), !in_range);
            EXPECT_EQ(checked.word(), got.word());
            // A value cannot hold a negative rate, so rows with one are left out of this repeat.
            if (c.rate >= 0) {
                // The same rate as a value.
                const value positive = value::from_hundredths(c.rate);
                EXPECT_EQ(percent(v, positive, mode).word(), got.word());
                EXPECT_EQ(ckd_percent(checked, v, positive, mode), !in_range);
                EXPECT_EQ(checked.word(), got.word());
            }
        }
    }
    // A value rate counts its stored fraction: 16777217.55 % of -1.00.
    const value large_rate = value::from_word(make_value(16777215, 255));
    // The rate counts 1677721755, so the exact result is -100 * 1677721755 / 10000 = -16777217.55.
    // Down and ceiling both go toward zero to -16777217, and half_down goes to -16777218 because
    // .55 is past the half. A fraction cut to 99 would give -16777215 here.
    EXPECT_EQ(percent(-1.00_sif, large_rate, intfloat::rounding::down).hundredths(), -16777217);
    EXPECT_EQ(percent(-1.00_sif, large_rate, intfloat::rounding::ceiling).hundredths(), -16777217);
    EXPECT_EQ(percent(-1.00_sif, large_rate, intfloat::rounding::half_down).hundredths(),
              -16777218);
}

TEST(Percent, OfATotalRoundsBySignAndSaysWhenItWraps) {
    struct Case {
        const char* what;
        long long amount;
        int rate;
        std::array<long long, 7> expected;  // modulo 2^64
        // Says that the rounded result fits in 64 bits, not that nothing was rounded: the first
        // row is rounded from 276824063.835 and is still marked true.
        bool exact;
    };
    // 100 % of LLONG_MIN has a product with the rate that is far past 64 bits, yet its result
    // fits, so the flag must follow the result and not the step on the way. 200 % of LLONG_MAX is
    // 2^64 - 2, which wraps to -2, and -100 % of LLONG_MIN is 2^63, which wraps back to LLONG_MIN.
    const Case cases[] = {
        {"8.25 % of twice the largest value",
         3355443198,
         825,
         {276824063, 276824064, 276824064, 276824064, 276824064, 276824063, 276824064},
         true},
        {"-8.25 % of -10.00, a tie", -1000, -825, {82, 83, 83, 82, 82, 82, 83}, true},
        {"50 % of -0.03, a tie to the even -2", -3, 5000, {-1, -2, -2, -1, -2, -2, -1}, true},
        {"0.50 % of 0.99 = 0.00495, rounded once", 99, 50, {0, 1, 0, 0, 0, 0, 1}, true},
        {"0.50 % of -1.01 = -0.00505, rounded once", -101, 50, {0, -1, -1, -1, -1, -1, 0}, true},
        {"100 % of LLONG_MIN",
         LLONG_MIN,
         10000,
         {LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN},
         true},
        {"-100 % of LLONG_MIN, past the range",
         LLONG_MIN,
         -10000,
         {LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN},
         false},
        {"200 % of LLONG_MAX, past the range",
         LLONG_MAX,
         20000,
         {-2, -2, -2, -2, -2, -2, -2},
         false},
    };
    for (const Case& c : cases) {
        const total t = total::from_hundredths(c.amount);
        const signed_value rate = signed_value::from_hundredths(c.rate);
        for (std::size_t i = 0; i < all_modes.size(); ++i) {
            const intfloat_rounding mode = all_modes.at(i);
            SCOPED_TRACE(std::string(c.what) + " by " + test::mode_name(mode));
            EXPECT_EQ(percent(t, rate, mode).hundredths(), c.expected.at(i));
            total checked = total::from_hundredths(1234);
            // The twin returns true for a wrap, the opposite sense of the table's member, hence
            // the negation.
            EXPECT_EQ(ckd_percent(checked, t, rate, mode), !c.exact);
            EXPECT_EQ(checked.hundredths(), c.expected.at(i));
            if (c.rate >= 0) {
                const value positive = value::from_hundredths(c.rate);
                EXPECT_EQ(percent(t, positive, mode).hundredths(), c.expected.at(i));
                EXPECT_EQ(ckd_percent(checked, t, positive, mode), !c.exact);
                EXPECT_EQ(checked.hundredths(), c.expected.at(i));
            }
        }
    }
}

// The rule is that of C++ integer division: the quotient drops its fraction and the remainder
// takes the sign of the dividend, whatever the sign of the divisor.
TEST(QuotientAndRemainder, OfSignedValuesTruncateTowardZero) {
    struct Case {
        const char* what;
        int a;
        int b;
        int quotient;
        int remainder;
        // One flag serves both functions here. A remainder is smaller in magnitude than its
        // divisor and so fits, and the largest quotient, 838860800, is past what a signed_value
        // holds but fits the int it is returned in. That leaves a divisor of zero.
        bool flag;
    };
    // The signs can be checked by putting the row together again: -1745 = -8 * 200 - 145 and 1745
    // = -8 * -200 + 145. The least amount over the largest is -1 with -1 hundredth left, because
    // the range reaches one further below zero.
    const Case cases[] = {
        {"-17.45 over 2.00", -1745, 200, -8, -145, false},
        {"17.45 over -2.00", 1745, -200, -8, 145, false},
        {"-17.45 over -2.00", -1745, -200, 8, -145, false},
        {"0.99 over -1.00", 99, -100, 0, 99, false},
        {"-17.45 over 0.00", -1745, 0, 0, 0, true},
        {"the least amount over -0.01", -838860800, -1, 838860800, 0, false},
        {"the least amount over the largest", -838860800, 838860799, -1, -1, false},
        {"the largest amount over the least", 838860799, -838860800, 0, 838860799, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const signed_value a = signed_value::from_hundredths(c.a);
        const signed_value b = signed_value::from_hundredths(c.b);
        EXPECT_EQ(quotient(a, b), c.quotient);
        EXPECT_EQ(remainder(a, b).hundredths(), c.remainder);
        EXPECT_EQ(remainder(a, b).word(), canonical_word(c.remainder));
        int q = sentinel;
        EXPECT_EQ(ckd_quotient(q, a, b), c.flag);
        EXPECT_EQ(q, c.quotient);
        signed_value r = 12.34_sif;
        EXPECT_EQ(ckd_remainder(r, a, b), c.flag);
        EXPECT_EQ(r.hundredths(), c.remainder);
    }
}

TEST(QuotientAndRemainder, OfTotalsTruncateTowardZeroAndWrapOnlyPastTheRange) {
    struct Case {
        const char* what;
        long long a;
        long long b;
        long long quotient;
        long long remainder;
        // Separate from the remainder's flag because of LLONG_MIN over -0.01: the quotient would
        // be 2^63 and wraps, while the remainder is exactly 0 and fits.
        bool quotient_flag;
        bool remainder_flag;
    };
    // LLONG_MIN / -1 is undefined in C++ for long long, as is dividing by zero, so these rows need
    // an answer that does not come from the plain operators. The neighbouring rows, LLONG_MAX over
    // -0.01 and LLONG_MIN over 0.01, fit and must not set a flag.
    const Case cases[] = {
        {"-17.45 over 2.00", -1745, 200, -8, -145, false, false},
        {"17.45 over -2.00", 1745, -200, -8, 145, false, false},
        {"a large sum over 3", 100000000000000000, 3, 33333333333333333, 1, false, false},
        {"-17.45 over 0.00", -1745, 0, 0, 0, true, true},
        {"LLONG_MAX over -0.01", LLONG_MAX, -1, -LLONG_MAX, 0, false, false},
        {"LLONG_MIN over -0.01, past the range", LLONG_MIN, -1, LLONG_MIN, 0, true, false},
        {"LLONG_MIN over 0.01", LLONG_MIN, 1, LLONG_MIN, 0, false, false},
        {"LLONG_MIN over LLONG_MAX", LLONG_MIN, LLONG_MAX, -1, -1, false, false},
        {"LLONG_MAX over LLONG_MIN", LLONG_MAX, LLONG_MIN, 0, LLONG_MAX, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const total a = total::from_hundredths(c.a);
        const total b = total::from_hundredths(c.b);
        EXPECT_EQ(quotient(a, b), c.quotient);
        EXPECT_EQ(remainder(a, b).hundredths(), c.remainder);
        // The count of a total's quotient needs long long: 100000000000000000 over 3 is already
        // far past int.
        long long q = sentinel;
        EXPECT_EQ(ckd_quotient(q, a, b), c.quotient_flag);
        EXPECT_EQ(q, c.quotient);
        total r = total::from_hundredths(1234);
        EXPECT_EQ(ckd_remainder(r, a, b), c.remainder_flag);
        EXPECT_EQ(r.hundredths(), c.remainder);
    }
}

}  // namespace
