// SPDX-License-Identifier: BSL-1.0
// The programs money code is made of, written with signed amounts and
// totals, against figures worked out by hand: a cash register whose change
// can be below zero, a ledger that goes into overdraft, and statistics over
// columns whose sums are past what a value holds. The wrap checks' target
// runs them too, where they must report no wrap: the lines that show a
// value wrapping on purpose are left out of it.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

namespace {

using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using namespace intfloat::literals;

// What a register hands out: the change in the fewest notes and coins, or
// what is still owed.
struct Change {
    signed_value cash_due;
    signed_value rounding_difference;
    signed_value change;
    std::vector<std::pair<int, signed_value>> pieces;  // how many of which
};

Change ring_up(signed_value due, signed_value paid) {
    const signed_value pieces[] = {100_sif, 50_sif,   20_sif,   10_sif,   5_sif,   2_sif,
                                   1_sif,   0.50_sif, 0.20_sif, 0.10_sif, 0.05_sif};
    Change result;
    result.cash_due = quantize(due, 0.05_if, rounding::half_up);
    result.rounding_difference = result.cash_due - due;
    result.change = paid - result.cash_due;
    signed_value left = result.change;
    for (const signed_value piece : pieces) {
        int count = 0;
        for (; left >= piece; left -= piece) {
            ++count;
        }
        if (count != 0) {
            result.pieces.emplace_back(count, piece);
        }
    }
    return result;
}

TEST(MoneyPrograms, ARegisterGivesChangeOrSaysWhatIsOwed) {
    struct Case {
        signed_value due;
        signed_value paid;
        std::string cash_due;
        std::string rounding_difference;
        std::string change;
        std::vector<std::pair<int, signed_value>> pieces;
    };
    const Case cases[] = {
        // Short by 7.45: nothing is handed out.
        {17.47_sif, 10.00_sif, "17.45", "-0.02", "-7.45", {}},
        {17.45_sif, 10.00_sif, "17.45", "0.00", "-7.45", {}},
        {17.47_sif,
         50.00_sif,
         "17.45",
         "-0.02",
         "32.55",
         {{1, 20_sif}, {1, 10_sif}, {1, 2_sif}, {1, 0.50_sif}, {1, 0.05_sif}}},
        {3.99_sif * 3,
         20_sif,
         "11.95",
         "-0.02",
         "8.05",
         {{1, 5_sif}, {1, 2_sif}, {1, 1_sif}, {1, 0.05_sif}}},
        {0.98_sif, 5_sif, "1.00", "0.02", "4.00", {{2, 2_sif}}},
        {9.99_sif * 100, 1000_sif, "999.00", "0.00", "1.00", {{1, 1_sif}}},
        {123.43_sif,
         500_sif,
         "123.45",
         "0.02",
         "376.55",
         {{3, 100_sif},
          {1, 50_sif},
          {1, 20_sif},
          {1, 5_sif},
          {1, 1_sif},
          {1, 0.50_sif},
          {1, 0.05_sif}}},
        {20_sif, 20_sif, "20.00", "0.00", "0.00", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.due << " paid with " << c.paid);
        const Change got = ring_up(c.due, c.paid);
        EXPECT_EQ(to_string(got.cash_due), c.cash_due);
        EXPECT_EQ(to_string(got.rounding_difference), c.rounding_difference);
        EXPECT_EQ(to_string(got.change), c.change);
        EXPECT_EQ(got.pieces, c.pieces);
        EXPECT_EQ(got.change < signed_value{}, c.change.front() == '-');
    }
#if !INTFLOAT_WRAP_CHECKS
    // With values the same sale is 16777208.55 in change, never below 0.00
    // (and with the wrap checks on, it stops: wrap_check_test.cpp).
    const value change_as_value = 10.00_if - 17.45_if;
    EXPECT_EQ(to_string(change_as_value), "16777208.55");
    EXPECT_FALSE(change_as_value < value{});
#endif
}

TEST(MoneyPrograms, ALedgerRunsIntoOverdraftAndBack) {
    struct Entry {
        const char* text;
        signed_value amount;  // or, for interest, 0.00 and computed
        std::string balance;
    };
    const Entry entries[] = {
        {"opening balance", 20.00_sif, "20.00"},
        {"groceries", -32.50_sif, "-12.50"},
        {"refund", 4.99_sif, "-7.51"},
        {"rent", -650.00_sif, "-657.51"},
        // 1 % of -657.51 is -6.5751: toward minus infinity, -6.58.
        {"overdraft interest", signed_value{}, "-664.09"},
        {"salary", 1234.56_sif, "570.47"},
        {"card fee", -0.30_sif, "570.17"},
    };
    signed_value balance;
    total paid_in;
    total paid_out;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.text);
        const signed_value amount =
            e.amount == signed_value{} ? scale(balance, 1, 100, rounding::floor) : e.amount;
        balance += amount;
        if (amount < signed_value{}) {
            paid_out -= amount;
        } else {
            paid_in += amount;
        }
        EXPECT_EQ(to_string(balance), e.balance);
    }
    EXPECT_EQ(to_string(paid_in), "1259.55");
    EXPECT_EQ(to_string(paid_out), "689.38");
    EXPECT_EQ(paid_in - paid_out, total{} + balance);
#if !INTFLOAT_WRAP_CHECKS
    // The overdraft of 12.50 as a value.
    EXPECT_EQ(to_string(20.00_if - 32.50_if), "16777203.50");
#endif
}

TEST(MoneyPrograms, StatisticsOverColumnsPastTheRangeOfAValue) {
    struct Column {
        // The i-th amount is first + (i * step + 13) % spread hundredths.
        long long first;
        long long step;
        long long spread;
        int count;
        std::string sum;
        std::string mean;     // half_even
        std::string vat;      // 19 %, half_up
        std::string wrapped;  // the same sum as a value
    };
    const Column columns[] = {
        // 100,000 prices from 0.50 to 499.99.
        {50, 7919, 49950, 100000, "25023897.00", "250.24", "4754540.43", "8246681.00"},
        // 4096 amounts from 4096.13 to 4137.08: a mean above 4096.00 wraps.
        {409600, 1, 409600, 4096, "16861614.08", "4116.60", "3203706.68", "84398.08"},
        // One amount.
        {1999, 0, 1, 1, "19.99", "19.99", "3.80", "19.99"},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(c.sum);
        std::vector<value> amounts;
        for (long long i = 0; i < c.count; ++i) {
            amounts.push_back(value::from_hundredths(c.first + (i * c.step + 13) % c.spread));
        }
        const total sum = std::accumulate(amounts.begin(), amounts.end(), total{});
        EXPECT_EQ(to_string(sum), c.sum);
        EXPECT_EQ(to_string(scale(sum, 1, c.count, rounding::half_even)), c.mean);
        EXPECT_EQ(to_string(scale(sum, 19, 100, rounding::half_up)), c.vat);
        value back;
        EXPECT_EQ(ckd_to_value(back, sum), c.sum != c.wrapped);
        EXPECT_EQ(to_string(back), c.wrapped);
#if !INTFLOAT_WRAP_CHECKS
        // The same sum as a chain of value additions, which wraps.
        const value as_value = std::accumulate(amounts.begin(), amounts.end(), value{});
        EXPECT_EQ(to_string(as_value), c.wrapped);
        EXPECT_EQ(back, as_value);
#endif
    }
}

}  // namespace
