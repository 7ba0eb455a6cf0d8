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

}  // namespace model

#endif  // INTFLOAT_TESTS_MODEL_H
