// SPDX-License-Identifier: BSL-1.0
/* A C program of intfloat::c's alone: a total's share, by the C compiler. */
#include <intfloat/c.h>

#include <stdio.h>

int main(void) {
    const int64_t share = intfloat_total_share(INT64_C(10000), 3, 0);
    printf("c: %lld\n", (long long)share);
    return share == 3334 ? 0 : 1;
}
