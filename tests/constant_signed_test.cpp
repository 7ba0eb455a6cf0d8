// SPDX-License-Identifier: BSL-1.0
// The signed amounts and totals in constant expressions, compiled as C++17:
// a wrong result, or undefined behaviour on the way to it, fails the build.
// The cases take the operations through the ends of their ranges and
// INT_MIN, INT_MAX, LLONG_MIN and LLONG_MAX arguments.

#include <climits>

#include "intfloat/signed.h"
#include "intfloat/total.h"

namespace {

using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using namespace intfloat::literals;

static_assert(__cplusplus == 201703L, "these cases are built as C++17");

// An amount counts hundredths from -838860800 to 838860799, so results wrap modulo 1677721600. The
// range has one more negative count than positive.
constexpr signed_value lowest = std::numeric_limits<signed_value>::min();
constexpr signed_value highest = std::numeric_limits<signed_value>::max();

// The lowest amount has a literal of its own, the minus on 8388608.00.
static_assert(-8388608.00_sif == lowest && -8388608_sif == lowest);
static_assert((-8388608.00_sif).hundredths() == -838860800);
static_assert((-12.34_sif * 2).hundredths() == -2468);
// 838860799 * -2^31 leaves 2^31 modulo 1677721600, and 2147483648 - 1677721600 = 469762048.
static_assert((highest * INT_MIN).hundredths() == 469762048);
static_assert((lowest * INT_MAX).hundredths() == -838860800);
// The negated count, 838860800, is one past the highest and wraps back to the lowest; dividing by
// -1 does the same.
static_assert((-lowest).hundredths() == -838860800);
static_assert((lowest / -1).hundredths() == -838860800);
static_assert((lowest / INT_MIN).hundredths() == 0);
static_assert((-10_sif / 3).hundredths() == -333);
static_assert((highest + 0.01_sif).hundredths() == -838860800);
// The argument is reduced modulo 1677721600: -2^63 leaves 3 * 2^26 = 201326592.
static_assert(signed_value::from_hundredths(LLONG_MIN).hundredths() == 201326592);
static_assert(signed_value::from_whole(INT_MIN).hundredths() == 0);
// The exact product is -5.985; half_up takes a tie away from zero, to -5.99.
static_assert(mul(-1.50_sif, 3.99_sif, rounding::half_up).hundredths() == -599);
static_assert(mul(lowest, lowest, rounding::floor).hundredths() == 0);
// The quotient is -838860800 whole units, a multiple of 2^24, so it wraps to 0.
static_assert(div(lowest, 0.01_sif, rounding::ceiling).hundredths() == 0);
static_assert(scale(-0.03_sif, 1, 2, rounding::floor).hundredths() == -2);
// The exact result is about 838860800.39 hundredths; up makes it 838860801, which wraps to
// -838860799.
static_assert(scale(lowest, INT_MIN, INT_MAX, rounding::up).hundredths() == -838860799);
static_assert(quantize(-12.38_sif, 0.05_if, rounding::half_up).hundredths() == -1240);
// -10000 / 3 leaves a remainder of -1, which share 0 takes on top of its -3333.
static_assert(share(-100_sif, 3, 0).hundredths() == -3334);
static_assert(round(-2.50_sif) == -3 && round(lowest) == -8388608);
static_assert(abs(lowest) == lowest && abs(-0.01_sif) == 0.01_sif);
static_assert(-0.01_sif < signed_value{});

// Each ckd_ call returns true when the exact result does not fit or the divisor is 0. The one
// negated call, 1 - 2.5 = -1.50, fits.
constexpr bool flags() {
    signed_value r;
    return ckd_neg(r, lowest) && ckd_add(r, highest, 0.01_sif) && !ckd_sub(r, 1_sif, 2.5_sif) &&
           ckd_mul(r, highest, INT_MIN) && ckd_div(r, lowest, -1) && ckd_div(r, 1_sif, 0) &&
           ckd_from_whole(r, INT_MIN) && ckd_scale(r, lowest, INT_MIN, INT_MAX, rounding::down);
}
static_assert(flags());

constexpr total t(long long hundredths) { return total::from_hundredths(hundredths); }

// Totals wrap modulo 2^64. A signed overflow on the way would not be a constant expression, so the
// wrap has to be reached without one.
static_assert((t(LLONG_MAX) + 0.01_if).hundredths() == LLONG_MIN);
static_assert((t(LLONG_MIN) - t(1)).hundredths() == LLONG_MAX);
static_assert((t(0) - t(LLONG_MIN)).hundredths() == LLONG_MIN);
static_assert((t(5) + -7_sif).hundredths() == -695);
static_assert(scale(t(LLONG_MIN), -1, 1, rounding::down).hundredths() == LLONG_MIN);
// 2^63 * (2^31 - 1) / 2^31 is exactly 2^63 - 2^32, so up has nothing to add.
static_assert(scale(t(LLONG_MIN), INT_MAX, INT_MIN, rounding::up).hundredths() ==
              9223372032559808512LL);
static_assert(scale(t(LLONG_MAX), INT_MIN, INT_MIN, rounding::half_even).hundredths() == LLONG_MAX);
// -1.5 hundredths is a tie, and half_down takes it toward zero.
static_assert(scale(t(-3), 1, 2, rounding::half_down).hundredths() == -1);

// The conversions are tried on both sides of their limits: 838860800 is one past the highest
// signed amount and -838860800 is the lowest, while an intfloat::value takes 0 to 1677721599.
constexpr bool total_flags() {
    total r;
    signed_value s;
    intfloat::value v;
    return ckd_add(r, t(LLONG_MAX), t(1)) && ckd_sub(r, t(0), t(LLONG_MIN)) &&
           ckd_scale(r, t(LLONG_MAX), 2, 1, rounding::down) &&
           !ckd_scale(r, t(LLONG_MIN), INT_MIN, INT_MIN, rounding::down) &&
           ckd_to_signed(s, t(838860800)) && !ckd_to_signed(s, t(-838860800)) &&
           ckd_to_value(v, t(-1)) && !ckd_to_value(v, t(1677721599));
}
static_assert(total_flags());

// The longest text is -92233720368547758.08: a sign, 17 digits, the point and two decimals make 21
// characters, so the last is at index 20.
constexpr bool text_at_the_ends() {
    char text[intfloat::total_max_chars] = {};
    const auto written = to_chars(text, text + intfloat::total_max_chars, t(LLONG_MIN));
    total back;
    const auto read = from_chars(text, written.ptr, back);
    return written.ptr - text == 21 && text[0] == '-' && text[20] == '8' &&
           read.ptr == written.ptr && back.hundredths() == LLONG_MIN;
}
static_assert(text_at_the_ends());

// The arithmetic of a total at the ends of long long, by both forms of the
// 128-bit products, in constant expressions.
static_assert((-t(LLONG_MIN)).hundredths() == LLONG_MIN && abs(t(-5)) == t(5));
static_assert((t(LLONG_MIN / 2) * 2).hundredths() == LLONG_MIN);
// -(2^64 - 1) is 1 modulo 2^64; -1001 / 2 drops the half toward zero.
static_assert((t(-1) * ULLONG_MAX).hundredths() == 1 && (t(-1001) / 2).hundredths() == -500);
// The 126-bit product is divided by 100 before the quotient is cut to 64 bits; wrapping first
// would give another result.
static_assert(mul(t(LLONG_MAX), t(LLONG_MAX), rounding::down).hundredths() == 553402322211286548LL);
static_assert(mul(t(LLONG_MIN), t(100), rounding::floor).hundredths() == LLONG_MIN);
// -1599 * 250 / 100 = -3997.5, a tie that goes to the even -3998.
static_assert(mul(t(-1599), 2.50_if, rounding::half_even).hundredths() == -3998);
static_assert(div(t(LLONG_MIN), t(LLONG_MIN), rounding::up).hundredths() == 100);
static_assert(div(-10_sif, t(300), rounding::floor).hundredths() == -334);
static_assert(scale(t(LLONG_MAX), LLONG_MAX, LLONG_MAX, rounding::up).hundredths() == LLONG_MAX);
static_assert(quantize(t(-1238), 0.05_if, rounding::half_up).hundredths() == -1240);
// The quotient is -1 with a remainder of -1, which goes to share 0 and makes it -2.
static_assert(share(t(LLONG_MIN), LLONG_MAX, 0).hundredths() == -2);
static_assert(round(t(-250), rounding::half_even) == -2 && round(2.50_sif, rounding::up) == 3);
static_assert((92233720368547758.07_total).hundredths() == LLONG_MAX);
static_assert(std::numeric_limits<total>::min().hundredths() == LLONG_MIN);

// (2^64 - 1)^2 = 2^128 - 2^65 + 1, hence a high word of 2^64 - 2 and a low word of 1. Divided by
// 2^32 - 1 it is exactly 2^96 + 2^64 - 2^32 - 1, a quotient that needs both words.
constexpr bool wide_forms_agree() {
    using namespace intfloat::detail;
    const wide_bits split = wide_multiply_split(~0ULL, ~0ULL);
    const wide_division q = wide_divide_split(split, 0xFFFFFFFFULL);
    return split == wide_multiply(~0ULL, ~0ULL) && split.high == ~0ULL - 1 && split.low == 1 &&
           q.quotient == wide_divide(split, 0xFFFFFFFFULL).quotient &&
           q.remainder == wide_divide(split, 0xFFFFFFFFULL).remainder &&
           q.quotient.high == 0x100000000ULL && q.quotient.low == ~0ULL - 0x100000000ULL;
}
static_assert(wide_forms_agree());

}  // namespace
