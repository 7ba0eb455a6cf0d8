#!/bin/sh
# The C library links with the C driver alone in every build a user makes:
# for each C/C++ compiler pair and each CMake build type, with the standard
# library's assertions asked for, the static and the shared C library are
# built alone, a C program is linked against each by the C compiler and run,
# and the archive's members are read for symbols of the C++ runtime.
#   usage: c_link_matrix.sh SOURCE_DIR WORK_DIR [CC:CXX ...]
# The pairs default to gcc:g++ and clang:clang++.
set -eu
source_dir=$1
work=$2
shift 2
[ "$#" -gt 0 ] || set -- gcc:g++ clang:clang++
mkdir -p "$work"
jobs=$(nproc 2>/dev/null || echo 2)
checked=0
for pair in "$@"; do
    cc=${pair%%:*}
    cxx=${pair#*:}
    for type in Debug Release RelWithDebInfo MinSizeRel; do
        build=$work/$cc-$type
        cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
            -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
            -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS -DINTFLOAT_BUILD_TESTS=OFF \
            -DINTFLOAT_BUILD_DEMO=OFF -DINTFLOAT_BUILD_BENCHMARK=OFF -DINTFLOAT_INSTALL=OFF \
            -DINTFLOAT_BUILD_C_SHARED=ON >"$build.log" 2>&1 ||
            { cat "$build.log"; exit 1; }
        cmake --build "$build" -j "$jobs" --target intfloat_c_static intfloat_c >>"$build.log" 2>&1 ||
            { cat "$build.log"; exit 1; }
        archive=$build/src/libintfloat_c.a
        "$cc" -std=c99 -pedantic -Wall -Wextra -Werror -I"$source_dir/src" \
            "$source_dir/tests/consumer/main.c" "$archive" -o "$build/static"
        "$cc" -std=c99 -pedantic -Wall -Wextra -Werror -I"$source_dir/src" \
            "$source_dir/tests/consumer/main.c" -L"$build/src" -lintfloat_c \
            -Wl,-rpath,"$build/src" -o "$build/shared"
        "$build/static" >/dev/null
        "$build/shared" >/dev/null
        sh "$source_dir/tests/c/c_runtime_symbols.sh" nm "$archive" >"$build.symbols" ||
            { cat "$build.symbols"; exit 1; }
        # The shared library's own undefined symbols: none of the C++ runtime
        # (__cxa_finalize and __cxa_atexit are the C library's).
        if nm -D --undefined-only "$build/src/libintfloat_c.so" |
            grep -v -E ' __cxa_(finalize|atexit)(@.*)?$' | grep -E ' (_Z|__cxa_|__gxx_|_Unwind_)'; then
            echo "FAILED: $cc $type: libintfloat_c.so needs the C++ runtime"
            exit 1
        fi
        checked=$((checked + 1))
    done
done
echo "the C library links with the C driver alone in $checked builds"
