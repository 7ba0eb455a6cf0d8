// The README's receipt: line totals, 8.25 % tax rounded half up, the total
// split three ways and cash rounding to 0.05. Its output is compared with
// the README's text by the test that runs it.

#include <intfloat.h>

#include <cstdio>
#include <cstring>

namespace {

// Reads a price the program itself wrote, so it is always well-formed.
int money(const char* text) {
    int value = 0;
    intfloat_from_chars(text, text + std::strlen(text), value);
    return value;
}

void print(const char* label, int value) {
    char text[intfloat_max_chars];
    const auto end = intfloat_to_chars(text, text + sizeof text, value).ptr;
    std::printf("%-12s%9.*s\n", label, static_cast<int>(end - text), text);
}

}  // namespace

int main() {
    using rounding = intfloat_rounding;
    // 1.5 kg at 3.99 a kilo is 5.985: rounded once, half up.
    const int apples = intfloat_mulv(money("3.99"), money("1.5"), rounding::half_up);
    const int pencils = intfloat_mul(money("0.96"), 3);
    const int books = intfloat_mul(money("19.99"), 2);
    const int subtotal = intfloat_add(intfloat_add(apples, pencils), books);
    const int tax = intfloat_scale(subtotal, 825, 10000, rounding::half_up);
    const int total = intfloat_add(subtotal, tax);

    print("apples", apples);
    print("pencils", pencils);
    print("books", books);
    print("subtotal", subtotal);
    print("tax 8.25 %", tax);
    print("total", total);
    for (int i = 0; i < 3; ++i) {
        print(i == 0 ? "each of 3" : "", intfloat_share(total, 3, i));
    }
    print("in cash", intfloat_quantize(total, 5, rounding::half_up));
    return 0;
}
