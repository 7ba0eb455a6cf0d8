// SPDX-License-Identifier: BSL-1.0
// What a board program tells through semihosting: checks that fail, named,
// and a closing count; lines of figures for the counting program.
#ifndef INTFLOAT_MCU_REPORT_H
#define INTFLOAT_MCU_REPORT_H

namespace report {

// Counts a check; one that fails is written out as "FAILED: what (detail)".
void expect(bool right, const char* what, long long detail = 0) noexcept;

// Writes "N passed, N failed" and returns the number failed.
int finish() noexcept;

// Pieces of a line.
void text(const char* piece) noexcept;
void number(long long n) noexcept;

}  // namespace report

#endif  // INTFLOAT_MCU_REPORT_H
