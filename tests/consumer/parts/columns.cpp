// SPDX-License-Identifier: BSL-1.0
// A program of intfloat::columns's alone: a column's sum.
#include <intfloat/columns.h>

#include <iostream>

int main() {
    using namespace intfloat::literals;
    const intfloat::value prices[] = {16777215.99_if, 16777215.99_if, 0.02_if};
    const intfloat::total sum = intfloat::columns::sum(prices, 3);
    std::cout << "columns: " << sum << '\n';
    return sum == 33554432.00_total ? 0 : 1;
}
