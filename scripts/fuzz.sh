#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for the given number of seconds (default 30):
#   scripts/fuzz.sh [seconds]
# New inputs go to build/fuzz/found/<target>; the seed corpus in fuzz/corpus stays as committed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="$root/build/fuzz"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ non disponibile, le prove di fuzzing sono saltate."
    exit 0
fi

if [ ! -f "$build/build.ninja" ]; then
    CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTAVO_BUILD_GUI=OFF \
        -DQUINTAVO_BUILD_TESTS=OFF -DQUINTAVO_BUILD_BENCH=OFF -DQUINTAVO_SANITIZE=ON -DQUINTAVO_FUZZ=ON >/dev/null
fi
cmake --build "$build"

for target in record_reader estimate_file parameter_file price_file; do
    found="$build/found/$target"
    mkdir -p "$found"
    echo "fuzz: $target per $seconds s"
    log="$build/$target.log"
    if ! "$build/bin/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/" "$found" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 30 "$log"
        echo "fuzz: $target ha trovato un errore (vedi $build/)"
        exit 1
    fi
    grep -E "^(Done|stat::peak_rss_mb)" "$log"
done
