#!/usr/bin/env python3
"""Writes zero_digits.h: the code point of digit zero of every run of ten
decimal digits (general category Nd) in Unicode 15.0, for text_style's
zero_digit. Run it from this folder and commit both:
python3 zero_digits.py > ../src/intfloat/detail/zero_digits.h && clang-format -i ../src/intfloat/detail/zero_digits.h

Python's unicodedata may be of an older Unicode; the runs that 15.0 added
are listed below and checked against it where it has them."""

import sys
import unicodedata

# The runs of Nd that Unicode 15.0 added: Kawi and Nag Mundari.
ADDED_IN_15 = [0x11F50, 0x1E4F0]


def zeros():
    found = [c for c in range(0x110000)
             if unicodedata.category(chr(c)) == "Nd" and unicodedata.digit(chr(c)) == 0]
    for c in found:
        if [unicodedata.digit(chr(c + d), -1) for d in range(10)] != list(range(10)):
            sys.exit(f"U+{c:04X} starts no run of ten digits")
        # The library reads a run's digits by their last byte in UTF-8.
        if c >= 0x80 and (c & 0x3F) + 9 > 0x3F:
            sys.exit(f"the run from U+{c:04X} crosses a block of 64 code points")
    version = tuple(int(part) for part in unicodedata.unidata_version.split("."))
    if version >= (16, 0, 0):
        sys.exit("unicodedata is newer than 15.0: list only the runs of 15.0")
    if version >= (15, 0, 0):
        if not set(ADDED_IN_15) <= set(found):
            sys.exit("unicodedata lacks a run listed as added in 15.0")
    return sorted(set(found) | set(ADDED_IN_15))


def main():
    table = zeros()
    print("// SPDX-License-Identifier: BSL-1.0")
    print("// Written by tests/zero_digits.py: the code point of digit zero of every")
    print("// run of ten decimal digits (Nd) in Unicode 15.0, ascending. Internal to")
    print("// the library: not installed.")
    print()
    print("#ifndef INTFLOAT_ZERO_DIGITS_H")
    print("#define INTFLOAT_ZERO_DIGITS_H")
    print()
    print("#include <array>")
    print()
    print("namespace intfloat::detail {")
    print()
    print(f"inline constexpr std::array<char32_t, {len(table)}> zero_digits = {{")
    print(", ".join(f"U'\\U{c:08X}'" for c in table) + ",")
    print("};")
    print()
    print("}  // namespace intfloat::detail")
    print()
    print("#endif  // INTFLOAT_ZERO_DIGITS_H")


main()
