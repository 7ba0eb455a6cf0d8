#include "model.h"

#include <cstdint>

namespace model {
namespace {

using wide = std::int64_t;

constexpr wide two_to_8 = wide{1} << 8;
constexpr wide two_to_24 = wide{1} << 24;
constexpr wide two_to_31 = wide{1} << 31;
constexpr wide two_to_32 = wide{1} << 32;

// The mathematical residue in [0, m), for either sign of x.
wide modulo(wide x, wide m) { return ((x % m) + m) % m; }

// The signed 32-bit number with the same residue modulo 2^32 as x.
wide wrap_to_int32(wide x) {
    const wide r = modulo(x, two_to_32);
    return r >= two_to_31 ? r - two_to_32 : r;
}

struct Value {
    wide integer;   // 0 .. 2^24 - 1
    wide fraction;  // 0 .. 255 hundredths
};

Value read(int word) {
    const wide bits = modulo(word, two_to_32);
    return {bits / two_to_8, bits % two_to_8};
}

// Any integer and fraction, reduced to their fields and packed.
int write(wide integer, wide fraction) {
    const wide bits = modulo(integer, two_to_24) * two_to_8 + modulo(fraction, two_to_8);
    return static_cast<int>(wrap_to_int32(bits));
}

wide hundredths(Value v) { return v.integer * 100 + v.fraction; }

}  // namespace

int set(int n) { return write(n, 0); }

int div(int value, int divisor) {
    if (divisor == 0) {
        return 0;
    }
    const Value v = read(value);
    // The integer field is the truncated whole quotient; the fraction is what
    // the truncated quotient of the hundredths count holds beyond it.
    const wide whole = v.integer / divisor;
    return write(whole, hundredths(v) / divisor - whole * 100);
}

int mul(int value, int factor) {
    const wide product = wrap_to_int32(hundredths(read(value)) * factor);
    return write(product / 100, product - product / 100 * 100);
}

int inc(int value, int amount) {
    const Value v = read(value);
    return write(v.integer + amount, v.fraction);
}

int dec(int value, int amount) {
    const Value v = read(value);
    return write(v.integer - amount, v.fraction);
}

int rnd(int value) {
    // Hundredths are never negative, so the division floors: halves go up.
    return static_cast<int>((hundredths(read(value)) + 50) / 100);
}

// Sums and differences of two values are taken in the hundredths modulo
// 100 * 2^24, whose residues are exactly the canonical values.
int add(int a, int b) {
    const wide sum = modulo(hundredths(read(a)) + hundredths(read(b)), 100 * two_to_24);
    return write(sum / 100, sum % 100);
}

int sub(int a, int b) {
    const wide difference = modulo(hundredths(read(a)) - hundredths(read(b)), 100 * two_to_24);
    return write(difference / 100, difference % 100);
}

int cmp(int a, int b) {
    const wide difference = hundredths(read(a)) - hundredths(read(b));
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

}  // namespace model
