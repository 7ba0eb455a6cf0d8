// SPDX-License-Identifier: BSL-1.0
// The rest of total's arithmetic on the board, where the compiler has no
// __int128 and the portable split of intfloat/detail/wide.h computes every 126-bit
// product: mul, div, scale, quantize and round in every
// mode, from the rows the host tests use (total_rows.h), then * and / by
// integers, negation, share and the literal.

#include <intfloat/rate.h>
#include <intfloat/total.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "checks.h"
#include "report.h"
#include "total_rows.h"

#ifdef __SIZEOF_INT128__
#error "the board programs are meant to run the portable split"
#endif
// Runs total's arithmetic on the board and compares each result with an exact expected count of
// hundredths. The rounding operations go through table rows, one expected result per mode, and
// expect_row puts the plain function and its ckd_ twin through the same row. The integer
// operators, which take no mode, have their own table of wrapped products and truncated quotients.
// Operands from the tables pass through amount, so the arithmetic happens at run time, and each
// outcome goes to report::expect with a label and an operand to identify the row.
static_assert(INTFLOAT_PORTABLE_WIDE == 1);

namespace checks {
namespace {

using intfloat::rate;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using mode = intfloat::rounding;
using namespace intfloat::literals;

// The order is part of the tables' format: column m of a row's rounded and outside arrays is the
// expectation for modes[m], so reordering this list would compare results with the wrong mode.
constexpr mode modes[] = {mode::down,      mode::up,    mode::half_up, mode::half_down,
                          mode::half_even, mode::floor, mode::ceiling};

// count, hidden from the optimiser.
total amount(long long count) noexcept {
    // The empty asm claims to read and rewrite count, so the compiler can't assume its value and
    // fold the operation under test into a constant.
    asm volatile("" : "+r"(count));
    return total::from_hundredths(count);
}

// The plain form and the checked twin of one row in every mode: the twin
// stores what the plain form gives and flags what the row flags.
template <typename Plain, typename Checked>
void expect_row(const char* what, long long detail, const std::array<long long, 7>& rounded,
                const std::array<bool, 7>& outside, Plain plain, Checked checked) noexcept {
    for (std::size_t m = 0; m < std::size(modes); ++m) {
        // A fresh 7 for each mode keeps the previous mode's result from standing in for a store
        // the twin failed to make.
        total r = amount(7);
        // The twin has to run in its own statement, because the condition below reads r before it
        // reads the flag.
        const bool flag = checked(r, modes[m]);
        report::expect(plain(modes[m]).hundredths() == rounded[m] && r.hundredths() == rounded[m] &&
                           flag == outside[m],
                       what, detail);
    }
}

void products_and_quotients() noexcept {
    // Multiplying two counts gives ten-thousandths, which are rounded back to hundredths: 15.99
    // times 2.50 is 1599 * 250 = 399750, or 3997.5 hundredths, a tie that half_even takes to 3998.
    for (const test::TotalPairRow& row : test::mul_rows) {
        const total a = amount(row.a);
        const total b = amount(row.b);
        expect_row(
            "total mul", row.a, row.rounded, row.outside, [&](mode m) { return mul(a, b, m); },
            [&](total& r, mode m) { return ckd_mul(r, a, b, m); });
    }
    // The dividend's count is scaled by 100 before dividing: -10.00 by 3.00 is -100000 / 300 =
    // -333.33 hundredths, which floor takes to -334.
    for (const test::TotalPairRow& row : test::div_rows) {
        const total a = amount(row.a);
        const total b = amount(row.b);
        expect_row(
            "total div", row.a, row.rounded, row.outside, [&](mode m) { return div(a, b, m); },
            [&](total& r, mode m) { return ckd_div(r, a, b, m); });
    }
    for (const test::TotalScaleRow& row : test::scale_rows) {
        const total t = amount(row.t);
        expect_row(
            "total scale", row.t, row.rounded, row.outside,
            [&](mode m) { return scale(t, row.numerator, row.denominator, m); },
            [&](total& r, mode m) { return ckd_scale(r, t, row.numerator, row.denominator, m); });
    }
    for (const test::TotalPairRow& row : test::quantize_rows) {
        const total t = amount(row.a);
        const total step = amount(row.b);
        expect_row(
            "total quantize", row.a, row.rounded, row.outside,
            [&](mode m) { return quantize(t, step, m); },
            [&](total& r, mode m) { return ckd_quantize(r, t, step, m); });
    }
    // The word forms: a value, a signed value and a step of each.
    report::expect(mul(amount(1599), 2.50_if, mode::half_even) == 39.98_total &&
                       mul(-2.50_sif, amount(1599), mode::half_even) == -39.98_total &&
                       div(10_if, amount(300), mode::floor) == 3.33_total &&
                       div(amount(-1000), 3_sif, mode::floor) == -3.34_total &&
                       quantize(amount(-1238), 0.05_if, mode::half_up) == -12.40_total &&
                       quantize(amount(-1238), 0.05_sif, mode::half_down) == -12.40_total,
                   "total mul, div and quantize with words");
}

void units() noexcept {
    for (const test::TotalRoundRow& row : test::round_rows) {
        for (std::size_t m = 0; m < std::size(modes); ++m) {
            report::expect(round(amount(row.t), modes[m]) == row.rounded[m], "total round", row.t);
        }
    }
    // Both literals are ties: half_even picks the even 2, and floor moves -2.50 down to -3. The
    // word with fraction 150 stands for 1 + 1.50 = 2.50, so half_up gives 3 only if the fraction's
    // excess over 99 is carried.
    report::expect(round(2.50_if, mode::half_even) == 2 && round(-2.50_sif, mode::floor) == -3 &&
                       round(value::from_word(opaque(word(1, 150))), mode::half_up) == 3,
                   "value and signed round by a mode");
}

// One total and one integer, with the expected product modulo 2^64 and the quotient truncated
// toward zero. An outside flag is set when the exact result doesn't fit or, for a zero divisor,
// doesn't exist.
struct Times {
    long long t;
    long long n;
    long long product;
    bool product_outside;
    long long quotient;
    bool quotient_outside;
};

// LLONG_MAX * 2 is 2^64 - 2, which wraps to -2, and -2^32 * 2^32 wraps to 0, so the flag alone
// tells that from a true zero. LLONG_MIN / 2 * 2 lands exactly on the lower limit and must not be
// flagged.
const Times times[] = {
    {1001, 3, 3003, false, 333, false},
    {-1001, 2, -2002, false, -500, false},
    {1001, 0, 0, false, 0, true},
    {LLONG_MAX, 2, -2, true, LLONG_MAX / 2, false},
    {LLONG_MIN, -1, LLONG_MIN, true, LLONG_MIN, true},
    {LLONG_MIN / 2, 2, LLONG_MIN, false, LLONG_MIN / 4, false},
    {LLONG_MAX, LLONG_MAX, 1, true, 1, false},
    {-0x100000000LL, 0x100000000LL, 0, true, -1, false},
    {0xFFFFFFFFLL, 0x7FFFFFFFLL, 0x7FFFFFFE80000001LL, false, 2, false},
};

void integers_and_signs() noexcept {
    for (const Times& c : times) {
        const total t = amount(c.t);
        total r = amount(7);
        const bool product_flag = ckd_mul(r, t, c.n);
        report::expect((t * c.n).hundredths() == c.product && (c.n * t).hundredths() == c.product &&
                           r.hundredths() == c.product && product_flag == c.product_outside,
                       "total times an integer", c.t);
        const bool quotient_flag = ckd_div(r, t, c.n);
        report::expect((t / c.n).hundredths() == c.quotient && r.hundredths() == c.quotient &&
                           quotient_flag == c.quotient_outside,
                       "total divided by an integer", c.t);
    }
    // An unsigned factor past LLONG_MAX is its own value.
    total r;
    // Read as signed, ULLONG_MAX would be -1 and the product 1 would carry no flag; the exact
    // -(2^64 - 1) wraps to the same 1 but is flagged. Likewise 2^63 must stay positive for the
    // quotient to be -1 rather than 1.
    report::expect(ckd_mul(r, amount(-1), ULLONG_MAX) && r.hundredths() == 1 &&
                       (amount(LLONG_MIN) / (1ULL << 63)).hundredths() == -1,
                   "total and unsigned long long");
    // Each && reads r only after the call to its left has stored it. Negating LLONG_MIN wraps to
    // itself and is flagged.
    report::expect(ckd_neg(r, amount(LLONG_MIN)) && r.hundredths() == LLONG_MIN &&
                       !ckd_abs(r, amount(-5)) && r.hundredths() == 5 &&
                       (-amount(LLONG_MAX)).hundredths() == -LLONG_MAX,
                   "total negate and abs");
    // The extra hundredth goes to the lowest index: -10000 in three parts starts with -3334 and
    // ends with -3333. LLONG_MIN is -LLONG_MAX - 1, so share 0 is -2 and share 1 is -1. A count of
    // 0 gives 0.
    report::expect(share(amount(-10000), 3, 0).hundredths() == -3334 &&
                       share(amount(-10000), 3, 2).hundredths() == -3333 &&
                       share(amount(LLONG_MIN), LLONG_MAX, 0).hundredths() == -2 &&
                       share(amount(LLONG_MIN), LLONG_MAX, 1).hundredths() == -1 &&
                       share(amount(5), 0, 0).hundredths() == 0,
                   "total share");
    // The literal is the largest count a total holds. In the all-ones word the integer field reads
    // as -1 and the fraction as 255, so the count is -100 + 255 = 155.
    report::expect((92233720368547758.07_total).hundredths() == LLONG_MAX &&
                       total::from_value(value::from_word(opaque(-1))).hundredths() == 155,
                   "total literal and from_value");
}

}  // namespace

void total_operations() noexcept {
    products_and_quotients();
    units();
    integers_and_signs();
}

}  // namespace checks
