#!/bin/sh
# Builds and runs each whole program of a Markdown page: a ```cpp block that
# holds "int main", directly followed by a ```text block, which must be
# exactly what the program prints. Every page checked must hold at least one.
#   usage: doc_examples.sh COMPILER "FLAGS" INCLUDE_DIR LIBRARY PAGE...
# FLAGS are those the library was built with, such as its sanitizers.
set -u
compiler=$1
flags=$2
include=$3
library=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
for page in "$@"; do
    rm -f "$work"/example-*
    # Splits the page into example-N.cpp and example-N.txt; a program with
    # no output block right after it gets an empty example-N.missing.
    awk -v dir="$work" '
        /^```cpp$/ { code = 1; n++; text = ""; next }
        code && /^```$/ { code = 0; if (text ~ /int main/) { pending = n; file = dir "/example-" n ".cpp"; printf "%s", text > file; close(file) } next }
        code { text = text $0 "\n"; next }
        pending && /^```text$/ { output = 1; file = dir "/example-" pending ".txt"; printf "" > file; next }
        output && /^```$/ { output = 0; close(file); pending = 0; next }
        output { print > file; next }
        pending && /^[^[:space:]]/ { print "" > (dir "/example-" pending ".missing"); pending = 0 }
        END { if (pending) print "" > (dir "/example-" pending ".missing") }
    ' "$page"
    found=0
    for source in "$work"/example-*.cpp; do
        [ -e "$source" ] || continue
        found=1
        base=${source%.cpp}
        what="$page, example $(basename "$base" | sed 's/example-//')"
        if [ -e "$base.missing" ] || [ ! -e "$base.txt" ]; then
            echo "FAILED $what: no \`\`\`text block right after the program"
            failed=$((failed + 1))
            continue
        fi
        # shellcheck disable=SC2086 # the flags are words to split
        if ! "$compiler" $flags -std=c++17 -Wall -Wextra -Wpedantic -Werror -I"$include" "$source" \
            "$library" -o "$base.bin" >"$base.log" 2>&1; then
            echo "FAILED $what: does not compile"
            cat "$base.log"
            failed=$((failed + 1))
            continue
        fi
        if ! "$base.bin" >"$base.out" 2>&1; then
            echo "FAILED $what: exits with an error"
            failed=$((failed + 1))
            continue
        fi
        if ! diff -u "$base.txt" "$base.out"; then
            echo "FAILED $what: prints other text than the page shows"
            failed=$((failed + 1))
            continue
        fi
        passed=$((passed + 1))
    done
    if [ "$found" -eq 0 ]; then
        echo "FAILED $page: no whole program"
        failed=$((failed + 1))
    fi
done
echo "examples: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
