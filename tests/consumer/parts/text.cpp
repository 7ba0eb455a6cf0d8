// SPDX-License-Identifier: BSL-1.0
// A program of intfloat::text's alone: a field read with a style and written
// back.
#include <intfloat/text.h>

#include <iostream>

int main() {
    intfloat::text_style style;
    style.decimal_point = ",";
    style.group_separator = ".";
    style.grouping = "\3";
    const auto read = intfloat::parse<intfloat::total>("-1.234,56", style);
    const std::string written = to_string(read.value, style);
    std::cout << "text: " << written << '\n';
    return read.ec == std::errc{} && written == "-1.234,56" ? 0 : 1;
}
