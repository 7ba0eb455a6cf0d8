// SPDX-License-Identifier: BSL-1.0
// The board program: every operation, the money arithmetic in every mode
// and both text conversions of values, signed values and totals, scale by
// a rate and the column functions, checked on the board against expected results and against the
// 64-bit reference model. Ends with status 0 when every
// check holds, 1 otherwise (startup.cpp passes main's status to QEMU).

#include "checks.h"
#include "report.h"

int main() {
    checks::operations();
    checks::money();
    checks::text();
    checks::round_trip();
    checks::signed_values();
    checks::totals();
    checks::total_operations();
    checks::rates();
    checks::columns_of_words();
    return report::finish();
}
