// SPDX-License-Identifier: BSL-1.0
// signed_value on the board: its money arithmetic in every rounding mode on
// a table of known results of both signs, every operation and its checked
// twin against the reference model over boundary words, and both text
// conversions on a table of edge texts.

#include <intfloat/signed.h>

#include <climits>

#include "checks.h"
#include "model.h"
#include "placed_text.h"
#include "report.h"

namespace checks {
namespace {

using intfloat::signed_value;
using intfloat::value;
using mode = intfloat::rounding;

// The order here fixes the meaning of each column of expected[] in the cases table. money_by_table
// pairs modes[i] with expected[i], so moving a mode means moving that column in each row.
constexpr mode modes[] = {mode::down,      mode::up,    mode::half_up, mode::half_down,
                          mode::half_even, mode::floor, mode::ceiling};

// Takes hundredths, so amount(-150) is -1.50; the rows of cases and divisions are written in this
// unit.
signed_value amount(int hundredths) noexcept {
    return signed_value::from_hundredths(opaque(hundredths));
}

// One call of a money function on amounts a and b (in hundredths) and a
// number c, its results in hundredths in the modes in the order of modes[].
struct Case {
    // Printed when a check of the row fails, with the index of the mode beside it.
    const char* name;
    // One signature for all the wrappers below lets a single loop run rows of different functions.
    signed_value (*function)(int, int, int, mode);
    int a;
    int b;
    // The denominator in rows of scale_of; the other wrappers ignore it and their rows hold 0.
    int c;
    int expected[7];
};

// The third number is there only to fit Case::function; multiplying two amounts has no use for it.
signed_value mul_of(int a, int b, int /*unused*/, mode m) noexcept {
    return mul(amount(a), amount(b), m);
}
signed_value div_of(int a, int b, int /*unused*/, mode m) noexcept {
    return div(amount(a), amount(b), m);
}
signed_value scale_of(int a, int n, int d, mode m) noexcept {
    return scale(amount(a), opaque(n), opaque(d), m);
}
// The step is an unsigned value while the amount is signed, so rows can give only steps of zero or
// more.
signed_value quantize_of(int a, int step, int /*unused*/, mode m) noexcept {
    return quantize(amount(a), value::from_hundredths(opaque(step)), m);
}
// The rate is in hundredths of a percent: 825 is 8.25 %, and of -1000 hundredths that is -1000 *
// 825 / 10000 = -82.5, a tie that the modes settle as -82 or -83.
signed_value percent_of(int a, int rate, int /*unused*/, mode m) noexcept {
    return percent(amount(a), amount(rate), m);
}
// The same arithmetic through the overload that takes an unsigned rate, so its row must give the
// same seven results as percent_of for equal numbers.
signed_value percent_by_value_of(int a, int rate, int /*unused*/, mode m) noexcept {
    return percent(amount(a), value::from_hundredths(opaque(rate)), m);
}

// Results are in hundredths. In the first row the exact product is -598.5: down and ceiling give
// -598, up and floor give -599, half_up leaves zero for -599, half_down goes toward zero for -598,
// and half_even picks the even -598. A zero divisor, denominator or step is expected to give 0 in
// all seven modes.
const Case cases[] = {
    // -5.985: away from zero is down the number line.
    {"mul -1.50 * 3.99", mul_of, -150, 399, 0, {-598, -599, -599, -598, -598, -599, -598}},
    {"mul 1.50 * 3.99", mul_of, 150, 399, 0, {598, 599, 599, 598, 598, 598, 599}},
    {"mul -1.50 * -3.99", mul_of, -150, -399, 0, {598, 599, 599, 598, 598, 598, 599}},
    // -1.125: a tie whose even neighbour is toward zero.
    {"mul -2.25 * 0.50", mul_of, -225, 50, 0, {-112, -113, -113, -112, -112, -113, -112}},
    {"mul 0.01 * -0.51", mul_of, 1, -51, 0, {0, -1, -1, -1, -1, -1, 0}},
    {"mul -8388608.00 * 1.00",
     mul_of,
     -838860800,
     100,
     0,
     {-838860800, -838860800, -838860800, -838860800, -838860800, -838860800, -838860800}},
    {"div -10.00 / 3.00", div_of, -1000, 300, 0, {-333, -334, -333, -333, -333, -334, -333}},
    {"div 10.00 / -3.00", div_of, 1000, -300, 0, {-333, -334, -333, -333, -333, -334, -333}},
    {"div -1.00 / 8.00", div_of, -100, 800, 0, {-12, -13, -13, -12, -12, -13, -12}},
    {"div -1.00 / -8.00", div_of, -100, -800, 0, {12, 13, 13, 12, 12, 12, 13}},
    {"div by zero", div_of, -100, 0, 0, {0, 0, 0, 0, 0, 0, 0}},
    // -0.015: half_even goes to -0.02, floor and ceiling part from down
    // and up.
    {"scale -0.03 * 1 / 2", scale_of, -3, 1, 2, {-1, -2, -2, -1, -2, -2, -1}},
    {"scale 0.03 * -1 / -2", scale_of, 3, -1, -2, {1, 2, 2, 1, 2, 1, 2}},
    {"scale 0.03 * 1 / -2", scale_of, 3, 1, -2, {-1, -2, -2, -1, -2, -2, -1}},
    {"scale -100.00 * 1 / 3",
     scale_of,
     -10000,
     1,
     3,
     {-3333, -3334, -3333, -3333, -3333, -3334, -3333}},
    {"scale by 0", scale_of, -200, 1, 0, {0, 0, 0, 0, 0, 0, 0}},
    {"quantize -12.38 to 0.05",
     quantize_of,
     -1238,
     5,
     0,
     {-1235, -1240, -1240, -1240, -1240, -1240, -1235}},
    {"quantize -2.50 to 1.00",
     quantize_of,
     -250,
     100,
     0,
     {-200, -300, -300, -200, -200, -300, -200}},
    {"quantize -3.50 to 1.00",
     quantize_of,
     -350,
     100,
     0,
     {-300, -400, -400, -300, -400, -400, -300}},
    {"quantize to 0.00", quantize_of, -350, 0, 0, {0, 0, 0, 0, 0, 0, 0}},
    {"percent 8.25 of -200.00",
     percent_of,
     -20000,
     825,
     0,
     {-1650, -1650, -1650, -1650, -1650, -1650, -1650}},
    // -0.825.
    {"percent 8.25 of -10.00", percent_of, -1000, 825, 0, {-82, -83, -83, -82, -82, -83, -82}},
    {"percent -8.25 of 10.00", percent_of, 1000, -825, 0, {-82, -83, -83, -82, -82, -83, -82}},
    {"percent -8.25 of -10.00", percent_of, -1000, -825, 0, {82, 83, 83, 82, 82, 82, 83}},
    {"percent of a value rate",
     percent_by_value_of,
     -1000,
     825,
     0,
     {-82, -83, -83, -82, -82, -83, -82}},
};

// Signed words: either side of zero, the ends of the range, and fractions
// above 99 that carry the amount across 0.00 or to the other end.
const int words[] = {
    0,
    word(0, 1),
    word(16777215, 99),  // -0.01
    word(1, 50),
    word(16777214, 50),  // -1.50
    word(12, 34),
    word(16777203, 66),  // -12.34
    word(65535, 99),
    word(8388607, 99),    // 8388607.99
    word(8388608, 0),     // -8388608.00
    word(8388608, 1),     // -8388607.99
    word(8388607, 255),   // past the top: -8388606.45
    word(16777215, 100),  // 0.00
    word(16777214, 255),  // 0.55
    INT_MIN,
    INT_MAX,
};

// Used three ways: as the integer factor and the integer divisor in operations_against_model, and
// as the numerator of scale in money_against_model. The 0 therefore also tests division by zero.
const int numerators[] = {0, 1, -1, 3, -3, 825, -10000, 65537, INT_MAX, INT_MIN};

// Holds no 0, so the comparison of scale with the model always has a real division; the zero
// denominator has its own row, "scale by 0", in cases.
const int denominators[] = {1, -1, 2, -3, 100, 10000, 65537, INT_MAX, INT_MIN};

// Includes counts that cannot divide anything, -1 and 0, to compare the answer for them with the
// model's too.
const int share_counts[] = {-1, 0, 1, 2, 3, 7, 100, INT_MAX};

// Hundredths of an unsigned step. The last one, 16777215.99, lies far above the largest signed
// amount, 8388607.99, so here the step exceeds the size of any amount it is applied to.
const int steps[] = {0, 1, 5, 100, 2500, 838860799, 1677721599};

// Packs two words into one number for the report, a in the upper 32 bits and b in the lower. The
// casts to unsigned matter: a negative b widened directly would set all the upper bits and wipe
// out a. With a = 1 and b = -1 the result is 0x1FFFFFFFF, printed as 8589934591.
long long detail_of(int a, int b) noexcept {
    return static_cast<long long>(static_cast<unsigned>(a)) << 32 | static_cast<unsigned>(b);
}

// Checks the plain operation and its flagged twin against one result of the model. The caller must
// run the ckd_ call in a statement of its own first: flag and flagged_result are passed by value,
// and the order in which arguments are evaluated is not fixed.
void expect_twin(const char* name, signed_value plain, bool flag, signed_value flagged_result,
                 model::Checked want, long long detail) {
    // Words are compared rather than amounts, so a result with the right amount but a different
    // split into whole part and fraction still fails.
    report::expect(plain.word() == want.result && flagged_result.word() == want.result &&
                       flag == want.overflow,
                   name, detail);
}

// Takes the operations that need no rounding mode. The 16 words are paired with each other in both
// orders and with themselves, 256 pairs, which brings in sums past either end and operands whose
// fraction is above 99.
void operations_against_model() noexcept {
    for (const int fixed_value : words) {
        const signed_value v = signed_value::from_word(opaque(fixed_value));
        signed_value r;
        bool flag = ckd_neg(r, v);
        expect_twin("signed neg against the model", -v, flag, r, model::signed_neg(v.word()), 0);
        for (const int fixed_other : words) {
            const signed_value w = signed_value::from_word(opaque(fixed_other));
            const long long detail = detail_of(v.word(), w.word());
            flag = ckd_add(r, v, w);
            expect_twin("signed add against the model", v + w, flag, r,
                        model::signed_add(v.word(), w.word()), detail);
            // flag and r are used again for each operation, so every ckd_ call has to come
            // directly before the expect_twin that reads them.
            flag = ckd_sub(r, v, w);
            expect_twin("signed sub against the model", v - w, flag, r,
                        model::signed_sub(v.word(), w.word()), detail);
            // cmp has no flagged twin, so its result is compared with the model's directly.
            report::expect(cmp(v, w) == model::signed_cmp(v.word(), w.word()),
                           "signed cmp against the model", detail);
        }
        // n is a plain integer: v * 3 is three times the amount, not the amount times 0.03.
        for (const int fixed_number : numerators) {
            const int n = opaque(fixed_number);
            const long long detail = detail_of(v.word(), n);
            flag = ckd_mul(r, v, n);
            expect_twin("signed mul by an int against the model", v * n, flag, r,
                        model::signed_mul(v.word(), n), detail);
            // With n = 0 the model also decides what the result and the flag must be; nothing is
            // skipped.
            flag = ckd_div(r, v, n);
            expect_twin("signed div by an int against the model", v / n, flag, r,
                        model::signed_div(v.word(), n), detail);
        }
        for (const int fixed_count : share_counts) {
            const int count = opaque(fixed_count);
            // Covers both ends of the valid positions and one step outside them: count 7 gives -1,
            // 0, 1, 3, 6 and 7. Small counts repeat some indices, which does no harm, and count -
            // 1 cannot overflow as the smallest count is -1.
            const int indices[] = {-1, 0, 1, count / 2, count - 1, count};
            for (const int index : indices) {
                // The count and the index fill the detail, so the amount being shared is not part
                // of the report.
                report::expect(
                    share(v, count, index).word() == model::signed_share(v.word(), count, index),
                    "signed share against the model", detail_of(count, index));
            }
        }
        // Compared as returned, without word(): the result of round is not treated as an amount
        // here, unlike that of abs below.
        report::expect(intfloat::round(v) == model::signed_round(v.word()),
                       "signed round against the model", v.word());
        report::expect(intfloat::abs(v).word() == model::signed_abs(v.word()),
                       "signed abs against the model", v.word());
    }
}

// One pass for one mode over the operations that round. It makes 2 * 256 checks of mul and div, 16
// * 7 of quantize and 16 * 10 * 9 of scale, 2064 in all, so a longer table quickly lengthens the
// run on the board.
void money_against_model(mode m) noexcept {
    for (const int fixed_value : words) {
        const signed_value v = signed_value::from_word(opaque(fixed_value));
        signed_value r;
        for (const int fixed_other : words) {
            const signed_value w = signed_value::from_word(opaque(fixed_other));
            const long long detail = detail_of(v.word(), w.word());
            bool flag = ckd_mul(r, v, w, m);
            expect_twin("signed mul against the model", mul(v, w, m), flag, r,
                        model::signed_mulv(v.word(), w.word(), m), detail);
            // Two of the divisors amount to zero with different words: 0 itself, and
            // word(16777215, 100), which is -1.00 plus 100 hundredths.
            flag = ckd_div(r, v, w, m);
            expect_twin("signed div against the model", div(v, w, m), flag, r,
                        model::signed_divv(v.word(), w.word(), m), detail);
        }
        for (const int fixed_step : steps) {
            const value step = value::from_hundredths(opaque(fixed_step));
            const bool flag = ckd_quantize(r, v, step, m);
            // The model takes the step as hundredths, while the amount goes in as a word.
            expect_twin("signed quantize against the model", quantize(v, step, m), flag, r,
                        model::signed_quantize(v.word(), step.hundredths(), m),
                        detail_of(v.word(), fixed_step));
        }
        for (const int fixed_numerator : numerators) {
            const int n = opaque(fixed_numerator);
            for (const int fixed_denominator : denominators) {
                const int d = opaque(fixed_denominator);
                const bool flag = ckd_scale(r, v, n, d, m);
                // Three numbers do not fit side by side in the detail, so d is mixed in by
                // exclusive or. A negative d is sign-extended first and so flips the upper half as
                // well: for d = -1 the detail is the complement of detail_of(v, n).
                expect_twin("signed scale against the model", scale(v, n, d, m), flag, r,
                            model::signed_scale(v.word(), n, d, m), detail_of(v.word(), n) ^ d);
            }
        }
    }
}

// quotient and remainder, both signs, and their checked forms.
struct Division {
    // a and b are in hundredths, and so is the remainder; the quotient is a plain count of how
    // often b goes into a.
    int a;
    int b;
    int quotient;
    int remainder;
    // One flag serves both functions, as no row here sets one without the other. The quotient is
    // an int, so -8388608.00 / -0.01 = 838860800 fits although it is too large for an amount in
    // hundredths.
    bool flag;
};

// In the rows with a non-zero b, a = b * quotient + remainder, the quotient is cut toward zero and
// the remainder takes the sign of a: -1745 = 200 * -8 - 145.
const Division divisions[] = {
    {-1745, 200, -8, -145, false},
    {1745, -200, -8, 145, false},
    {-1745, -200, 8, -145, false},
    {1745, 200, 8, 145, false},
    {-838860800, -1, 838860800, 0, false},
    {-838860800, 1, -838860800, 0, false},
    {838860799, 3, 279620266, 1, false},
    {-838860800, 838860799, -1, -1, false},
    {-100, 0, 0, 0, true},
};

// q and r start at 1 so that the zeros expected for a zero divisor must have been written by the
// checked calls.
void divisions_by_amounts() noexcept {
    for (const Division& c : divisions) {
        const signed_value a = amount(c.a);
        const signed_value b = amount(c.b);
        int q = 1;
        signed_value r = amount(1);
        const bool quotient_flag = ckd_quotient(q, a, b);
        const bool remainder_flag = ckd_remainder(r, a, b);
        report::expect(quotient(a, b) == c.quotient && q == c.quotient && quotient_flag == c.flag,
                       "signed quotient", c.a);
        report::expect(remainder(a, b).hundredths() == c.remainder &&
                           r.hundredths() == c.remainder && remainder_flag == c.flag,
                       "signed remainder", c.a);
    }
}

// A word read both ways: its amount as a value and as a signed_value, and
// whether ckd_to_signed and ckd_to_unsigned say the two differ.
struct Conversion {
    int word;
    // Both amounts are in hundredths and come from the same bits. They are equal, or as_value is
    // larger by 16777216 * 100 = 1677721600, when the whole part is 8388608 or more.
    int as_value;
    int as_signed;
    bool differ;
};

// In the last row the whole part 16777215 reads as -1 when signed, so the amount is -100 + 255 =
// 155, against 1677721500 + 255 = 1677721755 as a value.
const Conversion conversions[] = {
    {0, 0, 0, false},
    {word(8388607, 99), 838860799, 838860799, false},
    {word(8388608, 0), 838860800, -838860800, true},
    {word(16777215, 99), 1677721599, -1, true},
    {word(1, 255), 355, 355, false},
    {word(16777215, 255), 1677721755, 155, true},
};

// A conversion must keep the word bit for bit, fraction above 99 included, and change only how it
// is read. Both targets start at 7 hundredths, an amount no row expects, so a call that writes
// nothing is noticed.
void conversions_both_ways() noexcept {
    for (const Conversion& c : conversions) {
        const int w = opaque(c.word);
        signed_value s = amount(7);
        value v = value::from_hundredths(7);
        const bool to_signed_flag = ckd_to_signed(s, value::from_word(w));
        const bool to_unsigned_flag = ckd_to_unsigned(v, signed_value::from_word(w));
        report::expect(s.word() == w && s.hundredths() == c.as_signed &&
                           to_signed(value::from_word(w)).word() == w && to_signed_flag == c.differ,
                       "to_signed", w);
        report::expect(v.word() == w && v.hundredths() == c.as_value &&
                           to_unsigned(signed_value::from_word(w)).word() == w &&
                           to_unsigned_flag == c.differ,
                       "to_unsigned", w);
    }
}

// The detail is the index into modes[], so a failure shown with (5) is one in floor. The bound 7
// must stay equal to the length of modes[] and of expected[].
void money_by_table() noexcept {
    for (const Case& c : cases) {
        for (int i = 0; i < 7; ++i) {
            const signed_value got = c.function(c.a, c.b, c.c, modes[i]);
            report::expect(got.hundredths() == c.expected[i], c.name, i);
        }
    }
}

// Text: each word written, then read back from the table's text.
struct Written {
    int word;
    const char* text;
};

// The text shows the amount, not the stored parts: word(16777215, 150) is -100 + 150 = 50
// hundredths, written "0.50", and word(16777215, 100) comes out as "0.00" without a minus.
const Written written[] = {
    {0, "0.00"},
    {word(0, 5), "0.05"},
    {word(16777215, 99), "-0.01"},
    {word(16777214, 0), "-2.00"},
    {word(16777203, 50), "-12.50"},
    {word(12, 50), "12.50"},
    {word(8388607, 99), "8388607.99"},
    {word(8388608, 0), "-8388608.00"},
    {word(8388608, 1), "-8388607.99"},
    {word(1, 255), "3.55"},
    {word(16777215, 100), "0.00"},
    {word(16777215, 150), "0.50"},
    {word(8388607, 255), "-8388606.45"},
};

struct Read {
    const char* text;
    std::errc error;
    int length;      // of the match; 0 for invalid_argument
    int hundredths;  // when the error is std::errc{}
};

constexpr std::errc ok{};
constexpr std::errc invalid = std::errc::invalid_argument;
constexpr std::errc out_of_range = std::errc::result_out_of_range;

// Extra decimals are accepted only when they are zeros: "-1.500" is -150, but "-1.234" is out of
// range. A point with no digit after it is left unread, so "-7." matches 2. Leading zeros do not
// count toward the range, and the negative end reaches one hundredth further than the positive
// one.
const Read reads[] = {
    {"0", ok, 1, 0},
    {"-0.00", ok, 5, 0},
    {"-12.5", ok, 5, -1250},
    {"-12.50 EUR", ok, 6, -1250},
    {"-7.", ok, 2, -700},
    {"-1.500", ok, 6, -150},
    {"8388607.99", ok, 10, 838860799},
    {"-8388608.00", ok, 11, -838860800},
    {"-00000000008388608", ok, 18, -838860800},
    {"8388608", out_of_range, 7, 0},
    {"-8388608.01", out_of_range, 11, 0},
    {"-16777216", out_of_range, 9, 0},
    {"-1.234", out_of_range, 6, 0},
    {"", invalid, 0, 0},
    {"-", invalid, 0, 0},
    {"--1", invalid, 0, 0},
    {"+1", invalid, 0, 0},
    {" 1", invalid, 0, 0},
    {"-.5", invalid, 0, 0},
    {"- 1", invalid, 0, 0},
};

// Bit for bit: an untouched value keeps even a word that is not canonical.
bool same_word(signed_value a, signed_value b) noexcept { return a.word() == b.word(); }

// Starts from words and then from texts, as many texts, such as "-7." or "-1.500", are read but
// not written in that form.
void text_both_ways() noexcept {
    for (const Written& c : written) {
        const signed_value v = signed_value::from_word(opaque(c.word));
        expect_written_at_every_offset(v, c.text);
        char buffer[intfloat_max_chars] = {};
        const std::to_chars_result r = to_chars(buffer, buffer + intfloat_max_chars, v);
        signed_value back = amount(12345);
        // Reads the characters just written, with r.ptr as the end, so no terminator is needed.
        const std::from_chars_result read = from_chars(buffer, r.ptr, back);
        // Compared with == and not by word: v may hold a fraction above 99, which the text does
        // not record. The 123.45 that back starts with is in no row, so it cannot pass for a
        // result.
        report::expect(read.ec == ok && read.ptr == r.ptr && back == v, "signed text read back",
                       c.word);
    }
    for (const Read& c : reads) {
        // The last amount, 123.45, differs from all amounts in the table, so a result that was
        // written can be told from one left alone.
        expect_read_at_every_offset(c.text, c.error, c.length, amount(c.hundredths), amount(12345),
                                    same_word);
    }
}

}  // namespace

// Runs the known results first, then the wide comparison with the model. Only money_against_model
// depends on the rounding mode, so it alone is repeated for each.
void signed_values() noexcept {
    money_by_table();
    operations_against_model();
    for (const mode m : modes) {
        money_against_model(m);
    }
    divisions_by_amounts();
    conversions_both_ways();
    text_both_ways();
}

}  // namespace checks
