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

# One target a core: each fuzzer runs on one thread.
cores="$(nproc)"
run_target() {
    local target="$1" found="$build/found/$1"
    mkdir -p "$found"
    "$build/bin/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/$target-" "$found" "$root/fuzz/corpus/$target" >"$build/$target.log" 2>&1
}

targets=(record_reader estimate_file parameter_file price_file tabella_tronchi counter_file)
declare -A status
running=()
for target in "${targets[@]}"; do
    echo "fuzz: $target per $seconds s"
    run_target "$target" &
    running+=("$!:$target")
    if [ ${#running[@]} -ge "$cores" ]; then
        wait "${running[0]%%:*}" && status[${running[0]#*:}]=0 || status[${running[0]#*:}]=1
        running=("${running[@]:1}")
    fi
done
for job in "${running[@]}"; do
    wait "${job%%:*}" && status[${job#*:}]=0 || status[${job#*:}]=1
done

failed=0
for target in "${targets[@]}"; do
    log="$build/$target.log"
    if [ "${status[$target]}" != 0 ]; then
        tail -n 30 "$log"
        echo "fuzz: $target ha trovato un errore (vedi $build/)"
        failed=1
        continue
    fi
    echo "fuzz: $target"
    grep -E "^(Done|stat::peak_rss_mb)" "$log"
done
exit "$failed"
