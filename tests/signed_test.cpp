// SPDX-License-Identifier: BSL-1.0
// intfloat::signed_value: what a word means, each operation and its checked
// twin over tables of exact results, what must not compile, ordering,
// hashing, the literal, the limits, the text and the stream operators.
//
// The tables hold each result exact, before it is taken into the range: the
// test wraps it and derives the checked flag from it, so a row says what the
// arithmetic gives and nothing about how the library computes it.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <ios>
#include <iterator>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "detection.h"
#include "fields.h"
#include "intfloat.h"
#include "intfloat/signed.h"
#include "intfloat/value.h"
#include "round_trip.h"
#include "rounding.h"
#include "signed_amounts.h"
#include "stream_buffers.h"

namespace {

using intfloat::rounding;
using intfloat::signed_value;
using intfloat::value;
using test::all_modes;
using test::canonical_word;
using test::is_signed_count;
using test::make_value;
using test::mode_name;
using test::signed_high;
using test::signed_low;
using test::wrap_signed;
using namespace intfloat::literals;

// The integer field is 24 bits wide, so this is 2^24 - 1. It stands for 1677721500 hundredths, and
// a fraction of 100 on top of it gives 1677721600, exactly the modulus amounts are taken by.
constexpr int max_integer = 16777215;
// Words whose fraction is above 99: 16777215 + 1.00 is 0.00 and 16777215 +
// 2.55 is 1.55 as amounts; 0 + 2.55 is 2.55.
constexpr int top_100 = make_value(max_integer, 100);
constexpr int top_255 = make_value(max_integer, 255);
// The same fraction as top_255 over an integer field of 0, so nothing carries past the modulus. A
// reading that took the fraction modulo 100 would get this word wrong, giving 0.55 instead of
// 2.55.
constexpr int low_255 = make_value(0, 255);

// The word of an exact amount of hundredths, for the rows.
constexpr int w(long long count) { return canonical_word(count); }

// The type is its word and nothing more.
static_assert(std::is_trivially_copyable_v<signed_value>);
// Together with the size check this keeps an array of signed values laid out like an array of
// ints. A second data member or a virtual function would break one of these checks.
static_assert(std::is_standard_layout_v<signed_value>);
static_assert(sizeof(signed_value) == sizeof(int));
static_assert(signed_value{}.word() == 0 && signed_value{}.hundredths() == 0);
// noexcept evaluates nothing, it only looks at how the functions are declared. Dropping the
// specifier from one of them fails the build here, where a test of results would not notice.
static_assert(noexcept(-signed_value{}) && noexcept(signed_value{} *
                                                    2) && noexcept(signed_value{} <
                                                                   signed_value{}));
static_assert(noexcept(mul(signed_value{}, signed_value{},
                           rounding::up)) && noexcept(round(signed_value{})));

// What must not compile (detection.h).
template <typename B, typename = void>
struct can_add_assign : std::false_type {};
// Chosen only when the expression inside decltype is well formed; otherwise the substitution fails
// quietly and the primary template's false_type stands. The left operand is declval of a reference
// because a compound assignment needs an object to change, and declval of the plain type would be
// a temporary.
template <typename B>
struct can_add_assign<B, std::void_t<decltype(std::declval<signed_value&>() += std::declval<B>())>>
    : std::true_type {};

template <typename B, typename = void>
struct can_multiply_assign : std::false_type {};
// Checked apart from the binary operator, because *= is an overload of its own: it could accept a
// type, such as a double by conversion to int, that the binary form rejects.
template <typename B>
struct can_multiply_assign<
    B, std::void_t<decltype(std::declval<signed_value&>() *= std::declval<B>())>> : std::true_type {
};

template <typename N, typename = void>
struct can_make_whole : std::false_type {};
// A parameter declared as a plain int would take a double through an implicit conversion and cut
// off its fraction. can_make_whole<double> is therefore false only while from_whole rejects such
// arguments outright.
template <typename N>
struct can_make_whole<N, std::void_t<decltype(signed_value::from_whole(std::declval<N>()))>>
    : std::true_type {};

template <typename N, typename = void>
struct can_scale : std::false_type {};
// Only the type of the numerator varies; the denominator stays an int, so a false answer can come
// from the numerator alone.
template <typename N>
struct can_scale<N,
                 std::void_t<decltype(scale(signed_value{}, std::declval<N>(), 1, rounding::up))>>
    : std::true_type {};

template <typename T, typename = void>
struct can_negate : std::false_type {};
template <typename T>
struct can_negate<T, std::void_t<decltype(-std::declval<T>())>> : std::true_type {};

// Mixed sums are checked in both operand orders, since a conversion or an overload could let an
// int or a double in on one side only.
static_assert(can_add<signed_value, signed_value>::value);
static_assert(can_subtract<signed_value, signed_value>::value);
static_assert(!can_add<signed_value, int>::value);
static_assert(!can_add<int, signed_value>::value);
static_assert(!can_subtract<signed_value, int>::value);
static_assert(!can_subtract<int, signed_value>::value);
static_assert(!can_add<signed_value, double>::value);
static_assert(!can_subtract<double, signed_value>::value);
// A value and a signed value mean different numbers for the same word, so
// they meet only through to_signed and to_unsigned.
static_assert(!can_add<signed_value, value>::value);
static_assert(!can_subtract<value, signed_value>::value);
static_assert(can_add_assign<signed_value>::value);
static_assert(!can_add_assign<int>::value);
static_assert(!can_add_assign<value>::value);
static_assert(can_negate<signed_value>::value);
// A value has no negative amounts, so unary minus exists for signed_value alone.
static_assert(!can_negate<value>::value);

static_assert(can_multiply<signed_value, int>::value);
static_assert(can_multiply<int, signed_value>::value);
static_assert(can_divide<signed_value, int>::value);
static_assert(can_multiply_assign<int>::value);
// The product of two amounts can have four decimals and their quotient can be endless, so both
// need a rounding mode and exist only as mul and div. With an int, the product is a whole number
// of hundredths and the quotient is truncated toward zero, which leaves no mode to choose.
static_assert(!can_multiply<signed_value, signed_value>::value);
static_assert(!can_divide<signed_value, signed_value>::value);
static_assert(!can_multiply_assign<signed_value>::value);
static_assert(!can_divide<int, signed_value>::value);
static_assert(!can_multiply<signed_value, double>::value);
static_assert(!can_multiply<float, signed_value>::value);
// If a double converted to the int operand, dividing by 0.5 would become dividing by 0.
static_assert(!can_divide<signed_value, double>::value);
static_assert(!can_multiply_assign<double>::value);
static_assert(can_make_whole<int>::value);
static_assert(!can_make_whole<double>::value);
static_assert(can_scale<int>::value);
static_assert(!can_scale<double>::value);

static_assert(can_order<signed_value, signed_value>::value);
static_assert(!can_order<signed_value, int>::value);
static_assert(!can_order<int, signed_value>::value);
static_assert(!can_order<signed_value, value>::value);

static_assert(std::is_default_constructible_v<signed_value>);
// is_constructible also sees explicit constructors, is_convertible only implicit conversions.
// Ruling out construction means that not even signed_value(5) compiles, so whether a number counts
// wholes or hundredths has to be said by from_whole, from_hundredths or a literal.
static_assert(!std::is_constructible_v<signed_value, int> &&
              !std::is_constructible_v<signed_value, double>);
static_assert(!std::is_constructible_v<signed_value, long long> &&
              !std::is_convertible_v<int, signed_value>);
static_assert(!std::is_constructible_v<signed_value, value> &&
              !std::is_convertible_v<value, signed_value>);
static_assert(!std::is_convertible_v<signed_value, int> &&
              !std::is_constructible_v<int, signed_value>);
// The bool check covers an explicit operator bool as well, which would otherwise let an amount be
// used as a condition.
static_assert(!std::is_convertible_v<signed_value, double> &&
              !std::is_constructible_v<bool, signed_value>);

// The limits.
using limits = std::numeric_limits<signed_value>;
// is_modulo is true because results wrap at the ends of the range. is_integer is false because the
// step is 0.01, although amounts are exact.
static_assert(limits::is_specialized && limits::is_signed && limits::is_modulo);
static_assert(limits::is_exact && limits::is_bounded && !limits::is_integer);
// Any eight digits fit, as 999999.99 lies inside the range, but not any nine, as 9999999.99 does
// not. Telling all amounts apart takes nine digits, the length of 838860799.
static_assert(limits::radix == 10 && limits::digits10 == 8 && limits::max_digits10 == 9);
// min is the most negative amount and equals lowest, as for an integer type; for floating point
// types min is the smallest positive normal number instead.
static_assert(limits::min().hundredths() == -838860800);
static_assert(limits::lowest().hundredths() == -838860800);
static_assert(limits::max().hundredths() == 838860799);
static_assert(limits::epsilon().hundredths() == 1);
static_assert(limits::min().word() == w(-838860800) && limits::max().word() == w(838860799));
static_assert(!limits::has_infinity && !limits::has_quiet_NaN && !limits::traps);

// The literal: negative amounts are a unary minus on one.
static_assert((-12.50_sif).hundredths() == -1250);
static_assert((12.5_sif).hundredths() == 1250);
// Zero has one canonical word, so negating it must give the word 0 again and not a separate
// negative zero.
static_assert((-0_sif).hundredths() == 0 && (-0_sif).word() == 0);
static_assert((8388607.99_sif).hundredths() == 838860799);
static_assert((-8388607.99_sif).hundredths() == -838860799);
static_assert((10.00_sif - 17.45_sif).hundredths() == -745);
// -1 modulo 1677721600 is 1677721599, which splits into the integer 16777215 and the fraction 99.
static_assert((-0.01_sif).word() == make_value(max_integer, 99));

// Takes the exact result before any wrapping and checks two things: the amount that is read, and
// that the word is the canonical one. The second check matters because several words can mean one
// amount: top_100 reads as 0.00 just as the word 0 does, so comparing amounts alone would let a
// result with a fraction above 99 through.
void expect_amount(signed_value got, long long exact) {
    EXPECT_EQ(got.hundredths(), wrap_signed(exact));
    EXPECT_EQ(got.word(), canonical_word(exact));
}

TEST(SignedMeaning, TheWordIsReadAsAnAmount) {
    struct Case {
        int word;
        int amount;
    };
    // An amount is integer * 100 + fraction, less 1677721600 when that is above 838860799. For the
    // integer 16777214 and the fraction 50 the count is 1677721450, hence -150; for INT_MAX it is
    // 838860700 + 255 = 838860955, hence -838860645.
    const Case cases[] = {
        {0, 0},
        {make_value(0, 1), 1},
        {make_value(8388607, 99), 838860799},
        {make_value(8388608, 0), -838860800},
        {make_value(16777214, 50), -150},
        {make_value(max_integer, 99), -1},
        {top_100, 0},
        {top_255, 155},
        {low_255, 255},
        {INT_MIN, -838860800},
        // 8388607 + 2.55 is past the positive end, so it counts from the bottom.
        {INT_MAX, -838860645},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const signed_value v = signed_value::from_word(c.word);
        EXPECT_EQ(v.hundredths(), c.amount);
        // from_word must keep the word as given. Putting top_100 into canonical form on the way in
        // would leave the amount right and fail here.
        EXPECT_EQ(v.word(), c.word);
    }
}

TEST(SignedMeaning, FactoriesTakeTheirArgumentModuloIntoTheRange) {
    struct Case {
        long long count;
        long long amount;
    };
    // The ends of long long show that the count is reduced before anything is added to it or
    // negated. 2^63 leaves 1476395008 modulo 1677721600, so LLONG_MIN becomes 1677721600 -
    // 1476395008 = 201326592, and LLONG_MAX becomes 1476395007 - 1677721600 = -201326593.
    const Case from_hundredths[] = {
        {0, 0},
        {-150, -150},
        {signed_high, signed_high},
        {signed_low, signed_low},
        {signed_high + 1, signed_low},
        {signed_low - 1, signed_high},
        {1677721600, 0},
        {-1677721601, -1},
        {LLONG_MIN, 201326592},
        {LLONG_MAX, -201326593},
    };
    for (const Case& c : from_hundredths) {
        SCOPED_TRACE(c.count);
        const signed_value v = signed_value::from_hundredths(c.count);
        EXPECT_EQ(v.hundredths(), c.amount);
        EXPECT_EQ(v.word(), canonical_word(c.count));
    }
    struct Whole {
        int n;
        long long amount;
        bool overflow;
    };
    // Wholes wrap modulo 2^24. INT_MIN is a multiple of that and gives 0.00, while INT_MAX is one
    // below a multiple and gives -1.00. Both are flagged, although the wrapped amounts look
    // ordinary.
    const Whole from_whole[] = {
        {0, 0, false},
        {-3, -300, false},
        {8388607, 838860700, false},
        {-8388608, signed_low, false},
        {8388608, signed_low, true},
        {-8388609, 838860700, true},
        {INT_MIN, 0, true},
        {INT_MAX, -100, true},
    };
    for (const Whole& c : from_whole) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(signed_value::from_whole(c.n).hundredths(), c.amount);
        // Starts from an amount that no row expects, so a checked form that reports overflow
        // without storing the wrapped result is caught. The 9.99 in the later tests serves the
        // same end.
        signed_value result = 7.77_sif;
        EXPECT_EQ(ckd_from_whole(result, c.n), c.overflow);
        EXPECT_EQ(result, signed_value::from_whole(c.n));
    }
}

TEST(SignedMeaning, CrossingToAValueKeepsTheWordAndSaysWhenTheMeaningChanges) {
    struct Case {
        int word;
        bool changes_as_value;   // ckd_to_signed: the value is not the amount
        bool changes_as_signed;  // ckd_to_unsigned: the amount is not the value
    };
    // The two flags agree in each row, since both ask whether the two readings of one word differ.
    // They differ from the count 838860800 upward, including the words whose fraction carries past
    // the modulus: top_255 is 1677721755 hundredths as a value and 155 as an amount.
    const Case cases[] = {
        {0, false, false},          {w(838860799), false, false},
        {w(838860800), true, true},  // 8388608.00 is -8388608.00
        {w(-1), true, true},         // 16777215.99 is -0.01
        {top_100, true, true},       // 16777216.00 is 0.00
        {top_255, true, true},       // 16777217.55 is 1.55
        {low_255, false, false},     // 2.55 either way
        {INT_MIN, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const value v = value::from_word(c.word);
        const signed_value s = signed_value::from_word(c.word);
        EXPECT_EQ(to_signed(v).word(), c.word);
        // Crossing copies the word and never brings it into canonical form: low_255 and top_255
        // must come out bit for bit, flagged or not.
        EXPECT_EQ(to_unsigned(s).word(), c.word);
        signed_value as_signed = 1_sif;
        EXPECT_EQ(ckd_to_signed(as_signed, v), c.changes_as_value);
        EXPECT_EQ(as_signed.word(), c.word);
        value as_value = 1_if;
        EXPECT_EQ(ckd_to_unsigned(as_value, s), c.changes_as_signed);
        EXPECT_EQ(as_value.word(), c.word);
    }
}

// Two amounts in, one exact amount out.
struct Binary {
    // The operands are words, so rows can hold fractions above 99 and both ends of int. The result
    // is in hundredths and stays unwrapped, which is why it is a long long: the test derives both
    // the wrapped amount and the overflow flag from it.
    int a;
    int b;
    long long exact;
};

TEST(SignedArithmetic, AddSubtractAndNegateWrapAtTheEndsOfTheRange) {
    // One hundredth past signed_high is 838860800, which wraps to signed_low and must be flagged;
    // signed_low + signed_high is -1 and must not be. INT_MIN + INT_MAX is exactly -1677721445,
    // one modulus below 155, so the sum reads 1.55 and is flagged.
    const Binary sums[] = {
        {w(150), w(-250), -100},
        {0, 0, 0},
        {w(-1), w(1), 0},
        {w(-745), w(-1255), -2000},
        {w(signed_high), w(1), signed_high + 1},
        {w(signed_low), w(-1), signed_low - 1},
        {w(signed_low), w(signed_high), -1},
        {w(signed_high), w(signed_high), 2 * signed_high},
        {w(signed_low), w(signed_low), 2 * signed_low},
        {low_255, top_255, 410},
        {top_100, w(-1), -1},
        {INT_MIN, INT_MAX, -838860800LL - 838860645LL},
    };
    for (const Binary& c : sums) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        const signed_value a = signed_value::from_word(c.a);
        const signed_value b = signed_value::from_word(c.b);
        expect_amount(a + b, c.exact);
        signed_value r = 9.99_sif;
        // The flag is derived from the exact sum, not from the wrapped one, which lies inside the
        // range whatever happened.
        EXPECT_EQ(ckd_add(r, a, b), !is_signed_count(c.exact));
        EXPECT_EQ(r.word(), (a + b).word());
        signed_value assigned = a;
        assigned += b;
        EXPECT_EQ(assigned.word(), (a + b).word());
    }
    // Subtracting signed_low adds 838860800. From 0 that is one hundredth too many and wraps back
    // to signed_low; from -0.01 it gives exactly signed_high and is not flagged.
    const Binary differences[] = {
        {w(100), w(250), -150},
        {w(-1), w(-1), 0},
        {w(signed_low), w(1), signed_low - 1},
        {w(signed_high), w(-1), signed_high + 1},
        {0, w(signed_low), -signed_low},
        {w(-1), w(signed_low), -1 - signed_low},
        {low_255, top_255, 100},
        {top_100, w(1), -1},
        {INT_MIN, INT_MIN, 0},
    };
    for (const Binary& c : differences) {
        SCOPED_TRACE(testing::Message() << c.a << " - " << c.b);
        const signed_value a = signed_value::from_word(c.a);
        const signed_value b = signed_value::from_word(c.b);
        expect_amount(a - b, c.exact);
        signed_value r = 9.99_sif;
        EXPECT_EQ(ckd_sub(r, a, b), !is_signed_count(c.exact));
        EXPECT_EQ(r.word(), (a - b).word());
        signed_value assigned = a;
        assigned -= b;
        EXPECT_EQ(assigned.word(), (a - b).word());
    }
    struct Negation {
        int a;
        long long exact;
    };
    // The range has one more amount below zero than above it, so signed_low is the one amount
    // whose negation overflows. The rows for top_255 and top_100 also need a canonical result,
    // because expect_amount compares words.
    const Negation negations[] = {
        {0, 0},
        {w(1), -1},
        {w(-1), 1},
        {w(-1250), 1250},
        {w(signed_high), -signed_high},
        {w(-signed_high), signed_high},
        {w(signed_low), -signed_low},  // itself, as in two's complement
        {top_255, -155},
        {top_100, 0},
        {INT_MAX, 838860645},
    };
    for (const Negation& c : negations) {
        SCOPED_TRACE(c.a);
        const signed_value a = signed_value::from_word(c.a);
        expect_amount(-a, c.exact);
        signed_value r = 9.99_sif;
        EXPECT_EQ(ckd_neg(r, a), !is_signed_count(c.exact));
        EXPECT_EQ(r.word(), (-a).word());
    }
}

// Signed and unsigned sums are the same arithmetic modulo 100 * 2^24, and only the reading of the
// word differs. The signed operators must therefore give the words of intfloat_add and
// intfloat_sub even for operands whose fraction is above 99.
TEST(SignedArithmetic, AddAndSubtractGiveTheWordsOfTheFreeFunctions) {
    const int words[] = {0,       w(1),    w(-1),   w(150),  w(-250), w(signed_high), w(signed_low),
                         top_100, top_255, low_255, INT_MIN, INT_MAX};
    for (const int a : words) {
        for (const int b : words) {
            SCOPED_TRACE(testing::Message() << a << ", " << b);
            const signed_value sa = signed_value::from_word(a);
            const signed_value sb = signed_value::from_word(b);
            EXPECT_EQ((sa + sb).word(), intfloat_add(a, b));
            EXPECT_EQ((sa - sb).word(), intfloat_sub(a, b));
        }
    }
}

TEST(SignedArithmetic, MultiplyAndDivideByAnIntOnTheAmount) {
    struct Case {
        int a;
        int n;
        long long exact;
    };
    // The extreme products still fit a long long: 838860800 * 2^31 is about 1.8 * 10^18. INT_MIN
    // is widened before it is negated, since -INT_MIN overflows an int. The row with -0.01 and
    // 838860800 lands exactly on signed_low, the last product that is not flagged.
    const Case products[] = {
        {w(-1234), 2, -2468},
        {w(1234), -1, -1234},
        {w(-1234), -1, 1234},
        {w(-1234), 0, 0},
        {0, INT_MIN, 0},
        {w(1), INT_MAX, INT_MAX},
        {w(1), INT_MIN, INT_MIN},
        {w(-1), INT_MIN, -static_cast<long long>(INT_MIN)},
        {w(signed_low), -1, -signed_low},
        {w(signed_low), INT_MAX, signed_low * INT_MAX},
        {w(signed_high), INT_MIN, signed_high * INT_MIN},
        {w(signed_high), 1, signed_high},
        {w(signed_high), 2, 2 * signed_high},
        {w(-1), 838860800, -838860800},
        {low_255, -2, -510},
        {top_255, 3, 465},
        {INT_MAX, -1, 838860645},
    };
    for (const Case& c : products) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.n);
        const signed_value a = signed_value::from_word(c.a);
        expect_amount(a * c.n, c.exact);
        expect_amount(c.n * a, c.exact);
        signed_value assigned = a;
        assigned *= c.n;
        EXPECT_EQ(assigned.word(), (a * c.n).word());
        signed_value r = 9.99_sif;
        EXPECT_EQ(ckd_mul(r, a, c.n), !is_signed_count(c.exact));
        EXPECT_EQ(r.word(), (a * c.n).word());
    }
    // Truncated toward zero; a divisor of 0 gives 0.00 and is flagged.
    struct Quotient {
        int a;
        int n;
        long long exact;
        // Set for a divisor of 0. The expected amount is then 0, which is in range, so the flag
        // cannot be derived from it as in the other rows.
        bool no_result;
    };
    // Truncation drops the remainder on either side of zero: -1000 / 3 gives -333, where rounding
    // down the number line would give -334. signed_low / -1 is the one quotient here that leaves
    // the range: it wraps to itself and is flagged.
    const Quotient quotients[] = {
        {w(-1000), 3, -333, false},
        {w(1000), -3, -333, false},
        {w(-1000), -3, 333, false},
        {w(-1), 2, 0, false},
        {w(-3), 2, -1, false},
        {w(signed_low), -1, -signed_low, false},
        {w(signed_low), 1, signed_low, false},
        {w(signed_low), 2, signed_low / 2, false},
        {w(signed_low), INT_MIN, 0, false},
        {w(signed_high), INT_MAX, 0, false},
        {w(signed_high), -1, -signed_high, false},
        {top_255, 2, 77, false},
        {w(5), 0, 0, true},
        {w(signed_low), 0, 0, true},
    };
    for (const Quotient& c : quotients) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.n);
        const signed_value a = signed_value::from_word(c.a);
        expect_amount(a / c.n, c.exact);
        signed_value assigned = a;
        assigned /= c.n;
        EXPECT_EQ(assigned.word(), (a / c.n).word());
        signed_value r = 9.99_sif;
        EXPECT_EQ(ckd_div(r, a, c.n), c.no_result || !is_signed_count(c.exact));
        EXPECT_EQ(r.word(), (a / c.n).word());
    }
}

// The exact result rounded by each mode, in the order of test::all_modes:
// down, up, half_up, half_down, half_even, floor, ceiling.
using Rounded = std::array<long long, 7>;

// For rows where the modes cannot differ: the exact result is a whole number of hundredths, or
// there is no result and 0 is stored.
constexpr Rounded all(long long x) { return {x, x, x, x, x, x, x}; }

// One row type serves four functions, which read different fields: mul and div take the words a
// and b, scale takes a and the ratio n / d, and quantize takes a and the step b. The unused fields
// are 0. exact is rounded but not wrapped, so overflow can differ between the modes of one row.
struct ModeCase {
    int a;
    int b;  // the second amount, or the step's hundredths
    int n;
    int d;
    Rounded exact;
    bool no_result;
};

// Runs the plain and the checked form of one function over a table in every
// mode: the plain result is the rounded exact one wrapped, the checked form
// stores the same and flags a result out of range or none at all.
template <typename Plain, typename Checked>
void check_modes(const ModeCase* first, const ModeCase* last, Plain plain, Checked checked) {
    for (const ModeCase* c = first; c != last; ++c) {
        for (std::size_t m = 0; m < all_modes.size(); ++m) {
            const rounding mode = all_modes.at(m);
            SCOPED_TRACE(testing::Message() << "row " << (c - first) << ", " << mode_name(mode));
            const signed_value got = plain(*c, mode);
            // The mode and its expected column share the index m, so the order of all_modes and
            // the order of the columns have to change together.
            expect_amount(got, c->exact.at(m));
            signed_value r = 9.99_sif;
            EXPECT_EQ(checked(r, *c, mode), c->no_result || !is_signed_count(c->exact.at(m)));
            EXPECT_EQ(r.word(), got.word());
        }
    }
}

signed_value sv(int word) { return signed_value::from_word(word); }

TEST(SignedNamedFunctions, MulRoundsTheExactProductOnce) {
    // In hundredths the product is a * b / 100. For -150 * 399 that is -598.5, a tie: half_up goes
    // away from zero to -599, half_even to the even -598, floor to -599 and ceiling to -598. At
    // -601.5 half_even gives -602 instead. Wrapping comes after rounding: the square of signed_low
    // is a multiple of the modulus, so it stores 0.00 and is flagged.
    const ModeCase cases[] = {
        // -1.50 * 3.99 = -5.985 and 1.50 * 3.99: ties broken by magnitude.
        {w(-150), w(399), 0, 0, {-598, -599, -599, -598, -598, -599, -598}, false},
        {w(150), w(399), 0, 0, {598, 599, 599, 598, 598, 598, 599}, false},
        {w(-150), w(401), 0, 0, {-601, -602, -602, -601, -602, -602, -601}, false},
        {w(-5), w(30), 0, 0, {-1, -2, -2, -1, -2, -2, -1}, false},
        {w(-1), w(1), 0, 0, {0, -1, 0, 0, 0, -1, 0}, false},
        {w(-1), w(-1), 0, 0, {0, 1, 0, 0, 0, 0, 1}, false},
        {w(-1), w(-51), 0, 0, {0, 1, 1, 1, 1, 0, 1}, false},
        {0, w(signed_low), 0, 0, all(0), false},
        {w(signed_low), w(100), 0, 0, all(signed_low), false},
        {w(signed_high), w(100), 0, 0, all(signed_high), false},
        {w(signed_low), w(-100), 0, 0, all(-signed_low), false},
        {w(signed_low), w(signed_low), 0, 0, all(7036874417766400), false},
        {w(signed_high),
         w(101),
         0,
         0,
         {847249406, 847249407, 847249407, 847249407, 847249407, 847249406, 847249407},
         false},
        {low_255, w(-100), 0, 0, all(-255), false},
        {top_255, top_255, 0, 0, {240, 241, 240, 240, 240, 240, 241}, false},
    };
    check_modes(
        std::begin(cases), std::end(cases),
        [](const ModeCase& c, rounding mode) { return mul(sv(c.a), sv(c.b), mode); },
        [](signed_value& r, const ModeCase& c, rounding mode) {
            return ckd_mul(r, sv(c.a), sv(c.b), mode);
        });
}

TEST(SignedNamedFunctions, DivRoundsTheExactQuotientOnce) {
    // In hundredths the quotient is a * 100 / b, so 1.00 / 8.00 is 12.5, a tie, and -3.00 / -8.00
    // is 37.5. A very small quotient still has a sign: 0.01 / -8388608.00 gives -1 under up and
    // floor and 0 under the other modes. top_100 as the divisor shows that the test for zero must
    // look at the amount, since that word is not 0.
    const ModeCase cases[] = {
        {w(-1000), w(300), 0, 0, {-333, -334, -333, -333, -333, -334, -333}, false},
        {w(100), w(800), 0, 0, {12, 13, 13, 12, 12, 12, 13}, false},
        {w(-100), w(800), 0, 0, {-12, -13, -13, -12, -12, -13, -12}, false},
        {w(-300), w(-800), 0, 0, {37, 38, 38, 37, 38, 37, 38}, false},
        {w(1), w(signed_low), 0, 0, {0, -1, 0, 0, 0, -1, 0}, false},
        {w(signed_low), w(100), 0, 0, all(signed_low), false},
        {w(signed_low), w(-100), 0, 0, all(-signed_low), false},
        {w(signed_high), w(100), 0, 0, all(signed_high), false},
        {w(signed_low), w(1), 0, 0, all(signed_low * 100), false},
        {top_255, w(200), 0, 0, {77, 78, 78, 77, 78, 77, 78}, false},
        {w(5), 0, 0, 0, all(0), true},
        {w(5), top_100, 0, 0, all(0), true},  // a b that means 0.00
    };
    check_modes(
        std::begin(cases), std::end(cases),
        [](const ModeCase& c, rounding mode) { return div(sv(c.a), sv(c.b), mode); },
        [](signed_value& r, const ModeCase& c, rounding mode) {
            return ckd_div(r, sv(c.a), sv(c.b), mode);
        });
}

TEST(SignedNamedFunctions, ScaleRoundsTheExactRatioOnce) {
    // The sign of the result comes from all three arguments together: -5 * -1 / -2 is -2.5, while
    // -5 * 1 / -2 is 2.5. At the ends the rounding settles the flag: 838860799 * 1677721599 /
    // 1677721598 is 838860799.5, so down, half_down and floor stay in range and the other four
    // modes overflow. With INT_MIN and INT_MAX in the ratio, neither may be negated as an int.
    const ModeCase cases[] = {
        {w(-3), 0, 1, 2, {-1, -2, -2, -1, -2, -2, -1}, false},
        {w(3), 0, 1, 2, {1, 2, 2, 1, 2, 1, 2}, false},
        {w(-5), 0, 1, 2, {-2, -3, -3, -2, -2, -3, -2}, false},
        {w(5), 0, -1, 2, {-2, -3, -3, -2, -2, -3, -2}, false},
        {w(-5), 0, -1, -2, {-2, -3, -3, -2, -2, -3, -2}, false},
        {w(-5), 0, 1, -2, {2, 3, 3, 2, 2, 2, 3}, false},
        {w(-1000), 0, 825, 10000, {-82, -83, -83, -82, -82, -83, -82}, false},
        // 8388607.995 and -8388608.005: the rounding alone decides whether
        // the result is in range.
        {w(signed_high),
         0,
         1677721599,
         1677721598,
         {838860799, 838860800, 838860800, 838860799, 838860800, 838860799, 838860800},
         false},
        {w(signed_low),
         0,
         1677721601,
         1677721600,
         {-838860800, -838860801, -838860801, -838860800, -838860800, -838860801, -838860800},
         false},
        {w(signed_low),
         0,
         INT_MIN,
         INT_MAX,
         {838860800, 838860801, 838860800, 838860800, 838860800, 838860800, 838860801},
         false},
        {w(signed_low),
         0,
         INT_MAX,
         INT_MIN,
         {838860799, 838860800, 838860800, 838860800, 838860800, 838860799, 838860800},
         false},
        {w(1), 0, INT_MIN, 1, all(INT_MIN), false},
        {w(-1), 0, INT_MIN, -1, all(INT_MIN), false},
        {0, 0, INT_MIN, INT_MIN, all(0), false},
        {top_255, 0, 1, 2, {77, 78, 78, 77, 78, 77, 78}, false},
        {w(7), 0, 3, 0, all(0), true},
    };
    check_modes(
        std::begin(cases), std::end(cases),
        [](const ModeCase& c, rounding mode) { return scale(sv(c.a), c.n, c.d, mode); },
        [](signed_value& r, const ModeCase& c, rounding mode) {
            return ckd_scale(r, sv(c.a), c.n, c.d, mode);
        });
}

TEST(SignedNamedFunctions, QuantizeRoundsToWholeSteps) {
    // The amount divided by the step is rounded to a whole number of steps: -1238 / 5 is -247.6,
    // so down gives -1235 and floor -1240. Near the ends a multiple can fall outside: for
    // signed_low and a step of 3 the neighbours are -838860798, in range, and -838860801, which
    // wraps and is flagged.
    const ModeCase cases[] = {
        {w(-1238), 5, 0, 0, {-1235, -1240, -1240, -1240, -1240, -1240, -1235}, false},
        {w(-1237), 5, 0, 0, {-1235, -1240, -1235, -1235, -1235, -1240, -1235}, false},
        {w(-250), 100, 0, 0, {-200, -300, -300, -200, -200, -300, -200}, false},
        {w(-350), 100, 0, 0, {-300, -400, -400, -300, -400, -400, -300}, false},
        {w(250), 100, 0, 0, {200, 300, 300, 200, 200, 200, 300}, false},
        {w(-1), 1, 0, 0, all(-1), false},
        {w(signed_low),
         3,
         0,
         0,
         {-838860798, -838860801, -838860801, -838860801, -838860801, -838860801, -838860798},
         false},
        {w(signed_high), 1677721599, 0, 0, {0, 1677721599, 0, 0, 0, 0, 1677721599}, false},
        {w(-510), 255, 0, 0, all(-510), false},
        {top_255, 100, 0, 0, {100, 200, 200, 200, 200, 100, 200}, false},
        {w(7), 0, 0, 0, all(0), true},
    };
    check_modes(
        std::begin(cases), std::end(cases),
        [](const ModeCase& c, rounding mode) {
            // The step is an unsigned value, built from b as hundredths and not as a word. That is
            // what lets a row use 1677721599, which is above signed_high, as a step.
            return quantize(sv(c.a), value::from_hundredths(c.b), mode);
        },
        [](signed_value& r, const ModeCase& c, rounding mode) {
            return ckd_quantize(r, sv(c.a), value::from_hundredths(c.b), mode);
        });
    // A step whose stored fraction is above 99 counts as its hundredths.
    EXPECT_EQ(quantize(-5.10_sif, value::from_word(low_255), rounding::down), -5.10_sif);
}

// As for value: a rounding outside the enumeration rounds as down does,
// toward zero, also below zero, where floor would differ.
TEST(SignedNamedFunctions, AModeOutsideTheEnumerationRoundsDown) {
    const auto unnamed = static_cast<rounding>(46);
    const signed_value a = -1.50_sif;
    const signed_value b = 3.99_sif;
    // Compares words instead of using ==, which holds for any two words of one amount.
    const auto same = [](signed_value x, signed_value y) { return x.word() == y.word(); };
    // The exact product is -598.5 hundredths, where down gives -598 and floor -599, so falling
    // back to floor would show here. The quantize line tells them apart as well: -3.99 in steps of
    // 0.05 is -3.95 under down and -4.00 under floor.
    EXPECT_TRUE(same(mul(a, b, unnamed), mul(a, b, rounding::down)));
    EXPECT_TRUE(same(div(-b, a, unnamed), div(-b, a, rounding::down)));
    EXPECT_TRUE(same(div(b, a, unnamed), div(b, a, rounding::down)));
    EXPECT_TRUE(same(scale(a, 1, 7, unnamed), scale(a, 1, 7, rounding::down)));
    EXPECT_TRUE(same(scale(a, 1, -7, unnamed), scale(a, 1, -7, rounding::down)));
    EXPECT_TRUE(same(quantize(-b, 0.05_if, unnamed), quantize(-b, 0.05_if, rounding::down)));
    EXPECT_TRUE(same(percent(a, 8.25_sif, unnamed), percent(a, 8.25_sif, rounding::down)));
}

TEST(SignedNamedFunctions, ShareSplitsTheMagnitudeAndKeepsTheSign) {
    struct Case {
        int total;
        int count;
        int index;
        long long share;
    };
    // The magnitude is divided by the count, and the remainder goes out one hundredth each to the
    // lowest indices. 10000 / 3 is 3333 with 1 left, so index 0 gets -3334 and the others -3333;
    // 838860800 / 3 leaves 2, so index 2 is the first without an extra hundredth. A count below 1,
    // or an index outside 0 .. count - 1, gives 0.00.
    const Case cases[] = {
        {w(-10000), 3, 0, -3334},
        {w(-10000), 3, 1, -3333},
        {w(-10000), 3, 2, -3333},
        {w(10000), 3, 0, 3334},
        {w(-2), 3, 0, -1},
        {w(-2), 3, 1, -1},
        {w(-2), 3, 2, 0},
        {w(signed_low), 1, 0, signed_low},
        {w(signed_low), 3, 0, -279620267},
        {w(signed_low), 3, 2, -279620266},
        {w(signed_low), INT_MAX, 0, -1},
        {w(signed_low), INT_MAX, 838860800, 0},
        {w(signed_high), INT_MAX, INT_MAX - 1, 0},
        {top_255, 2, 0, 78},
        {top_255, 2, 1, 77},
        {w(5), 0, 0, 0},
        {w(5), 3, 3, 0},
        {w(5), 3, -1, 0},
        {w(5), INT_MIN, 0, 0},
        {w(5), 2, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " " << c.count << " " << c.index);
        expect_amount(share(sv(c.total), c.count, c.index), c.share);
    }
    // Whatever the remainder, the shares add up to the total with nothing lost or gained. They
    // never have opposite signs, so the running sum stays between 0 and the total and cannot wrap,
    // even for signed_low and signed_high.
    for (const long long amount : {-10000LL, -1LL, -7LL, signed_low, signed_high, 1LL}) {
        for (const int count : {1, 2, 3, 7, 100}) {
            signed_value sum;
            for (int i = 0; i < count; ++i) {
                sum += share(signed_value::from_hundredths(amount), count, i);
            }
            EXPECT_EQ(sum.hundredths(), amount) << amount << " in " << count;
        }
    }
}

TEST(SignedNamedFunctions, RoundAbsAndCompare) {
    struct Rounding {
        int a;
        int whole;
    };
    // Ties go away from zero on both sides, so -2.50 becomes -3. The result is a plain int and
    // does not wrap: 8388607.99 rounds to 8388608, one more than the largest whole amount a signed
    // value can hold.
    const Rounding roundings[] = {
        {w(-250), -3},
        {w(-249), -2},
        {w(250), 3},
        {w(249), 2},
        {w(-50), -1},
        {w(-49), 0},
        {0, 0},
        {w(signed_low), -8388608},
        {w(signed_high), 8388608},
        {w(-838860750), -8388608},
        {top_255, 2},
        {top_100, 0},
    };
    for (const Rounding& c : roundings) {
        EXPECT_EQ(round(sv(c.a)), c.whole) << c.a;
    }
    struct Magnitude {
        int a;
        long long exact;
    };
    const Magnitude magnitudes[] = {
        {w(-1), 1},
        {0, 0},
        {w(signed_high), signed_high},
        {w(-signed_high), signed_high},
        {w(signed_low), -signed_low},
        {top_255, 155},
    };
    for (const Magnitude& c : magnitudes) {
        SCOPED_TRACE(c.a);
        expect_amount(abs(sv(c.a)), c.exact);
    }
    // In increasing order; words of one amount share a rank.
    struct Ranked {
        int word;
        int rank;
    };
    // Comparison has to go by amount. All bits of top_255 are set, so as a plain int it is -1 and
    // would sort below 0, although it means 1.55 and ranks with w(155).
    const Ranked ranked[] = {
        {w(signed_low), 0},  {INT_MIN, 0}, {w(-100), 1}, {w(-1), 2},   {0, 3},
        {top_100, 3},        {w(1), 4},    {w(155), 5},  {top_255, 5}, {low_255, 6},
        {w(signed_high), 7},
    };
    for (const Ranked& a : ranked) {
        for (const Ranked& b : ranked) {
            SCOPED_TRACE(testing::Message() << a.word << " against " << b.word);
            const signed_value x = sv(a.word);
            const signed_value y = sv(b.word);
            // cmp must return exactly -1, 0 or 1, not merely a number of the right sign.
            EXPECT_EQ(cmp(x, y), (a.rank > b.rank) - (a.rank < b.rank));
            EXPECT_EQ(x == y, a.rank == b.rank);
            EXPECT_EQ(x != y, a.rank != b.rank);
            EXPECT_EQ(x < y, a.rank < b.rank);
            EXPECT_EQ(x <= y, a.rank <= b.rank);
            EXPECT_EQ(x > y, a.rank > b.rank);
            EXPECT_EQ(x >= y, a.rank >= b.rank);
        }
    }
}

TEST(SignedHash, HashesByMeaning) {
    const std::hash<signed_value> hash;
    EXPECT_EQ(hash(sv(top_100)), hash(signed_value{}));
    EXPECT_EQ(hash(sv(top_255)), hash(1.55_sif));
    EXPECT_EQ(hash(sv(INT_MIN)), hash(limits::min()));
    // Five words with three meanings: -1.00, 1.55 twice and 0.00 twice. The duplicates are dropped
    // only if equal amounts also have equal hashes, which an unordered set requires of its keys.
    const std::unordered_set<signed_value> amounts = {-1_sif, sv(top_255), 1.55_sif, signed_value{},
                                                      sv(top_100)};
    EXPECT_EQ(amounts.size(), 3U);
    EXPECT_EQ(amounts.count(-0.01_sif), 0U);
    EXPECT_EQ(amounts.count(-1_sif), 1U);
}

// The readings of the examples: the register's change and a
// negative amount through * and /.
TEST(SignedArithmetic, ChangeBelowZeroAndCreditNotesStayNegative) {
    // 1000 - 1745 is -745 hundredths. Read as an unsigned value, the same word would be
    // 16777208.55.
    const signed_value change = 10.00_sif - 17.45_sif;
    EXPECT_TRUE(change < signed_value{});
    EXPECT_EQ(to_string(change), "-7.45");
    const signed_value neg = -12.34_sif;
    EXPECT_EQ(neg * 2, -24.68_sif);
    EXPECT_EQ(neg / 2, -6.17_sif);
    EXPECT_EQ(12.34_sif * -1, neg);
    EXPECT_EQ(scale(neg, 2, 1, rounding::half_even), -24.68_sif);
    EXPECT_EQ(-10.00_sif / 3, -3.33_sif);
}

std::string text_of(signed_value v) {
    // Eleven characters are enough for the longest text, -8388608.00. The string is built from the
    // returned end pointer, so it does not depend on a terminating zero being written.
    std::array<char, intfloat_max_chars> buffer{};
    const auto [end, ec] = to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    EXPECT_EQ(ec, std::errc{});
    return {buffer.data(), end};
}

TEST(SignedText, WritesAMinusBeforeNegativeAmountsOnly) {
    struct Case {
        int word;
        std::string_view text;
    };
    const Case cases[] = {
        {0, "0.00"},
        {w(-1250), "-12.50"},
        {w(-1), "-0.01"},
        {w(-100), "-1.00"},
        {w(5), "0.05"},
        {w(signed_high), "8388607.99"},
        {w(signed_low), "-8388608.00"},
        {top_255, "1.55"},
        {top_100, "0.00"},
        {low_255, "2.55"},
        {INT_MAX, "-8388606.45"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_of(sv(c.word)), c.text) << c.word;
        EXPECT_EQ(to_string(sv(c.word)), c.text) << c.word;
    }
    static_assert(intfloat_max_chars == 11);
}

TEST(SignedText, AShortBufferGetsNothing) {
    for (const long long amount : {signed_low, -1LL, -1250LL}) {
        const std::string text = to_string(signed_value::from_hundredths(amount));
        // Tries each size from 0 to one character too few. The whole buffer must still hold the
        // fill character afterwards, so to_chars has to know the full length, minus included,
        // before it writes anything. The returned pointer is then the end of the space offered.
        for (std::size_t size = 0; size < text.size(); ++size) {
            SCOPED_TRACE(testing::Message() << text << " in " << size);
            std::array<char, intfloat_max_chars> buffer{};
            buffer.fill('#');
            const auto [end, ec] = to_chars(buffer.data(), buffer.data() + size,
                                            signed_value::from_hundredths(amount));
            EXPECT_EQ(ec, std::errc::value_too_large);
            EXPECT_EQ(end, buffer.data() + size);
            EXPECT_EQ(std::string(buffer.data(), buffer.size()), std::string(buffer.size(), '#'));
        }
    }
}

TEST(SignedText, ReadsAnOptionalMinusAndTheGrammarOfAValue) {
    struct Case {
        std::string_view text;
        std::errc ec;
        // Characters up to the returned pointer. It is 0 when the text does not start with a
        // number, and reaches past the whole number when that number is out of range.
        std::size_t consumed;
        long long amount;  // when read
    };
    // A point counts only with a digit after it, so "-7." stops after two characters. Further
    // decimals are accepted while they are zeros: -1.230 is -1.23, but -1.234 is out of range
    // because it has no exact amount. Numbers too large are refused and not wrapped, even
    // -16777216, which would be 0.00 modulo the range.
    const Case cases[] = {
        {"-0", std::errc{}, 2, 0},
        {"-0.00", std::errc{}, 5, 0},
        {"-12.50", std::errc{}, 6, -1250},
        {"-12.5x", std::errc{}, 5, -1250},
        {"-00012.50", std::errc{}, 9, -1250},
        {"-1.230", std::errc{}, 6, -123},
        {"-7.", std::errc{}, 2, -700},
        {"1-", std::errc{}, 1, 100},
        {"8388607.99", std::errc{}, 10, signed_high},
        {"-8388608.00", std::errc{}, 11, signed_low},
        {"-8388608", std::errc{}, 8, signed_low},
        {"-8388608.01", std::errc::result_out_of_range, 11, 0},
        {"8388608.00", std::errc::result_out_of_range, 10, 0},
        {"8388608", std::errc::result_out_of_range, 7, 0},
        {"-16777216", std::errc::result_out_of_range, 9, 0},
        {"-99999999999", std::errc::result_out_of_range, 12, 0},
        {"-1.234", std::errc::result_out_of_range, 6, 0},
        {"-", std::errc::invalid_argument, 0, 0},
        {"--1", std::errc::invalid_argument, 0, 0},
        {"+1", std::errc::invalid_argument, 0, 0},
        {"-+1", std::errc::invalid_argument, 0, 0},
        {" 1", std::errc::invalid_argument, 0, 0},
        {"- 1", std::errc::invalid_argument, 0, 0},
        {"-.5", std::errc::invalid_argument, 0, 0},
        {"", std::errc::invalid_argument, 0, 0},
    };
    // A word with a fraction above 99, compared by word after a failure, so that rewriting it in
    // canonical form would also count as touching it.
    const signed_value untouched = signed_value::from_word(top_255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        signed_value v = untouched;
        const char* const first = c.text.data();
        const auto [ptr, ec] = from_chars(first, first + c.text.size(), v);
        EXPECT_EQ(ec, c.ec);
        EXPECT_EQ(ptr, first + c.consumed);
        if (c.ec == std::errc{}) {
            expect_amount(v, c.amount);
        } else {
            EXPECT_EQ(v.word(), untouched.word());
        }
    }
}

TEST(SignedText, EveryAmountReadsBackAsItself) {
    // The lambda runs on several threads at once, so it works only on its own arguments and locals
    // and reports through its return value. read starts from top_255, which means 1.55: at h = 155
    // the amount would match even if nothing were stored, but the word would not.
    const RoundTrip result =
        round_trip_over(signed_low, signed_high, [](long long h, char* first, char* last) {
            const signed_value v = signed_value::from_hundredths(h);
            const auto written = to_chars(first, last, v);
            signed_value read = sv(top_255);
            const auto parsed = from_chars(first, written.ptr, read);
            // A '-' exactly before the negative amounts.
            const bool minus = *first == '-';
            return written.ec == std::errc{} && parsed.ec == std::errc{} &&
                   parsed.ptr == written.ptr && read.word() == v.word() && read.hundredths() == h &&
                   minus == (h < 0);
        });
    EXPECT_EQ(result.mismatches, 0U) << "e.g. hundredths " << result.first_bad;
}

TEST(SignedStreams, HonourWidthFillAdjustmentAndShowpos) {
    struct Case {
        long long amount;
        std::ios_base::fmtflags flags;
        int width;
        std::string_view text;
    };
    const std::ios_base::fmtflags none{};
    // Internal adjustment puts the fill between the sign and the digits; without a sign it pads on
    // the left, as the row without flags does. A width shorter than the text cuts nothing off.
    const Case cases[] = {
        {-1250, std::ios_base::right, 9, "***-12.50"},
        {-1250, std::ios_base::left, 9, "-12.50***"},
        {-1250, std::ios_base::internal, 9, "-***12.50"},
        {-1250, none, 9, "***-12.50"},
        {1250, std::ios_base::internal, 9, "****12.50"},
        {1250, std::ios_base::internal | std::ios_base::showpos, 9, "+***12.50"},
        {1250, std::ios_base::right | std::ios_base::showpos, 8, "**+12.50"},
        {1250, std::ios_base::left | std::ios_base::showpos, 8, "+12.50**"},
        {1250, std::ios_base::showpos, 0, "+12.50"},
        // A '+' at zero too, as an int and a double have.
        {0, std::ios_base::showpos, 0, "+0.00"},
        {0, std::ios_base::internal | std::ios_base::showpos, 6, "+*0.00"},
        {-1250, std::ios_base::showpos, 0, "-12.50"},
        {-1250, std::ios_base::internal, 6, "-12.50"},
        {-1250, std::ios_base::internal, 3, "-12.50"},
        {signed_low, std::ios_base::internal, 12, "-*8388608.00"},
        {signed_high, std::ios_base::internal | std::ios_base::showpos, 11, "+8388607.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ostringstream out;
        out.flags(c.flags);
        out << std::setw(c.width) << std::setfill('*') << signed_value::from_hundredths(c.amount);
        EXPECT_EQ(out.str(), c.text);
        // The width applies to one insertion and must be reset to 0 by it, while fill and flags
        // persist. The next amount, -0.01, therefore comes out without padding, and showpos does
        // not alter it.
        EXPECT_EQ(out.width(), 0);
        out << signed_value::from_hundredths(-1);
        EXPECT_EQ(out.str().substr(c.text.size()), "-0.01");
    }
}

TEST(SignedStreams, ReadAmountsAndFailAsFromCharsDoes) {
    struct Case {
        std::string_view input;
        bool read;
        long long amount;
        std::string_view rest;  // what the stream still holds
        bool eof;
    };
    // A minus without a digit after it goes back to the stream, so "-" is still there to read and
    // eof is not set. A number out of range has been taken from the stream by the time it fails:
    // -8388608.01 leaves nothing, and "-1.234 " leaves only the space.
    const Case cases[] = {
        {"-12.50 7", true, -1250, " 7", false},
        {"  -3.5", true, -350, "", true},
        {"-0", true, 0, "", true},
        {"-7.x", true, -700, ".x", false},
        {"-8388608.00;", true, signed_low, ";", false},
        {"-", false, 0, "-", false},
        {"-x", false, 0, "-x", false},
        {"--1", false, 0, "--1", false},
        {"+1", false, 0, "+1", false},
        {"-8388608.01", false, 0, "", true},
        {"8388608", false, 0, "", true},
        {"-1.234 ", false, 0, " ", false},
        {"", false, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in{std::string(c.input)};
        signed_value v = sv(top_255);
        in >> v;
        EXPECT_EQ(!in.fail(), c.read);
        EXPECT_EQ(in.eof(), c.eof);
        EXPECT_FALSE(in.bad());
        if (c.read) {
            expect_amount(v, c.amount);
        } else {
            EXPECT_EQ(v.word(), top_255);
        }
        in.clear();
        // The iterator reads the stream's buffer directly and skips no spaces, so the comparison
        // sees exactly what the extraction left.
        const std::string rest(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(rest, c.rest);
    }
    std::istringstream line("-1.50 2.25 -0.01");
    signed_value a;
    signed_value b;
    signed_value c;
    line >> a >> b >> c;
    // The last amount ends with the input, so reading it sets eofbit, but that alone is no
    // failure.
    EXPECT_TRUE(line.eof() && !line.fail());
    EXPECT_EQ(a + b + c, 0.74_sif);
}

TEST(SignedStreams, ReportAMinusThatCannotBePutBack) {
    no_putback_buffer lone("-x");
    std::istream in(&lone);
    signed_value v = 1_sif;
    in >> v;
    EXPECT_TRUE(in.fail());
    // badbit is set as well as failbit: the minus has been taken and could not be returned, so the
    // stream no longer stands where the read began. In the ordinary failures above, bad() stays
    // false.
    EXPECT_TRUE(in.bad());
    EXPECT_EQ(v, 1_sif);

    // A successful read must not depend on putting a character back. The space after -12.34 may be
    // looked at but not taken, so the stream stays good and the next read finds -5.
    no_putback_buffer amounts("-12.34 -5");
    std::istream in_amounts(&amounts);
    in_amounts >> v;
    EXPECT_TRUE(in_amounts.good());
    EXPECT_EQ(v, -12.34_sif);
    in_amounts >> v;
    EXPECT_EQ(v, -5_sif);
}

// A '-' that cannot go back leaves the stream past it, at the end of the
// input when nothing followed, which eofbit says as for a number read there.
TEST(SignedStreams, LeaveAMinusThatCannotBePutBackBehind) {
    struct Case {
        const char* text;
        bool eof;
        const char* rest;
    };
    // Only the minus is lost; whatever follows it, even a space or a second minus, is still there.
    // For a lone "-" eof is set, unlike in the test with an ordinary string stream, where the
    // minus goes back and there is still something to read.
    const Case cases[] = {
        {"-", true, ""}, {"-x", false, "x"}, {"- 1", false, " 1"}, {"--1", false, "-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        no_putback_buffer buffer(c.text);
        std::istream in(&buffer);
        signed_value v = 1_sif;
        in >> v;
        EXPECT_TRUE(in.fail());
        EXPECT_TRUE(in.bad());
        EXPECT_EQ(in.eof(), c.eof);
        EXPECT_EQ(v, 1_sif);
        in.clear();
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                  c.rest);
    }
}

}  // namespace
