// SPDX-License-Identifier: BSL-1.0
// The operations of two arguments, the rounding and the signed reading, on a
// table of known results, then against the reference model over boundary
// words and integers, checked twins included.

#include <intfloat.h>
#include <intfloat/signed.h>

#include <climits>

#include "checks.h"
#include "model.h"
#include "report.h"

namespace checks {
namespace {

using Operation = int (*)(int, int);

// One known result. Every operation is called as int(int, int), so those of one argument go
// through the adapters below, and their rows give b as 0.
struct Case {
    const char* name;
    Operation operation;
    int a;
    int b;
    int expected;
};

constexpr int set_of(int n, int /*unused*/) noexcept { return intfloat_set(n); }
constexpr int rnd_of(int value, int /*unused*/) noexcept { return intfloat_rnd(value); }
constexpr int hundredths_of(int value, int /*unused*/) noexcept {
    return intfloat_hundredths(value);
}
// Reads the word as signed: word(16777214, 50) has the integer -2 and the fraction 50, which makes
// -200 + 50 = -150 hundredths.
constexpr int signed_of(int value, int /*unused*/) noexcept {
    return intfloat::signed_value::from_word(value).hundredths();
}
constexpr int share_0_of(int total, int count) noexcept { return intfloat_share(total, count, 0); }
// Parts are numbered from 0, so the last is count - 1. Splitting 100.00 in 3 gives 3334 + 3333 +
// 3333 hundredths: the first part takes the spare one, which is why the first and last parts have
// separate rows.
constexpr int share_last_of(int total, int count) noexcept {
    return intfloat_share(total, count, count - 1);
}

// Negative results take two shapes. For div and mul, both fields carry the sign and wrap apart:
// 100.00 / -3 is -33.33, stored as 2^24 - 33 = 16777183 and 256 - 33 = 223. For sub, the fraction
// stays positive: 1.00 - 2.50 is -2 + 0.50, stored as 16777214 and 50. The mul that wraps does so
// on the count of hundredths: 1677721500 * 16 modulo 2^32 is 1073740224, hence 10737402.24.
const Case cases[] = {
    {"set 100", set_of, 100, 0, word(100, 0)},
    {"set -1", set_of, -1, 0, word(16777215, 0)},
    {"set 2^24 + 1", set_of, 16777217, 0, word(1, 0)},
    {"div 100.00 / 3", intfloat_div, word(100, 0), 3, word(33, 33)},
    {"div 2.02 / 3", intfloat_div, word(2, 2), 3, word(0, 67)},
    {"div 1.99 / 2", intfloat_div, word(1, 99), 2, word(0, 99)},
    {"div 100.00 / -3", intfloat_div, word(100, 0), -3, word(16777183, 223)},
    {"div by 1 keeps fraction 255", intfloat_div, word(1, 255), 1, word(1, 255)},
    {"div by 0", intfloat_div, word(5, 0), 0, 0},
    {"mul 11.11 * 16", intfloat_mul, word(11, 11), 16, word(177, 76)},
    {"mul wraps", intfloat_mul, word(16777215, 0), 16, word(10737402, 24)},
    {"mul 1.00 * -1", intfloat_mul, word(1, 0), -1, word(16777215, 0)},
    {"mul 0.01 * -1", intfloat_mul, word(0, 1), -1, word(0, 255)},
    {"inc 1.05 + 1", intfloat_inc, word(1, 5), 1, word(2, 5)},
    {"inc wraps", intfloat_inc, word(16777215, 5), 1, word(0, 5)},
    {"dec 1.05 - 1", intfloat_dec, word(1, 5), 1, word(0, 5)},
    {"dec below zero", intfloat_dec, word(1, 5), 2, word(16777215, 5)},
    {"rnd 177.76", rnd_of, word(177, 76), 0, 178},
    {"rnd 177.49", rnd_of, word(177, 49), 0, 177},
    {"rnd fraction 255", rnd_of, word(1, 255), 0, 4},
    {"rnd past 2^24", rnd_of, word(16777215, 50), 0, 16777216},
    {"add 1.50 + 2.75", intfloat_add, word(1, 50), word(2, 75), word(4, 25)},
    {"add carries", intfloat_add, word(0, 99), word(0, 1), word(1, 0)},
    {"add wraps", intfloat_add, word(16777215, 99), word(0, 1), 0},
    {"sub 4.25 - 2.75", intfloat_sub, word(4, 25), word(2, 75), word(1, 50)},
    {"sub borrows", intfloat_sub, word(1, 0), word(0, 1), word(0, 99)},
    {"sub below zero", intfloat_sub, word(1, 0), word(2, 50), word(16777214, 50)},
    {"cmp greater", intfloat_cmp, word(2, 50), word(2, 5), 1},
    {"cmp fraction 255 equal", intfloat_cmp, word(1, 255), word(3, 55), 0},
    {"cmp less", intfloat_cmp, word(3, 0), word(1, 255), -1},
    {"hundredths 12.34", hundredths_of, word(12, 34), 0, 1234},
    {"hundredths largest", hundredths_of, INT_MIN | INT_MAX, 0, 1677721755},
    {"share first of 100.00 in 3", share_0_of, word(100, 0), 3, word(33, 34)},
    {"share last of 100.00 in 3", share_last_of, word(100, 0), 3, word(33, 33)},
    {"share of 0 parts", share_0_of, word(100, 0), 0, 0},
    {"signed -1.50", signed_of, word(16777214, 50), 0, -150},
    {"signed largest", signed_of, word(8388607, 99), 0, 838860799},
    {"signed lowest", signed_of, word(8388608, 0), 0, -838860800},
};

// Serves as the left operand of every sweep and as the right operand of add, sub and cmp. It mixes
// ordinary amounts, fractions above 99 and words on both sides of the int sign change.
const int words[] = {
    0,
    1,
    word(0, 50),
    word(0, 99),
    word(1, 0),
    word(1, 255),
    word(2, 2),
    word(12, 34),
    word(33, 33),
    word(5000, 0),
    word(8388608, 0),
    word(16777215, 99),
    word(16777215, 255),
    INT_MAX,
    INT_MIN,
    -1,
};

// Second operands for the sweep: a zero divisor, negative numbers, both ends of int, and 16777216,
// the first integer that no longer fits the 24-bit field.
const int integers[] = {0,   1,    -1,  2,     3,        -3,      7,      16,
                        100, -100, 825, 10000, 16777216, INT_MAX, INT_MIN};

// Requires the plain function and its checked twin to give the same result even when the flag is
// set, so an overflow must still store the wrapped word.
void expect_twin(const char* name, int plain, bool flag, int flagged_result, model::Checked want,
                 long long detail) {
    report::expect(plain == want.result && flagged_result == want.result && flag == want.overflow,
                   name, detail);
}

// The word and integer of a sweep case, as one number for a failure line.
long long detail_of(int a, int b) noexcept {
    // The word fills the upper half and the integer the lower. Going through unsigned stops a
    // negative b from sign-extending over the upper half: a = 1 and b = -1 give 8589934591, which
    // splits back into 1 and 0xFFFFFFFF.
    return static_cast<long long>(static_cast<unsigned>(a)) << 32 | static_cast<unsigned>(b);
}

// Runs each word against all integers, then against all words. Both operands pass through opaque
// first, so that neither the function nor its model is computed at compile time.
void against_model() noexcept {
    for (const int fixed_value : words) {
        for (const int fixed_integer : integers) {
            const int v = opaque(fixed_value);
            const int n = opaque(fixed_integer);
            const long long detail = detail_of(v, n);
            int r = 0;
            // The checked call is a statement of its own because it writes r, which expect_twin
            // takes by value. Nested among the arguments, it could run after r had been copied,
            // since C++ leaves their order open. The same holds for each pair below.
            bool flag = intfloat_ckd_set(r, n);
            expect_twin("set against the model", intfloat_set(n), flag, r, model::ckd_set(n),
                        detail);
            flag = intfloat_ckd_div(r, v, n);
            expect_twin("div against the model", intfloat_div(v, n), flag, r, model::ckd_div(v, n),
                        detail);
            flag = intfloat_ckd_mul(r, v, n);
            expect_twin("mul against the model", intfloat_mul(v, n), flag, r, model::ckd_mul(v, n),
                        detail);
            flag = intfloat_ckd_inc(r, v, n);
            expect_twin("inc against the model", intfloat_inc(v, n), flag, r, model::ckd_inc(v, n),
                        detail);
            flag = intfloat_ckd_dec(r, v, n);
            expect_twin("dec against the model", intfloat_dec(v, n), flag, r, model::ckd_dec(v, n),
                        detail);
            // Depends on n alone, so it repeats for each word, and the detail is just n.
            report::expect(intfloat_from_hundredths(n) == model::from_hundredths(n),
                           "from_hundredths against the model", n);
            // Part 1 does not exist when n is 0, 1 or negative, so this also compares what share
            // returns for a part outside the split.
            report::expect(intfloat_share(v, n, 1) == model::share(v, n, 1),
                           "share against the model", detail);
        }
        const int v = opaque(fixed_value);
        report::expect(intfloat_rnd(v) == model::rnd(v), "rnd against the model", v);
        // Visits ordered pairs, so sub and cmp are tried both ways round, and each word also meets
        // itself.
        for (const int fixed_other : words) {
            const int w = opaque(fixed_other);
            const long long detail = detail_of(v, w);
            int r = 0;
            bool flag = intfloat_ckd_add(r, v, w);
            expect_twin("add against the model", intfloat_add(v, w), flag, r, model::ckd_add(v, w),
                        detail);
            flag = intfloat_ckd_sub(r, v, w);
            expect_twin("sub against the model", intfloat_sub(v, w), flag, r, model::ckd_sub(v, w),
                        detail);
            report::expect(intfloat_cmp(v, w) == model::cmp(v, w), "cmp against the model", detail);
        }
    }
}

}  // namespace

void operations() noexcept {
    for (const Case& c : cases) {
        // The detail is only the first operand; the row's name tells which operation failed.
        report::expect(c.operation(opaque(c.a), opaque(c.b)) == c.expected, c.name, c.a);
    }
    against_model();
}

}  // namespace checks
