#!/usr/bin/env bash
# numbrook.exe as Windows sees it before it runs: a window program (no console
# window), with the program's icon and a version record of 2.0.0.0 that names
# the maker. Usage: check-program.sh NUMBROOK.EXE MAKER
set -euo pipefail
exe=$1
maker=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

subsystem=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '$1 == "Subsystem" {print $2}')
[ "$subsystem" = 00000002 ] || fail "not a window program: subsystem $subsystem"
resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc)
grep -q 'RT_GROUP_ICON' <<<"$resources" || fail "no icon"
grep -q 'FILEVERSION 2, 0, 0, 0' <<<"$resources" || fail "the file version is not 2.0.0.0"
grep -q 'PRODUCTVERSION 2, 0, 0, 0' <<<"$resources" || fail "the product version is not 2.0.0.0"
grep -qF "VALUE \"CompanyName\", \"$maker\"" <<<"$resources" || fail "the version record does not name $maker"
grep -qF 'VALUE "FileVersion", "2.0.0.0"' <<<"$resources" || fail "the version text is not 2.0.0.0"
echo "window program, icon, version 2.0.0.0 by $maker"
