// SPDX-License-Identifier: BSL-1.0
/*
 * The C test program: every C form of intfloat/c.h over its edge rows and
 * 10000 seeded random rows (or the counts given: c-test [RANDOM_ROWS
 * [EDGE_STRIDE]]), each call printed as one line,
 *   NAME IN0 IN1 IN2 IN3 OUT0 OUT1 OUT2 TEXT
 * (TEXT in hexadecimal, "-" when empty), for c_check, which makes each call
 * again with the C++ function and compares. Built as C99 and C11 with gcc
 * and clang and linked by the C compiler driver: what a C user builds.
 */
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>

#include "c_calls.h"

static void print_call(const struct c_call* c) {
    int i;
    printf("%s %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64
           " ",
           c->name, c->in[0], c->in[1], c->in[2], c->in[3], c->out[0], c->out[1], c->out[2]);
    for (i = 0; i < c->text_length; ++i) {
        printf("%02x", (unsigned)(unsigned char)c->text[i]);
    }
    printf(c->text_length == 0 ? "-\n" : "\n");
}

int main(int argc, char** argv) {
    const unsigned random_rows = argc > 1 ? (unsigned)strtoul(argv[1], NULL, 10) : 10000U;
    const unsigned edge_stride = argc > 2 ? (unsigned)strtoul(argv[2], NULL, 10) : 1U;
    c_calls_run(random_rows, edge_stride == 0 ? 1U : edge_stride, print_call);
    return fflush(stdout) == 0 && !ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
