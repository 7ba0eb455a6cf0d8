// SPDX-License-Identifier: BSL-1.0
// A receipt: line totals, 8.25 % tax rounded half up, the total split three
// ways and cash rounding to 0.05. docs/money.md shows the same receipt with
// percent for the tax; this one takes it by scale, and its output is
// compared with receipt.expected by the test that runs it.

#include <intfloat/value.h>

#include <iomanip>
#include <iostream>

int main() {
    using namespace intfloat::literals;
    using intfloat::rounding;
    using intfloat::value;

    const value apples = mul(3.99_if, 1.5_if, rounding::half_up);  // 1.5 kg at 3.99: 5.985
    const value pencils = 0.96_if * 3;
    const value books = 19.99_if * 2;
    const value subtotal = apples + pencils + books;
    const value tax = scale(subtotal, 825, 10000, rounding::half_up);  // 8.25 %
    const value total = subtotal + tax;

    const auto line = [](const char* label, value v) {
        std::cout << std::left << std::setw(12) << label << std::right << std::setw(9) << v << '\n';
    };
    line("apples", apples);
    line("pencils", pencils);
    line("books", books);
    line("subtotal", subtotal);
    line("tax 8.25 %", tax);
    line("total", total);
    for (int i = 0; i < 3; ++i) {
        line(i == 0 ? "each of 3" : "", share(total, 3, i));
    }
    line("in cash", quantize(total, 0.05_if, rounding::half_up));
}
