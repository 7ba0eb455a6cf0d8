#!/bin/sh
# Runs the C test program and checks every call it printed with the C++
# functions.
#   usage: c_test.sh HEADER RANDOM_ROWS EDGE_STRIDE CHECKER [EMULATOR...] PROGRAM
set -eu
header=$1
rows=$2
stride=$3
checker=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$@" "$rows" "$stride" >"$work/calls"
# The checker is a host program only where the program is; the emulator
# runs both.
emulator=""
if [ "$#" -gt 1 ]; then
    emulator=$(printf '%s ' "$@" | sed 's/ [^ ]* $//')
fi
# shellcheck disable=SC2086 # the emulator's words are split on purpose
$emulator "$checker" "$header" "$rows" <"$work/calls"
