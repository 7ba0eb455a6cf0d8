#!/usr/bin/env python3
"""Writes allocation_rows.h: amounts split by weights, by largest remainder
and in order, computed exactly with fractions.Fraction. Run it from this
folder and commit both:
python3 allocation_rows.py > allocation_rows.h && clang-format -i allocation_rows.h"""

from fractions import Fraction
import math
import random

LLONG_MIN = -2**63
LLONG_MAX = 2**63 - 1
ULLONG_MAX = 2**64 - 1
VALUE_MAX = 1677721599  # 16777215.99, the largest canonical count
SIGNED_MIN = -838860800
SIGNED_MAX = 838860799
MAX_WEIGHTS = 8


def allocate(amount, weights, in_order):
    """The parts of amount, or None when the weights are refused. Each part
    is the exact share rounded down in magnitude; the hundredths left over go
    one each to the largest fractions of a hundredth lost (the earlier part
    first among equal ones), or to the first parts with a weight above 0."""
    if any(w < 0 for w in weights) or sum(weights) == 0 or sum(weights) > ULLONG_MAX:
        return None
    magnitude = abs(amount)
    total = sum(weights)
    exact = [Fraction(magnitude * w, total) for w in weights]
    parts = [math.floor(x) for x in exact]
    left = magnitude - sum(parts)
    assert 0 <= left < sum(1 for w in weights if w > 0)
    if in_order:
        chosen = [i for i, w in enumerate(weights) if w > 0][:left]
    else:
        order = sorted(range(len(weights)), key=lambda i: (-(exact[i] - parts[i]), i))
        chosen = order[:left]
    for i in chosen:
        parts[i] += 1
    assert sum(parts) == magnitude
    return [-p if amount < 0 else p for p in parts]


KIND_NAMES = {"value": "value", "signed": "signed_value", "total": "total"}


def as_long_long(n):
    return "LLONG_MIN" if n == LLONG_MIN else "%dLL" % n


def as_unsigned(n):
    return "%dULL" % n


def weight_scales(rng, signed):
    """A list of weights drawn from one of a few shapes: small ones (with
    ties), percentages, equal ones, large and huge ones, zeros among them."""
    count = rng.randint(1, MAX_WEIGHTS)
    top = LLONG_MAX if signed else ULLONG_MAX
    shape = rng.choice(["small", "percent", "equal", "wide", "huge", "mixed"])
    if shape == "small":
        weights = [rng.randint(0, 5) for _ in range(count)]
    elif shape == "percent":
        weights = [rng.randint(0, 10000) for _ in range(count)]
    elif shape == "equal":
        weights = [rng.randint(1, 1000)] * count
    elif shape == "wide":
        weights = [rng.randint(0, 2**40) for _ in range(count)]
    elif shape == "huge":
        weights = [rng.randint(0, top // count) for _ in range(count)]
    else:
        weights = [rng.choice([0, 1, rng.randint(2, 2**20), rng.randint(0, top // count)])
                   for _ in range(count)]
    if sum(weights) == 0:
        weights[rng.randrange(count)] = 1
    return weights


def amount_for(rng, kind):
    low, high = {"value": (0, VALUE_MAX), "signed": (SIGNED_MIN, SIGNED_MAX),
                 "total": (LLONG_MIN, LLONG_MAX)}[kind]
    shape = rng.choice(["small", "any", "end"])
    if shape == "small":
        return rng.randint(max(low, -100), min(high, 100))
    if shape == "end":
        return rng.choice([low, high, low + 1, high - 1])
    return rng.randint(low, high)


# Hand-picked rows: the ends of each type, weights at the ends of their
# types, and the weights that are refused.
def chosen_rows(signed):
    top = LLONG_MAX if signed else ULLONG_MAX
    rows = []
    for kind, amounts in (("value", [0, 1, 5, 10001, 123457, VALUE_MAX]),
                          ("signed", [SIGNED_MIN, -10000, -1, 0, 7, SIGNED_MAX]),
                          ("total", [LLONG_MIN, LLONG_MIN + 1, -1, 1, LLONG_MAX - 1, LLONG_MAX])):
        for amount in amounts:
            for weights in ([50, 30, 20], [1, 2, 4], [1, 1, 1], [0, 1, 0, 1], [top],
                            [top - 1, 1], [1, top - 1], [top // 3, top // 3, top // 3],
                            [3, 0, top // 2]):
                rows.append((kind, amount, weights))
    refused = [[], [0], [0, 0, 0]]
    if signed:
        refused += [[-1], [5, -1, 5], [LLONG_MIN, 1], [-5, 10]]
    else:
        # Sums past 2^64 - 1, which wrap to 0 or to a sum that is not.
        refused += [[ULLONG_MAX, 1], [1, ULLONG_MAX], [2**63, 2**63],
                    [ULLONG_MAX // 2, ULLONG_MAX // 2, 2], [ULLONG_MAX, 2], [2**63, 2**63 + 5],
                    [ULLONG_MAX, ULLONG_MAX], [7, ULLONG_MAX - 3, 0, 3]]
    for kind, amount in (("value", 12345), ("signed", -12345), ("total", LLONG_MIN)):
        for weights in refused:
            rows.append((kind, amount, weights))
    return rows


def table(name, signed, rng, random_count):
    rows = chosen_rows(signed)
    for _ in range(random_count):
        kind = rng.choice(["value", "signed", "total"])
        rows.append((kind, amount_for(rng, kind), weight_scales(rng, signed)))
    spell = as_long_long if signed else as_unsigned
    print("inline constexpr AllocationRow<%s> %s[] = {" % ("long long" if signed else
                                                      "unsigned long long", name))
    for kind, amount, weights in rows:
        for in_order in (False, True):
            parts = allocate(amount, weights, in_order)
            print("    {Kind::%s, %s, %s, %d, {%s}, %s, {%s}}," % (
                KIND_NAMES[kind], as_long_long(amount), "true" if in_order else "false",
                len(weights), ", ".join(spell(w) for w in weights),
                "true" if parts is None else "false",
                "" if parts is None else ", ".join(as_long_long(p) for p in parts)))
    print("};")
    print()


def main():
    rng = random.Random(30)
    print("// SPDX-License-Identifier: BSL-1.0")
    print("// Generated by allocation_rows.py with Python's fractions module: do not edit.")
    print("// Each row is the type and amount in hundredths split, whether in order")
    print("// (else by largest remainder), the number of weights, the weights,")
    print("// whether they are refused, and the parts in hundredths (none when")
    print("// refused: every part is then 0.00).")
    print("#ifndef INTFLOAT_TESTS_ALLOCATION_ROWS_H")
    print("#define INTFLOAT_TESTS_ALLOCATION_ROWS_H")
    print()
    print("#include <array>")
    print("#include <climits>")
    print("#include <cstddef>")
    print()
    print("namespace test {")
    print()
    print("enum class Kind { value, signed_value, total };")
    print()
    print("// The first count weights and parts are the row's.")
    print("inline constexpr std::size_t max_weights = %d;" % MAX_WEIGHTS)
    print()
    print("template <typename Weight>")
    print("struct AllocationRow {")
    print("    Kind kind;")
    print("    long long amount;")
    print("    bool in_order;")
    print("    std::size_t count;")
    print("    std::array<Weight, max_weights> weights;")
    print("    bool refused;")
    print("    std::array<long long, max_weights> parts;")
    print("};")
    print()
    table("signed_weight_rows", True, rng, 150)
    table("unsigned_weight_rows", False, rng, 150)
    print("}  // namespace test")
    print()
    print("#endif  // INTFLOAT_TESTS_ALLOCATION_ROWS_H")


main()
