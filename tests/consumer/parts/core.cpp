// SPDX-License-Identifier: BSL-1.0
// A program of intfloat::core's alone: the types, a rate, allocation and a
// stream, which the core's archive holds.
#include <intfloat/allocate.h>
#include <intfloat/rate.h>
#include <intfloat/total.h>

#include <iostream>
#include <sstream>

int main() {
    using namespace intfloat::literals;
    const intfloat::value cheese = scale(15.90_if, 0.375_rate, intfloat::rounding::half_even);
    const intfloat::total bill = intfloat::total{} + cheese + 2.49_if * 3;
    const int weights[] = {1, 1, 1};
    intfloat::total parts[3];
    const bool refused = allocate(bill, weights, weights + 3, parts);
    std::ostringstream out;
    out << bill << ' ' << parts[0] << ' ' << parts[2];
    std::cout << "core: " << out.str() << '\n';
    return !refused && out.str() == "13.43 4.48 4.47" ? 0 : 1;
}
