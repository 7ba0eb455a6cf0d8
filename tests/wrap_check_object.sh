#!/bin/sh
# Compiles wrap_check_object.cpp, every operation the wrap checks cover, to
# an object three times: with INTFLOAT_WRAP_CHECKS undefined, defined as 0
# and defined as 1. The first two must be the same bytes (the checks off
# leave the code as it is) and the third must differ (the file does reach
# the checks).
#   usage: wrap_check_object.sh COMPILER INCLUDE_DIR [OPTIONS...]
set -u
compiler=$1
include=$2
shift 2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compile() {
    "$compiler" -std=c++17 -O2 "$@" -c -I"$include" "$here/wrap_check_object.cpp" -o "$work/$1.o"
}
# The object's name is the first option, so that each run writes its own.
compile -UINTFLOAT_WRAP_CHECKS "$@" &&
    compile -DINTFLOAT_WRAP_CHECKS=0 "$@" &&
    compile -DINTFLOAT_WRAP_CHECKS=1 "$@" || exit 1
if ! cmp "$work/-UINTFLOAT_WRAP_CHECKS.o" "$work/-DINTFLOAT_WRAP_CHECKS=0.o"; then
    echo "wrap_check_object.sh: the object with INTFLOAT_WRAP_CHECKS=0 is not the one without it" >&2
    exit 1
fi
if cmp -s "$work/-DINTFLOAT_WRAP_CHECKS=0.o" "$work/-DINTFLOAT_WRAP_CHECKS=1.o"; then
    echo "wrap_check_object.sh: the object with INTFLOAT_WRAP_CHECKS=1 is the same: no check is reached" >&2
    exit 1
fi
echo "wrap_check_object.sh: the same object without the checks and with them at 0; another with them at 1"
