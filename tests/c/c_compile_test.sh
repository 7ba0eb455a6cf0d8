#!/bin/sh
# Builds the C test program as a C user would, with the C compiler given,
# the standard given, -pedantic and warnings as errors, linked by the C
# driver with libintfloat.a, runs it and checks every call it made.
#   usage: c_compile_test.sh CC STANDARD INCLUDE_DIR LIBRARY RANDOM_ROWS CHECKER SOURCE...
set -eu
cc=$1
standard=$2
include=$3
library=$4
rows=$5
checker=$6
shift 6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cc" -std="$standard" -pedantic -Wall -Wextra -Werror -I"$include" "$@" "$library" \
    -o "$work/c-test"
"$work/c-test" "$rows" >"$work/calls"
"$checker" "$include/intfloat/c.h" "$rows" <"$work/calls"
