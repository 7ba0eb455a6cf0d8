// SPDX-License-Identifier: BSL-1.0
// A program of intfloat::wrap_check's alone, built with the checks on: a
// wrap goes to the handler it installs.
#include <intfloat/value.h>
#include <intfloat/wrap_check.h>

#include <cstdio>
#include <cstring>

namespace {
char reported[200];
void keep(const char* message) { std::snprintf(reported, sizeof reported, "%s", message); }
}  // namespace

int main(int argc, char**) {
    using namespace intfloat::literals;
    static_cast<void>(intfloat::set_wrap_handler(keep));
    // argc keeps the wrap out of a constant expression, where it would not
    // compile.
    const intfloat::value change = 10.00_if - intfloat::value::from_whole(argc * 17);
    std::printf("wrap_check: %s\n", reported);
    return change == 16777209.00_if && std::strstr(reported, "wraps below 0.00") ? 0 : 1;
}
