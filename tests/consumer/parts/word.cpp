// SPDX-License-Identifier: BSL-1.0
// A program of intfloat::word's alone: the free functions and their text.
#include <intfloat.h>

#include <cstdio>
#include <cstring>

int main() {
    const int value = intfloat_mul(intfloat_div(intfloat_div(intfloat_set(100), 3), 3), 16);
    char text[intfloat_max_chars + 1];
    *intfloat_to_chars(text, text + intfloat_max_chars, value).ptr = '\0';
    std::printf("word: %s\n", text);
    return std::strcmp(text, "177.76") == 0 ? 0 : 1;
}
