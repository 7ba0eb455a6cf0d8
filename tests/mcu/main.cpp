// A firmware-like program for a microcontroller: every operation and both
// text conversions on inputs the compiler cannot see, so each is compiled and
// linked as a firmware would use it. Returns 0 when every result is the one
// expected. A new operation gets a line here, so that its size shows too.

#include <intfloat.h>

#include <cstring>

namespace {

// Volatile, so that no operation is folded into a constant.
volatile int whole_input = 100;
volatile int divisor_input = 3;
volatile int factor_input = 16;
volatile int amount_input = 2;
const char price_text[] = "19.99";

}  // namespace

int main() {
    int failures = 0;
    const auto expect = [&failures](bool right) { failures += right ? 0 : 1; };

    int price = 0;
    const auto parsed = intfloat_from_chars(price_text, price_text + sizeof price_text - 1, price);
    expect(parsed.ec == std::errc{});

    const int hundred = intfloat_set(whole_input);           // 100.00
    const int third = intfloat_div(hundred, divisor_input);  // 33.33
    const int product = intfloat_mul(third, factor_input);   // 533.28
    const int raised = intfloat_inc(product, amount_input);  // 535.28
    const int lowered = intfloat_dec(raised, amount_input);  // 533.28
    const int total = intfloat_add(lowered, price);          // 553.27
    const int change = intfloat_sub(total, price);           // 533.28
    expect(intfloat_cmp(change, product) == 0);
    expect(intfloat_cmp(total, product) == 1);
    expect(intfloat_rnd(total) == 553);

    using rounding = intfloat_rounding;
    const int weight = intfloat_div(intfloat_set(whole_input * 3), 200);                 // 1.50
    const int line = intfloat_mulv(price, weight, rounding::half_up);                    // 29.99
    const int per_kilo = intfloat_divv(line, weight, rounding::half_even);               // 19.99
    const int tax = intfloat_scale(line, 825 * amount_input, 20000, rounding::half_up);  // 2.47
    const int cash = intfloat_quantize(line, 5, rounding::half_up);                      // 30.00
    expect(intfloat_cmp(per_kilo, price) == 0 && intfloat_hundredths(tax) == 247);
    expect(intfloat_hundredths(cash) == 3000);
    expect(intfloat_add(intfloat_share(line, divisor_input, 0),
                        intfloat_share(line, divisor_input, 1)) == intfloat_from_hundredths(2000));
    int checked = 0;
    expect(!intfloat_ckd_mulv(checked, price, weight, rounding::half_up) && checked == line);
    expect(intfloat_ckd_sub(checked, price, line));

    char text[intfloat_max_chars];
    const auto written = intfloat_to_chars(text, text + sizeof text, total);
    expect(written.ec == std::errc{} && written.ptr - text == 6 &&
           std::memcmp(text, "553.27", 6) == 0);
    return failures;
}
