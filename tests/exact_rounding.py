"""The rounding modes of the generated row tables, in the order of
intfloat's enumeration, and each applied to an exact fraction: the one
reference that rate_rows.py and total_rows.py compute their rows with."""

from fractions import Fraction
import math

MODES = ["down", "up", "half_up", "half_down", "half_even", "floor", "ceiling"]


def round_by(x, mode):
    """x rounded to a whole number as the mode says, ties judged exactly."""
    lower = math.floor(x)
    upper = math.ceil(x)
    if lower == upper:
        return lower
    toward_zero = lower if x > 0 else upper
    away = upper if x > 0 else lower
    if mode == "down":
        return toward_zero
    if mode == "up":
        return away
    if mode == "floor":
        return lower
    if mode == "ceiling":
        return upper
    distance = x - lower
    if distance < Fraction(1, 2):
        return lower
    if distance > Fraction(1, 2):
        return upper
    if mode == "half_up":
        return away
    if mode == "half_down":
        return toward_zero
    return lower if lower % 2 == 0 else upper
