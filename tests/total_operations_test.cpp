// SPDX-License-Identifier: BSL-1.0
// intfloat::total's arithmetic beyond sums: -, abs, * and / by integers of
// every type, mul, div, scale, quantize and round in
// every mode at the ends of long long (the rows of total_rows.py), share,
// the literal, the limits, what must not compile, and a seeded comparison
// of every operation with the 128-bit model. The same file builds a second
// time with INTFLOAT_PORTABLE_WIDE=1, so the portable split of the 128-bit
// products passes the same rows on this machine as on the boards.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <type_traits>

#include "detection.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "model.h"
#include "rounding.h"
#include "total_rows.h"

namespace {

using intfloat::rate;
using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using test::all_modes;
using test::mode_name;
using namespace intfloat::literals;

// The argument counts hundredths, so t(1250) is 12.50. Being constexpr, it also serves in the
// static_asserts below.
constexpr total t(long long hundredths) { return total::from_hundredths(hundredths); }

#if INTFLOAT_PORTABLE_WIDE
// Put into the trace of the table and model tests, so that a failed row says which arithmetic
// produced it; the same tests run in both builds.
constexpr const char* form = "portable split";
#else
constexpr const char* form = "unsigned __int128";
#endif

// What compiles: * and / by every integer type, mul and div with a total on
// either side, and nothing with a float, bool or character, nor * or /
// between two amounts.
template <typename A, typename B, typename = void>
struct can_mul : std::false_type {};
// Chosen when mul(A, B, rounding) is a well-formed call; otherwise substitution fails silently and
// the primary template answers false. The unqualified call finds the library's mul through the
// rounding argument even where A or B is a built-in type.
template <typename A, typename B>
struct can_mul<A, B, std::void_t<decltype(mul(std::declval<A>(), std::declval<B>(), rounding::up))>>
    : std::true_type {};
// Only the type of the step varies here; the amount being quantized stays a total.
template <typename S, typename = void>
struct can_quantize : std::false_type {};
template <typename S>
struct can_quantize<S, std::void_t<decltype(quantize(total{}, std::declval<S>(), rounding::up))>>
    : std::true_type {};
template <typename C, typename = void>
struct can_share : std::false_type {};
// Tests the type of the count alone. The index is the int literal 0, so a false answer comes from
// the count.
template <typename C>
struct can_share<C, std::void_t<decltype(share(total{}, std::declval<C>(), 0))>> : std::true_type {
};

static_assert(can_multiply<total, int>::value);
static_assert(can_multiply<unsigned long long, total>::value);
static_assert(can_multiply<total, signed char>::value);
static_assert(can_divide<total, std::uint16_t>::value);
static_assert(can_divide<total, long long>::value);
static_assert(can_divide<total, unsigned>::value);
static_assert(!can_multiply<total, double>::value);
static_assert(!can_multiply<float, total>::value);
static_assert(!can_multiply<total, bool>::value);
static_assert(!can_multiply<char, total>::value);
static_assert(!can_divide<total, char32_t>::value);
static_assert(!can_divide<total, double>::value);
static_assert(!can_divide<int, total>::value);
static_assert(!can_multiply<total, total>::value);
static_assert(!can_multiply<total, value>::value);
static_assert(!can_multiply<signed_value, total>::value);
static_assert(!can_divide<total, total>::value);
static_assert(can_mul<total, total>::value);
static_assert(can_mul<total, value>::value);
static_assert(can_mul<value, total>::value);
static_assert(can_mul<total, signed_value>::value);
static_assert(can_mul<signed_value, total>::value);
// An integer factor goes through *, not mul. Were int to convert quietly to an amount, a bare 3
// could be taken for 3 hundredths or for 3.00.
static_assert(!can_mul<total, int>::value);
// Two values multiply to a value, while one total on either side is enough to make the result a
// total, with its wider range.
static_assert(std::is_same_v<decltype(mul(1_if, 1_if, rounding::up)), value>);
static_assert(std::is_same_v<decltype(mul(1_if, t(1), rounding::up)), total>);
static_assert(can_quantize<value>::value);
static_assert(can_quantize<signed_value>::value);
static_assert(can_quantize<total>::value);
static_assert(!can_quantize<int>::value);
static_assert(can_share<long long>::value);
static_assert(!can_share<double>::value);
static_assert(!can_share<bool>::value);
// noexcept inspects the expressions without running them, so this checks the declarations and no
// arithmetic.
static_assert(noexcept(mul(total{}, total{}, rounding::up)) && noexcept(total{} * 2));

// The literal, the limits and the conversions, in constant expressions.
static_assert((12.50_total).hundredths() == 1250 && (-0.01_total).hundredths() == -1);
// 92233720368547758.07 is 9223372036854775807 hundredths, the largest count a long long holds, so
// the literal has to reach it without an overflow on the way.
static_assert((92233720368547758.07_total).hundredths() == LLONG_MAX);
static_assert((0_total).hundredths() == 0 && (7_total).hundredths() == 700);
// A single fraction digit counts tenths, giving 150 and not 105, and zeros past the second digit
// change nothing.
static_assert((1.5_total).hundredths() == 150 && (1.500_total).hundredths() == 150);
static_assert(std::numeric_limits<total>::min().hundredths() == LLONG_MIN);
static_assert(std::numeric_limits<total>::max().hundredths() == LLONG_MAX);
// min is the most negative amount, as for integers; for floating types it would be the smallest
// positive one.
static_assert(std::numeric_limits<total>::lowest() == std::numeric_limits<total>::min());
static_assert(std::numeric_limits<total>::epsilon() == 0.01_total);
// Measured in units of the last place: a directed mode such as up can move a result by almost a
// whole hundredth, not just by half of one.
static_assert(std::numeric_limits<total>::round_error() == 1_total);
static_assert(std::numeric_limits<total>::is_specialized && std::numeric_limits<total>::is_signed);
// is_modulo promises that results outside the range wrap modulo 2^64, which the sign and integer
// tests below check.
static_assert(std::numeric_limits<total>::is_exact && std::numeric_limits<total>::is_modulo);
static_assert(!std::numeric_limits<total>::is_integer && std::numeric_limits<total>::radix == 10);
// 18 digits of hundredths always fit, 19 do not always.
static_assert(std::numeric_limits<total>::digits10 == 18 &&
              std::numeric_limits<total>::max_digits10 == 19);
static_assert(total::from_value(16777215.99_if) == 16777215.99_total);
// The signed range reaches one whole unit further below zero than above, so its lowest amount is
// the case where a wrong sign reading would show.
static_assert(total::from_signed(std::numeric_limits<signed_value>::min()) == -8388608_total);
// Word -1 has the integer field 16777215 and the fraction field 255: 1677721500 + 255 = 1677721755
// hundredths, which modulo 1677721600 leaves 155.
static_assert(total::from_value(value::from_word(-1)).hundredths() == 155);

// LLONG_MIN has no positive counterpart in a long long: its negation is 2^63, which wraps back to
// LLONG_MIN. Both negation and abs must return that and report it, while -LLONG_MAX still has an
// exact answer.
TEST(TotalSign, NegateAndAbsWrapOnlyAtLongLongMin) {
    struct Case {
        long long t;
        long long negated;
        long long magnitude;
        bool outside;
    };
    const Case cases[] = {
        {0, 0, 0, false},
        {1, -1, 1, false},
        {-1, 1, 1, false},
        {LLONG_MAX, -LLONG_MAX, LLONG_MAX, false},
        {-LLONG_MAX, LLONG_MAX, LLONG_MAX, false},
        {LLONG_MIN, LLONG_MIN, LLONG_MIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ((-t(c.t)).hundredths(), c.negated);
        EXPECT_EQ((+t(c.t)).hundredths(), c.t);
        EXPECT_EQ(abs(t(c.t)).hundredths(), c.magnitude);
        // Seeded with 7, which no row here expects, so a twin that returns the right flag but
        // never stores its result is caught.
        total r = t(7);
        EXPECT_EQ(ckd_neg(r, t(c.t)), c.outside);
        // The wrapped result is stored even when the flag is true; a caller may read r either way.
        EXPECT_EQ(r.hundredths(), c.negated);
        r = t(7);
        EXPECT_EQ(ckd_abs(r, t(c.t)), c.outside);
        EXPECT_EQ(r.hundredths(), c.magnitude);
    }
}

// t * n and t / n for an n of type N, with both forms of the operator, the
// assignments and the checked twins against the expected rows.
template <typename N>
void expect_times(long long amount, N n, long long product, bool product_outside,
                  long long quotient, bool quotient_outside) {
    // The unary plus promotes signed char and unsigned char to int, so the trace shows a number
    // and not a character.
    SCOPED_TRACE(testing::Message() << amount << " and " << +n);
    EXPECT_EQ((t(amount) * n).hundredths(), product);
    EXPECT_EQ((n * t(amount)).hundredths(), product);
    total assigned = t(amount);
    assigned *= n;
    EXPECT_EQ(assigned.hundredths(), product);
    total r = t(7);
    // The flag tells whether the exact product lies outside long long; r must still hold that
    // product modulo 2^64, the same as the plain operator gives.
    EXPECT_EQ(ckd_mul(r, t(amount), n), product_outside);
    EXPECT_EQ(r.hundredths(), product);
    // This also runs with n equal to 0, where the operator has to return 0 and not reach the
    // machine's division.
    EXPECT_EQ((t(amount) / n).hundredths(), quotient);
    assigned = t(amount);
    assigned /= n;
    EXPECT_EQ(assigned.hundredths(), quotient);
    r = t(7);
    EXPECT_EQ(ckd_div(r, t(amount), n), quotient_outside);
    EXPECT_EQ(r.hundredths(), quotient);
}

// The arguments are amount, factor, product and its flag, then quotient and its flag. Quotients
// drop the fraction toward zero: -1001 / 2 is -500.5 and gives -500, not -501. A zero divisor
// gives 0 with the flag set, yet 0 divided by a nonzero factor is an ordinary 0.
TEST(TotalTimesInteger, EveryIntegerTypeMultipliesModuloTwoTo64AndDividesTowardZero) {
    expect_times(1001, 3, 3003, false, 333, false);
    expect_times(-1001, 2, -2002, false, -500, false);
    expect_times(-1001, -2, 2002, false, 500, false);
    expect_times(1001, 0, 0, false, 0, true);
    expect_times(0, LLONG_MIN, 0, false, 0, false);
    expect_times(LLONG_MAX, 2, -2, true, LLONG_MAX / 2, false);
    expect_times(LLONG_MIN, -1, LLONG_MIN, true, LLONG_MIN, true);
    expect_times(LLONG_MIN, 1, LLONG_MIN, false, LLONG_MIN, false);
    expect_times(LLONG_MIN / 2, 2, LLONG_MIN, false, LLONG_MIN / 4, false);
    expect_times(LLONG_MIN / 2, -2, LLONG_MIN, true, LLONG_MIN / -4, false);
    expect_times(LLONG_MAX, LLONG_MAX, 1, true, 1, false);
    expect_times(LLONG_MIN, LLONG_MIN, 0, true, 1, false);
    expect_times(-LLONG_MAX, LLONG_MIN, LLONG_MIN, true, 0, false);
    // Unsigned factors past LLONG_MAX are their own value, not a negative.
    expect_times(-1, ULLONG_MAX, 1, true, 0, false);
    // The exact product 2^64 - 1 wraps to -1, the same bits a factor of -1 would give. The true
    // flag and the quotient 0 are what show that the factor was read as unsigned.
    expect_times(1, ULLONG_MAX, -1, true, 0, false);
    // A zero amount stays inside the range whatever the size of the factor, so a check on the
    // factor alone would wrongly set the flag.
    expect_times(0, ULLONG_MAX, 0, false, 0, false);
    // The product is -2^126, whose low 64 bits are all zero, while the quotient is exactly -1. The
    // magnitude of LLONG_MIN and this factor are both 2^63, just past what a long long can hold.
    expect_times(LLONG_MIN, 1ULL << 63, 0, true, -1, false);
    // (2^63 - 1) * 2^63 is 2^126 - 2^63, which modulo 2^64 leaves -2^63. The quotient is just
    // below 1 and drops to 0.
    expect_times(LLONG_MAX, 1ULL << 63, LLONG_MIN, true, 0, false);
    // -3 * 2^62 is 2^62 below LLONG_MIN, so adding 2^64 brings it back as +2^62.
    expect_times(-3, 1ULL << 62, -(3LL << 62) + 0, true, 0, false);
    // -2^63 is the last product that fits. The next row has the same low 64 bits from +2^63, which
    // does not fit, so the two differ only in the flag: the limit depends on the sign of the
    // product.
    expect_times(-2, 1ULL << 62, LLONG_MIN, false, 0, false);
    expect_times(2, 1ULL << 62, LLONG_MIN, true, 0, false);
    // The narrow types.
    expect_times(-12345, static_cast<signed char>(-128), 1580160, false, 96, false);
    // The factor must count as 255: read as a signed byte it would be -1 and the product -12345.
    expect_times(12345, static_cast<unsigned char>(255), 3147975, false, 48, false);
    expect_times(-7, static_cast<short>(-3), 21, false, 2, false);
    expect_times(-7, static_cast<unsigned short>(65535), -458745, false, 0, false);
    // The exact product is 2^95 - 2^63 - 2^32 + 1. The first term vanishes modulo 2^64 and the
    // rest wraps to 2^63 - 2^32 + 1, a positive result that gives no hint of the overflow, so only
    // the flag tells.
    expect_times(LLONG_MAX, 4294967295U, 9223372032559808513LL, true, 2147483648LL, false);
    // 2^63 * 2^31 is 2^94, which leaves 0 in the low 64 bits. The quotient 2^32 shows that the
    // division is not done in the width of the int factor.
    expect_times(LLONG_MIN, INT_MIN, 0, true, 4294967296LL, false);
    // Where std::int64_t is long, this is a different type from both int and long long, so the one
    // overflowing quotient is checked for it too.
    expect_times(LLONG_MIN, std::int64_t{-1}, LLONG_MIN, true, LLONG_MIN, true);
}

// The plain form of a table's operation in the row's mode, and its checked
// twin storing the same and saying whether the row's result is outside.
template <typename Plain, typename Checked>
void expect_rounded(const std::array<long long, 7>& rounded, const std::array<bool, 7>& outside,
                    Plain plain, Checked checked) {
    // The columns of a row are matched to modes by position alone, so the tables and all_modes
    // must keep the same order of modes.
    for (std::size_t m = 0; m < all_modes.size(); ++m) {
        SCOPED_TRACE(mode_name(all_modes[m]));
        EXPECT_EQ(plain(all_modes[m]).hundredths(), rounded[m]);
        // Seeded anew for each mode, so a result left over from the mode before cannot pass for a
        // stored one.
        total r = t(7);
        EXPECT_EQ(checked(r, all_modes[m]), outside[m]);
        EXPECT_EQ(r.hundredths(), rounded[m]);
    }
}

// The hundredths a signed value can hold, -8388608.00 to 8388607.99. Rows outside it are skipped
// for that type, since the word could not carry the row's amount.
constexpr bool is_signed_amount(long long x) { return x >= -838860800 && x <= 838860799; }
// The hundredths a value can hold, 0.00 to 16777215.99. Amounts from 838860800 up pass here but
// not as signed, so the two guards pick different rows.
constexpr bool is_value_amount(long long x) { return x >= 0 && x <= 1677721599; }

// Both operands count hundredths, so a product is a * b / 100 and a quotient a * 100 / b, each
// rounded a single time from the exact figure. Every row runs with totals, then again with a value
// or a signed value wherever that type can hold the operand; the expected results do not change
// with the type.
TEST(TotalMulDiv, TwoAmountsRoundOnceInEveryModeAndEveryForm) {
    SCOPED_TRACE(form);
    for (const test::TotalPairRow& row : test::mul_rows) {
        SCOPED_TRACE(testing::Message() << "mul " << row.a << " " << row.b);
        expect_rounded(
            row.rounded, row.outside, [&](rounding m) { return mul(t(row.a), t(row.b), m); },
            [&](total& r, rounding m) { return ckd_mul(r, t(row.a), t(row.b), m); });
        // The words hold the same amount, on either side.
        if (is_signed_amount(row.b)) {
            // The plain form takes the word on the right and the checked one takes it on the left.
            // The value block below swaps this, so across both both orders of operands are run.
            const auto b = signed_value::from_hundredths(row.b);
            expect_rounded(
                row.rounded, row.outside, [&](rounding m) { return mul(t(row.a), b, m); },
                [&](total& r, rounding m) { return ckd_mul(r, b, t(row.a), m); });
        }
        if (is_value_amount(row.b)) {
            const auto b = value::from_hundredths(row.b);
            expect_rounded(
                row.rounded, row.outside, [&](rounding m) { return mul(b, t(row.a), m); },
                [&](total& r, rounding m) { return ckd_mul(r, t(row.a), b, m); });
        }
    }
    for (const test::TotalPairRow& row : test::div_rows) {
        SCOPED_TRACE(testing::Message() << "div " << row.a << " " << row.b);
        expect_rounded(
            row.rounded, row.outside, [&](rounding m) { return div(t(row.a), t(row.b), m); },
            [&](total& r, rounding m) { return ckd_div(r, t(row.a), t(row.b), m); });
        // Unlike mul, the order matters here, so the word stays the divisor; words as dividends
        // have their own blocks below.
        if (is_signed_amount(row.b)) {
            const auto b = signed_value::from_hundredths(row.b);
            expect_rounded(
                row.rounded, row.outside, [&](rounding m) { return div(t(row.a), b, m); },
                [&](total& r, rounding m) { return ckd_div(r, t(row.a), b, m); });
        }
        if (is_value_amount(row.b)) {
            const auto b = value::from_hundredths(row.b);
            expect_rounded(
                row.rounded, row.outside, [&](rounding m) { return div(t(row.a), b, m); },
                [&](total& r, rounding m) { return ckd_div(r, t(row.a), b, m); });
        }
        // A word divided by a total.
        if (is_signed_amount(row.a)) {
            // The guard now looks at row.a, as the dividend is what has to fit the word. The
            // result is still a total, so a small divisor may take it past the word's range.
            const auto a = signed_value::from_hundredths(row.a);
            expect_rounded(
                row.rounded, row.outside, [&](rounding m) { return div(a, t(row.b), m); },
                [&](total& r, rounding m) { return ckd_div(r, a, t(row.b), m); });
        }
        if (is_value_amount(row.a)) {
            const auto a = value::from_hundredths(row.a);
            expect_rounded(
                row.rounded, row.outside, [&](rounding m) { return div(a, t(row.b), m); },
                [&](total& r, rounding m) { return ckd_div(r, a, t(row.b), m); });
        }
    }
}

// Division by zero is an answer and not a trap: 0.00 whatever the dividend or the mode, with the
// checked twin returning true. Each type of divisor is tried, and a zero denominator of scale.
TEST(TotalMulDiv, ZeroDivisorsGiveZeroAndSayIt) {
    for (const rounding mode : all_modes) {
        total r = t(7);
        EXPECT_TRUE(ckd_div(r, t(LLONG_MAX), t(0), mode));
        EXPECT_EQ(r, t(0));
        r = t(7);
        EXPECT_TRUE(ckd_div(r, 5_sif, t(0), mode));
        EXPECT_EQ(r, t(0));
        r = t(7);
        EXPECT_TRUE(ckd_div(r, t(-5), 0_if, mode));
        EXPECT_EQ(r, t(0));
        EXPECT_EQ(div(t(LLONG_MIN), 0_sif, mode), t(0));
        r = t(7);
        // The numerator and the amount are both LLONG_MIN, so the product has its greatest
        // magnitude, 2^126; the zero denominator must still decide the result.
        EXPECT_TRUE(ckd_scale(r, t(LLONG_MIN), LLONG_MIN, 0, mode));
        EXPECT_EQ(r, t(0));
    }
    // A value's word counts as its canonical count, as += adds it.
    const value top_255 = value::from_word(-1);
    // Multiplying by 1.00 returns the canonical count unchanged. Used unreduced, the word would
    // give 1677721755 here and not 155.
    EXPECT_EQ(mul(t(100), top_255, rounding::down), t(155));
    EXPECT_EQ(div(top_255, t(100), rounding::down), t(155));
}

// The amount times the numerator can need far more than 64 bits while the quotient fits, so the
// flag has to follow the final rounded result and not the product in between.
TEST(TotalScale, LongLongFactorsRoundOnceInEveryMode) {
    SCOPED_TRACE(form);
    for (const test::TotalScaleRow& row : test::scale_rows) {
        SCOPED_TRACE(testing::Message()
                     << row.t << " * " << row.numerator << " / " << row.denominator);
        expect_rounded(
            row.rounded, row.outside,
            [&](rounding m) { return scale(t(row.t), row.numerator, row.denominator, m); },
            [&](total& r, rounding m) {
                return ckd_scale(r, t(row.t), row.numerator, row.denominator, m);
            });
    }
}

// The result is a multiple of the step, chosen by the mode: with a step of 5 hundredths, 1238 lies
// between 1235 and 1240. Rounding up to the next multiple can leave the range near the ends of
// long long, hence the flags.
TEST(TotalQuantize, StepsOfEachTypeRoundOnceInEveryMode) {
    SCOPED_TRACE(form);
    for (const test::TotalPairRow& row : test::quantize_rows) {
        SCOPED_TRACE(testing::Message() << row.a << " to " << row.b);
        expect_rounded(
            row.rounded, row.outside, [&](rounding m) { return quantize(t(row.a), t(row.b), m); },
            [&](total& r, rounding m) { return ckd_quantize(r, t(row.a), t(row.b), m); });
        if (is_signed_amount(row.b)) {
            const auto step = signed_value::from_hundredths(row.b);
            expect_rounded(
                row.rounded, row.outside, [&](rounding m) { return quantize(t(row.a), step, m); },
                [&](total& r, rounding m) { return ckd_quantize(r, t(row.a), step, m); });
            // This shares the signed guard, which also admits amounts below zero, so the steps in
            // quantize_rows have to stay at zero or above for a value to hold them.
            const auto value_step = value::from_hundredths(row.b);
            expect_rounded(
                row.rounded, row.outside,
                [&](rounding m) { return quantize(t(row.a), value_step, m); },
                [&](total& r, rounding m) { return ckd_quantize(r, t(row.a), value_step, m); });
        }
    }
    // A step of zero or below zero gives 0.00, and the twin says so.
    for (const rounding mode : all_modes) {
        total r = t(7);
        EXPECT_TRUE(ckd_quantize(r, t(1238), t(0), mode));
        EXPECT_EQ(r, t(0));
        r = t(7);
        EXPECT_TRUE(ckd_quantize(r, t(1238), -0.05_sif, mode));
        EXPECT_EQ(r, t(0));
        r = t(7);
        // The magnitude of this step does not fit a long long, so the step must be refused by its
        // sign before anything negates it.
        EXPECT_TRUE(ckd_quantize(r, t(-1238), t(LLONG_MIN), mode));
        EXPECT_EQ(r, t(0));
        r = t(7);
        EXPECT_TRUE(ckd_quantize(r, t(-1238), 0_if, mode));
        EXPECT_EQ(r, t(0));
    }
}

// round returns a count of whole units and not a total. An amount divided by 100 always fits a
// long long, so there is no flag to check.
TEST(TotalRound, WholeUnitsInEveryModeForEveryType) {
    for (const test::TotalRoundRow& row : test::round_rows) {
        SCOPED_TRACE(row.t);
        for (std::size_t m = 0; m < all_modes.size(); ++m) {
            SCOPED_TRACE(mode_name(all_modes[m]));
            EXPECT_EQ(round(t(row.t), all_modes[m]), row.rounded[m]);
            if (is_signed_amount(row.t)) {
                EXPECT_EQ(round(signed_value::from_hundredths(row.t), all_modes[m]),
                          row.rounded[m]);
            }
            if (is_value_amount(row.t)) {
                EXPECT_EQ(round(value::from_hundredths(row.t), all_modes[m]), row.rounded[m]);
            }
        }
    }
    // By half_up, the one-argument round of a word, a fraction field above
    // 99 included.
    for (const int word : {0, 0x180, 0x1FF, 0x232, 0x231, -1, INT_MIN, INT_MAX, 0x7FFFFF63}) {
        // 0x232 is 2.50, an exact tie, and 0x231 is 2.49, just below it. 0x1FF holds 1 and 255
        // hundredths, 3.55 in all, so rounding the fraction field alone would miss the carried
        // units.
        SCOPED_TRACE(word);
        EXPECT_EQ(round(value::from_word(word), rounding::half_up), round(value::from_word(word)));
        EXPECT_EQ(round(signed_value::from_word(word), rounding::half_up),
                  round(signed_value::from_word(word)));
    }
}

// No rate here is negative, so down agrees with floor and up with ceiling. 1.5 and 2.5 both go to
// 2 by half_even, and 2.500000001, one billionth past the tie, takes all the half modes to 3. The
// last row rounds to 2^31, which an int cannot hold.
TEST(RateRound, WholeUnitsInEveryMode) {
    struct Case {
        rate r;
        std::array<long long, 7>
            rounded;  // down, up, half_up, half_down, half_even, floor, ceiling
    };
    const Case cases[] = {
        {0_rate, {0, 0, 0, 0, 0, 0, 0}},
        {0.375_rate, {0, 1, 0, 0, 0, 0, 1}},
        {0.5_rate, {0, 1, 1, 0, 0, 0, 1}},
        {1.5_rate, {1, 2, 2, 1, 2, 1, 2}},
        {2.5_rate, {2, 3, 3, 2, 2, 2, 3}},
        {2.500000001_rate, {2, 3, 3, 3, 3, 2, 3}},
        {19_rate, {19, 19, 19, 19, 19, 19, 19}},
        {2147483647.999999999_rate,
         {2147483647, 2147483648, 2147483648, 2147483648, 2147483648, 2147483647, 2147483648}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_string(c.r));
        for (std::size_t m = 0; m < all_modes.size(); ++m) {
            EXPECT_EQ(round(c.r, all_modes[m]), c.rounded[m]) << mode_name(all_modes[m]);
        }
    }
}

// The amount is divided by the count toward zero, and the hundredths left over go one each to the
// lowest indexes, away from zero: -10000 in 3 is -3333 with one left, so index 0 gets -3334.
// LLONG_MIN in LLONG_MAX parts leaves one as well, giving -2 and then -1.
TEST(TotalShare, SharesDifferByOneHundredthAndAddUp) {
    struct Case {
        long long t;
        long long count;
        long long index;
        long long share;
    };
    const Case cases[] = {
        {-10000, 3, 0, -3334},
        {-10000, 3, 1, -3333},
        {-10000, 3, 2, -3333},
        {10000, 3, 0, 3334},
        {10000, 3, 2, 3333},
        {2, 3, 1, 1},
        {2, 3, 2, 0},
        {LLONG_MIN, 1, 0, LLONG_MIN},
        {LLONG_MAX, 1, 0, LLONG_MAX},
        {LLONG_MIN, LLONG_MAX, 0, -2},
        {LLONG_MIN, LLONG_MAX, 1, -1},
        {LLONG_MIN, LLONG_MAX, LLONG_MAX - 1, -1},
        {LLONG_MAX, LLONG_MAX, LLONG_MAX - 1, 1},
        {LLONG_MAX - 1, LLONG_MAX, LLONG_MAX - 1, 0},
        {LLONG_MAX, 2, 0, LLONG_MAX / 2 + 1},
        {LLONG_MIN, 2, 1, LLONG_MIN / 2},
        {0, 5, 4, 0},
        // A count below 1 or an index outside the count gives 0.00.
        {500, 0, 0, 0},
        {500, -1, 0, 0},
        {500, LLONG_MIN, 0, 0},
        {500, 3, 3, 0},
        {500, 3, -1, 0},
        {500, 3, LLONG_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " in " << c.count << " #" << c.index);
        EXPECT_EQ(share(t(c.t), c.count, c.index).hundredths(), c.share);
    }
    for (const long long amount : {-10001LL, -1LL, 0LL, 7LL, 123456789LL, LLONG_MIN, LLONG_MAX}) {
        for (const long long count : {1LL, 3LL, 7LL, 10LL}) {
            // A total built without arguments is 0.00, which the sum depends on.
            total sum;
            for (long long i = 0; i < count; ++i) {
                const total part = share(t(amount), count, i);
                const total first = share(t(amount), count, 0);
                // Index 0 is the first to receive a leftover hundredth, so it is the share to
                // measure the others against.
                EXPECT_LE(abs(first - part), t(1)) << amount << " " << count << " " << i;
                sum += part;
            }
            // The parts must add up to the exact amount, also at LLONG_MIN and LLONG_MAX, where a
            // magnitude that wrapped would show.
            EXPECT_EQ(sum, t(amount)) << amount << " in " << count;
        }
    }
}

#ifdef __SIZEOF_INT128__
// Magnitudes spread over every bit length, of either sign, with the ends
// of long long mixed in: the 128-bit products and their carries are where
// the faults hide.
long long draw(std::mt19937_64& random) {
    // 0 to 64 inclusive, so the mask can leave nothing or the full word. Drawing the length first
    // makes small numbers as frequent as large ones; plain 64-bit draws would hardly ever be
    // short.
    const auto bits = static_cast<int>(random() % 65);
    const std::uint64_t raw = random();
    // Shifting a 64-bit number by 64 is undefined, so the full length takes the raw bits without a
    // mask.
    const std::uint64_t magnitude = bits == 64 ? raw : raw & ((std::uint64_t{1} << bits) - 1);
    switch (random() % 16) {
        case 0:
            return LLONG_MIN;
        case 1:
            return LLONG_MAX;
        case 2:
            return 0;
        default:
            return static_cast<long long>(magnitude);  // either sign, by the top bit
    }
}

void expect_model(const char* what, total plain, total checked_result, bool checked,
                  model::TotalChecked expected) {
    // Names the operation, because the loop below sends many of them through the same three
    // checks.
    SCOPED_TRACE(what);
    EXPECT_EQ(plain.hundredths(), expected.result);
    EXPECT_EQ(checked_result.hundredths(), expected.result);
    EXPECT_EQ(checked, expected.overflow);
}

TEST(TotalModel, EveryOperationMatchesTheWideReference) {
    SCOPED_TRACE(form);
    // The standard fixes the output of mt19937_64, and the draws use % and not a library
    // distribution, whose results may differ between implementations. The same seed therefore
    // gives the same cases everywhere; adding or reordering a draw changes all the later ones.
    std::mt19937_64 random(28);
    // Stops after the first case that fails, so the log holds one set of operands and not
    // thousands.
    for (int i = 0; i < 60000 && !HasFailure(); ++i) {
        const long long a = draw(random);
        const long long b = draw(random);
        const long long c = draw(random);
        const rounding mode = all_modes[random() % all_modes.size()];
        SCOPED_TRACE(testing::Message() << a << " " << b << " " << c << " " << mode_name(mode));
        total r;
        // The checked call stands in its own statement because the order in which arguments are
        // evaluated is not fixed: written inside the expect_model call, r might be copied before
        // it was stored.
        bool flag = ckd_mul(r, t(a), t(b), mode);
        expect_model("mul", mul(t(a), t(b), mode), r, flag, model::total_mul(a, b, mode));
        flag = ckd_div(r, t(a), t(b), mode);
        expect_model("div", div(t(a), t(b), mode), r, flag, model::total_div(a, b, mode));
        flag = ckd_scale(r, t(a), b, c, mode);
        expect_model("scale", scale(t(a), b, c, mode), r, flag, model::total_scale(a, b, c, mode));
        flag = ckd_quantize(r, t(a), t(b), mode);
        expect_model("quantize", quantize(t(a), t(b), mode), r, flag,
                     model::total_quantize(a, b, mode));
        // Read as unsigned, c cannot give a negative remainder, and the modulus keeps the rate at
        // or below 2147483647.999999999.
        const long long billionths =
            static_cast<long long>(static_cast<std::uint64_t>(c) % 2147483648000000000ULL);
        rate factor;
        // Adding 1000000000 to the fraction and dropping the leading 1 keeps its zeros: 5
        // billionths become 1000000005 and then 000000005. Without that, 0.000000005 would be
        // written as 0.5.
        const std::string text = std::to_string(billionths / 1000000000) + "." +
                                 std::to_string(1000000000 + billionths % 1000000000).substr(1);
        // An ASSERT and not an EXPECT, since without a parsed rate the comparison that follows
        // would mean nothing.
        ASSERT_EQ(from_chars(text.data(), text.data() + text.size(), factor).ec, std::errc{});
        flag = ckd_scale(r, t(a), factor, mode);
        expect_model("scale by a rate", scale(t(a), factor, mode), r, flag,
                     model::total_scale_rate(a, billionths, mode));
        flag = ckd_mul(r, t(a), b);
        expect_model("times", t(a) * b, r, flag, model::total_times(a, b));
        // A negative b turns into a factor of 2^63 or more, so the unsigned overloads also meet
        // factors past LLONG_MAX.
        const auto unsigned_b = static_cast<unsigned long long>(b);
        flag = ckd_mul(r, t(a), unsigned_b);
        expect_model("times unsigned", t(a) * unsigned_b, r, flag,
                     model::total_times(a, unsigned_b));
        // draw returns 0 now and then, so these divisions include zero divisors, and the model's
        // answer for them is compared too.
        flag = ckd_div(r, t(a), b);
        expect_model("divided", t(a) / b, r, flag, model::total_divided(a, b));
        flag = ckd_div(r, t(a), unsigned_b);
        expect_model("divided unsigned", t(a) / unsigned_b, r, flag,
                     model::total_divided(a, unsigned_b));
        EXPECT_EQ(round(t(a), mode), model::total_round(a, mode));
        // Adding 1 before negating keeps LLONG_MIN from overflowing: it becomes LLONG_MAX, and -1
        // becomes 0. The count is thus never negative.
        const long long count = b < 0 ? -(b + 1) : b;
        // With a count of 0 the remainder would be undefined, so the index is set to 0 and share
        // is checked on an empty split. Otherwise the index lies between 0 and count - 1.
        const long long index = count == 0
                                    ? 0
                                    : static_cast<long long>(static_cast<std::uint64_t>(c) %
                                                             static_cast<std::uint64_t>(count));
        EXPECT_EQ(share(t(a), count, index).hundredths(), model::total_share(a, count, index));
    }
}
#endif

}  // namespace
