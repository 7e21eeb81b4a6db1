#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each fuzz target.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$QUINTAVO_BUILD" --output-on-failure -j2

echo "== Prove con AddressSanitizer e UndefinedBehaviorSanitizer"
sanitized="$QUINTAVO_BUILD/sanitize"
if [ ! -f "$sanitized/build.ninja" ]; then
    cmake -S "$QUINTAVO_ROOT" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUINTAVO_SANITIZE=ON \
        -DQUINTAVO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$sanitized"
ctest --test-dir "$sanitized" --output-on-failure -j2

echo "== Fuzzing"
"$QUINTAVO_ROOT/scripts/fuzz.sh" 30
