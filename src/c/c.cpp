// SPDX-License-Identifier: BSL-1.0
#include "intfloat/c.h"

#include "intfloat/detail/c_calls.h"

// The C forms of intfloat/c.h. This file sees that header and not the C++
// ones, whose functions of the same names have C++ linkage: each C form
// calls the C++ function through intfloat_c_calls, which converts the types
// alone.

extern "C" {

// Values travel as plain int words, so the compiler cannot tell a value's word from an ordinary
// integer or from a signed amount's word; the form that is called fixes how its ints are read.
// Arguments are not tested in this layer: a divisor of 0 or an n too large for a value goes to the
// C++ function as it came.
int intfloat_set(int n) { return intfloat_c_calls::set(n); }
int intfloat_div(int value, int divisor) { return intfloat_c_calls::div(value, divisor); }
int intfloat_mul(int value, int factor) { return intfloat_c_calls::mul(value, factor); }
int intfloat_inc(int value, int amount) { return intfloat_c_calls::inc(value, amount); }
int intfloat_dec(int value, int amount) { return intfloat_c_calls::dec(value, amount); }
int intfloat_rnd(int value) { return intfloat_c_calls::rnd(value); }
int intfloat_add(int a, int b) { return intfloat_c_calls::add(a, b); }
int intfloat_sub(int a, int b) { return intfloat_c_calls::sub(a, b); }
int intfloat_cmp(int a, int b) { return intfloat_c_calls::cmp(a, b); }
int intfloat_hundredths(int value) { return intfloat_c_calls::hundredths(value); }
// A long long count can exceed what an int word stands for. Fitting it is left to the C++
// function, and this form has no bool through which to report a changed amount.
int intfloat_from_hundredths(long long count) { return intfloat_c_calls::from_hundredths(count); }
// The mode crosses into intfloat_c_calls as a plain int and is cast back to the C++ enumeration by
// number. The C and C++ enumerators must therefore keep equal numbers: one renumbered on a single
// side would still compile and would round by another mode.
int intfloat_mulv(int a, int b, intfloat_rounding_t mode) {
    return intfloat_c_calls::mulv(a, b, mode);
}
int intfloat_divv(int a, int b, intfloat_rounding_t mode) {
    return intfloat_c_calls::divv(a, b, mode);
}
// The numerator and denominator are ordinary integers and not words, so scaling by three quarters
// is passed as 3 and 4.
int intfloat_scale(int value, int numerator, int denominator, intfloat_rounding_t mode) {
    return intfloat_c_calls::scale(value, numerator, denominator, mode);
}
int intfloat_quantize(int value, int step, intfloat_rounding_t mode) {
    return intfloat_c_calls::quantize(value, step, mode);
}
int intfloat_share(int total, int count, int index) {
    return intfloat_c_calls::share(total, count, index);
}
int intfloat_percent(int value, int rate, intfloat_rounding_t mode) {
    return intfloat_c_calls::percent(value, rate, mode);
}
int intfloat_quotient(int a, int b) { return intfloat_c_calls::quotient(a, b); }
int intfloat_remainder(int a, int b) { return intfloat_c_calls::remainder(a, b); }
// The result is an ordinary integer and not a word, unlike the int returned by intfloat_mulv or
// intfloat_scale. It must not be handed to a form that expects a word.
long long intfloat_round_mode(int value, intfloat_rounding_t mode) {
    return intfloat_c_calls::round_mode(value, mode);
}
// The checked forms bind *result to a C++ reference before the call, so result has to point at a
// live int even when the caller wants nothing but the bool. A null pointer is undefined behaviour
// already at that step.
bool intfloat_ckd_set(int* result, int n) { return intfloat_c_calls::ckd_set(*result, n); }
bool intfloat_ckd_inc(int* result, int value, int amount) {
    return intfloat_c_calls::ckd_inc(*result, value, amount);
}
bool intfloat_ckd_dec(int* result, int value, int amount) {
    return intfloat_c_calls::ckd_dec(*result, value, amount);
}
// The operands are copied into the parameters before anything is stored, so result may point at
// the variable passed as an operand: intfloat_ckd_add(&sum, sum, b) accumulates in place.
bool intfloat_ckd_add(int* result, int a, int b) {
    return intfloat_c_calls::ckd_add(*result, a, b);
}
bool intfloat_ckd_sub(int* result, int a, int b) {
    return intfloat_c_calls::ckd_sub(*result, a, b);
}
// The bool has the sense of C23's ckd_mul: false means that the stored result is exact, true that
// it is not. A caller therefore writes the failure branch under the if, not the success branch.
bool intfloat_ckd_mul(int* result, int value, int factor) {
    return intfloat_c_calls::ckd_mul(*result, value, factor);
}
bool intfloat_ckd_div(int* result, int value, int divisor) {
    return intfloat_c_calls::ckd_div(*result, value, divisor);
}
bool intfloat_ckd_mulv(int* result, int a, int b, intfloat_rounding_t mode) {
    return intfloat_c_calls::ckd_mulv(*result, a, b, mode);
}
bool intfloat_ckd_divv(int* result, int a, int b, intfloat_rounding_t mode) {
    return intfloat_c_calls::ckd_divv(*result, a, b, mode);
}
bool intfloat_ckd_scale(int* result, int value, int numerator, int denominator,
                        intfloat_rounding_t mode) {
    return intfloat_c_calls::ckd_scale(*result, value, numerator, denominator, mode);
}
bool intfloat_ckd_quantize(int* result, int value, int step, intfloat_rounding_t mode) {
    return intfloat_c_calls::ckd_quantize(*result, value, step, mode);
}
bool intfloat_ckd_percent(int* result, int value, int rate, intfloat_rounding_t mode) {
    return intfloat_c_calls::ckd_percent(*result, value, rate, mode);
}
bool intfloat_ckd_quotient(int* result, int a, int b) {
    return intfloat_c_calls::ckd_quotient(*result, a, b);
}
bool intfloat_ckd_remainder(int* result, int a, int b) {
    return intfloat_c_calls::ckd_remainder(*result, a, b);
}
// The pointer and error code of the C++ form are folded into one pointer, null on failure. Test it
// for null before subtracting first to get the length of the text.
char* intfloat_to_chars(char* first, char* last, int value) {
    return intfloat_c_calls::to_chars(first, last, value);
}
// Both value and error have to be valid pointers. *error is written on each call, with 0 for
// success, while *value is written on success alone, so a caller may load it with a default
// beforehand. The returned pointer is handed back on failure too and does not show by itself
// whether the parse worked.
const char* intfloat_from_chars(const char* first, const char* last, int* value, int* error) {
    return intfloat_c_calls::from_chars(first, last, *value, *error);
}
// The signed forms read v, a and b as words of signed_value, a different C++ type from the value
// behind the forms above. Both are int in C, so a word of the wrong kind compiles and is read as
// the other type. Use intfloat_signed_ckd_from_value and intfloat_signed_ckd_to_value to go from
// one to the other.
int intfloat_signed_from_hundredths(long long count) {
    return intfloat_c_calls::signed_from_hundredths(count);
}
int intfloat_signed_from_whole(int n) { return intfloat_c_calls::signed_from_whole(n); }
// This goes the opposite way to intfloat_signed_from_hundredths: the word for 12.34 gives the
// count 1234, which ordinary integer arithmetic can work on.
int intfloat_signed_hundredths(int v) { return intfloat_c_calls::signed_hundredths(v); }
int intfloat_signed_add(int a, int b) { return intfloat_c_calls::signed_add(a, b); }
int intfloat_signed_sub(int a, int b) { return intfloat_c_calls::signed_sub(a, b); }
int intfloat_signed_neg(int a) { return intfloat_c_calls::signed_neg(a); }
// The factor is an ordinary int, whereas intfloat_signed_mulv takes a second word in that place.
// To double an amount, pass 2 here, but the word of 2.00 there.
int intfloat_signed_mul(int v, int factor) { return intfloat_c_calls::signed_mul(v, factor); }
// With no mode parameter, the rounding of an inexact quotient is whatever the C++ operator does. A
// caller that has to choose it can use intfloat_signed_scale with a numerator of 1.
int intfloat_signed_div(int v, int divisor) { return intfloat_c_calls::signed_div(v, divisor); }
int intfloat_signed_cmp(int a, int b) { return intfloat_c_calls::signed_cmp(a, b); }
int intfloat_signed_round(int v) { return intfloat_c_calls::signed_round(v); }
int intfloat_signed_abs(int v) { return intfloat_c_calls::signed_abs(v); }
long long intfloat_signed_round_mode(int v, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_round_mode(v, mode);
}
int intfloat_signed_mulv(int a, int b, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_mulv(a, b, mode);
}
int intfloat_signed_divv(int a, int b, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_divv(a, b, mode);
}
int intfloat_signed_scale(int v, int numerator, int denominator, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_scale(v, numerator, denominator, mode);
}
// The step is the word of an unsigned value even though v is a signed word, because the C++ side
// wraps the two differently. A step made by intfloat_signed_from_hundredths would be of the wrong
// kind.
int intfloat_signed_quantize(int v, int step, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_quantize(v, step, mode);
}
int intfloat_signed_share(int total, int count, int index) {
    return intfloat_c_calls::signed_share(total, count, index);
}
// Here the second operand is a signed word like v, unlike the step of intfloat_signed_quantize.
int intfloat_signed_percent(int v, int rate, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_percent(v, rate, mode);
}
// The quotient is an ordinary int while the remainder is a signed word. To rebuild a, multiply b
// by the quotient with intfloat_signed_mul and add the remainder with intfloat_signed_add.
int intfloat_signed_quotient(int a, int b) { return intfloat_c_calls::signed_quotient(a, b); }
int intfloat_signed_remainder(int a, int b) { return intfloat_c_calls::signed_remainder(a, b); }
bool intfloat_signed_ckd_from_whole(int* result, int n) {
    return intfloat_c_calls::signed_ckd_from_whole(*result, n);
}
bool intfloat_signed_ckd_add(int* result, int a, int b) {
    return intfloat_c_calls::signed_ckd_add(*result, a, b);
}
bool intfloat_signed_ckd_sub(int* result, int a, int b) {
    return intfloat_c_calls::signed_ckd_sub(*result, a, b);
}
bool intfloat_signed_ckd_neg(int* result, int a) {
    return intfloat_c_calls::signed_ckd_neg(*result, a);
}
bool intfloat_signed_ckd_mul(int* result, int v, int factor) {
    return intfloat_c_calls::signed_ckd_mul(*result, v, factor);
}
bool intfloat_signed_ckd_div(int* result, int v, int divisor) {
    return intfloat_c_calls::signed_ckd_div(*result, v, divisor);
}
bool intfloat_signed_ckd_mulv(int* result, int a, int b, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_ckd_mulv(*result, a, b, mode);
}
bool intfloat_signed_ckd_divv(int* result, int a, int b, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_ckd_divv(*result, a, b, mode);
}
bool intfloat_signed_ckd_scale(int* result, int v, int numerator, int denominator,
                               intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_ckd_scale(*result, v, numerator, denominator, mode);
}
bool intfloat_signed_ckd_quantize(int* result, int v, int step, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_ckd_quantize(*result, v, step, mode);
}
bool intfloat_signed_ckd_percent(int* result, int v, int rate, intfloat_rounding_t mode) {
    return intfloat_c_calls::signed_ckd_percent(*result, v, rate, mode);
}
bool intfloat_signed_ckd_quotient(int* result, int a, int b) {
    return intfloat_c_calls::signed_ckd_quotient(*result, a, b);
}
bool intfloat_signed_ckd_remainder(int* result, int a, int b) {
    return intfloat_c_calls::signed_ckd_remainder(*result, a, b);
}
bool intfloat_signed_ckd_from_value(int* result, int value) {
    return intfloat_c_calls::signed_ckd_from_value(*result, value);
}
bool intfloat_signed_ckd_to_value(int* result, int v) {
    return intfloat_c_calls::signed_ckd_to_value(*result, v);
}
char* intfloat_signed_to_chars(char* first, char* last, int v) {
    return intfloat_c_calls::signed_to_chars(first, last, v);
}
const char* intfloat_signed_from_chars(const char* first, const char* last, int* v, int* error) {
    return intfloat_c_calls::signed_from_chars(first, last, *v, *error);
}
// A total travels as its count of hundredths and not as a word, so 12.34 is 1234. The int operands
// that the total forms take beside it, such as value, v and rate, are still words, and widening
// one to int64_t does not make it a total.
int64_t intfloat_total_from_value(int value) { return intfloat_c_calls::total_from_value(value); }
int64_t intfloat_total_from_signed(int v) { return intfloat_c_calls::total_from_signed(v); }
int64_t intfloat_total_add(int64_t a, int64_t b) { return intfloat_c_calls::total_add(a, b); }
int64_t intfloat_total_sub(int64_t a, int64_t b) { return intfloat_c_calls::total_sub(a, b); }
// The int is read as a value's word here and as a signed_value's word in
// intfloat_total_add_signed. The two have the same parameter types, so the compiler does not
// notice when one is called for the other.
int64_t intfloat_total_add_value(int64_t t, int value) {
    return intfloat_c_calls::total_add_value(t, value);
}
int64_t intfloat_total_sub_value(int64_t t, int value) {
    return intfloat_c_calls::total_sub_value(t, value);
}
int64_t intfloat_total_add_signed(int64_t t, int v) {
    return intfloat_c_calls::total_add_signed(t, v);
}
int64_t intfloat_total_sub_signed(int64_t t, int v) {
    return intfloat_c_calls::total_sub_signed(t, v);
}
int64_t intfloat_total_neg(int64_t t) { return intfloat_c_calls::total_neg(t); }
int64_t intfloat_total_abs(int64_t t) { return intfloat_c_calls::total_abs(t); }
// Here n is an ordinary integer, while intfloat_total_mulv takes a count of hundredths in the same
// place and of the same type. Doubling 3.00 is intfloat_total_mul(300, 2) or
// intfloat_total_mulv(300, 200, mode), and both come to 600.
int64_t intfloat_total_mul(int64_t t, int64_t n) { return intfloat_c_calls::total_mul(t, n); }
int64_t intfloat_total_div(int64_t t, int64_t n) { return intfloat_c_calls::total_div(t, n); }
int intfloat_total_cmp(int64_t a, int64_t b) { return intfloat_c_calls::total_cmp(a, b); }
// The rounded number itself is returned, not a count of hundredths, although the type is that of a
// total. It has to be converted before it goes into another total form.
int64_t intfloat_total_round_mode(int64_t t, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_round_mode(t, mode);
}
int64_t intfloat_total_scale(int64_t t, int64_t numerator, int64_t denominator,
                             intfloat_rounding_t mode) {
    return intfloat_c_calls::total_scale(t, numerator, denominator, mode);
}
int64_t intfloat_total_mulv(int64_t a, int64_t b, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_mulv(a, b, mode);
}
int64_t intfloat_total_mulv_value(int64_t t, int value, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_mulv_value(t, value, mode);
}
int64_t intfloat_total_mulv_signed(int64_t t, int v, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_mulv_signed(t, v, mode);
}
int64_t intfloat_total_value_mulv(int value, int64_t t, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_value_mulv(value, t, mode);
}
int64_t intfloat_total_signed_mulv(int v, int64_t t, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_signed_mulv(v, t, mode);
}
int64_t intfloat_total_divv(int64_t a, int64_t b, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_divv(a, b, mode);
}
int64_t intfloat_total_divv_value(int64_t t, int value, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_divv_value(t, value, mode);
}
int64_t intfloat_total_divv_signed(int64_t t, int v, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_divv_signed(t, v, mode);
}
// Operand order matters in the division forms: this one divides the value by the total, and
// intfloat_total_divv_value divides the total by the value. With 6.00 and 2.00 that is the
// difference between 3.00 and 0.33.
int64_t intfloat_total_value_divv(int value, int64_t t, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_value_divv(value, t, mode);
}
int64_t intfloat_total_signed_divv(int v, int64_t t, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_signed_divv(v, t, mode);
}
// The three quantize forms differ in the kind of step they take. A step of 0.05 is the count 5
// here, but the word from intfloat_from_hundredths(5) in the _value form and the word from
// intfloat_signed_from_hundredths(5) in the _signed form.
int64_t intfloat_total_quantize(int64_t t, int64_t step, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_quantize(t, step, mode);
}
int64_t intfloat_total_quantize_value(int64_t t, int step, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_quantize_value(t, step, mode);
}
int64_t intfloat_total_quantize_signed(int64_t t, int step, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_quantize_signed(t, step, mode);
}
// Here count and index are ordinary integers, although they share the type of t, which is in
// hundredths.
int64_t intfloat_total_share(int64_t t, int64_t count, int64_t index) {
    return intfloat_c_calls::total_share(t, count, index);
}
// The rate is a signed_value's word, neither a count of hundredths like t nor an intfloat_rate_t.
int64_t intfloat_total_percent(int64_t t, int rate, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_percent(t, rate, mode);
}
int64_t intfloat_total_quotient(int64_t a, int64_t b) {
    return intfloat_c_calls::total_quotient(a, b);
}
int64_t intfloat_total_remainder(int64_t a, int64_t b) {
    return intfloat_c_calls::total_remainder(a, b);
}
bool intfloat_total_ckd_add(int64_t* result, int64_t a, int64_t b) {
    return intfloat_c_calls::total_ckd_add(*result, a, b);
}
bool intfloat_total_ckd_sub(int64_t* result, int64_t a, int64_t b) {
    return intfloat_c_calls::total_ckd_sub(*result, a, b);
}
// INT64_MIN is the one count whose negation does not fit: the exact result, 2^63, is one above
// INT64_MAX. The same count is the exception for intfloat_total_ckd_abs.
bool intfloat_total_ckd_neg(int64_t* result, int64_t t) {
    return intfloat_c_calls::total_ckd_neg(*result, t);
}
bool intfloat_total_ckd_abs(int64_t* result, int64_t t) {
    return intfloat_c_calls::total_ckd_abs(*result, t);
}
bool intfloat_total_ckd_mul(int64_t* result, int64_t t, int64_t n) {
    return intfloat_c_calls::total_ckd_mul(*result, t, n);
}
bool intfloat_total_ckd_div(int64_t* result, int64_t t, int64_t n) {
    return intfloat_c_calls::total_ckd_div(*result, t, n);
}
bool intfloat_total_ckd_scale(int64_t* result, int64_t t, int64_t numerator, int64_t denominator,
                              intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_scale(*result, t, numerator, denominator, mode);
}
bool intfloat_total_ckd_mulv(int64_t* result, int64_t a, int64_t b, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_mulv(*result, a, b, mode);
}
bool intfloat_total_ckd_mulv_value(int64_t* result, int64_t t, int value,
                                   intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_mulv_value(*result, t, value, mode);
}
bool intfloat_total_ckd_mulv_signed(int64_t* result, int64_t t, int v, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_mulv_signed(*result, t, v, mode);
}
bool intfloat_total_ckd_value_mulv(int64_t* result, int value, int64_t t,
                                   intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_value_mulv(*result, value, t, mode);
}
bool intfloat_total_ckd_signed_mulv(int64_t* result, int v, int64_t t, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_signed_mulv(*result, v, t, mode);
}
bool intfloat_total_ckd_divv(int64_t* result, int64_t a, int64_t b, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_divv(*result, a, b, mode);
}
bool intfloat_total_ckd_divv_value(int64_t* result, int64_t t, int value,
                                   intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_divv_value(*result, t, value, mode);
}
bool intfloat_total_ckd_divv_signed(int64_t* result, int64_t t, int v, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_divv_signed(*result, t, v, mode);
}
bool intfloat_total_ckd_value_divv(int64_t* result, int value, int64_t t,
                                   intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_value_divv(*result, value, t, mode);
}
bool intfloat_total_ckd_signed_divv(int64_t* result, int v, int64_t t, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_signed_divv(*result, v, t, mode);
}
bool intfloat_total_ckd_quantize(int64_t* result, int64_t t, int64_t step,
                                 intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_quantize(*result, t, step, mode);
}
bool intfloat_total_ckd_quantize_value(int64_t* result, int64_t t, int step,
                                       intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_quantize_value(*result, t, step, mode);
}
bool intfloat_total_ckd_quantize_signed(int64_t* result, int64_t t, int step,
                                        intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_quantize_signed(*result, t, step, mode);
}
bool intfloat_total_ckd_percent(int64_t* result, int64_t t, int rate, intfloat_rounding_t mode) {
    return intfloat_c_calls::total_ckd_percent(*result, t, rate, mode);
}
// A whole number is stored through result, whereas intfloat_total_ckd_remainder stores a count of
// hundredths through a pointer of the same type.
bool intfloat_total_ckd_quotient(int64_t* result, int64_t a, int64_t b) {
    return intfloat_c_calls::total_ckd_quotient(*result, a, b);
}
bool intfloat_total_ckd_remainder(int64_t* result, int64_t a, int64_t b) {
    return intfloat_c_calls::total_ckd_remainder(*result, a, b);
}
// A 64-bit count can lie far outside what an int word stands for, and a word is stored in that
// case as well. Read the bool before using *result, which is an int here and not the int64_t of
// the total arithmetic forms.
bool intfloat_total_ckd_to_value(int* result, int64_t t) {
    return intfloat_c_calls::total_ckd_to_value(*result, t);
}
bool intfloat_total_ckd_to_signed(int* result, int64_t t) {
    return intfloat_c_calls::total_ckd_to_signed(*result, t);
}
char* intfloat_total_to_chars(char* first, char* last, int64_t t) {
    return intfloat_c_calls::total_to_chars(first, last, t);
}
const char* intfloat_total_from_chars(const char* first, const char* last, int64_t* t, int* error) {
    return intfloat_c_calls::total_from_chars(first, last, *t, *error);
}
// The struct is opened here, so the C++ side receives a bare count of billionths: 8.25 percent is
// 82500000. A caller can put any int64_t in the field, and a count that is no rate gives 0 with no
// other sign; intfloat_rate_ckd_scale reports it.
int intfloat_rate_scale(int value, intfloat_rate_t r, intfloat_rounding_t mode) {
    return intfloat_c_calls::rate_scale(value, r.billionths, mode);
}
int intfloat_rate_scale_signed(int v, intfloat_rate_t r, intfloat_rounding_t mode) {
    return intfloat_c_calls::rate_scale_signed(v, r.billionths, mode);
}
int64_t intfloat_rate_scale_total(int64_t t, intfloat_rate_t r, intfloat_rounding_t mode) {
    return intfloat_c_calls::rate_scale_total(t, r.billionths, mode);
}
bool intfloat_rate_ckd_scale(int* result, int value, intfloat_rate_t r, intfloat_rounding_t mode) {
    return intfloat_c_calls::rate_ckd_scale(*result, value, r.billionths, mode);
}
bool intfloat_rate_ckd_scale_signed(int* result, int v, intfloat_rate_t r,
                                    intfloat_rounding_t mode) {
    return intfloat_c_calls::rate_ckd_scale_signed(*result, v, r.billionths, mode);
}
bool intfloat_rate_ckd_scale_total(int64_t* result, int64_t t, intfloat_rate_t r,
                                   intfloat_rounding_t mode) {
    return intfloat_c_calls::rate_ckd_scale_total(*result, t, r.billionths, mode);
}
int64_t intfloat_rate_round_mode(intfloat_rate_t r, intfloat_rounding_t mode) {
    return intfloat_c_calls::rate_round_mode(r.billionths, mode);
}
// Null has two causes here, a failed write and a struct whose count is no rate, and the return
// does not say which.
char* intfloat_rate_to_chars(char* first, char* last, intfloat_rate_t r) {
    return intfloat_c_calls::rate_to_chars(first, last, r.billionths);
}
// The parse writes into the caller's struct through a reference to its field. After a failure the
// field keeps what it held, so a struct that was not set before the call is still unset.
const char* intfloat_rate_from_chars(const char* first, const char* last, intfloat_rate_t* r,
                                     int* error) {
    return intfloat_c_calls::rate_from_chars(first, last, r->billionths, *error);
}

}  // extern "C"
