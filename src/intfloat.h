// SPDX-License-Identifier: BSL-1.0
// intfloat: decimal fixed-point numbers in one 32-bit integer.
//
// A value is a plain `int` whose bit pattern holds two unsigned fields:
//
//   bits 31..8  integer field   (word as uint32_t) >> 8     0 .. 16777215
//   bits  7..0  fraction field  word & 0xFF                  0 .. 255
//
// and means  integer + fraction / 100 : the fraction counts hundredths.
// There is no sign; an integer that would be -1 reads back as 16777215.
// Most operations below produce fractions 0..99 from fractions 0..99;
// intfloat_mul and intfloat_div do not where the result is below zero or,
// for intfloat_mul, where the product wraps: 10000.00 * 1000000 leaves a
// fraction field of 188, and 100.00 / -3 one of 223. A stored fraction of
// 100..255 is accepted everywhere and counts as the hundredths it holds.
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

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_H)
#define INTFLOAT_H

#include <charconv>  // std::to_chars_result, std::from_chars_result, std::errc
#include <cstdint>

// Cores without a divide instruction or a 32 x 32 -> 64-bit multiply
// (ARMv6-M: Cortex-M0 and M0+) take forms of intfloat_mulv, intfloat_scale
// and the text conversions built from 32-bit multiplies alone; what they
// return is the same in every bit. INTFLOAT_ARMV6M_FORMS defined as 1
// selects those forms on any machine (to test them on a host), as 0 never;
// a program must be compiled with the value its copy of the library was.
#ifndef INTFLOAT_ARMV6M_FORMS
#ifdef __ARM_ARCH_6M__
#define INTFLOAT_ARMV6M_FORMS 1
#else
#define INTFLOAT_ARMV6M_FORMS 0
#endif
#endif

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
// int and is never negative. Taking 156 per whole number off the word gives
// the same count without unpacking the fraction.
constexpr int hundredths(int word) noexcept {
    return static_cast<int>(bits(word) - (bits(word) >> 8) * 156);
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

// Whether the machine's registers hold 64 bits, so that a 64-bit division
// by a constant is a multiplication by its reciprocal rather than a call.
constexpr bool wide_registers = sizeof(void*) >= 8;

// condition, told to the compiler as one that nearly always holds, so that
// it lays out that way as the straight path. (A name that no one's macro
// takes: likely often is one.)
constexpr bool usually(bool condition) noexcept {
#if defined(__GNUC__)
    return __builtin_expect(condition, 1) != 0;
#else
    return condition;
#endif
}

#if defined(__GNUC__) && defined(__SIZEOF_INT128__) && defined(__has_builtin)
#if __has_builtin(__builtin_is_constant_evaluated)
#define INTFLOAT_HOLDS_IN_REGISTERS
// An empty instruction that reads and writes x in a register, so that the
// compiler no longer knows x's value: a constant so hidden is loaded into a
// register once, before a loop, rather than encoded in each instruction
// that uses it.
inline void hide_in_register(unsigned long long& x) noexcept { __asm__("" : "+r"(x)); }
inline void hide_in_register(word_bits& x) noexcept { __asm__("" : "+r"(x)); }
#endif
#endif

// Holds a and b in registers on 64-bit machines, as hide_in_register says,
// except in a constant expression; elsewhere and there it does nothing.
constexpr void hold_in_register(unsigned long long& a, word_bits& b) noexcept {
#ifdef INTFLOAT_HOLDS_IN_REGISTERS
    if (!__builtin_is_constant_evaluated()) {
        hide_in_register(a);
        hide_in_register(b);
    }
#else
    static_cast<void>(a);
    static_cast<void>(b);
#endif
}
#undef INTFLOAT_HOLDS_IN_REGISTERS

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
    // The count is at most the word, so while word * factor stays within
    // 0 .. 2^31 - 1 the count's product neither wraps nor goes below zero.
    // It is then the word's product with each hundred the fraction's
    // product carries moved up: 156 more per hundred. The factor is not
    // negative there unless the word is 0, whose fraction gives 0 anyway.
    // The hundreds are x * ceil(2^37 / 100) / 2^37, exact for any 32-bit x.
    // Where the code runs (not in a constant expression), its two constants
    // are held in registers: a multiplication by a register is shorter to
    // encode than one by an immediate, and so is a loop of these calls.
    unsigned long long reciprocal = 0x51EB851FU;
    word_bits carry = 156;
    hold_in_register(reciprocal, carry);
    // Machines of 32-bit registers divide by 100 as before: a 64-bit
    // product is a longer sequence there, and the layout is left as it was.
    const long long word_product = static_cast<long long>(bits(value)) * factor;
    const bool short_way = static_cast<unsigned long long>(word_product) <= 0x7FFFFFFFU;
    if (wide_registers ? usually(short_way) : short_way) {
        const word_bits fraction_product = bits(fraction_field(value)) * bits(factor);
        const word_bits hundreds = wide_registers
                                       ? static_cast<word_bits>(fraction_product * reciprocal >> 37)
                                       : fraction_product / 100;
        return to_int(static_cast<word_bits>(word_product) + hundreds * carry);
    }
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
    // Fractions that add up to less than 200 carry at most one hundred into
    // the integer field: the words added, and 156 more for the carry.
    const int fractions = fraction_field(a) + fraction_field(b);
    if (fractions < 200) {
        return to_int(bits(a) + bits(b) + (fractions >= 100 ? 156U : 0U));
    }
    // At most 2 * 1677721755, which fits in 32 unsigned bits.
    return from_hundredths(bits(hundredths(a)) + bits(hundredths(b)));
}

// a - b, modulo 100 * 2^24 hundredths: a negative difference wraps the
// integer field below zero and keeps a fraction of 0..99. 4.25 - 2.75 is
// 1.50; 1.00 - 0.01 is 0.99; 1.00 - 2.50 is 16777214.50 (-1.50 modulo 2^24).
constexpr int intfloat_sub(int a, int b) noexcept {
    using namespace intfloat_detail;
    // Fractions less than 100 apart borrow at most one hundred from the
    // integer field: the words subtracted, and 156 less for the borrow. The
    // wrap of the word is the wrap of the integer field modulo 2^24.
    const int fractions = fraction_field(a) - fraction_field(b);
    if (fractions > -100 && fractions < 100) {
        return to_int(bits(a) - bits(b) - (fractions < 0 ? 156U : 0U));
    }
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

// Money arithmetic: exact before its one rounding.
//
// Each value counts as its hundredths h = integer * 100 + fraction (a stored
// fraction above 99 included), 0 .. 1677721755. The functions below each
// define an exact rational number of hundredths x, round it once by the mode
// given at the call to a whole number of hundredths H, and return the
// canonical value of H modulo 100 * 2^24, wrapping as intfloat_add and
// intfloat_sub wrap. Nothing goes through floating point, and no argument,
// INT_MIN and INT_MAX included, is undefined behaviour: every intermediate
// stays below 2^63.

// How a result that falls between two hundredths is rounded, under the names
// of Python's decimal and Java's RoundingMode. Any other value of the type
// rounds as down.
enum class intfloat_rounding {
    down,       // toward zero
    up,         // away from zero
    half_up,    // to the nearest; a tie goes away from zero
    half_down,  // to the nearest; a tie goes toward zero
    half_even,  // to the nearest; a tie goes to the even hundredth
    floor,      // toward minus infinity
    ceiling,    // toward plus infinity
};

namespace intfloat_detail {

using count_bits = unsigned long long;

// n / d rounded by mode, for n >= 0 and d > 0, where negative says whether
// the number rounded is -n / d: only floor and ceiling care. Each mode is
// one truncating division of n moved up first: by d - 1 to round up, by
// half of d to round halves up, by half of d - 1 to round halves down.
// n stays below 2^62 and d below 2^32, so the sums never overflow.
constexpr count_bits round_quotient(count_bits n, count_bits d, intfloat_rounding mode,
                                    bool negative) noexcept {
    switch (mode) {
        case intfloat_rounding::down:
            break;
        case intfloat_rounding::up:
            return (n + d - 1) / d;
        case intfloat_rounding::half_up:
            return (n + d / 2) / d;
        case intfloat_rounding::half_down:
            return (n + (d - 1) / 2) / d;
        case intfloat_rounding::half_even: {
            const count_bits moved = n + d / 2;
            const count_bits q = moved / d;
            // A tie, a remainder of exactly d / 2 for an even d, is what
            // lands moved on a multiple of d; halves up then made it odd
            // only if the even neighbour is one below.
            const bool tie_to_odd = d % 2 == 0 && moved == q * d && q % 2 != 0;
            return q - static_cast<count_bits>(tie_to_odd);
        }
        case intfloat_rounding::floor:
            return negative ? (n + d - 1) / d : n / d;
        case intfloat_rounding::ceiling:
            return negative ? n / d : (n + d - 1) / d;
    }
    return n / d;
}

// What round_quotient adds to n >= 0 before its one truncating division by
// d, for a number that is not negative, in every mode but half_even.
constexpr count_bits rounding_shift(count_bits d, intfloat_rounding mode) noexcept {
    switch (mode) {
        case intfloat_rounding::up:
        case intfloat_rounding::ceiling:
            return d - 1;
        case intfloat_rounding::half_up:
            return d / 2;
        case intfloat_rounding::half_down:
            return (d - 1) / 2;
        default:
            return 0;
    }
}

// The word of count / d and, in whole, its integer field, given whole =
// count / (100 * d): dividing both from the one numerator spares the
// division of the quotient by 100 that packing would take.
constexpr int pack_quotient(count_bits quotient, count_bits whole) noexcept {
    return to_int(static_cast<word_bits>(quotient) + static_cast<word_bits>(whole) * 156);
}

// 2^24: the first integer field that wraps.
constexpr count_bits whole_modulus = count_bits{1} << 24;

#if defined(__GNUC__) && defined(__SIZEOF_INT128__)
__extension__ using product_bits = unsigned __int128;

// (numerator * count + shift) / denominator, truncated, as one
// multiply-add by a reciprocal: the high word of count * multiplier +
// addend, for the multiplier and addend that round numerator * 2^64 and
// shift * 2^64 up to multiples of denominator. For a numerator below the
// denominator (0 < d < 2^31) that is exact for every count below 2^31:
// d * (count * multiplier + addend) is 2^64 * (numerator * count + shift)
// plus count * e + f, where e and f, what the rounding up added, are below d,
// so that sum stays below 2^62 and never reaches the next multiple of d in
// the high word. The low word is then (2^64 r + count * e + f) / d for the
// remainder r: below tie_below exactly when r is 0.
struct scale_reciprocal {
    count_bits multiplier;
    count_bits addend;
    count_bits tie_below;  // ceil(2^64 / d)
};

// x * 2^64 / d rounded up, for x < d.
constexpr count_bits ceil_fraction_word(count_bits x, count_bits d) noexcept {
    const product_bits scaled = static_cast<product_bits>(x) << 64;
    return static_cast<count_bits>(scaled / d) + static_cast<count_bits>(scaled % d != 0);
}

constexpr scale_reciprocal reciprocal_of(count_bits numerator, count_bits d,
                                         count_bits shift) noexcept {
    return {ceil_fraction_word(numerator, d), ceil_fraction_word(shift, d),
            ceil_fraction_word(1, d)};
}

// The same division in 64 bits, for the counts up to last_count: the count
// times ceil(numerator 2^shift / d), plus ceil(shift_by 2^shift / d), over
// 2^shift. As above, what the rounding up adds stays below 2^shift while
// count * e + f does, and the sum must stay below 2^64: the shift that
// balances the two bounds is about 32 + log2(d^2 / (2 numerator)) / 2, for
// an e of about d / 2. For 825 / 10000 that covers counts up to 2.29 * 10^8
// (2291304.58), for 19 / 100 up to 1.41 * 10^9; the bounds are computed
// exactly, whatever e turns out to be.
struct narrow_reciprocal {
    count_bits multiplier;
    count_bits addend;
    int shift;
    count_bits last_count;
};

// x * 2^shift / d rounded up, for x < d, and what that added, times d.
struct rounded_up {
    count_bits quotient;
    count_bits excess;
};
constexpr rounded_up ceil_scaled(count_bits x, count_bits d, int shift) noexcept {
    const product_bits scaled = static_cast<product_bits>(x) << shift;
    const auto quotient =
        static_cast<count_bits>(scaled / d) + static_cast<count_bits>(scaled % d != 0);
    return {quotient, static_cast<count_bits>(static_cast<product_bits>(quotient) * d - scaled)};
}

constexpr narrow_reciprocal narrow_reciprocal_at(count_bits numerator, count_bits d,
                                                 count_bits shift_by, int shift) noexcept {
    const rounded_up m = ceil_scaled(numerator, d, shift);
    const rounded_up c = ceil_scaled(shift_by, d, shift);
    const count_bits exact_to = m.excess == 0
                                    ? count_bits{0x7FFFFFFF}
                                    : ((count_bits{1} << shift) - 1 - c.excess) / m.excess;
    const count_bits fits_to =
        m.quotient == 0 ? count_bits{0x7FFFFFFF} : (~count_bits{0} - c.quotient) / m.quotient;
    return {m.quotient, c.quotient, shift, exact_to < fits_to ? exact_to : fits_to};
}

constexpr const narrow_reciprocal& longer_reach(const narrow_reciprocal& a,
                                                const narrow_reciprocal& b) noexcept {
    return b.last_count > a.last_count ? b : a;
}

// The shift of the balance and the three around it, as e differs from one
// to the next: the one that reaches the most counts.
constexpr narrow_reciprocal narrow_reciprocal_of(count_bits numerator, count_bits d,
                                                 count_bits shift_by) noexcept {
    const count_bits balance = d * d / (2 * numerator + 1) | 1;
    const int shift = 32 + (63 - __builtin_clzll(balance)) / 2;
    return longer_reach(longer_reach(narrow_reciprocal_at(numerator, d, shift_by, shift - 1),
                                     narrow_reciprocal_at(numerator, d, shift_by, shift)),
                        longer_reach(narrow_reciprocal_at(numerator, d, shift_by, shift + 1),
                                     narrow_reciprocal_at(numerator, d, shift_by, shift - 2)));
}

// The word of h(value) * numerator / d rounded by mode, for a constant
// 0 <= numerator < d, exact for every count: the rounded count, at most h,
// never wraps, so no range test is needed. half_even rounds halves up and then, on a tie
// (which only an even d has), clears the last bit: a tie rounded up to an
// odd count goes back to the even one below, in the same hundred, so the
// integer field is the same either way.
constexpr int scale_below_one_wide(int value, count_bits numerator, count_bits d,
                                   intfloat_rounding mode) noexcept {
    const bool half_even = mode == intfloat_rounding::half_even;
    const scale_reciprocal r =
        reciprocal_of(numerator, d, half_even ? d / 2 : rounding_shift(d, mode));
    const product_bits x =
        static_cast<product_bits>(bits(hundredths(value))) * r.multiplier + r.addend;
    // rounded is below 2^31, so rounded * ceil(2^37 / 100) / 2^37 is its
    // hundreds, from the high word as it stands.
    auto rounded = static_cast<count_bits>(x >> 64);
    const count_bits whole = rounded * 0x51EB851FU >> 37;
    // Ties are rare (one count in d at most): a jump that is not taken
    // costs less than mending every count.
    if (__builtin_expect(half_even && d % 2 == 0 && static_cast<count_bits>(x) < r.tie_below, 0)) {
        rounded &= ~count_bits{1};
    }
    return pack_quotient(rounded, whole);
}

// The same, by the 64-bit form for the counts where it is exact, every
// amount a till sees, and by the 128-bit one past them and for half_even,
// whose test for a tie reads the low word as it stands. The range test
// costs what the 128-bit product's carry would, and the 64-bit product is
// one instruction where the 128-bit one is two.
constexpr int scale_below_one(int value, count_bits numerator, count_bits d,
                              intfloat_rounding mode) noexcept {
    if (mode == intfloat_rounding::half_even) {
        return scale_below_one_wide(value, numerator, d, mode);
    }
    const narrow_reciprocal n = narrow_reciprocal_of(numerator, d, rounding_shift(d, mode));
    const count_bits count = bits(hundredths(value));
    // No word counts more than 1677721755 hundredths: a form that reaches
    // that far needs no test.
    if (n.last_count < 1677721755 && count > n.last_count) {
        return scale_below_one_wide(value, numerator, d, mode);
    }
    const count_bits rounded = (count * n.multiplier + n.addend) >> n.shift;
    return pack_quotient(rounded, rounded * 0x51EB851FU >> 37);
}
#endif

constexpr count_bits magnitude(long long x) noexcept {
    // Negating in unsigned arithmetic: -LLONG_MIN is no long long.
    return x < 0 ? 0 - static_cast<count_bits>(x) : static_cast<count_bits>(x);
}

// n / d rounded by mode, for any n with |n| < 2^62 and any d other than 0.
constexpr long long round_ratio(long long n, long long d, intfloat_rounding mode) noexcept {
    const bool negative = (n < 0) != (d < 0);
    const count_bits q = round_quotient(magnitude(n), magnitude(d), mode, negative);
    // q is at most |n| + 1, so it and its negation are long longs.
    return negative ? -static_cast<long long>(q) : static_cast<long long>(q);
}

// The canonical value of a count of hundredths modulo 100 * 2^24; the
// reduction is paid only by counts that are out of range.
constexpr int from_count(count_bits count) noexcept {
    return from_hundredths(
        static_cast<word_bits>(count < hundredths_modulus ? count : count % hundredths_modulus));
}

// Whether a count of hundredths is a value as it stands: 0 .. 1677721599.
constexpr bool is_exact_count(long long count) noexcept {
    return count >= 0 && count < static_cast<long long>(hundredths_modulus);
}

constexpr long long mulv_count(int a, int b, intfloat_rounding mode) noexcept {
    // Below 1677721755^2 < 2^62.
    const count_bits product =
        static_cast<count_bits>(hundredths(a)) * static_cast<count_bits>(hundredths(b));
    return static_cast<long long>(round_quotient(product, 100, mode, false));
}

// b must not mean zero.
constexpr long long divv_count(int a, int b, intfloat_rounding mode) noexcept {
    // Below 100 * 1677721756 < 2^38.
    const count_bits scaled = static_cast<count_bits>(hundredths(a)) * 100;
    return static_cast<long long>(
        round_quotient(scaled, static_cast<count_bits>(hundredths(b)), mode, false));
}

// denominator must not be 0.
constexpr long long scale_count(int value, int numerator, int denominator,
                                intfloat_rounding mode) noexcept {
    // |h * numerator| <= 1677721755 * 2^31 < 2^62.
    return round_ratio(static_cast<long long>(hundredths(value)) * numerator, denominator, mode);
}

// step must be 1 or more.
constexpr long long quantize_count(int value, int step, intfloat_rounding mode) noexcept {
    const auto whole_steps = round_quotient(static_cast<count_bits>(hundredths(value)),
                                            static_cast<count_bits>(step), mode, false);
    // At most h + step < 2^33.
    return static_cast<long long>(whole_steps * static_cast<count_bits>(step));
}

}  // namespace intfloat_detail

// The money arithmetic for cores where 64-bit products and every division
// are calls into the compiler's runtime (INTFLOAT_ARMV6M_FORMS). Same
// results; the work is in 32-bit words, multiplies of 16-bit halves and a
// bit-at-a-time division.
namespace intfloat_detail::armv6m {

// The high word of the 64-bit product x * y, from four 16 x 16-bit
// products: the middle column collects their overlapping halves and the
// carry out of the low word.
constexpr word_bits multiply_high(word_bits x, word_bits y) noexcept {
    const word_bits x_low = x & 0xFFFFU;
    const word_bits x_high = x >> 16;
    const word_bits y_low = y & 0xFFFFU;
    const word_bits y_high = y >> 16;
    const word_bits cross_a = x_high * y_low;
    const word_bits cross_b = x_low * y_high;
    const word_bits middle = ((x_low * y_low) >> 16) + (cross_a & 0xFFFFU) + (cross_b & 0xFFFFU);
    return x_high * y_high + (cross_a >> 16) + (cross_b >> 16) + (middle >> 16);
}

// x / 100 for any x: x * ceil(2^37 / 100) / 2^37.
constexpr word_bits divide_by_100(word_bits x) noexcept {
    return multiply_high(x, 0x51EB851FU) >> 5;
}

// x / 100 for x below 2^16: (x / 4) * ceil(2^17 / 25) / 2^17, below 2^32.
constexpr word_bits divide_short_by_100(word_bits x) noexcept { return ((x >> 2) * 5243) >> 17; }

// Whether a quotient whose division left remainder out of divisor (0 <
// divisor <= 2^31) moves one away from zero in mode; odd is the parity of
// the truncated quotient, negative whether the number rounded is below
// zero. The same choices as round_quotient, from the remainder alone.
constexpr bool rounds_away(word_bits remainder, word_bits divisor, bool odd, intfloat_rounding mode,
                           bool negative) noexcept {
    if (remainder == 0) {
        return false;
    }
    const word_bits rest = divisor - remainder;  // above half when rest < remainder
    switch (mode) {
        case intfloat_rounding::down:
            break;
        case intfloat_rounding::up:
            return true;
        case intfloat_rounding::half_up:
            return remainder >= rest;
        case intfloat_rounding::half_down:
            return remainder > rest;
        case intfloat_rounding::half_even:
            return remainder > rest || (remainder == rest && odd);
        case intfloat_rounding::floor:
            return negative;
        case intfloat_rounding::ceiling:
            return !negative;
    }
    return false;
}

// h(a) * h(b) / 100 rounded. With h = 100 i + f for each, the exact
// quotient is 100 ia ib + ia fb + fa ib + fa fb / 100: only the last term
// has a fraction, and the two cross products each fit 32 bits (an integer
// field times a fraction field of at most 255).
constexpr int mulv(int a, int b, intfloat_rounding mode) noexcept {
    const word_bits integer_a = bits(a) >> 8;
    const word_bits fraction_a = bits(a) & 0xFFU;
    const word_bits integer_b = bits(b) >> 8;
    const word_bits fraction_b = bits(b) & 0xFFU;
    const word_bits cross_a = integer_a * fraction_b;
    const word_bits cross_b = fraction_a * integer_b;
    const word_bits small = fraction_a * fraction_b;  // below 2^16
    const word_bits cross_a_hundreds = divide_by_100(cross_a);
    const word_bits cross_b_hundreds = divide_by_100(cross_b);
    const word_bits small_hundreds = divide_short_by_100(small);
    const word_bits small_rest = small - small_hundreds * 100;
    // The truncated count is 100 (ia ib + the two hundreds) + low; its
    // parity is that of low, 100 ia ib being even.
    const word_bits low = (cross_a - cross_a_hundreds * 100) + (cross_b - cross_b_hundreds * 100) +
                          small_hundreds;  // below 100 + 100 + 651
    const word_bits rounded =
        low + static_cast<word_bits>(rounds_away(small_rest, 100, (low & 1U) != 0, mode, false));
    const word_bits carried = divide_short_by_100(rounded);
    // pack keeps only the whole number's low 24 bits, so its products wrap
    // freely.
    return pack(integer_a * integer_b + cross_a_hundreds + cross_b_hundreds + carried,
                rounded - carried * 100);
}

// A 64-bit number as two words.
struct Wide {
    word_bits high;
    word_bits low;
};

// The 64-bit product of x and y.
constexpr Wide multiply_wide(word_bits x, word_bits y) noexcept {
    const word_bits low = x * y;  // the low word, modulo 2^32
    return {multiply_high(x, y), low};
}

// A quotient and its remainder.
struct Division {
    word_bits quotient;
    word_bits remainder;
};

// (remainder * 2^32 + dividend) / d, for remainder < d <= 2^31, one
// quotient bit a step: the dividend's bits leave at the top of its word as
// the quotient's enter at the bottom, and the remainder stays below d, so
// doubling it never passes 32 bits. All in registers on a core with few.
constexpr Division divide_step(word_bits remainder, word_bits dividend, word_bits d) noexcept {
    for (int i = 0; i < 32; ++i) {
        remainder = remainder << 1 | dividend >> 31;
        dividend <<= 1;
        if (remainder >= d) {
            remainder -= d;
            dividend |= 1U;
        }
    }
    return {dividend, remainder};
}

struct WideQuotient {
    Wide quotient;
    word_bits remainder;
};

// n / d and n % d for d of 1 .. 2^31. A high word below d gives a quotient
// of one word, and is then the remainder so far.
constexpr WideQuotient divide_wide(Wide n, word_bits d) noexcept {
    Division high{0, n.high};
    if (n.high >= d) {
        high = divide_step(0, n.high, d);
    }
    const Division low = divide_step(high.remainder, n.low, d);
    return {{high.quotient, low.quotient}, low.remainder};
}

// count / 100 modulo 2^24 and count % 100, for a count of two words:
// 2^32 = 42949672 * 100 + 96, so the high word's hundreds only add to the
// bits above 2^32, which the result drops.
constexpr int from_wide_count(Wide count, bool negative) noexcept {
    const word_bits high_hundreds = divide_by_100(count.high);
    const word_bits high_rest = count.high - high_hundreds * 100;
    const word_bits low_hundreds = divide_by_100(count.low);
    const word_bits small = high_rest * 96 + (count.low - low_hundreds * 100);  // below 9604
    const word_bits small_hundreds = divide_short_by_100(small);
    word_bits whole = high_rest * 42949672U + low_hundreds + small_hundreds;
    word_bits fraction = small - small_hundreds * 100;
    // -(100 w + f) is 100 (-w - 1) + (100 - f), or 100 (-w) for f = 0.
    if (negative) {
        whole = 0 - whole - static_cast<word_bits>(fraction != 0);
        fraction = fraction != 0 ? 100 - fraction : 0;
    }
    return pack(whole, fraction);
}

constexpr word_bits magnitude(int x) noexcept { return x < 0 ? 0 - bits(x) : bits(x); }

// h(value) * numerator / denominator rounded, for a denominator other than
// 0; negative as round_ratio decides it, from the signs of the product and
// the denominator.
constexpr int scale(int value, int numerator, int denominator, intfloat_rounding mode) noexcept {
    const word_bits count = bits(hundredths(value));
    const bool negative = (count != 0 && numerator < 0) != (denominator < 0);
    const word_bits d = magnitude(denominator);
    WideQuotient q = divide_wide(multiply_wide(count, magnitude(numerator)), d);
    if (rounds_away(q.remainder, d, (q.quotient.low & 1U) != 0, mode, negative)) {
        ++q.quotient.low;
        q.quotient.high += static_cast<word_bits>(q.quotient.low == 0);
    }
    return from_wide_count(q.quotient, negative);
}

}  // namespace intfloat_detail::armv6m

// The hundredths that value counts, integer * 100 + fraction: 0 ..
// 1677721755. 12.34 is 1234; integer 1 with fraction 255 is 355.
constexpr int intfloat_hundredths(int value) noexcept { return intfloat_detail::hundredths(value); }

// The canonical value of count hundredths, count taken modulo 100 * 2^24 by
// the mathematical modulo: 1234 is 12.34, -150 is 16777214.50 (as
// intfloat_sub gives for -1.50), 1677721600 is 0.00. Takes every long long,
// LLONG_MIN and LLONG_MAX included.
constexpr int intfloat_from_hundredths(long long count) noexcept {
    using namespace intfloat_detail;
    if (count >= 0) {
        return from_count(static_cast<count_bits>(count));
    }
    const count_bits below = magnitude(count) % hundredths_modulus;
    return from_count(hundredths_modulus - below);
}

namespace intfloat_detail {

// intfloat_mulv for machines with 64-bit registers, where the exact product
// h(a) * h(b) (below 2^62) plus the mode's shift of a hundredth is divided
// once, by 10^4: the quotient is the integer field, modulo 2^24 as the
// shift into place drops the rest, and the hundredths are the remainder's
// hundreds, so no carry reaches the integer field. rest * 5243 is rest / 100
// in its bits from 19 up, and 12 * (rest / 100) + 5243 * (rest % 100) below
// them (5243 * 100 is 2^19 + 12, and rest is below 10^4): bits 11 to 18 are
// all clear exactly when rest % 100 is 0, which for half_even is a tie, a
// product that ends in 50 hundredths of a hundredth. Halves went up, so a
// tie that made the last digit odd moves back to the even one below it.
constexpr int mulv_by_ten_thousand(int a, int b, intfloat_rounding mode) noexcept {
    const bool half_even = mode == intfloat_rounding::half_even;
    const count_bits moved = static_cast<count_bits>(bits(hundredths(a))) * bits(hundredths(b)) +
                             (half_even ? 50 : rounding_shift(100, mode));
    const count_bits whole = moved / 10000;
    const auto rest = static_cast<word_bits>(moved - whole * 10000);
    const word_bits scaled = rest * 5243;
    word_bits fraction = scaled >> 19;
    if (half_even && (scaled & 0x7F800U) == 0) {
        fraction &= ~1U;
    }
    return to_int((static_cast<word_bits>(whole) << 8) + fraction);
}

}  // namespace intfloat_detail

// a * b, exact, then rounded once to the hundredth by mode:
// x = h(a) * h(b) / 100. 1.50 * 3.99 = 5.985 is 5.99 by half_up, up and
// ceiling, and 5.98 by half_even, half_down, down and floor; 2.00 * 3.00 is
// 6.00 in every mode. A product above 16777215.99 wraps modulo 2^24.
constexpr int intfloat_mulv(int a, int b, intfloat_rounding mode) noexcept {
    using namespace intfloat_detail;
#if INTFLOAT_ARMV6M_FORMS
    return armv6m::mulv(a, b, mode);
#else
    if (wide_registers && mode == intfloat_rounding::half_even) {
        return mulv_by_ten_thousand(a, b, mode);
    }
    // With b split into its fields, h(a) * h(b) + shift is 100 * h(a) *
    // integer(b) + moved, moved = h(a) * fraction(b) + shift: the rounded
    // count is h(a) * integer(b) + moved / 100, and a tie is a moved that 100
    // divides. For an h(a) below 2^24 moved fits in 32 bits, and so does a
    // count in range; anything else takes the long way.
    const auto count_a = bits(hundredths(a));
    if (count_a < whole_modulus) {
        const word_bits moved = count_a * bits(fraction_field(b)) +
                                static_cast<word_bits>(mode == intfloat_rounding::half_even
                                                           ? 50
                                                           : rounding_shift(100, mode));
        const word_bits hundreds = moved / 100;
        const count_bits up = static_cast<count_bits>(count_a) * bits(integer_field(b)) + hundreds;
        // Without a branch: ties are rare and come unannounced.
        const count_bits tie_to_odd = mode == intfloat_rounding::half_even
                                          ? static_cast<count_bits>(moved == hundreds * 100) & up
                                          : 0;
        const count_bits count = up - (tie_to_odd & 1);
        if (count < hundredths_modulus) {
            return from_hundredths(static_cast<word_bits>(count));
        }
    }
    return from_count(static_cast<count_bits>(mulv_count(a, b, mode)));
#endif
}

// a / b, exact, then rounded once to the hundredth by mode:
// x = 100 * h(a) / h(b). 10.00 / 3.00 is 3.33 by half_up and 3.34 by up;
// 1.00 / 8.00 = 0.125 is 0.12 by half_even and 0.13 by half_up. A quotient
// above 16777215.99 wraps modulo 2^24. A b that means zero returns 0, as
// intfloat_div by 0 does.
constexpr int intfloat_divv(int a, int b, intfloat_rounding mode) noexcept {
    using namespace intfloat_detail;
    if (hundredths(b) == 0) {
        return 0;
    }
    return from_count(static_cast<count_bits>(divv_count(a, b, mode)));
}

// value * numerator / denominator, exact, then rounded once to the
// hundredth by mode: x = h(value) * numerator / denominator, a rate or a
// ratio applied with one rounding. 8.25 % of 10.00,
// intfloat_scale(10.00, 825, 10000, mode), is 0.83 by half_up and 0.82 by
// half_even. A negative numerator or denominator gives a negative x, where
// floor differs from down and ceiling from up; the rounded count then wraps
// as intfloat_sub wraps: intfloat_scale(1.00, -3, 2, down) is -1.50, which
// is 16777214.50. A denominator of 0 returns 0.
constexpr int intfloat_scale(int value, int numerator, int denominator,
                             intfloat_rounding mode) noexcept {
    using namespace intfloat_detail;
    if (denominator == 0) {
        return 0;
    }
#if INTFLOAT_ARMV6M_FORMS
    return armv6m::scale(value, numerator, denominator, mode);
#else
#if defined(__GNUC__)
    // With the rate and the rounding known when compiling, the count and its
    // integer field are two divisions by constants of one numerator, which
    // become multiplications; at run time the two divisions would cost more
    // than the one they replace.
#if defined(__SIZEOF_INT128__)
    if (__builtin_constant_p(numerator) && __builtin_constant_p(denominator) &&
        __builtin_constant_p(mode) && numerator >= 0 && numerator < denominator) {
        return scale_below_one(value, static_cast<count_bits>(numerator),
                               static_cast<count_bits>(denominator), mode);
    }
#endif
    if (__builtin_constant_p(numerator) && __builtin_constant_p(denominator) &&
        __builtin_constant_p(mode) && numerator >= 0 && denominator > 0 &&
        mode != intfloat_rounding::half_even) {
        const auto d = static_cast<count_bits>(denominator);
        // The count unpacked field by field, so that the compiler sees its
        // bound and drops the range check where the rate cannot leave it.
        const count_bits count = static_cast<count_bits>(integer_field(value)) * 100 +
                                 static_cast<count_bits>(fraction_field(value));
        const count_bits moved =
            count * static_cast<count_bits>(numerator) + rounding_shift(d, mode);
        const count_bits whole = moved / (d * 100);
        if (whole < whole_modulus) {
            return pack_quotient(moved / d, whole);
        }
    }
#endif
    return intfloat_from_hundredths(scale_count(value, numerator, denominator, mode));
#endif
}

// value rounded by mode to a whole multiple of step hundredths: the count
// of steps h(value) / step is rounded, and the result is that many steps.
// A step of 5 is cash rounding to 0.05: 12.37 is 12.35 by half_up, 12.38 is
// 12.40. A step of 100 rounds to a whole number kept as a value: 2.50 is
// 2.00 by half_even, 3.50 is 4.00. A step of 1 returns the canonical form
// of value. A step below 1 returns 0. A result above 16777215.99 wraps
// modulo 2^24.
constexpr int intfloat_quantize(int value, int step, intfloat_rounding mode) noexcept {
    using namespace intfloat_detail;
    if (step < 1) {
        return 0;
    }
    return from_count(static_cast<count_bits>(quantize_count(value, step, mode)));
}

// The index-th of count shares of total, for index 0 .. count - 1. The
// shares differ by at most 0.01 and add up (by intfloat_add) to exactly the
// canonical total: the first h(total) % count shares get the extra
// hundredth. 100.00 in 3 is 33.34, 33.33, 33.33; 0.02 in 3 is 0.01, 0.01,
// 0.00. A count below 1, or an index outside 0 .. count - 1, returns 0.
constexpr int intfloat_share(int total, int count, int index) noexcept {
    using namespace intfloat_detail;
    if (count < 1 || index < 0 || index >= count) {
        return 0;
    }
    // The canonical total: a count above the modulus is below twice it.
    const word_bits whole = bits(hundredths(total)) % hundredths_modulus;
    const word_bits parts = bits(count);
    const word_bits extra = bits(index) < whole % parts ? 1U : 0U;
    return from_hundredths(whole / parts + extra);
}

// value * rate / 100, exact, then rounded once to the hundredth by mode,
// where rate is a value read as a percentage: x = h(value) * h(rate) /
// 10000. 8.25 % of 200.00, intfloat_percent(200.00, 8.25, half_up), is
// 16.50; 8.25 % of 10.00 is 0.83 by half_up and 0.82 by half_even. This is
// intfloat_scale(value, h(rate), 10000, mode). A result above 16777215.99
// wraps modulo 2^24.
constexpr int intfloat_percent(int value, int rate, intfloat_rounding mode) noexcept {
    return intfloat_scale(value, intfloat_hundredths(rate), 10000, mode);
}

// How many whole b fit in a: h(a) / h(b), truncated toward zero, as a plain
// int (not a value), at most 1677721755. 17.45 over 2.00 is 8; 0.99 over
// 1.00 is 0. A b that means zero returns 0.
constexpr int intfloat_quotient(int a, int b) noexcept {
    using namespace intfloat_detail;
    return hundredths(b) == 0 ? 0 : hundredths(a) / hundredths(b);
}

// What is left of a once intfloat_quotient(a, b) whole b are taken away,
// exactly: h(a) % h(b) hundredths, as a canonical value. 17.45 over 2.00
// leaves 1.45. A b that means zero returns 0. The remainder is below both
// h(a) and h(b), so only two words with stored fractions above 99 can leave
// one of 16777216.00 or more, which wraps modulo 2^24.
constexpr int intfloat_remainder(int a, int b) noexcept {
    using namespace intfloat_detail;
    if (hundredths(b) == 0) {
        return 0;
    }
    return from_count(static_cast<count_bits>(hundredths(a) % hundredths(b)));
}

// Checked arithmetic, after C23's ckd_add: intfloat_ckd_NAME(result, ...)
// stores in result exactly what intfloat_NAME(...) returns, and returns
// true exactly when that is not the exact result:
//  - set, inc and dec: when the exact whole number (n, or integer field +-
//    amount) lies outside 0 .. 16777215;
//  - add, sub, mul, mulv, divv, scale, quantize, percent and remainder: when
//    the exact count of hundredths (for mulv, divv, scale, quantize and
//    percent, the count after their one rounding; for mul, h * factor) lies
//    outside 0 .. 1677721599;
//  - div: when the truncated quotient h / divisor is negative;
//  - quotient: only for a b that means zero, as every quotient is an int;
//  - and whenever a divisor, a b that means zero, a denominator or a step
//    makes the plain function return 0 as its stand-in for no result.
// So intfloat_ckd_mulv(r, 5000.00, 5000.00, half_up) is true, and
// intfloat_ckd_sub(r, 1.00, 2.50) is true with r = 16777214.50.

[[nodiscard]] constexpr bool intfloat_ckd_set(int& result, int n) noexcept {
    result = intfloat_set(n);
    return n < 0 || n > 16777215;
}

[[nodiscard]] constexpr bool intfloat_ckd_inc(int& result, int value, int amount) noexcept {
    using namespace intfloat_detail;
    result = intfloat_inc(value, amount);
    const long long whole = static_cast<long long>(integer_field(value)) + amount;
    return whole < 0 || whole > 16777215;
}

[[nodiscard]] constexpr bool intfloat_ckd_dec(int& result, int value, int amount) noexcept {
    using namespace intfloat_detail;
    result = intfloat_dec(value, amount);
    const long long whole = static_cast<long long>(integer_field(value)) - amount;
    return whole < 0 || whole > 16777215;
}

[[nodiscard]] constexpr bool intfloat_ckd_add(int& result, int a, int b) noexcept {
    using namespace intfloat_detail;
    result = intfloat_add(a, b);
    return !is_exact_count(static_cast<long long>(hundredths(a)) + hundredths(b));
}

[[nodiscard]] constexpr bool intfloat_ckd_sub(int& result, int a, int b) noexcept {
    using namespace intfloat_detail;
    result = intfloat_sub(a, b);
    return !is_exact_count(static_cast<long long>(hundredths(a)) - hundredths(b));
}

[[nodiscard]] constexpr bool intfloat_ckd_mul(int& result, int value, int factor) noexcept {
    using namespace intfloat_detail;
    result = intfloat_mul(value, factor);
    return !is_exact_count(static_cast<long long>(hundredths(value)) * factor);
}

[[nodiscard]] constexpr bool intfloat_ckd_div(int& result, int value, int divisor) noexcept {
    using namespace intfloat_detail;
    result = intfloat_div(value, divisor);
    return divisor == 0 || hundredths(value) / divisor < 0;
}

[[nodiscard]] constexpr bool intfloat_ckd_mulv(int& result, int a, int b,
                                               intfloat_rounding mode) noexcept {
    using namespace intfloat_detail;
    const long long count = mulv_count(a, b, mode);
    result = from_count(static_cast<count_bits>(count));
    return !is_exact_count(count);
}

[[nodiscard]] constexpr bool intfloat_ckd_divv(int& result, int a, int b,
                                               intfloat_rounding mode) noexcept {
    using namespace intfloat_detail;
    result = intfloat_divv(a, b, mode);
    return hundredths(b) == 0 || !is_exact_count(divv_count(a, b, mode));
}

[[nodiscard]] constexpr bool intfloat_ckd_scale(int& result, int value, int numerator,
                                                int denominator, intfloat_rounding mode) noexcept {
    using namespace intfloat_detail;
    result = intfloat_scale(value, numerator, denominator, mode);
    return denominator == 0 || !is_exact_count(scale_count(value, numerator, denominator, mode));
}

[[nodiscard]] constexpr bool intfloat_ckd_quantize(int& result, int value, int step,
                                                   intfloat_rounding mode) noexcept {
    using namespace intfloat_detail;
    result = intfloat_quantize(value, step, mode);
    return step < 1 || !is_exact_count(quantize_count(value, step, mode));
}

[[nodiscard]] constexpr bool intfloat_ckd_percent(int& result, int value, int rate,
                                                  intfloat_rounding mode) noexcept {
    return intfloat_ckd_scale(result, value, intfloat_hundredths(rate), 10000, mode);
}

[[nodiscard]] constexpr bool intfloat_ckd_quotient(int& result, int a, int b) noexcept {
    result = intfloat_quotient(a, b);
    return intfloat_hundredths(b) == 0;
}

[[nodiscard]] constexpr bool intfloat_ckd_remainder(int& result, int a, int b) noexcept {
    using namespace intfloat_detail;
    result = intfloat_remainder(a, b);
    return hundredths(b) == 0 || !is_exact_count(hundredths(a) % hundredths(b));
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
[[nodiscard]] std::to_chars_result intfloat_to_chars(char* first, char* last, int value) noexcept;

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
[[nodiscard]] std::from_chars_result intfloat_from_chars(const char* first, const char* last,
                                                         int& value) noexcept;

#endif  // INTFLOAT_H
