// SPDX-License-Identifier: BSL-1.0
/*
 * One call of a C form of intfloat/c.h, as the C test program makes it and
 * reports it: the C++ side (c_check.cpp) makes the same call of the C++
 * function and compares. Plain C, so that the C program and the C++ checker
 * share it without either seeing the other's declarations.
 */
#ifndef INTFLOAT_TEST_C_CALLS_H
#define INTFLOAT_TEST_C_CALLS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What out[0] of a checked call holds before the call: the result must be
 * stored whatever the outcome. What a from_chars call's value holds before
 * it: it must stay so on an error. */
#define C_CALLS_UNTOUCHED 0x5A5A5A5A

/* The longest text a from_chars call reads. */
#define C_CALLS_TEXT_MAX 40

struct c_call {
    const char* name; /* the C form's name, without intfloat_ */
    int64_t in[4];    /* its arguments but a text, in order; a rate as its billionths */
    /* The result; then the bool of a checked form or the error of a
     * from_chars; then where from_chars stopped, or how long the text of
     * to_chars is (-1 for NULL). */
    int64_t out[3];
    char text[C_CALLS_TEXT_MAX]; /* what from_chars reads or to_chars wrote */
    int text_length;
};

/* Runs every C form over its table of edge rows (every edge_stride-th of
 * them: 1 for all, a prime such as 13 on a slow machine, so that each
 * argument still takes every edge) and random_rows seeded random rows, and
 * hands each call to report. Returns the number of calls. */
long c_calls_run(unsigned random_rows, unsigned edge_stride,
                 void (*report)(const struct c_call* call));

#ifdef __cplusplus
}
#endif

#endif /* INTFLOAT_TEST_C_CALLS_H */
