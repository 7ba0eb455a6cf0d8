#!/bin/sh
# Compiles format_refused.cpp with the compiler and options given, once with
# each of its format strings: the first must build, every other must fail in
# the formatters' own parser (the diagnostic names intfloat/format.h), with
# the name of what is wrong that the string's comment gives
# (intfloat_format_has_no_precision). The compilations run at once, each
# writing its diagnostics and its exit status to files of its own, and are
# judged in order once all have ended.
set -u
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The function named in each string's comment, one a line, the first's
# empty.
sed -n '/^constexpr const char\* formats/,/^};/s/.*\/\/ *\(intfloat_[a-zA-Z_]*\).*/\1/p' \
    "$here/format_refused.cpp" >"$out/names"
count=$(($(wc -l <"$out/names") + 1))
[ "$count" -gt 5 ] || { echo "format_refused.sh: no names read" >&2; exit 1; }
n=0
while [ "$n" -lt "$count" ]; do
    {
        "$@" -fsyntax-only -I"$here/../src" -DINTFLOAT_TEST_FORMAT=$n "$here/format_refused.cpp" \
            >"$out/$n.txt" 2>&1
        echo $? >"$out/$n.status"
    } &
    n=$((n + 1))
done
wait
if [ "$(cat "$out/0.status")" -ne 0 ]; then
    cat "$out/0.txt"
    echo "format_refused.sh: the format string that is taken did not compile" >&2
    exit 1
fi
status=0
n=1
while read -r name; do
    if [ "$(cat "$out/$n.status")" -eq 0 ]; then
        echo "format_refused.sh: format string $n compiled" >&2
        status=1
    elif ! grep -q 'intfloat/format\.h' "$out/$n.txt"; then
        cat "$out/$n.txt"
        echo "format_refused.sh: format string $n failed outside the formatters" >&2
        status=1
    elif ! grep -q "$name" "$out/$n.txt"; then
        cat "$out/$n.txt"
        echo "format_refused.sh: format string $n failed without naming $name" >&2
        status=1
    fi
    n=$((n + 1))
done <"$out/names"
exit $status
