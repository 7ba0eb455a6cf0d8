#!/bin/sh
# A wrap under INTFLOAT_WRAP_CHECKS=1 in a constant expression does not
# compile. Each case below initialises a constexpr variable with a wrap of
# one operation kind; each is compiled on its own, all at once, and each
# must fail at the function that reports the wrap, operation_wraps. With the
# checks at 0 all of them compile, in one file: the refusals are the
# checks' alone.
#   usage: wrap_check_constant.sh COMPILER INCLUDE_DIR
set -u
compiler=$1
include=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/cases" <<'CASES'
constexpr value wrap = 10.00_if - 17.45_if;
constexpr value wrap = 16777215.99_if + 0.01_if;
constexpr value wrap = 10000.00_if * 1678;
constexpr value wrap = 10.00_if / 0;
constexpr value wrap = mul(5000.00_if, 5000.00_if, rounding::half_up);
constexpr value wrap = scale(16777215.00_if, 2_rate, rounding::down);
constexpr int wrap = quotient(17.45_if, 0.00_if);
constexpr signed_value wrap = 8388607.99_sif + 0.01_sif;
constexpr signed_value wrap = -std::numeric_limits<signed_value>::min();
constexpr signed_value wrap = div(8388607.00_sif, 0.50_sif, rounding::down);
constexpr signed_value wrap = percent(-5000000.00_sif, 200_sif, rounding::down);
constexpr value wrap = to_unsigned(-1.50_sif);
constexpr total wrap = total::from_hundredths(LLONG_MAX) + 0.01_if;
constexpr total wrap = scale(total::from_hundredths(LLONG_MAX), 2, 1, rounding::down);
constexpr long long wrap = quotient(total::from_hundredths(LLONG_MIN), total{} - 0.01_if);
constexpr total wrap = -std::numeric_limits<total>::min();
constexpr total wrap = abs(std::numeric_limits<total>::min());
constexpr total wrap = total::from_hundredths(LLONG_MAX) * 2;
constexpr total wrap = total::from_hundredths(LLONG_MAX) / 0;
constexpr total wrap = mul(total::from_hundredths(LLONG_MAX), 2.00_if, rounding::half_up);
constexpr total wrap = div(1.00_if, total{}, rounding::up);
constexpr total wrap = quantize(total::from_hundredths(LLONG_MAX), 1.00_if, rounding::up);
constexpr value wrap = scale(16777215.00_if, intfloat::ratio(2, 1), rounding::down);
constexpr total wrap = scale(total::from_hundredths(LLONG_MAX), intfloat::ratio(3, 2), rounding::down);
constexpr intfloat::ratio wrap = intfloat::ratio(LLONG_MIN, -1);
constexpr intfloat::ratio wrap = 0.000000001_rate / LLONG_MAX;
constexpr intfloat::ratio wrap = intfloat::ratio(LLONG_MAX, 2) * intfloat::ratio(3, 1);
constexpr intfloat::ratio wrap = inverse(intfloat::ratio());
CASES

compile() {
    {
        cat <<'PREAMBLE'
#include <climits>
#include <limits>
#include <intfloat/rate.h>
#include <intfloat/signed.h>
#include <intfloat/total.h>
#include <intfloat/value.h>
using namespace intfloat::literals;
using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
PREAMBLE
        cat "$2"
    } >"$work/$1.cpp"
    "$compiler" -std=c++17 -fsyntax-only -I"$include" -DINTFLOAT_WRAP_CHECKS="$3" "$work/$1.cpp" \
        >"$work/$1.log" 2>&1
    echo $? >"$work/$1.status"
}

i=0
while IFS= read -r case_text; do
    i=$((i + 1))
    printf '%s\n' "$case_text" >"$work/case$i"
    printf '%s\n' "$case_text" | sed "s/ wrap = / wrap_$i = /" >>"$work/all"
    compile "on$i" "$work/case$i" 1 &
done <"$work/cases"
compile off "$work/all" 0 &
wait
if [ "$(cat "$work/off.status")" -ne 0 ]; then
    cat "$work/off.log"
    echo "wrap_check_constant.sh: the wraps do not compile with the checks off" >&2
    exit 1
fi

failed=0
i=0
while IFS= read -r case_text; do
    i=$((i + 1))
    if [ "$(cat "$work/on$i.status")" -eq 0 ]; then
        echo "FAILED: compiles with the checks on: $case_text"
        failed=$((failed + 1))
    elif ! grep -q operation_wraps "$work/on$i.log"; then
        echo "FAILED: refused, but not at operation_wraps: $case_text"
        cat "$work/on$i.log"
        failed=$((failed + 1))
    fi
done <"$work/cases"
echo "$(basename "$compiler"): $((i - failed)) of $i wraps refused in constant expressions"
[ "$failed" -eq 0 ] && [ "$i" -gt 1 ]
