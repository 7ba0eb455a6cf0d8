#!/bin/sh
# Builds the library and the board programs of tests/mcu for each
# microcontroller core (-Os, Thumb, no exceptions or RTTI, newlib-nano with
# nosys, warnings as errors), runs them on the core's QEMU board through
# ctest, and prints, for each, the flash bytes of every symbol the library
# defines (arm-none-eabi-nm --size-sort) and the runtime helpers it calls,
# with the bytes each brings in (from the link map of the program).
# Usage: tests/mcu/sizes.sh [BUILD_DIR]   (default: build-mcu at the top)
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$top/build-mcu}

# The runtime helpers named on standard input: the bytes of each object of
# the link map that defines one, and of the objects that these pulled in.
# In the map an input section line (.text, address, size, file) is followed
# by the symbols it defines; "Archive member included" names the objects
# that a helper's own object pulled in after it.
helper_bytes() {
    awk '
        function hex(text,    i, n) {
            n = 0
            text = tolower(substr(text, 3))
            for (i = 1; i <= length(text); i++) n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
            return n
        }
        function short(path) { sub(/.*\//, "", path); return path }
        FILENAME != map { wanted[$1] = 1; next }
        /^Archive member included/ { in_members = 1; next }
        /^(Discarded input sections|Memory Configuration)/ { in_members = 0 }
        in_members && /^[^ ]/ { member = $1; next }
        in_members && NF >= 2 { pulled_by[member] = $1; next }
        $1 == ".text" && NF == 4 { file = $4; bytes[file] += hex($3); next }
        NF == 2 && file != "" && ($2 in wanted) {
            if (!(file in used)) { used[file] = 1; order[++count] = file }
            names[file] = names[file] " " $2
            next
        }
        NF != 2 { file = "" }
        END {
            for (m in pulled_by) if (pulled_by[m] in used && !(m in used)) {
                used[m] = 1; order[++count] = m; names[m] = " for " short(pulled_by[m])
            }
            for (i = 1; i <= count; i++) {
                printf "  %5d  %s:%s\n", bytes[order[i]], short(order[i]), names[order[i]]
            }
        }' map="$1" - "$1"
}

for core in cortex-m0plus cortex-m4; do
    build=$out/$core
    cmake -S "$top/tests/mcu" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel \
        --toolchain "$top/cmake/toolchains/$core.cmake" >/dev/null
    cmake --build "$build" >/dev/null
    ctest --test-dir "$build" --output-on-failure --exclude-regex '[.]count$'
    # The table of instructions per call is printed whether or not a count
    # is above its bound; one above it fails the script after the table.
    counted=0
    ctest --test-dir "$build" --tests-regex '[.]count$' --verbose >"$build/count.log" 2>&1 ||
        counted=1
    sed -n 's/^[0-9]*: //p' "$build/count.log" | grep -e '^instructions per call' -e ' | '
    [ "$counted" -eq 0 ] || { echo "$core: a count is above its bound" >&2; exit 1; }
    library=$build/intfloat/libintfloat.a
    echo "$core: bytes of each library symbol"
    arm-none-eabi-nm --size-sort --radix=d -C "$library" | awk 'NF >= 3 { $1 = $1 + 0; print "  " $0 }'
    : >"$build/helpers.txt"
    echo "$core: what each library function calls outside the library"
    # Calls and tail calls in the disassembly, whose target is a symbol of
    # its own (a branch inside a function shows as <function+0x...>).
    arm-none-eabi-objdump -d -C "$library" | awk -v targets="$build/helpers.txt" '
        /^[0-9a-f]+ <.*>:$/ { function_name = substr($0, index($0, "<")); next }
        /\tb(l|\.w|x)?\t.*<[^+]*>$/ {
            target = substr($0, index($0, "<") + 1)
            sub(/>$/, "", target)
            if (!seen[function_name, target]++) calls[function_name] = calls[function_name] " " target
            print target >targets
        }
        END { for (f in calls) print "  " f calls[f] }' | sort
    echo "$core: bytes of the runtime code this brings in, by object in the link map"
    sort -u "$build/helpers.txt" | helper_bytes "$build/intfloat-mcu.map"

    # The text conversions are the library objects intfloat.cpp and
    # intfloat_text_armv6m.cpp (one of the two is empty on each core): the
    # flash of their sections in the program, and of the runtime helpers that
    # they call.
    arm-none-eabi-objdump -d "$library" | awk '
        /^[^ ]+\.obj: +file format/ { member = $1; next }
        member !~ /^intfloat(_text_armv6m)?\.cpp\.obj:$/ { next }
        /^[0-9a-f]+ <.*>:$/ { own[substr($2, 2, length($2) - 3)] = 1; next }
        /\tb(l|\.w|x)?\t.*<[^+]*>$/ {
            target = substr($0, index($0, "<") + 1)
            sub(/>$/, "", target)
            called[target] = 1
        }
        END { for (t in called) if (!(t in own)) print t }' >"$build/conversion-helpers.txt"
    own=$(awk '
        function hex(text,    i, n) {
            n = 0
            text = tolower(substr(text, 3))
            for (i = 1; i <= length(text); i++) n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
            return n
        }
        # An input section: its name, then address, size and file on the
        # same line or, for a long name, on the next.
        /^ [.](text|rodata)/ { section = 1; if (NF == 4) { size = $3; file = $4 } else next }
        section && NF == 3 && /^  +0x/ { size = $2; file = $3 }
        section && file ~ /[(]intfloat(_text_armv6m)?[.]cpp[.]obj[)]$/ { total += hex(size) }
        { section = 0; file = "" }
        END { print total + 0 }' "$build/intfloat-mcu.map")
    helpers=$(helper_bytes "$build/intfloat-mcu.map" <"$build/conversion-helpers.txt" |
        awk '{ total += $1 } END { print total + 0 }')
    flash=$((own + helpers))
    echo "$core: flash bytes of the text conversions with their tables and helpers, from the link map: $flash ($own their own, $helpers of runtime helpers)"
    if [ "$core" = cortex-m0plus ] && [ "$flash" -gt 2000 ]; then
        echo "$core: the text conversions take more than 2000 bytes of flash" >&2
        exit 1
    fi
done
