// SPDX-License-Identifier: BSL-1.0
/* A C user's program: the C interface, from the installed header, with the
 * static library or the shared one. Reads 100, computes 100 / 3 / 3 * 16 as
 * the demo does and writes it; status 0 when it is 177.76. */
#include <intfloat/c.h>

#include <stdio.h>
#include <string.h>

int main(void) {
    const char input[] = "100";
    char text[INTFLOAT_MAX_CHARS];
    int hundred = 0;
    int error = -1;
    const char* end;
    int value;
    intfloat_from_chars(input, input + strlen(input), &hundred, &error);
    value = intfloat_mul(intfloat_div(intfloat_div(hundred, 3), 3), 16);
    end = intfloat_to_chars(text, text + sizeof text, value);
    if (error != INTFLOAT_OK || end == NULL || end - text != 6 || memcmp(text, "177.76", 6) != 0) {
        printf("the C consumer computed the wrong figure\n");
        return 1;
    }
    printf("the C consumer links and computes\n");
    return 0;
}
