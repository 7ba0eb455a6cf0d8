// intfloat: decimal fixed-point numbers in one 32-bit integer.
//
// A value is a plain `int` whose bit pattern holds two unsigned fields:
//
//   bits 31..8  integer field   (word as uint32_t) >> 8     0 .. 16777215
//   bits  7..0  fraction field  word & 0xFF                  0 .. 255
//
// and means  integer + fraction / 100 : the fraction counts hundredths.
// There is no sign; an integer that would be -1 reads back as 16777215.
// The operations below produce fractions 0..99 from fractions 0..99, but a
// stored fraction of 100..255 is accepted everywhere and counts as the
// hundredths it holds.
//
// Shared rules:
//  - Every result packs as (integer << 8) + (fraction & 0xFF) modulo 2^32, so
//    the integer field is the computed integer modulo 2^24.
//  - Sums, products and shifts wrap modulo 2^32; none of them is undefined
//    behaviour for any argument, INT_MIN and INT_MAX included.
//  - Division truncates toward zero; a remainder has the sign of the
//    dividend.
//  - Nothing reports an error and nothing keeps state: every function is a
//    pure, reentrant function of its arguments.
//  - The operations are constexpr and defined here, so they inline and work
//    in constant expressions; only the text conversions live in the library.
//
// The display form of a value is the integer field, a point and the fraction
// field, both in decimal: printf("%d.%d", integer, fraction). One hundred
// shows as 100.0, and a fraction of 5 (five hundredths) shows as .5.
//
// Values are written and read as text by intfloat_to_chars and
// intfloat_from_chars, which follow <charconv>'s conventions and are exact.
//
// This header needs C++17 or later and includes only standard headers.

#ifndef INTFLOAT_H
#define INTFLOAT_H

#include <charconv>  // std::to_chars_result, std::from_chars_result, std::errc
#include <cstdint>

// What the operations are built from; not part of the interface.
namespace intfloat_detail {

using word_bits = std::uint32_t;

constexpr word_bits bits(int word) noexcept { return static_cast<word_bits>(word); }

// The int with the same bits. C++17 leaves the conversion of an unsigned
// value above INT_MAX implementation-defined, so the wrap is spelled out;
// compilers reduce it to nothing.
constexpr int to_int(word_bits x) noexcept {
    return x <= 0x7FFFFFFFU ? static_cast<int>(x) : -static_cast<int>(~x) - 1;
}

constexpr int integer_field(int word) noexcept { return static_cast<int>(bits(word) >> 8); }

constexpr int fraction_field(int word) noexcept { return static_cast<int>(bits(word) & 0xFFU); }

// integer * 100 + fraction: at most 16777215 * 100 + 255, so it fits in an
// int and is never negative.
constexpr int hundredths(int word) noexcept {
    return integer_field(word) * 100 + fraction_field(word);
}

// The shift drops integer bits above the 24th; the mask keeps a negative
// fraction's low byte, so -33 is stored as 223.
constexpr int pack(word_bits integer, word_bits fraction) noexcept {
    return to_int((integer << 8) + (fraction & 0xFFU));
}

// The canonical word of a hundredths count; pack reduces the integer modulo
// 2^24, so the count is taken modulo 100 * 2^24.
constexpr int from_hundredths(word_bits count) noexcept { return pack(count / 100, count % 100); }

// 100 * 2^24: the canonical values are the hundredths counts below it.
constexpr word_bits hundredths_modulus = 1677721600U;

}  // namespace intfloat_detail

// Returns n as a value: integer field n modulo 2^24, fraction 0.
// intfloat_set(100) is one hundred; intfloat_set(-1) has integer field
// 16777215; intfloat_set(16777217) has integer field 1.
constexpr int intfloat_set(int n) noexcept {
    return intfloat_detail::pack(intfloat_detail::bits(n), 0);
}

// Divides value by divisor, truncating toward zero at the hundredth.
// Integer field: integer / divisor. Fraction: the hundredths left over,
// ((integer % divisor) * 100 + fraction) / divisor, masked with 0xFF.
// For fractions 0..99 and a positive divisor this is exactly the truncated
// quotient of the hundredths count, and it never carries into the integer
// field: 100.00 / 3 is 33.33, 2.02 / 3 is 0.67, 1.99 / 2 is 0.99.
// A divisor of 1 returns value unchanged, whatever its fraction.
// A negative divisor gives a quotient <= 0 whose integer field wraps modulo
// 2^24 and whose negative fraction f is stored as 256 + f: 100.00 / -3 has
// integer field 16777183 and fraction 223.
// A divisor of 0 returns 0 (the value 0.0); it never traps.
constexpr int intfloat_div(int value, int divisor) noexcept {
    using namespace intfloat_detail;
    if (divisor == 0) {
        return 0;
    }
    // One hardware division: the truncated quotient of the hundredths count
    // is integer / divisor * 100 plus the fraction above. With a fraction of
    // at most 99 that fraction lies in -99..99, so dividing the quotient by
    // the constant 100 gives the integer field; a larger stored fraction
    // needs the integer quotient itself. The count is never negative, so
    // this is never INT_MIN / -1.
    const int quotient = hundredths(value) / divisor;
    const int integer =
        fraction_field(value) <= 99 ? quotient / 100 : integer_field(value) / divisor;
    return pack(bits(integer), bits(quotient) - bits(integer) * 100);
}

// Multiplies value by factor, truncating toward zero at the hundredth.
// The hundredths count h = integer * 100 + fraction (never above
// 1677721755) is multiplied by factor modulo 2^32 and read as signed; the
// result has integer field (h / 100) modulo 2^24 and fraction h % 100, a
// negative remainder r being stored as 256 + r. Nothing rounds:
// 11.11 * 16 is 177.76. Overflow wraps: 16777215.00 * 16 is 10737402.24;
// 1.00 * -1 has integer field 16777215 and fraction 0; 0.01 * -1 has
// integer field 0 and fraction 255.
constexpr int intfloat_mul(int value, int factor) noexcept {
    using namespace intfloat_detail;
    const int product = to_int(bits(hundredths(value)) * bits(factor));
    return pack(bits(product / 100), bits(product % 100));
}

// Adds amount to the integer field, modulo 2^24; the fraction is unchanged.
// 1.05 + 1 is 2.05; 16777215.05 + 1 is 0.05.
constexpr int intfloat_inc(int value, int amount) noexcept {
    using namespace intfloat_detail;
    // amount << 8 lands on the integer field alone; what carries past bit 31
    // is the integer's wrap modulo 2^24.
    return to_int(bits(value) + (bits(amount) << 8));
}

// Subtracts amount from the integer field, modulo 2^24; the fraction is
// unchanged. 1.05 - 1 is 0.05; 1.05 - 2 has integer field 16777215 and
// fraction 5.
constexpr int intfloat_dec(int value, int amount) noexcept {
    using namespace intfloat_detail;
    // As in intfloat_inc, the fraction's bits are never touched.
    return to_int(bits(value) - (bits(amount) << 8));
}

// Rounds value to the nearest whole number, halves up, and returns it as a
// plain int (not a value): integer + (fraction + 50) / 100. Fractions 0..49
// round down and 50..99 up (177.76 gives 178); a stored fraction of
// 100..255 counts as its hundredths (integer 1 with fraction 255 is 3.55
// and gives 4). The result is not reduced modulo 2^24: integer field
// 16777215 with fraction 50 gives 16777216.
constexpr int intfloat_rnd(int value) noexcept {
    using namespace intfloat_detail;
    // At most 16777215 + (255 + 50) / 100, so the sum always fits in an int.
    return integer_field(value) + (fraction_field(value) + 50) / 100;
}

// Two values combined. Each value counts as its hundredths, integer * 100 +
// fraction (a stored fraction above 99 included), and the canonical values
// (fractions 0..99) are the numbers with two decimals modulo 2^24: a sum or
// difference wraps as intfloat_inc and intfloat_dec wrap, a hundredth at a
// time. Results are always canonical. So for canonical a and b,
// intfloat_add(intfloat_sub(a, b), b) == a.

// a + b: the integer field is (sum / 100) modulo 2^24, the fraction
// sum % 100. 1.50 + 2.75 is 4.25; 0.99 + 0.01 is 1.00; 16777215.99 + 0.01
// wraps to 0.00.
constexpr int intfloat_add(int a, int b) noexcept {
    using namespace intfloat_detail;
    // At most 2 * 1677721755, which fits in 32 unsigned bits.
    return from_hundredths(bits(hundredths(a)) + bits(hundredths(b)));
}

// a - b, modulo 100 * 2^24 hundredths: a negative difference wraps the
// integer field below zero and keeps a fraction of 0..99. 4.25 - 2.75 is
// 1.50; 1.00 - 0.01 is 0.99; 1.00 - 2.50 is 16777214.50 (-1.50 modulo 2^24).
constexpr int intfloat_sub(int a, int b) noexcept {
    using namespace intfloat_detail;
    // b's count is below twice the modulus, so one reduction brings it
    // below; adding the modulus keeps the difference from going negative,
    // and the sum stays below 2^32.
    return from_hundredths(bits(hundredths(a)) + hundredths_modulus -
                           bits(hundredths(b)) % hundredths_modulus);
}

// Compares a and b by what they mean, never wrapping: -1, 0 or 1 as a is
// less than, equal to or greater than b. 2.50 against 2.05 is 1; integer 1
// with fraction 255 (3.55) against 3.55 is 0, and against 3.00 is 1.
constexpr int intfloat_cmp(int a, int b) noexcept {
    using namespace intfloat_detail;
    return static_cast<int>(hundredths(a) > hundredths(b)) -
           static_cast<int>(hundredths(a) < hundredths(b));
}

// The longest text intfloat_to_chars writes: "16777217.55".
inline constexpr int intfloat_max_chars = 11;

// Writes what value means, integer + fraction / 100, as decimal text: the
// whole number without leading zeros ("0" for zero), a point, and exactly
// two digits of hundredths. One hundred is "100.00", 2.05 is "2.05". A
// stored fraction of 100..255 counts as its hundredths: integer 1 with
// fraction 255 is "3.55". No locale, no allocation, no terminating NUL.
// On success returns {one past the last character written, std::errc{}}.
// When the text does not fit in [first, last) returns
// {last, std::errc::value_too_large} and writes nothing; a buffer of
// intfloat_max_chars always fits.
std::to_chars_result intfloat_to_chars(char* first, char* last, int value) noexcept;

// Reads a value from [first, last): one or more ASCII digits, then, only if a
// digit follows it, a point and one or more digits ("12", "12.3" for 12.30,
// "007.50"; "7." reads 7 and stops at the point). No sign, whitespace,
// exponent, radix prefix, separator or locale. Never reads outside the range.
// The result is exact or nothing:
//  - success: value becomes the word with integer field the whole number and
//    fraction 0..99; returns {one past the match, std::errc{}};
//  - no digit at first (or an empty range): returns
//    {first, std::errc::invalid_argument}; value is untouched;
//  - a whole number above 16777215, or a non-zero fraction digit after the
//    second ("1.234"; "1.500" is fine): returns
//    {one past the match, std::errc::result_out_of_range}; value is untouched.
std::from_chars_result intfloat_from_chars(const char* first, const char* last,
                                           int& value) noexcept;

#endif  // INTFLOAT_H
