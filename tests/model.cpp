// SPDX-License-Identifier: BSL-1.0
#include "model.h"

#include <cstdint>

namespace model {
namespace {

using wide = std::int64_t;

// The field sizes of a word as plain numbers: fields are taken apart and joined with division and
// remainder, so nothing here depends on shifting a negative int.
constexpr wide two_to_8 = wide{1} << 8;
constexpr wide two_to_24 = wide{1} << 24;
constexpr wide two_to_31 = wide{1} << 31;
constexpr wide two_to_32 = wide{1} << 32;

// The mathematical residue in [0, m), for either sign of x.
wide modulo(wide x, wide m) { return ((x % m) + m) % m; }

// The signed 32-bit number with the same residue modulo 2^32 as x.
wide wrap_to_int32(wide x) {
    // For example 2^31 becomes -2^31, and 2^32 - 1 becomes -1.
    const wide r = modulo(x, two_to_32);
    return r >= two_to_31 ? r - two_to_32 : r;
}

// The two fields of a word. The fraction may exceed 99, so the same amount can have more than one
// word.
struct Value {
    wide integer;   // 0 .. 2^24 - 1
    wide fraction;  // 0 .. 255 hundredths
};

// The word -1 has the residue 2^32 - 1, which splits into integer 16777215 and fraction 255.
Value read(int word) {
    const wide bits = modulo(word, two_to_32);
    return {bits / two_to_8, bits % two_to_8};
}

// Any integer and fraction, reduced to their fields and packed.
int write(wide integer, wide fraction) {
    // Each field is reduced on its own, so nothing carries from the fraction into the integer:
    // write(1, 256) gives integer 1 and fraction 0.
    const wide bits = modulo(integer, two_to_24) * two_to_8 + modulo(fraction, two_to_8);
    return static_cast<int>(wrap_to_int32(bits));
}

// At most 16777215 * 100 + 255 = 1677721755, which still fits an int.
wide hundredths(Value v) { return v.integer * 100 + v.fraction; }

// 1677721600, the number of distinct amounts whose fraction is 0 to 99.
constexpr wide count_modulus = 100 * two_to_24;

// The one word with a fraction below 100 for this count modulo count_modulus: -1 becomes
// 1677721599, which is 16777215.99.
int canonical(wide count) {
    const wide residue = modulo(count, count_modulus);
    return write(residue / 100, residue % 100);
}

bool is_value_count(wide count) { return count >= 0 && count < count_modulus; }

// n / d for d != 0 and |n| < 2^62, rounded by mode: from the floor and the
// distance above it, 2 * (n - floor * d) against d.
wide rounded(wide n, wide d, intfloat_rounding mode) {
    // Changing both signs keeps the quotient and makes d positive, which the floor and the
    // comparison with d rely on.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // C++ division truncates toward zero, so a negative inexact quotient needs one less. For -3 /
    // 2 that is -1 - 1 = -2, and twice the excess is 2 = d, a tie.
    const wide below = n / d - ((n % d != 0 && n < 0) ? 1 : 0);
    const wide above = below + 1;
    const wide twice_excess = 2 * (n - below * d);
    // An exact quotient must return here, or up and ceiling would move it by one.
    if (twice_excess == 0) {
        return below;
    }
    const wide toward_zero = n < 0 ? above : below;
    const wide away_from_zero = n < 0 ? below : above;
    switch (mode) {
        case intfloat_rounding::down:
            return toward_zero;
        case intfloat_rounding::up:
            return away_from_zero;
        case intfloat_rounding::floor:
            return below;
        case intfloat_rounding::ceiling:
            return above;
        case intfloat_rounding::half_up:
        case intfloat_rounding::half_down:
        case intfloat_rounding::half_even:
            break;
    }
    // Off a tie the three half modes agree on the nearer neighbour; only a tie goes on to the
    // choices below.
    if (twice_excess != d) {
        return twice_excess < d ? below : above;
    }
    if (mode == intfloat_rounding::half_up) {
        return away_from_zero;
    }
    if (mode == intfloat_rounding::half_down) {
        return toward_zero;
    }
    // Of two neighbours exactly one is even. Comparing with 0 also works for negative numbers,
    // where an odd below leaves -1.
    return below % 2 == 0 ? below : above;
}

// The result of a count, flagged when the count is no value.
Checked of_count(wide count) { return {canonical(count), !is_value_count(count)}; }

Checked no_result() { return {0, true}; }

}  // namespace

int set(int n) { return write(n, 0); }

int div(int value, int divisor) {
    if (divisor == 0) {
        return 0;
    }
    const Value v = read(value);
    // The integer field is the truncated whole quotient; the fraction is what
    // the truncated quotient of the hundredths count holds beyond it.
    const wide whole = v.integer / divisor;
    // For 5.50 / 2 the integer is 2 and the fraction 275 - 200 = 75. A negative divisor makes the
    // fraction negative and write reduces it alone: 5.50 / -2 gives integer -2 and fraction -75,
    // stored as 181.
    return write(whole, hundredths(v) / divisor - whole * 100);
}

int mul(int value, int factor) {
    // The product wraps to 32 bits before it is split, so an overflowing result follows 2^32 and
    // not count_modulus. The exact product stays below 2^62.
    const wide product = wrap_to_int32(hundredths(read(value)) * factor);
    return write(product / 100, product - product / 100 * 100);
}

int inc(int value, int amount) {
    const Value v = read(value);
    // The fraction is passed through unchanged, even above 99, so the result need not be
    // canonical.
    return write(v.integer + amount, v.fraction);
}

int dec(int value, int amount) {
    const Value v = read(value);
    return write(v.integer - amount, v.fraction);
}

int rnd(int value) {
    // Hundredths are never negative, so the division floors: halves go up.
    return static_cast<int>((hundredths(read(value)) + 50) / 100);
}

// Sums and differences of two values are taken in the hundredths modulo
// 100 * 2^24, whose residues are exactly the canonical values.
int add(int a, int b) {
    const wide sum = modulo(hundredths(read(a)) + hundredths(read(b)), 100 * two_to_24);
    return write(sum / 100, sum % 100);
}

int sub(int a, int b) {
    // 0 - 0.01 is -1, whose residue 1677721599 is written as 16777215.99.
    const wide difference = modulo(hundredths(read(a)) - hundredths(read(b)), 100 * two_to_24);
    return write(difference / 100, difference % 100);
}

int cmp(int a, int b) {
    // Amounts are compared, not words: integer 1 with fraction 150 equals integer 2 with fraction
    // 50.
    const wide difference = hundredths(read(a)) - hundredths(read(b));
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

int hundredths(int value) { return static_cast<int>(hundredths(read(value))); }

int from_hundredths(long long count) {
    // modulo() would overflow on the extremes: reduce once first.
    return canonical(count % count_modulus);
}

int share(int total, int count, int index) {
    if (count < 1 || index < 0 || index >= count) {
        return 0;
    }
    // The shares are the quotient, and the remainder handed out a hundredth
    // at a time from the first share on.
    const wide whole = modulo(hundredths(read(total)), count_modulus);
    // 10.00 in three parts is 3.34, 3.33 and 3.33. Over all indexes the parts add up to the
    // reduced total exactly.
    return canonical(whole / count + (index < whole % count ? 1 : 0));
}

Checked ckd_set(int n) { return {set(n), n < 0 || n >= two_to_24}; }

Checked ckd_div(int value, int divisor) {
    if (divisor == 0) {
        return no_result();
    }
    // The flag looks at the truncated count, so 0.01 / -2, which truncates to 0, is not flagged.
    return {div(value, divisor), hundredths(read(value)) / divisor < 0};
}

Checked ckd_mul(int value, int factor) {
    // The flag is taken from the exact product, while mul returns the one already wrapped to 32
    // bits.
    return {mul(value, factor), !is_value_count(hundredths(read(value)) * factor)};
}

Checked ckd_inc(int value, int amount) {
    // The sum is taken in 64 bits, so an amount near INT_MAX can't overflow before the range test.
    const wide whole = read(value).integer + amount;
    return {inc(value, amount), whole < 0 || whole >= two_to_24};
}

Checked ckd_dec(int value, int amount) {
    const wide whole = read(value).integer - amount;
    return {dec(value, amount), whole < 0 || whole >= two_to_24};
}

Checked ckd_add(int a, int b) { return of_count(hundredths(read(a)) + hundredths(read(b))); }

Checked ckd_sub(int a, int b) { return of_count(hundredths(read(a)) - hundredths(read(b))); }

Checked ckd_mulv(int a, int b, intfloat_rounding mode) {
    // Hundredths times hundredths are ten-thousandths, so dividing by 100 brings the product back.
    // The largest product, 1677721755 squared, is below the 2^62 that rounded requires.
    return of_count(rounded(hundredths(read(a)) * hundredths(read(b)), 100, mode));
}

Checked ckd_divv(int a, int b, intfloat_rounding mode) {
    const wide divisor = hundredths(read(b));
    if (divisor == 0) {
        return no_result();
    }
    // The factor of 100 makes up for the one that cancels between two counts: 10.00 / 3.00 is
    // 100000 / 300, or 333 hundredths and a third.
    return of_count(rounded(100 * hundredths(read(a)), divisor, mode));
}

Checked ckd_scale(int value, int numerator, int denominator, intfloat_rounding mode) {
    if (denominator == 0) {
        return no_result();
    }
    return of_count(rounded(hundredths(read(value)) * numerator, denominator, mode));
}

Checked ckd_quantize(int value, int step, intfloat_rounding mode) {
    if (step < 1) {
        return no_result();
    }
    // step is in hundredths. With 12.38 and step 5 the quotient is 247.6; a half mode makes it 248
    // steps, 12.40.
    return of_count(step * rounded(hundredths(read(value)), step, mode));
}

namespace {

// The range runs from -838860800 to 838860799, one further below zero than above it.
constexpr wide signed_low = -count_modulus / 2;
constexpr wide signed_high = count_modulus / 2 - 1;

bool is_signed_count(wide amount) { return amount >= signed_low && amount <= signed_high; }

// The word of an exact amount, flagged when the amount is out of range.
Checked of_amount(wide amount) { return {signed_word(amount), !is_signed_count(amount)}; }

}  // namespace

long long signed_amount(int word) {
    // Integers from 2^23 up stand for negative whole parts, while the fraction always counts
    // upward: -0.01 is whole part -1 with fraction 99.
    const Value v = read(word);
    const wide integer = v.integer >= two_to_24 / 2 ? v.integer - two_to_24 : v.integer;
    // A fraction above 99 can carry the amount past the top of the range,
    // never below its bottom.
    const wide amount = integer * 100 + v.fraction;
    // Integer 8388607 with fraction 255 makes 838860955, which is past the top and wraps to
    // -838860645.
    return amount > signed_high ? amount - count_modulus : amount;
}

int signed_word(long long amount) {
    // The whole part rounded toward minus infinity, and the hundredths left.
    const wide whole = amount / 100 - (amount % 100 < 0 ? 1 : 0);
    // -1 gives whole part -1 and fraction 99; -100 gives -1 and 0. Rounding down keeps the
    // fraction in 0 to 99 for either sign.
    return write(whole, amount - whole * 100);
}

// Widening n before multiplying matters: n * 100 in int would overflow for large n.
Checked signed_from_whole(int n) { return of_amount(wide{n} * 100); }

Checked signed_add(int a, int b) { return of_amount(signed_amount(a) + signed_amount(b)); }

Checked signed_sub(int a, int b) { return of_amount(signed_amount(a) - signed_amount(b)); }

// The lowest amount negates to 838860800, one past the top, so it wraps to itself and is flagged.
Checked signed_neg(int a) { return of_amount(-signed_amount(a)); }

Checked signed_mul(int a, int factor) { return of_amount(signed_amount(a) * factor); }

Checked signed_div(int a, int divisor) {
    if (divisor == 0) {
        return no_result();
    }
    // The quotient of the counts truncates toward zero, unlike the forms that take a mode.
    return of_amount(signed_amount(a) / divisor);
}

Checked signed_mulv(int a, int b, intfloat_rounding mode) {
    return of_amount(rounded(signed_amount(a) * signed_amount(b), 100, mode));
}

Checked signed_divv(int a, int b, intfloat_rounding mode) {
    const wide divisor = signed_amount(b);
    if (divisor == 0) {
        return no_result();
    }
    return of_amount(rounded(100 * signed_amount(a), divisor, mode));
}

Checked signed_scale(int a, int numerator, int denominator, intfloat_rounding mode) {
    if (denominator == 0) {
        return no_result();
    }
    return of_amount(rounded(signed_amount(a) * numerator, denominator, mode));
}

Checked signed_quantize(int a, int step, intfloat_rounding mode) {
    if (step < 1) {
        return no_result();
    }
    return of_amount(step * rounded(signed_amount(a), step, mode));
}

int signed_share(int total, int count, int index) {
    if (count < 1 || index < 0 || index >= count) {
        return 0;
    }
    const wide amount = signed_amount(total);
    // Splitting the magnitude hands the extra hundredths to the first shares for either sign:
    // -10.00 in three parts is -3.34, -3.33, -3.33.
    const wide magnitude = amount < 0 ? -amount : amount;
    const wide share = magnitude / count + (index < magnitude % count ? 1 : 0);
    return signed_word(amount < 0 ? -share : share);
}

int signed_round(int a) {
    // half_up moves a tie away from zero, so -2.50 gives -3 and 2.50 gives 3.
    return static_cast<int>(rounded(signed_amount(a), 100, intfloat_rounding::half_up));
}

int signed_abs(int a) {
    const wide amount = signed_amount(a);
    // For the lowest amount the magnitude doesn't fit and signed_word wraps it back to the
    // negative bottom; this result carries no flag.
    return signed_word(amount < 0 ? -amount : amount);
}

int signed_cmp(int a, int b) {
    const wide difference = signed_amount(a) - signed_amount(b);
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

#ifdef __SIZEOF_INT128__

namespace {

// n / d for d != 0, rounded by mode, in 128 bits: from the floor and the
// distance above it, 2 * (n - floor * d) against d. |n| stays below 2^127
// / 2 for every argument the functions below give it.
wide_count rounded_wide(wide_count n, wide_count d, intfloat_rounding mode) {
    // As in rounded, both signs change together so that the rest can be compared with a positive
    // d.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const wide_count below = n / d - ((n % d != 0 && n < 0) ? 1 : 0);
    const wide_count twice_rest = 2 * (n - below * d);
    if (twice_rest == 0) {
        return below;
    }
    const wide_count above = below + 1;
    // Past the exact case, the quotient is negative just when its floor is: -0.5 has floor -1, so
    // toward zero is 0 and away is -1.
    const wide_count toward_zero = below < 0 ? above : below;
    const wide_count away = below < 0 ? below : above;
    switch (mode) {
        case intfloat_rounding::down:
            return toward_zero;
        case intfloat_rounding::up:
            return away;
        case intfloat_rounding::floor:
            return below;
        case intfloat_rounding::ceiling:
            return above;
        case intfloat_rounding::half_up:
            return twice_rest == d ? away : twice_rest < d ? below : above;
        case intfloat_rounding::half_down:
            return twice_rest == d ? toward_zero : twice_rest < d ? below : above;
        case intfloat_rounding::half_even:
            return twice_rest == d  ? (below % 2 == 0 ? below : above)
                   : twice_rest < d ? below
                                    : above;
    }
    return toward_zero;
}

constexpr wide_count two_to_63 = static_cast<wide_count>(1) << 63;
constexpr wide_count two_to_64 = static_cast<wide_count>(1) << 64;

TotalChecked no_total() { return {0, true}; }

}  // namespace

TotalChecked total_of(wide_count exact) {
    // The remainder takes the sign of exact, so a negative one is lifted by 2^64 first; then the
    // upper half is folded down. 2^64 - 2 ends as -2, and 2^63 as -2^63.
    wide_count residue = exact % two_to_64;
    if (residue < 0) {
        residue += two_to_64;
    }
    if (residue >= two_to_63) {
        residue -= two_to_64;
    }
    return {static_cast<long long>(residue), exact < -two_to_63 || exact >= two_to_63};
}

TotalChecked total_scale(long long t, long long numerator, long long denominator,
                         intfloat_rounding mode) {
    if (denominator == 0) {
        return no_total();
    }
    // The cast comes before the multiplication, which would otherwise overflow in 64 bits; the
    // product reaches at most 2^126.
    return total_of(rounded_wide(static_cast<wide_count>(t) * numerator, denominator, mode));
}

TotalChecked total_mul(long long a, long long b, intfloat_rounding mode) {
    return total_of(rounded_wide(static_cast<wide_count>(a) * b, 100, mode));
}

TotalChecked total_div(long long a, long long b, intfloat_rounding mode) {
    if (b == 0) {
        return no_total();
    }
    return total_of(rounded_wide(static_cast<wide_count>(a) * 100, b, mode));
}

TotalChecked total_quantize(long long t, long long step, intfloat_rounding mode) {
    if (step < 1) {
        return no_total();
    }
    // Rounding up near LLONG_MAX can give a multiple of step past 64 bits. The product is formed
    // in 128 bits, so total_of sees it exactly and flags it.
    return total_of(rounded_wide(t, step, mode) * step);
}

TotalChecked total_scale_rate(long long t, long long billionths, intfloat_rounding mode) {
    return total_of(rounded_wide(static_cast<wide_count>(t) * billionths, 1000000000, mode));
}

// n is wide so that an unsigned factor up to 2^64 - 1 keeps its value; even 2^63 times that stays
// below 2^127.
TotalChecked total_times(long long t, wide_count n) { return total_of(t * n); }

TotalChecked total_divided(long long t, wide_count n) {
    if (n == 0) {
        return no_total();
    }
    // LLONG_MIN / -1 is an ordinary 2^63 in 128 bits, and total_of then wraps and flags it.
    return total_of(t / n);
}

long long total_share(long long t, long long count, long long index) {
    if (count < 1 || index < 0 || index >= count) {
        return 0;
    }
    const wide_count amount = t;
    // The magnitude of LLONG_MIN exists only in the wide type.
    const wide_count magnitude = amount < 0 ? -amount : amount;
    const wide_count share = magnitude / count + (index < magnitude % count ? 1 : 0);
    // A share is never larger in magnitude than t and has its sign, so it fits and the flag can be
    // dropped.
    return total_of(amount < 0 ? -share : share).result;
}

long long total_round(long long t, intfloat_rounding mode) {
    // Dividing by 100 leaves the result far inside long long, so the cast loses nothing.
    return static_cast<long long>(rounded_wide(t, 100, mode));
}

#endif

}  // namespace model
