// SPDX-License-Identifier: BSL-1.0
// The C interface on the board: the C test's calls (tests/c/c_calls.c,
// compiled by arm-none-eabi-gcc as C99), every edge row and 100 random
// rows of each C form, each made again with the C++ function and compared.
// Ends with status 0 when every call matches.

#include "../c/c_calls.h"
#include "../c/c_check.h"
#include "report.h"

extern "C" {
static void check_call(const c_call* call) { report::expect(c_check::matches(*call), call->name); }
}

int main() {
    const long calls = c_calls_run(100, 1, check_call);
    report::expect(calls > 100000, "the C forms' calls", calls);
    return report::finish();
}
