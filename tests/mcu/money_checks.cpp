// SPDX-License-Identifier: BSL-1.0
// The money arithmetic in every rounding mode: a table of known results,
// ties and both signs included, then every function and its checked twin
// against the reference model over boundary words and arguments.

#include <intfloat.h>

#include <climits>

#include "checks.h"
#include "model.h"
#include "report.h"

namespace checks {
namespace {

using mode = intfloat_rounding;

// The order is a contract with Case: money() uses one index for this array and for expected[], so
// moving a mode here without moving its column in the table compares results of different modes. A
// further mode also needs a wider expected[] and a higher loop bound in money(), while the sweep
// against the model picks it up by itself.
constexpr mode modes[] = {mode::down,      mode::up,    mode::half_up, mode::half_down,
                          mode::half_even, mode::floor, mode::ceiling};

// One call of a money function, its results in the modes in the order of
// modes[].
struct Case {
    const char* name;
    // The signature is that of intfloat_scale, which therefore goes into the table directly. The
    // functions of two operands come in through the adapters below.
    int (*function)(int, int, int, mode);
    int a;
    int b;
    // The denominator for scale. The adapters drop it, so their rows hold 0.
    int c;
    int expected[7];
};

int mulv_of(int a, int b, int /*unused*/, mode m) noexcept { return intfloat_mulv(a, b, m); }
int divv_of(int a, int b, int /*unused*/, mode m) noexcept { return intfloat_divv(a, b, m); }
// The step is a count of hundredths, not a word: 5 is 0.05 and 100 is 1.00, where word(1, 0) would
// be 256.
int quantize_of(int a, int step, int /*unused*/, mode m) noexcept {
    return intfloat_quantize(a, step, m);
}
int percent_of(int a, int rate, int /*unused*/, mode m) noexcept {
    return intfloat_percent(a, rate, m);
}

// A word holds the whole part modulo 2^24 above an 8-bit fraction that counts upwards, so a
// negative amount starts from the next lower whole number: 16777214 is -2, and -2 + 0.50 is -1.50.
// By the same rule -1.49 is -2 + 0.51.
constexpr int minus_1_50 = word(16777214, 50);
constexpr int minus_1_49 = word(16777214, 51);

// For quantize, half_even looks at the number of steps: 2.50 is halfway between 2 and 3 steps of
// 1.00 and goes to 2.00. 12.37 is no tie, being nearer to 12.35 than to 12.40, so the three half
// modes agree there. A zero divisor is expected to give 0 in every mode.
const Case cases[] = {
    // 5.985, above a tie by nothing: a tie.
    {"mulv 1.50 * 3.99",
     mulv_of,
     word(1, 50),
     word(3, 99),
     0,
     {word(5, 98), word(5, 99), word(5, 99), word(5, 98), word(5, 98), word(5, 98), word(5, 99)}},
    // 2.25 * 0.50 = 1.125: a tie whose even neighbour is below.
    {"mulv 2.25 * 0.50",
     mulv_of,
     word(2, 25),
     word(0, 50),
     0,
     {word(1, 12), word(1, 13), word(1, 13), word(1, 12), word(1, 12), word(1, 12), word(1, 13)}},
    {"mulv 2.00 * 3.00",
     mulv_of,
     word(2, 0),
     word(3, 0),
     0,
     {word(6, 0), word(6, 0), word(6, 0), word(6, 0), word(6, 0), word(6, 0), word(6, 0)}},
    {"mulv 0.01 * 0.51",
     mulv_of,
     word(0, 1),
     word(0, 51),
     0,
     {0, word(0, 1), word(0, 1), word(0, 1), word(0, 1), 0, word(0, 1)}},
    {"divv 10.00 / 3.00",
     divv_of,
     word(10, 0),
     word(3, 0),
     0,
     {word(3, 33), word(3, 34), word(3, 33), word(3, 33), word(3, 33), word(3, 33), word(3, 34)}},
    {"divv 1.00 / 8.00",
     divv_of,
     word(1, 0),
     word(8, 0),
     0,
     {word(0, 12), word(0, 13), word(0, 13), word(0, 12), word(0, 12), word(0, 12), word(0, 13)}},
    {"divv by zero", divv_of, word(1, 0), 0, 0, {0, 0, 0, 0, 0, 0, 0}},
    {"scale 8.25 % of 10.00",
     intfloat_scale,
     word(10, 0),
     825,
     10000,
     {word(0, 82), word(0, 83), word(0, 83), word(0, 82), word(0, 82), word(0, 82), word(0, 83)}},
    // -1.495: floor and ceiling part from down and up below zero.
    {"scale 2.99 * -1 / 2",
     intfloat_scale,
     word(2, 99),
     -1,
     2,
     {minus_1_49, minus_1_50, minus_1_50, minus_1_49, minus_1_50, minus_1_50, minus_1_49}},
    {"scale 2.99 * 1 / -2",
     intfloat_scale,
     word(2, 99),
     1,
     -2,
     {minus_1_49, minus_1_50, minus_1_50, minus_1_49, minus_1_50, minus_1_50, minus_1_49}},
    {"scale 2.99 * -1 / -2",
     intfloat_scale,
     word(2, 99),
     -1,
     -2,
     {word(1, 49), word(1, 50), word(1, 50), word(1, 49), word(1, 50), word(1, 49), word(1, 50)}},
    {"scale by 0", intfloat_scale, word(2, 0), 1, 0, {0, 0, 0, 0, 0, 0, 0}},
    {"quantize 12.37 to 0.05",
     quantize_of,
     word(12, 37),
     5,
     0,
     {word(12, 35), word(12, 40), word(12, 35), word(12, 35), word(12, 35), word(12, 35),
      word(12, 40)}},
    {"quantize 2.50 to 1.00",
     quantize_of,
     word(2, 50),
     100,
     0,
     {word(2, 0), word(3, 0), word(3, 0), word(2, 0), word(2, 0), word(2, 0), word(3, 0)}},
    {"percent 8.25 of 200.00",
     percent_of,
     word(200, 0),
     word(8, 25),
     0,
     {word(16, 50), word(16, 50), word(16, 50), word(16, 50), word(16, 50), word(16, 50),
      word(16, 50)}},
    // 0.825.
    {"percent 8.25 of 10.00",
     percent_of,
     word(10, 0),
     word(8, 25),
     0,
     {word(0, 82), word(0, 83), word(0, 83), word(0, 82), word(0, 82), word(0, 82), word(0, 83)}},
    // 0.035.
    {"percent 50.00 of 0.07",
     percent_of,
     word(0, 7),
     word(50, 0),
     0,
     {word(0, 3), word(0, 4), word(0, 4), word(0, 3), word(0, 4), word(0, 3), word(0, 4)}},
};

// quotient and remainder of two values, and their checked forms.
struct Division {
    int a;
    int b;
    // A plain integer, whereas the remainder is a word.
    int quotient;
    int remainder;
    bool flag;
};

// 17.45 / 2.00 is 1745 / 200 in hundredths: 8 times, with 145 left, the word 1.45. The quotient
// 1677721599 of the second row still fits an int, so it raises no flag; the zero divisor does,
// with both results 0.
const Division divisions[] = {
    {word(17, 45), word(2, 0), 8, word(1, 45), false},
    {word(16777215, 99), word(0, 1), 1677721599, 0, false},
    {word(16777215, 99), word(16777215, 99), 1, 0, false},
    {word(0, 99), word(1, 0), 0, word(0, 99), false},
    {word(100, 0), word(0, 3), 3333, word(0, 1), false},
    {word(1, 0), 0, 0, 0, true},
};

// Raw bit patterns belong here as well as proper amounts: word(1, 255) has a fraction above 99,
// INT_MAX is 8388607 with fraction 255, and -1 has every bit set, 16777215 with fraction 255.
const int words[] = {
    0,
    1,
    word(0, 50),
    word(0, 99),
    word(1, 0),
    word(1, 255),
    word(2, 25),
    word(12, 34),
    word(33, 33),
    word(5000, 0),
    word(65535, 99),
    word(8388608, 0),
    word(16777215, 99),
    INT_MAX,
    INT_MIN,
    -1,
};

// These serve as steps for quantize too, so zero and negative steps are compared with the model as
// well.
const int numerators[] = {0, 1, -1, 3, -3, 825, 10000, -10000, 65537, INT_MAX, INT_MIN};

// Zero is not in this list; the row "scale by 0" of the table holds that case. INT_MIN matters
// because its magnitude does not fit an int.
const int denominators[] = {1, -1, 2, 3, -3, 100, 10000, -10000, 65537, INT_MAX, INT_MIN};

// Both halves go through unsigned so that a negative b is not sign-extended over a: a = 1 and b =
// -1 give 0x1FFFFFFFF, from which both can be read back.
long long detail_of(int a, int b) noexcept {
    return static_cast<long long>(static_cast<unsigned>(a)) << 32 | static_cast<unsigned>(b);
}

void expect_twin(const char* name, int plain, bool flag, int flagged_result, model::Checked want,
                 long long detail) {
    // The result is compared even when the overflow flag is set, so the checked form must store
    // the same wrapped value that the plain form returns.
    report::expect(plain == want.result && flagged_result == want.result && flag == want.overflow,
                   name, detail);
}

// One mode costs 16 * 16 pairs for mulv and divv, and 16 * 11 * 11 = 1936 cases for scale, so a
// longer list multiplies the run time on the board.
void against_model(mode m) noexcept {
    for (const int fixed_value : words) {
        const int v = opaque(fixed_value);
        for (const int fixed_other : words) {
            const int w = opaque(fixed_other);
            int r = 0;
            // The checked call needs a statement of its own: the order in which arguments are
            // evaluated is unspecified, so inside the call below r could be copied before it was
            // written.
            bool flag = intfloat_ckd_mulv(r, v, w, m);
            expect_twin("mulv against the model", intfloat_mulv(v, w, m), flag, r,
                        model::ckd_mulv(v, w, m), detail_of(v, w));
            flag = intfloat_ckd_divv(r, v, w, m);
            expect_twin("divv against the model", intfloat_divv(v, w, m), flag, r,
                        model::ckd_divv(v, w, m), detail_of(v, w));
        }
        for (const int fixed_numerator : numerators) {
            const int n = opaque(fixed_numerator);
            int r = 0;
            const bool flag = intfloat_ckd_quantize(r, v, n, m);
            expect_twin("quantize against the model", intfloat_quantize(v, n, m), flag, r,
                        model::ckd_quantize(v, n, m), detail_of(v, n));
            for (const int fixed_denominator : denominators) {
                const int d = opaque(fixed_denominator);
                const bool scale_flag = intfloat_ckd_scale(r, v, n, d, m);
                // The denominator is folded into the low half by XOR. A negative d is
                // sign-extended and inverts the upper half too, so undo the XOR before reading v
                // from a failure line.
                expect_twin("scale against the model", intfloat_scale(v, n, d, m), scale_flag, r,
                            model::ckd_scale(v, n, d, m), detail_of(v, n) ^ d);
            }
        }
    }
}

}  // namespace

void money() noexcept {
    for (const Case& c : cases) {
        for (int i = 0; i < 7; ++i) {
            const int got = c.function(opaque(c.a), opaque(c.b), opaque(c.c), modes[i]);
            // The detail of a failure is the index into modes[], so 4 means half_even.
            report::expect(got == c.expected[i], c.name, i);
        }
    }
    for (const mode m : modes) {
        against_model(m);
    }
    for (const Division& c : divisions) {
        const int a = opaque(c.a);
        const int b = opaque(c.b);
        // Both start at 1 because the row with the zero divisor expects 0: a checked form that
        // left its output alone would fail there.
        int q = 1;
        int r = 1;
        const bool quotient_flag = intfloat_ckd_quotient(q, a, b);
        const bool remainder_flag = intfloat_ckd_remainder(r, a, b);
        report::expect(
            intfloat_quotient(a, b) == c.quotient && q == c.quotient && quotient_flag == c.flag,
            "quotient", a);
        report::expect(
            intfloat_remainder(a, b) == c.remainder && r == c.remainder && remainder_flag == c.flag,
            "remainder", a);
    }
}

}  // namespace checks
