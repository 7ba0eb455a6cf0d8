// SPDX-License-Identifier: BSL-1.0
/*
 * Every C form of intfloat/c.h, called over a table of edge rows (the
 * product of each argument's edge values: the words at the ends of the
 * fields and of the signed range, zero and extreme divisors, counts and
 * rates, every rounding mode, buffers one short and exactly long enough)
 * and over seeded random rows. Plain C99: the same file runs on the host,
 * where the calls are printed for the C++ checker, and on the boards.
 */
#include "c_calls.h"

#include <intfloat/c.h>
#include <limits.h>
#include <stddef.h>
#include <string.h>

/* The kinds of argument, one letter each in a form's signature:
 *   w  a word (a value or a signed amount)
 *   n  an int that is no word: a factor, divisor, step, count or index
 *   i  an int64_t that is no amount: a total's factor, divisor, numerator,
 *      denominator, count or index
 *   l  a long long count of hundredths
 *   m  a rounding mode
 *   t  a total's int64_t count
 *   r  a rate's count of billionths
 *   b  the length of to_chars's buffer
 *   k  the index of a constant of the header, in the order of constants[]
 * and x, the text that from_chars reads. */

static const int64_t word_edges[] = {0,
                                     1,
                                     99,
                                     100,
                                     255,
                                     256,
                                     355,
                                     0x7FFFFF63,
                                     INT_MAX,
                                     INT_MIN,
                                     -1,
                                     (int64_t)0xFFFFFF63 - 0x100000000,
                                     (int64_t)0xFFFFFFFF - 0x100000000,
                                     0x12345678,
                                     (int64_t)0x80000063 - 0x100000000,
                                     0x3200};
// Every entry lies within int, so the cast in I() passes it on unchanged. Zero is among them to
// bring zero divisors, steps and counts to the forms, and INT_MIN next to -1 brings the one int
// quotient that does not fit in an int.
static const int64_t int_edges[] = {0, 1, -1, 2, 3, 5, 100, 10000, -3, INT_MAX, INT_MIN, 16777216};
// The small values of int_edges again, then some that only an int64_t holds. 4294967296 is 2 to
// the 32nd, with its low 32 bits all zero, so a form that narrowed it to int somewhere would act
// as if it had been given 0. INT64_MAX / 100 is the largest factor that can still be multiplied by
// 100 without overflow.
static const int64_t integer_edges[] = {0,
                                        1,
                                        -1,
                                        2,
                                        3,
                                        5,
                                        100,
                                        10000,
                                        -3,
                                        INT_MAX,
                                        INT_MIN,
                                        16777216,
                                        INT64_C(4294967296),
                                        INT64_MAX / 100,
                                        INT64_MAX,
                                        INT64_MIN};
// Counts of hundredths in neighbouring pairs: 1677721599 is 16777215.99 and the next one is
// 16777216.00, while 838860800 is 8388608.00 and -838860801 is -8388608.01. The ends of long long
// follow, where a form has to refuse or limit the count before it does arithmetic on it.
static const int64_t count_edges[] = {0,          1,         -1,         -150,      1677721599,
                                      1677721600, 838860800, -838860801, LLONG_MAX, LLONG_MIN};
// One number for each of the seven modes listed in constants[], turned into the enum by M().
// random_argument draws modes with its own modulus of 7, so a change in the number of modes has to
// be made in both places.
static const int64_t mode_edges[] = {0, 1, 2, 3, 4, 5, 6};
// INT64_MIN has no positive counterpart in int64_t but INT64_MIN + 1 has, so negation and absolute
// value are run on both sides of that edge. INT64_MAX / 100 does the same work for products by
// 100.
static const int64_t total_edges[] = {
    0, 1, -1, -3, 250, 1677721600, INT64_MAX, INT64_MIN, INT64_MAX / 100, INT64_MIN + 1};
// In billionths 375000000 is 0.375 and 1084200000 is 1.0842, the same rates that text_edges spells
// out. The two long values are 2147483647.999999999 and 2147483648, one billionth apart. The -1 is
// the only negative rate in the run, since random_argument draws none below zero except by picking
// this entry.
static const int64_t rate_edges[] = {0,
                                     1,
                                     375000000,
                                     1000000000,
                                     1084200000,
                                     INT64_C(2147483647999999999),
                                     INT64_C(2147483648000000000),
                                     -1};
/* The header's constants, each compared with the C++ one it stands for:
 * the modes in the order of intfloat_rounding's enumerators, the error
 * codes and the text lengths. */
static const int64_t constants[] = {
    INTFLOAT_DOWN,          INTFLOAT_UP,           INTFLOAT_HALF_UP,   INTFLOAT_HALF_DOWN,
    INTFLOAT_HALF_EVEN,     INTFLOAT_FLOOR,        INTFLOAT_CEILING,   INTFLOAT_OK,
    INTFLOAT_INVALID,       INTFLOAT_OUT_OF_RANGE, INTFLOAT_MAX_CHARS, INTFLOAT_TOTAL_MAX_CHARS,
    INTFLOAT_RATE_MAX_CHARS};
// Each index of constants[] once. The two tables must grow together: an entry of constants[]
// without its index here would not be reported, and an index past the end would make call_constant
// read outside the array. Random rows take their index below this table's length, so they depend
// on the same match.
static const int64_t constant_edges[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// 16777215.99 takes 11 characters and -92233720368547758.08 takes 21, so 10 and 20 are one short
// of them and 11 and 21 are just enough. These lengths are added to c->text to form the buffer's
// end, so the largest of them must fit in that array.
static const int64_t buffer_edges[] = {0, 1, 4, 10, 11, 20, 21, 22};

// Texts are kept apart from the other edges because they are no int64_t; the kind x holds only
// their number. Many stand beside a neighbour across a limit: 92233720368547758.07 is INT64_MAX in
// hundredths and the same text ending in .08 is one past it, yet with a minus sign it is INT64_MIN
// and fits.
static const char* const text_edges[] = {"",
                                         "0",
                                         "12.34",
                                         "12.3",
                                         "007.50",
                                         "16777215.99",
                                         "16777216",
                                         "1.234",
                                         "1.500",
                                         "7.",
                                         ".5",
                                         "-1.50",
                                         "-",
                                         "--1",
                                         "+1",
                                         " 1",
                                         "x",
                                         "-0.00",
                                         "8388607.99",
                                         "8388608",
                                         "-8388608.00",
                                         "-8388608.01",
                                         "92233720368547758.07",
                                         "-92233720368547758.08",
                                         "92233720368547758.08",
                                         "0.375",
                                         "1.0842",
                                         "2147483647.999999999",
                                         "2147483648",
                                         "0.0000000001",
                                         "1.0000000000",
                                         "99999999999999999999999",
                                         "1.2.3",
                                         "12a"};

// Gives two initialisers, the pointer and the count, for the last two members of struct kind. It
// must be given the array itself: with a pointer, sizeof would yield a wrong count.
#define EDGES(array) array, (int)(sizeof array / sizeof array[0])

// Links a letter of a form's signature to the values tried for it. Both the edge loop and the
// random draws work from this, so a new kind needs an entry in kinds[] and, unless its edges alone
// will do, a case in random_argument.
struct kind {
    char letter;
    // NULL for the kind x, whose edges are strings, so the letter has to be tested before this is
    // read.
    const int64_t* edges;
    // Counts text_edges for the kind x, which lets the edge loop step through texts just as it
    // steps through numbers.
    int edge_count;
};

// The entry for x has to stay last, because kind_of returns the last entry for a letter that
// matches no earlier one.
static const struct kind kinds[] = {
    {'w', EDGES(word_edges)},     {'n', EDGES(int_edges)},
    {'i', EDGES(integer_edges)},  {'l', EDGES(count_edges)},
    {'m', EDGES(mode_edges)},     {'t', EDGES(total_edges)},
    {'r', EDGES(rate_edges)},     {'b', EDGES(buffer_edges)},
    {'k', EDGES(constant_edges)}, {'x', NULL, (int)(sizeof text_edges / sizeof text_edges[0])},
};

// The result is a valid pointer for whatever letter is given. A letter that is in no entry is
// taken as x, so a mistyped signature would be run as a text argument and not be reported here.
static const struct kind* kind_of(char letter) {
    size_t i;
    // The search stops one short of the last entry, which leaves i on that entry when nothing
    // matched and makes the return after the loop valid.
    for (i = 0; i + 1 < sizeof kinds / sizeof kinds[0]; ++i) {
        if (kinds[i].letter == letter) {
            return &kinds[i];
        }
    }
    return &kinds[i];
}

/* splitmix64: the same rows on every machine. */
static uint64_t state = 20261225;
// State moves by a fixed step for each draw, so a value depends on how many draws came before it.
// One more or one fewer draw anywhere changes all later random rows. State is not set back between
// runs, so a second c_calls_run in the same process goes on with new rows.
static uint64_t next_random(void) {
    // The sums and products are on uint64_t, where overflow wraps modulo 2 to the 64th by
    // definition; the generator relies on that wrapping.
    uint64_t z = (state += UINT64_C(0x9E3779B97F4A7C15));
    z = (z ^ (z >> 30)) * UINT64_C(0xBF58476D1CE4E5B9);
    z = (z ^ (z >> 27)) * UINT64_C(0x94D049BB133111EB);
    return z ^ (z >> 31);
}

/* The int with the low 32 bits of x, without an implementation-defined
 * conversion. */
static int64_t int_bits(uint64_t x) {
    uint32_t low = (uint32_t)x;
    // For the upper half the subtraction is done in int64_t, where it can't overflow: 0xFFFFFFFF
    // becomes 4294967295 - 4294967296 = -1 and 0x80000000 becomes -2147483648. The result
    // therefore fits in int, and the later cast in I() is exact.
    return low <= 0x7FFFFFFFU ? (int64_t)low : (int64_t)low - INT64_C(0x100000000);
}

// Reads the 64 bits as two's complement with no conversion of a value too large for int64_t, the
// wider counterpart of int_bits.
static int64_t int64_bits(uint64_t x) {
    // Above INT64_MAX the complement is at most INT64_MAX, so its cast is exact. All bits set
    // gives ~x = 0 and so -1; only the top bit set gives ~x = INT64_MAX and so -INT64_MAX - 1,
    // which is INT64_MIN. Negating first and subtracting 1 last keeps each step in range.
    return x <= (uint64_t)INT64_MAX ? (int64_t)x : -(int64_t)(~x) - 1;
}

/* A random argument of the kind: an edge a quarter of the time, else one of
 * the kind's whole range or of its common part. */
static int64_t random_argument(const struct kind* k) {
    // The first draw only decides the class of value: 0 is an edge, 1 the whole range, 2 and 3 the
    // common part. Both draws are made before any return, so each argument uses up two draws
    // whatever its kind.
    uint64_t r = next_random();
    uint64_t pick = r % 4;
    // A fresh draw keeps the value independent of pick. With the first one used again, pick == 0
    // would mean that r is a multiple of 4, and r % 16 could then reach only entries 0, 4, 8 and
    // 12 of the sixteen in word_edges.
    r = next_random();
    // Modes, buffer lengths and constant indices leave before the edge test, since their whole
    // range is so small that even draws cover it well.
    if (k->letter == 'm') {
        return (int64_t)(r % 7);
    }
    // Lengths from 0 to 22, up to the largest of buffer_edges, so random rows ask no more room of
    // c->text than the edge rows do.
    if (k->letter == 'b') {
        return (int64_t)(r % 23);
    }
    // The drawn number is itself the index into constants[], so it must stay below the number of
    // entries there; constant_edges has one entry for each.
    if (k->letter == 'k') {
        return (int64_t)(r % (uint64_t)k->edge_count);
    }
    // The NULL test covers the kind x, which has no numeric edges; c_calls_run sends that kind to
    // random_text instead.
    if (pick == 0 && k->edges != NULL) {
        return k->edges[r % (uint64_t)k->edge_count];
    }
    // What is left here is pick 1 for the whole range and picks 2 and 3 for the common part, so
    // the common part is drawn twice as often as the whole range.
    switch (k->letter) {
        case 'w':
            /* Canonical words half the time. */
            return pick == 1 ? int_bits(r) : int_bits((r >> 8 << 8) | (r % 100));
        // r % 20001 runs from 0 to 20000, so the common part is -10000 to 10000 with both ends and
        // zero included. Small factors keep many results in range, where whole-range ones would
        // mostly overflow.
        case 'n':
            return pick == 1 ? int_bits(r) : (int64_t)(r % 20001) - 10000;
        // The same small range as for n, but the wide draw takes all 64 bits, so it also yields
        // factors that no int could hold.
        case 'i':
            return pick == 1 ? int64_bits(r) : (int64_t)(r % 20001) - 10000;
        case 'l':
        case 't':
            // The common part is -4000000000 to 3999999999 hundredths. That spans 1677721600 and
            // its negative, so conversions to the narrower types both succeed and fail often.
            return pick == 1 ? int64_bits(r)
                             : (int64_t)(r % UINT64_C(8000000000)) - INT64_C(4000000000);
        case 'r':
            // The whole range ends just below the rate 2147483648, and the common part just below
            // the rate 10, since 10000000000 billionths is 10. Smaller rates leave more products
            // in range.
            return pick == 1 ? (int64_t)(r % UINT64_C(2147483648000000000))
                             : (int64_t)(r % UINT64_C(10000000000));
        default:
            // Not a value the run depends on: the remaining kinds have returned above or, like x,
            // are not drawn here.
            return 0;
    }
}

/* A random text: the text of a random amount, changed at one place half the
 * time, or random characters of the grammar and a few others. */
static int random_text(char* text) {
    // The digits stand four times, which makes 40 of the 46 characters digits, so that a random
    // text often gets some way before it breaks the grammar. The point is doubled for the same
    // reason. The sizeof minus 1 in the draws leaves out the closing NUL.
    static const char alphabet[] = "0123456789012345678901234567890123456789..-+x ";
    // 0 to 24 characters, so the caller's array must hold at least 24. The text gets no closing
    // NUL; its length is what this function returns.
    int length = (int)(next_random() % 25);
    int i;
    for (i = 0; i < length; ++i) {
        text[i] = alphabet[next_random() % (sizeof alphabet - 1)];
    }
    // Half of the texts are replaced by a written amount, since random characters alone would
    // seldom form a long valid one.
    if (next_random() % 2 == 0) {
        // The end pointer is used at once, so the array must be long enough for any total.
        // Shifting by 0 to 63 bits spreads the amounts over all magnitudes, where unshifted draws
        // would nearly all have 16 or 17 whole digits. Only an unshifted draw can have its top bit
        // set, so only that gives a negative amount.
        char* end = intfloat_total_to_chars(text, text + C_CALLS_TEXT_MAX,
                                            int64_bits(next_random() >> (next_random() % 64)));
        // Characters of the random text may remain behind the amount; the new length shuts them
        // out.
        length = (int)(end - text);
        // Spoiling one character yields texts that are nearly valid, such as 12x34 or 12.3.4. The
        // drawn character may equal the old one or be another digit, so some stay valid. The
        // position is taken modulo length, which a written amount keeps above zero.
        if (next_random() % 2 == 0) {
            text[next_random() % (uint64_t)length] =
                alphabet[next_random() % (sizeof alphabet - 1)];
        }
    }
    return length;
}

// These macros read a variable c in the function around them, so they work only inside the call_
// functions. I() narrows to int, which is exact for the kinds w and n because their edges and
// draws all fit; a form whose signature gives a wider kind in that place would be called with
// another value than the one reported.
#define I(i) ((int)c->in[i])
// The number becomes the enum unchecked. Both sources of modes stay within 0 to 6.
#define M(i) ((intfloat_rounding_t)c->in[i])
#define L(i) ((long long)c->in[i])
// No cast, so the full int64_t reaches the library. It serves the kinds t and i alike.
#define T(i) (c->in[i])

// Wraps the count in the struct that the rate forms take by value. It checks nothing, so the edge
// rates -1 and 2147483648 arrive at the library as they are.
static intfloat_rate_t rate_arg(int64_t billionths) {
    intfloat_rate_t r;
    r.billionths = billionths;
    return r;
}
// The only argument macro that calls a function, because a struct can't be had by casting a
// number.
#define R(i) rate_arg(c->in[i])

/* A plain form: out[0] is what it returns. */
#define PLAIN(name, call) \
    static void call_##name(struct c_call* c) { c->out[0] = (call); }
/* A checked form on a result of TYPE: out[0] is what it stored, out[1] what
 * it returned. */
#define CHECKED(name, type, call)               \
    static void call_##name(struct c_call* c) { \
        type r = C_CALLS_UNTOUCHED;             \
        c->out[1] = (call);                     \
        c->out[0] = r;                          \
    }

// The names in these lists are the ones FORM pastes into call_ names. In a CHECKED form the call
// has to come before out[0] is set, since r holds its result only then; if the call stores
// nothing, C_CALLS_UNTOUCHED is what gets reported. The type must be the one the form's pointer
// wants, which is why total_ckd_to_value uses int among forms on int64_t.
PLAIN(constant, constants[c->in[0]])
PLAIN(set, intfloat_set(I(0)))
PLAIN(div, intfloat_div(I(0), I(1)))
PLAIN(mul, intfloat_mul(I(0), I(1)))
PLAIN(inc, intfloat_inc(I(0), I(1)))
PLAIN(dec, intfloat_dec(I(0), I(1)))
PLAIN(rnd, intfloat_rnd(I(0)))
PLAIN(add, intfloat_add(I(0), I(1)))
PLAIN(sub, intfloat_sub(I(0), I(1)))
PLAIN(cmp, intfloat_cmp(I(0), I(1)))
PLAIN(hundredths, intfloat_hundredths(I(0)))
PLAIN(from_hundredths, intfloat_from_hundredths(L(0)))
PLAIN(mulv, intfloat_mulv(I(0), I(1), M(2)))
PLAIN(divv, intfloat_divv(I(0), I(1), M(2)))
PLAIN(scale, intfloat_scale(I(0), I(1), I(2), M(3)))
PLAIN(quantize, intfloat_quantize(I(0), I(1), M(2)))
PLAIN(share, intfloat_share(I(0), I(1), I(2)))
PLAIN(percent, intfloat_percent(I(0), I(1), M(2)))
PLAIN(quotient, intfloat_quotient(I(0), I(1)))
PLAIN(remainder, intfloat_remainder(I(0), I(1)))
PLAIN(round_mode, intfloat_round_mode(I(0), M(1)))
CHECKED(ckd_set, int, intfloat_ckd_set(&r, I(0)))
CHECKED(ckd_inc, int, intfloat_ckd_inc(&r, I(0), I(1)))
CHECKED(ckd_dec, int, intfloat_ckd_dec(&r, I(0), I(1)))
CHECKED(ckd_add, int, intfloat_ckd_add(&r, I(0), I(1)))
CHECKED(ckd_sub, int, intfloat_ckd_sub(&r, I(0), I(1)))
CHECKED(ckd_mul, int, intfloat_ckd_mul(&r, I(0), I(1)))
CHECKED(ckd_div, int, intfloat_ckd_div(&r, I(0), I(1)))
CHECKED(ckd_mulv, int, intfloat_ckd_mulv(&r, I(0), I(1), M(2)))
CHECKED(ckd_divv, int, intfloat_ckd_divv(&r, I(0), I(1), M(2)))
CHECKED(ckd_scale, int, intfloat_ckd_scale(&r, I(0), I(1), I(2), M(3)))
CHECKED(ckd_quantize, int, intfloat_ckd_quantize(&r, I(0), I(1), M(2)))
CHECKED(ckd_percent, int, intfloat_ckd_percent(&r, I(0), I(1), M(2)))
CHECKED(ckd_quotient, int, intfloat_ckd_quotient(&r, I(0), I(1)))
CHECKED(ckd_remainder, int, intfloat_ckd_remainder(&r, I(0), I(1)))

PLAIN(signed_from_hundredths, intfloat_signed_from_hundredths(L(0)))
PLAIN(signed_from_whole, intfloat_signed_from_whole(I(0)))
PLAIN(signed_hundredths, intfloat_signed_hundredths(I(0)))
PLAIN(signed_add, intfloat_signed_add(I(0), I(1)))
PLAIN(signed_sub, intfloat_signed_sub(I(0), I(1)))
PLAIN(signed_neg, intfloat_signed_neg(I(0)))
PLAIN(signed_mul, intfloat_signed_mul(I(0), I(1)))
PLAIN(signed_div, intfloat_signed_div(I(0), I(1)))
PLAIN(signed_cmp, intfloat_signed_cmp(I(0), I(1)))
PLAIN(signed_round, intfloat_signed_round(I(0)))
PLAIN(signed_abs, intfloat_signed_abs(I(0)))
PLAIN(signed_round_mode, intfloat_signed_round_mode(I(0), M(1)))
PLAIN(signed_mulv, intfloat_signed_mulv(I(0), I(1), M(2)))
PLAIN(signed_divv, intfloat_signed_divv(I(0), I(1), M(2)))
PLAIN(signed_scale, intfloat_signed_scale(I(0), I(1), I(2), M(3)))
PLAIN(signed_quantize, intfloat_signed_quantize(I(0), I(1), M(2)))
PLAIN(signed_share, intfloat_signed_share(I(0), I(1), I(2)))
PLAIN(signed_percent, intfloat_signed_percent(I(0), I(1), M(2)))
PLAIN(signed_quotient, intfloat_signed_quotient(I(0), I(1)))
PLAIN(signed_remainder, intfloat_signed_remainder(I(0), I(1)))
CHECKED(signed_ckd_from_whole, int, intfloat_signed_ckd_from_whole(&r, I(0)))
CHECKED(signed_ckd_add, int, intfloat_signed_ckd_add(&r, I(0), I(1)))
CHECKED(signed_ckd_sub, int, intfloat_signed_ckd_sub(&r, I(0), I(1)))
CHECKED(signed_ckd_neg, int, intfloat_signed_ckd_neg(&r, I(0)))
CHECKED(signed_ckd_mul, int, intfloat_signed_ckd_mul(&r, I(0), I(1)))
CHECKED(signed_ckd_div, int, intfloat_signed_ckd_div(&r, I(0), I(1)))
CHECKED(signed_ckd_mulv, int, intfloat_signed_ckd_mulv(&r, I(0), I(1), M(2)))
CHECKED(signed_ckd_divv, int, intfloat_signed_ckd_divv(&r, I(0), I(1), M(2)))
CHECKED(signed_ckd_scale, int, intfloat_signed_ckd_scale(&r, I(0), I(1), I(2), M(3)))
CHECKED(signed_ckd_quantize, int, intfloat_signed_ckd_quantize(&r, I(0), I(1), M(2)))
CHECKED(signed_ckd_percent, int, intfloat_signed_ckd_percent(&r, I(0), I(1), M(2)))
CHECKED(signed_ckd_quotient, int, intfloat_signed_ckd_quotient(&r, I(0), I(1)))
CHECKED(signed_ckd_remainder, int, intfloat_signed_ckd_remainder(&r, I(0), I(1)))
CHECKED(signed_ckd_from_value, int, intfloat_signed_ckd_from_value(&r, I(0)))
CHECKED(signed_ckd_to_value, int, intfloat_signed_ckd_to_value(&r, I(0)))

PLAIN(total_from_value, intfloat_total_from_value(I(0)))
PLAIN(total_from_signed, intfloat_total_from_signed(I(0)))
PLAIN(total_add, intfloat_total_add(T(0), T(1)))
PLAIN(total_sub, intfloat_total_sub(T(0), T(1)))
PLAIN(total_add_value, intfloat_total_add_value(T(0), I(1)))
PLAIN(total_sub_value, intfloat_total_sub_value(T(0), I(1)))
PLAIN(total_add_signed, intfloat_total_add_signed(T(0), I(1)))
PLAIN(total_sub_signed, intfloat_total_sub_signed(T(0), I(1)))
PLAIN(total_neg, intfloat_total_neg(T(0)))
PLAIN(total_abs, intfloat_total_abs(T(0)))
PLAIN(total_mul, intfloat_total_mul(T(0), T(1)))
PLAIN(total_div, intfloat_total_div(T(0), T(1)))
PLAIN(total_cmp, intfloat_total_cmp(T(0), T(1)))
PLAIN(total_round_mode, intfloat_total_round_mode(T(0), M(1)))
PLAIN(total_scale, intfloat_total_scale(T(0), T(1), T(2), M(3)))
PLAIN(total_mulv, intfloat_total_mulv(T(0), T(1), M(2)))
PLAIN(total_mulv_value, intfloat_total_mulv_value(T(0), I(1), M(2)))
PLAIN(total_mulv_signed, intfloat_total_mulv_signed(T(0), I(1), M(2)))
PLAIN(total_value_mulv, intfloat_total_value_mulv(I(0), T(1), M(2)))
PLAIN(total_signed_mulv, intfloat_total_signed_mulv(I(0), T(1), M(2)))
PLAIN(total_divv, intfloat_total_divv(T(0), T(1), M(2)))
PLAIN(total_divv_value, intfloat_total_divv_value(T(0), I(1), M(2)))
PLAIN(total_divv_signed, intfloat_total_divv_signed(T(0), I(1), M(2)))
PLAIN(total_value_divv, intfloat_total_value_divv(I(0), T(1), M(2)))
PLAIN(total_signed_divv, intfloat_total_signed_divv(I(0), T(1), M(2)))
PLAIN(total_quantize, intfloat_total_quantize(T(0), T(1), M(2)))
PLAIN(total_quantize_value, intfloat_total_quantize_value(T(0), I(1), M(2)))
PLAIN(total_quantize_signed, intfloat_total_quantize_signed(T(0), I(1), M(2)))
PLAIN(total_share, intfloat_total_share(T(0), T(1), T(2)))
PLAIN(total_percent, intfloat_total_percent(T(0), I(1), M(2)))
PLAIN(total_quotient, intfloat_total_quotient(T(0), T(1)))
PLAIN(total_remainder, intfloat_total_remainder(T(0), T(1)))
CHECKED(total_ckd_add, int64_t, intfloat_total_ckd_add(&r, T(0), T(1)))
CHECKED(total_ckd_sub, int64_t, intfloat_total_ckd_sub(&r, T(0), T(1)))
CHECKED(total_ckd_neg, int64_t, intfloat_total_ckd_neg(&r, T(0)))
CHECKED(total_ckd_abs, int64_t, intfloat_total_ckd_abs(&r, T(0)))
CHECKED(total_ckd_mul, int64_t, intfloat_total_ckd_mul(&r, T(0), T(1)))
CHECKED(total_ckd_div, int64_t, intfloat_total_ckd_div(&r, T(0), T(1)))
CHECKED(total_ckd_scale, int64_t, intfloat_total_ckd_scale(&r, T(0), T(1), T(2), M(3)))
CHECKED(total_ckd_mulv, int64_t, intfloat_total_ckd_mulv(&r, T(0), T(1), M(2)))
CHECKED(total_ckd_mulv_value, int64_t, intfloat_total_ckd_mulv_value(&r, T(0), I(1), M(2)))
CHECKED(total_ckd_mulv_signed, int64_t, intfloat_total_ckd_mulv_signed(&r, T(0), I(1), M(2)))
CHECKED(total_ckd_value_mulv, int64_t, intfloat_total_ckd_value_mulv(&r, I(0), T(1), M(2)))
CHECKED(total_ckd_signed_mulv, int64_t, intfloat_total_ckd_signed_mulv(&r, I(0), T(1), M(2)))
CHECKED(total_ckd_divv, int64_t, intfloat_total_ckd_divv(&r, T(0), T(1), M(2)))
CHECKED(total_ckd_divv_value, int64_t, intfloat_total_ckd_divv_value(&r, T(0), I(1), M(2)))
CHECKED(total_ckd_divv_signed, int64_t, intfloat_total_ckd_divv_signed(&r, T(0), I(1), M(2)))
CHECKED(total_ckd_value_divv, int64_t, intfloat_total_ckd_value_divv(&r, I(0), T(1), M(2)))
CHECKED(total_ckd_signed_divv, int64_t, intfloat_total_ckd_signed_divv(&r, I(0), T(1), M(2)))
CHECKED(total_ckd_quantize, int64_t, intfloat_total_ckd_quantize(&r, T(0), T(1), M(2)))
CHECKED(total_ckd_quantize_value, int64_t, intfloat_total_ckd_quantize_value(&r, T(0), I(1), M(2)))
CHECKED(total_ckd_quantize_signed, int64_t,
        intfloat_total_ckd_quantize_signed(&r, T(0), I(1), M(2)))
CHECKED(total_ckd_percent, int64_t, intfloat_total_ckd_percent(&r, T(0), I(1), M(2)))
CHECKED(total_ckd_quotient, int64_t, intfloat_total_ckd_quotient(&r, T(0), T(1)))
CHECKED(total_ckd_remainder, int64_t, intfloat_total_ckd_remainder(&r, T(0), T(1)))
CHECKED(total_ckd_to_value, int, intfloat_total_ckd_to_value(&r, T(0)))
CHECKED(total_ckd_to_signed, int, intfloat_total_ckd_to_signed(&r, T(0)))

PLAIN(rate_scale, intfloat_rate_scale(I(0), R(1), M(2)))
PLAIN(rate_scale_signed, intfloat_rate_scale_signed(I(0), R(1), M(2)))
PLAIN(rate_scale_total, intfloat_rate_scale_total(T(0), R(1), M(2)))
CHECKED(rate_ckd_scale, int, intfloat_rate_ckd_scale(&r, I(0), R(1), M(2)))
CHECKED(rate_ckd_scale_signed, int, intfloat_rate_ckd_scale_signed(&r, I(0), R(1), M(2)))
CHECKED(rate_ckd_scale_total, int64_t, intfloat_rate_ckd_scale_total(&r, T(0), R(1), M(2)))
PLAIN(rate_round_mode, intfloat_rate_round_mode(R(0), M(1)))

/* to_chars into a buffer of in[1] chars, within a larger one filled with
 * '#': text is the whole buffer afterwards, so that a write past the end or
 * on failure shows, and out[2] the length written or -1 for NULL. */
#define TO_CHARS(name, call)                                   \
    static void call_##name(struct c_call* c) {                \
        char* first = c->text;                                 \
        char* last = c->text + c->in[1];                       \
        char* end;                                             \
        memset(c->text, '#', sizeof c->text);                  \
        end = (call);                                          \
        c->out[2] = end == NULL ? -1 : (int64_t)(end - first); \
        c->text_length = (int)c->in[1];                        \
    }
TO_CHARS(to_chars, intfloat_to_chars(first, last, I(0)))
TO_CHARS(signed_to_chars, intfloat_signed_to_chars(first, last, I(0)))
TO_CHARS(total_to_chars, intfloat_total_to_chars(first, last, T(0)))
TO_CHARS(rate_to_chars, intfloat_rate_to_chars(first, last, R(0)))

/* from_chars of text: out[0] is the result, left as C_CALLS_UNTOUCHED on
 * an error, out[1] the error and out[2] where it stopped. */
static void read_end(struct c_call* c, const char* end, int error) {
    // The readers start their error at -1, so that number here means the library stored no error
    // at all.
    c->out[1] = error;
    // An offset rather than a pointer, so that it can be compared across runs and machines. The
    // end must point into c->text or just past it, or the subtraction has no meaning.
    c->out[2] = (int64_t)(end - c->text);
}
// The text comes from the row already in place, with its length as the only bound. Characters of
// an earlier row may follow it: after 12.34 the edge 12.3 leaves the 4 standing behind its four
// characters, so a reader that ran past the end would return 12.34 and be caught.
static void call_from_chars(struct c_call* c) {
    // Both variables are set before the call so that a missing write shows in the report as the
    // mark or as -1.
    int v = C_CALLS_UNTOUCHED, error = -1;
    const char* end = intfloat_from_chars(c->text, c->text + c->text_length, &v, &error);
    read_end(c, end, error);
    c->out[0] = v;
}
// The same steps as call_from_chars with the signed reader; the result is again an int, so the
// same mark serves.
static void call_signed_from_chars(struct c_call* c) {
    int v = C_CALLS_UNTOUCHED, error = -1;
    const char* end = intfloat_signed_from_chars(c->text, c->text + c->text_length, &v, &error);
    read_end(c, end, error);
    c->out[0] = v;
}
static void call_total_from_chars(struct c_call* c) {
    // An int64_t, since a total may lie far outside int, as 92233720368547758.07 does.
    int64_t t = C_CALLS_UNTOUCHED;
    int error = -1;
    const char* end = intfloat_total_from_chars(c->text, c->text + c->text_length, &t, &error);
    read_end(c, end, error);
    c->out[0] = t;
}
static void call_rate_from_chars(struct c_call* c) {
    intfloat_rate_t r;
    int error = -1;
    // The rate is a struct, so the mark goes into its one member that is reported, and it has to
    // be there before the reader runs.
    r.billionths = C_CALLS_UNTOUCHED;
    const char* end = intfloat_rate_from_chars(c->text, c->text + c->text_length, &r, &error);
    read_end(c, end, error);
    // Taken out of the struct only after the call, whether it succeeded or not.
    c->out[0] = r.billionths;
}

// One entry for each function under test: how to label it, which arguments to make for it and how
// to call it. c_calls_run needs nothing else to know about a form.
struct form {
    const char* name;
    // The position of a letter is the index in c->in that the call reads, and the string's length
    // is the number of arguments. At most four letters fit the arrays in c_calls_run.
    const char* arguments; /* a kind letter for each */
    // Takes its arguments from c->in or c->text and leaves its results in c->out, and for the
    // to_chars forms in c->text too.
    void (*call)(struct c_call* c);
};

// Writes the name once for both the label and the function, so the two can't drift apart, and a
// name with no call_ function fails to compile.
#define FORM(name, arguments) \
    { #name, arguments, call_##name }

// Each signature must agree with the macros in its call: w and n with I(), l with L(), t and i
// with T(), r with R(), m with M(), and b in second place, where TO_CHARS reads it. The compiler
// can't check this. The order matters as well: a form put in the middle shifts the random draws
// and the edge row numbers of all forms after it.
static const struct form forms[] = {FORM(constant, "k"),
                                    FORM(set, "n"),
                                    FORM(div, "wn"),
                                    FORM(mul, "wn"),
                                    FORM(inc, "wn"),
                                    FORM(dec, "wn"),
                                    FORM(rnd, "w"),
                                    FORM(add, "ww"),
                                    FORM(sub, "ww"),
                                    FORM(cmp, "ww"),
                                    FORM(hundredths, "w"),
                                    FORM(from_hundredths, "l"),
                                    FORM(mulv, "wwm"),
                                    FORM(divv, "wwm"),
                                    FORM(scale, "wnnm"),
                                    FORM(quantize, "wnm"),
                                    FORM(share, "wnn"),
                                    FORM(percent, "wwm"),
                                    FORM(quotient, "ww"),
                                    FORM(remainder, "ww"),
                                    FORM(round_mode, "wm"),
                                    FORM(ckd_set, "n"),
                                    FORM(ckd_inc, "wn"),
                                    FORM(ckd_dec, "wn"),
                                    FORM(ckd_add, "ww"),
                                    FORM(ckd_sub, "ww"),
                                    FORM(ckd_mul, "wn"),
                                    FORM(ckd_div, "wn"),
                                    FORM(ckd_mulv, "wwm"),
                                    FORM(ckd_divv, "wwm"),
                                    FORM(ckd_scale, "wnnm"),
                                    FORM(ckd_quantize, "wnm"),
                                    FORM(ckd_percent, "wwm"),
                                    FORM(ckd_quotient, "ww"),
                                    FORM(ckd_remainder, "ww"),
                                    FORM(to_chars, "wb"),
                                    FORM(from_chars, "x"),

                                    FORM(signed_from_hundredths, "l"),
                                    FORM(signed_from_whole, "n"),
                                    FORM(signed_hundredths, "w"),
                                    FORM(signed_add, "ww"),
                                    FORM(signed_sub, "ww"),
                                    FORM(signed_neg, "w"),
                                    FORM(signed_mul, "wn"),
                                    FORM(signed_div, "wn"),
                                    FORM(signed_cmp, "ww"),
                                    FORM(signed_round, "w"),
                                    FORM(signed_abs, "w"),
                                    FORM(signed_round_mode, "wm"),
                                    FORM(signed_mulv, "wwm"),
                                    FORM(signed_divv, "wwm"),
                                    FORM(signed_scale, "wnnm"),
                                    FORM(signed_quantize, "wwm"),
                                    FORM(signed_share, "wnn"),
                                    FORM(signed_percent, "wwm"),
                                    FORM(signed_quotient, "ww"),
                                    FORM(signed_remainder, "ww"),
                                    FORM(signed_ckd_from_whole, "n"),
                                    FORM(signed_ckd_add, "ww"),
                                    FORM(signed_ckd_sub, "ww"),
                                    FORM(signed_ckd_neg, "w"),
                                    FORM(signed_ckd_mul, "wn"),
                                    FORM(signed_ckd_div, "wn"),
                                    FORM(signed_ckd_mulv, "wwm"),
                                    FORM(signed_ckd_divv, "wwm"),
                                    FORM(signed_ckd_scale, "wnnm"),
                                    FORM(signed_ckd_quantize, "wwm"),
                                    FORM(signed_ckd_percent, "wwm"),
                                    FORM(signed_ckd_quotient, "ww"),
                                    FORM(signed_ckd_remainder, "ww"),
                                    FORM(signed_ckd_from_value, "w"),
                                    FORM(signed_ckd_to_value, "w"),
                                    FORM(signed_to_chars, "wb"),
                                    FORM(signed_from_chars, "x"),

                                    FORM(total_from_value, "w"),
                                    FORM(total_from_signed, "w"),
                                    FORM(total_add, "tt"),
                                    FORM(total_sub, "tt"),
                                    FORM(total_add_value, "tw"),
                                    FORM(total_sub_value, "tw"),
                                    FORM(total_add_signed, "tw"),
                                    FORM(total_sub_signed, "tw"),
                                    FORM(total_neg, "t"),
                                    FORM(total_abs, "t"),
                                    FORM(total_mul, "ti"),
                                    FORM(total_div, "ti"),
                                    FORM(total_cmp, "tt"),
                                    FORM(total_round_mode, "tm"),
                                    FORM(total_scale, "tiim"),
                                    FORM(total_mulv, "ttm"),
                                    FORM(total_mulv_value, "twm"),
                                    FORM(total_mulv_signed, "twm"),
                                    FORM(total_value_mulv, "wtm"),
                                    FORM(total_signed_mulv, "wtm"),
                                    FORM(total_divv, "ttm"),
                                    FORM(total_divv_value, "twm"),
                                    FORM(total_divv_signed, "twm"),
                                    FORM(total_value_divv, "wtm"),
                                    FORM(total_signed_divv, "wtm"),
                                    FORM(total_quantize, "ttm"),
                                    FORM(total_quantize_value, "twm"),
                                    FORM(total_quantize_signed, "twm"),
                                    FORM(total_share, "tii"),
                                    FORM(total_percent, "twm"),
                                    FORM(total_quotient, "tt"),
                                    FORM(total_remainder, "tt"),
                                    FORM(total_ckd_add, "tt"),
                                    FORM(total_ckd_sub, "tt"),
                                    FORM(total_ckd_neg, "t"),
                                    FORM(total_ckd_abs, "t"),
                                    FORM(total_ckd_mul, "ti"),
                                    FORM(total_ckd_div, "ti"),
                                    FORM(total_ckd_scale, "tiim"),
                                    FORM(total_ckd_mulv, "ttm"),
                                    FORM(total_ckd_mulv_value, "twm"),
                                    FORM(total_ckd_mulv_signed, "twm"),
                                    FORM(total_ckd_value_mulv, "wtm"),
                                    FORM(total_ckd_signed_mulv, "wtm"),
                                    FORM(total_ckd_divv, "ttm"),
                                    FORM(total_ckd_divv_value, "twm"),
                                    FORM(total_ckd_divv_signed, "twm"),
                                    FORM(total_ckd_value_divv, "wtm"),
                                    FORM(total_ckd_signed_divv, "wtm"),
                                    FORM(total_ckd_quantize, "ttm"),
                                    FORM(total_ckd_quantize_value, "twm"),
                                    FORM(total_ckd_quantize_signed, "twm"),
                                    FORM(total_ckd_percent, "twm"),
                                    FORM(total_ckd_quotient, "tt"),
                                    FORM(total_ckd_remainder, "tt"),
                                    FORM(total_ckd_to_value, "t"),
                                    FORM(total_ckd_to_signed, "t"),
                                    FORM(total_to_chars, "tb"),
                                    FORM(total_from_chars, "x"),

                                    FORM(rate_scale, "wrm"),
                                    FORM(rate_scale_signed, "wrm"),
                                    FORM(rate_scale_total, "trm"),
                                    FORM(rate_ckd_scale, "wrm"),
                                    FORM(rate_ckd_scale_signed, "wrm"),
                                    FORM(rate_ckd_scale_total, "trm"),
                                    FORM(rate_round_mode, "rm"),
                                    FORM(rate_to_chars, "rb"),
                                    FORM(rate_from_chars, "x")};

/* One call of the form with the arguments in c (and the text, for x). */
static void call_form(const struct form* f, struct c_call* c,
                      void (*report)(const struct c_call* call)) {
    // The label is a string literal from forms[], so the pointer stays valid after the run.
    c->name = f->name;
    // A plain form writes only out[0]. Without this the other slots would still show results of an
    // earlier row.
    c->out[0] = c->out[1] = c->out[2] = 0;
    f->call(c);
    // The same struct is filled again for the next row, so a report function has to copy whatever
    // it wants to keep.
    report(c);
}

// Goes through the forms one by one, each with its edge rows and then its random rows, and returns
// how many calls were reported. edge_stride is a divisor and must be at least 1: 1 runs every edge
// row, n every nth. With a stride of 1 and 100 random rows, the form constant gives 13 + 100 = 113
// calls.
long c_calls_run(unsigned random_rows, unsigned edge_stride,
                 void (*report)(const struct c_call* call)) {
    long calls = 0;
    // Runs on across the forms instead of starting again for each. With a stride of 10, constant
    // has rows 0 to 12 and runs 0 and 10, then set has rows 13 to 24 and runs 20, which is its
    // argument 10000. Counting anew for each form would run the first row of every one.
    unsigned long edge_row = 0;
    size_t i;
    for (i = 0; i < sizeof forms / sizeof forms[0]; ++i) {
        const struct form* f = &forms[i];
        const int arity = (int)strlen(f->arguments);
        // Only the first arity entries are filled, and the loops below read no further.
        const struct kind* k[4];
        // One position per argument into its kind's edges, counted up like the digits of a number.
        // It starts from zeros for each form.
        int index[4] = {0, 0, 0, 0};
        int a;
        unsigned row;
        struct c_call c;
        // Clears the arguments that this form doesn't use, so they are reported as 0 and not as
        // leftovers from the form before.
        memset(&c, 0, sizeof c);
        for (a = 0; a < arity; ++a) {
            k[a] = kind_of(f->arguments[a]);
        }
        /* The edge rows: every combination of the arguments' edges. */
        for (;;) {
            for (a = 0; a < arity; ++a) {
                // This test comes first because the kind x has no edges array to read.
                if (k[a]->letter == 'x') {
                    c.text_length = (int)strlen(text_edges[index[a]]);
                    // Copies the characters without the closing NUL, so the readers have to go by
                    // text_length.
                    memcpy(c.text, text_edges[index[a]], (size_t)c.text_length);
                } else {
                    c.in[a] = k[a]->edges[index[a]];
                }
            }
            // The row number goes up for skipped rows too; that is what spaces the rows evenly.
            if (edge_row++ % edge_stride == 0) {
                call_form(f, &c, report);
                ++calls;
            }
            // Steps to the next combination, with the last argument changing fastest. A position
            // that reaches its count goes back to 0 and carries to the left; the first that
            // doesn't ends the loop. For two words of 16 edges, {0, 15} becomes {1, 0}. For wnnm
            // this makes 16 * 12 * 12 * 7 = 16128 rows, which is why a stride can be given.
            for (a = arity - 1; a >= 0 && ++index[a] == k[a]->edge_count; --a) {
                index[a] = 0;
            }
            // Below zero means that even the first argument wrapped round, so all the combinations
            // have been visited.
            if (a < 0) {
                break;
            }
        }
        /* The random rows. */
        for (row = 0; row < random_rows; ++row) {
            for (a = 0; a < arity; ++a) {
                if (k[a]->letter == 'x') {
                    c.text_length = random_text(c.text);
                } else {
                    // The arguments are drawn from left to right, each on its own, so a row may
                    // mix edges with ordinary values.
                    c.in[a] = random_argument(k[a]);
                }
            }
            call_form(f, &c, report);
            ++calls;
        }
    }
    return calls;
}
