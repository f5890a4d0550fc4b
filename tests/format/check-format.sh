#!/usr/bin/env bash
# Fails on any C++ source of the project that clang-format would change,
# naming each and showing what it would change. The style is .clang-format
# at the top of the repository.
#
#   bash tests/format/check-format.sh [TOP]
set -euo pipefail
top=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$top"
clang_format=clang-format-14
mapfile -t files < <(find src tests bench packaging -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
failed=0
for file in "${files[@]}"; do
    if ! "$clang_format" --dry-run -Werror "$file" 2>/dev/null; then
        echo "not formatted: $file"
        diff -u "$file" <("$clang_format" "$file") | head -n 40 || true
        failed=$((failed + 1))
    fi
done
echo "${#files[@]} sources checked, $failed not formatted"
[ "$failed" -eq 0 ]
