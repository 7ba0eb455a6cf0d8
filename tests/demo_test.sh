#!/bin/sh
# Runs intfloat-demo as a process and checks what it writes and returns.
# Usage: demo_test.sh CASE DEMO..., where DEMO... runs the program (an
# emulator's command line may come first) and CASE is one of
#   report      stdout is the six-line report byte for byte, exit status 0
#   arguments   the same, with arguments given (they are ignored)
#   full-disk   stdout on /dev/full: exit status 1 and the reason on stderr
#   closed      stdout closed: exit status 1 and the reason on stderr
# and full-disk or closed followed by -line-buffered or -unbuffered, the same
# with stdout's buffering set by stdbuf, so that the write itself fails
# rather than the final flush.
set -u
case_name=$1
shift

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
    "$@" >"$work/out" 2>"$work/err"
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

# stdbuf works by preloading a library; GCC's AddressSanitizer runtime would
# refuse to start behind it, although that library only sets the buffering.
buffered() {
    mode=$1
    shift
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 stdbuf "-o$mode" "$@"
}

case $case_name in
report) expect_report "$@" ;;
arguments) expect_report "$@" 42 --help -x "two words" ;;
full-disk)
    "$@" >/dev/full 2>"$work/err"
    expect_write_failure 'No space left on device' $?
    ;;
full-disk-line-buffered)
    buffered L "$@" >/dev/full 2>"$work/err"
    expect_write_failure 'No space left on device' $?
    ;;
full-disk-unbuffered)
    buffered 0 "$@" >/dev/full 2>"$work/err"
    expect_write_failure 'No space left on device' $?
    ;;
closed)
    "$@" >&- 2>"$work/err"
    expect_write_failure 'Bad file descriptor' $?
    ;;
closed-line-buffered)
    buffered L "$@" >&- 2>"$work/err"
    expect_write_failure 'Bad file descriptor' $?
    ;;
closed-unbuffered)
    buffered 0 "$@" >&- 2>"$work/err"
    expect_write_failure 'Bad file descriptor' $?
    ;;
*) fail "unknown case" ;;
esac
echo "ok ($case_name)"
