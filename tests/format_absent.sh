#!/bin/sh
# Compiles format_absent.cpp with the compiler and options given, with every
# include directory of that compiler but fmt's headers hidden: each directory
# that holds fmt/ is replaced by a copy of links to all else it holds.
set -eu
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dirs=$("$@" -E -x c++ -v /dev/null 2>&1 >/dev/null |
    sed -n '/^#include <...> search starts here:/,/^End of search list/p' | sed '1d;$d')
flags=""
n=0
for dir in $dirs; do
    if [ -d "$dir/fmt" ]; then
        n=$((n + 1))
        mkdir "$work/$n"
        for entry in "$dir"/*; do
            [ "$(basename "$entry")" = fmt ] || ln -s "$entry" "$work/$n/"
        done
        dir=$work/$n
    fi
    flags="$flags -isystem $dir"
done
# shellcheck disable=SC2086 # the flags are words to split
"$@" -nostdinc $flags -I"$here/../src" -DINTFLOAT_TEST_ABSENT -fsyntax-only "$here/format_absent.cpp"
