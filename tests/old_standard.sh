#!/bin/sh
# Each header, included alone by a file compiled as C++14, stops with one
# error that says which standard it needs; the same file compiles as C++17.
#   usage: old_standard.sh COMPILER INCLUDE_DIR HEADER...
set -u
compiler=$1
include=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
message='intfloat needs C++17 or later (for example -std=c++17)'

passed=0
failed=0
fail() {
    failed=$((failed + 1))
    echo "FAILED $header: $1"
    cat "$work/log"
}
for header in "$@"; do
    printf '#include <%s>\nint main() { return 0; }\n' "$header" >"$work/use.cpp"
    if ! "$compiler" -std=c++17 -fsyntax-only -I"$include" "$work/use.cpp" >"$work/log" 2>&1; then
        fail "does not compile as C++17"
        continue
    fi
    if "$compiler" -std=c++14 -fsyntax-only -I"$include" "$work/use.cpp" >"$work/log" 2>&1; then
        fail "compiles as C++14"
        continue
    fi
    if [ "$(grep -c 'error:' "$work/log")" -ne 1 ]; then
        fail "more than the one error"
        continue
    fi
    if ! grep 'error:' "$work/log" | grep -q -F -e "$message"; then
        fail "the error does not say \"$message\""
        continue
    fi
    passed=$((passed + 1))
done
echo "$(basename "$compiler"): $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
