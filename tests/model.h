// SPDX-License-Identifier: BSL-1.0
// A reference for the intfloat operations, written from what a value
// means (integer + fraction / 100) in 64-bit arithmetic, where nothing
// overflows; the 32-bit wrap is applied once, explicitly, where the library's
// results are defined to wrap.
#ifndef INTFLOAT_TESTS_MODEL_H
#define INTFLOAT_TESTS_MODEL_H

#include "intfloat.h"

namespace model {

int set(int n);
int div(int value, int divisor);
int mul(int value, int factor);
int inc(int value, int amount);
int dec(int value, int amount);
int rnd(int value);
int add(int a, int b);
int sub(int a, int b);
int cmp(int a, int b);

// The money arithmetic: each function's exact rational rounded by mode.
int hundredths(int value);
int from_hundredths(long long count);
int share(int total, int count, int index);

// A result, and whether it differs from the exact one (or there is none).
struct Checked {
    int result;
    bool overflow;
};

Checked ckd_set(int n);
Checked ckd_div(int value, int divisor);
Checked ckd_mul(int value, int factor);
Checked ckd_inc(int value, int amount);
Checked ckd_dec(int value, int amount);
Checked ckd_add(int a, int b);
Checked ckd_sub(int a, int b);
Checked ckd_mulv(int a, int b, intfloat_rounding mode);
Checked ckd_divv(int a, int b, intfloat_rounding mode);
Checked ckd_scale(int value, int numerator, int denominator, intfloat_rounding mode);
Checked ckd_quantize(int value, int step, intfloat_rounding mode);

// The same words read as signed amounts: the integer field as a 24-bit
// two's-complement number, plus the fraction, brought into -8388608.00 ..
// 8388607.99. Each function gives the word of its exact result (rounded
// once where a mode is given), and flags a result outside that range or
// none at all.
long long signed_amount(int word);
int signed_word(long long amount);
Checked signed_from_whole(int n);
Checked signed_add(int a, int b);
Checked signed_sub(int a, int b);
Checked signed_neg(int a);
Checked signed_mul(int a, int factor);
Checked signed_div(int a, int divisor);
Checked signed_mulv(int a, int b, intfloat_rounding mode);
Checked signed_divv(int a, int b, intfloat_rounding mode);
Checked signed_scale(int a, int numerator, int denominator, intfloat_rounding mode);
// step counts hundredths, 0 or more.
Checked signed_quantize(int a, int step, intfloat_rounding mode);
int signed_share(int total, int count, int index);
int signed_round(int a);
int signed_abs(int a);
int signed_cmp(int a, int b);

#ifdef __SIZEOF_INT128__
// Totals, counts of hundredths in a long long, against a 128-bit reference
// (hosts whose compiler has __int128; the boards check the same operations
// by their tables): each function computes the exact result in __int128,
// rounds it once by mode, and gives it modulo 2^64 with whether that is not
// the exact result or there is none (a zero divisor, denominator or step).
__extension__ typedef __int128 wide_count;
struct TotalChecked {
    long long result;
    bool overflow;
};
TotalChecked total_of(wide_count exact);
TotalChecked total_scale(long long t, long long numerator, long long denominator,
                         intfloat_rounding mode);
TotalChecked total_mul(long long a, long long b, intfloat_rounding mode);
TotalChecked total_div(long long a, long long b, intfloat_rounding mode);
TotalChecked total_quantize(long long t, long long step, intfloat_rounding mode);
// t times billionths / 10^9: a rate.
TotalChecked total_scale_rate(long long t, long long billionths, intfloat_rounding mode);
// n is any integer up to 64 bits, signed or not.
TotalChecked total_times(long long t, wide_count n);
TotalChecked total_divided(long long t, wide_count n);
long long total_share(long long t, long long count, long long index);
long long total_round(long long t, intfloat_rounding mode);
#endif

}  // namespace model

#endif  // INTFLOAT_TESTS_MODEL_H
