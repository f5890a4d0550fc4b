#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a fixed number of executions.
#
#   run-fuzzers.sh [runs] [build folder]
#
# runs defaults to 10 million each; the test suite runs a short round. New
# inputs the fuzzers find are kept in the build folder, never in the seeds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
runs=${1:-10000000}
out=${2:-$top/build-fuzz}
mkdir -p "$out"

cxx=${NUMBROOK_FUZZ_CXX:-clang++-14}
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -Wall -Wextra -Wpedantic -Werror)

# name, sources under the top folder
targets=(
    "fuzz_readnumber src/drill/numbers.cpp src/drill/decimaldigits.cpp"
    "fuzz_agreementfield src/shell/agreement.cpp"
    "fuzz_termslines src/shell/agreement.cpp"
)

status=0
for entry in "${targets[@]}"; do
    read -r name sources <<<"$entry"
    srcs=()
    for s in $sources; do srcs+=("$top/$s"); done
    # The readers speak Qt's byte arrays, and the number reading's reference
    # takes digit values from Qt's Unicode tables.
    qt=($(pkg-config --cflags Qt6Core | sed 's/-I/-isystem /g') -fPIC $(pkg-config --libs Qt6Core))
    "$cxx" "${flags[@]}" -I"$top/src" \
        "$here/$name.cpp" "${srcs[@]}" "${qt[@]}" -o "$out/$name"

    corpus="$out/corpus/$name"
    mkdir -p "$corpus"
    log="$out/$name.log"
    started=$(date +%s)
    if "$out/$name" -runs="$runs" -seed=1 -max_len=4096 -print_final_stats=1 \
            -artifact_prefix="$out/$name-" "$corpus" "$here/corpus/${name#fuzz_}" >"$log" 2>&1; then
        execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        cover=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
        echo "$name: passed, $execs executions in $(( $(date +%s) - started )) s, $cover"
    else
        echo "$name: FAILED (full log: $log)"
        grep -v '^#' "$log" | tail -40
        status=1
    fi
done
exit $status
