#!/bin/sh
# Usage: expect_output.sh EXPECTED COMMAND...: runs COMMAND (an emulator's
# command line may come first) and checks that it exits with status 0 and
# prints exactly the contents of the file EXPECTED.
set -u
expected=$1
shift
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
"$@" >"$out" || {
    echo "FAIL: exit status $?" >&2
    exit 1
}
cmp "$expected" "$out" && exit 0
diff -u "$expected" "$out" >&2
exit 1
