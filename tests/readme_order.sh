#!/bin/sh
# The README's commands in the README's order, as a new user types them, in
# a fresh copy of the sources with a home of its own: the run command
# (which must build no more than the demonstration's three objects and
# print its report), the install command, then the installed package used:
# through find_package and pkg-config, and the C library's shared form from
# Python as docs/c.md runs it.
#   usage: readme_order.sh SOURCE_DIR WORK_DIR
set -eu
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work/tree" "$work/home"
export HOME="$work/home"
unset CMAKE_GENERATOR CMAKE_BUILD_PARALLEL_LEVEL
# The checkout without its build folders.
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/tree" -xf -
cd "$work/tree"

# The first ```sh block after the heading, one command a line.
block_after() {
    awk -v heading="$1" '
        $0 == heading { found = 1; next }
        found && /^```sh$/ { inside = 1; next }
        inside && /^```$/ { exit }
        inside { print }' README.md
}
run_command=$(block_after '## Build and run')
install_command=$(block_after '## Install and use')
[ -n "$run_command" ] || { echo "FAILED: the README has no run command"; exit 1; }
[ -n "$install_command" ] || { echo "FAILED: the README has no install command"; exit 1; }

echo "run: $run_command"
sh -c "$run_command" >"$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }
objects=$(find build -name '*.o' | wc -l)
[ "$objects" -le 3 ] || { echo "FAILED: the run command built $objects objects"; exit 1; }
[ "$(tail -n 1 "$work/run.log")" = " rounded result = 178 " ] ||
    { echo "FAILED: the run command did not print the report"; cat "$work/run.log"; exit 1; }

echo "install: $install_command"
sh -c "$install_command" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
prefix=$HOME/.local
for file in include/intfloat.h include/intfloat/total.h include/intfloat_total.h \
    lib/libintfloat.a lib/libintfloat_core.a lib/libintfloat_c.a lib/libintfloat_c.so.2 \
    bin/intfloat-demo lib/cmake/intfloat/intfloatConfig.cmake lib/pkgconfig/intfloat_core.pc; do
    [ -e "$prefix/$file" ] || { echo "FAILED: the install made no $file"; exit 1; }
done

cmake -S tests/consumer -B "$work/find-package" -DCMAKE_PREFIX_PATH="$prefix" >"$work/consumer.log" 2>&1 &&
    cmake --build "$work/find-package" >>"$work/consumer.log" 2>&1 ||
    { cat "$work/consumer.log"; exit 1; }
"$work/find-package/consumer" >/dev/null
"$work/find-package/consumer-c" >/dev/null
# shellcheck disable=SC2046 # the flags are words to split
c++ -std=c++17 tests/consumer/main.cpp $(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config \
    --cflags --libs intfloat) -o "$work/pkg-config-consumer"
"$work/pkg-config-consumer" >/dev/null

# docs/c.md's Python program, with the loader pointed where the page says.
if command -v python3 >/dev/null 2>&1; then
    mkdir "$work/blocks"
    awk -v out="$work/blocks" -v headers="" -f tests/docs/extract_blocks.awk docs/c.md \
        >"$work/blocks/manifest"
    python_block=$(grep '^python|' "$work/blocks/manifest" | head -n 1)
    [ -n "$python_block" ] || { echo "FAILED: docs/c.md has no Python program"; exit 1; }
    source=$(echo "$python_block" | cut -d '|' -f 5)
    expected=$(echo "$python_block" | cut -d '|' -f 6)
    LD_LIBRARY_PATH="$prefix/lib" python3 "$work/blocks/$source" >"$work/python.out"
    diff -u "$work/blocks/$expected" "$work/python.out"
fi
echo "the README's run and install commands, then the installed package, work in order"
