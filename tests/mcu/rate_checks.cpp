// SPDX-License-Identifier: BSL-1.0
// Scale by a rate on the board: a rate read from text, applied to a value,
// a signed_value and a total of the same amount in every rounding mode, and
// the checked forms at the ends of each range.

#include <intfloat/rate.h>

#include <climits>

#include "checks.h"
#include "report.h"

namespace checks {
namespace {

using intfloat::rate;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using mode = intfloat::rounding;

// The order is part of the test data: expected[i] in each Case row belongs to modes[i], so moving
// a mode means moving a column in every row.
constexpr mode modes[] = {mode::down,      mode::up,    mode::half_up, mode::half_down,
                          mode::half_even, mode::floor, mode::ceiling};

int length_of(const char* text) noexcept {
    int n = 0;
    while (text[n] != '\0') {
        ++n;
    }
    return n;
}

// Counts as a check of its own: the text must be read without error and to its last character. A
// failure is reported under the text itself, and the caller still goes on with r.
rate rate_of(const char* text) noexcept {
    rate r;
    const int length = length_of(text);
    const std::from_chars_result read = from_chars(text, text + length, r);
    report::expect(read.ec == std::errc{} && read.ptr == text + length, text);
    return r;
}

// amount (hundredths) times the rate, in the modes in the order of modes[].
struct Case {
    const char* rate;
    int amount;
    int expected[7];
};

const Case cases[] = {
    // 5.9625 and -5.9625.
    {"0.375", 1590, {596, 597, 596, 596, 596, 596, 597}},
    {"0.375", -1590, {-596, -597, -596, -596, -596, -597, -596}},
    // 10.842 and -10.842.
    {"1.0842", 1000, {1084, 1085, 1084, 1084, 1084, 1084, 1085}},
    {"1.0842", -1000, {-1084, -1085, -1084, -1084, -1084, -1085, -1084}},
    // Ties: -0.025 and 0.035.
    {"0.5", -5, {-2, -3, -3, -2, -2, -3, -2}},
    {"0.5", 7, {3, 4, 4, 3, 4, 3, 4}},
    // A billionth of 10.00 is a millionth of a hundredth.
    {"0.000000001", 1000, {0, 1, 0, 0, 0, 0, 1}},
    {"0.000000001", -1000, {0, -1, 0, 0, 0, -1, 0}},
    {"19", -123, {-2337, -2337, -2337, -2337, -2337, -2337, -2337}},
    {"0", -123, {0, 0, 0, 0, 0, 0, 0}},
};

void rates_in_every_mode() noexcept {
    for (const Case& c : cases) {
        const rate r = rate_of(c.rate);
        const int count = opaque(c.amount);
        for (int i = 0; i < 7; ++i) {
            const int want = c.expected[i];
            signed_value s;
            // Stored before the check below, because the call fills s, which that expression
            // reads.
            const bool signed_flag =
                ckd_scale(s, signed_value::from_hundredths(count), r, modes[i]);
            // The detail folds the mode's index into the amount, and another XOR with the amount
            // recovers it: 1591 in a row of 1590 means index 1, the mode up.
            report::expect(
                scale(signed_value::from_hundredths(count), r, modes[i]).hundredths() == want &&
                    s.hundredths() == want && !signed_flag,
                "signed_value scale by a rate", c.amount ^ i);
            total t;
            const bool total_flag = ckd_scale(t, total::from_hundredths(count), r, modes[i]);
            report::expect(scale(total::from_hundredths(count), r, modes[i]).hundredths() == want &&
                               t.hundredths() == want && !total_flag,
                           "total scale by a rate", c.amount ^ i);
            // Negative rows are left out here, since a value's range starts at 0.
            if (count >= 0) {
                value v;
                const bool value_flag = ckd_scale(v, value::from_hundredths(count), r, modes[i]);
                report::expect(
                    scale(value::from_hundredths(count), r, modes[i]).hundredths() == want &&
                        v.hundredths() == want && !value_flag,
                    "value scale by a rate", c.amount ^ i);
            }
        }
    }
}

// Half_even results at the ends of the ranges, and whether the checked
// form flags them.
struct Edge {
    const char* rate;
    long long amount;
    long long expected;  // hundredths, as the type takes them
    bool flag;
};

// Values wrap at 1677721600 hundredths. In the second row the product is 1677721600.68, rounded to
// 1677721601, which leaves 1. In the last, 838860799.5 is a tie and goes to the even 838860800.
const Edge value_edges[] = {
    {"1", 1677721599, 1677721599, false},
    {"1.000000001", 1677721599, 1677721601 - 1677721600, true},
    {"2", 838860800, 0, true},
    {"0.5", 1677721599, 838860800, false},
};

// The range is lopsided, so 2 * -419430400 just fits while 2 * 419430400 wraps to the lowest
// amount. In the third row -838860800.84 rounds to -838860801, one below the range, and comes back
// at the top as 838860799.
const Edge signed_edges[] = {
    {"1", -838860800, -838860800, false},         {"1", 838860799, 838860799, false},
    {"1.000000001", -838860800, 838860799, true}, {"2", -419430400, -838860800, false},
    {"2", 419430400, -838860800, true},
};

// Totals wrap at 2^64, so 2 * LLONG_MIN gives 0. The last two rows straddle the upper end: for
// 4294967296 the product is 2^63 - 4.29, rounded to 2^63 - 4, which still fits; one more in the
// amount adds about 2^31 and wraps to a negative total.
const Edge total_edges[] = {
    {"1", LLONG_MAX, LLONG_MAX, false},
    {"1", LLONG_MIN, LLONG_MIN, false},
    {"0.5", LLONG_MIN, -4611686018427387904, false},
    {"0.5", LLONG_MAX, 4611686018427387904, false},
    {"2", LLONG_MIN, 0, true},
    {"2147483647.999999999", 1, 2147483648, false},
    {"2147483647.999999999", -1, -2147483648, false},
    {"2147483647.999999999", 4294967296, 9223372036854775804, false},
    {"2147483647.999999999", 4294967297, -9223372034707292164, true},
};

// Calls just the checked form, since these rows are about the flag and the stored result together.
// The rate is read from its text again for each row, and the failure detail is the amount.
void rates_at_the_ends() noexcept {
    for (const Edge& c : value_edges) {
        const value v = value::from_hundredths(c.amount);
        value got;
        const bool flag = ckd_scale(got, v, rate_of(c.rate), mode::half_even);
        report::expect(got.hundredths() == c.expected && flag == c.flag, "value by a rate",
                       c.amount);
    }
    for (const Edge& c : signed_edges) {
        const signed_value v = signed_value::from_hundredths(c.amount);
        signed_value got;
        const bool flag = ckd_scale(got, v, rate_of(c.rate), mode::half_even);
        report::expect(got.hundredths() == c.expected && flag == c.flag, "signed_value by a rate",
                       c.amount);
    }
    for (const Edge& c : total_edges) {
        const total t = total::from_hundredths(c.amount);
        total got;
        const bool flag = ckd_scale(got, t, rate_of(c.rate), mode::half_even);
        report::expect(got.hundredths() == c.expected && flag == c.flag, "total by a rate",
                       c.amount);
    }
}

}  // namespace

void rates() noexcept {
    rates_in_every_mode();
    rates_at_the_ends();
}

}  // namespace checks
