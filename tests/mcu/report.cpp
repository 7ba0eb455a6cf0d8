// SPDX-License-Identifier: BSL-1.0
#include "report.h"

#include "semihosting.h"

namespace report {
namespace {

long long passed = 0;
long long failed = 0;

}  // namespace

void text(const char* piece) noexcept { semihosting::write(piece); }

void number(long long n) noexcept {
    // Digits from the last, in unsigned arithmetic so that the most negative
    // number has a magnitude too.
    char digits[24];
    char* p = digits + sizeof digits;
    *--p = '\0';
    unsigned long long magnitude =
        n < 0 ? 0 - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) {
        *--p = '-';
    }
    text(p);
}

void expect(bool right, const char* what, long long detail) noexcept {
    if (right) {
        ++passed;
        return;
    }
    ++failed;
    text("FAILED: ");
    text(what);
    text(" (");
    number(detail);
    text(")\n");
}

int finish() noexcept {
    number(passed);
    text(" passed, ");
    number(failed);
    text(" failed\n");
    return failed == 0 ? 0 : 1;
}

}  // namespace report
