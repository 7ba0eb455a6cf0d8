#!/usr/bin/env python3
"""Writes ratio_rows.h: ratios made, multiplied and divided in lowest terms,
and amounts of every type scaled by ratios and rounded by every mode, all
computed exactly with fractions.Fraction. Run it from this folder and commit
both: python3 ratio_rows.py > ratio_rows.h && clang-format -i ratio_rows.h"""

from fractions import Fraction
import random

from exact_rounding import MODES, round_by

LLONG_MAX = 2**63 - 1
LLONG_MIN = -2**63

random.seed(20270104)


def fits(q):
    """Whether q's lowest terms are a ratio's: long longs, the denominator
    positive."""
    return LLONG_MIN <= q.numerator <= LLONG_MAX and q.denominator <= LLONG_MAX


def as_long_long(n):
    """n modulo 2^64 read as a long long, spelled so that LLONG_MIN parses."""
    n %= 2**64
    if n >= 2**63:
        n -= 2**64
    return "LLONG_MIN" if n == LLONG_MIN else "%dLL" % n


def terms(q):
    """The terms a ratio holds for q: its own where they fit, 0/1 else."""
    if q is None or not fits(q):
        return "0LL, 1LL, false"
    return "%s, %s, true" % (as_long_long(q.numerator), as_long_long(q.denominator))


def rate_text(billionths):
    text = "%d.%09d" % (billionths // 10**9, billionths % 10**9)
    return text.rstrip("0").rstrip(".")


def random_term(positive=False):
    """Integers of every size up to 64 bits, with the ends of long long."""
    if random.random() < 0.1:
        n = random.choice([LLONG_MAX, LLONG_MIN, LLONG_MAX - 1, LLONG_MIN + 1, 1, -1, 0])
    else:
        n = random.getrandbits(random.randint(1, 63))
        if random.random() < 0.5:
            n = -n
    if positive:
        n = min(abs(n), LLONG_MAX)
        return n if n != 0 else 1
    return n


def random_ratio():
    while True:
        q = Fraction(random_term(), random_term(positive=True))
        if fits(q):
            return q


def random_billionths():
    bits = random.randint(0, 60)
    return min(random.getrandbits(61) >> (61 - bits), 2147483647999999999)


# Terms given to the maker: reductions, signs, and the ends of long long,
# where the lowest terms may not fit (LLONG_MIN / -1, 1 / LLONG_MIN).
MADE = [(6, -4), (-6, 4), (-6, -4), (0, -7), (0, LLONG_MIN), (7, 7), (LLONG_MIN, -1),
        (LLONG_MIN, 1), (1, LLONG_MIN), (-1, LLONG_MIN), (2, LLONG_MIN), (LLONG_MIN, LLONG_MIN),
        (LLONG_MAX, LLONG_MIN), (LLONG_MIN, LLONG_MAX), (LLONG_MIN, -2), (LLONG_MAX, -1),
        (LLONG_MAX, LLONG_MAX), (2**62, 2**61), (3 * 2**61, -(2**62)), (325, 120000),
        (1000000000, 1084200000)]
MADE += [(random_term(), random_term()) for _ in range(30)]
MADE = [(n, d) for n, d in MADE if d != 0]

# Pairs of ratios in lowest terms for the products and quotients: their
# terms at the ends of 64 bits, where cancelling first is what keeps a
# product that fits from overflowing, and pairs whose product does not fit.
PAIRS = [(Fraction(LLONG_MAX, 2), Fraction(2, LLONG_MAX)),
         (Fraction(LLONG_MIN, 3), Fraction(3, 2)),
         (Fraction(LLONG_MIN), Fraction(-1)), (Fraction(LLONG_MIN), Fraction(1)),
         (Fraction(1, LLONG_MAX), Fraction(1, 2)), (Fraction(-1, LLONG_MAX), Fraction(LLONG_MAX)),
         (Fraction(2**32, 3), Fraction(2**31, 5)), (Fraction(2**32, 3), Fraction(2**30, 5)),
         (Fraction(LLONG_MAX, LLONG_MAX - 1), Fraction(LLONG_MAX - 1, LLONG_MAX)),
         (Fraction(0), Fraction(5, 3)), (Fraction(5, 3), Fraction(0)),
         (Fraction(LLONG_MIN), Fraction(LLONG_MIN)), (Fraction(1), Fraction(LLONG_MIN)),
         (Fraction(13, 4800), Fraction(4800, 13))]
PAIRS += [(random_ratio(), random_ratio()) for _ in range(60)]

RATES = [0, 1, 10**9, 32500000, 1084200000, 375000000, 2147483647999999999, 999999999,
         1500000000, 2 * 10**9]
RATES += [random_billionths() for _ in range(30)]
DIVISORS = [1, -1, 12, -12, 7, 365, 1000000007, LLONG_MAX, LLONG_MIN, 3 * 10**9, 2**40]

# The ratios amounts are scaled by: ties, rates over divisors, inverse
# rates, and terms at the ends of 64 bits.
SCALES = [Fraction(1, 2), Fraction(-1, 2), Fraction(3, 2), Fraction(-5, 2), Fraction(13, 4800),
          Fraction(5000, 5421), Fraction(1), Fraction(-1), Fraction(0), Fraction(LLONG_MAX),
          Fraction(LLONG_MIN), Fraction(1, LLONG_MAX), Fraction(LLONG_MAX, LLONG_MAX - 1),
          Fraction(LLONG_MAX - 1, LLONG_MAX), Fraction(-LLONG_MAX, LLONG_MAX - 1),
          Fraction(2**62, 3), Fraction(1, 3), Fraction(-2, 3)]
while len(SCALES) < 45:
    q = Fraction(random_billionths(), 10**9) / random.choice(DIVISORS)
    if fits(q):
        SCALES.append(q)
    inverse = Fraction(10**9, random_billionths() or 1)
    if fits(inverse):
        SCALES.append(inverse)
SCALES += [random_ratio() for _ in range(15)]

VALUE_AMOUNTS = [0, 1, 3, 5, 1590, 1234567, 1677721599, 1677721755]
SIGNED_AMOUNTS = [0, 1, -1, 3, -3, 5, -5, 1590, -1590, 838860799, -838860800]
TOTAL_AMOUNTS = [0, 1, -1, 3, -3, 1234567, -1234567, 10**15 + 7, -(10**15 + 7), 2**62,
                 LLONG_MAX, LLONG_MIN, LLONG_MIN + 1]


def scale_rows(amounts):
    for amount in amounts:
        for q in SCALES:
            exact = amount * q
            yield amount, q, [round_by(exact, mode) for mode in MODES]


def main():
    print("// SPDX-License-Identifier: BSL-1.0")
    print("// Generated by ratio_rows.py with Python's fractions module: do not edit.")
    print("// Ratios in lowest terms, {numerator, denominator, fits}, where a result")
    print("// whose lowest terms do not fit in long longs is 0/1 and does not fit;")
    print("// amounts in hundredths scaled by ratios, rounded by down, up, half_up,")
    print("// half_down, half_even, floor and ceiling, in that order, modulo 2^64.")
    print("#ifndef INTFLOAT_TESTS_RATIO_ROWS_H")
    print("#define INTFLOAT_TESTS_RATIO_ROWS_H")
    print()
    print("#include <array>")
    print("#include <climits>")
    print()
    print("namespace test {")
    print()
    print("struct Terms {")
    print("    long long numerator;")
    print("    long long denominator;")
    print("    bool fits;")
    print("};")
    print()
    print("struct MadeRatioRow {")
    print("    long long numerator;")
    print("    long long denominator;")
    print("    Terms lowest;")
    print("};")
    print()
    print("struct RatioPairRow {")
    print("    Terms a;")
    print("    Terms b;")
    print("    Terms product;")
    print("    Terms quotient;")
    print("};")
    print()
    print("// A rate's text, a divisor: the rate over it, its inverse, its square.")
    print("struct RateRatioRow {")
    print("    const char* rate;")
    print("    long long divisor;")
    print("    Terms over_divisor;")
    print("    Terms inverse;")
    print("    Terms squared;")
    print("};")
    print()
    print("struct RatioScaleRow {")
    print("    long long amount;")
    print("    long long numerator;")
    print("    long long denominator;")
    print("    std::array<long long, 7> rounded;")
    print("    std::array<bool, 7> fits;  // whether each is a long long as it stands")
    print("};")
    print()
    print("inline const MadeRatioRow made_ratio_rows[] = {")
    for n, d in MADE:
        print("    {%s, %s, {%s}}," % (as_long_long(n), as_long_long(d), terms(Fraction(n, d))))
    print("};")
    print()
    print("inline const RatioPairRow ratio_pair_rows[] = {")
    for a, b in PAIRS:
        print("    {{%s}, {%s}, {%s}, {%s}}," % (terms(a), terms(b), terms(a * b),
                                              terms(a / b if b != 0 else None)))
    print("};")
    print()
    print("inline const RateRatioRow rate_ratio_rows[] = {")
    for i, billionths in enumerate(RATES):
        r = Fraction(billionths, 10**9)
        divisor = DIVISORS[i % len(DIVISORS)]
        print('    {"%s", %s, {%s}, {%s}, {%s}},' % (
            rate_text(billionths), as_long_long(divisor), terms(r / divisor),
            terms(1 / r if r != 0 else None), terms(r * r)))
    print("};")
    print()
    for name, amounts in (("value_ratio_rows", VALUE_AMOUNTS),
                          ("signed_ratio_rows", SIGNED_AMOUNTS),
                          ("total_ratio_rows", TOTAL_AMOUNTS)):
        print("inline const RatioScaleRow %s[] = {" % name)
        for amount, q, rounded in scale_rows(amounts):
            print("    {%s, %s, %s, {%s}, {%s}}," % (
                as_long_long(amount), as_long_long(q.numerator), as_long_long(q.denominator),
                ", ".join(as_long_long(r) for r in rounded),
                ", ".join("true" if LLONG_MIN <= r <= LLONG_MAX else "false" for r in rounded)))
        print("};")
        print()
    print("}  // namespace test")
    print()
    print("#endif  // INTFLOAT_TESTS_RATIO_ROWS_H")


main()
