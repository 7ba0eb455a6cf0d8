// SPDX-License-Identifier: BSL-1.0
// intfloat::value: each operation against the free function it stands for,
// what must not compile, ordering and hashing by meaning, the literal, the
// limits and the stream operators.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <iomanip>
#include <ios>
#include <limits>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "detection.h"
#include "fields.h"
#include "intfloat.h"
#include "intfloat/value.h"
#include "stream_buffers.h"

namespace {

using intfloat::rounding;
using intfloat::value;
using test::Fields;
using test::fields_of;
using test::make_value;
using namespace intfloat::literals;

// The largest integer field. With 99 hundredths it makes 16777215.99, the top of the range, and
// one hundredth more wraps to 0.00.
constexpr int max_integer = 16777215;  // 2^24 - 1

// The type is its word and nothing more.
static_assert(std::is_trivially_copyable_v<value>);
// With trivial copying and the size check below, this lets a value be passed and stored wherever
// its int word could be. Adding a data member or a virtual function breaks one of these asserts at
// compile time.
static_assert(std::is_standard_layout_v<value>);
static_assert(sizeof(value) == sizeof(int));
static_assert(value{}.word() == 0);
// The operand of noexcept is not evaluated, so nothing is computed here; the assert fails if one
// of these operators loses its noexcept.
static_assert(noexcept(value{} + value{}) && noexcept(value{} * 2) && noexcept(value{} < value{}));
// mul and round are called unqualified and have no using declaration above, so lookup finds them
// through the namespace of their value argument.
static_assert(noexcept(mul(value{}, value{}, rounding::up)) && noexcept(round(value{})));

// What must not compile (detection.h).
template <typename B, typename = void>
struct can_add_assign : std::false_type {};
// Chosen when the expression inside decltype compiles for B. Otherwise substitution drops this
// specialization without an error and the primary template answers false. declval<value&> supplies
// an lvalue, as a named variable would be on the left of +=.
template <typename B>
struct can_add_assign<B, std::void_t<decltype(std::declval<value&>() += std::declval<B>())>>
    : std::true_type {};

template <typename B, typename = void>
struct can_multiply_assign : std::false_type {};
// The same selection for *=. The factor type is the one thing that varies, so int can be accepted
// while value and double are refused.
template <typename B>
struct can_multiply_assign<B, std::void_t<decltype(std::declval<value&>() *= std::declval<B>())>>
    : std::true_type {};

template <typename N, typename = void>
struct can_make_whole : std::false_type {};
// Asks whether from_whole takes an N. A double would convert to int implicitly, so a plain int
// parameter alone would not give false for it; the header has to refuse it explicitly.
template <typename N>
struct can_make_whole<N, std::void_t<decltype(value::from_whole(std::declval<N>()))>>
    : std::true_type {};

template <typename N, typename = void>
struct can_scale : std::false_type {};
// Varies the numerator and keeps a valid denominator and mode, so a false answer can come from N
// alone.
template <typename N>
struct can_scale<N, std::void_t<decltype(scale(value{}, std::declval<N>(), 1, rounding::up))>>
    : std::true_type {};

static_assert(can_add<value, value>::value);
static_assert(can_subtract<value, value>::value);
// Mixed operands are tried in both orders, because an overload or an implicit conversion could
// admit one order and not the other.
static_assert(!can_add<value, int>::value);
static_assert(!can_add<int, value>::value);
static_assert(!can_subtract<value, int>::value);
static_assert(!can_subtract<int, value>::value);
static_assert(!can_add<value, double>::value);
static_assert(!can_add_assign<int>::value);
static_assert(can_add_assign<value>::value);

static_assert(can_multiply<value, int>::value);
static_assert(can_multiply<int, value>::value);
static_assert(can_divide<value, int>::value);
static_assert(can_multiply_assign<int>::value);
static_assert(!can_multiply<value, value>::value);
static_assert(!can_divide<value, value>::value);
static_assert(!can_multiply_assign<value>::value);
// Dividing a value by an int compiles, but the reverse does not, so the order of the operands
// matters for / where it does not for *.
static_assert(!can_divide<int, value>::value);
// A double would be truncated to an int without a word.
static_assert(!can_multiply<value, double>::value);
static_assert(!can_multiply<float, value>::value);
static_assert(!can_divide<value, double>::value);
static_assert(!can_multiply_assign<double>::value);
static_assert(can_make_whole<int>::value);
static_assert(!can_make_whole<double>::value);
static_assert(can_scale<int>::value);
static_assert(!can_scale<double>::value);

static_assert(can_equal<value, value>::value);
// Without this, v == 3 might compare with the word 3, which is 0.03, or with the whole number
// 3.00.
static_assert(!can_equal<value, int>::value);

static_assert(std::is_default_constructible_v<value>);
// is_constructible also sees explicit constructors, so value(5) is ruled out here as well as value
// v = 5. Numbers have to come in through from_word, from_whole, from_hundredths or the literal.
static_assert(!std::is_constructible_v<value, int> && !std::is_constructible_v<value, double>);
static_assert(!std::is_constructible_v<value, long long> && !std::is_convertible_v<int, value>);
static_assert(!std::is_convertible_v<value, int> && !std::is_constructible_v<int, value>);
// The bool check covers an explicit conversion too, so if (v) does not compile; a condition has to
// spell out its comparison.
static_assert(!std::is_convertible_v<value, double> && !std::is_constructible_v<bool, value>);
// Taking the address of word needs it to be one member function, not an overload set, and the call
// on a value must give something convertible to int.
static_assert(std::is_invocable_r_v<int, decltype(&value::word), value>);

// The literal reads its characters by the grammar of intfloat_from_chars, at
// compile time.
static_assert(fields_of((19.99_if).word()) == Fields(19, 99));
static_assert(fields_of((7_if).word()) == Fields(7, 0));
// Digits after the point count by position: a single 5 is 50 hundredths, while 05 is 5 hundredths.
static_assert(fields_of((0.5_if).word()) == Fields(0, 50));
static_assert(fields_of((0.05_if).word()) == Fields(0, 5));
static_assert(fields_of((0_if).word()) == Fields(0, 0));
static_assert(fields_of((007.50_if).word()) == Fields(7, 50));
static_assert(fields_of((1.500_if).word()) == Fields(1, 50));
// Zeros beyond the second decimal place change nothing and are accepted, however many follow. A
// digit other than zero there is refused, as the run-time cases further down show.
static_assert(fields_of((2.0500000000_if).word()) == Fields(2, 5));
static_assert(fields_of((16777215.99_if).word()) == Fields(max_integer, 99));
// C++ takes an integer token with a leading zero as octal, which would make this 3931789. The
// result is 16777215 because the operator works from the characters and not from the compiler's
// number.
static_assert(fields_of((0000000000016777215_if).word()) == Fields(max_integer, 0));

// The examples of the header, as constant expressions.
static_assert(value::from_word(make_value(1, 255)) == 3.55_if);
static_assert(3.99_if * 3 == 11.97_if && 3 * 3.99_if == 11.97_if);
// Differences wrap modulo 16777216.00: 100 - 250 is -150 hundredths, and 1677721600 - 150 gives
// 1677721450.
static_assert(1.00_if - 2.50_if == 16777214.50_if);
// The exact product is 5.985, a tie between 5.98 and 5.99. half_up takes 5.99 and half_even, on
// the next line, takes 5.98 because 598 is even.
static_assert(mul(1.50_if, 3.99_if, rounding::half_up) == 5.99_if);
static_assert(mul(1.50_if, 3.99_if, rounding::half_even) == 5.98_if);
static_assert(div(10.00_if, 3.00_if, rounding::up) == 3.34_if);
// 10.00 * 825 / 10000 is exactly 0.825, so this is a tie as well. Rounding happens once, after the
// division.
static_assert(scale(10.00_if, 825, 10000, rounding::half_up) == 0.83_if);
// 12.38 is 247.6 steps of 0.05; that rounds to 248 steps, which is 12.40.
static_assert(quantize(12.38_if, 0.05_if, rounding::half_up) == 12.40_if);
static_assert(quantize(2.50_if, 1_if, rounding::half_even) == 2_if);
// 10000 hundredths over 3 leave 3333 each and 1 over. The spare hundredth goes to index 0, so the
// three shares 33.34, 33.33 and 33.33 add up to 100.00 again.
static_assert(share(100_if, 3, 0) == 33.34_if && share(100_if, 3, 2) == 33.33_if);
static_assert(round(177.76_if) == 178);
static_assert(value::from_whole(-1) == 16777215_if);
static_assert(value::from_hundredths(-150) == 16777214.50_if);

// The checked forms work in constant expressions too.
constexpr bool subtraction_wraps_and_says_so() {
    // The flag is true when the exact result does not fit, and the wrapped result is stored all
    // the same. A caller may therefore use both, which is why the return statement reads result
    // after the call.
    value result;
    return ckd_sub(result, 1.00_if, 2.50_if) && result == 16777214.50_if;
}
static_assert(subtraction_wraps_and_says_so());

// Words at the boundaries of both fields, stored fractions above 99, words
// that are negative ints, INT_MIN and INT_MAX.
std::vector<int> boundary_words() {
    // These three words also occur in the grid below: INT_MIN is 8388608 with fraction 0, INT_MAX
    // is 8388607 with fraction 255, and -1 is 16777215 with fraction 255. The list has 84 entries
    // with those repeats.
    std::vector<int> words = {INT_MIN, INT_MAX, -1};
    // 8388607 and 8388608 lie on either side of the word's sign bit; 16777214 and the maximum are
    // near enough to the top for a large stored fraction to carry past it.
    for (int integer : {0, 1, 2, 99, 100, 8388607, 8388608, 16777214, max_integer}) {
        // 49 and 50 straddle the half that rounding to whole numbers looks at, 99 and 100 the end
        // of the canonical fractions. 155 adds 1.55 to the integer and 255, the largest the field
        // holds, adds 2.55.
        for (int fraction : {0, 1, 5, 49, 50, 99, 100, 155, 255}) {
            words.push_back(make_value(integer, fraction));
        }
    }
    return words;
}

// Used as factor, divisor, numerator and whole number. Zero makes the divisions include division
// by zero, 16777216 is one past the largest integer field, and INT_MIN has no positive counterpart
// in int.
const int plain_ints[] = {0, 1, -1, 2, 3, -3, 7, 16, 100, -100, 16777216, INT_MAX, INT_MIN};

// A mode added to the enumeration has to be added here too, or the loops over modes pass it by.
const rounding modes[] = {rounding::down,      rounding::up,        rounding::half_up,
                          rounding::half_down, rounding::half_even, rounding::floor,
                          rounding::ceiling};

// Collects the words where the type and the free function disagree, so that
// a fault reports the first case rather than thousands.
class Disagreements {
public:
    // The count goes up on a mismatch alone, since && skips count_++ when the two agree. Its old
    // value of 0 marks the first fault, whose text is kept; later ones are just counted.
    void check(const std::string& what, int got, int want) {
        if (got != want && count_++ == 0) {
            first_ = what + ": " + std::to_string(got) + " instead of " + std::to_string(want);
        }
    }
    int count() const { return count_; }
    const std::string& first() const { return first_; }

private:
    int count_ = 0;
    // Stays empty while count_ is 0, so it has something to say just when the expectation on
    // count() fails.
    std::string first_;
};

// Builds the label for a case. Operations with one operand pass 0 for b, so "round(5, 0)" has no
// second argument in reality.
std::string call(const char* name, int a, int b) {
    return std::string(name) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
}

// Compares the accessors with the fields the word was built from, so a stored fraction above 99
// must come back as stored: word (1, 255) gives fraction 255, while hundredths gives 355.
TEST(ValueFactories, KeepTheWordAndReadItsFields) {
    Disagreements d;
    for (int word : boundary_words()) {
        const value v = value::from_word(word);
        d.check(call("word", word, 0), v.word(), word);
        d.check(call("integer", word, 0), v.integer(), fields_of(word).first);
        d.check(call("fraction", word, 0), v.fraction(), fields_of(word).second);
        d.check(call("hundredths", word, 0), v.hundredths(), intfloat_hundredths(word));
    }
    for (int n : plain_ints) {
        d.check(call("from_whole", n, 0), value::from_whole(n).word(), intfloat_set(n));
    }
    // 1677721599 is the largest value, 16777215.99, and 1677721600 is the first count that wraps.
    // The long long limits go far beyond what an int count could carry.
    for (long long count :
         {0LL, 1234LL, -150LL, 1677721599LL, 1677721600LL, LLONG_MIN, LLONG_MAX}) {
        d.check("from_hundredths(" + std::to_string(count) + ")",
                value::from_hundredths(count).word(), intfloat_from_hundredths(count));
    }
    EXPECT_EQ(d.count(), 0) << d.first();
}

TEST(ValueOperators, AreTheFreeFunctionsBetweenTwoValues) {
    Disagreements d;
    const std::vector<int> words = boundary_words();
    for (int a : words) {
        for (int b : words) {
            const value x = value::from_word(a);
            const value y = value::from_word(b);
            d.check(call("+", a, b), (x + y).word(), intfloat_add(a, b));
            d.check(call("-", a, b), (x - y).word(), intfloat_sub(a, b));
            // The compound operators work on copies, since x and y are still needed for the
            // comparisons below.
            value sum = x;
            sum += y;
            d.check(call("+=", a, b), sum.word(), intfloat_add(a, b));
            value difference = x;
            difference -= y;
            d.check(call("-=", a, b), difference.word(), intfloat_sub(a, b));

            const int order = intfloat_cmp(a, b);
            d.check(call("cmp", a, b), cmp(x, y), order);
            // Packs the six comparisons into one int, a bit for each, so that a single check
            // covers them. Equal operands give 1 + 8 + 32 = 41, a smaller x gives 2 + 4 + 8 = 14
            // and a larger x gives 2 + 16 + 32 = 50.
            const int comparisons = (x == y) | (x != y) << 1 | (x < y) << 2 | (x <= y) << 3 |
                                    (x > y) << 4 | (x >= y) << 5;
            // Derives the same six bits from the sign of the library's answer. The bit order must
            // match the line above, or correct operators would be reported as faults.
            const int expected = (order == 0) | (order != 0) << 1 | (order < 0) << 2 |
                                 (order <= 0) << 3 | (order > 0) << 4 | (order >= 0) << 5;
            d.check(call("== != < <= > >=", a, b), comparisons, expected);
        }
    }
    EXPECT_EQ(d.count(), 0) << d.first();
}

TEST(ValueOperators, AreTheFreeFunctionsWithAPlainInt) {
    Disagreements d;
    for (int word : boundary_words()) {
        // Zero and negative numbers are among these, so the outcome of v / 0 is compared with the
        // library's rather than left out.
        for (int n : plain_ints) {
            const value v = value::from_word(word);
            d.check(call("v * n", word, n), (v * n).word(), intfloat_mul(word, n));
            d.check(call("n * v", word, n), (n * v).word(), intfloat_mul(word, n));
            d.check(call("v / n", word, n), (v / n).word(), intfloat_div(word, n));
            value product = v;
            product *= n;
            d.check(call("*=", word, n), product.word(), intfloat_mul(word, n));
            value quotient = v;
            quotient /= n;
            d.check(call("/=", word, n), quotient.word(), intfloat_div(word, n));
        }
        d.check(call("round", word, 0), round(value::from_word(word)), intfloat_rnd(word));
    }
    EXPECT_EQ(d.count(), 0) << d.first();
}

// Runs the rounding functions over pairs of boundary words in the seven modes. Zero divisors, zero
// steps and results out of range are included, so the wrappers have to match the library there too
// and not just on ordinary amounts.
TEST(ValueNamedFunctions, AreTheMoneyFunctionsInEveryMode) {
    Disagreements d;
    const std::vector<int> words = boundary_words();
    for (int a : words) {
        const value x = value::from_word(a);
        for (rounding mode : modes) {
            const std::string in_mode = " mode " + std::to_string(static_cast<int>(mode));
            for (int b : words) {
                const value y = value::from_word(b);
                d.check(call("mul", a, b) + in_mode, mul(x, y, mode).word(),
                        intfloat_mulv(a, b, mode));
                d.check(call("div", a, b) + in_mode, div(x, y, mode).word(),
                        intfloat_divv(a, b, mode));
                // The two sides take the step differently: the wrapper takes a value, the free
                // function a count of hundredths. A step of 0.05 is passed to the library as 5.
                d.check(call("quantize", a, b) + in_mode, quantize(x, y, mode).word(),
                        intfloat_quantize(a, intfloat_hundredths(b), mode));
            }
            for (int n : plain_ints) {
                // A negative, a zero and the lowest int denominator go through as well; the
                // wrapper must hand them on and not settle them itself.
                for (int denominator : {1, -3, 100, 10000, 0, INT_MIN}) {
                    d.check(call("scale", a, n) + " / " + std::to_string(denominator) + in_mode,
                            scale(x, n, denominator, mode).word(),
                            intfloat_scale(a, n, denominator, mode));
                }
            }
        }
        for (int count : {0, 1, 3, 7, -1, INT_MAX}) {
            // Indexes count from 0, so 6 is the last share of 7 and INT_MAX - 1 the last of
            // INT_MAX. The other pairs include negative indexes and indexes at or past the count.
            for (int index : {0, 1, 2, 6, -1, INT_MAX - 1}) {
                d.check(call("share", a, count) + " index " + std::to_string(index),
                        share(x, count, index).word(), intfloat_share(a, count, index));
            }
        }
    }
    EXPECT_EQ(d.count(), 0) << d.first();
}

// A checked form and its free twin, each run on a result of its own: the
// same word stored, the same flag returned.
template <typename Checked, typename Twin>
void check_twin(Disagreements& d, const std::string& what, Checked checked, Twin twin) {
    // got and want start from different words on purpose. If neither function stored a result,
    // 12.34 would be compared with 0 and reported, so the check also demands a store when the flag
    // says the result did not fit.
    value got = 12.34_if;
    const bool flag = checked(got);
    int want = 0;
    const bool want_flag = twin(want);
    d.check(what + " result", got.word(), want);
    d.check(what + " flag", static_cast<int>(flag), static_cast<int>(want_flag));
}

TEST(ValueCheckedForms, StoreAndReportAsTheirFreeTwins) {
    Disagreements d;
    const std::vector<int> words = boundary_words();
    for (int n : plain_ints) {
        // The lambdas capture by reference, which holds because check_twin calls both before it
        // returns and keeps neither.
        check_twin(
            d, call("ckd_from_whole", n, 0), [&](value& r) { return ckd_from_whole(r, n); },
            [&](int& r) { return intfloat_ckd_set(r, n); });
    }
    for (int a : words) {
        const value x = value::from_word(a);
        for (int b : words) {
            const value y = value::from_word(b);
            check_twin(
                d, call("ckd_add", a, b), [&](value& r) { return ckd_add(r, x, y); },
                [&](int& r) { return intfloat_ckd_add(r, a, b); });
            check_twin(
                d, call("ckd_sub", a, b), [&](value& r) { return ckd_sub(r, x, y); },
                [&](int& r) { return intfloat_ckd_sub(r, a, b); });
            for (rounding mode : modes) {
                check_twin(
                    d, call("ckd_mul of values", a, b),
                    [&](value& r) { return ckd_mul(r, x, y, mode); },
                    [&](int& r) { return intfloat_ckd_mulv(r, a, b, mode); });
                check_twin(
                    d, call("ckd_div of values", a, b),
                    [&](value& r) { return ckd_div(r, x, y, mode); },
                    [&](int& r) { return intfloat_ckd_divv(r, a, b, mode); });
                // As with quantize, the free twin wants the step in hundredths, so b is converted
                // in the second lambda.
                check_twin(
                    d, call("ckd_quantize", a, b),
                    [&](value& r) { return ckd_quantize(r, x, y, mode); },
                    [&](int& r) {
                        return intfloat_ckd_quantize(r, a, intfloat_hundredths(b), mode);
                    });
            }
        }
        for (int n : plain_ints) {
            check_twin(
                d, call("ckd_mul", a, n), [&](value& r) { return ckd_mul(r, x, n); },
                [&](int& r) { return intfloat_ckd_mul(r, a, n); });
            check_twin(
                d, call("ckd_div", a, n), [&](value& r) { return ckd_div(r, x, n); },
                [&](int& r) { return intfloat_ckd_div(r, a, n); });
            for (rounding mode : modes) {
                for (int denominator : {10000, -3, 0}) {
                    check_twin(
                        d, call("ckd_scale", a, n) + " / " + std::to_string(denominator),
                        [&](value& r) { return ckd_scale(r, x, n, denominator, mode); },
                        [&](int& r) { return intfloat_ckd_scale(r, a, n, denominator, mode); });
                }
            }
        }
    }
    EXPECT_EQ(d.count(), 0) << d.first();
    // Two of the cases the checked forms exist for.
    value got;
    // 5000 * 5000 is 25000000, above 16777215.99, so the flag is true.
    EXPECT_TRUE(ckd_mul(got, 5000_if, 5000_if, rounding::half_up));
    EXPECT_TRUE(ckd_sub(got, 1_if, 2.50_if));
    EXPECT_EQ(got, 16777214.50_if);
    // False means the result fits. The call also replaces the wrapped word left in got by the
    // subtraction.
    EXPECT_FALSE(ckd_add(got, 1_if, 2.50_if));
    EXPECT_EQ(got, 3.50_if);
}

// Values that sort differently by word than by meaning: stored fractions
// above 99, and words above 8388608.00, which are negative ints.
std::vector<value> unordered_values() {
    std::vector<value> values;
    // The list holds equal meanings under different words: (1, 255) and (3, 55) are both 3.55, (2,
    // 100) and (3, 0) are both 3.00. The hash test counts on exactly these two pairs.
    for (int word : {make_value(8388608, 0), make_value(1, 255), make_value(3, 55),
                     make_value(max_integer, 99), make_value(0, 0), make_value(3, 56),
                     make_value(max_integer, 255), make_value(2, 100), make_value(3, 0),
                     make_value(8388607, 99), INT_MIN, INT_MAX}) {
        values.push_back(value::from_word(word));
    }
    return values;
}

TEST(ValueOrdering, SortsAndKeysByMeaning) {
    std::vector<value> values = unordered_values();
    std::sort(values.begin(), values.end());
    // Checks neighbours by hundredths, which does not go through the operator< that did the
    // sorting. The largest count, 1677721755, still fits in an int.
    for (std::size_t i = 1; i < values.size(); ++i) {
        SCOPED_TRACE(to_string(values[i - 1]) + " before " + to_string(values[i]));
        EXPECT_LE(values[i - 1].hundredths(), values[i].hundredths());
    }
    // A map keyed by canonical values finds their twins with other words.
    std::map<value, std::string> names = {{3.55_if, "3.55"}, {3_if, "3"}, {16777215.99_if, "max"}};
    EXPECT_EQ(names.at(value::from_word(make_value(1, 255))), "3.55");
    EXPECT_EQ(names.at(value::from_word(make_value(2, 100))), "3");
    // 16777215.99 has a negative word, so an order by plain int would put it first instead of
    // last.
    EXPECT_EQ(names.begin()->second, "3");
    EXPECT_EQ(names.rbegin()->second, "max");
}

TEST(ValueHash, HashesByMeaning) {
    const std::hash<value> hash;
    // 16777213 is the highest integer usable here: with fraction 255 it means 16777215.55. From
    // 16777214 the count would pass the maximum, and from_hundredths would wrap to another value.
    for (int integer : {0, 1, 98, 16777213}) {
        for (int fraction = 100; fraction <= 255; ++fraction) {
            const value stored = value::from_word(make_value(integer, fraction));
            const value canonical = value::from_hundredths(stored.hundredths());
            SCOPED_TRACE(to_string(canonical));
            // Makes sure the two words really differ; with equal words the hash comparison below
            // would prove nothing.
            ASSERT_NE(stored.word(), canonical.word());
            EXPECT_EQ(hash(stored), hash(canonical));
        }
    }
    std::unordered_map<value, int> counts;
    for (const value v : unordered_values()) {
        // Equal values must land in one entry, which takes both an equal hash and ==. With a hash
        // of the raw word, 3.55 could end up as two entries of 1.
        ++counts[v];
    }
    ++counts[value::from_word(make_value(0, 155))];  // 1.55
    EXPECT_EQ(counts.at(3.55_if), 2);                // 3.55 and integer 1 with fraction 255
    EXPECT_EQ(counts.at(3_if), 2);                   // 3.00 and integer 2 with fraction 100
    EXPECT_EQ(counts.at(1.55_if), 1);
    // Three spellings of 3.55: 1 + 2.55, the canonical one, and 2 + 1.55.
    const std::unordered_set<value> distinct = {value::from_word(make_value(1, 255)), 3.55_if,
                                                value::from_word(make_value(2, 155))};
    EXPECT_EQ(distinct.size(), 1U);
}

using limits = std::numeric_limits<value>;
static_assert(limits::is_specialized && limits::is_exact && limits::is_bounded &&
              limits::is_modulo);
// Unsigned describes the meaning, not the storage: the word is an int and may be negative, but the
// value it stands for is not below zero.
static_assert(!limits::is_signed && !limits::is_integer && !limits::is_iec559);
// Nine digits, because 9999999.99 fits while ten-digit amounts such as 99999999.99 do not.
static_assert(limits::radix == 10 && limits::digits10 == 9 && limits::digits == 9);
static_assert(limits::min() == 0_if && limits::lowest() == 0_if);
static_assert(limits::max().word() == make_value(max_integer, 99));
static_assert(limits::epsilon() == 0.01_if && limits::denorm_min() == 0.01_if);
static_assert(1_if + limits::epsilon() == 1.01_if);
// The modulo: one hundredth past the largest value is the least.
static_assert(limits::max() + limits::epsilon() == limits::min());
static_assert(!limits::traps && !limits::has_infinity && !limits::has_quiet_NaN);
// The unspecialized template would give a default value here, with word 0, so a const type must be
// covered as well.
static_assert(std::numeric_limits<const value>::max().word() == make_value(max_integer, 99));

// Every member the header chooses, as a row: what it gives and what it must
// give. Functions give their word, so that a value that merely means the same
// fails too; enumerations give their number.
struct LimitRow {
    const char* member;
    long long got;
    long long want;
};

// The 32 must follow the number of rows. A row too many does not compile, but a row too few leaves
// a zeroed entry whose 0 equals 0 and passes.
template <typename Limits>
constexpr std::array<LimitRow, 32> limit_rows() {
    // The outer braces are for std::array and the inner ones for the array within it. In the rows,
    // max_digits10 is one more than digits10 since 16777215.99 takes ten digits.
    return {{
        {"is_specialized", Limits::is_specialized, true},
        {"min()", Limits::min().word(), 0},
        {"max()", Limits::max().word(), make_value(max_integer, 99)},
        {"lowest()", Limits::lowest().word(), 0},
        {"digits", Limits::digits, 9},
        {"digits10", Limits::digits10, 9},
        {"max_digits10", Limits::max_digits10, 10},
        {"is_signed", Limits::is_signed, false},
        {"is_integer", Limits::is_integer, false},
        {"is_exact", Limits::is_exact, true},
        {"radix", Limits::radix, 10},
        {"epsilon()", Limits::epsilon().word(), make_value(0, 1)},
        {"round_error()", Limits::round_error().word(), make_value(1, 0)},
        {"min_exponent", Limits::min_exponent, 0},
        {"min_exponent10", Limits::min_exponent10, 0},
        {"max_exponent", Limits::max_exponent, 0},
        {"max_exponent10", Limits::max_exponent10, 0},
        {"has_infinity", Limits::has_infinity, false},
        {"has_quiet_NaN", Limits::has_quiet_NaN, false},
        {"has_signaling_NaN", Limits::has_signaling_NaN, false},
        {"has_denorm", Limits::has_denorm, std::denorm_absent},
        {"has_denorm_loss", Limits::has_denorm_loss, false},
        {"infinity()", Limits::infinity().word(), 0},
        {"quiet_NaN()", Limits::quiet_NaN().word(), 0},
        {"signaling_NaN()", Limits::signaling_NaN().word(), 0},
        {"denorm_min()", Limits::denorm_min().word(), make_value(0, 1)},
        {"is_iec559", Limits::is_iec559, false},
        {"is_bounded", Limits::is_bounded, true},
        {"is_modulo", Limits::is_modulo, true},
        {"traps", Limits::traps, false},
        {"tinyness_before", Limits::tinyness_before, false},
        {"round_style", Limits::round_style, std::round_toward_zero},
    }};
}

template <typename Limits>
void check_limit_rows(const char* type) {
    // This trace and the one in the loop nest, so a failure names both the type and the member.
    SCOPED_TRACE(type);
    for (const LimitRow& row : limit_rows<Limits>()) {
        SCOPED_TRACE(row.member);
        EXPECT_EQ(row.got, row.want);
    }
}

TEST(ValueLimits, EveryMemberIsTheOneChosen) {
    check_limit_rows<limits>("value");
    check_limit_rows<std::numeric_limits<const value>>("const value");
    check_limit_rows<std::numeric_limits<volatile value>>("volatile value");
    check_limit_rows<std::numeric_limits<const volatile value>>("const volatile value");
}

TEST(ValueText, ToStringAndCharsAreTheLibrarysText) {
    struct Case {
        int word;
        const char* text;
    };
    // The last row prints above the maximum: 16777215 with fraction 255 is written by its meaning,
    // 16777217.55, and is not wrapped.
    const Case cases[] = {
        {make_value(19, 99), "19.99"},
        {0, "0.00"},
        {make_value(100, 0), "100.00"},
        {make_value(1, 255), "3.55"},
        {make_value(max_integer, 99), "16777215.99"},
        {make_value(max_integer, 255), "16777217.55"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to_string(value::from_word(c.word)), c.text);
        std::array<char, intfloat_max_chars> buffer{};
        const auto [end, ec] =
            to_chars(buffer.data(), buffer.data() + buffer.size(), value::from_word(c.word));
        EXPECT_EQ(ec, std::errc{});
        // The end pointer bounds the text, so the string is built from a range and no terminating
        // zero is relied on.
        EXPECT_EQ(std::string(buffer.data(), end), c.text);
    }
    // from_chars leaves the value untouched on an error, as the library's.
    value v = 1.25_if;
    const std::string_view bad = "1.234";
    EXPECT_EQ(from_chars(bad.data(), bad.data() + bad.size(), v).ec,
              std::errc::result_out_of_range);
    // Compares words, not values, so a rewrite to another word with the same meaning would also be
    // caught.
    EXPECT_EQ(v.word(), (1.25_if).word());
    const std::string_view good = "12.5 left";
    const auto read = from_chars(good.data(), good.data() + good.size(), v);
    // Four characters, "12.5", are read; parsing stops at the blank and that is no error.
    EXPECT_EQ(read.ptr, good.data() + 4);
    EXPECT_EQ(v.word(), (12.50_if).word());
}

TEST(ValueLiteral, AgreesWithFromChars) {
    const std::pair<value, std::string_view> cases[] = {
        {19.99_if, "19.99"},
        {7_if, "7"},
        {0.5_if, "0.5"},
        {0.05_if, "0.05"},
        {007.50_if, "007.50"},
        {1.500_if, "1.500"},
        {0_if, "0"},
        {16777215.99_if, "16777215.99"},
        {16777215_if, "16777215"},
        {100.10_if, "100.10"},
    };
    for (const auto& [literal, text] : cases) {
        SCOPED_TRACE(text);
        int word = 0;
        const auto read = intfloat_from_chars(text.data(), text.data() + text.size(), word);
        ASSERT_EQ(read.ec, std::errc{});
        EXPECT_EQ(read.ptr, text.data() + text.size());
        EXPECT_EQ(literal.word(), word);
    }
}

// The literal's reading at run time, over the whole text, against
// intfloat_from_chars: a value exactly when from_chars reads all of the text
// without an error, and then the same word. The texts are the characters of
// literals, those that compile and those that must not.
TEST(ValueLiteral, ReadsAWholeTextExactlyAsFromChars) {
    // The rows fall into three groups: read to the end, refused with an error, and read in part.
    // The last kind matters most: "7." is a good 7 followed by an unread point, so it is no
    // literal.
    const std::string_view texts[] = {
        "19.99",
        "0",
        "007.50",
        "2.0500000000",
        "16777215.99",
        "0000000000016777215",
        "16777216",
        "99999999999999999999",
        "1.234",
        "1.0001",
        "1.230000001",
        "0.00000000000000000001",
        "16777215.99000000009",
        "1.00100",
        "0.0090000000",
        "16777216.000",
        "7.",
        ".5",
        "1.e3",
        "7.E0",
        "0x1.ap0",
        "0x10",
        "1e3",
        "1.5e3",
        "1.50e0",
        "2.5E-1",
        "1'000",
        "",
    };
    for (const std::string_view text : texts) {
        SCOPED_TRACE(text);
        const char* const last = text.data() + text.size();
        int word = 0x5A5A5A5A;
        const auto read = intfloat_from_chars(text.data(), last, word);
        // Success alone is not enough, as from_chars stops quietly at the first character it
        // cannot use.
        const bool whole_text_is_value = read.ec == std::errc{} && read.ptr == last;
        const auto reading = intfloat::detail::read_literal(text.data(), last);
        EXPECT_EQ(reading.is_value, whole_text_is_value);
        // Compares words when both sides have one; if just one side has a value, the expectation
        // above has already failed.
        if (reading.is_value && whole_text_is_value) {
            EXPECT_EQ(reading.word, word);
        }
    }
}

TEST(ValueStreams, WriteTheTextAndReadItBack) {
    for (int word : boundary_words()) {
        const value v = value::from_word(word);
        std::ostringstream out;
        out << v;
        EXPECT_EQ(out.str(), to_string(v));
        std::istringstream in(out.str());
        value back;
        in >> back;
        SCOPED_TRACE(out.str());
        // The bound is 1677721599 hundredths. Word (16777215, 100) prints as 16777216.00, which is
        // a well-formed number but out of range on the way back.
        if (v.hundredths() <= max_integer * 100 + 99) {
            EXPECT_FALSE(in.fail());
            EXPECT_EQ(back, v);
            // Reading gives the canonical word, not the one written: (1, 255) goes out as "3.55"
            // and comes back as (3, 55).
            EXPECT_EQ(back.word(), intfloat_from_hundredths(v.hundredths()));
        } else {
            // Above 16777215.99 (stored fractions above 99 at the top) the
            // text is no value.
            EXPECT_TRUE(in.fail());
        }
        // Holds for failed reads as well, because the extractor takes the whole number before it
        // refuses it.
        EXPECT_TRUE(in.eof());
    }
}

TEST(ValueStreams, HonourWidthFillAndAdjustment) {
    struct Case {
        std::streamsize width;
        char fill;
        std::ios_base::fmtflags adjust;
        const char* expected;
    };
    // internal pads on the left like right, there being no sign to split off, and so does a stream
    // with no adjustment set. Widths of 3 and 5 add nothing to a text of five characters and cut
    // nothing off.
    const Case cases[] = {
        {0, ' ', std::ios_base::right, "19.99"},
        {8, ' ', std::ios_base::right, "   19.99"},
        {8, '*', std::ios_base::left, "19.99***"},
        {8, '*', std::ios_base::internal, "***19.99"},
        {8, '0', {}, "00019.99"},
        {3, '*', std::ios_base::right, "19.99"},
        {5, '*', std::ios_base::left, "19.99"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        // The mask clears the old adjustment first; with {} no flag is left set.
        out.setf(c.adjust, std::ios_base::adjustfield);
        out << std::setw(static_cast<int>(c.width)) << std::setfill(c.fill) << 19.99_if << '|'
            << 1_if;
        // The width applies to one output only, as for any formatted output.
        EXPECT_EQ(out.str(), std::string(c.expected) + "|1.00");
    }
}

TEST(ValueStreams, ReadSeveralValuesFromOneLine) {
    std::istringstream in("19.99 4.05\t0.96   7 16777215.99\n");
    std::vector<value> values;
    // The fifth read stops before the newline. The sixth skips it, finds the end and fails, which
    // ends the loop with eof set.
    for (value v; in >> v;) {
        values.push_back(v);
    }
    EXPECT_EQ(values, (std::vector<value>{19.99_if, 4.05_if, 0.96_if, 7_if, 16777215.99_if}));
    EXPECT_TRUE(in.eof());
}

// What is left in the stream after one read, and its state.
std::string rest_of(std::istream& in) {
    // Drops the stream's flags, so callers must look at fail() and eof() before they call this.
    // The iterators then read the buffer directly and keep blanks that >> would skip.
    in.clear();
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ValueStreams, StopWhereTheTextEnds) {
    struct Case {
        std::string_view input;
        std::string_view rest;
        value expected;
        bool eof;
    };
    // A point belongs to the number just when a digit follows. In "7.x" the extractor has to take
    // the point to see the x, then puts it back, so the rest is ".x". In "12.34.56" the second
    // point ends the number.
    const Case cases[] = {
        {"12.34", "", 12.34_if, true},
        {"7", "", 7_if, true},
        {"  \n\t12.5 x", " x", 12.50_if, false},
        {"7.", ".", 7_if, false},
        {"7.x", ".x", 7_if, false},
        {"7..5", "..5", 7_if, false},
        {"12.34.56", ".56", 12.34_if, false},
        {"3 apples", " apples", 3_if, false},
        {"5e3", "e3", 5_if, false},
        {"1,000", ",000", 1_if, false},
        {"0x10", "x10", 0_if, false},
        {"0000000000000016777215", "", 16777215_if, true},
        {"2.05000000000000000000;", ";", 2.05_if, false},
        {"00.10", "", 0.10_if, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in{std::string(c.input)};
        // Starts from a value that no row expects, so a read that stores nothing is noticed.
        value v = 99.99_if;
        in >> v;
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(v, c.expected);
        EXPECT_EQ(in.eof(), c.eof);
        EXPECT_EQ(rest_of(in), c.rest);
    }
}

TEST(ValueStreams, FailAndLeaveTheValueForEveryErrorOfFromChars) {
    struct Case {
        std::string_view input;
        std::string_view rest;
        std::errc error;  // what intfloat_from_chars says of the same text
        bool eof;
    };
    // Two kinds of failure leave the stream differently. Text that does not begin with a digit
    // stays unread after the blanks, so "-1" remains whole; a number that is out of range or too
    // precise is consumed, so "1.0001 2" leaves " 2".
    const Case cases[] = {
        {"", "", std::errc::invalid_argument, true},
        {"   ", "", std::errc::invalid_argument, true},
        {"-1", "-1", std::errc::invalid_argument, false},
        {"+1", "+1", std::errc::invalid_argument, false},
        {".5", ".5", std::errc::invalid_argument, false},
        {"x1", "x1", std::errc::invalid_argument, false},
        {"16777216", "", std::errc::result_out_of_range, true},
        {"16777216.00 left", " left", std::errc::result_out_of_range, false},
        {"99999999999999999999999999.5", "", std::errc::result_out_of_range, true},
        {"100000000", "", std::errc::result_out_of_range, true},
        {"1.234", "", std::errc::result_out_of_range, true},
        {"1.0001 2", " 2", std::errc::result_out_of_range, false},
        {"0.009x", "x", std::errc::result_out_of_range, false},
        {"16777215.999", "", std::errc::result_out_of_range, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The stream refuses exactly what the library refuses.
        const std::string_view text =
            c.input.substr(c.input.find_first_not_of(' ') == std::string_view::npos
                               ? c.input.size()
                               : c.input.find_first_not_of(' '));
        int word = 0;
        // The leading blanks were cut off above because the stream skips them and from_chars does
        // not.
        EXPECT_EQ(intfloat_from_chars(text.data(), text.data() + text.size(), word).ec, c.error);

        std::istringstream in{std::string(c.input)};
        value v = 42.42_if;
        in >> v;
        EXPECT_TRUE(in.fail());
        // The fail bit alone is expected: the text was wrong, but the stream itself still works
        // and can go on after clear().
        EXPECT_FALSE(in.bad());
        EXPECT_EQ(v.word(), (42.42_if).word());
        EXPECT_EQ(in.eof(), c.eof);
        EXPECT_EQ(rest_of(in), c.rest);
    }
}

TEST(ValueStreams, NoSkipWsReadsNoWhitespace) {
    std::istringstream in(" 1.50");
    value v = 2_if;
    in >> std::noskipws >> v;
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(v, 2_if);
    // A failed stream refuses further reads until its flags are cleared. The blank is still there,
    // and the next read, with skipping back on, passes over it.
    in.clear();
    in >> std::skipws >> v;
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(v, 1.50_if);
}

TEST(ValueStreams, ReportAPointThatCannotBePutBack) {
    // The point of "7.x" must be taken before the x can be seen, and this buffer will not take it
    // back.
    no_putback_buffer buffer("7.x");
    std::istream in(&buffer);
    value v;
    in >> v;
    // The 7 is stored even so; bad() reports that a character was lost from the input, not that
    // the number was wrong.
    EXPECT_EQ(v, 7_if);
    EXPECT_TRUE(in.bad());

    // Here a digit follows the point, so nothing has to be put back and the same kind of buffer
    // reads without trouble. The blank ends the number before the end of input, which keeps good()
    // true.
    no_putback_buffer whole("12.34 5");
    std::istream in_whole(&whole);
    in_whole >> v;
    EXPECT_TRUE(in_whole.good());
    EXPECT_EQ(v, 12.34_if);
    in_whole >> v;
    EXPECT_EQ(v, 5_if);
}

// Runs of digits far longer than the text the extractor keeps: leading
// zeros, digits past the hundredths (zeros, and digits that are not zero in
// every position of the run), and whole numbers far out of range. Each row
// is read from a string stream and from a buffer that hands out one
// character at a time; a store past the kept text traps under the library's
// assertions.
TEST(ValueStreams, ReadRunsOfDigitsLongerThanAnyBuffer) {
    const std::string zeros(200, '0');
    const std::string nines(200, '9');
    struct Case {
        std::string input;
        std::string rest;
        bool fails;
        value expected;  // when it does not fail
    };
    // Zeros past the hundredths are dropped, but one other digit among them must still make the
    // read fail, even 200 places on or with zeros after it. Whatever the verdict, the whole run is
    // consumed, so the rest begins at the first character that is not part of the number.
    const Case cases[] = {
        {"1.23" + zeros, "", false, 1.23_if},
        {"1.23" + zeros + " x", " x", false, 1.23_if},
        {zeros + "7.5" + zeros + ";", ";", false, 7.50_if},
        {zeros + "16777215.99" + zeros, "", false, 16777215.99_if},
        {"1.23" + nines, "", true, {}},
        {"1.23" + nines + " x", " x", true, {}},
        {"0.00" + zeros + "1", "", true, {}},
        {"0.00" + zeros + "1" + zeros + "5" + nines + "x", "x", true, {}},
        {"1.2" + std::string(100, '1') + std::string(100, '0'), "", true, {}},
        {"1.23" + std::string(13, '5'), "", true, {}},
        {"1" + zeros, "", true, {}},
        {nines + ".99" + nines + " 2", " 2", true, {}},
        {zeros + "1" + zeros + ".5", "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in(c.input);
        no_putback_buffer one_at_a_time(c.input);
        std::istream in_one(&one_at_a_time);
        // Both pointers need one type for the braced list to be deduced, hence the cast of the
        // string stream's address.
        for (std::istream* stream : {static_cast<std::istream*>(&in), &in_one}) {
            value v = 42.42_if;
            *stream >> v;
            EXPECT_EQ(stream->fail(), c.fails);
            EXPECT_FALSE(stream->bad());
            // A failing row must leave 42.42 in place; its expected member is just a default and
            // is not looked at.
            EXPECT_EQ(v.word(), (c.fails ? 42.42_if : c.expected).word());
            // Reaching the end of input is what stops a number with nothing after it, so eof is
            // set exactly in the rows with an empty rest. It is checked before rest_of clears it.
            EXPECT_EQ(stream->eof(), c.rest.empty());
            EXPECT_EQ(rest_of(*stream), c.rest);
        }
    }
}

}  // namespace
