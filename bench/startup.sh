#!/usr/bin/env bash
# Start-up time to the mapped main window and peak memory (VmHWM) of the real
# program against the floor program, in one X session, alternating runs.
# Prints every run, the medians and the program's ratio to the floor.
#
# usage: bench/startup.sh [runs]    (build dir: $NUMBROOK_BUILD_DIR, default build-bench)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs="${1:-15}"
build="${NUMBROOK_BUILD_DIR:-$top/build-bench}"
bin="$build/bin"
for tool in numbrook numbrook_floor mapwatch; do
    [[ -x "$bin/$tool" ]] || { echo "startup.sh: $bin/$tool is missing; build first" >&2; exit 1; }
done

# The targets are the ones the performance notes give, read from their table.
target() {
    sed -n "s/^| $1 | within \([0-9.]*\) × the floor program |\$/\1/p" "$top/docs/performance.md" | grep . \
        || { echo "startup.sh: no target for \"$1\" in docs/performance.md" >&2; exit 1; }
}
time_target=$(target "start-up to the mapped main window")
memory_target=$(target "peak memory (VmHWM)")

# Everything below runs inside its own X server with a window manager, so
# that "maximized" means what it does on a desktop.
if [[ "${NUMBROOK_STARTUP_INNER:-}" != 1 ]]; then
    NUMBROOK_STARTUP_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
openbox >/dev/null 2>&1 &
wm=$!
work=$(mktemp -d)
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
# Qt's per-user runtime folder, so that neither program warns about it.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program runs from a copy of its folder whose agreement file says the
# terms were accepted, so the main window is the first window it shows.
cp "$bin/numbrook" "$bin/numbrook_beep.so" "$bin/license.txt" "$bin/gsmile.bmp" "$bin/bsmile.bmp" "$work/"
printf 'yes\r\n' > "$work/agree.dat"

measure() { "$bin/mapwatch" --settle-ms 500 "$@"; }

# One unmeasured run of each, so that both start from a warm file cache.
measure "$bin/numbrook_floor" >/dev/null
measure "$work/numbrook" >/dev/null

printf '%-4s %14s %14s %14s %14s\n' run "floor ms" "program ms" "floor KiB" "program KiB"
: > "$work/floor" ; : > "$work/program"
for ((i = 1; i <= runs; i++)); do
    # Alternate which one goes first, so neither always follows the other.
    if ((i % 2)); then
        f=$(measure "$bin/numbrook_floor"); p=$(measure "$work/numbrook")
    else
        p=$(measure "$work/numbrook"); f=$(measure "$bin/numbrook_floor")
    fi
    echo "$f" >> "$work/floor"; echo "$p" >> "$work/program"
    printf '%-4s %14s %14s %14s %14s\n' "$i" "${f% *}" "${p% *}" "${f#* }" "${p#* }"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
fms=$(cut -d' ' -f1 "$work/floor" | median); pms=$(cut -d' ' -f1 "$work/program" | median)
fkb=$(cut -d' ' -f2 "$work/floor" | median); pkb=$(cut -d' ' -f2 "$work/program" | median)
echo
awk -v fms="$fms" -v pms="$pms" -v fkb="$fkb" -v pkb="$pkb" -v runs="$runs" -v tt="$time_target" -v mt="$memory_target" 'BEGIN {
    printf "medians of %d runs      %10s %10s %8s %8s\n", runs, "floor", "program", "ratio", "target"
    r = pms / fms; printf "start-up to mapped (ms) %10.1f %10.1f %8.3f %8.2f %s\n", fms, pms, r, tt, (r <= tt ? "met" : "MISSED")
    r = pkb / fkb; printf "peak memory (KiB)       %10d %10d %8.3f %8.2f %s\n", fkb, pkb, r, mt, (r <= mt ? "met" : "MISSED")
}'
