#include "intfloat.h"

#include <cstdint>

// Wrapping arithmetic is done on std::uint32_t, where it is defined, and the
// bits are converted back to int, which C++20 defines as modulo 2^32.

namespace {

using word_bits = std::uint32_t;

constexpr int hundredths_per_unit = 100;

word_bits bits(int word) noexcept { return static_cast<word_bits>(word); }

int integer_field(int word) noexcept { return static_cast<int>(bits(word) >> 8); }

int fraction_field(int word) noexcept { return static_cast<int>(bits(word) & 0xFFU); }

// The shift drops integer bits above the 24th; the mask keeps a negative
// fraction's low byte, so -33 is stored as 223.
int pack(word_bits integer, word_bits fraction) noexcept {
    return static_cast<int>((integer << 8) + (fraction & 0xFFU));
}

}  // namespace

int intfloat_set(int n) noexcept { return pack(bits(n), 0); }

int intfloat_div(int value, int divisor) noexcept {
    if (divisor == 0) {
        return 0;
    }
    // The integer field is never negative, so neither quotient can be the
    // one overflowing case INT_MIN / -1, and the remainder (below 2^24)
    // scaled to hundredths stays below 2^31.
    const int integer = integer_field(value);
    const int quotient = integer / divisor;
    const int remainder = integer % divisor;
    // The remainder's hundredths and the fraction are divided together, so
    // no hundredth is lost to two separate truncations.
    const int fraction = (remainder * hundredths_per_unit + fraction_field(value)) / divisor;
    return pack(bits(quotient), bits(fraction));
}

int intfloat_mul(int value, int factor) noexcept {
    // At most 16777215 * 100 + 255, so this count always fits in an int.
    const int hundredths = integer_field(value) * hundredths_per_unit + fraction_field(value);
    const int product = static_cast<int>(bits(hundredths) * bits(factor));
    return pack(bits(product / hundredths_per_unit), bits(product % hundredths_per_unit));
}

int intfloat_inc(int value, int amount) noexcept {
    return pack(bits(integer_field(value)) + bits(amount), bits(fraction_field(value)));
}

int intfloat_dec(int value, int amount) noexcept {
    return pack(bits(integer_field(value)) - bits(amount), bits(fraction_field(value)));
}

int intfloat_rnd(int value) noexcept {
    // At most 16777215 + (255 + 50) / 100, so the sum always fits in an int.
    return integer_field(value) +
           (fraction_field(value) + hundredths_per_unit / 2) / hundredths_per_unit;
}
