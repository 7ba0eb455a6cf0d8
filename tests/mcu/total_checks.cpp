// SPDX-License-Identifier: BSL-1.0
// total on the board, where a long long is two registers and the runtime
// divides it in software: sums at both ends of the range, scale in every
// rounding mode, quotient and remainder, the conversions back to value and
// signed_value, and both text conversions at both ends.

#include <intfloat/total.h>

#include <climits>
#include <cstring>

#include "checks.h"
#include "placed_text.h"
#include "report.h"

namespace checks {
namespace {

using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using mode = intfloat::rounding;

// The columns of expected[] in scales and percents follow this order, and the loops below pair
// them by index up to 7.
constexpr mode modes[] = {mode::down,      mode::up,    mode::half_up, mode::half_down,
                          mode::half_even, mode::floor, mode::ceiling};

// count, hidden from the optimiser.
total amount(long long count) noexcept {
    // The empty assembly claims to read and change count, so the compiler cannot work out the
    // result in advance and the arithmetic really runs on the board.
    asm volatile("" : "+r"(count));
    return total::from_hundredths(count);
}

// One row serves both a + b and a - b. On overflow the expected number is the true result wrapped
// modulo 2^64, and the flag for that operation is set.
struct Sum {
    long long a;
    long long b;
    long long sum;
    long long difference;
    bool sum_wraps;
    bool difference_wraps;
};

// The two flags are independent. For -1 and LLONG_MIN the sum is one below the range and wraps to
// LLONG_MAX, while the difference, -1 + 2^63, is exactly LLONG_MAX and fits.
const Sum sums[] = {
    {1250, -1999, -749, 3249, false, false},
    {LLONG_MAX, 1, LLONG_MIN, LLONG_MAX - 1, true, false},
    {LLONG_MIN, -1, LLONG_MAX, LLONG_MIN + 1, true, false},
    {LLONG_MIN, 1, LLONG_MIN + 1, LLONG_MAX, false, true},
    {LLONG_MAX, -1, LLONG_MAX - 1, LLONG_MIN, false, true},
    {LLONG_MIN, LLONG_MIN, 0, 0, true, false},
    {LLONG_MAX, LLONG_MAX, -2, 0, true, false},
    {0, LLONG_MIN, LLONG_MIN, LLONG_MIN, false, true},
    {-1, LLONG_MIN, LLONG_MAX, LLONG_MAX, true, false},
    // A carry from the low word into the high one, and a borrow back.
    {0xFFFFFFFFLL, 1, 0x100000000LL, 0xFFFFFFFELL, false, false},
    {-0x100000000LL, 1, -0xFFFFFFFFLL, -0x100000001LL, false, false},
};

// Checks the operators and their flagged twins on single pairs, then a long running sum that mixes
// the three kinds of amount.
void sums_and_differences() noexcept {
    for (const Sum& c : sums) {
        const total a = amount(c.a);
        const total b = amount(c.b);
        total r = amount(7);
        const bool sum_flag = ckd_add(r, a, b);
        report::expect(
            (a + b).hundredths() == c.sum && r.hundredths() == c.sum && sum_flag == c.sum_wraps,
            "total sum", c.a);
        // r still holds the sum at this point and is overwritten with the difference, so the sum
        // has to be checked before this call.
        const bool difference_flag = ckd_sub(r, a, b);
        report::expect((a - b).hundredths() == c.difference && r.hundredths() == c.difference &&
                           difference_flag == c.difference_wraps,
                       "total difference", c.a);
    }
    // A column past what a value or a signed_value holds: each kind of
    // amount adds its hundredths, a stored fraction above 99 included.
    total column;
    // Each turn adds 1677721599 + 838860800 + 355 - 1 = 2516582753 hundredths, which is already
    // more than 32 bits hold as a signed number; a thousand turns make 2516582753000.
    for (int i = 0; i < 1000; ++i) {
        column += value::from_word(opaque(word(16777215, 99)));
        // As a signed_value this word is -8388608.00, so subtracting it raises the column.
        column -= signed_value::from_word(opaque(word(8388608, 0)));
        column += value::from_word(opaque(word(1, 255)));
        // Uses the plain + where the lines above use the compound forms, so both ways of adding
        // are exercised.
        column = column + signed_value::from_hundredths(opaque(-1));
    }
    // The 1000LL makes the expected figure a 64-bit product; it counts the fraction of 255 in
    // full, as 100 + 255 = 355.
    report::expect(column.hundredths() == 1000LL * (1677721599LL + 838860800LL + 355 - 1),
                   "total of a column", column.hundredths());
    // Here the value stands on the left, and subtracting the column from zero must give its exact
    // negative.
    const total difference = value::from_word(opaque(0)) - column;
    report::expect(difference.hundredths() == -column.hundredths(), "value minus a total",
                   difference.hundredths());
}

// scale(t, n, d) in the modes in the order of modes[], and whether
// ckd_scale flags it (alike in every mode here).
struct Scale {
    // t is in hundredths, while n and d are plain integers.
    long long t;
    int n;
    int d;
    long long expected[7];
    bool flag;
};

// The exact product is formed before the division: LLONG_MAX * 2 / 3 ends in 204 and two thirds,
// so down and floor give ...204 and the other five modes ...205. When the result itself is too
// large it wraps modulo 2^64: LLONG_MAX * 2 = 2^64 - 2 becomes -2. A zero denominator gives 0 with
// the flag set.
const Scale scales[] = {
    // -0.015.
    {-3, 1, 2, {-1, -2, -2, -1, -2, -2, -1}, false},
    {3, -1, -2, {1, 2, 2, 1, 2, 1, 2}, false},
    {3, 1, -2, {-1, -2, -2, -1, -2, -2, -1}, false},
    // The mean of 10.00 over 3.
    {1000, 1, 3, {333, 334, 333, 333, 333, 333, 334}, false},
    // 19 % of -123.45 is -23.4555.
    {-12345, 19, 100, {-2345, -2346, -2346, -2346, -2346, -2346, -2345}, false},
    // Half of the largest: a tie whose even neighbour is above.
    {LLONG_MAX,
     1,
     2,
     {4611686018427387903, 4611686018427387904, 4611686018427387904, 4611686018427387903,
      4611686018427387904, 4611686018427387903, 4611686018427387904},
     false},
    {LLONG_MIN,
     1,
     2,
     {-4611686018427387904, -4611686018427387904, -4611686018427387904, -4611686018427387904,
      -4611686018427387904, -4611686018427387904, -4611686018427387904},
     false},
    // Products past 64 bits whose results are not.
    {LLONG_MAX,
     2,
     3,
     {6148914691236517204, 6148914691236517205, 6148914691236517205, 6148914691236517205,
      6148914691236517205, 6148914691236517204, 6148914691236517205},
     false},
    {-LLONG_MAX,
     2,
     3,
     {-6148914691236517204, -6148914691236517205, -6148914691236517205, -6148914691236517205,
      -6148914691236517205, -6148914691236517205, -6148914691236517204},
     false},
    {LLONG_MAX,
     INT_MAX,
     INT_MAX,
     {LLONG_MAX, LLONG_MAX, LLONG_MAX, LLONG_MAX, LLONG_MAX, LLONG_MAX, LLONG_MAX},
     false},
    {LLONG_MIN,
     INT_MIN,
     INT_MIN,
     {LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN},
     false},
    // 2^63 wraps to LLONG_MIN.
    {LLONG_MIN,
     -1,
     1,
     {LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN, LLONG_MIN},
     true},
    {LLONG_MAX, 2, 1, {-2, -2, -2, -2, -2, -2, -2}, true},
    {LLONG_MAX, 1, 0, {0, 0, 0, 0, 0, 0, 0}, true},
};

void scales_in_every_mode() noexcept {
    for (const Scale& c : scales) {
        for (int i = 0; i < 7; ++i) {
            const total t = amount(c.t);
            const int n = opaque(c.n);
            const int d = opaque(c.d);
            // Starts at 7 hundredths, which no row expects, so the check fails if ckd_scale leaves
            // r alone.
            total r = amount(7);
            const bool flag = ckd_scale(r, t, n, d, modes[i]);
            // The mode index is at most 6, so mixing it into t changes only the lowest three bits:
            // 1000 in mode 2 is reported as 1002.
            report::expect(scale(t, n, d, modes[i]).hundredths() == c.expected[i] &&
                               r.hundredths() == c.expected[i] && flag == c.flag,
                           "total scale", c.t ^ i);
        }
    }
}

// percent of a total by a value or a signed_value rate: -0.825 and 0.825.
struct Percent {
    long long t;
    // 825 stands for 8.25 %, so a result is t * rate / 10000: -1000 * 825 / 10000 = -82.5 before
    // rounding.
    int rate;  // hundredths
    long long expected[7];
};

// The first two rows put the minus on the amount and on the rate and must agree in all modes. The
// last is exact, so rounding must not move it.
const Percent percents[] = {
    {-1000, 825, {-82, -83, -83, -82, -82, -83, -82}},
    {1000, -825, {-82, -83, -83, -82, -82, -83, -82}},
    {1000, 825, {82, 83, 83, 82, 82, 82, 83}},
    {-20000, 825, {-1650, -1650, -1650, -1650, -1650, -1650, -1650}},
};

void percents_in_every_mode() noexcept {
    for (const Percent& c : percents) {
        const total t = amount(c.t);
        const signed_value rate = signed_value::from_hundredths(opaque(c.rate));
        for (int i = 0; i < 7; ++i) {
            total r;
            // The results in the table are small, so a raised flag is a failure here; the flagged
            // case comes after the loops.
            const bool flag = ckd_percent(r, t, rate, modes[i]);
            report::expect(percent(t, rate, modes[i]).hundredths() == c.expected[i] &&
                               r.hundredths() == c.expected[i] && !flag,
                           "total percent", c.t ^ i);
            // A value has no sign, so the row with a rate of -825 is left out of this part.
            if (c.rate >= 0) {
                const value unsigned_rate = value::from_hundredths(c.rate);
                report::expect(percent(t, unsigned_rate, modes[i]).hundredths() == c.expected[i],
                               "total percent of a value rate", c.t ^ i);
            }
        }
    }
    total r;
    // 200 % of LLONG_MAX is 2^64 - 2, which wraps to -2 and must be flagged. The call stands to
    // the left of &&, so r has been written before its hundredths are compared.
    report::expect(
        ckd_percent(r, amount(LLONG_MAX), value::from_hundredths(opaque(20000)), mode::half_even) &&
            r.hundredths() == -2,
        "total percent past the range", r.hundredths());
}

// The quotient and the remainder need separate flags: LLONG_MIN / -1 is 2^63, which does not fit
// and wraps to LLONG_MIN, while its remainder is a plain 0.
struct Division {
    long long a;
    long long b;
    long long quotient;
    long long remainder;
    bool quotient_flag;
    bool remainder_flag;
};

// The division cuts toward zero, so the remainder has the sign of a: LLONG_MIN = 100 *
// -92233720368547758 - 8.
const Division divisions[] = {
    {-1745, 200, -8, -145, false, false},
    {1745, -200, -8, 145, false, false},
    {LLONG_MAX, 100, 92233720368547758, 7, false, false},
    {LLONG_MIN, 100, -92233720368547758, -8, false, false},
    {LLONG_MIN, 1, LLONG_MIN, 0, false, false},
    {LLONG_MIN, -1, LLONG_MIN, 0, true, false},
    {LLONG_MIN, LLONG_MAX, -1, -1, false, false},
    {5, 0, 0, 0, true, true},
};

// q and r start at 1, which is no row's quotient or remainder, so a result that was not written
// shows, also for the zero divisor.
void divisions_by_totals() noexcept {
    for (const Division& c : divisions) {
        const total a = amount(c.a);
        const total b = amount(c.b);
        long long q = 1;
        total r = amount(1);
        const bool quotient_flag = ckd_quotient(q, a, b);
        const bool remainder_flag = ckd_remainder(r, a, b);
        report::expect(
            quotient(a, b) == c.quotient && q == c.quotient && quotient_flag == c.quotient_flag,
            "total quotient", c.a);
        report::expect(remainder(a, b).hundredths() == c.remainder &&
                           r.hundredths() == c.remainder && remainder_flag == c.remainder_flag,
                       "total remainder", c.a);
    }
}

// A total back as a value and as a signed_value: the hundredths each
// holds, and whether that changed the amount.
struct Conversion {
    long long t;
    // The total reduced modulo 1677721600 into 0 to 1677721599, the hundredths a value reaches
    // with a fraction up to 99.
    int as_value;
    bool value_changed;
    // The same reduction, but into -838860800 to 838860799.
    int as_signed;
    bool signed_changed;
};

// Worked through, -838860801 + 1677721600 = 838860799, which lies in both ranges, so both
// conversions give it and both report a change. 838860800 fits a value but not a signed_value,
// where it becomes 838860800 - 1677721600 = -838860800.
const Conversion conversions[] = {
    {0, 0, false, 0, false},
    {-1, 1677721599, true, -1, false},
    {1677721599, 1677721599, false, -1, true},
    {1677721600, 0, true, 0, true},
    {838860799, 838860799, false, 838860799, false},
    {838860800, 838860800, false, -838860800, true},
    {-838860800, 838860800, true, -838860800, false},
    {-838860801, 838860799, true, 838860799, true},
    {LLONG_MAX, 1476395007, true, -201326593, true},
    {LLONG_MIN, 201326592, true, 201326592, true},
};

// Both targets start at 123.45, an amount found in no row, so the expected hundredths can only
// come from the conversions.
void conversions_back() noexcept {
    for (const Conversion& c : conversions) {
        const total t = amount(c.t);
        value v = value::from_hundredths(opaque(12345));
        signed_value s = signed_value::from_hundredths(opaque(12345));
        const bool value_flag = ckd_to_value(v, t);
        const bool signed_flag = ckd_to_signed(s, t);
        report::expect(v.hundredths() == c.as_value && value_flag == c.value_changed,
                       "total to value", c.t);
        report::expect(s.hundredths() == c.as_signed && signed_flag == c.signed_changed,
                       "total to signed_value", c.t);
    }
}

struct Written {
    long long t;
    const char* text;
};

// 4294967296 is 2^32, so its low 32 bits are all zero and the digits depend on the high ones.
// LLONG_MIN has a magnitude that a long long cannot hold, and its neighbour is there to show the
// last digit change from 8 to 7.
const Written written[] = {
    {0, "0.00"},
    {-1, "-0.01"},
    {5, "0.05"},
    {-1250, "-12.50"},
    {100000000000, "1000000000.00"},
    {4294967296, "42949672.96"},
    {LLONG_MAX, "92233720368547758.07"},
    {LLONG_MIN, "-92233720368547758.08"},
    {LLONG_MIN + 1, "-92233720368547758.07"},
};

struct Read {
    const char* text;
    std::errc error;
    int length;   // of the match; 0 for invalid_argument
    long long t;  // when the error is std::errc{}
};

constexpr std::errc ok{};
constexpr std::errc invalid = std::errc::invalid_argument;
constexpr std::errc out_of_range = std::errc::result_out_of_range;

// The largest texts differ by sign: ".08" is the last hundredth below zero and one too many above
// it. 18446744073709551616 is 2^64, which would look like 0 to a reader that let 64 bits wrap. The
// row of 38 characters shows that length alone does not put a text out of range.
const Read reads[] = {
    {"0", ok, 1, 0},
    {"-0.00", ok, 5, 0},
    {"12.3", ok, 4, 1230},
    {"7.x", ok, 1, 700},
    {"-1.230", ok, 6, -123},
    {"42949672.96", ok, 11, 4294967296},
    {"92233720368547758.07", ok, 20, LLONG_MAX},
    {"-92233720368547758.08", ok, 21, LLONG_MIN},
    {"00000000000000000000092233720368547758", ok, 38, 9223372036854775800},
    {"92233720368547758.08", out_of_range, 20, 0},
    {"-92233720368547758.09", out_of_range, 21, 0},
    {"92233720368547759", out_of_range, 17, 0},
    {"18446744073709551616", out_of_range, 20, 0},
    {"999999999999999999999999.99", out_of_range, 27, 0},
    {"1.234", out_of_range, 5, 0},
    {"", invalid, 0, 0},
    {"-", invalid, 0, 0},
    {"-.5", invalid, 0, 0},
    {"+1", invalid, 0, 0},
    {" 1", invalid, 0, 0},
};

// Passed to expect_read_at_every_offset as its test of equality; it goes by the hundredths, where
// the signed checks compare words.
bool same_amount(total a, total b) noexcept { return a.hundredths() == b.hundredths(); }

void text_both_ways() noexcept {
    for (const Written& c : written) {
        const total t = amount(c.t);
        expect_written_at_every_offset(t, c.text);
        const auto length = static_cast<int>(std::strlen(c.text));
        total back = amount(12345);
        // The end comes from strlen, so the read must consume the table's text to its last
        // character; the text is the one expected from writing, not a buffer filled here.
        const std::from_chars_result read = from_chars(c.text, c.text + length, back);
        report::expect(read.ec == ok && read.ptr == c.text + length && back == t,
                       "total text read back", c.t);
    }
    // Rows with an error carry 0 for t only to fill the field; 123.45 is passed beside it as an
    // amount that no row expects.
    for (const Read& c : reads) {
        expect_read_at_every_offset(c.text, c.error, c.length, amount(c.t), amount(12345),
                                    same_amount);
    }
}

}  // namespace

// The groups share no state apart from the counts kept by report, so their order affects only the
// order of the messages.
void totals() noexcept {
    sums_and_differences();
    scales_in_every_mode();
    percents_in_every_mode();
    divisions_by_totals();
    conversions_back();
    text_both_ways();
}

}  // namespace checks
