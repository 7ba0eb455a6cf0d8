// SPDX-License-Identifier: BSL-1.0
// The operations in constant expressions, compiled as C++17: a wrong result,
// or undefined behaviour on the way to it, fails the build rather than the
// run. C++17 leaves some shifts undefined that C++20 defines: shifting a
// negative int left, or shifting bits of an int out past its top. A compiler
// must reject undefined behaviour in a constant expression, so the cases
// below take every operation through negative, very large and
// INT_MIN/INT_MAX arguments.

#include <climits>

#include "fields.h"
#include "intfloat.h"

namespace {

using test::Fields;
using test::fields_of;
using test::make_value;

static_assert(__cplusplus == 201703L, "these cases are built as C++17");

// The integer has 24 bits, so plain integer arguments are reduced modulo 16777216 in the cases
// below.
constexpr int max_integer = 16777215;  // 2^24 - 1

// INT_MIN is integer 8388608 with fraction 0; INT_MAX is integer 8388607
// with fraction 255 (8388609.55).
static_assert(fields_of(INT_MIN) == Fields(8388608, 0));
static_assert(fields_of(INT_MAX) == Fields(8388607, 255));

// Setting keeps the low 24 bits of its argument: -1 and -16777217 both leave 16777215, and
// INT_MIN, a multiple of 2^24, leaves 0.
static_assert(fields_of(intfloat_set(100)) == Fields(100, 0));
static_assert(fields_of(intfloat_set(-1)) == Fields(max_integer, 0));
static_assert(fields_of(intfloat_set(-16777217)) == Fields(max_integer, 0));
static_assert(fields_of(intfloat_set(INT_MAX)) == Fields(max_integer, 0));
static_assert(intfloat_set(INT_MIN) == 0);

static_assert(fields_of(intfloat_div(make_value(100, 0), 3)) == Fields(33, 33));
// The integer is divided first and its remainder moves into the fraction as hundredths: 2 / 3 is 0
// with 2 over, then (200 + 2) / 3 = 67.
static_assert(fields_of(intfloat_div(make_value(2, 2), 3)) == Fields(0, 67));
// The quotient's fraction is not carried into the integer: (100 + 255) / 2 = 177 is stored as it
// is, and 0 with 177 still means 1.77.
static_assert(fields_of(intfloat_div(make_value(1, 255), 2)) == Fields(0, 177));
// Division by zero has a defined result, the zero word, whatever the dividend.
static_assert(intfloat_div(make_value(100, 0), 0) == 0);
static_assert(intfloat_div(INT_MAX, 0) == 0);
// Negative divisors: negative quotients and remainders, stored wrapped.
static_assert(fields_of(intfloat_div(make_value(100, 0), -3)) == Fields(16777183, 223));
static_assert(fields_of(intfloat_div(make_value(5, 25), -1)) == Fields(16777211, 231));
// The integer quotient is 0, so only the fraction shows the sign: 355 / -2 = -177, stored as 256 -
// 177 = 79.
static_assert(fields_of(intfloat_div(make_value(1, 255), -2)) == Fields(0, 79));
// The integer 8388608 is half of 2^24, so its negation wraps to itself.
static_assert(intfloat_div(INT_MIN, -1) == INT_MIN);
static_assert(fields_of(intfloat_div(INT_MAX, -1)) == Fields(8388609, 1));
static_assert(intfloat_div(make_value(max_integer, 99), INT_MIN) == 0);
static_assert(intfloat_div(INT_MIN, INT_MIN) == 0);
static_assert(intfloat_div(make_value(max_integer, 99), INT_MAX) == 0);
static_assert(fields_of(intfloat_div(INT_MIN, 3)) == Fields(2796202, 66));

static_assert(fields_of(intfloat_mul(make_value(11, 11), 16)) == Fields(177, 76));
// The product in hundredths wraps at 2^32, not at the range of the type: 1677721500 * 16 =
// 26843544000, less 6 * 2^32, is 1073740224, or 10737402.24.
static_assert(fields_of(intfloat_mul(make_value(max_integer, 0), 16)) == Fields(10737402, 24));
// Negative factors and products that wrap past 2^32.
static_assert(fields_of(intfloat_mul(make_value(0, 1), -1)) == Fields(0, 255));
static_assert(fields_of(intfloat_mul(make_value(1, 50), -1)) == Fields(max_integer, 206));
static_assert(fields_of(intfloat_mul(make_value(100, 0), -3)) == Fields(16776916, 0));
static_assert(fields_of(intfloat_mul(make_value(max_integer, 99), -1)) == Fields(1, 157));
// The product -2147483648 splits into -21474836 and -48. Two turns of 2^24 bring the integer to
// 12079596, and 256 - 48 = 208.
static_assert(fields_of(intfloat_mul(make_value(0, 1), INT_MIN)) == Fields(12079596, 208));
static_assert(fields_of(intfloat_mul(make_value(0, 1), INT_MAX)) == Fields(4697620, 47));
static_assert(intfloat_mul(INT_MIN, -1) == INT_MIN);
static_assert(fields_of(intfloat_mul(INT_MAX, -1)) == Fields(8388607, 201));
// INT_MAX as a word is 838860955 hundredths, an odd number, so modulo 2^32 the product is 2^31 -
// 838860955 = 1308622693, or 13086226.93.
static_assert(fields_of(intfloat_mul(INT_MAX, INT_MAX)) == Fields(13086226, 93));
static_assert(intfloat_mul(INT_MIN, INT_MIN) == 0);

// Negative and very large amounts: amount << 8 on a negative int, or on one
// whose bits pass bit 31, is where C++17 has undefined behaviour.
static_assert(fields_of(intfloat_inc(make_value(max_integer, 5), 1)) == Fields(0, 5));
static_assert(fields_of(intfloat_inc(make_value(1, 5), -1)) == Fields(0, 5));
static_assert(fields_of(intfloat_inc(make_value(1, 5), -16777216)) == Fields(1, 5));
static_assert(fields_of(intfloat_inc(make_value(max_integer, 5), 16777217)) == Fields(0, 5));
static_assert(fields_of(intfloat_inc(make_value(0, 50), INT_MAX)) == Fields(max_integer, 50));
static_assert(fields_of(intfloat_inc(make_value(0, 50), INT_MIN)) == Fields(0, 50));
static_assert(fields_of(intfloat_inc(INT_MIN, -1)) == Fields(8388607, 0));
// A carry into the top bit must stay unsigned: 8388607 + 1 sets bit 31 of the word, and the
// fraction of 255 is not normalised.
static_assert(fields_of(intfloat_inc(INT_MAX, 1)) == Fields(8388608, 255));
static_assert(fields_of(intfloat_dec(make_value(1, 5), 2)) == Fields(max_integer, 5));
static_assert(fields_of(intfloat_dec(make_value(1, 5), -1)) == Fields(2, 5));
static_assert(fields_of(intfloat_dec(make_value(0, 0), -16777217)) == Fields(1, 0));
// INT_MAX is -1 modulo 2^24, so subtracting it adds 1.
static_assert(fields_of(intfloat_dec(make_value(0, 50), INT_MAX)) == Fields(1, 50));
static_assert(fields_of(intfloat_dec(make_value(0, 50), INT_MIN)) == Fields(0, 50));
static_assert(fields_of(intfloat_dec(INT_MIN, 1)) == Fields(8388607, 0));

static_assert(intfloat_rnd(make_value(177, 76)) == 178);
// The rounded result is a plain int, not a stored integer, so it may be 2^24 and does not wrap to
// 0.
static_assert(intfloat_rnd(make_value(max_integer, 50)) == 16777216);
static_assert(intfloat_rnd(INT_MIN) == 8388608);
static_assert(intfloat_rnd(INT_MAX) == 8388610);
// The word -1 has all bits set: 16777215 with fraction 255 is 16777217.55, which rounds to
// 16777218.
static_assert(intfloat_rnd(-1) == 16777218);
// Each division drops hundredths: 33.33, then 11.11, and 11.11 * 16 = 177.76, which rounds to 178.
static_assert(intfloat_rnd(intfloat_mul(intfloat_div(intfloat_div(intfloat_set(100), 3), 3), 16)) ==
              178);

static_assert(fields_of(intfloat_add(make_value(1, 50), make_value(2, 75))) == Fields(4, 25));
// Unlike division, addition carries hundredths into the integer and leaves a fraction below 100:
// twice 8388609.55 is 16777219.10, and the integer wraps to 3.
static_assert(fields_of(intfloat_add(INT_MAX, INT_MAX)) == Fields(3, 10));
static_assert(intfloat_add(INT_MIN, INT_MIN) == 0);
static_assert(fields_of(intfloat_add(-1, make_value(0, 1))) == Fields(1, 56));
// A negative difference wraps as a whole amount: -1.50 becomes 16777216 - 1.50 = 16777214.50,
// where the negative quotients above wrap field by field.
static_assert(fields_of(intfloat_sub(make_value(1, 0), make_value(2, 50))) == Fields(16777214, 50));
static_assert(fields_of(intfloat_sub(INT_MIN, INT_MAX)) == Fields(16777214, 45));
static_assert(intfloat_sub(0, INT_MIN) == INT_MIN);
static_assert(fields_of(intfloat_sub(0, -1)) == Fields(16777214, 45));

// Comparison goes by amount, not by bits: 1 with fraction 255 and 3 with fraction 55 are both
// 3.55.
static_assert(intfloat_cmp(make_value(1, 255), make_value(3, 55)) == 0);
static_assert(intfloat_cmp(INT_MIN, INT_MAX) == -1);
static_assert(intfloat_cmp(INT_MAX, INT_MIN) == 1);
// The word -1 is 16777217.55, so it is greater than INT_MAX; comparing the words as signed ints
// would reverse this.
static_assert(intfloat_cmp(-1, INT_MAX) == 1);
static_assert(intfloat_cmp(INT_MIN, INT_MIN) == 0);

// The money arithmetic: each function's worked examples, and its extremes,
// where the 64-bit intermediates are largest.
using rounding = intfloat_rounding;
// The exact product is 5.985, a tie between hundredths: half_up takes 5.99, while half_even in the
// next case takes 5.98.
static_assert(intfloat_mulv(make_value(1, 50), make_value(3, 99), rounding::half_up) ==
              make_value(5, 99));
static_assert(intfloat_mulv(make_value(1, 50), make_value(3, 99), rounding::half_even) ==
              make_value(5, 98));
static_assert(intfloat_divv(make_value(10, 0), make_value(3, 0), rounding::up) ==
              make_value(3, 34));
static_assert(intfloat_divv(make_value(1, 0), make_value(8, 0), rounding::half_even) ==
              make_value(0, 12));
static_assert(intfloat_scale(make_value(10, 0), 825, 10000, rounding::half_up) ==
              make_value(0, 83));
// The sign of the ratio carries over, and -1.50 is stored wrapped in an unsigned amount.
static_assert(intfloat_scale(make_value(1, 0), -3, 2, rounding::down) == make_value(16777214, 50));
static_assert(intfloat_quantize(make_value(12, 37), 5, rounding::half_up) == make_value(12, 35));
static_assert(intfloat_quantize(make_value(3, 50), 100, rounding::half_even) == make_value(4, 0));
static_assert(intfloat_share(make_value(100, 0), 3, 0) == make_value(33, 34));
static_assert(intfloat_from_hundredths(-150) == make_value(16777214, 50));
// Reduction is modulo 1677721600 and never negative: -2^63 leaves 201326592.
static_assert(intfloat_from_hundredths(LLONG_MIN) == make_value(2013265, 92));
// The flag is about the exact product: 5000 * 5000 = 25000000 is past the range, 50 * 50 = 2500 is
// not.
constexpr bool overflows_mulv(int a, int b) {
    int result = 0;
    return intfloat_ckd_mulv(result, a, b, rounding::half_up);
}
static_assert(overflows_mulv(make_value(5000, 0), make_value(5000, 0)));
static_assert(!overflows_mulv(make_value(50, 0), make_value(50, 0)));
static_assert(intfloat_from_hundredths(LLONG_MAX) == make_value(14763950, 7));
// 838860955 squared, divided by 100, is 7036877018235120.25, so up adds the last hundredth before
// the result wraps.
static_assert(intfloat_mulv(INT_MAX, INT_MAX, rounding::up) ==
              intfloat_from_hundredths(7036877018235121));
static_assert(intfloat_scale(make_value(max_integer, 255), INT_MIN, -1, rounding::floor) ==
              intfloat_from_hundredths(1677721755LL * 2147483648LL));
// The exact result is about -1677721754.2 hundredths, and up rounds away from zero, to
// -1677721755.
static_assert(intfloat_scale(make_value(max_integer, 255), INT_MAX, INT_MIN, rounding::up) ==
              intfloat_from_hundredths(-1677721755));
// 1677721599 hundredths is less than one step of 2147483647, so up gives one whole step.
static_assert(intfloat_quantize(make_value(max_integer, 99), INT_MAX, rounding::up) ==
              intfloat_from_hundredths(INT_MAX));
static_assert(intfloat_divv(make_value(max_integer, 255), make_value(0, 1), rounding::ceiling) ==
              intfloat_from_hundredths(167772175500));
// There are fewer hundredths, 838860955, than shares, so the first ones get 0.01 and the last
// index gets nothing.
static_assert(intfloat_share(INT_MAX, INT_MAX, INT_MAX - 1) == 0);

// Each checked twin at INT_MIN and INT_MAX, as words and as plain integer
// arguments: the exact result a twin judges is wider than an int there, so
// computing it in an int is overflow, which no constant expression allows.
// Each row gives the result stored and the flag.
struct Checked {
    int result;
    bool flag;
    // Written out because C++17 cannot default it; a field added to the struct must be added here
    // too, or no row would check it.
    constexpr bool operator==(const Checked& other) const {
        return result == other.result && flag == other.flag;
    }
};

// Twin is deduced from a function name, so a twin with overloads could not be passed by name
// alone. Default arguments are lost through the pointer, so the rows spell out every argument.
template <typename Twin, typename... Arguments>
constexpr Checked checked(Twin twin, Arguments... arguments) {
    // C++17 requires an initialised variable here. A non-zero start keeps a twin that stores
    // nothing from passing in the rows that expect zero.
    int result = 0x5A5A5A5A;
    // The call needs its own statement: inside the braces, result would be read before the twin
    // had written it.
    const bool flag = twin(result, arguments...);
    return {result, flag};
}

// The flag reports that the exact result lies outside the range, while the stored word is still
// the wrapped one, the same as the unchecked function gives.
static_assert(checked(intfloat_ckd_set, INT_MIN) == Checked{make_value(0, 0), true});
static_assert(checked(intfloat_ckd_set, INT_MAX) == Checked{make_value(max_integer, 0), true});
static_assert(checked(intfloat_ckd_inc, 0, INT_MIN) == Checked{make_value(0, 0), true});
static_assert(checked(intfloat_ckd_inc, 0, INT_MAX) == Checked{make_value(max_integer, 0), true});
static_assert(checked(intfloat_ckd_inc, make_value(max_integer, 255), INT_MIN) ==
              Checked{make_value(max_integer, 255), true});
// Modulo 2^24, INT_MAX is -1, so 16777215 goes down to 16777214, although the exact sum is far
// above the range.
static_assert(checked(intfloat_ckd_inc, make_value(max_integer, 255), INT_MAX) ==
              Checked{make_value(16777214, 255), true});
static_assert(checked(intfloat_ckd_inc, INT_MIN, INT_MIN) == Checked{make_value(8388608, 0), true});
static_assert(checked(intfloat_ckd_inc, INT_MIN, INT_MAX) == Checked{make_value(8388607, 0), true});
static_assert(checked(intfloat_ckd_inc, INT_MAX, INT_MIN) ==
              Checked{make_value(8388607, 255), true});
static_assert(checked(intfloat_ckd_inc, INT_MAX, INT_MAX) ==
              Checked{make_value(8388606, 255), true});
static_assert(checked(intfloat_ckd_dec, 0, INT_MIN) == Checked{make_value(0, 0), true});
static_assert(checked(intfloat_ckd_dec, 0, INT_MAX) == Checked{make_value(1, 0), true});
static_assert(checked(intfloat_ckd_dec, make_value(max_integer, 255), INT_MIN) ==
              Checked{make_value(max_integer, 255), true});
static_assert(checked(intfloat_ckd_dec, make_value(max_integer, 255), INT_MAX) ==
              Checked{make_value(0, 255), true});
static_assert(checked(intfloat_ckd_dec, INT_MIN, INT_MIN) == Checked{make_value(8388608, 0), true});
static_assert(checked(intfloat_ckd_dec, INT_MIN, INT_MAX) == Checked{make_value(8388609, 0), true});
static_assert(checked(intfloat_ckd_dec, INT_MAX, INT_MIN) ==
              Checked{make_value(8388607, 255), true});
static_assert(checked(intfloat_ckd_dec, INT_MAX, INT_MAX) ==
              Checked{make_value(8388608, 255), true});
// A zero amount stays in range whatever the factor, so even INT_MIN raises no flag.
static_assert(checked(intfloat_ckd_mul, 0, INT_MIN) == Checked{make_value(0, 0), false});
static_assert(checked(intfloat_ckd_mul, 0, INT_MAX) == Checked{make_value(0, 0), false});
// For an odd number of hundredths, the product with INT_MIN leaves 2^31 modulo 2^32, so this row
// and the INT_MAX word give the same result as 0.01 * INT_MIN.
static_assert(checked(intfloat_ckd_mul, make_value(max_integer, 255), INT_MIN) ==
              Checked{make_value(12079596, 208), true});
// 1677721755 * (2^31 - 1) leaves 2^31 - 1677721755 = 469761893, or 4697618.93.
static_assert(checked(intfloat_ckd_mul, make_value(max_integer, 255), INT_MAX) ==
              Checked{make_value(4697618, 93), true});
static_assert(checked(intfloat_ckd_mul, INT_MIN, INT_MIN) == Checked{make_value(0, 0), true});
static_assert(checked(intfloat_ckd_mul, INT_MIN, INT_MAX) == Checked{make_value(8388608, 0), true});
static_assert(checked(intfloat_ckd_mul, INT_MAX, INT_MIN) ==
              Checked{make_value(12079596, 208), true});
static_assert(checked(intfloat_ckd_mul, INT_MAX, INT_MAX) ==
              Checked{make_value(13086226, 93), true});
static_assert(checked(intfloat_ckd_div, 0, INT_MIN) == Checked{make_value(0, 0), false});
static_assert(checked(intfloat_ckd_div, 0, INT_MAX) == Checked{make_value(0, 0), false});
// The exact quotient is a negative part of a hundredth. It is cut to zero before the range is
// judged, so it is not flagged.
static_assert(checked(intfloat_ckd_div, make_value(max_integer, 255), INT_MIN) ==
              Checked{make_value(0, 0), false});
static_assert(checked(intfloat_ckd_div, make_value(max_integer, 255), INT_MAX) ==
              Checked{make_value(0, 0), false});
static_assert(checked(intfloat_ckd_div, INT_MIN, INT_MIN) == Checked{make_value(0, 0), false});
static_assert(checked(intfloat_ckd_div, INT_MAX, INT_MIN) == Checked{make_value(0, 0), false});
// The integer wraps back to 8388608, so the word looks unchanged; the flag alone tells that
// -8388608 did not fit.
static_assert(checked(intfloat_ckd_div, INT_MIN, -1) == Checked{make_value(8388608, 0), true});
static_assert(checked(intfloat_ckd_div, INT_MAX, -1) == Checked{make_value(8388609, 1), true});
static_assert(checked(intfloat_ckd_div, INT_MAX, 0) == Checked{make_value(0, 0), true});
static_assert(checked(intfloat_ckd_add, INT_MIN, INT_MIN) == Checked{make_value(0, 0), true});
static_assert(checked(intfloat_ckd_add, INT_MIN, INT_MAX) == Checked{make_value(1, 55), true});
static_assert(checked(intfloat_ckd_add, INT_MAX, INT_MIN) == Checked{make_value(1, 55), true});
static_assert(checked(intfloat_ckd_add, INT_MAX, INT_MAX) == Checked{make_value(3, 10), true});
static_assert(checked(intfloat_ckd_add, 0, INT_MIN) == Checked{make_value(8388608, 0), false});
// Adding zero still normalises: 8388607 with fraction 255 comes back as 8388609 with 55, the same
// amount in another word, and no flag.
static_assert(checked(intfloat_ckd_add, INT_MAX, 0) == Checked{make_value(8388609, 55), false});
// Two of the largest words make 33554435.10, so two turns of 2^24 come off and leave 3.10.
static_assert(checked(intfloat_ckd_add, make_value(max_integer, 255),
                      make_value(max_integer, 255)) == Checked{make_value(3, 10), true});
static_assert(checked(intfloat_ckd_sub, INT_MIN, INT_MIN) == Checked{make_value(0, 0), false});
static_assert(checked(intfloat_ckd_sub, INT_MIN, INT_MAX) ==
              Checked{make_value(16777214, 45), true});
static_assert(checked(intfloat_ckd_sub, INT_MAX, INT_MIN) == Checked{make_value(1, 55), false});
static_assert(checked(intfloat_ckd_sub, INT_MAX, INT_MAX) == Checked{make_value(0, 0), false});
static_assert(checked(intfloat_ckd_sub, 0, INT_MIN) == Checked{make_value(8388608, 0), true});
static_assert(checked(intfloat_ckd_sub, INT_MAX, 0) == Checked{make_value(8388609, 55), false});
static_assert(checked(intfloat_ckd_mulv, INT_MIN, INT_MIN, rounding::half_even) ==
              Checked{make_value(0, 0), true});
// The product is 2^23 * 838860955 hundredths exactly, so the rounding rule does not matter here;
// modulo 1677721600 it is 1300234240.
static_assert(checked(intfloat_ckd_mulv, INT_MIN, INT_MAX, rounding::up) ==
              Checked{make_value(13002342, 40), true});
static_assert(checked(intfloat_ckd_mulv, INT_MAX, INT_MIN, rounding::floor) ==
              Checked{make_value(13002342, 40), true});
static_assert(checked(intfloat_ckd_mulv, INT_MAX, INT_MAX, rounding::half_down) ==
              Checked{make_value(9227471, 20), true});
// 0.01 * 8388609.55 = 83886.0955, which ceiling takes to 83886.10. INT_MAX is an amount here, not
// a plain factor.
static_assert(checked(intfloat_ckd_mulv, make_value(0, 1), INT_MAX, rounding::ceiling) ==
              Checked{make_value(83886, 10), false});
static_assert(checked(intfloat_ckd_mulv, INT_MIN, 0, rounding::half_up) ==
              Checked{make_value(0, 0), false});
static_assert(checked(intfloat_ckd_divv, INT_MIN, INT_MIN, rounding::half_even) ==
              Checked{make_value(1, 0), false});
// The operands differ by only 1.55, so the quotient is just under 1 here and just over 1 in the
// next row; up and floor bring both to 1.00.
static_assert(checked(intfloat_ckd_divv, INT_MIN, INT_MAX, rounding::up) ==
              Checked{make_value(1, 0), false});
static_assert(checked(intfloat_ckd_divv, INT_MAX, INT_MIN, rounding::floor) ==
              Checked{make_value(1, 0), false});
static_assert(checked(intfloat_ckd_divv, INT_MAX, INT_MAX, rounding::half_down) ==
              Checked{make_value(1, 0), false});
static_assert(checked(intfloat_ckd_divv, make_value(0, 1), INT_MAX, rounding::ceiling) ==
              Checked{make_value(0, 1), false});
static_assert(checked(intfloat_ckd_divv, INT_MIN, 0, rounding::half_up) ==
              Checked{make_value(0, 0), true});
static_assert(checked(intfloat_ckd_scale, INT_MIN, INT_MIN, INT_MIN, rounding::down) ==
              Checked{make_value(8388608, 0), false});
// The exact result is about -1677721755.78 hundredths. Floor gives -1677721756, and adding 2 *
// 1677721600 gives 1677721444, or 16777214.44.
static_assert(checked(intfloat_ckd_scale, make_value(max_integer, 255), INT_MIN, INT_MAX,
                      rounding::floor) == Checked{make_value(16777214, 44), true});
static_assert(checked(intfloat_ckd_scale, make_value(max_integer, 255), INT_MAX, INT_MIN,
                      rounding::ceiling) == Checked{make_value(16777214, 46), true});
static_assert(checked(intfloat_ckd_scale, INT_MAX, INT_MIN, -1, rounding::half_even) ==
              Checked{make_value(6710886, 40), true});
static_assert(checked(intfloat_ckd_scale, INT_MAX, INT_MAX, INT_MAX, rounding::up) ==
              Checked{make_value(8388609, 55), false});
// The result is just short of -0.01 and rounds to it, which wraps to 16777215.99, the highest
// normalised amount.
static_assert(checked(intfloat_ckd_scale, make_value(0, 1), INT_MAX, INT_MIN, rounding::half_up) ==
              Checked{make_value(max_integer, 99), true});
static_assert(checked(intfloat_ckd_scale, make_value(0, 1), INT_MIN, INT_MAX,
                      rounding::half_down) == Checked{make_value(max_integer, 99), true});
// Up rounds away from zero, so about -0.39 of a hundredth becomes -1 and leaves the range. A rule
// that cut it to zero would raise no flag.
static_assert(checked(intfloat_ckd_scale, INT_MIN, 1, INT_MIN, rounding::up) ==
              Checked{make_value(max_integer, 99), true});
static_assert(checked(intfloat_ckd_scale, INT_MAX, INT_MIN, 0, rounding::floor) ==
              Checked{make_value(0, 0), true});
// The step itself, 2147483647 hundredths, is past the range, so rounding up to it wraps to
// 2147483647 - 1677721600 = 469762047.
static_assert(checked(intfloat_ckd_quantize, INT_MIN, INT_MAX, rounding::up) ==
              Checked{make_value(4697620, 47), true});
// 838860955 is below half the step, about 1073741823.5, so the nearest multiple is 0. In the next
// row 1677721755 is above it and goes up to the step.
static_assert(checked(intfloat_ckd_quantize, INT_MAX, INT_MAX, rounding::half_even) ==
              Checked{make_value(0, 0), false});
static_assert(checked(intfloat_ckd_quantize, make_value(max_integer, 255), INT_MAX,
                      rounding::half_up) == Checked{make_value(4697620, 47), true});
// A negative step is treated like a zero one: the result is zero and the flag is set.
static_assert(checked(intfloat_ckd_quantize, INT_MAX, INT_MIN, rounding::ceiling) ==
              Checked{make_value(0, 0), true});
static_assert(checked(intfloat_ckd_quantize, INT_MIN, 1, rounding::down) ==
              Checked{make_value(8388608, 0), false});
static_assert(checked(intfloat_ckd_quantize, INT_MAX, 0, rounding::up) ==
              Checked{make_value(0, 0), true});

}  // namespace
