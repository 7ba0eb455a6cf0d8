#!/bin/sh
# Runs intfloat-demo as a process and checks what it writes and returns.
# Usage: demo_test.sh DEMO CASE, where CASE is one of
#   report      stdout is the six-line report byte for byte, exit status 0
#   arguments   the same, with arguments given (they are ignored)
#   full-disk   stdout on /dev/full: exit status 1 and the reason on stderr
#   closed      stdout closed: exit status 1 and the reason on stderr
set -u
demo=$1
case_name=$2

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL ($case_name): $*" >&2
    exit 1
}

printf '%s\n' \
    ' 100.0 / 3 = 33.33 ' \
    ' 33.33 / 3 = 11.11 ' \
    ' 11.11 * 16 = 177.76 ' \
    '------------------------------------' \
    ' final result = 177.76 ' \
    ' rounded result = 178 ' >"$work/expected"

expect_report() {
    "$demo" "$@" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    cmp "$work/expected" "$work/out" || fail "report differs: $(od -c "$work/out" | head -20)"
    [ ! -s "$work/err" ] || fail "unexpected stderr: $(cat "$work/err")"
}

expect_write_failure() {
    reason=$1
    status=$2
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    printf 'intfloat-demo: cannot write the report: %s\n' "$reason" >"$work/want_err"
    cmp "$work/want_err" "$work/err" || fail "stderr was: $(cat "$work/err")"
}

case $case_name in
report) expect_report ;;
arguments) expect_report 42 --help -x "two words" ;;
full-disk)
    "$demo" >/dev/full 2>"$work/err"
    expect_write_failure 'No space left on device' $?
    ;;
closed)
    "$demo" >&- 2>"$work/err"
    expect_write_failure 'Bad file descriptor' $?
    ;;
*) fail "unknown case" ;;
esac
echo "ok ($case_name)"
