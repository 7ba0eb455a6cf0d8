// SPDX-License-Identifier: BSL-1.0
/*
 * intfloat for C: the free functions of intfloat.h, the operations of
 * intfloat::signed_value, intfloat::total and intfloat::rate, with C linkage.
 *
 * This header is C99 and C11, and C++ as well: a C++ file may include it
 * alone, but not together with the C++ headers, which declare C++ functions
 * of the same names (intfloat_set, intfloat_to_chars, ...).
 *
 * Every function here returns exactly what the C++ function of the same
 * meaning returns, in every bit: each is defined in the library
 * (c/c.cpp) as a call of it. That file sees this header alone; it
 * calls the C++ functions through c/c_calls.cpp, a file of the
 * library that sees the C++ headers alone, so that no file declares one name
 * twice. A C program links with libintfloat.a (or the shared library
 * libintfloat_c) through the C compiler driver alone: nothing here needs the
 * C++ runtime.
 *
 * The semantics of each function are those of its C++ form, whose header
 * says them in full beside the declaration; the comments here give the
 * C++ form and what differs. In short:
 *  - a value is an int word: integer field in bits 31..8, hundredths in bits
 *    7..0 (intfloat.h); a result wraps modulo 2^24 whole units;
 *  - a signed amount is the same word read as -8388608.00 .. 8388607.99
 *    (intfloat/signed.h), wrapping at the ends as an int does;
 *  - a total is an int64_t count of hundredths (intfloat/total.h), wrapping
 *    modulo 2^64;
 *  - a rate is an intfloat_rate_t (intfloat/rate.h);
 *  - a checked function, after C23's ckd_add, stores in *result exactly what
 *    the plain function returns and returns true when that is not the exact
 *    result; result must point to an object of its type;
 *  - no number is undefined behaviour as an argument, INT_MIN, INT_MAX,
 *    INT64_MIN and INT64_MAX included, given pointers to objects and ranges
 *    as each function says and a mode that is one of the enumerators below;
 *  - nothing keeps state: every function is reentrant.
 */

#ifndef INTFLOAT_C_H
#define INTFLOAT_C_H

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

/* The result of a checked function, and the end that to_chars returns, is
 * the only sign of its failure: where the compiler has the attribute, a call
 * that ignores it is warned of. from_chars says its failure in *error, so
 * its end may be ignored. */
#if defined(__GNUC__) || defined(__clang__)
#define INTFLOAT_C_NODISCARD __attribute__((warn_unused_result))
#else
#define INTFLOAT_C_NODISCARD
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* How a result that falls between two hundredths is rounded, with the values
 * of the C++ enum class intfloat_rounding. A mode must be one of these. */
typedef enum intfloat_rounding_t {
    INTFLOAT_DOWN = 0,      /* toward zero */
    INTFLOAT_UP = 1,        /* away from zero */
    INTFLOAT_HALF_UP = 2,   /* to the nearest; a tie goes away from zero */
    INTFLOAT_HALF_DOWN = 3, /* to the nearest; a tie goes toward zero */
    INTFLOAT_HALF_EVEN = 4, /* to the nearest; a tie goes to the even hundredth */
    INTFLOAT_FLOOR = 5,     /* toward minus infinity */
    INTFLOAT_CEILING = 6    /* toward plus infinity */
} intfloat_rounding_t;

/* What a from_chars function stores in *error: std::errc{},
 * invalid_argument and result_out_of_range of the C++ form. */
enum { INTFLOAT_OK = 0, INTFLOAT_INVALID = 1, INTFLOAT_OUT_OF_RANGE = 2 };

/* The longest text that each to_chars function writes: a buffer of this many
 * chars always fits. */
#define INTFLOAT_MAX_CHARS 11       /* "16777217.55" */
#define INTFLOAT_TOTAL_MAX_CHARS 21 /* "-92233720368547758.08" */
#define INTFLOAT_RATE_MAX_CHARS 20  /* "2147483647.999999999" */

/* ---- Values: the free functions of intfloat.h, with the same names. ---- */

int intfloat_set(int n);
int intfloat_div(int value, int divisor);
int intfloat_mul(int value, int factor);
int intfloat_inc(int value, int amount);
int intfloat_dec(int value, int amount);
int intfloat_rnd(int value);
int intfloat_add(int a, int b);
int intfloat_sub(int a, int b);
int intfloat_cmp(int a, int b);
int intfloat_hundredths(int value);
int intfloat_from_hundredths(long long count);

int intfloat_mulv(int a, int b, intfloat_rounding_t mode);
int intfloat_divv(int a, int b, intfloat_rounding_t mode);
int intfloat_scale(int value, int numerator, int denominator, intfloat_rounding_t mode);
int intfloat_quantize(int value, int step, intfloat_rounding_t mode);
int intfloat_share(int total, int count, int index);
int intfloat_percent(int value, int rate, intfloat_rounding_t mode);
int intfloat_quotient(int a, int b);
int intfloat_remainder(int a, int b);
/* round(value, mode): the whole units, rounded once by mode, as a long long.
 * intfloat_rnd is the one-argument round. */
long long intfloat_round_mode(int value, intfloat_rounding_t mode);

/* The C++ checked forms take int &result; these take int *result. */
INTFLOAT_C_NODISCARD bool intfloat_ckd_set(int* result, int n);
INTFLOAT_C_NODISCARD bool intfloat_ckd_inc(int* result, int value, int amount);
INTFLOAT_C_NODISCARD bool intfloat_ckd_dec(int* result, int value, int amount);
INTFLOAT_C_NODISCARD bool intfloat_ckd_add(int* result, int a, int b);
INTFLOAT_C_NODISCARD bool intfloat_ckd_sub(int* result, int a, int b);
INTFLOAT_C_NODISCARD bool intfloat_ckd_mul(int* result, int value, int factor);
INTFLOAT_C_NODISCARD bool intfloat_ckd_div(int* result, int value, int divisor);
INTFLOAT_C_NODISCARD bool intfloat_ckd_mulv(int* result, int a, int b, intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_ckd_divv(int* result, int a, int b, intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_ckd_scale(int* result, int value, int numerator, int denominator,
                                             intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_ckd_quantize(int* result, int value, int step,
                                                intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_ckd_percent(int* result, int value, int rate,
                                               intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_ckd_quotient(int* result, int a, int b);
INTFLOAT_C_NODISCARD bool intfloat_ckd_remainder(int* result, int a, int b);

/* The text conversions. to_chars writes the text of the C++ form into
 * [first, last), with no terminating NUL, and returns one past its last
 * character, or NULL, with nothing written, when it does not fit.
 * from_chars reads [first, last) by the C++ form's grammar and returns one
 * past the match (first when *error is INTFLOAT_INVALID); it stores
 * INTFLOAT_OK, INTFLOAT_INVALID or INTFLOAT_OUT_OF_RANGE in *error, and
 * the word in *value only on INTFLOAT_OK. value and error must point to
 * ints; neither function reads or writes outside the ranges given. */
INTFLOAT_C_NODISCARD char* intfloat_to_chars(char* first, char* last, int value);
const char* intfloat_from_chars(const char* first, const char* last, int* value, int* error);

/* ---- Signed amounts: intfloat::signed_value on its int word. ---- */

/* signed_value::from_hundredths(count), from_whole(n) and hundredths(). */
int intfloat_signed_from_hundredths(long long count);
int intfloat_signed_from_whole(int n);
int intfloat_signed_hundredths(int v);

int intfloat_signed_add(int a, int b);                            /* a + b */
int intfloat_signed_sub(int a, int b);                            /* a - b */
int intfloat_signed_neg(int a);                                   /* -a */
int intfloat_signed_mul(int v, int factor);                       /* v * factor */
int intfloat_signed_div(int v, int divisor);                      /* v / divisor */
int intfloat_signed_cmp(int a, int b);                            /* cmp(a, b) */
int intfloat_signed_round(int v);                                 /* round(v) */
int intfloat_signed_abs(int v);                                   /* abs(v) */
int intfloat_signed_mulv(int a, int b, intfloat_rounding_t mode); /* mul(a, b, mode) */
int intfloat_signed_divv(int a, int b, intfloat_rounding_t mode); /* div(a, b, mode) */
int intfloat_signed_scale(int v, int numerator, int denominator, intfloat_rounding_t mode);
/* quantize(v, step, mode): step is a value word, as in C++. */
int intfloat_signed_quantize(int v, int step, intfloat_rounding_t mode);
int intfloat_signed_share(int total, int count, int index);
/* percent(v, rate, mode) with the rate a signed amount. */
int intfloat_signed_percent(int v, int rate, intfloat_rounding_t mode);
int intfloat_signed_quotient(int a, int b);
int intfloat_signed_remainder(int a, int b);
/* round(v, mode): the whole units, rounded once by mode. */
long long intfloat_signed_round_mode(int v, intfloat_rounding_t mode);

INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_from_whole(int* result, int n);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_add(int* result, int a, int b);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_sub(int* result, int a, int b);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_neg(int* result, int a);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_mul(int* result, int v, int factor);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_div(int* result, int v, int divisor);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_mulv(int* result, int a, int b,
                                                   intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_divv(int* result, int a, int b,
                                                   intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_scale(int* result, int v, int numerator,
                                                    int denominator, intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_quantize(int* result, int v, int step,
                                                       intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_percent(int* result, int v, int rate,
                                                      intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_quotient(int* result, int a, int b);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_remainder(int* result, int a, int b);
/* ckd_to_signed(value) and ckd_to_unsigned(signed_value): the word is kept,
 * and the return says whether the two types read it as different numbers. */
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_from_value(int* result, int value);
INTFLOAT_C_NODISCARD bool intfloat_signed_ckd_to_value(int* result, int v);

INTFLOAT_C_NODISCARD char* intfloat_signed_to_chars(char* first, char* last, int v);
const char* intfloat_signed_from_chars(const char* first, const char* last, int* v, int* error);

/* ---- Totals: intfloat::total as its int64_t count of hundredths. ---- */

/* total::from_value(value) and from_signed(v): the same amount as a total. */
int64_t intfloat_total_from_value(int value);
int64_t intfloat_total_from_signed(int v);

int64_t intfloat_total_add(int64_t a, int64_t b);       /* a + b */
int64_t intfloat_total_sub(int64_t a, int64_t b);       /* a - b */
int64_t intfloat_total_add_value(int64_t t, int value); /* t + value */
int64_t intfloat_total_sub_value(int64_t t, int value); /* t - value */
int64_t intfloat_total_add_signed(int64_t t, int v);    /* t + signed_value */
int64_t intfloat_total_sub_signed(int64_t t, int v);    /* t - signed_value */
int64_t intfloat_total_neg(int64_t t);                  /* -t */
int64_t intfloat_total_abs(int64_t t);                  /* abs(t) */
int64_t intfloat_total_mul(int64_t t, int64_t n);       /* t * n, n a long long */
int64_t intfloat_total_div(int64_t t, int64_t n);       /* t / n, n a long long */
int intfloat_total_cmp(int64_t a, int64_t b);           /* cmp(a, b) */
/* round(t, mode): the whole units, rounded once by mode. */
int64_t intfloat_total_round_mode(int64_t t, intfloat_rounding_t mode);
int64_t intfloat_total_scale(int64_t t, int64_t numerator, int64_t denominator,
                             intfloat_rounding_t mode);
/* mul(a, b, mode) and div(a, b, mode) of two amounts, one a total at least:
 * _value or _signed after the operation names the word that the second
 * argument is, and before it the word that the first is, so that
 * total_value_divv(value, t, mode) is div(value, t, mode). */
int64_t intfloat_total_mulv(int64_t a, int64_t b, intfloat_rounding_t mode);
int64_t intfloat_total_mulv_value(int64_t t, int value, intfloat_rounding_t mode);
int64_t intfloat_total_mulv_signed(int64_t t, int v, intfloat_rounding_t mode);
int64_t intfloat_total_value_mulv(int value, int64_t t, intfloat_rounding_t mode);
int64_t intfloat_total_signed_mulv(int v, int64_t t, intfloat_rounding_t mode);
int64_t intfloat_total_divv(int64_t a, int64_t b, intfloat_rounding_t mode);
int64_t intfloat_total_divv_value(int64_t t, int value, intfloat_rounding_t mode);
int64_t intfloat_total_divv_signed(int64_t t, int v, intfloat_rounding_t mode);
int64_t intfloat_total_value_divv(int value, int64_t t, intfloat_rounding_t mode);
int64_t intfloat_total_signed_divv(int v, int64_t t, intfloat_rounding_t mode);
/* quantize(t, step, mode) with the step a total, a value or a signed amount. */
int64_t intfloat_total_quantize(int64_t t, int64_t step, intfloat_rounding_t mode);
int64_t intfloat_total_quantize_value(int64_t t, int step, intfloat_rounding_t mode);
int64_t intfloat_total_quantize_signed(int64_t t, int step, intfloat_rounding_t mode);
int64_t intfloat_total_share(int64_t t, int64_t count, int64_t index);
/* percent(t, rate, mode) with the rate a signed amount. */
int64_t intfloat_total_percent(int64_t t, int rate, intfloat_rounding_t mode);
int64_t intfloat_total_quotient(int64_t a, int64_t b);
int64_t intfloat_total_remainder(int64_t a, int64_t b);

INTFLOAT_C_NODISCARD bool intfloat_total_ckd_add(int64_t* result, int64_t a, int64_t b);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_sub(int64_t* result, int64_t a, int64_t b);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_neg(int64_t* result, int64_t t);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_abs(int64_t* result, int64_t t);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_mul(int64_t* result, int64_t t, int64_t n);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_div(int64_t* result, int64_t t, int64_t n);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_scale(int64_t* result, int64_t t, int64_t numerator,
                                                   int64_t denominator, intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_mulv(int64_t* result, int64_t a, int64_t b,
                                                  intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_mulv_value(int64_t* result, int64_t t, int value,
                                                        intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_mulv_signed(int64_t* result, int64_t t, int v,
                                                         intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_value_mulv(int64_t* result, int value, int64_t t,
                                                        intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_signed_mulv(int64_t* result, int v, int64_t t,
                                                         intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_divv(int64_t* result, int64_t a, int64_t b,
                                                  intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_divv_value(int64_t* result, int64_t t, int value,
                                                        intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_divv_signed(int64_t* result, int64_t t, int v,
                                                         intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_value_divv(int64_t* result, int value, int64_t t,
                                                        intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_signed_divv(int64_t* result, int v, int64_t t,
                                                         intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_quantize(int64_t* result, int64_t t, int64_t step,
                                                      intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_quantize_value(int64_t* result, int64_t t, int step,
                                                            intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_quantize_signed(int64_t* result, int64_t t, int step,
                                                             intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_percent(int64_t* result, int64_t t, int rate,
                                                     intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_quotient(int64_t* result, int64_t a, int64_t b);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_remainder(int64_t* result, int64_t a, int64_t b);
/* ckd_to_value and ckd_to_signed: the total as a value or a signed amount. */
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_to_value(int* result, int64_t t);
INTFLOAT_C_NODISCARD bool intfloat_total_ckd_to_signed(int* result, int64_t t);

INTFLOAT_C_NODISCARD char* intfloat_total_to_chars(char* first, char* last, int64_t t);
const char* intfloat_total_from_chars(const char* first, const char* last, int64_t* t, int* error);

/* ---- Rates: intfloat::rate. ---- */

/* A factor of 0 to 2147483647.999999999 as its count of billionths: 0.375 is
 * 375000000. Made by intfloat_rate_from_chars, or {0} for 0. A count
 * outside 0 .. 2147483647999999999 is no rate: the scale and percent
 * functions give 0 (their ckd forms return true), so does round, and
 * to_chars returns NULL. */
typedef struct intfloat_rate_t {
    int64_t billionths;
} intfloat_rate_t;

/* scale(v, r, mode) for a value, a signed amount and a total. */
int intfloat_rate_scale(int value, intfloat_rate_t r, intfloat_rounding_t mode);
int intfloat_rate_scale_signed(int v, intfloat_rate_t r, intfloat_rounding_t mode);
int64_t intfloat_rate_scale_total(int64_t t, intfloat_rate_t r, intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_rate_ckd_scale(int* result, int value, intfloat_rate_t r,
                                                  intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_rate_ckd_scale_signed(int* result, int v, intfloat_rate_t r,
                                                         intfloat_rounding_t mode);
INTFLOAT_C_NODISCARD bool intfloat_rate_ckd_scale_total(int64_t* result, int64_t t,
                                                        intfloat_rate_t r,
                                                        intfloat_rounding_t mode);
/* round(r, mode): the factor's whole units, rounded once by mode; 0 for a
 * count that is no rate. */
int64_t intfloat_rate_round_mode(intfloat_rate_t r, intfloat_rounding_t mode);

INTFLOAT_C_NODISCARD char* intfloat_rate_to_chars(char* first, char* last, intfloat_rate_t r);
const char* intfloat_rate_from_chars(const char* first, const char* last, intfloat_rate_t* r,
                                     int* error);

#ifdef __cplusplus
}
#endif

#endif /* INTFLOAT_C_H */
