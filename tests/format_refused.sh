#!/bin/sh
# Compiles format_refused.cpp with the compiler and options given, once with
# each of its format strings: the first must build, every other must fail in
# the formatters' own parser (the diagnostic names intfloat_format.h).
set -u
here=$(dirname "$0")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
if ! "$@" -fsyntax-only -I"$here/../src" -DINTFLOAT_TEST_FORMAT=0 "$here/format_refused.cpp" >"$out" 2>&1; then
    cat "$out"
    echo "format_refused.sh: the format string that is taken did not compile" >&2
    exit 1
fi
status=0
for n in 1 2 3 4 5 6; do
    if "$@" -fsyntax-only -I"$here/../src" -DINTFLOAT_TEST_FORMAT=$n "$here/format_refused.cpp" >"$out" 2>&1; then
        echo "format_refused.sh: format string $n compiled" >&2
        status=1
    elif ! grep -q 'intfloat_format\.h' "$out"; then
        cat "$out"
        echo "format_refused.sh: format string $n failed outside the formatters" >&2
        status=1
    fi
done
exit $status
