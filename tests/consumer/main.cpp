// The header comes first, so it must compile with nothing before it.
#include <intfloat.h>

#include <cstdio>
#include <cstring>

static_assert(__cplusplus == 201703L, "the consumer is built as C++17");

// Reads 100, computes 100 / 3 / 3 * 16 as the demo does and writes it; exit
// status 0 when it is 177.76 and rounds to 178.
int main() {
    const char input[] = "100";
    int hundred = 0;
    if (intfloat_from_chars(input, input + std::strlen(input), hundred).ec != std::errc{}) {
        return 1;
    }
    const int value = intfloat_mul(intfloat_div(intfloat_div(hundred, 3), 3), 16);
    char text[intfloat_max_chars + 1];  // and a NUL
    const auto written = intfloat_to_chars(text, text + intfloat_max_chars, value);
    *written.ptr = '\0';
    const bool right = std::strcmp(text, "177.76") == 0 && intfloat_rnd(value) == 178;
    std::printf("consumer: 100 / 3 / 3 * 16 = %s, rounded %d: %s\n", text, intfloat_rnd(value),
                right ? "ok" : "WRONG");
    return right ? 0 : 1;
}
