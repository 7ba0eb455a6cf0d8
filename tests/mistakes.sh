#!/bin/sh
# Compiles each mistake a new user makes with intfloat::value,
# intfloat::signed_value, intfloat::total, rates, ratios and allocate, and
# checks that the compiler refuses it and that the first error it reports
# there, with the notes beside it, names what to write instead.
#   usage: mistakes.sh COMPILER INCLUDE_DIR
# Each case is: a name, the statements in a function that has v (a value),
# s (a signed_value), n (an int) and d (a double), and the text the
# diagnostic must hold. The case "control" must compile: it proves that a
# failure is the mistake's alone. Every case is a function of one line in
# one file, compiled once: an error does not stop the compiler, and each
# error names the line it stands on.
set -u
compiler=$1
include=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/cases" <<'EOF'
control|(void)mul(v, v, rounding::half_up); (void)(s + from_whole_s(n)); (void)(v * n); (void)scale(v, intfloat::rate{} / 12, rounding::half_even);|
value_times_value|(void)(v * v);|mul(a, b, rounding)
value_over_value|(void)(v / v);|div(a, b, rounding)
value_times_assign_value|v *= v;|mul(v, b, rounding)
value_over_assign_value|v /= v;|div(v, b, rounding)
value_plus_int|(void)(v + 2);|value::from_whole(n)
int_plus_value|(void)(2 + v);|value::from_whole(n)
value_minus_int|(void)(v - n);|value::from_whole(n)
int_minus_value|(void)(n - v);|value::from_whole(n)
value_plus_assign_int|v += 2;|value::from_whole(n)
value_minus_assign_int|v -= 2;|value::from_whole(n)
negated_value|(void)(-v);|intfloat::signed_value
abs_of_value|(void)abs(v);|intfloat::signed_value
value_from_int|value w = n; (void)w;|value::from_whole(n)
value_made_of_int|value w(n); (void)w;|value::from_whole(n)
value_from_double|value w = d; (void)w;|from_hundredths(n)
value_assigned_double|v = 19.99;|from_hundredths(n)
int_from_value|int m = v; (void)m;|round(v)
double_from_value|double e = v; (void)e;|v.hundredths()
int_cast_of_value|(void)static_cast<int>(v);|round(v)
double_cast_of_value|(void)static_cast<double>(v);|v.hundredths()
signed_times_signed|(void)(s * s);|mul(a, b, rounding)
signed_over_signed|(void)(s / s);|div(a, b, rounding)
signed_plus_int|(void)(s + 2);|signed_value::from_whole(n)
int_plus_signed|(void)(2 + s);|signed_value::from_whole(n)
signed_minus_int|(void)(s - n);|signed_value::from_whole(n)
int_minus_signed|(void)(n - s);|signed_value::from_whole(n)
signed_times_assign_signed|s *= s;|mul(v, b, rounding)
signed_over_assign_signed|s /= s;|div(v, b, rounding)
signed_plus_assign_int|s += 2;|signed_value::from_whole(n)
signed_minus_assign_int|s -= n;|signed_value::from_whole(n)
signed_from_int|signed_value w = n; (void)w;|signed_value::from_whole(n)
signed_from_double|signed_value w = d; (void)w;|from_hundredths(n)
int_from_signed|int m = s; (void)m;|round(v)
double_from_signed|double e = s; (void)e;|v.hundredths()
int_cast_of_signed|(void)static_cast<int>(s);|round(v)
double_cast_of_signed|(void)static_cast<double>(s);|v.hundredths()
value_scaled_by_double|(void)scale(v, 0.375, rounding::half_even);|0.375_rate
signed_scaled_by_double|(void)scale(s, 1.0842, rounding::half_even);|0.375_rate
allocate_by_int_weights|const int w[] = {n, 1}; value p[2]; (void)allocate(v, w, w + 2, p);|
allocate_by_double_weights|const double w[] = {d, 1}; value p[2]; (void)allocate(v, w, w + 2, p);|weights: integers or values
allocate_by_float_weights|float w[] = {0.5F}; total p[1]; (void)allocate(total{}, w, w + 1, p);|weights: integers or values
allocate_by_bool_weights|const bool w[] = {true}; signed_value p[1]; (void)allocate(s, w, w + 1, p);|weights: integers or values
allocate_by_char_weights|const char w[] = "ab"; value p[2]; (void)allocate(v, w, w + 2, p);|weights: integers or values
value_percent_of_rate|(void)percent(v, intfloat::rate{}, rounding::half_up);|scale(v, r, mode)
signed_percent_of_rate|(void)percent(s, intfloat::rate{}, rounding::half_up);|scale(v, r, mode)
total_percent_of_rate|(void)percent(intfloat::total{} + v, intfloat::rate{}, rounding::half_up);|scale(v, r, mode)
value_ckd_percent_of_rate|(void)ckd_percent(v, v, intfloat::rate{}, rounding::half_up);|ckd_scale(result, v, r, mode)
signed_ckd_percent_of_rate|(void)ckd_percent(s, s, intfloat::rate{}, rounding::half_up);|ckd_scale(result, v, r, mode)
total_times_double|(void)(total{} * 1.5);|scale(x, 1.5_rate, mode)
value_times_double|(void)(v * 1.5);|scale(x, 1.5_rate, mode)
double_times_value|(void)(d * v);|scale(x, 1.5_rate, mode)
signed_times_double|(void)(s * d);|scale(x, 1.5_rate, mode)
value_over_double|(void)(v / 1.5);|scale(x, inverse(1.5_rate), mode)
total_times_assign_double|total t; t *= 1.5; (void)t;|scale(x, 1.5_rate, mode)
value_times_assign_double|v *= d;|scale(x, 1.5_rate, mode)
total_scaled_by_double|(void)scale(total{}, 1.5, rounding::half_up);|scale(x, 1.5_rate, mode)
value_plus_rate|(void)(v + intfloat::rate{});|a rate or ratio is a factor
rate_plus_signed|(void)(intfloat::rate{} + s);|a rate or ratio is a factor
total_plus_ratio|(void)(total{} + intfloat::ratio(1, 2));|a rate or ratio is a factor
signed_minus_ratio|(void)(s - intfloat::ratio(1, 2));|a rate or ratio is a factor
value_plus_assign_rate|v += intfloat::rate{};|a rate or ratio is a factor
value_times_ratio|(void)(v * intfloat::ratio(1, 2));|scale(a, q, mode)
rate_times_total|(void)(intfloat::rate{} * total{});|scale(a, q, mode)
rate_over_double|(void)(intfloat::rate{} / 1.5);|r / n for an integer n
ratio_over_double|(void)(intfloat::ratio(1, 2) / d);|r / n for an integer n
ratio_from_doubles|(void)intfloat::ratio(d, 2);|write integers
ratio_from_double|intfloat::ratio q = d; (void)q;|write ratio(n, d)
EOF

# The file: a preamble of preamble_lines lines, then case i on line
# preamble_lines + i.
source=$work/mistakes.cpp
preamble_lines=10
{
    cat <<'PREAMBLE'
#include <intfloat/allocate.h>
#include <intfloat/rate.h>
#include <intfloat/signed.h>
#include <intfloat/total.h>
#include <intfloat/value.h>
using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
inline signed_value from_whole_s(int n) { return signed_value::from_whole(n); }
PREAMBLE
    i=0
    while IFS='|' read -r name body advice; do
        i=$((i + 1))
        printf 'void mistake_%d(value v, signed_value s, int n, double d) { %s (void)v; (void)s; (void)n; (void)d; }\n' \
            "$i" "$body"
    done <"$work/cases"
} >"$source"

case $("$compiler" --version) in
*clang*) no_limit=-ferror-limit=0 ;;
*) no_limit=-fmax-errors=0 ;;
esac
"$compiler" -std=c++17 -fsyntax-only "$no_limit" -I"$include" "$source" >"$work/log" 2>&1

# The first error on a line and its notes: from that error to the next.
first_error() {
    awk -v at="mistakes.cpp:$1:" '
        /error:/ { if (taken) exit; if (index($0, at)) taking = 1 }
        taking { print; taken = 1 }' "$work/log"
}

passed=0
failed=0
line=$preamble_lines
while IFS='|' read -r name body advice; do
    line=$((line + 1))
    first_error "$line" >"$work/first"
    if [ -z "$advice" ]; then
        if [ -s "$work/first" ]; then
            problem="did not compile: $body"
        else
            problem=
        fi
    elif [ ! -s "$work/first" ]; then
        problem="compiled: $body"
    elif grep -q -F -e "$advice" "$work/first"; then
        problem=
    else
        problem="no \"$advice\" in the first error for: $body"
    fi
    if [ -z "$problem" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED $name: $problem"
        cat "$work/first"
    fi
done <"$work/cases"
echo "$(basename "$compiler"): $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 1 ]
