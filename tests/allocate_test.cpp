// SPDX-License-Identifier: BSL-1.0
// allocate: the rows that users split by hand, the table of exact shares
// computed with Python's fractions (allocation_rows.h) by both forms, every
// weight type, the weights refused, the iterators taken, and what must not
// compile.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "allocation_rows.h"
#include "intfloat/allocate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

namespace {

using intfloat::allocation;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using namespace intfloat::literals;

// Stands in every part before a call, so that a part not written shows.
constexpr long long unwritten = 7777;

// What a call gives: its return and the parts in hundredths.
struct Outcome {
    bool refused;
    std::vector<long long> parts;
    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend void PrintTo(const Outcome& o, std::ostream* out) {
        *out << (o.refused ? "refused" : "split") << " {";
        for (const long long p : o.parts) {
            *out << ' ' << p;
        }
        *out << " }";
    }
};

template <typename T>
std::vector<T> unwritten_parts(std::size_t count) {
    return std::vector<T>(count, T::from_hundredths(unwritten));
}

template <typename T>
Outcome outcome_of(bool refused, const std::vector<T>& parts) {
    Outcome o{refused, {}};
    for (const T& p : parts) {
        o.parts.push_back(p.hundredths());
    }
    return o;
}

// The amount's parts by the iterator form, the weights from [first, last).
template <typename T, typename It>
Outcome by_iterators(long long amount, It first, It last, allocation method) {
    auto parts = unwritten_parts<T>(static_cast<std::size_t>(std::distance(first, last)));
    const bool refused = allocate(T::from_hundredths(amount), first, last, parts.begin(), method);
    return outcome_of(refused, parts);
}

// The same by the std::span form.
template <typename T, typename Weight>
Outcome by_span(long long amount, std::span<const Weight> weights, allocation method) {
    auto parts = unwritten_parts<T>(weights.size());
    const bool refused = allocate(T::from_hundredths(amount), weights, parts, method);
    return outcome_of(refused, parts);
}

template <typename Weight>
Outcome expected_of(const test::AllocationRow<Weight>& row) {
    Outcome o{row.refused, std::vector<long long>(row.count, 0)};
    if (!row.refused) {
        o.parts.assign(row.parts.begin(),
                       row.parts.begin() + static_cast<std::ptrdiff_t>(row.count));
    }
    return o;
}

constexpr allocation method_of(bool in_order) {
    return in_order ? allocation::in_order : allocation::largest_remainder;
}

// The rows of the issue that brought allocate, in every type that holds the
// amount: split by hand before, they lost or invented hundredths.
TEST(Allocate, SplitsAsUsersDoByHand) {
    struct Case {
        const char* what;
        long long amount;
        std::vector<long long> weights;
        allocation method;
        std::vector<long long> parts;
    };
    const auto by_remainder = allocation::largest_remainder;
    const auto in_order = allocation::in_order;
    // clang-format off
    const std::vector<Case> cases = {
        {"100.00 by 50/30/20", 10000, {50, 30, 20}, by_remainder, {5000, 3000, 2000}},
        {"100.00 by 50/30/20 in order", 10000, {50, 30, 20}, in_order, {5000, 3000, 2000}},
        {"100.01 by 50/30/20", 10001, {50, 30, 20}, by_remainder, {5001, 3000, 2000}},
        {"100.01 by 50/30/20 in order", 10001, {50, 30, 20}, in_order, {5001, 3000, 2000}},
        {"1234.57 by 1:2:4", 123457, {1, 2, 4}, by_remainder, {17637, 35273, 70547}},
        {"1234.57 by 1:2:4 in order", 123457, {1, 2, 4}, in_order, {17637, 35274, 70546}},
        {"0.05 by 50/30/20, a tie to the earlier part", 5, {50, 30, 20}, by_remainder, {3, 1, 1}},
        {"-100.00 by 1:1:1", -10000, {1, 1, 1}, by_remainder, {-3334, -3333, -3333}},
        {"-100.00 by 1:1:1 in order", -10000, {1, 1, 1}, in_order, {-3334, -3333, -3333}},
        {"0.03 by 0:1:0:1 in order, nothing to the zeros", 3, {0, 1, 0, 1}, in_order, {0, 2, 0, 1}},
        {"a method outside the enumeration is largest remainder",
         123457, {1, 2, 4}, static_cast<allocation>(7), {17637, 35273, 70547}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome expected{false, c.parts};
        const auto first = c.weights.begin();
        const auto last = c.weights.end();
        if (c.amount >= 0) {
            EXPECT_EQ(by_iterators<value>(c.amount, first, last, c.method), expected);
        }
        EXPECT_EQ(by_iterators<signed_value>(c.amount, first, last, c.method), expected);
        EXPECT_EQ(by_iterators<total>(c.amount, first, last, c.method), expected);
    }
}

template <typename Weight, std::size_t Count>
void check_rows(const test::AllocationRow<Weight> (&rows)[Count]) {
    for (std::size_t i = 0; i < Count; ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE("row " + std::to_string(i));
        const Outcome expected = expected_of(row);
        const std::span<const Weight> weights(row.weights.data(), row.count);
        const allocation method = method_of(row.in_order);
        switch (row.kind) {
            case test::Kind::value:
                EXPECT_EQ(by_iterators<value>(row.amount, weights.begin(), weights.end(), method),
                          expected);
                EXPECT_EQ(by_span<value>(row.amount, weights, method), expected);
                break;
            case test::Kind::signed_value:
                EXPECT_EQ(
                    by_iterators<signed_value>(row.amount, weights.begin(), weights.end(), method),
                    expected);
                EXPECT_EQ(by_span<signed_value>(row.amount, weights, method), expected);
                break;
            case test::Kind::total:
                EXPECT_EQ(by_iterators<total>(row.amount, weights.begin(), weights.end(), method),
                          expected);
                EXPECT_EQ(by_span<total>(row.amount, weights, method), expected);
                break;
        }
    }
}

// Random and chosen amounts of each type, LLONG_MIN and LLONG_MAX totals
// among them, against the exact shares: weights up to LLONG_MAX, negative
// ones, and unsigned weights up to 2^64 - 1 whose sum may overflow.
TEST(Allocate, MatchesTheExactSharesOfFractions) {
    check_rows(test::signed_weight_rows);
    check_rows(test::unsigned_weight_rows);
}

// The parts of 1234.57 by 1:2:4 and of 0.05 by 50/30/20, both methods, by
// weights of one type: the same as by long long weights.
template <typename Weight>
void check_weight_type(std::array<Weight, 3> weights, std::array<long long, 3> as_counts) {
    for (const long long amount : {123457LL, 5LL, 1677721599LL}) {
        for (const allocation method : {allocation::largest_remainder, allocation::in_order}) {
            EXPECT_EQ(by_iterators<value>(amount, weights.begin(), weights.end(), method),
                      by_iterators<value>(amount, as_counts.begin(), as_counts.end(), method));
        }
    }
}

template <typename Weight>
void check_integer_weights() {
    SCOPED_TRACE(testing::internal::GetTypeName<Weight>());
    check_weight_type<Weight>({1, 2, 4}, {1, 2, 4});
    check_weight_type<Weight>({50, 30, 20}, {50, 30, 20});
    check_weight_type<Weight>({0, 127, 0}, {0, 127, 0});
    if constexpr (std::is_signed_v<Weight>) {
        const std::array<Weight, 2> negative = {1, -1};
        EXPECT_EQ(by_iterators<value>(100, negative.begin(), negative.end(),
                                      allocation::largest_remainder),
                  (Outcome{true, {0, 0}}));
    }
}

TEST(Allocate, TakesWeightsOfEveryIntegerTypeAndValues) {
    check_integer_weights<signed char>();
    check_integer_weights<unsigned char>();
    check_integer_weights<short>();
    check_integer_weights<unsigned short>();
    check_integer_weights<int>();
    check_integer_weights<unsigned>();
    check_integer_weights<long>();
    check_integer_weights<unsigned long>();
    check_integer_weights<long long>();
    check_integer_weights<unsigned long long>();
    check_integer_weights<std::int8_t>();
    check_integer_weights<std::uint64_t>();
    // A value weighs its canonical count of hundredths: percentages, and
    // integer 1 with fraction 255, which is 3.55.
    check_weight_type<value>({33.33_if, 33.33_if, 33.34_if}, {3333, 3333, 3334});
    check_weight_type<value>({value::from_word((1 << 8) | 255), 0.01_if, 3.55_if}, {355, 1, 355});
    check_weight_type<value>({0_if, 0.01_if, 16777215.99_if}, {0, 1, 1677721599});
    // Integer 16777215 with fraction 255 counts 1677721755, canonically 1.55.
    check_weight_type<value>({value::from_word(-1), 1.55_if, 1_if}, {155, 155, 100});
}

// A value splits its canonical count: integer 16777215 with fraction 255
// is 1.55. A signed_value of -8388608.00 and totals at the ends of long long
// split whole to one weight.
TEST(Allocate, SplitsTheAmountThatTheTypeMeans) {
    const std::array<int, 2> halves = {1, 1};
    std::array<value, 2> parts{};
    EXPECT_FALSE(allocate(value::from_word(static_cast<int>(0xFFFFFFFFU)), halves.begin(),
                          halves.end(), parts.begin()));
    EXPECT_EQ(parts[0], 0.78_if);
    EXPECT_EQ(parts[1], 0.77_if);

    const std::array<int, 3> one = {0, 5, 0};
    const auto whole = [&one](auto amount) {
        std::array<decltype(amount), 3> split{};
        EXPECT_FALSE(allocate(amount, one.begin(), one.end(), split.begin()));
        EXPECT_EQ(split[0].hundredths(), 0);
        EXPECT_EQ(split[2].hundredths(), 0);
        return split[1].hundredths();
    };
    EXPECT_EQ(whole(signed_value::from_hundredths(-838860800)), -838860800);
    EXPECT_EQ(whole(total::from_hundredths(LLONG_MIN)), LLONG_MIN);
    EXPECT_EQ(whole(total::from_hundredths(LLONG_MAX)), LLONG_MAX);
}

// The weights are read more than once from a forward iterator that is no
// pointer, the parts written through an output iterator that only writes;
// no weights at all write nothing.
TEST(Allocate, ReadsForwardIteratorsAndWritesOutputIterators) {
    const std::forward_list<unsigned> weights = {1, 2, 4};
    std::vector<total> parts;
    EXPECT_FALSE(allocate(total::from_hundredths(123457), weights.begin(), weights.end(),
                          std::back_inserter(parts)));
    EXPECT_EQ(outcome_of(false, parts), (Outcome{false, {17637, 35273, 70547}}));

    const std::forward_list<unsigned> none;
    parts.clear();
    EXPECT_TRUE(
        allocate(total::from_hundredths(100), none.begin(), none.end(), std::back_inserter(parts)));
    EXPECT_TRUE(parts.empty());
}

// When the parts are not as many as the weights, the span form writes 0.00
// to every part and says so.
TEST(Allocate, SpanOfPartsOfAnotherLengthIsRefused) {
    const std::array<int, 3> weights = {1, 2, 4};
    for (const std::size_t count : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) {
        SCOPED_TRACE(count);
        auto parts = unwritten_parts<value>(count);
        EXPECT_TRUE(allocate(1234.57_if, std::span(weights), parts));
        EXPECT_EQ(outcome_of(true, parts), (Outcome{true, std::vector<long long>(count, 0)}));
    }
    // Arrays and spans of a fixed length convert to the parts.
    std::array<signed_value, 3> parts{};
    EXPECT_FALSE(allocate(-100.00_sif, std::span(weights), parts, allocation::in_order));
    EXPECT_EQ(parts[1], -28.57_sif);
}

// In constant expressions, in C++17 too (allocate_constant_test.cpp).
constexpr value third_part(allocation method) {
    const int weights[] = {1, 2, 4};
    value parts[3];
    // A refusal would be a failure of its own: it gives no part.
    return allocate(1234.57_if, weights, weights + 3, parts, method) ? value{} : parts[2];
}
static_assert(third_part(allocation::largest_remainder) == 705.47_if);
static_assert(third_part(allocation::in_order) == 705.46_if);

// What must not compile: a weight that is no integer or value, and weights
// that can be read only once. Each detector is shown true for a form meant
// to compile, so a broken detector cannot pass.
template <typename Weight, typename It = const Weight*, typename = void>
struct can_allocate : std::false_type {};
template <typename Weight, typename It>
struct can_allocate<Weight, It,
                    std::void_t<decltype(allocate(value{}, std::declval<It>(), std::declval<It>(),
                                                  std::declval<value*>()))>> : std::true_type {};

template <typename Weight, typename = void>
struct can_allocate_span : std::false_type {};
template <typename Weight>
struct can_allocate_span<
    Weight, std::void_t<decltype(allocate(total{}, std::declval<std::span<const Weight>>(),
                                          std::declval<std::vector<total>&>()))>> : std::true_type {
};

template <typename Weight>
constexpr bool refused_weight = !can_allocate<Weight>::value && !can_allocate_span<Weight>::value;

static_assert(can_allocate<int>::value);
static_assert(can_allocate_span<int>::value);
static_assert(can_allocate<value>::value);
static_assert(can_allocate_span<value>::value);
static_assert(can_allocate<std::uint64_t>::value);
static_assert(can_allocate<signed char>::value);
static_assert(refused_weight<float> && refused_weight<double> && refused_weight<long double>);
static_assert(refused_weight<bool>);
static_assert(refused_weight<char> && refused_weight<wchar_t> && refused_weight<char8_t> &&
              refused_weight<char16_t> && refused_weight<char32_t>);
// Of the amount types only a value weighs: the others may be below zero.
static_assert(refused_weight<signed_value> && refused_weight<total>);
#ifdef __SIZEOF_INT128__
__extension__ using wide_weight = __int128;
static_assert(refused_weight<wide_weight>);
#endif
static_assert(can_allocate<int, std::forward_list<int>::const_iterator>::value);
static_assert(!can_allocate<int, std::istream_iterator<int>>::value);

}  // namespace
