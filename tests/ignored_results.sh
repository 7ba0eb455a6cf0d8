#!/bin/sh
# Compiles each call whose result is the only sign of its failure (a checked
# form's flag, allocate's refusal, parse's and the text conversions' errors,
# the columns' flags, a ratio's checked makers) with that result ignored, and
# checks that the compiler warns of each under -Wall -Wextra, on the line it
# stands on; then the C forms, with the C compiler given. The case
# "control" ignores results by a cast to void, the way to say it is meant,
# and must compile without a warning.
#   usage: ignored_results.sh CXX_COMPILER INCLUDE_DIR [C_COMPILER]
set -u
compiler=$1
include=$2
c_compiler=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case: a name and the statements, in a function that has v (a value),
# s (a signed_value), t (a total), r (a rate), q (a ratio), m (a mode), i
# (an int), b (a buffer of 64 chars) and w (two int weights).
cat >"$work/cpp_cases" <<'EOF_CASES'
control|(void)ckd_add(v, v, v); static_cast<void>(to_chars(b, b + 64, t));
value_ckd_add|ckd_add(v, v, v);
value_ckd_scale|ckd_scale(v, v, 1, 2, m);
value_ckd_scale_rate|ckd_scale(v, v, r, m);
value_ckd_scale_ratio|ckd_scale(v, v, q, m);
signed_ckd_sub|ckd_sub(s, s, s);
signed_ckd_mul|ckd_mul(s, s, s, m);
total_ckd_add|ckd_add(t, t, t);
total_ckd_mul|ckd_mul(t, t, 3);
total_ckd_scale_ratio|ckd_scale(t, t, q, m);
to_signed|ckd_to_signed(s, v);
ratio_made|ckd_ratio(q, 1, i);
ratio_product|ckd_mul(q, q, q);
ratio_quotient|ckd_div(q, q, q);
rate_over_integer|ckd_div(q, r, i);
rate_inverse|ckd_inverse(q, r);
ratio_inverse_plain|inverse(r);
ratio_over_integer_plain|r / i;
ratio_product_plain|q * q;
allocate|value p[2]; allocate(v, w, w + 2, p);
parse|intfloat::parse<total>("1.00", intfloat::text_style::c());
value_to_chars|to_chars(b, b + 64, v);
value_from_chars|from_chars(b, b + 64, v);
signed_to_chars|to_chars(b, b + 64, s);
signed_from_chars|from_chars(b, b + 64, s);
total_to_chars|to_chars(b, b + 64, t);
total_from_chars|from_chars(b, b + 64, t);
rate_to_chars|to_chars(b, b + 64, r);
rate_from_chars|from_chars(b, b + 64, r);
ratio_to_chars|to_chars(b, b + 64, q);
styled_to_chars|to_chars(b, b + 64, t, intfloat::text_style::c());
word_ckd_add|intfloat_ckd_add(i, i, i);
word_to_chars|intfloat_to_chars(b, b + 64, i);
word_from_chars|intfloat_from_chars(b, b + 64, i);
columns_scale|intfloat::columns::scale(&v, 1, &v, 19, 100, m);
columns_scale_rate|intfloat::columns::scale(&v, 1, &v, r, m);
columns_add|intfloat::columns::add(&s, &s, 1, &s);
columns_to_signed|intfloat::columns::to_signed(&v, 1, &s);
columns_to_chars|intfloat::columns::to_chars(b, b + 64, &v, 1, ',');
columns_use_path|intfloat::columns::use_path(intfloat::columns::path::automatic);
EOF_CASES

cat >"$work/c_cases" <<'EOF_CASES'
control|bool f = intfloat_ckd_add(&i, i, i); (void)f;
ckd_add|intfloat_ckd_add(&i, i, i);
ckd_scale|intfloat_ckd_scale(&i, i, 1, 2, INTFLOAT_HALF_UP);
signed_ckd_sub|intfloat_signed_ckd_sub(&i, i, i);
total_ckd_add|intfloat_total_ckd_add(&t, t, t);
total_ckd_to_value|intfloat_total_ckd_to_value(&i, t);
rate_ckd_scale|intfloat_rate_ckd_scale(&i, i, r, INTFLOAT_HALF_UP);
to_chars|intfloat_to_chars(b, b + 64, i);
total_to_chars|intfloat_total_to_chars(b, b + 64, t);
EOF_CASES

# FILE CASES PREAMBLE SIGNATURE: writes FILE, the preamble of preamble_lines
# lines, then case i on line preamble_lines + i.
preamble_lines=4
write() {
    file=$1
    cases=$2
    preamble=$3
    signature=$4
    {
        printf '%s\n' "$preamble"
        i=0
        while IFS='|' read -r name body; do
            i=$((i + 1))
            printf '%s%d%s { %s }\n' "void ignored_" "$i" "$signature" "$body"
        done <"$cases"
    } >"$file"
}

# COMPILER FILE CASES FLAGS...: compiles, then checks each case's line.
check() {
    cc=$1
    file=$2
    cases=$3
    shift 3
    # Compiled, not only checked for syntax: gcc warns of a C call only when
    # it generates the code.
    "$cc" "$@" -c -o "$work/object.o" -Wall -Wextra -Wno-unused-parameter -I"$include" "$file" \
        >"$work/log" 2>&1
    passed=0
    failed=0
    line=$preamble_lines
    base=$(basename "$file")
    while IFS='|' read -r name body; do
        line=$((line + 1))
        grep -e "$base:$line:" "$work/log" >"$work/line"
        if [ "$name" = control ]; then
            if [ -s "$work/line" ]; then
                problem="a warning or error for: $body"
            else
                problem=
            fi
        elif grep -q -e "ignoring return" "$work/line"; then
            problem=
        else
            problem="no warning of the ignored result: $body"
        fi
        if [ -z "$problem" ]; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "FAILED $name: $problem"
            cat "$work/line"
        fi
    done <"$cases"
    echo "$(basename "$cc") $base: $passed passed, $failed failed"
    [ "$failed" -eq 0 ] && [ "$passed" -gt 1 ]
}

write "$work/ignored.cpp" "$work/cpp_cases" '#include <intfloat/columns.h>
#include <intfloat/allocate.h>
#include <intfloat/text.h>
using namespace intfloat;' \
    '(value v, signed_value s, total t, rate r, ratio q, rounding m, int i, char* b, const int* w)'
check "$compiler" "$work/ignored.cpp" "$work/cpp_cases" -std=c++17
status=$?

if [ -n "$c_compiler" ]; then
    write "$work/ignored.c" "$work/c_cases" '#include <intfloat/c.h>
#include <stdbool.h>
#include <stdint.h>
typedef int unused_type;' '(int i, int64_t t, intfloat_rate_t r, char* b)'
    check "$c_compiler" "$work/ignored.c" "$work/c_cases" -std=c99 -pedantic || status=1
fi
exit $status
