// SPDX-License-Identifier: BSL-1.0
// The wrap checks (INTFLOAT_WRAP_CHECKS=1, set for this file's target): one
// row per operation kind of value, signed_value and total, each a wrap and
// its neighbour that just fits. A wrap reaches the handler once, with the
// line that names the operation and its operands, and gives the result it
// gives without the checks; the neighbour reaches it never; the default
// handler writes the line and aborts. The till of docs/signed.md written
// with value stops at its first short payment.

#if !INTFLOAT_WRAP_CHECKS
#error "this test is built with INTFLOAT_WRAP_CHECKS=1"
#endif

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "intfloat/rate.h"
#include "intfloat/ratio.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

namespace {

using intfloat::ratio;
using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using namespace intfloat::literals;

// A wrap that no check stops is still a constant: only a wrap is refused
// in a constant expression (wrap_check_constant.sh shows that).
static_assert(17.45_if - 10.00_if == 7.45_if);
// The signed type crosses zero without a wrap: 10.00 - 17.45 is -7.45, well inside its range, so
// the checked operator stays usable in a constant expression.
static_assert(10.00_sif - 17.45_sif == -7.45_sif);
// The count of hundredths is compared as a plain integer, so one cent added to an empty total must
// read exactly 1.
static_assert((total{} + 0.01_if).hundredths() == 1);

// The limits are where one more step wraps. A signed_value runs from -8388608.00 to 8388607.99, so
// this minimum has no positive counterpart, which is what the rows for unary minus, division by -1
// and scaling by -1 rely on.
constexpr signed_value signed_min = std::numeric_limits<signed_value>::min();
// A total counts hundredths in a long long, so LLONG_MAX stands for 92233720368547758.07, and any
// wrap moves a result by 2^64 hundredths.
constexpr total total_max = total::from_hundredths(LLONG_MAX);
// As with signed_min, the lower end reaches one hundredth further than the upper end, so
// -total_min and abs(total_min) both wrap back to total_min.
constexpr total total_min = total::from_hundredths(LLONG_MIN);
// The smallest step of a total, used to move exactly one place past a limit or one place inside
// it.
constexpr total cent = total::from_hundredths(1);

// A handler gets only the message and has no argument for a context, so what it records has to
// live in shared state. The vector is built on the first call and returned by reference, which
// lets the tests clear and read the same lines that record appends to.
std::vector<std::string>& reports() {
    static std::vector<std::string> lines;
    return lines;
}
// The text is copied into a std::string, so the line stays readable after the operation that
// produced it has finished. Returning instead of aborting is what lets the operation go on and
// deliver its wrapped result for comparison.
void record(const char* message) { reports().emplace_back(message); }

// Plain pointers keep this a literal type, so the whole table can be constexpr. The two functions
// of a row differ in their operands: one goes just past a limit or divides by zero, the other
// stays within what the operation accepts.
struct Wrap {
    const char* name;
    // A lambda without captures converts to this pointer, so it must take its operands from
    // literals and constants. Nothing runs while the table is built; the operation runs only when
    // a test calls it, under the handler that test has installed.
    std::string (*wraps)();  // the result as text
    // Compared in two ways: as an exact string by the recording test, and as a pattern on stderr
    // by the death test. A change in the wording of the library's line has to be made here too.
    const char* message;
    const char* result;  // what the operation gives without the checks
    // The text it returns is discarded by the test, which asks only that no report was made.
    std::string (*fits)();
};

using intfloat::to_string;
using std::to_string;

constexpr Wrap wraps[] = {
    // value
    {"value -", [] { return to_string(10.00_if - 17.45_if); },
     "intfloat: value 10.00 - 17.45 wraps below 0.00; use signed_value", "16777208.55",
     [] { return to_string(17.45_if - 17.45_if); }},
    {"value +", [] { return to_string(16777215.99_if + 0.01_if); },
     "intfloat: value 16777215.99 + 0.01 wraps above 16777215.99; use total", "0.00",
     [] { return to_string(16777215.98_if + 0.01_if); }},
    {"value -=",
     [] {
         // Compound assignment needs a variable to change, so these rows use a full body. Reading
         // v afterwards shows that the wrapped result was stored: 1.00 - 1.01 is -0.01, which
         // becomes 16777215.99. The expected line is worded as for the binary operator.
         value v = 1.00_if;
         v -= 1.01_if;
         return to_string(v);
     },
     "intfloat: value 1.00 - 1.01 wraps below 0.00; use signed_value", "16777215.99",
     [] {
         // Equal operands land exactly on 0.00, the lower limit itself, which is still in range
         // and must not be reported.
         value v = 1.01_if;
         v -= 1.01_if;
         return to_string(v);
     }},
    {"value * int", [] { return to_string(10000.00_if * 1678); },
     "intfloat: value 10000.00 * 1678 wraps above 16777215.99; use total", "2784.00",
     [] { return to_string(10000.00_if * 1677); }},
    {"value * negative int", [] { return to_string(1.00_if * -1); },
     "intfloat: value 1.00 * (-1) wraps below 0.00; use signed_value", "16777215.00",
     [] { return to_string(0.00_if * -1); }},
    {"value / 0", [] { return to_string(10.00_if / 0); },
     "intfloat: value 10.00 / 0 divides by zero, giving 0.00", "0.00",
     [] { return to_string(10.00_if / 1); }},
    {"value from_whole", [] { return to_string(value::from_whole(16777216)); },
     "intfloat: value from_whole(16777216) wraps above 16777215.99; use total", "0.00",
     [] { return to_string(value::from_whole(16777215)); }},
    {"value mul", [] { return to_string(mul(5000.00_if, 5000.00_if, rounding::half_up)); },
     "intfloat: value mul(5000.00, 5000.00, half_up) wraps above 16777215.99; use total",
     "8222784.00", [] { return to_string(mul(4095.00_if, 4096.00_if, rounding::half_up)); }},
    {"value div", [] { return to_string(div(1.00_if, 0.00_if, rounding::up)); },
     "intfloat: value div(1.00, 0.00, up) divides by zero, giving 0.00", "0.00",
     [] { return to_string(div(1.00_if, 3.00_if, rounding::up)); }},
    {"value scale", [] { return to_string(scale(10.00_if, -1, 1, rounding::down)); },
     "intfloat: value scale(10.00, -1, 1, down) wraps below 0.00; use signed_value", "16777206.00",
     [] { return to_string(scale(0.00_if, -1, 1, rounding::down)); }},
    {"value scale by a rate",
     [] { return to_string(scale(16777215.00_if, 2_rate, rounding::down)); },
     "intfloat: value scale(16777215.00, 2, down) wraps above 16777215.99; use total",
     "16777214.00", [] { return to_string(scale(8388607.00_if, 2_rate, rounding::down)); }},
    {"value quantize", [] { return to_string(quantize(12.38_if, 0.00_if, rounding::half_up)); },
     "intfloat: value quantize(12.38, 0.00, half_up) divides by zero, giving 0.00", "0.00",
     [] { return to_string(quantize(12.38_if, 0.05_if, rounding::half_up)); }},
    {"value percent", [] { return to_string(percent(16777215.00_if, 200_if, rounding::down)); },
     "intfloat: value percent(16777215.00, 200.00, down) wraps above 16777215.99; use total",
     "16777214.00", [] { return to_string(percent(8388607.00_if, 200_if, rounding::down)); }},
    {"value quotient", [] { return to_string(quotient(17.45_if, 0.00_if)); },
     "intfloat: value quotient(17.45, 0.00) divides by zero, giving 0.00", "0",
     [] { return to_string(quotient(17.45_if, 2.00_if)); }},
    {"value remainder", [] { return to_string(remainder(17.45_if, 0.00_if)); },
     "intfloat: value remainder(17.45, 0.00) divides by zero, giving 0.00", "0.00",
     [] { return to_string(remainder(17.45_if, 2.00_if)); }},
    {"value to_signed", [] { return to_string(to_signed(16777214.50_if)); },
     "intfloat: signed_value to_signed(16777214.50) wraps above 8388607.99; use total", "-1.50",
     [] { return to_string(to_signed(8388607.99_if)); }},

    // signed_value
    {"signed +", [] { return to_string(8388607.99_sif + 0.01_sif); },
     "intfloat: signed_value 8388607.99 + 0.01 wraps above 8388607.99; use total", "-8388608.00",
     [] { return to_string(8388607.98_sif + 0.01_sif); }},
    {"signed + a negative", [] { return to_string(signed_min + -0.01_sif); },
     "intfloat: signed_value -8388608.00 + (-0.01) wraps below -8388608.00; use total",
     "8388607.99", [] { return to_string(-8388607.99_sif + -0.01_sif); }},
    {"signed -", [] { return to_string(signed_min - 0.01_sif); },
     "intfloat: signed_value -8388608.00 - 0.01 wraps below -8388608.00; use total", "8388607.99",
     [] { return to_string(-8388607.99_sif - 0.01_sif); }},
    {"signed unary -", [] { return to_string(-signed_min); },
     "intfloat: signed_value -(-8388608.00) wraps above 8388607.99; use total", "-8388608.00",
     [] { return to_string(-(-8388607.99_sif)); }},
    {"signed * int", [] { return to_string(-5000000.00_sif * 2); },
     "intfloat: signed_value -5000000.00 * 2 wraps below -8388608.00; use total", "6777216.00",
     [] { return to_string(-4194304.00_sif * 2); }},
    {"signed / int", [] { return to_string(signed_min / -1); },
     "intfloat: signed_value -8388608.00 / (-1) wraps above 8388607.99; use total", "-8388608.00",
     [] { return to_string(signed_min / 1); }},
    {"signed from_whole", [] { return to_string(signed_value::from_whole(-8388609)); },
     "intfloat: signed_value from_whole(-8388609) wraps below -8388608.00; use total", "8388607.00",
     [] { return to_string(signed_value::from_whole(-8388608)); }},
    {"signed mul", [] { return to_string(mul(-3000.00_sif, 3000.00_sif, rounding::half_up)); },
     "intfloat: signed_value mul(-3000.00, 3000.00, half_up) wraps below -8388608.00; use total",
     "7777216.00", [] { return to_string(mul(-2896.00_sif, 2896.00_sif, rounding::half_up)); }},
    {"signed div", [] { return to_string(div(8388607.00_sif, 0.50_sif, rounding::down)); },
     "intfloat: signed_value div(8388607.00, 0.50, down) wraps above 8388607.99; use total",
     "-2.00", [] { return to_string(div(4194303.00_sif, 0.50_sif, rounding::down)); }},
    {"signed scale", [] { return to_string(scale(signed_min, -1, 1, rounding::down)); },
     "intfloat: signed_value scale(-8388608.00, -1, 1, down) wraps above 8388607.99; use total",
     "-8388608.00", [] { return to_string(scale(-8388607.99_sif, -1, 1, rounding::down)); }},
    {"signed scale by a rate",
     [] { return to_string(scale(-5000000.00_sif, 2_rate, rounding::down)); },
     "intfloat: signed_value scale(-5000000.00, 2, down) wraps below -8388608.00; use total",
     "6777216.00", [] { return to_string(scale(-4194304.00_sif, 2_rate, rounding::down)); }},
    {"signed quantize",
     [] { return to_string(quantize(8388607.99_sif, 0.05_if, rounding::half_up)); },
     "intfloat: signed_value quantize(8388607.99, 0.05, half_up) wraps above 8388607.99; use "
     "total",
     "-8388608.00", [] { return to_string(quantize(8388607.94_sif, 0.05_if, rounding::half_up)); }},
    {"signed percent", [] { return to_string(percent(-5000000.00_sif, 200_sif, rounding::down)); },
     "intfloat: signed_value percent(-5000000.00, 200.00, down) wraps below -8388608.00; use "
     "total",
     "6777216.00", [] { return to_string(percent(-4194304.00_sif, 200_sif, rounding::down)); }},
    {"signed percent by a value",
     [] { return to_string(percent(5000000.00_sif, 200_if, rounding::down)); },
     "intfloat: signed_value percent(5000000.00, 200.00, down) wraps above 8388607.99; use total",
     "-6777216.00", [] { return to_string(percent(4194303.00_sif, 200_if, rounding::down)); }},
    {"signed quotient", [] { return to_string(quotient(-1.00_sif, 0.00_sif)); },
     "intfloat: signed_value quotient(-1.00, 0.00) divides by zero, giving 0.00", "0",
     [] { return to_string(quotient(-1.00_sif, 0.01_sif)); }},
    {"signed remainder", [] { return to_string(remainder(-1.00_sif, 0.00_sif)); },
     "intfloat: signed_value remainder(-1.00, 0.00) divides by zero, giving 0.00", "0.00",
     [] { return to_string(remainder(-1.00_sif, 0.30_sif)); }},
    {"signed to_unsigned", [] { return to_string(to_unsigned(-1.50_sif)); },
     "intfloat: value to_unsigned(-1.50) wraps below 0.00; use signed_value", "16777214.50",
     [] { return to_string(to_unsigned(1.50_sif)); }},

    // total
    {"total + total", [] { return to_string(total_max + cent); },
     "intfloat: total 92233720368547758.07 + 0.01 wraps above 92233720368547758.07",
     "-92233720368547758.08", [] { return to_string((total_max - cent) + cent); }},
    {"total + value", [] { return to_string(total_max + 0.01_if); },
     "intfloat: total 92233720368547758.07 + 0.01 wraps above 92233720368547758.07",
     "-92233720368547758.08", [] { return to_string(total_min + 0.01_if); }},
    {"value + total", [] { return to_string(0.01_if + total_max); },
     "intfloat: total 92233720368547758.07 + 0.01 wraps above 92233720368547758.07",
     "-92233720368547758.08", [] { return to_string(0.01_if + total_min); }},
    {"total + signed", [] { return to_string(total_min + -0.01_sif); },
     "intfloat: total -92233720368547758.08 + (-0.01) wraps below -92233720368547758.08",
     "92233720368547758.07", [] { return to_string(total_max + -0.01_sif); }},
    {"total - total", [] { return to_string(total_min - cent); },
     "intfloat: total -92233720368547758.08 - 0.01 wraps below -92233720368547758.08",
     "92233720368547758.07", [] { return to_string(total_max - cent); }},
    {"total - value", [] { return to_string(total_min - 0.01_if); },
     "intfloat: total -92233720368547758.08 - 0.01 wraps below -92233720368547758.08",
     "92233720368547758.07", [] { return to_string(total_max - 0.01_if); }},
    {"total - signed", [] { return to_string(total_max - -0.01_sif); },
     "intfloat: total 92233720368547758.07 - (-0.01) wraps above 92233720368547758.07",
     "-92233720368547758.08", [] { return to_string(total_min - -0.01_sif); }},
    {"total -=",
     [] {
         // One hundredth below the minimum comes round to the maximum. The operand is a
         // signed_value, so this row also covers the mixed form of the compound operator.
         total t = total_min;
         t -= 0.01_sif;
         return to_string(t);
     },
     "intfloat: total -92233720368547758.08 - 0.01 wraps below -92233720368547758.08",
     "92233720368547758.07",
     [] {
         // Subtracting a negative amount moves up, so the same starting point now ends one
         // hundredth inside the range.
         total t = total_min;
         t -= -0.01_sif;
         return to_string(t);
     }},
    {"total scale", [] { return to_string(scale(total_max, 2, 1, rounding::down)); },
     "intfloat: total scale(92233720368547758.07, 2, 1, down) wraps above 92233720368547758.07",
     "-0.02", [] { return to_string(scale(total_max, 1, 1, rounding::down)); }},
    {"total scale by 0", [] { return to_string(scale(total_max, 1, 0, rounding::down)); },
     "intfloat: total scale(92233720368547758.07, 1, 0, down) divides by zero, giving 0.00", "0.00",
     [] { return to_string(scale(total_max, 0, 1, rounding::down)); }},
    {"total scale by a rate", [] { return to_string(scale(total_max, 2_rate, rounding::down)); },
     "intfloat: total scale(92233720368547758.07, 2, down) wraps above 92233720368547758.07",
     "-0.02", [] { return to_string(scale(total_max, 1_rate, rounding::down)); }},
    {"total percent", [] { return to_string(percent(total_max, 200_if, rounding::down)); },
     "intfloat: total percent(92233720368547758.07, 200.00, down) wraps above "
     "92233720368547758.07",
     "-0.02", [] { return to_string(percent(total_max, 100_if, rounding::down)); }},
    {"total percent by a signed value",
     [] { return to_string(percent(total_max, -200_sif, rounding::down)); },
     "intfloat: total percent(92233720368547758.07, -200.00, down) wraps below "
     "-92233720368547758.08",
     "0.02", [] { return to_string(percent(total_max, -100_sif, rounding::down)); }},
    {"total quotient", [] { return to_string(quotient(total_min, total{} - cent)); },
     "intfloat: total quotient(-92233720368547758.08, -0.01) wraps above 9223372036854775807",
     "-9223372036854775808", [] { return to_string(quotient(total_min, cent)); }},
    {"total remainder", [] { return to_string(remainder(total_min, total{})); },
     "intfloat: total remainder(-92233720368547758.08, 0.00) divides by zero, giving 0.00", "0.00",
     [] { return to_string(remainder(total_min, total{} - cent)); }},
    {"total unary -", [] { return to_string(-total_min); },
     "intfloat: total -(-92233720368547758.08) wraps above 92233720368547758.07",
     "-92233720368547758.08", [] { return to_string(-(total_min + cent)); }},
    {"total abs", [] { return to_string(abs(total_min)); },
     "intfloat: total abs(-92233720368547758.08) wraps above 92233720368547758.07",
     "-92233720368547758.08", [] { return to_string(abs(total_min + cent)); }},
    {"total * int", [] { return to_string(total_max * 2); },
     "intfloat: total 92233720368547758.07 * 2 wraps above 92233720368547758.07", "-0.02",
     [] { return to_string(total_max * 1); }},
    {"int * total", [] { return to_string(-2LL * total_max); },
     "intfloat: total 92233720368547758.07 * (-2) wraps below -92233720368547758.08", "0.02",
     [] { return to_string(-1LL * total_max); }},
    {"total *= unsigned",
     [] {
         // The start is -(2^63 - 1) hundredths. Doubled, it is -(2^64 - 2), and adding 2^64 leaves
         // 2, which is 0.02. The unsigned factor must not cost the total its sign: the expected
         // line still shows a negative operand and a wrap below the minimum.
         total t = total_min + cent;
         t *= 2U;
         return to_string(t);
     },
     "intfloat: total -92233720368547758.07 * 2 wraps below -92233720368547758.08", "0.02",
     [] {
         // Doubling one cent gives 0.02 as well, the same text as the wrapped row, so the result
         // alone could not tell the two apart; only the report does.
         total t = cent;
         t *= 2U;
         return to_string(t);
     }},
    {"total / 0", [] { return to_string(total_max / 0); },
     "intfloat: total 92233720368547758.07 / 0 divides by zero, giving 0.00", "0.00",
     [] { return to_string(total_max / 1); }},
    {"total /= -1",
     [] {
         // The exact quotient is 2^63 hundredths, one more than long long can hold. On plain long
         // long operands this division would be undefined behaviour, so the operator has to treat
         // -1 apart, and the result expected here is the minimum again.
         total t = total_min;
         t /= -1;
         return to_string(t);
     },
     "intfloat: total -92233720368547758.08 / (-1) wraps above 92233720368547758.07",
     "-92233720368547758.08",
     [] {
         // One cent above the minimum is the exact negative of total_max, so dividing by -1 lands
         // on the upper limit without passing it.
         total t = total_min + cent;
         t /= -1;
         return to_string(t);
     }},
    {"total mul value", [] { return to_string(mul(total_max, 2.00_if, rounding::half_up)); },
     "intfloat: total mul(92233720368547758.07, 2.00, half_up) wraps above 92233720368547758.07",
     "-0.02", [] { return to_string(mul(total_max, 1.00_if, rounding::half_up)); }},
    {"signed_value mul total",
     [] { return to_string(mul(-2.00_sif, total_max, rounding::half_up)); },
     "intfloat: total mul(-2.00, 92233720368547758.07, half_up) wraps below "
     "-92233720368547758.08",
     "0.02", [] { return to_string(mul(-1.00_sif, total_max, rounding::half_up)); }},
    {"total mul total",
     [] { return to_string(mul(total_min, total::from_hundredths(-100), rounding::down)); },
     "intfloat: total mul(-92233720368547758.08, -1.00, down) wraps above 92233720368547758.07",
     "-92233720368547758.08",
     [] { return to_string(mul(total_min, total::from_hundredths(100), rounding::down)); }},
    {"total div signed_value", [] { return to_string(div(total_max, 0.50_sif, rounding::down)); },
     "intfloat: total div(92233720368547758.07, 0.50, down) wraps above 92233720368547758.07",
     "-0.02", [] { return to_string(div(total_max, 1.00_sif, rounding::down)); }},
    {"total div by 0", [] { return to_string(div(total_max, 0.00_if, rounding::up)); },
     "intfloat: total div(92233720368547758.07, 0.00, up) divides by zero, giving 0.00", "0.00",
     [] { return to_string(div(total_max, 1.00_if, rounding::up)); }},
    {"value div total", [] { return to_string(div(1.00_if, total{}, rounding::up)); },
     "intfloat: total div(1.00, 0.00, up) divides by zero, giving 0.00", "0.00",
     [] { return to_string(div(1.00_if, cent, rounding::up)); }},
    {"total quantize", [] { return to_string(quantize(total_max, 1.00_if, rounding::up)); },
     "intfloat: total quantize(92233720368547758.07, 1.00, up) wraps above 92233720368547758.07",
     "-92233720368547757.16",
     [] { return to_string(quantize(total_max, 1.00_if, rounding::down)); }},
    {"total quantize by 0", [] { return to_string(quantize(total_max, total{}, rounding::up)); },
     "intfloat: total quantize(92233720368547758.07, 0.00, up) divides by zero, giving 0.00",
     "0.00", [] { return to_string(quantize(total_max, cent, rounding::up)); }},
    {"total quantize by a step below zero",
     [] { return to_string(quantize(total_max, -0.05_sif, rounding::up)); },
     "intfloat: total quantize(92233720368547758.07, -0.05, up) divides by zero, giving 0.00",
     "0.00", [] { return to_string(quantize(total_max, 0.05_sif, rounding::down)); }},
    // the scales by a ratio
    {"value scale by a ratio",
     [] { return to_string(scale(16777215.00_if, ratio(2, 1), rounding::down)); },
     "intfloat: value scale(16777215.00, 2, down) wraps above 16777215.99; use total",
     "16777214.00", [] { return to_string(scale(8388607.00_if, ratio(2, 1), rounding::down)); }},
    {"value scale by a ratio below zero",
     [] { return to_string(scale(10.00_if, ratio(-1, 2), rounding::down)); },
     "intfloat: value scale(10.00, -1/2, down) wraps below 0.00; use signed_value", "16777211.00",
     [] { return to_string(scale(0.00_if, ratio(-1, 2), rounding::down)); }},
    {"signed scale by a ratio",
     [] { return to_string(scale(signed_min, ratio(-1, 1), rounding::down)); },
     "intfloat: signed_value scale(-8388608.00, -1/1, down) wraps above 8388607.99; use total",
     "-8388608.00", [] { return to_string(scale(-8388607.99_sif, ratio(-1, 1), rounding::down)); }},
    {"total scale by a ratio",
     [] { return to_string(scale(total_max, ratio(3, 2), rounding::down)); },
     "intfloat: total scale(92233720368547758.07, 1.5, down) wraps above 92233720368547758.07",
     "-46116860184273879.06",
     [] { return to_string(scale(total_max, ratio(2, 3), rounding::down)); }},
    // the ratio's own results
    {"ratio made", [] { return to_string(ratio(LLONG_MIN, -1)); },
     "intfloat: ratio ratio(-9223372036854775808, -1) does not fit 64-bit terms, giving 0", "0",
     [] { return to_string(ratio(LLONG_MIN, 1)); }},
    {"ratio made with a denominator of 0",
     [] {
         // The ratio rows expect 0 both for a denominator of zero and for terms that do not fit 64
         // bits, since a fraction with a wrapped term would be an unrelated number. What counts is
         // the reduced result: LLONG_MAX/2 * 3 needs a numerator of three times LLONG_MAX and is
         // refused, while LLONG_MAX/2 * 2/3 reduces to LLONG_MAX/3 and passes, though the
         // unreduced numerator is too large.
         const long long zero = 0;
         return to_string(ratio(3, zero));
     },
     "intfloat: ratio ratio(3, 0) divides by zero, giving 0", "0",
     [] { return to_string(ratio(3, 1)); }},
    {"ratio *", [] { return to_string(ratio(LLONG_MAX, 2) * ratio(3, 1)); },
     "intfloat: ratio 9223372036854775807/2 * 3 does not fit 64-bit terms, giving 0", "0",
     [] { return to_string(ratio(LLONG_MAX, 2) * ratio(2, 3)); }},
    {"ratio /", [] { return to_string(ratio(1, 2) / ratio()); },
     "intfloat: ratio 0.5 / 0 divides by zero, giving 0", "0",
     [] { return to_string(ratio(1, 2) / ratio(1, 4)); }},
    {"rate over an integer", [] { return to_string(0.000000001_rate / LLONG_MAX); },
     "intfloat: ratio 0.000000001 / 9223372036854775807 does not fit 64-bit terms, giving 0", "0",
     [] { return to_string(0.0325_rate / 12); }},
    {"rate over 0", [] { return to_string(0.0325_rate / 0); },
     "intfloat: ratio 0.0325 / 0 divides by zero, giving 0", "0",
     [] { return to_string(0.0325_rate / -1); }},
    {"inverse", [] { return to_string(inverse(intfloat::rate{})); },
     "intfloat: ratio inverse(0) divides by zero, giving 0", "0",
     [] { return to_string(inverse(1.0842_rate)); }},
};

// The line as a POSIX regular expression that matches what stderr starts
// with: the line and its newline (an emulator may add its own of the abort).
std::string whole_line(const std::string& text) {
    // A death test accepts a match anywhere in stderr, so without this anchor other output in
    // front of the line would go unnoticed.
    std::string pattern = "^";
    for (const char c : text) {
        // The messages are full of characters that a pattern reads as operators. The text 1.00 *
        // (-1) has to become 1\.00 \* \(-1\); unescaped, the star would repeat the space before it
        // and the brackets would form a group, so the real line would not match.
        if (std::string(".[]{}()\\*+?|^$").find(c) != std::string::npos) {
            pattern += '\\';
        }
        // Appended for ordinary and special characters alike; a special one merely has its
        // backslash in front by now.
        pattern += c;
    }
    // The newline closes the line, so a longer one cannot pass for a shorter one: without it, a
    // pattern ending in "giving 0" would also match "giving 0.00".
    return pattern + "\n";
}

TEST(WrapChecks, EachWrapReachesTheHandlerOnceAndGivesTheWrappedResult) {
    // The handler is shared by the whole program, so the one in place is kept and put back at the
    // end; a test that runs later would otherwise find record still installed.
    const intfloat::wrap_handler previous = intfloat::set_wrap_handler(record);
    for (const Wrap& row : wraps) {
        // Lines left by the row before would make the comparison of the whole vector fail for this
        // row.
        reports().clear();
        // This call has to come before the check of the reports, because it is what runs the
        // operation and fills them.
        EXPECT_EQ(row.wraps(), row.result) << row.name;
        // Comparing the whole vector with a single element checks the text and the number at once:
        // no report leaves it empty, and a second report makes it too long.
        EXPECT_EQ(reports(), std::vector<std::string>{row.message}) << row.name;
        // Emptied again so that the line just checked is not counted against the neighbour.
        reports().clear();
        row.fits();
        EXPECT_EQ(reports(), std::vector<std::string>{}) << row.name << " (the neighbour)";
    }
    // Restores the earlier handler and at the same time confirms that record was still the
    // installed one after the loop. The checks in the loop are EXPECT and not ASSERT, so a failing
    // row does not return early and skip this line.
    EXPECT_EQ(intfloat::set_wrap_handler(previous), record);
}

TEST(WrapChecks, NullInstallsTheDefaultAndTheDefaultIsReturned) {
    // Null is a request for the default, while the return value is whatever was installed before,
    // kept for the last line.
    const intfloat::wrap_handler previous = intfloat::set_wrap_handler(nullptr);
    // Installing record hands back what the null call put in place, which is the only way this
    // test gets hold of the default handler.
    const intfloat::wrap_handler default_handler = intfloat::set_wrap_handler(record);
    // The pointer returned must be the real default function and not the null that was passed in,
    // so that a caller can keep it and install it again later.
    EXPECT_NE(default_handler, nullptr);
    EXPECT_NE(default_handler, record);
    // A second round from a known handler: null must replace record just as it replaced the first
    // one.
    EXPECT_EQ(intfloat::set_wrap_handler(nullptr), record);
    // Both null calls must have installed the same default. This call also leaves the program with
    // the handler it had when the test began.
    EXPECT_EQ(intfloat::set_wrap_handler(previous), default_handler);
}

TEST(WrapChecksDeathTest, TheDefaultHandlerWritesTheLineAndAborts) {
    // The default is set explicitly because this test depends on the abort: with a handler that
    // returns, such as record, the operation would finish and EXPECT_DEATH would fail.
    intfloat::set_wrap_handler(nullptr);
    for (const Wrap& row : wraps) {
        // The statement runs in a child process, so the abort ends only that child and the loop
        // goes on to the next row. The check needs both parts: the child must die, and its stderr
        // must start with the expected line.
        EXPECT_DEATH(row.wraps(), whole_line(row.message)) << row.name;
    }
}

// The till of docs/signed.md, written with value.
value change_due(value due, value paid) {
    // The amount due is rounded to the nearest 0.05 before the subtraction: 17.47 is 349.4 steps,
    // which rounds to 349 steps or 17.45.
    const value cash_due = quantize(due, 0.05_if, rounding::half_up);
    // A value has no negative numbers, so this is right only while paid is at least cash_due.
    // Paying 17.45 for 17.47 gives 0.00, but paying 10.00 wraps, and without a check the change
    // would read 16777208.55.
    return paid - cash_due;
}

TEST(WrapChecksDeathTest, TheTillWrittenWithValueStopsAtAShortPayment) {
    intfloat::set_wrap_handler(nullptr);
    // Runs in the test process itself with the default handler installed, so a wrap here would
    // abort the whole program. The rounded price is 17.45, and 50.00 - 17.45 is 32.55.
    EXPECT_EQ(to_string(change_due(17.47_if, 50.00_if)), "32.55");
    // The expected line names 17.45 and not 17.47, because the operand that wraps is the rounded
    // price. The rounding itself must stay silent, since the pattern has to match from the start
    // of stderr.
    EXPECT_DEATH(change_due(17.47_if, 10.00_if),
                 whole_line("intfloat: value 10.00 - 17.45 wraps below 0.00; use signed_value"));
}

}  // namespace
