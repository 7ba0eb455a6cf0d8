#!/usr/bin/env python3
"""Writes constant_scale_rows.h: the counts where the forms intfloat_scale
takes for a constant numerator below a constant denominator change, with
the plain rounding of the exact ratio at each, computed with
fractions.Fraction. Run it from this folder and commit both:
python3 constant_scale_rows.py > constant_scale_rows.h && clang-format -i constant_scale_rows.h

The 64-bit form serves the counts up to its reach, which is worked out here
as intfloat.h works it out; the rows are the last count inside the reach and
the first past it, or the largest counts of a word where the reach covers
them all. half_even's test for a tie reads the low word of the 128-bit
product against ceil(2^64 / d); the rows there are the counts where that
word equals the threshold exactly, found by solving for them."""

from fractions import Fraction

from exact_rounding import MODES, round_by

WORD = 2**64
LAST_WORD_COUNT = 1677721755  # 16777215 with a stored fraction of 255
LAST_CANONICAL_COUNT = 1677721599


def ceil_div(a, b):
    return -(-a // b)


def rounding_shift(d, mode):
    if mode in ("up", "ceiling"):
        return d - 1
    if mode == "half_up":
        return d // 2
    if mode == "half_down":
        return (d - 1) // 2
    return 0


def reciprocal_at(numerator, d, shift_by, shift):
    """The 64-bit form with this shift: multiplier, addend, shift, the last
    count it serves, and which bound ends it."""
    multiplier = ceil_div(numerator << shift, d)
    multiplier_excess = multiplier * d - (numerator << shift)
    addend = ceil_div(shift_by << shift, d)
    addend_excess = addend * d - (shift_by << shift)
    exact_to = (0x7FFFFFFF if multiplier_excess == 0 else
                ((1 << shift) - 1 - addend_excess) // multiplier_excess)
    fits_to = 0x7FFFFFFF if multiplier == 0 else (WORD - 1 - addend) // multiplier
    bound = "the sum's room" if fits_to < exact_to else "exactness"
    return multiplier, addend, shift, min(exact_to, fits_to), bound


def reciprocal_of(numerator, d, shift_by):
    balance = d * d // (2 * numerator + 1) | 1
    shift = 32 + (balance.bit_length() - 1) // 2

    def longer(a, b):
        return b if b[3] > a[3] else a

    return longer(longer(reciprocal_at(numerator, d, shift_by, shift - 1),
                         reciprocal_at(numerator, d, shift_by, shift)),
                  longer(reciprocal_at(numerator, d, shift_by, shift + 1),
                         reciprocal_at(numerator, d, shift_by, shift - 2)))


def narrow_form(count, form):
    multiplier, addend, shift, _, _ = form
    return (count * multiplier + addend) % WORD >> shift


def plain(count, numerator, d, mode):
    return round_by(Fraction(count * numerator, d), mode)


# Ratios below one: those whose reach the sum's room ends (the product of a
# count and a multiplier near 2^64), those whose reach exactness ends, and
# those whose reach covers every word.
REACH_RATIOS = [(999, 1000), (21, 100), (77, 1000), (13, 17), (9999, 10000), (2, 3),
                (825, 10000), (1, 7), (99, 100), (1234567, 2147483647), (19, 100), (1, 3),
                (1, 2), (0, 7), (2147483646, 2147483647), (1, 2147483646)]
NARROW_MODES = ["down", "up", "half_up", "half_down", "floor", "ceiling"]


def reach_rows():
    for numerator, d in REACH_RATIOS:
        for mode in NARROW_MODES:
            form = reciprocal_of(numerator, d, rounding_shift(d, mode))
            last = form[3]
            if last < LAST_WORD_COUNT:
                counts = [last, last + 1]
                past = narrow_form(last + 1, form)
                note = "ends by %s; the 64-bit form past it gives %d" % (form[4], past)
                assert narrow_form(last, form) == plain(last, numerator, d, mode)
            else:
                counts = [LAST_CANONICAL_COUNT, LAST_WORD_COUNT]
                note = "covers every word"
            yield numerator, d, mode, counts, note


# half_even's tie test: with M = ceil(n 2^64 / d), A = ceil(d / 2 * 2^64 / d)
# and T = ceil(2^64 / d), d (count M + A) = 2^64 (n count + d / 2) +
# count e + f, where e = d M - n 2^64 and f = d A - d / 2 * 2^64. For
# n count + d / 2 = q d + r the low word is (2^64 r + count e + f) / d, and
# that equals T = (2^64 + g) / d, g = d T - 2^64, exactly when r = 1 and
# count e + f = g (count e + f stays below 2^62).
TIE_DENOMINATOR_BOUND = 32
TIE_ROWS_PER_RATIO = 2


def threshold_counts(numerator, d):
    multiplier = ceil_div(numerator * WORD, d)
    e = d * multiplier - numerator * WORD
    f = d * ceil_div(d // 2 * WORD, d) - d // 2 * WORD
    g = d * ceil_div(WORD, d) - WORD

    def remainder_one(count):
        return (numerator * count + d // 2) % d == 1

    if e == 0:
        if f != g:
            return []
        # Every count with a remainder of one: the first few, and the last.
        first = [c for c in range(2 * d) if remainder_one(c)][:TIE_ROWS_PER_RATIO]
        last = [c for c in range(LAST_WORD_COUNT, LAST_WORD_COUNT - 2 * d, -1)
                if remainder_one(c)][:1]
        return first + last
    if (g - f) % e != 0 or g < f:
        return []
    count = (g - f) // e
    return [count] if count <= LAST_WORD_COUNT and remainder_one(count) else []


def tie_rows():
    for d in range(2, TIE_DENOMINATOR_BOUND + 1, 2):
        for numerator in range(1, d):
            counts = threshold_counts(numerator, d)
            if counts:
                yield numerator, d, counts


def main():
    print("// SPDX-License-Identifier: BSL-1.0")
    print("// Generated by constant_scale_rows.py with Python's fractions module: do not")
    print("// edit. Counts of hundredths where the forms of intfloat_scale for a")
    print("// constant ratio below one change, each with count * numerator / denominator")
    print("// rounded by the row's mode.")
    print("#ifndef INTFLOAT_TESTS_CONSTANT_SCALE_ROWS_H")
    print("#define INTFLOAT_TESTS_CONSTANT_SCALE_ROWS_H")
    print()
    print('#include "intfloat.h"')
    print()
    print("namespace test {")
    print()
    print("struct ScaledCount {")
    print("    unsigned count;")
    print("    unsigned rounded;")
    print("};")
    print()
    print("// The last count inside the 64-bit form's reach and the first past it,")
    print("// or the largest canonical count and the largest count of a word where")
    print("// the reach covers every word.")
    print("struct ReachRow {")
    print("    int numerator;")
    print("    int denominator;")
    print("    intfloat_rounding mode;")
    print("    ScaledCount inside;")
    print("    ScaledCount past;")
    print("};")
    print()
    print("inline constexpr ReachRow reach_rows[] = {")
    for numerator, d, mode, counts, note in reach_rows():
        print("    // %d / %d %s: %s" % (numerator, d, mode, note))
        cells = ", ".join("{%dU, %dU}" % (c, plain(c, numerator, d, mode)) for c in counts)
        print("    {%d, %d, intfloat_rounding::%s, %s}," % (numerator, d, mode, cells))
    print("};")
    print()
    print("// half_even by numerator / denominator (even, up to %d) at counts where the"
          % TIE_DENOMINATOR_BOUND)
    print("// 128-bit product's low word lands exactly on the tie test's threshold:")
    print("// one above a half, no tie. Up to %d counts a ratio, unused ones 0." %
          (TIE_ROWS_PER_RATIO + 1))
    print("struct TieThresholdRow {")
    print("    int numerator;")
    print("    int denominator;")
    print("    int counts;")
    print("    ScaledCount at[%d];" % (TIE_ROWS_PER_RATIO + 1))
    print("};")
    print()
    print("inline constexpr TieThresholdRow tie_threshold_rows[] = {")
    for numerator, d, counts in tie_rows():
        cells = ", ".join("{%dU, %dU}" % (c, plain(c, numerator, d, "half_even"))
                          for c in counts)
        print("    {%d, %d, %d, {%s}}," % (numerator, d, len(counts), cells))
    print("};")
    print()
    print("}  // namespace test")
    print()
    print("#endif  // INTFLOAT_TESTS_CONSTANT_SCALE_ROWS_H")


main()
