// SPDX-License-Identifier: BSL-1.0
// Every operation that the wrap checks cover, each in a function of its own:
// compiled to an object with INTFLOAT_WRAP_CHECKS undefined, 0 and 1 by
// wrap_check_object.sh, which asks that the first two be the same bytes and
// the third not.

#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

using intfloat::rate;
using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;

// value
value value_from_whole(int n) { return value::from_whole(n); }
// Nothing here calls these functions, yet a definition that is neither static nor inline must
// still get a body in the object. Made static or inline, it could be dropped, and the byte
// comparison would no longer see its operation. The operands arrive as parameters, so no operation
// can be folded to a constant.
value value_add(value a, value b) { return a + b; }
value value_sub(value a, value b) { return a - b; }
value value_mul_int(value a, int n) { return a * n; }
// The divisor is known only at run time, so the operator itself has to deal with zero: the rows of
// wrap_check_test.cpp expect 10.00 / 0 to give 0.00.
value value_div_int(value a, int n) { return a / n; }
value value_mul(value a, value b, rounding m) { return mul(a, b, m); }
value value_div(value a, value b, rounding m) { return div(a, b, m); }
// The factor is the fraction n / d, with both terms free to be zero or negative at run time. The
// function after it passes the factor as one rate and so reaches a different overload.
value value_scale(value a, int n, int d, rounding m) { return scale(a, n, d, m); }
value value_scale_rate(value a, rate r, rounding m) { return scale(a, r, m); }
value value_quantize(value a, value s, rounding m) { return quantize(a, s, m); }
value value_percent(value a, value r, rounding m) { return percent(a, r, m); }
int value_quotient(value a, value b) { return quotient(a, b); }
value value_remainder(value a, value b) { return remainder(a, b); }
// A change of range as well as of type: signed_value ends at 8388607.99, so the upper half of
// value wraps here, as 16777214.50 does to -1.50.
signed_value value_to_signed(value a) { return to_signed(a); }

// signed_value
signed_value signed_from_whole(int n) { return signed_value::from_whole(n); }
signed_value signed_add(signed_value a, signed_value b) { return a + b; }
signed_value signed_sub(signed_value a, signed_value b) { return a - b; }
// The range holds one more hundredth below zero than above it, so negating -8388608.00 has no
// exact result and wraps back to -8388608.00.
signed_value signed_neg(signed_value a) { return -a; }
signed_value signed_mul_int(signed_value a, int n) { return a * n; }
signed_value signed_div_int(signed_value a, int n) { return a / n; }
signed_value signed_mul(signed_value a, signed_value b, rounding m) { return mul(a, b, m); }
signed_value signed_div(signed_value a, signed_value b, rounding m) { return div(a, b, m); }
signed_value signed_scale(signed_value a, int n, int d, rounding m) { return scale(a, n, d, m); }
signed_value signed_scale_rate(signed_value a, rate r, rounding m) { return scale(a, r, m); }
signed_value signed_quantize(signed_value a, value s, rounding m) { return quantize(a, s, m); }
signed_value signed_percent(signed_value a, signed_value r, rounding m) { return percent(a, r, m); }
signed_value signed_percent_value(signed_value a, value r, rounding m) { return percent(a, r, m); }
int signed_quotient(signed_value a, signed_value b) { return quotient(a, b); }
signed_value signed_remainder(signed_value a, signed_value b) { return remainder(a, b); }
value signed_to_unsigned(signed_value a) { return to_unsigned(a); }

// total
total total_add(total a, total b) { return a + b; }
total total_add_value(total a, value b) { return a + b; }
total total_add_signed(total a, signed_value b) { return a + b; }
total total_sub(total a, total b) { return a - b; }
total total_sub_value(total a, value b) { return a - b; }
total total_sub_signed(total a, signed_value b) { return a - b; }
total total_scale(total a, int n, int d, rounding m) { return scale(a, n, d, m); }
total total_scale_rate(total a, rate r, rounding m) { return scale(a, r, m); }
total total_percent(total a, value r, rounding m) { return percent(a, r, m); }
total total_percent_signed(total a, signed_value r, rounding m) { return percent(a, r, m); }
long long total_quotient(total a, total b) { return quotient(a, b); }
total total_remainder(total a, total b) { return remainder(a, b); }
total total_neg(total a) { return -a; }
total total_abs(total a) { return abs(a); }
total total_mul_int(total a, long long n) { return a * n; }
// With the integer on the left this selects another operator than total_mul_int does, so it needs
// a function of its own.
total int_mul_total(int n, total a) { return n * a; }
total total_div_int(total a, long long n) { return a / n; }
total total_mul(total a, total b, rounding m) { return mul(a, b, m); }
total total_mul_value(total a, value b, rounding m) { return mul(a, b, m); }
total signed_mul_total(signed_value a, total b, rounding m) { return mul(a, b, m); }
total total_div(total a, total b, rounding m) { return div(a, b, m); }
total total_div_signed(total a, signed_value b, rounding m) { return div(a, b, m); }
total value_div_total(value a, total b, rounding m) { return div(a, b, m); }
total total_quantize(total a, total s, rounding m) { return quantize(a, s, m); }
total total_quantize_value(total a, value s, rounding m) { return quantize(a, s, m); }
total total_quantize_signed(total a, signed_value s, rounding m) { return quantize(a, s, m); }

// The checked forms, which must stay as they were with the checks on or off.
int checked_forms(signed_value& s, total& t, value& v, int& q, long long& lq) {
    // A braced list is evaluated from left to right, so the calls run in the order written and
    // later ones read what earlier ones stored: ckd_quotient puts its result in q, and
    // ckd_from_whole then takes q as its input. Moving a row therefore changes the operands of the
    // rows after it. The arguments are references, often the same object as result and operand, so
    // the calls also cover a result that overwrites its own input.
    const bool wrapped[] = {ckd_add(s, s, s),
                            ckd_sub(s, s, s),
                            ckd_neg(s, s),
                            ckd_mul(s, s, 3),
                            ckd_div(s, s, 3),
                            ckd_div(s, s, s, rounding::half_up),
                            ckd_scale(s, s, 3, 7, rounding::floor),
                            ckd_quantize(s, s, v, rounding::half_even),
                            ckd_quotient(q, s, s),
                            ckd_remainder(s, s, s),
                            ckd_from_whole(s, q),
                            ckd_to_signed(s, v),
                            ckd_to_unsigned(v, s),
                            ckd_add(t, t, t),
                            ckd_sub(t, t, t),
                            ckd_scale(t, t, 3, 7, rounding::up),
                            ckd_quotient(lq, t, t),
                            ckd_remainder(t, t, t),
                            ckd_neg(t, t),
                            ckd_abs(t, t),
                            ckd_mul(t, t, 3LL),
                            ckd_div(t, t, 3LL),
                            ckd_mul(t, t, v, rounding::half_up),
                            ckd_div(t, s, t, rounding::half_even),
                            ckd_quantize(t, t, s, rounding::half_up),
                            ckd_scale(v, v, rate{}, rounding::down),
                            ckd_scale(s, s, rate{}, rounding::down),
                            ckd_scale(t, t, rate{}, rounding::down)};
    // Counting the flags makes the return value depend on all 28 of them, so none of the overflow
    // tests can be discarded as unused. The result runs from 0, where no call reported a wrap, to
    // 28.
    int count = 0;
    for (const bool w : wrapped) {
        count += w ? 1 : 0;
    }
    return count;
}
