// SPDX-License-Identifier: BSL-1.0
// The worked values, wrap edges and chosen behaviours of each operation.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "fields.h"
#include "intfloat.h"

namespace {

using test::Fields;
using test::fields_of;
using test::make_value;

// An integer field holds 0 to this value and sits above an 8-bit fraction field, so a whole number
// n in range is stored as n * 256. The fraction counts hundredths but has room for 0 to 255, which
// is why the tables below also use fractions above 99.
constexpr int max_integer = 16777215;  // 2^24 - 1

// One row: an operand given by its fields, a plain integer argument, and the
// fields of the expected result.
struct BinaryCase {
    // Printed with a failure, so it has to identify the row without the rest of the table.
    const char* what;
    Fields operand;
    // Passed on unconverted. It may be negative or wider than 24 bits, and several rows depend on
    // that.
    int argument;
    Fields expected;
};

// The operation's type is deduced, so one loop serves every function that takes two ints and
// returns a packed word.
template <typename Operation>
void check_table(Operation operation, const std::vector<BinaryCase>& cases) {
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int operand = make_value(c.operand.first, c.operand.second);
        // Comparing fields rather than packed words makes a failure show which half is wrong.
        // EXPECT does not stop the test, so the remaining rows still run.
        EXPECT_EQ(fields_of(operation(operand, c.argument)), c.expected);
    }
}

// Only the low 24 bits of n survive. INT_MAX is 128 * 2^24 - 1 and leaves 2^24 - 1, while INT_MIN
// is -128 * 2^24 and leaves 0.
TEST(IntfloatSet, PutsTheWholeNumberInTheIntegerFieldModulo2To24) {
    struct Case {
        int n;
        int expected_word;
    };
    const Case cases[] = {
        {100, 100 * 256},
        {0, 0},
        {-1, make_value(max_integer, 0)},
        {16777216, 0},
        {16777217, make_value(1, 0)},
        {INT_MAX, make_value(max_integer, 0)},
        {INT_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The whole word is compared, so this also requires the fraction to be zero.
        EXPECT_EQ(intfloat_set(c.n), c.expected_word);
    }
}

// The quotient is cut toward zero, not rounded: 2.00 / 3 is 200 / 3 = 66 hundredths. For max.99 /
// max, 1677721599 / 16777215 is 100 with 99 left over, hence exactly 1.00.
TEST(IntfloatDiv, TruncatesTheHundredthsQuotient) {
    check_table(intfloat_div, {
                                  {"100.00 / 3", {100, 0}, 3, {33, 33}},
                                  {"33.33 / 3", {33, 33}, 3, {11, 11}},
                                  {"1.00 / 2", {1, 0}, 2, {0, 50}},
                                  {"7.00 / 2", {7, 0}, 2, {3, 50}},
                                  {"100.50 / 2", {100, 50}, 2, {50, 25}},
                                  {"1.99 / 2", {1, 99}, 2, {0, 99}},
                                  {"0.00 / 5", {0, 0}, 5, {0, 0}},
                                  {"2.00 / 3", {2, 0}, 3, {0, 66}},
                                  {"10.00 / 100", {10, 0}, 100, {0, 10}},
                                  {"0.99 / 100", {0, 99}, 100, {0, 0}},
                                  {"max.99 / max", {max_integer, 99}, max_integer, {1, 0}},
                                  {"max.99 / INT_MAX", {max_integer, 99}, INT_MAX, {0, 0}},
                              });
}

// 5.05 / 7 shows the same effect: 505 / 7 is 72, but 500 / 7 and 5 / 7 truncated apart give 71 +
// 0.
TEST(IntfloatDiv, DividesFractionAndRemainderTogetherSoNoHundredthIsLost) {
    // 202 hundredths / 3 is 67 hundredths; dividing .02 and the remainder's
    // hundredths separately would give 66.
    check_table(intfloat_div, {
                                  {"2.02 / 3", {2, 2}, 3, {0, 67}},
                                  {"1.01 / 3", {1, 1}, 3, {0, 33}},
                                  {"5.05 / 7", {5, 5}, 7, {0, 72}},
                                  {"0.99 / 2", {0, 99}, 2, {0, 49}},
                              });
}

// The quotient's fraction is stored without carrying into the integer field. For 1 frac 255 / 2
// the whole part gives 0 remainder 1, then (100 + 255) / 2 = 177 stays in the fraction instead of
// becoming 1.77. With a positive divisor d it is at most 100 + 155 / d, so it fits in 8 bits.
TEST(IntfloatDiv, TakesStoredFractionsAbove99AsHundredths) {
    check_table(intfloat_div,
                {
                    {"1 frac 255 / 1 is unchanged", {1, 255}, 1, {1, 255}},
                    {"1 frac 255 / 2", {1, 255}, 2, {0, 177}},
                    {"max frac 255 / 1 is unchanged", {max_integer, 255}, 1, {max_integer, 255}},
                });
}

// Each field gets its own negative quotient and wraps by its own width. 100.00 / -3 gives -33
// remainder 1, stored as 2^24 - 33 = 16777183; then 100 / -3 = -33 is stored as 256 - 33 = 223.
TEST(IntfloatDiv, NegativeDivisorsWrapBothFields) {
    check_table(intfloat_div, {
                                  {"100.00 / -3", {100, 0}, -3, {16777183, 223}},
                                  {"5.25 / -1", {5, 25}, -1, {16777211, 231}},
                                  {"0.00 / -7", {0, 0}, -7, {0, 0}},
                                  {"max.99 / INT_MIN", {max_integer, 99}, INT_MIN, {0, 0}},
                              });
}

// Integer division by zero is undefined in C++ and traps on common processors, so the divisor must
// be tested before any division or remainder is taken.
TEST(IntfloatDiv, ZeroDivisorGivesZeroWithoutTrapping) {
    EXPECT_EQ(intfloat_div(make_value(100, 0), 0), 0);
    EXPECT_EQ(intfloat_div(make_value(max_integer, 255), 0), 0);
    EXPECT_EQ(intfloat_div(0, 0), 0);
}

// The product is formed in hundredths, wraps at 32 bits as a signed value, and is then split by
// 100. For max.00 * 16, 26843544000 less 6 * 2^32 is 1073740224, giving 10737402 and 24. Unlike
// division by 1, multiplying by 1 carries a fraction above 99 into the integer field.
TEST(IntfloatMul, TruncatesAndWrapsTheHundredthsProduct) {
    check_table(intfloat_mul, {
                                  {"11.11 * 16", {11, 11}, 16, {177, 76}},
                                  {"1.50 * 3", {1, 50}, 3, {4, 50}},
                                  {"100.00 * 0", {100, 0}, 0, {0, 0}},
                                  {"33.33 * 1", {33, 33}, 1, {33, 33}},
                                  {"1 frac 255 * 1 counts 355 hundredths", {1, 255}, 1, {3, 55}},
                                  {"max.00 * 16 wraps", {max_integer, 0}, 16, {10737402, 24}},
                                  {"1.00 * INT_MIN wraps to 0", {1, 0}, INT_MIN, {0, 0}},
                                  {"0.01 * INT_MAX", {0, 1}, INT_MAX, {4697620, 47}},
                              });
}

// Splitting by 100 truncates toward zero, so quotient and remainder are both negative or zero.
// 1.50 * -1 is -150 hundredths: -1 wraps to max and -50 is stored as 256 - 50 = 206.
TEST(IntfloatMul, NegativeProductsStoreNegativeRemaindersAs256Plus) {
    check_table(intfloat_mul, {
                                  {"1.00 * -1", {1, 0}, -1, {max_integer, 0}},
                                  {"0.01 * -1", {0, 1}, -1, {0, 255}},
                                  {"1.50 * -1", {1, 50}, -1, {max_integer, 206}},
                                  {"0.01 * INT_MIN", {0, 1}, INT_MIN, {12079596, 208}},
                              });
}

// The fraction must pass through untouched, even at 255, with no carry in either direction. 0 +
// INT_MAX leaves max because INT_MAX is one short of a multiple of 2^24.
TEST(IntfloatIncDec, ChangeOnlyTheIntegerFieldModulo2To24) {
    check_table(intfloat_inc, {
                                  {"1.05 + 1", {1, 5}, 1, {2, 5}},
                                  {"max.05 + 1", {max_integer, 5}, 1, {0, 5}},
                                  {"1 frac 255 + 1", {1, 255}, 1, {2, 255}},
                                  {"1.05 + -1", {1, 5}, -1, {0, 5}},
                                  {"0.50 + INT_MAX", {0, 50}, INT_MAX, {max_integer, 50}},
                                  {"0.50 + INT_MIN", {0, 50}, INT_MIN, {0, 50}},
                                  {"max.05 + 16777217", {max_integer, 5}, 16777217, {0, 5}},
                              });
    // The INT_MIN row matters because -INT_MIN does not fit in an int, so decrementing cannot rely
    // on signed negation of the argument.
    check_table(intfloat_dec, {
                                  {"1.05 - 1", {1, 5}, 1, {0, 5}},
                                  {"1.05 - 2", {1, 5}, 2, {max_integer, 5}},
                                  {"1.05 - -1", {1, 5}, -1, {2, 5}},
                                  {"1 frac 255 - 1", {1, 255}, 1, {0, 255}},
                                  {"0.50 - INT_MIN", {0, 50}, INT_MIN, {0, 50}},
                                  {"0.50 - INT_MAX", {0, 50}, INT_MAX, {1, 50}},
                              });
}

// Rounding is a single step on the total hundredths, (total + 50) / 100. 1.49 gives 199 / 100 = 1;
// rounding to tenths first would turn it into 1.5 and then 2. 1 frac 255 gives 405 / 100 = 4.
TEST(IntfloatRnd, RoundsTheHundredthsHalfUp) {
    struct Case {
        Fields value;
        int expected;
    };
    const Case cases[] = {
        {{1, 0}, 1},
        {{1, 4}, 1},
        {{1, 5}, 1},
        {{1, 9}, 1},
        {{1, 10}, 1},
        {{1, 49}, 1},
        {{1, 50}, 2},
        {{1, 99}, 2},
        {{177, 76}, 178},
        {{0, 49}, 0},
        // Stored fractions above 99 count as the hundredths they hold.
        {{1, 100}, 2},
        {{1, 149}, 2},
        {{1, 150}, 3},
        {{1, 255}, 4},
        // The result is a plain int and is not reduced modulo 2^24.
        {{max_integer, 50}, 16777216},
        {{max_integer, 255}, 16777218},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value));
        EXPECT_EQ(intfloat_rnd(make_value(c.value.first, c.value.second)), c.expected);
    }
}

// Between two values the argument is the second value's word.
TEST(IntfloatAdd, AddsHundredthsModulo2To24Units) {
    // The modulus is 1677721600 hundredths, and one subtraction of it is not always enough. Max
    // frac 255 twice totals 3355443510, which exceeds a signed 32-bit int but fits an unsigned
    // one; taking the modulus off twice leaves 310, or 3.10.
    check_table(
        intfloat_add,
        {
            {"1.50 + 2.75", {1, 50}, make_value(2, 75), {4, 25}},
            {"0.99 + 0.01", {0, 99}, make_value(0, 1), {1, 0}},
            {"0.00 + 0.00", {0, 0}, make_value(0, 0), {0, 0}},
            {"max.99 + 0.01 wraps", {max_integer, 99}, make_value(0, 1), {0, 0}},
            {"max.99 + max.99", {max_integer, 99}, make_value(max_integer, 99), {max_integer, 98}},
            // Stored fractions above 99 count as their hundredths.
            {"1 frac 255 + 0.45", {1, 255}, make_value(0, 45), {4, 0}},
            {"max frac 255 twice", {max_integer, 255}, make_value(max_integer, 255), {3, 10}},
            // Integer max with a stored fraction of 100 or more counts past
            // the modulus of 100 * 2^24 hundredths.
            {"max frac 100 twice", {max_integer, 100}, make_value(max_integer, 100), {0, 0}},
            {"max frac 199 twice", {max_integer, 199}, make_value(max_integer, 199), {1, 98}},
            {"max frac 200 + 0.01", {max_integer, 200}, make_value(0, 1), {1, 1}},
        });
}

TEST(IntfloatSub, SubtractsHundredthsModulo2To24Units) {
    // A difference can fall more than one modulus below zero. 0.00 - max frac 255 is -1677721755;
    // adding the modulus once leaves -155, and adding it again gives 1677721445, or 16777214.45.
    // It can also reach the modulus or more, as in max frac 255 - 0.00, which reduces to 155.
    check_table(
        intfloat_sub,
        {
            {"4.25 - 2.75", {4, 25}, make_value(2, 75), {1, 50}},
            {"1.00 - 0.01", {1, 0}, make_value(0, 1), {0, 99}},
            {"1.00 - 2.50 wraps", {1, 0}, make_value(2, 50), {16777214, 50}},
            {"0.00 - 0.01 wraps", {0, 0}, make_value(0, 1), {max_integer, 99}},
            {"0.00 - max.99", {0, 0}, make_value(max_integer, 99), {0, 1}},
            {"2.05 - 2.05", {2, 5}, make_value(2, 5), {0, 0}},
            // Stored fractions above 99 count as their hundredths.
            {"1 frac 255 - 3.55", {1, 255}, make_value(3, 55), {0, 0}},
            {"0.00 - max frac 255 (-1.55)", {0, 0}, make_value(max_integer, 255), {16777214, 45}},
            {"max frac 255 - 0.00", {max_integer, 255}, make_value(0, 0), {1, 55}},
            {"0.00 - max frac 101", {0, 0}, make_value(max_integer, 101), {max_integer, 99}},
            {"0.50 - max frac 199", {0, 50}, make_value(max_integer, 199), {max_integer, 51}},
            {"0.50 - max frac 100", {0, 50}, make_value(max_integer, 100), {0, 50}},
            {"max frac 200 - max.99", {max_integer, 200}, make_value(max_integer, 99), {1, 1}},
            {"max frac 255 - max frac 100",
             {max_integer, 255},
             make_value(max_integer, 100),
             {1, 55}},
        });
}

// Comparing packed words would fail here: 1 frac 255 and 3.55 are different words of equal value,
// and words with large integer fields are negative as signed ints. The totals in hundredths reach
// at most 1677721755, so they fit an int and need no reduction, which would make max frac 255 look
// like 1.55.
TEST(IntfloatCmp, OrdersByMeaningWithoutWrapping) {
    struct Case {
        Fields a;
        Fields b;
        int expected;
    };
    const Case cases[] = {
        {{2, 50}, {2, 5}, 1},
        {{2, 5}, {2, 50}, -1},
        {{0, 0}, {0, 0}, 0},
        {{1, 255}, {3, 0}, 1},
        {{1, 255}, {3, 55}, 0},
        {{1, 255}, {3, 56}, -1},
        {{max_integer, 99}, {0, 0}, 1},
        {{0, 0}, {max_integer, 255}, -1},
        {{max_integer, 255}, {max_integer, 99}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.a) + " against " + testing::PrintToString(c.b));
        // The result must be exactly -1, 0 or 1; a difference with the right sign would not pass.
        EXPECT_EQ(
            intfloat_cmp(make_value(c.a.first, c.a.second), make_value(c.b.first, c.b.second)),
            c.expected);
    }
}

}  // namespace
