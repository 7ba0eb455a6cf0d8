// SPDX-License-Identifier: BSL-1.0
// The headers come first, so each must compile with nothing before it.
#include <intfloat.h>
#include <intfloat/value.h>

#include <cstdio>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <unordered_set>

static_assert(__cplusplus == 201703L, "the consumer is built as C++17");

namespace {

// Reads 100, computes 100 / 3 / 3 * 16 as the demo does and writes it; true
// when it is 177.76 and rounds to 178.
bool free_functions_work() {
    const char input[] = "100";
    int hundred = 0;
    if (intfloat_from_chars(input, input + std::strlen(input), hundred).ec != std::errc{}) {
        return false;
    }
    const int value = intfloat_mul(intfloat_div(intfloat_div(hundred, 3), 3), 16);
    char text[intfloat_max_chars + 1];  // and a NUL
    const auto written = intfloat_to_chars(text, text + intfloat_max_chars, value);
    *written.ptr = '\0';
    const bool right = std::strcmp(text, "177.76") == 0 && intfloat_rnd(value) == 178;
    std::printf("consumer: 100 / 3 / 3 * 16 = %s, rounded %d: %s\n", text, intfloat_rnd(value),
                right ? "ok" : "WRONG");
    return right;
}

// The same sum with intfloat::value, read from and written to a stream (which
// needs the library's stream operators), with a literal, a hash and limits.
bool value_type_works() {
    using namespace intfloat::literals;
    std::istringstream in("100");
    intfloat::value hundred;
    in >> hundred;
    const intfloat::value result = hundred / 3 / 3 * 16;
    std::ostringstream out;
    out << std::setw(8) << std::setfill('_') << result;
    const std::unordered_set<intfloat::value> seen = {result, 177.76_if};
    const bool right = !in.fail() && out.str() == "__177.76" && round(result) == 178 &&
                       seen.size() == 1 &&
                       std::numeric_limits<intfloat::value>::max() == 16777215.99_if &&
                       to_string(result) == "177.76";
    std::printf("consumer: intfloat::value gives [%s]: %s\n", out.str().c_str(),
                right ? "ok" : "WRONG");
    return right;
}

}  // namespace

// Exit status 0 when both ways of computing give the right result.
int main() {
    const bool free_ok = free_functions_work();
    const bool value_ok = value_type_works();
    return free_ok && value_ok ? 0 : 1;
}
