#!/bin/sh
# Usage: literals_refused.sh COMPILER SOURCE_DIR HEADER MESSAGE LITERAL...
#
# Compiles one file that initialises a variable with each LITERAL, one a
# line, and passes only when every one of them is refused by the literal's
# own static_assert: MESSAGE once for each, and each line named in the
# compiler's account of where the failing literal stands. One compile serves
# every literal, since a failed static_assert does not stop the compiler.
set -eu
compiler=$1 source_dir=$2 header=$3 message=$4
shift 4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
file=$scratch/refused.cpp
{
    printf '#include <%s>\n' "$header"
    printf 'using namespace intfloat::literals;\n'
    n=0
    for literal in "$@"; do
        n=$((n + 1))
        printf 'const auto refused_%d = %s;\n' "$n" "$literal"
    done
} >"$file"

# Without a limit on the number of errors reported.
case $("$compiler" --version) in
*clang*) no_limit=-ferror-limit=0 ;;
*) no_limit=-fmax-errors=0 ;;
esac
if "$compiler" -std=c++17 -fsyntax-only "$no_limit" -I"$source_dir" "$file" >"$scratch/out" 2>&1; then
    echo "every literal compiled: $*" >&2
    exit 1
fi

failed=0
count=$(grep -c -F -e "$message" "$scratch/out" || true)
if [ "$count" -ne "$#" ]; then
    echo "$count of $# literals stop at \"$message\"" >&2
    failed=1
fi
line=2
for literal in "$@"; do
    line=$((line + 1))
    if ! grep -q -F -e "refused.cpp:$line:" "$scratch/out"; then
        echo "not refused, or refused elsewhere: $literal" >&2
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    head -60 "$scratch/out" >&2
fi
exit "$failed"
