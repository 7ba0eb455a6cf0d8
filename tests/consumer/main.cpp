// The header comes first, so it must compile with nothing before it.
#include <intfloat.h>

#include <cstdio>

static_assert(__cplusplus == 201103L, "the consumer is built as C++11");

// Computes 100 / 3 / 3 * 16 as the demo does; exit status 0 when it is
// 177.76 and rounds to 178.
int main() {
    const int value = intfloat_mul(intfloat_div(intfloat_div(intfloat_set(100), 3), 3), 16);
    const unsigned bits = static_cast<unsigned>(value);
    const bool right = (bits >> 8) == 177 && (bits & 0xFFU) == 76 && intfloat_rnd(value) == 178;
    std::printf("consumer: 100 / 3 / 3 * 16 = %u.%u, rounded %d: %s\n", bits >> 8, bits & 0xFFU,
                intfloat_rnd(value), right ? "ok" : "WRONG");
    return right ? 0 : 1;
}
