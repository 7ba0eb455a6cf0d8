// SPDX-License-Identifier: BSL-1.0
// intfloat::rate: read from text and from literals exactly, written back as
// its shortest exact text, and applied to the three amount types with one
// rounding, against products computed exactly by Python's fractions module.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "detection.h"
#include "fields.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "rate_rows.h"
#include "rounding.h"

namespace {

using intfloat::rate;
using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using namespace intfloat::literals;

// A rate is a factor and nothing more: no arithmetic but the exact ratios
// that a product of rates and a rate by an integer make, no conversion from
// a number, each form shown true where it is meant to compile.
template <typename A, typename = void>
struct can_scale_by_rate : std::false_type {};
// Chosen only when the call to scale compiles for A; otherwise substitution fails without an error
// and the primary template's false stands. No using-declaration names scale, so argument-dependent
// lookup finds it through rate and rounding. That holds for A = int too, so a false there means
// that no overload takes an int.
template <typename A>
struct can_scale_by_rate<
    A, std::void_t<decltype(scale(std::declval<A>(), std::declval<rate>(), rounding::up))>>
    : std::true_type {};

// Together with the size check below, a rate can be copied as plain bytes and takes no more room
// than the one long long it is compared with.
static_assert(std::is_trivially_copyable_v<rate> && std::is_standard_layout_v<rate>);
static_assert(sizeof(rate) == sizeof(long long));
// These two must be true: a detector that always said false would let every negated check below
// pass without testing anything.
static_assert(can_add<value, value>::value);
static_assert(can_multiply<value, int>::value);
static_assert(!can_add<rate, rate>::value);
static_assert(!can_add<rate, int>::value);
static_assert(!can_add<value, rate>::value);
static_assert(std::is_same_v<decltype(1.5_rate * 1.5_rate), intfloat::ratio>);
static_assert(!can_multiply<rate, int>::value);
static_assert(!can_multiply<value, rate>::value);
// is_constructible also sees explicit constructors, so not even a spelled-out rate(0.5) compiles.
// is_convertible, on the next line, sees implicit conversions only.
static_assert(!std::is_constructible_v<rate, double> && !std::is_constructible_v<rate, int>);
static_assert(!std::is_convertible_v<rate, long long> && !std::is_convertible_v<value, rate>);
static_assert(can_scale_by_rate<value>::value);
static_assert(can_scale_by_rate<signed_value>::value);
static_assert(can_scale_by_rate<total>::value);
static_assert(!can_scale_by_rate<int>::value);

// The literal is read at compile time, exactly.
static_assert((0.375_rate).billionths() == 375000000);
static_assert((1.799_rate).billionths() == 1799000000);
static_assert((1.0842_rate).billionths() == 1084200000);
static_assert((19_rate).billionths() == 19000000000);
static_assert((0.0825_rate).billionths() == 82500000);
static_assert((0.000000001_rate).billionths() == 1);
// Thirteen decimals are accepted here because those past the ninth are all zeros and change
// nothing.
static_assert((0.5000000000000_rate).billionths() == 500000000);
// The largest rate: 2147483647 * 10^9 + 999999999 billionths.
static_assert((2147483647.999999999_rate).billionths() == 2147483647999999999);
static_assert(0.50_rate == 0.5_rate && 0.5_rate < 0.500000001_rate);
// 1590 hundredths * 0.375 = 596.25, and the nearest count is 596, so 5.96. The negative product
// below is -596.25, which floor takes down to -597, so -5.97.
static_assert(scale(15.90_if, 0.375_rate, rounding::half_even) == 5.96_if);
static_assert(scale(-15.90_sif, 0.375_rate, rounding::floor) == -5.97_sif);

// One text and what from_chars must report for it. For result_out_of_range, matched still counts
// the whole number, as the end of the match is reported even though no rate is stored.
struct ReadCase {
    const char* text;
    std::size_t matched;  // where the match ends, or 0 for invalid_argument
    std::errc ec;
    long long billionths;  // when ec is success
};

// Leading zeros do not count against the whole part's range, however many there are, and trailing
// zeros do not count against the nine decimals. A '.' belongs to the match only when a digit
// follows it, so "7." matches one character.
const ReadCase read_cases[] = {
    {"0.375", 5, std::errc{}, 375000000},
    {"1.799", 5, std::errc{}, 1799000000},
    {"1.0842", 6, std::errc{}, 1084200000},
    {"19", 2, std::errc{}, 19000000000},
    {"0.0825", 6, std::errc{}, 82500000},
    {"0", 1, std::errc{}, 0},
    {"007.5", 5, std::errc{}, 7500000000},
    {"0.123456789", 11, std::errc{}, 123456789},
    {"0.1234567890000", 15, std::errc{}, 123456789},
    {"2147483647.999999999", 20, std::errc{}, 2147483647999999999},
    {"00000000000000000002147483647", 29, std::errc{}, 2147483647000000000},
    // The match stops where the grammar does; what follows is not read.
    {"1.5x", 3, std::errc{}, 1500000000},
    {"7.", 1, std::errc{}, 7000000000},
    {"7.x", 1, std::errc{}, 7000000000},
    {"12 34", 2, std::errc{}, 12000000000},
    {"1.2.3", 3, std::errc{}, 1200000000},
    {"3e2", 1, std::errc{}, 3000000000},
    {"0x10", 1, std::errc{}, 0},
    {"1,5", 1, std::errc{}, 1000000000},
    // No digit where the text starts.
    {"", 0, std::errc::invalid_argument, 0},
    {"x", 0, std::errc::invalid_argument, 0},
    {".5", 0, std::errc::invalid_argument, 0},
    {"-1", 0, std::errc::invalid_argument, 0},
    {"+1", 0, std::errc::invalid_argument, 0},
    {" 1", 0, std::errc::invalid_argument, 0},
    // Past the whole part's range or past the ninth decimal.
    {"2147483648", 10, std::errc::result_out_of_range, 0},
    {"99999999999999999999999", 23, std::errc::result_out_of_range, 0},
    {"0.0000000001", 12, std::errc::result_out_of_range, 0},
    {"1.9999999999", 12, std::errc::result_out_of_range, 0},
    {"2147483648.5", 12, std::errc::result_out_of_range, 0},
};

// Checks the three results of each read together: the error code, the end of the match and the
// rate left in r.
TEST(RateText, FromCharsReadsExactlyOrNothing) {
    for (const ReadCase& c : read_cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const char* const first = c.text;
        const char* const last = first + std::strlen(first);
        // Starts at 42, a rate that no row expects, so that both a missing store on success and a
        // stray store on failure show.
        rate r = 42_rate;
        const std::from_chars_result read = from_chars(first, last, r);
        EXPECT_EQ(read.ec, c.ec);
        EXPECT_EQ(read.ptr - first, static_cast<std::ptrdiff_t>(c.matched));
        // On either error the earlier 42 must still be there; from_chars may write r only when it
        // succeeds.
        EXPECT_EQ(r.billionths(), c.ec == std::errc{} ? c.billionths : (42_rate).billionths());
    }
}

// The digits after the range would change the result if they were read: the full text has eleven
// decimals, the last of them a 9, which is past what a rate holds.
TEST(RateText, FromCharsNeverReadsPastTheRange) {
    // The range ends inside a longer text: "1.5" of "1.50000000009".
    const char text[] = "1.50000000009";
    rate r;
    const std::from_chars_result read = from_chars(text, text + 3, r);
    EXPECT_EQ(read.ec, std::errc{});
    EXPECT_EQ(read.ptr, text + 3);
    EXPECT_EQ(r, 1.5_rate);
    // "7." with the range ending at the point: 7, stopping before it.
    const std::from_chars_result seven = from_chars(text, text + 2, r);
    // This range holds "1.", a point with no digit before the range ends. The match is the "1"
    // alone, so the pointer stops at the point, and r changes from 1.5 to 1.
    EXPECT_EQ(seven.ptr, text + 1);
    EXPECT_EQ(r, 1_rate);
}

struct WriteCase {
    rate r;
    const char* text;
};

// A rate keeps no record of how it was spelled, so 0.3750 and 0.375 give one text. Zeros are
// dropped only at the end of the decimals: 10 keeps its zero, and 100.05 and 0.000000001 keep
// theirs after the point.
const WriteCase write_cases[] = {
    {0_rate, "0"},
    {1_rate, "1"},
    {19_rate, "19"},
    {10_rate, "10"},
    {0.375_rate, "0.375"},
    {0.3750_rate, "0.375"},
    {1.799_rate, "1.799"},
    {1.0842_rate, "1.0842"},
    {0.0825_rate, "0.0825"},
    {0.5_rate, "0.5"},
    {100.05_rate, "100.05"},
    {0.000000001_rate, "0.000000001"},
    {0.100000001_rate, "0.100000001"},
    {0.999999999_rate, "0.999999999"},
    {2147483647_rate, "2147483647"},
    {2147483647.999999999_rate, "2147483647.999999999"},
};

// Writes each rate three times: with room to spare, with exactly enough room and with one
// character too few. Then it reads the text back.
TEST(RateText, ToCharsWritesTheShortestExactText) {
    for (const WriteCase& c : write_cases) {
        SCOPED_TRACE(c.text);
        const std::size_t length = std::strlen(c.text);
        // Four characters more than the longest text, so that buffer.at(length) below is inside
        // the array for every row.
        std::array<char, intfloat::rate_max_chars + 4> buffer{};
        buffer.fill('#');
        const std::to_chars_result wrote =
            to_chars(buffer.data(), buffer.data() + buffer.size(), c.r);
        EXPECT_EQ(wrote.ec, std::errc{});
        EXPECT_EQ(std::string(buffer.data(), wrote.ptr), c.text);
        // The '#' right after the text is untouched, so to_chars writes no terminating null and
        // nothing past its result.
        EXPECT_EQ(buffer.at(length), '#');
        EXPECT_EQ(to_string(c.r), c.text);
        // Exactly long enough fits; one short writes nothing.
        const std::to_chars_result fits = to_chars(buffer.data(), buffer.data() + length, c.r);
        EXPECT_EQ(fits.ec, std::errc{});
        EXPECT_EQ(fits.ptr, buffer.data() + length);
        // The writes above left the text in the buffer, so it is filled again; otherwise the check
        // of the first character below could not tell a refused write from an old one.
        buffer.fill('#');
        // For a text of one character, such as "0", this is 0 and the range is empty, which must
        // be refused in the same way.
        const auto short_by_one = static_cast<std::ptrdiff_t>(length) - 1;
        const std::to_chars_result refused =
            to_chars(buffer.data(), buffer.data() + short_by_one, c.r);
        EXPECT_EQ(refused.ec, std::errc::value_too_large);
        // On failure the pointer is the end of the range given, as std::to_chars has it, and not
        // the place where the text stopped fitting.
        EXPECT_EQ(refused.ptr, buffer.data() + short_by_one);
        EXPECT_EQ(buffer.at(0), '#');
        // And the text reads back as the same rate.
        rate back;
        const std::from_chars_result read = from_chars(c.text, c.text + length, back);
        EXPECT_EQ(read.ec, std::errc{});
        EXPECT_EQ(back, c.r);
    }
}

// Turns the text of a table row into a rate. The text must be read to its terminating null, so a
// row with a typing error such as "1.5x" fails here instead of being used as 1.5. The checks are
// not fatal: the caller goes on with whatever r holds.
rate rate_of(const char* text) {
    rate r;
    const std::from_chars_result read = from_chars(text, text + std::strlen(text), r);
    EXPECT_EQ(read.ec, std::errc{}) << text;
    EXPECT_EQ(*read.ptr, '\0') << text;
    return r;
}

std::string row_name(long long amount, const char* r, rounding mode) {
    return std::to_string(amount) + " hundredths * " + r + " by " + test::mode_name(mode);
}

// A value of that many hundredths; above 16777215.99 it takes a stored
// fraction above 99.
value value_of(long long hundredths) {
    // The integer part stops at 16777215 and the fraction takes the rest. 1590 splits into 15 and
    // 90; 1677721755 splits into 16777215 and 255.
    const long long integer = hundredths / 100 < 16777215 ? hundredths / 100 : 16777215;
    return value::from_word(
        test::make_value(static_cast<int>(integer), static_cast<int>(hundredths - integer * 100)));
}

// For each row and mode, compares scale with the expected count, and then ckd_scale with both the
// expected flag and the result of scale.
TEST(RateScale, ValueAgainstExactProducts) {
    for (const test::RateRow& row : test::value_rate_rows) {
        const value v = value_of(row.amount);
        // Fatal, because the products in the row mean nothing if value_of did not build the row's
        // amount.
        ASSERT_EQ(v.hundredths(), row.amount);
        const rate r = rate_of(row.rate);
        // The index picks both the mode and the expected count, so the columns of the row tables
        // must keep the order of test::all_modes.
        for (std::size_t i = 0; i < test::all_modes.size(); ++i) {
            const rounding mode = test::all_modes.at(i);
            SCOPED_TRACE(row_name(row.amount, row.rate, mode));
            const long long want = row.rounded.at(i);
            EXPECT_EQ(test::fields_of(scale(v, r, mode).word()),
                      test::fields_of(test::canonical_word(want)));
            // An amount unrelated to the row, so that a ckd_scale which returns its flag without
            // storing a result is noticed below.
            value checked = 12.34_if;
            // The flag is true when the exact rounded count is not one that a value can hold. The
            // result is stored either way, and must be the word that scale gives.
            EXPECT_EQ(ckd_scale(checked, v, r, mode), !test::is_value_count(want));
            EXPECT_EQ(checked.word(), scale(v, r, mode).word());
        }
    }
}

TEST(RateScale, SignedValueAgainstExactProducts) {
    for (const test::RateRow& row : test::signed_rate_rows) {
        const signed_value v = signed_value::from_hundredths(row.amount);
        ASSERT_EQ(v.hundredths(), row.amount);
        const rate r = rate_of(row.rate);
        for (std::size_t i = 0; i < test::all_modes.size(); ++i) {
            const rounding mode = test::all_modes.at(i);
            SCOPED_TRACE(row_name(row.amount, row.rate, mode));
            const long long want = row.rounded.at(i);
            // A signed_value runs from -8388608.00 to 8388607.99, hence the closed lower end and
            // the open upper one.
            const bool in_range = want >= -838860800 && want < 838860800;
            // The word is compared for counts out of range as well, so what scale does there is
            // fixed by this test. Reading the amount back is checked only in range, where
            // hundredths() can equal the exact count.
            EXPECT_EQ(test::fields_of(scale(v, r, mode).word()),
                      test::fields_of(test::canonical_word(want)));
            if (in_range) {
                EXPECT_EQ(scale(v, r, mode).hundredths(), want);
            }
            signed_value checked = 12.34_sif;
            EXPECT_EQ(ckd_scale(checked, v, r, mode), !in_range);
            EXPECT_EQ(checked.word(), scale(v, r, mode).word());
        }
    }
}

// Here each row has one exact flag shared by all its modes; rows whose flag changes with the mode
// are in the edge table below.
TEST(RateScale, TotalAgainstExactProducts) {
    for (const test::TotalRateRow& row : test::total_rate_rows) {
        const total t = total::from_hundredths(row.amount);
        const rate r = rate_of(row.rate);
        for (std::size_t i = 0; i < test::all_modes.size(); ++i) {
            const rounding mode = test::all_modes.at(i);
            SCOPED_TRACE(row_name(row.amount, row.rate, mode));
            // Checked for inexact rows too, so the amount that remains after an overflow is part
            // of what must hold.
            EXPECT_EQ(scale(t, r, mode).hundredths(), row.rounded.at(i));
            total checked = total::from_hundredths(1234);
            EXPECT_EQ(ckd_scale(checked, t, r, mode), !row.exact);
            EXPECT_EQ(checked, scale(t, r, mode));
        }
    }
}

// Near 2^64 hundredths, where the product modulo 2^64 looks like an amount
// in range and only the flag says it is not, and within a hundredth of
// either end of long long, where the flag depends on the mode.
TEST(RateScale, TotalFlagsEachWrapThatLeavesAnAmountInRange) {
    for (const test::TotalRateEdgeRow& row : test::total_rate_edge_rows) {
        const total t = total::from_hundredths(row.amount);
        const rate r = rate_of(row.rate);
        for (std::size_t i = 0; i < test::all_modes.size(); ++i) {
            const rounding mode = test::all_modes.at(i);
            SCOPED_TRACE(row_name(row.amount, row.rate, mode));
            EXPECT_EQ(scale(t, r, mode).hundredths(), row.rounded.at(i));
            total checked = total::from_hundredths(1234);
            // One flag for each mode: a product just beyond the largest long long still fits when
            // it is rounded down, but not when it is rounded up.
            EXPECT_EQ(ckd_scale(checked, t, r, mode), !row.exact.at(i));
            EXPECT_EQ(checked, scale(t, r, mode));
        }
    }
}

// The rows hold both sides of each edge the checked forms judge.
TEST(RateScale, RowsReachEveryEdge) {
    // Counts each rounded result of each row as in or out of range by the given predicate. The
    // predicate gets the row as well, since for totals the answer is in the row's flag and not in
    // the count.
    const auto count_rows = [](const auto& rows, auto is_out) {
        std::pair<int, int> in_and_out{0, 0};
        for (const auto& row : rows) {
            for (long long rounded : row.rounded) {
                (is_out(row, rounded) ? in_and_out.second : in_and_out.first) += 1;
            }
        }
        return in_and_out;
    };
    const auto value_rows = count_rows(
        test::value_rate_rows, [](const auto&, long long n) { return !test::is_value_count(n); });
    const auto signed_rows = count_rows(test::signed_rate_rows, [](const auto&, long long n) {
        return n < -838860800 || n >= 838860800;
    });
    const auto total_rows =
        count_rows(test::total_rate_rows, [](const auto& row, long long) { return !row.exact; });
    // Guards the tests above: a table with no result on one side would leave the flag tested for
    // one answer only.
    for (const auto& [in, out] : {value_rows, signed_rows, total_rows}) {
        EXPECT_GT(in, 0);
        EXPECT_GT(out, 0);
    }
}

#ifdef __SIZEOF_INT128__
// An independent reference where a 128-bit integer holds every product: the
// amount times the billionths, divided by 10^9 and rounded by mode.
__extension__ using wide = __int128;

wide rounded_product(wide amount, long long billionths, rounding mode) {
    const wide unit = 1000000000;
    // Cannot overflow for the amounts drawn below: they are under 2^63 in size and the billionths
    // under 2^61, so the product is under 2^124.
    const wide product = amount * billionths;
    const wide toward_zero = product / unit;
    const wide rest = product % unit;
    // An exact product must leave before the switch, or up, floor and ceiling could move it by a
    // whole hundredth.
    if (rest == 0) {
        return toward_zero;
    }
    const bool negative = product < 0;
    // Integer division drops the fraction towards zero, so the other neighbour is one further from
    // zero on the product's own side.
    const wide away = negative ? toward_zero - 1 : toward_zero + 1;
    // Doubling the rest and comparing it with the unit finds the half without a fraction. For 1590
    // * 375000000 the quotient is 596 and the rest 250000000; twice that is below 10^9, so the
    // half modes give 596.
    const wide twice = 2 * (negative ? -rest : rest);
    switch (mode) {
        // up means away from zero and not towards plus infinity: -596.25 gives -597 by up and by
        // floor, but -596 by ceiling and by down.
        case rounding::up:
            return away;
        case rounding::floor:
            return negative ? away : toward_zero;
        case rounding::ceiling:
            return negative ? toward_zero : away;
        case rounding::half_up:
            return twice >= unit ? away : toward_zero;
        case rounding::half_down:
            return twice > unit ? away : toward_zero;
        case rounding::half_even:
            // Only an exact tie looks at evenness: 2.5 gives 2 and 3.5 gives 4. For -3.5 the
            // remainder of -3 by 2 is -1, which is not 0, so it gives -4.
            if (twice != unit) {
                return twice > unit ? away : toward_zero;
            }
            return toward_zero % 2 == 0 ? toward_zero : away;
        case rounding::down:
            break;
    }
    return toward_zero;
}

// Random amounts and rates of every size, against the reference: the rows
// above hold the edges, these the breadth.
TEST(RateScale, RandomProductsAgainstA128BitReference) {
    // The seed is fixed, so the engine yields the same numbers on each run and a failure can be
    // repeated.
    std::mt19937_64 random(20261224);
    // Adding 10^9 and dropping the leading 1 keeps the zeros after the point: 5 billionths become
    // 1000000005, then "000000005", and the text is "0.000000005".
    const auto rate_of_billionths = [](long long billionths) {
        const std::string text = std::to_string(billionths / 1000000000) + "." +
                                 std::to_string(1000000000 + billionths % 1000000000).substr(1);
        return rate_of(text.c_str());
    };
    // Rates of each size, from a billionth to the largest.
    const auto random_billionths = [&random] {
        // Picks a size first, so that small rates are as likely as large ones. The shift is from 3
        // to 63 and leaves between 61 bits and 1; 61 bits can exceed the largest rate, hence the
        // cap below.
        const auto bits = static_cast<int>(random() % 61);
        const auto billionths = static_cast<long long>(random() >> (63 - bits));
        return billionths > 2147483647999999999 ? 2147483647999999999 : billionths;
    };
    int faults = 0;
    for (int i = 0; i < 20000; ++i) {
        const long long billionths = random_billionths();
        const rate r = rate_of_billionths(billionths);
        faults += static_cast<int>(r.billionths() != billionths);
        // Covers every count that value_of is meant for, 0 to 1677721755. The next line covers the
        // whole range of a signed_value.
        const auto h = static_cast<long long>(random() % 1677721756);
        const auto amount = static_cast<long long>(random() % 1677721600) - 838860800;
        // The shift of 1 to 63 bits gives sums of every size and keeps them below 2^63, so
        // applying the sign cannot overflow.
        const auto sum = static_cast<long long>(random() >> static_cast<int>(1 + random() % 63)) *
                         (random() % 2 == 0 ? 1 : -1);
        for (const rounding mode : test::all_modes) {
            // Under 2^31 hundredths times a rate under 2^31 stays under 2^62, so the cast to long
            // long below loses nothing, and the same goes for the signed amounts.
            const wide of_value = rounded_product(h, billionths, mode);
            const value v = value_of(h);
            faults += static_cast<int>(scale(v, r, mode).word() !=
                                       test::canonical_word(static_cast<long long>(of_value)));

            const wide of_signed = rounded_product(amount, billionths, mode);
            const signed_value sv = signed_value::from_hundredths(amount);
            faults += static_cast<int>(scale(sv, r, mode).word() !=
                                       test::canonical_word(static_cast<long long>(of_signed)));

            const wide of_total = rounded_product(sum, billionths, mode);
            const total t = total::from_hundredths(sum);
            total checked;
            const bool inexact = ckd_scale(checked, t, r, mode);
            const bool fits = of_total >= LLONG_MIN && of_total <= LLONG_MAX;
            // The low 64 bits, read as a long long, as the total keeps them.
            const auto low = static_cast<std::uint64_t>(of_total);
            // Two conditions count: the stored low 64 bits differ from the reference, or the flag
            // equals fits when it must be its opposite. The comparison is unsigned because
            // converting to an unsigned type is defined modulo 2^64 for any product.
            faults += static_cast<int>(static_cast<std::uint64_t>(checked.hundredths()) != low ||
                                       inexact == fits);
        }
    }
    // One check for the whole run: a failure tells how many comparisons went wrong, but not which.
    EXPECT_EQ(faults, 0);
}
#endif

}  // namespace
