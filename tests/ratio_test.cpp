// SPDX-License-Identifier: BSL-1.0
// intfloat::ratio: made in lowest terms, multiplied and divided exactly,
// compared and written, and applied to the three amount types with one
// rounding, against results computed exactly by Python's fractions module.

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>

#include "detection.h"
#include "intfloat/rate.h"
#include "intfloat/ratio.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "ratio_rows.h"
#include "rounding.h"

namespace {

using intfloat::rate;
using intfloat::ratio;
using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using namespace intfloat::literals;

static_assert(std::is_trivially_copyable_v<ratio> && std::is_standard_layout_v<ratio>);
// A single number does not make a ratio, and on the next line a double is refused as numerator, so
// no fraction can be cut off silently on the way in.
static_assert(!std::is_constructible_v<ratio, double> && !std::is_constructible_v<ratio, int>);
static_assert(!std::is_constructible_v<ratio, double, int>);
// One way only: every rate is a whole number of billionths over 10^9, while a ratio such as 1/3
// has no exact decimal.
static_assert(std::is_convertible_v<rate, ratio> && !std::is_convertible_v<ratio, rate>);
static_assert(!can_add<value, ratio>::value);
static_assert(!can_add<total, ratio>::value);
static_assert(!can_add<signed_value, rate>::value);
static_assert(!can_add<ratio, ratio>::value);
// An amount meets a ratio only through scale, where the caller has to name a rounding mode.
static_assert(!can_multiply<value, ratio>::value);
static_assert(!can_multiply<ratio, total>::value);

// The factors a user meets, in constant expressions.
static_assert(0.0325_rate / 12 == ratio(13, 4800));
// 1.0842 is 10842/10000, so its inverse is 10000/10842, which is 5000/5421 in lowest terms.
static_assert(inverse(1.0842_rate) == ratio(5000, 5421));
static_assert(1.5_rate * 1.5_rate == ratio(9, 4));
static_assert(ratio(1, 3) / 2 == ratio(1, 6) && ratio(1, 3) / -2LL == ratio(-1, 6));
static_assert(ratio(1, 3) * ratio(3, 4) == ratio(1, 4));
// 1/3 times -9/2 is -9/6, which reduces to -3/2; the sign of the divisor ends up in the numerator.
static_assert(ratio(1, 3) / ratio(-2, 9) == ratio(-3, 2));
// The denominator is kept above 0 and without common factors: 6/-4 is stored as -3/2. Zero has the
// single form 0/1, as the next line shows for 0/-7, so equal ratios have equal terms.
static_assert(ratio(6, -4).numerator() == -3 && ratio(6, -4).denominator() == 2);
static_assert(ratio(0, -7).denominator() == 1);
static_assert(ratio(1.0842_rate) == ratio(5421, 5000));
static_assert(ratio(1, 3) < ratio(1, 2) && ratio(-1, 2) < ratio(-1, 3) && ratio(-1, 3) < ratio());
// The two differ only in how far they are above 1: by 1/(LLONG_MAX - 1) and by 1/(LLONG_MAX - 2).
// Their cross products do not fit in a long long, and as doubles both would be 1.
static_assert(ratio(LLONG_MAX, LLONG_MAX - 1) < ratio(LLONG_MAX - 1, LLONG_MAX - 2));
// 10000 * 5000/5421 is 9223.39 hundredths, so 92.23. Below, -3 * 1/2 is -1.5, which floor takes to
// -2.
static_assert(scale(100.00_if, inverse(1.0842_rate), rounding::half_up) == 92.23_if);
static_assert(scale(-0.03_sif, ratio(1, 2), rounding::floor) == -0.02_sif);

// 12,345.67 at 3.25 % a year, compounded monthly for 24 months, each month's
// interest rounded once, half to even: the monthly factor is exact.
TEST(RatioScale, MonthlyInterestRoundsOnceAMonth) {
    total b = total{} + 12345.67_if;
    // Each month works on the balance that the last one left. The first adds 1234567 * 13/4800 =
    // 3343.62, rounded to 3344 hundredths, which makes the balance 12379.11.
    for (int month = 0; month < 24; ++month) {
        b += scale(b, 0.0325_rate / 12, rounding::half_even);
    }
    EXPECT_EQ(b.hundredths(), 1317364);
}

TEST(RatioScale, InverseRateConvertsBack) {
    EXPECT_EQ(scale(100.00_if, inverse(1.0842_rate), rounding::half_up), 92.23_if);
    // half_up treats both signs alike here: -9223.39 goes to the nearer -9223, the mirror of the
    // positive amount.
    EXPECT_EQ(scale(-100.00_sif, inverse(1.0842_rate), rounding::half_up), -92.23_sif);
    EXPECT_EQ(scale(total{} + 100.00_if, inverse(1.0842_rate), rounding::half_up).hundredths(),
              9223);
}

// For operands only: their terms must be ones that a ratio can hold, so the flag has to be false.
ratio ratio_of(const test::Terms& terms) {
    ratio q;
    EXPECT_FALSE(ckd_ratio(q, terms.numerator, terms.denominator));
    return q;
}

// q is taken by reference on purpose: callers write the checked call as the second argument and
// the variable it fills as the first, and the reference sees the stored result whichever argument
// is evaluated first. Forms without a flag pass the negated fits themselves, so for them only the
// terms are tested.
void expect_terms(const ratio& q, bool inexact, const test::Terms& want) {
    EXPECT_EQ(q.numerator(), want.numerator);
    EXPECT_EQ(q.denominator(), want.denominator);
    EXPECT_EQ(inexact, !want.fits);
}

TEST(RatioMaking, LowestTermsOrZero) {
    for (const test::MadeRatioRow& row : test::made_ratio_rows) {
        SCOPED_TRACE(std::to_string(row.numerator) + " / " + std::to_string(row.denominator));
        // Starts as 5/7 so that a call which reports its flag but stores nothing does not pass as
        // a result.
        ratio checked(5, 7);
        expect_terms(checked, ckd_ratio(checked, row.numerator, row.denominator), row.lowest);
        expect_terms(ratio(row.numerator, row.denominator), !row.lowest.fits, row.lowest);
    }
}

TEST(RatioMaking, ZeroDenominatorGivesZero) {
    ratio checked(5, 7);
    // A zero denominator is reported and the old 5/7 is replaced by zero; the constructor gives
    // the same zero with no report.
    EXPECT_TRUE(ckd_ratio(checked, 3, 0));
    EXPECT_EQ(checked, ratio());
    const long long zero = 0;
    EXPECT_EQ(ratio(3, zero), ratio());
}

TEST(RatioArithmetic, ProductsAndQuotientsInLowestTerms) {
    for (const test::RatioPairRow& row : test::ratio_pair_rows) {
        const ratio a = ratio_of(row.a);
        const ratio b = ratio_of(row.b);
        SCOPED_TRACE(to_string(a) + " and " + to_string(b));
        ratio checked(5, 7);
        expect_terms(checked, ckd_mul(checked, a, b), row.product);
        expect_terms(a * b, !row.product.fits, row.product);
        // Reset, since checked still holds the product and the quotient must be seen to overwrite
        // it.
        checked = ratio(5, 7);
        expect_terms(checked, ckd_div(checked, a, b), row.quotient);
        expect_terms(a / b, !row.quotient.fits, row.quotient);
    }
}

// Reads a row's decimal text; a failed read is recorded, but the caller still goes on with r.
rate rate_of(const char* text) {
    rate r;
    const std::from_chars_result read = from_chars(text, text + std::strlen(text), r);
    EXPECT_EQ(read.ec, std::errc{}) << text;
    return r;
}

// Compares the checked and the plain form of each operation on a rate with the same expected
// terms.
TEST(RatioArithmetic, RatesOverIntegersInversesAndSquares) {
    for (const test::RateRatioRow& row : test::rate_ratio_rows) {
        const rate r = rate_of(row.rate);
        SCOPED_TRACE(std::string(row.rate) + " and " + std::to_string(row.divisor));
        ratio checked(5, 7);
        expect_terms(checked, ckd_div(checked, r, row.divisor), row.over_divisor);
        expect_terms(r / row.divisor, !row.over_divisor.fits, row.over_divisor);
        checked = ratio(5, 7);
        expect_terms(checked, ckd_inverse(checked, r), row.inverse);
        expect_terms(inverse(r), !row.inverse.fits, row.inverse);
        checked = ratio(5, 7);
        expect_terms(checked, ckd_mul(checked, r, r), row.squared);
        expect_terms(r * r, !row.squared.fits, row.squared);
        // The divisor of any integer type.
        if (row.divisor > 0 && row.divisor <= INT_MAX) {
            // The guard above keeps the divisor within 1 to INT_MAX, so both casts preserve it and
            // all the integer types must give the same ratio.
            EXPECT_EQ(r / static_cast<int>(row.divisor), r / row.divisor);
            EXPECT_EQ(r / static_cast<unsigned long long>(row.divisor), r / row.divisor);
        }
    }
    ratio checked(5, 7);
    // Division by an integer zero follows the rule for a zero denominator: flag true, result zero.
    // The inverse of zero is zero as well.
    EXPECT_TRUE(ckd_div(checked, 1.5_rate, 0));
    EXPECT_EQ(checked, ratio());
    EXPECT_EQ(inverse(ratio()), ratio());
}

// The comparisons against the cross products in exact arithmetic.
TEST(RatioComparison, OrdersByTheFactor) {
    for (const test::RatioPairRow& row : test::ratio_pair_rows) {
        const ratio a = ratio_of(row.a);
        const ratio b = ratio_of(row.b);
        SCOPED_TRACE(to_string(a) + " and " + to_string(b));
        // a < b exactly when a - b < 0; with no subtraction here, the
        // quotient's sign and size say it where b is above 0.
        if (b > ratio() && row.quotient.fits) {
            // Dividing by a b above 0 keeps the order, so a < b exactly when a / b < 1: for 1/3
            // and 1/2 the quotient is 2/3. A quotient that does not fit is left out, because its
            // stored terms would not be the true ones.
            const ratio q = a / b;
            EXPECT_EQ(a < b, q < ratio(1, 1));
            EXPECT_EQ(a == b, q == ratio(1, 1));
            EXPECT_EQ(a > b, q > ratio(1, 1));
        }
        // These hold for every pair, including those skipped above, and tie the six operators to
        // one order.
        EXPECT_EQ(a<b, b> a);
        EXPECT_EQ(a <= b, !(a > b));
        EXPECT_EQ(a >= b, !(a < b));
        EXPECT_EQ(a != b, (a < b) || (a > b));
    }
    // Neighbours at the ends of long long, where multiplying crosswise in 64 bits would overflow.
    // The first pair is 1 - 1/(LLONG_MAX - 1) against 1 - 1/LLONG_MAX; in the last, the smaller
    // denominator gives the larger size and so the lesser negative.
    EXPECT_LT(ratio(LLONG_MAX - 2, LLONG_MAX - 1), ratio(LLONG_MAX - 1, LLONG_MAX));
    EXPECT_LT(ratio(LLONG_MIN, 1), ratio(-LLONG_MAX, 1));
    EXPECT_LT(ratio(-1, LLONG_MAX - 1), ratio(-1, LLONG_MAX));
}

struct TextCase {
    ratio q;
    const char* text;
};

TEST(RatioText, FractionOrTheRatesDecimals) {
    // A ratio that equals a rate is written as that rate's decimals, and any other as a fraction.
    // A negative one stays a fraction, as do 1/2000000000, which is half a billionth, and
    // 2147483648, which is past the largest rate and so keeps its "/1".
    const TextCase cases[] = {
        {ratio(13, 4800), "13/4800"},
        {ratio(5000, 5421), "5000/5421"},
        {ratio(-1, 4), "-1/4"},
        {ratio(3, 8), "0.375"},
        {ratio(12, 1), "12"},
        {ratio(), "0"},
        {ratio(1, 1000000000), "0.000000001"},
        {ratio(1, 2000000000), "1/2000000000"},
        {ratio(2147483647999999999, 1000000000), "2147483647.999999999"},
        {ratio(2147483648, 1), "2147483648/1"},
        {ratio(LLONG_MIN, LLONG_MAX), "-9223372036854775808/9223372036854775807"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(to_string(c.q), c.text);
        std::ostringstream out;
        // The width must apply to the text as a whole: "13/4800" gets five '*' in front, and a
        // text of twelve characters or more gets none. The '|' shows that no padding is carried
        // over to the next output.
        out << std::setw(12) << std::setfill('*') << c.q << '|';
        const std::string text(c.text);
        const std::string padded =
            (text.size() < 12 ? std::string(12 - text.size(), '*') : std::string()) + text;
        EXPECT_EQ(out.str(), padded + "|");
        // Too small a buffer: nothing written, value_too_large.
        char buffer[intfloat::ratio_max_chars];
        std::memset(buffer, 'x', sizeof buffer);
        const auto length = static_cast<std::ptrdiff_t>(text.size());
        // One character short of the text. For "0" that leaves an empty range, and the 'x' in
        // front must survive there too.
        const std::to_chars_result cut = to_chars(buffer, buffer + length - 1, c.q);
        EXPECT_EQ(cut.ec, std::errc::value_too_large);
        EXPECT_EQ(cut.ptr, buffer + length - 1);
        EXPECT_EQ(buffer[0], 'x');
    }
}

std::string row_name(long long amount, const test::RatioScaleRow& row, rounding mode) {
    return std::to_string(amount) + " hundredths * " + std::to_string(row.numerator) + "/" +
           std::to_string(row.denominator) + " by " + test::mode_name(mode);
}

// A value of that many hundredths; above 16777215.99 it takes a stored
// fraction above 99.
value value_of(long long hundredths) {
    // 1590 splits into 15 and 90. Past 16777215 the integer part stays put and the fraction grows
    // beyond 99.
    const long long integer = hundredths / 100 < 16777215 ? hundredths / 100 : 16777215;
    return value::from_word(
        test::make_value(static_cast<int>(integer), static_cast<int>(hundredths - integer * 100)));
}

// Checks scale first, then that ckd_scale stores the same word and returns the right flag.
TEST(RatioScale, ValueAgainstExactProducts) {
    for (const test::RatioScaleRow& row : test::value_ratio_rows) {
        const value v = value_of(row.amount);
        ASSERT_EQ(v.hundredths(), row.amount);
        const ratio q(row.numerator, row.denominator);
        for (std::size_t i = 0; i < test::all_modes.size(); ++i) {
            const rounding mode = test::all_modes.at(i);
            SCOPED_TRACE(row_name(row.amount, row, mode));
            const long long want = row.rounded.at(i);
            EXPECT_EQ(test::fields_of(scale(v, q, mode).word()),
                      test::fields_of(test::canonical_word(want)));
            value checked = 12.34_if;
            // Two reasons set the flag: the row says that the rounded product does not fit, or the
            // count does fit but is not one a value can hold.
            EXPECT_EQ(ckd_scale(checked, v, q, mode),
                      !row.fits.at(i) || !test::is_value_count(want));
            EXPECT_EQ(checked.word(), scale(v, q, mode).word());
        }
    }
}

TEST(RatioScale, SignedValueAgainstExactProducts) {
    for (const test::RatioScaleRow& row : test::signed_ratio_rows) {
        const signed_value v = signed_value::from_hundredths(row.amount);
        const ratio q(row.numerator, row.denominator);
        for (std::size_t i = 0; i < test::all_modes.size(); ++i) {
            const rounding mode = test::all_modes.at(i);
            SCOPED_TRACE(row_name(row.amount, row, mode));
            const long long want = row.rounded.at(i);
            // fits is tested along with the range, because a count from a product that does not
            // fit could by chance lie between the two limits.
            const bool in_range = row.fits.at(i) && want >= -838860800 && want < 838860800;
            EXPECT_EQ(test::fields_of(scale(v, q, mode).word()),
                      test::fields_of(test::canonical_word(want)));
            if (in_range) {
                EXPECT_EQ(scale(v, q, mode).hundredths(), want);
            }
            signed_value checked = 12.34_sif;
            EXPECT_EQ(ckd_scale(checked, v, q, mode), !in_range);
            EXPECT_EQ(checked.word(), scale(v, q, mode).word());
        }
    }
}

// A total has no narrower range of its own here, so the row's fits for the mode alone decides the
// flag.
TEST(RatioScale, TotalAgainstExactProducts) {
    for (const test::RatioScaleRow& row : test::total_ratio_rows) {
        const total t = total::from_hundredths(row.amount);
        const ratio q(row.numerator, row.denominator);
        for (std::size_t i = 0; i < test::all_modes.size(); ++i) {
            const rounding mode = test::all_modes.at(i);
            SCOPED_TRACE(row_name(row.amount, row, mode));
            EXPECT_EQ(scale(t, q, mode).hundredths(), row.rounded.at(i));
            total checked = total::from_hundredths(1234);
            // The flag is looked up for each mode, as rounding can decide whether a product near
            // the limit fits.
            EXPECT_EQ(ckd_scale(checked, t, q, mode), !row.fits.at(i));
            EXPECT_EQ(checked, scale(t, q, mode));
        }
    }
}

// The scale by a rate and by the ratio it equals are one rule.
TEST(RatioScale, RateAndItsRatioAgree) {
    // From a factor far below 1 to the largest rate, which takes these amounts out of the range of
    // value and signed_value, so the two forms must also agree on results that do not fit.
    const rate rates[] = {0.375_rate, 1.0842_rate, 0.0325_rate, 19_rate, 2147483647.999999999_rate};
    for (const rate r : rates) {
        for (const rounding mode : test::all_modes) {
            EXPECT_EQ(scale(15.90_if, r, mode), scale(15.90_if, ratio(r), mode));
            EXPECT_EQ(scale(-15.91_sif, r, mode), scale(-15.91_sif, ratio(r), mode));
            const total t = total::from_hundredths(-123456789012345);
            EXPECT_EQ(scale(t, r, mode), scale(t, ratio(r), mode));
        }
    }
}

// The rows hold both sides of each edge the checked forms judge.
TEST(RatioScale, RowsReachEveryEdge) {
    // Goes by index because rounded and fits are parallel arrays, one entry for each mode. It is
    // true only if the table has at least one result on each side.
    const auto count = [](const auto& rows, auto is_out) {
        int in = 0;
        int out = 0;
        for (const auto& row : rows) {
            for (std::size_t i = 0; i < row.rounded.size(); ++i) {
                (is_out(row.fits.at(i), row.rounded.at(i)) ? out : in) += 1;
            }
        }
        return in > 0 && out > 0;
    };
    EXPECT_TRUE(count(test::value_ratio_rows,
                      [](bool fits, long long n) { return !fits || !test::is_value_count(n); }));
    EXPECT_TRUE(count(test::signed_ratio_rows, [](bool fits, long long n) {
        return !fits || n < -838860800 || n >= 838860800;
    }));
    EXPECT_TRUE(count(test::total_ratio_rows, [](bool fits, long long) { return !fits; }));
}

}  // namespace
