// SPDX-License-Identifier: BSL-1.0
// intfloat::total: sums of values and signed values past their ranges, the
// scale of a total at the ends of long long in every mode, the checked
// forms and conversions back, what must not compile, and the text.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstddef>
#include <iomanip>
#include <ios>
#include <iterator>
#include <limits>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "detection.h"
#include "fields.h"
#include "intfloat.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "rounding.h"

namespace {

using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using test::all_modes;
using test::make_value;
using test::mode_name;
using namespace intfloat::literals;

// Checks intfloat::total, a signed count of hundredths held in a long long, first at compile time
// and then in gtest cases. The helper t builds a total from a raw count, and tables of rows set
// exact expected counts against the library's results at both ends of the range. Checked calls get
// a destination already holding a value that no row expects, so a call that fails to write it
// shows up. Scaling is also compared with a separate 128-bit calculation, and text goes through
// to_chars, from_chars and the stream operators. The tests share no mutable state and can run in
// any order.
constexpr total t(long long hundredths) { return total::from_hundredths(hundredths); }

// The type is its count and nothing more.
static_assert(std::is_trivially_copyable_v<total>);
static_assert(std::is_standard_layout_v<total>);
// With the assertions above, this fixes the layout: a total can be copied as bytes and takes no
// more room than the long long it holds. A second member or a virtual function would break the
// build here.
static_assert(sizeof(total) == sizeof(long long));
static_assert(total{}.hundredths() == 0);
static_assert(t(LLONG_MIN).hundredths() == LLONG_MIN && t(LLONG_MAX).hundredths() == LLONG_MAX);
// Noexcept holds for scale as well as addition, since bad input such as a zero divisor is answered
// with a result and, in ckd_scale, a flag.
static_assert(noexcept(total{} + 1_if) && noexcept(scale(total{}, 1, 2, rounding::up)));
// The longest text is that of LLONG_MIN, -92233720368547758.08: a minus, 17 whole digits, a point
// and 2 decimals make 21, with no room counted for a terminating null.
static_assert(intfloat::total_max_chars == 21);

// What must not compile (detection.h).
template <typename B, typename = void>
struct can_add_assign : std::false_type {};
// Chosen only when total += B is well formed; otherwise substitution fails quietly and the false
// primary template stands. The left side is declval<total&>() because a compound assignment is to
// be tried on an lvalue.
template <typename B>
struct can_add_assign<B, std::void_t<decltype(std::declval<total&>() += std::declval<B>())>>
    : std::true_type {};

template <typename N, typename = void>
struct can_scale : std::false_type {};
// The divisor and the mode are fixed at valid arguments, so the type of the multiplier alone
// decides the answer. A double would convert to int implicitly, so the overload itself has to turn
// it away for the assertion below to hold.
template <typename N>
struct can_scale<N, std::void_t<decltype(scale(total{}, std::declval<N>(), 1, rounding::up))>>
    : std::true_type {};

// The mixed sums are asserted in both operand orders, since an operator taking total on the left
// says nothing about value + total.
static_assert(can_add<total, total>::value);
static_assert(can_subtract<total, total>::value);
static_assert(can_add<total, value>::value);
static_assert(can_add<value, total>::value);
static_assert(can_add<total, signed_value>::value);
static_assert(can_add<signed_value, total>::value);
static_assert(can_subtract<value, total>::value);
static_assert(can_subtract<total, signed_value>::value);
// Mixing widens to total, never back to value. The std::accumulate call below relies on the same
// rule with the operands swapped.
static_assert(std::is_same_v<decltype(1_if + total{}), total>);
// Bare numbers are refused on either side, as they don't say whether they count whole units or
// hundredths.
static_assert(!can_add<total, int>::value);
static_assert(!can_add<int, total>::value);
static_assert(!can_add<total, long long>::value);
static_assert(!can_subtract<total, double>::value);
static_assert(!can_subtract<long long, total>::value);
// Compound assignment is asserted apart from binary plus, because it is a separate overload and
// could accept an int even where total + int does not compile.
static_assert(can_add_assign<value>::value);
static_assert(can_add_assign<signed_value>::value);
static_assert(!can_add_assign<int>::value);
static_assert(!can_add_assign<long long>::value);
static_assert(!can_add_assign<double>::value);
// An amount may be multiplied by an integer, but not by a double, which would bring in inexact
// arithmetic, nor by another total, which would give squared hundredths.
static_assert(can_multiply<total, int>::value && !can_multiply<total, double>::value);
static_assert(!can_multiply<total, total>::value);
static_assert(can_order<total, total>::value);
static_assert(!can_order<total, long long>::value);
// A total and a value are not ordered directly, though they can be added; the caller has to bring
// both to one type first.
static_assert(!can_order<total, value>::value);
static_assert(can_scale<int>::value);
static_assert(!can_scale<double>::value);
// is_constructible also catches an explicit constructor, which is_convertible would miss. So
// total(5) is refused as well as total x = 5, and from_hundredths is the way in from a raw count.
static_assert(!std::is_constructible_v<total, long long> && !std::is_convertible_v<int, total>);
static_assert(!std::is_constructible_v<total, value> && !std::is_convertible_v<value, total>);
static_assert(!std::is_convertible_v<total, long long> &&
              !std::is_constructible_v<long long, total>);
// The bool check rules out even an explicit conversion, so a total can't be tested in an if
// statement as though it were a flag.
static_assert(!std::is_constructible_v<bool, total> && !std::is_convertible_v<total, double>);

// A column of 100,000 prices from 0.50 to 499.99, whose exact sum is
// 25023897.00 and exact mean 250.23897: as values, the sum would wrap.
std::vector<value> price_column() {
    std::vector<value> prices;
    for (long long i = 0; i < 100000; ++i) {
        // The step 7919 shares no factor with 49950, so the remainders run through all 49950
        // prices before repeating, and 100,000 rows cover each at least twice. The first row is 50
        // + 13 = 63, or 0.63, and the second is 50 + 7932 = 7982, or 79.82. Changing any constant
        // here changes the sums expected below.
        prices.push_back(value::from_hundredths(50 + (i * 7919 + 13) % 49950));
    }
    return prices;
}

TEST(TotalSums, AColumnOfPricesSumsExactly) {
    const std::vector<value> prices = price_column();
    // The type of the initial argument is the type of the accumulator, so total{} makes each step
    // a total plus a value. Starting from value{} would wrap, as the last part of this test shows.
    const total sum = std::accumulate(prices.begin(), prices.end(), total{});
    EXPECT_EQ(sum.hundredths(), 2502389700);
    EXPECT_EQ(to_string(sum), "25023897.00");
    total loop;
    for (const value price : prices) {
        loop += price;
    }
    EXPECT_EQ(loop, sum);
    const auto count = static_cast<int>(prices.size());
    // The mean is 2502389700 / 100000 = 25023.897 hundredths, which half_even takes to 25024 and
    // down to 25023. The product with 19 / 100 below is exactly 475454043, so its mode changes
    // nothing.
    EXPECT_EQ(to_string(scale(sum, 1, count, rounding::half_even)), "250.24");
    EXPECT_EQ(to_string(scale(sum, 1, count, rounding::down)), "250.23");
    EXPECT_EQ(to_string(scale(sum, 19, 100, rounding::half_up)), "4754540.43");
    // What the values alone give: the sum modulo 16777216.00.
    const value wrapped = std::accumulate(prices.begin(), prices.end(), value{});
    // The sum passes the modulus once: 2502389700 - 1677721600 = 824668100.
    EXPECT_EQ(wrapped.hundredths(), 2502389700 % 1677721600);
    value back;
    // True means that the amount changed on the way. The destination is still written, with the
    // wrapped amount, which must equal what adding plain values gave.
    EXPECT_TRUE(ckd_to_value(back, sum));
    EXPECT_EQ(back, wrapped);
}

TEST(TotalSums, EachTypeAddsWhatItMeans) {
    struct Case {
        total sum;
        long long hundredths;
    };
    // The stored fraction may exceed 99. As a value this word counts 16777215 * 100 + 255 =
    // 1677721755, which is 155 modulo 1677721600. As a signed value its whole part is -1, and -100
    // + 255 is 155 again.
    const value top_255 = value::from_word(make_value(16777215, 255));
    const signed_value signed_top_255 = signed_value::from_word(make_value(16777215, 255));
    // A value is reduced to its canonical count before it joins the total: whole part 16777214
    // with fraction 200 makes 1677721600, which adds 0 and not a full modulus. The last rows show
    // the total itself wrapping modulo 2^64, so LLONG_MAX plus 0.01 is LLONG_MIN.
    const Case cases[] = {
        {total{} + 12.34_if, 1234},
        {total{} + (-12.34_sif), -1234},
        {total{} + 16777215.99_if, 1677721599},
        {total{} + std::numeric_limits<signed_value>::min(), -838860800},
        {total{} + top_255, 155},  // a value's canonical count
        {total{} + signed_top_255, 155},
        {total{} + value::from_word(make_value(0, 255)), 255},
        // Stored fractions of 100 and more, on both sides of the modulus
        // 100 * 2^24 that a canonical count stays below.
        {total{} + value::from_word(make_value(0, 100)), 100},
        {total{} + value::from_word(make_value(16777214, 199)), 1677721599},
        {total{} + value::from_word(make_value(16777214, 200)), 0},
        {total{} + value::from_word(make_value(16777215, 100)), 0},
        {total{} + value::from_word(make_value(16777215, 101)), 1},
        {t(5) - value::from_word(make_value(16777215, 100)), 5},
        {value::from_word(make_value(16777215, 150)) - t(5), 45},
        {total{} - 1_if, -100},
        {total{} - (-1_sif), 100},
        {1_if + t(5), 105},
        {-1_sif + t(5), -95},
        {1_if - t(5), 95},
        {-1_sif - t(5), -105},
        {t(5) - t(7), -2},
        {t(5) + t(-7), -2},
        {t(LLONG_MAX) + 0.01_if, LLONG_MIN},
        {t(LLONG_MIN) - 0.01_if, LLONG_MAX},
        {t(LLONG_MIN) + (-0.01_sif), LLONG_MAX},
        {t(LLONG_MAX) - (-0.01_sif), LLONG_MIN},
        {t(LLONG_MIN) - t(-1), LLONG_MIN + 1},
        {t(0) - t(LLONG_MIN), LLONG_MIN},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].sum.hundredths(), cases[i].hundredths) << "row " << i;
    }
    // Each right-hand type is taken through both += and -=, on one object, so an error in any step
    // carries through to the final -126.
    total running = t(100);
    running += 1_if;
    running += -3_sif;
    running -= 0.5_if;
    running -= -0.25_sif;
    running += t(1);
    running -= t(2);
    EXPECT_EQ(running.hundredths(), 100 + 100 - 300 - 50 + 25 + 1 - 2);
}

TEST(TotalChecked, AddAndSubtractFlagAWrapPastLongLong) {
    // The sum and the difference have separate flags because the same pair can wrap in one and not
    // in the other.
    struct Case {
        long long a;
        long long b;
        long long sum;
        bool sum_wraps;
        long long difference;
        bool difference_wraps;
    };
    // The flag tells whether the exact result leaves long long, not whether an operand is extreme.
    // So -1 - LLONG_MAX is LLONG_MIN and fits, while -2 - LLONG_MAX is one below and wraps to
    // LLONG_MAX. LLONG_MAX - LLONG_MIN is 2^64 - 1, which wraps to -1.
    const Case cases[] = {
        {1, 2, 3, false, -1, false},
        {LLONG_MAX, 1, LLONG_MIN, true, LLONG_MAX - 1, false},
        {LLONG_MIN, -1, LLONG_MAX, true, LLONG_MIN + 1, false},
        {LLONG_MAX, LLONG_MIN, -1, false, -1, true},
        {LLONG_MIN, 1, LLONG_MIN + 1, false, LLONG_MAX, true},
        {0, LLONG_MIN, LLONG_MIN, false, LLONG_MIN, true},
        {-1, LLONG_MIN, LLONG_MAX, true, LLONG_MAX, false},
        {LLONG_MAX, -1, LLONG_MAX - 1, false, LLONG_MIN, true},
        {LLONG_MAX, LLONG_MAX, -2, true, 0, false},
        {LLONG_MIN, LLONG_MIN, 0, true, 0, false},
        {-1, LLONG_MAX, LLONG_MAX - 1, false, LLONG_MIN, false},
        {-2, LLONG_MAX, LLONG_MAX - 2, false, LLONG_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        // No row expects 7, so a checked call that set the flag but left the destination alone
        // would fail the next check. It is reset before the subtraction for the same reason.
        total r = t(7);
        EXPECT_EQ(ckd_add(r, t(c.a), t(c.b)), c.sum_wraps);
        EXPECT_EQ(r.hundredths(), c.sum);
        // The plain operator must give the same wrapped count as the checked form; the two differ
        // only in reporting it.
        EXPECT_EQ((t(c.a) + t(c.b)).hundredths(), c.sum);
        r = t(7);
        EXPECT_EQ(ckd_sub(r, t(c.a), t(c.b)), c.difference_wraps);
        EXPECT_EQ(r.hundredths(), c.difference);
        EXPECT_EQ((t(c.a) - t(c.b)).hundredths(), c.difference);
    }
}

// The exact t * n / d rounded by each mode and taken modulo 2^64, in the
// order of test::all_modes, and whether that wrapped.
struct ScaleCase {
    long long t;
    int n;
    int d;
    // The columns run down, up, half_up, half_down, half_even, floor, ceiling. For -5 * 1 / 2 the
    // exact -2.5 gives -2, -3, -3, -2, -2, -3, -2. Reordering test::all_modes would misalign each
    // row whose columns differ.
    std::array<long long, 7> result;
    // One flag for each mode, since rounding alone can carry a result over the end:
    // 6148914691236517205 * 3 / 2 is LLONG_MAX and a half, which fits when rounded down and wraps
    // when rounded up.
    std::array<bool, 7> wraps;
};

// Empty braces value-initialize the elements to false, so this row says that no mode wraps.
constexpr std::array<bool, 7> none{};
constexpr std::array<bool, 7> every{true, true, true, true, true, true, true};

// For rows where the mode makes no difference: exact quotients, zero products, and a zero divisor.
constexpr std::array<long long, 7> all(long long x) { return {x, x, x, x, x, x, x}; }

// clang-format off
constexpr ScaleCase scale_cases[] = {
    {LLONG_MAX, 1, 2, {4611686018427387903LL, 4611686018427387904LL, 4611686018427387904LL, 4611686018427387903LL, 4611686018427387904LL, 4611686018427387903LL, 4611686018427387904LL}, none},
    {LLONG_MIN, 1, 2, all(-4611686018427387904LL), none},
    {LLONG_MIN, -1, 1, all(LLONG_MIN), every},
    {LLONG_MIN, 1, -1, all(LLONG_MIN), every},
    {LLONG_MAX, -1, 1, all(-LLONG_MAX), none},
    {LLONG_MAX, INT_MAX, INT_MAX, all(LLONG_MAX), none},
    {LLONG_MIN, INT_MIN, INT_MIN, all(LLONG_MIN), none},
    {LLONG_MAX, INT_MIN, INT_MIN, all(LLONG_MAX), none},
    {LLONG_MAX, INT_MIN, INT_MAX, {9223372032559808511LL, 9223372032559808510LL, 9223372032559808511LL, 9223372032559808511LL, 9223372032559808511LL, 9223372032559808510LL, 9223372032559808511LL}, every},
    {LLONG_MIN, INT_MAX, INT_MIN, all(9223372032559808512LL), none},
    {LLONG_MIN + 1, INT_MAX, INT_MIN, {9223372032559808511LL, 9223372032559808512LL, 9223372032559808511LL, 9223372032559808511LL, 9223372032559808511LL, 9223372032559808511LL, 9223372032559808512LL}, none},
    {LLONG_MAX, 2, 3, {6148914691236517204LL, 6148914691236517205LL, 6148914691236517205LL, 6148914691236517205LL, 6148914691236517205LL, 6148914691236517204LL, 6148914691236517205LL}, none},
    {LLONG_MIN, 2, 3, {-6148914691236517205LL, -6148914691236517206LL, -6148914691236517205LL, -6148914691236517205LL, -6148914691236517205LL, -6148914691236517206LL, -6148914691236517205LL}, none},
    {LLONG_MAX, 1, INT_MIN, {-4294967295LL, -4294967296LL, -4294967296LL, -4294967296LL, -4294967296LL, -4294967296LL, -4294967295LL}, none},
    {LLONG_MIN, 1, INT_MAX, {-4294967298LL, -4294967299LL, -4294967298LL, -4294967298LL, -4294967298LL, -4294967299LL, -4294967298LL}, none},
    {LLONG_MAX, INT_MAX, 1, all(9223372034707292161LL), every},
    {LLONG_MIN, INT_MIN, 1, all(0), every},
    {LLONG_MIN, INT_MIN, -1, all(0), every},
    {LLONG_MAX, 3, 2, {-4611686018427387906LL, -4611686018427387905LL, -4611686018427387905LL, -4611686018427387906LL, -4611686018427387906LL, -4611686018427387906LL, -4611686018427387905LL}, every},
    {INT_MIN, 1, 2, all(-1073741824), none},
    {INT_MIN, 1, 3, {-715827882, -715827883, -715827883, -715827883, -715827883, -715827883, -715827882}, none},
    {INT_MIN, INT_MIN, 3, {1537228672809129301LL, 1537228672809129302LL, 1537228672809129301LL, 1537228672809129301LL, 1537228672809129301LL, 1537228672809129301LL, 1537228672809129302LL}, none},
    {INT_MIN, INT_MAX, INT_MIN, all(INT_MAX), none},
    {-5, 1, 2, {-2, -3, -3, -2, -2, -3, -2}, none},
    {5, 1, 2, {2, 3, 3, 2, 2, 2, 3}, none},
    {-3, 1, 2, {-1, -2, -2, -1, -2, -2, -1}, none},
    {-7, 1, -2, {3, 4, 4, 3, 4, 3, 4}, none},
    {0, INT_MIN, INT_MIN, all(0), none},
    {LLONG_MAX, 0, INT_MIN, all(0), none},
    {7, 3, 0, all(0), every},
    {LLONG_MIN, INT_MIN, 0, all(0), every},
    // Near 2^64 hundredths, where n times the whole quotient of t by d is
    // below 2^64 and the rounding carries past it: the result modulo 2^64 is
    // a small amount, and only the flag says it wrapped; ties included.
    // Found by a search of t, n and d.
    {7905747460161236407LL, 7, 3, {0, 1, 0, 0, 0, 0, 1}, every},
    {-7905747460161236407LL, 7, 3, {0, -1, 0, 0, 0, -1, 0}, every},
    {7905747460161236407LL, -7, 3, {0, -1, 0, 0, 0, -1, 0}, every},
    {7378697629483820647LL, 5, 2, {1, 2, 2, 1, 2, 1, 2}, every},
    {8198552921648689607LL, 9, 4, {-1, 0, 0, 0, 0, -1, 0}, every},
    {-8198552921648689607LL, 9, 4, {1, 0, 0, 0, 0, 0, 1}, every},
    {7140675125306923206LL, 31, 12, {-1, 0, 0, -1, 0, -1, 0}, every},
    {-7140675125306923206LL, -31, -12, {1, 0, 0, 1, 0, 0, 1}, every},
    // Within a hundredth of either end of long long: the flag by mode.
    {6148914691236517205LL, 3, 2, {LLONG_MAX, LLONG_MIN, LLONG_MIN, LLONG_MAX, LLONG_MIN, LLONG_MAX, LLONG_MIN}, {false, true, true, false, true, false, true}},
    {-5534023222112865485LL, 5, 3, {LLONG_MIN, LLONG_MAX, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MAX, LLONG_MIN}, {false, true, false, false, false, true, false}},
};
// clang-format on

TEST(TotalScale, IsExactThenRoundedOnceAtTheEndsOfLongLong) {
    // A zero divisor is defined input: 7 * 3 / 0 gives 0 with the flag set in all modes. In the
    // rows near 2^64, 7905747460161236407 * 7 / 3 is 2^64 and a third, so down leaves 0 and up
    // leaves 1, and a test of the result's size alone would miss the wrap.
    for (const ScaleCase& c : scale_cases) {
        for (std::size_t m = 0; m < all_modes.size(); ++m) {
            const rounding mode = all_modes.at(m);
            SCOPED_TRACE(testing::Message()
                         << c.t << " * " << c.n << " / " << c.d << ", " << mode_name(mode));
            // The unchecked scale has to return the same wrapped count that ckd_scale stores, so
            // one expected column serves both.
            EXPECT_EQ(scale(t(c.t), c.n, c.d, mode).hundredths(), c.result.at(m));
            total r = t(7);
            EXPECT_EQ(ckd_scale(r, t(c.t), c.n, c.d, mode), c.wraps.at(m));
            EXPECT_EQ(r.hundredths(), c.result.at(m));
        }
    }
}

#ifdef __SIZEOF_INT128__
// __extension__ keeps GCC and Clang from warning about the non-standard type under -pedantic. The
// guard above drops this whole comparison where the compiler has no 128-bit integer.
__extension__ using wide = __int128;

// t * n / d rounded by mode in 128 bits, from the floor and twice the
// distance above it.
long long wide_scale(long long t, int n, int d, rounding mode) {
    // The cast has to come before the multiplication, or the product would overflow in long long.
    // With t at most 2^63 and n at most 2^31 in size, the product stays within 2^94.
    wide num = static_cast<wide>(t) * n;
    wide den = d;
    // Moving the sign to the numerator lets the rest assume a positive divisor. Negating INT_MIN
    // is fine here because den is already 128 bits wide.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    wide floor = num / den;
    // Division truncates toward zero, so a negative inexact quotient is one too high: -5 / 2 gives
    // -2 and the floor is -3.
    if (num % den != 0 && num < 0) {
        floor -= 1;
    }
    // Twice the remainder above the floor lies from 0 to below 2 * den, so comparing it with den
    // finds the nearer side without fractions. For -5 / 2 it is 2 * (-5 + 6) = 2, equal to den,
    // which is a tie.
    const wide twice = 2 * (num - floor * den);
    wide result = floor;
    // An exact quotient must stay put in every mode; without this test, up and ceiling would still
    // add one.
    if (twice != 0) {
        const wide ceiling = floor + 1;
        const wide toward_zero = num < 0 ? ceiling : floor;
        const wide away = num < 0 ? floor : ceiling;
        // On a tie this picks the ceiling, so the three half modes look for twice == den first and
        // use nearest only otherwise.
        const wide nearest = twice < den ? floor : ceiling;
        switch (mode) {
            case rounding::down:
                result = toward_zero;
                break;
            case rounding::up:
                result = away;
                break;
            case rounding::floor:
                result = floor;
                break;
            case rounding::ceiling:
                result = ceiling;
                break;
            case rounding::half_up:
                result = twice == den ? away : nearest;
                break;
            case rounding::half_down:
                result = twice == den ? toward_zero : nearest;
                break;
            case rounding::half_even:
                // The even one of the two neighbours wins a tie. For -2.5 the floor is -3, whose
                // remainder by 2 is -1 and not 0, so the ceiling -2 is taken.
                result = twice == den ? (floor % 2 == 0 ? floor : ceiling) : nearest;
                break;
        }
    }
    // The conversion to unsigned keeps the low 64 bits, which is the reduction modulo 2^64 that
    // scale is expected to make.
    const auto bits = static_cast<unsigned long long>(result);
    // The upper half is mapped to negatives without an out-of-range signed conversion. For 2^64 -
    // 2 the complement is 1, giving -1 - 1 = -2; for 2^63 it is LLONG_MAX, giving LLONG_MIN
    // without overflow.
    return bits <= static_cast<unsigned long long>(LLONG_MAX) ? static_cast<long long>(bits)
                                                              : -static_cast<long long>(~bits) - 1;
}

TEST(TotalScale, AgreesWithOneHundredAndTwentyEightBitArithmetic) {
    // A fixed seed and plain remainders instead of library distributions give the same operands on
    // each run, so a reported failure can be reproduced.
    std::mt19937_64 generator(20261224U);
    const long long edges[] = {LLONG_MIN, LLONG_MIN + 1, -1, 0, 1, LLONG_MAX, INT_MIN, INT_MAX};
    const int arguments[] = {INT_MIN, INT_MIN + 1, -3, -2, -1, 1, 2, 3, 100, INT_MAX};
    long mismatches = 0;
    for (int i = 0; i < 200000; ++i) {
        // The first 80 rounds take each edge ten times. After that the random shift varies the
        // number of bits, so small sums turn up as well as huge ones. A shifted sum is negative
        // only when the shift is 0, so most negative quotients come from the signs of n and d.
        const long long sum =
            i < 80 ? edges[i % 8] : static_cast<long long>(generator() >> (generator() % 64));
        // The rounds rotate by i % 3: extreme multipliers, then extreme divisors, then both from
        // -1000 to 1000.
        const int n =
            i % 3 == 0 ? arguments[generator() % 10] : static_cast<int>(generator() % 2001) - 1000;
        int d =
            i % 3 == 1 ? arguments[generator() % 10] : static_cast<int>(generator() % 2001) - 1000;
        // wide_scale would divide by zero, and zero divisors already have their rows in
        // scale_cases.
        if (d == 0) {
            d = 7;
        }
        for (const rounding mode : all_modes) {
            if (scale(t(sum), n, d, mode).hundredths() != wide_scale(sum, n, d, mode)) {
                // Only the first mismatch prints its operands, so a broken scale doesn't flood the
                // log with up to 1,400,000 lines; the final check reports the count.
                if (mismatches++ == 0) {
                    ADD_FAILURE() << sum << " * " << n << " / " << d << ", " << mode_name(mode);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}
#endif

TEST(TotalConversions, BackToAValueOrASignedValueAtEachEdge) {
    struct Case {
        long long hundredths;
        long long as_value;
        bool value_changes;
        long long as_signed;
        bool signed_changes;
    };
    // A value holds 0 to 1677721599 and a signed value -838860800 to 838860799, both modulo
    // 1677721600. So -1 becomes 1677721599 as a value and stays -1 when signed, while 838860800
    // fits a value and turns negative when signed. The flag marks a changed amount.
    const Case cases[] = {
        {0, 0, false, 0, false},
        {-1, 1677721599, true, -1, false},
        {1677721599, 1677721599, false, -1, true},
        {1677721600, 0, true, 0, true},
        {838860799, 838860799, false, 838860799, false},
        {838860800, 838860800, false, -838860800, true},
        {-838860800, 838860800, true, -838860800, false},
        {-838860801, 838860799, true, 838860799, true},
        {LLONG_MIN, 201326592, true, 201326592, true},
        {LLONG_MAX, 1476395007, true, -201326593, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hundredths);
        // The starting 100 hundredths appears in no expected column, so a conversion that flags
        // but doesn't write is caught.
        value v = 1_if;
        EXPECT_EQ(ckd_to_value(v, t(c.hundredths)), c.value_changes);
        EXPECT_EQ(v.hundredths(), c.as_value);
        signed_value s = 1_sif;
        EXPECT_EQ(ckd_to_signed(s, t(c.hundredths)), c.signed_changes);
        EXPECT_EQ(s.hundredths(), c.as_signed);
    }
}

TEST(TotalOrdering, ComparesAndHashesByAmount) {
    // Ascending, with amounts one value modulus either side of zero: reduced to a value, these
    // would equal 0, so a comparison that narrowed its operands would fail.
    const long long ordered[] = {LLONG_MIN, -1677721600, -1, 0, 1, 1677721600, LLONG_MAX};
    for (const long long a : ordered) {
        for (const long long b : ordered) {
            SCOPED_TRACE(testing::Message() << a << " against " << b);
            // cmp must return exactly -1, 0 or 1, not just a number of the right sign.
            EXPECT_EQ(cmp(t(a), t(b)), (a > b) - (a < b));
            EXPECT_EQ(t(a) == t(b), a == b);
            EXPECT_EQ(t(a) != t(b), a != b);
            EXPECT_EQ(t(a) < t(b), a < b);
            EXPECT_EQ(t(a) <= t(b), a <= b);
            EXPECT_EQ(t(a) > t(b), a > b);
            EXPECT_EQ(t(a) >= t(b), a >= b);
        }
    }
    // Three of the four elements are one hundredth, reached by different routes, so equal amounts
    // must hash alike and collapse to a single entry beside -1.
    const std::unordered_set<total> set = {t(1), total{} + 0.01_if, total{} + 0.01_sif, t(-1)};
    EXPECT_EQ(set.size(), 2U);
}

TEST(TotalText, WritesBothEndsOfLongLong) {
    struct Case {
        long long hundredths;
        std::string_view text;
    };
    const Case cases[] = {
        {0, "0.00"},
        {-1, "-0.01"},
        {1, "0.01"},
        {-1250, "-12.50"},
        {100, "1.00"},
        {2502389700, "25023897.00"},
        {LLONG_MIN, "-92233720368547758.08"},
        {LLONG_MAX, "92233720368547758.07"},
        {LLONG_MIN + 1, "-92233720368547758.07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Exactly the documented maximum, so the LLONG_MIN row fills it to the last character.
        // to_chars adds no terminator, which is why the text is measured by the returned end.
        std::array<char, intfloat::total_max_chars> buffer{};
        const auto [end, ec] =
            to_chars(buffer.data(), buffer.data() + buffer.size(), t(c.hundredths));
        EXPECT_EQ(ec, std::errc{});
        EXPECT_EQ(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())),
                  c.text);
        EXPECT_EQ(to_string(t(c.hundredths)), c.text);
        // One character short: nothing is written.
        buffer.fill('#');
        // Bounded by the buffer, so that g++ sees the end inside it.
        char* const one_short = buffer.data() + std::min(c.text.size(), buffer.size()) - 1;
        const auto short_of = to_chars(buffer.data(), one_short, t(c.hundredths));
        EXPECT_EQ(short_of.ec, std::errc::value_too_large);
        // On failure the returned pointer is the end of the range it was given, as with
        // std::to_chars.
        EXPECT_EQ(short_of.ptr, one_short);
        // The whole buffer is compared, not just the range passed in, so a partial write or one
        // past the end would both show.
        EXPECT_EQ(std::string(buffer.data(), buffer.size()), std::string(buffer.size(), '#'));
    }
}

// Whole parts at each change of length, 9 and 10, 99 and 100 and so on up
// to the end of the range, of either sign: to_chars against the whole part
// written by std::to_chars, a point and two digits, and the text read back.
TEST(TotalText, EveryLengthOfWholePartWritesAndReadsBack) {
    std::vector<long long> counts = {0, 1, 99, 100, 101, 999, 1000, 1099, LLONG_MAX, LLONG_MIN};
    // Whole parts up to 92233720368547757, whose hundredths all fit.
    constexpr long long largest = LLONG_MAX / 100 - 1;
    // The steps are the powers of ten up to 10^16. The next, 10^17, is above largest and ends the
    // loop, long before whole *= 10 could overflow.
    for (long long whole = 1; whole <= largest; whole *= 10) {
        for (const long long units : {whole - 1, whole, whole + 1, 10 * whole - 1, largest}) {
            // At 10^16 the candidate 10 * whole - 1 is 99999999999999999, past the limit, and
            // multiplying it by 100 would overflow. The largest one kept gives 9223372036854775799
            // with its 99 added, 8 below LLONG_MAX.
            if (units <= largest) {
                counts.insert(counts.end(), {units * 100, units * 100 + 7, units * 100 + 99});
            }
        }
    }
    // The loop runs over a copy because push_back may reallocate counts and invalidate its
    // iterators. LLONG_MIN is left out as its negation doesn't fit in long long.
    for (const long long count : std::vector<long long>(counts)) {
        if (count != LLONG_MIN) {
            counts.push_back(-count);
        }
    }
    for (const long long count : counts) {
        SCOPED_TRACE(count);
        // Negating in unsigned arithmetic gives LLONG_MIN its magnitude of 2^63, which a signed
        // negation could not hold.
        const unsigned long long magnitude = count < 0 ? 0 - static_cast<unsigned long long>(count)
                                                       : static_cast<unsigned long long>(count);
        std::array<char, 32> expected{};
        char* p = expected.data();
        if (count < 0) {
            *p++ = '-';
        }
        p = std::to_chars(p, expected.data() + expected.size(), magnitude / 100).ptr;
        *p++ = '.';
        *p++ = static_cast<char>('0' + magnitude % 100 / 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
        const std::string_view text(expected.data(), static_cast<std::size_t>(p - expected.data()));
        std::array<char, intfloat::total_max_chars> buffer{};
        const auto written = to_chars(buffer.data(), buffer.data() + buffer.size(), t(count));
        // An assertion and not an expectation: the test stops here, before a failed write's
        // pointer is used to measure text.
        ASSERT_EQ(written.ec, std::errc{});
        EXPECT_EQ(
            std::string_view(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())),
            text);
        // 42 is not among the counts, so a reader that reports success without storing anything is
        // found out.
        total back = t(42);
        const auto read = from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(read.ec, std::errc{});
        EXPECT_EQ(read.ptr, text.data() + text.size());
        EXPECT_EQ(back.hundredths(), count);
    }
}

TEST(TotalText, ReadsAnOptionalMinusDigitsAndTwoDecimals) {
    struct Case {
        std::string_view text;
        std::errc ec;
        // Out-of-range text is still consumed to the end of the number, while invalid text
        // consumes nothing, not even a leading minus.
        std::size_t consumed;
        long long hundredths;  // when read
    };
    // A point counts only with a digit after it, so "7." reads 7 and stops before the point. Extra
    // decimals are accepted when zero, as in 1.230, and 1.234 is out of range and not rounded. The
    // wrapping rows need a check before multiplying: 1844674407370955162 * 100 is 10 * 2^64 + 40,
    // which would pass for 40 hundredths.
    const Case cases[] = {
        {"-92233720368547758.08", std::errc{}, 21, LLONG_MIN},
        {"92233720368547758.07", std::errc{}, 20, LLONG_MAX},
        {"-92233720368547758.09", std::errc::result_out_of_range, 21, 0},
        {"92233720368547758.08", std::errc::result_out_of_range, 20, 0},
        {"92233720368547759", std::errc::result_out_of_range, 17, 0},
        {"999999999999999999999", std::errc::result_out_of_range, 21, 0},
        {"100000000000000000", std::errc::result_out_of_range, 18, 0},
        // Whole numbers whose 100 times wraps modulo 2^64 into the range.
        {"1000000000000000000", std::errc::result_out_of_range, 19, 0},
        {"-1844674407370955162", std::errc::result_out_of_range, 20, 0},
        {"18446744073709551616.01", std::errc::result_out_of_range, 23, 0},
        {"00092233720368547758.07", std::errc{}, 23, LLONG_MAX},
        {"-0", std::errc{}, 2, 0},
        {"-0.00", std::errc{}, 5, 0},
        {"25023897.00", std::errc{}, 11, 2502389700},
        {"-12.5", std::errc{}, 5, -1250},
        {"1.230", std::errc{}, 5, 123},
        {"1.234", std::errc::result_out_of_range, 5, 0},
        {"0000000000000000000000001.5", std::errc{}, 27, 150},
        {"7.", std::errc{}, 1, 700},
        {"7.x", std::errc{}, 1, 700},
        {"-", std::errc::invalid_argument, 0, 0},
        {"--1", std::errc::invalid_argument, 0, 0},
        {"+1", std::errc::invalid_argument, 0, 0},
        {"-.5", std::errc::invalid_argument, 0, 0},
        {" 1", std::errc::invalid_argument, 0, 0},
        {"", std::errc::invalid_argument, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        total read = t(42);
        const char* const first = c.text.data();
        const auto [ptr, ec] = from_chars(first, first + c.text.size(), read);
        EXPECT_EQ(ec, c.ec);
        EXPECT_EQ(ptr, first + c.consumed);
        // A failed read must leave the destination as it was, here 42.
        EXPECT_EQ(read.hundredths(), c.ec == std::errc{} ? c.hundredths : 42);
    }
}

TEST(TotalStreams, WriteWithWidthFillAdjustmentAndShowpos) {
    struct Case {
        long long hundredths;
        std::ios_base::fmtflags flags;
        int width;
        std::string_view text;
    };
    // Internal adjustment puts the fill between sign and digits; with no sign to write it pads in
    // front, like right. The row with showpos and no adjustment flag pads in front too. Zero
    // counts as positive for showpos.
    const Case cases[] = {
        {-1250, std::ios_base::right, 9, "***-12.50"},
        {-1250, std::ios_base::left, 9, "-12.50***"},
        {-1250, std::ios_base::internal, 9, "-***12.50"},
        {1250, std::ios_base::internal, 9, "****12.50"},
        {1250, std::ios_base::internal | std::ios_base::showpos, 9, "+***12.50"},
        {1250, std::ios_base::showpos, 8, "**+12.50"},
        {0, std::ios_base::showpos, 0, "+0.00"},
        {LLONG_MIN, std::ios_base::internal, 22, "-*92233720368547758.08"},
        {LLONG_MAX, std::ios_base::showpos, 0, "+92233720368547758.07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ostringstream out;
        // flags replaces all the format flags at once, so each row states its full set and
        // inherits none of the stream's defaults.
        out.flags(c.flags);
        out << std::setw(c.width) << std::setfill('*') << t(c.hundredths);
        EXPECT_EQ(out.str(), c.text);
        // The width has to be used up by a single write, as with the standard inserters, or it
        // would pad the next item too.
        EXPECT_EQ(out.width(), 0);
    }
}

TEST(TotalStreams, ReadAsFromCharsDoes) {
    struct Case {
        std::string_view input;
        bool read;
        long long hundredths;
        std::string_view rest;
    };
    // Unlike from_chars, the stream skips leading white space. A number out of range is consumed
    // before failing, leaving " 1", but malformed text stays in full, so the minus of "-x" must
    // still be there to read. Seventeen digits may or may not fit: 99999999999999999.99 is past
    // the limit.
    const Case cases[] = {
        {"-92233720368547758.08 1", true, LLONG_MIN, " 1"},
        {"  92233720368547758.07", true, LLONG_MAX, ""},
        {"92233720368547758.08", false, 0, ""},
        {"-0000000000000000000000012.50;", true, -1250, ";"},
        {"-x", false, 0, "-x"},
        {"+1", false, 0, "+1"},
        // 18 significant whole digits are past the range, however many
        // leading zeros come first; 17 may be in it.
        {"123456789012345678", false, 0, ""},
        {"-100000000000000000.00 1", false, 0, " 1"},
        {"000100000000000000000", false, 0, ""},
        {"1234567890123456789012.50", false, 0, ""},
        {"00012345678901234567.89;", true, 1234567890123456789, ";"},
        {"-99999999999999999.99", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in{std::string(c.input)};
        total read = t(42);
        in >> read;
        // fail is tested rather than good, since a successful read that reaches the end of the
        // input may set eofbit.
        EXPECT_EQ(!in.fail(), c.read);
        EXPECT_EQ(read.hundredths(), c.read ? c.hundredths : 42);
        in.clear();
        // istreambuf_iterator takes characters straight from the buffer without skipping white
        // space, so the space in " 1" is seen.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.rest);
    }
}

}  // namespace
