#!/bin/sh
# Every C and C++ source and header of the project starts with the line that
# names its licence, and the licence's text is at the top of the tree.
#   usage: licence_lines.sh PROJECT_DIR
set -u
top=$1
line='// SPDX-License-Identifier: BSL-1.0'
grep -q '^Boost Software License - Version 1.0' "$top/LICENSE" ||
    { echo "FAILED: $top/LICENSE does not hold the Boost Software License 1.0"; exit 1; }
files=$(find "$top/src" "$top/tests" "$top/bench" "$top/fuzz" -type f \
    \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) | sort)
[ -n "$files" ] || { echo "FAILED: no sources found under $top"; exit 1; }
failed=0
checked=0
for file in $files; do
    checked=$((checked + 1))
    if [ "$(head -n 1 "$file")" != "$line" ]; then
        echo "FAILED: ${file#"$top"/} does not start with '$line'"
        failed=$((failed + 1))
    fi
done
echo "$checked files checked, $failed without the licence line"
[ "$failed" -eq 0 ]
