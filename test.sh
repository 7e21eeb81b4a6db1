#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each fuzz target.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
passed=0
failed=0

# Runs one build's tests and adds its counts to the totals printed at the end.
run_suite() {
    local log
    log="$(mktemp)"
    set +e
    ctest --test-dir "$1" --output-on-failure -j2 2>&1 | tee "$log"
    local status=${PIPESTATUS[0]}
    set -e
    local summary
    summary="$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)"
    rm -f "$log"
    if [ -z "$summary" ]; then
        echo "ctest non ha eseguito nessuna prova in $1"
        exit 1
    fi
    local total fails
    total="$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")"
    fails="$(sed -E 's/.*tests passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")"
    passed=$((passed + total - fails))
    failed=$((failed + fails))
    return "$status"
}

build_sanitized() {
    if [ ! -f "$sanitized/build.ninja" ]; then
        cmake -S "$QUINTAVO_ROOT" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUINTAVO_SANITIZE=ON \
            -DQUINTAVO_BUILD_TESTS=ON >/dev/null
    fi
    cmake --build "$sanitized"
}

status=0
timed "Prove" run_suite "$QUINTAVO_BUILD" || status=1

echo "== Prove con AddressSanitizer e UndefinedBehaviorSanitizer"
sanitized="$QUINTAVO_BUILD/sanitize"
timed "Compilazione con i sanitizer" build_sanitized
timed "Prove con i sanitizer" run_suite "$sanitized" || status=1

echo "== Fuzzing"
timed "Fuzzing" "$QUINTAVO_ROOT/scripts/fuzz.sh" 20 || { status=1; failed=$((failed + 1)); }

echo "== Tempi"
printf '%s\n' "${QUINTAVO_STAGES[@]}"
echo "$passed passed, $failed failed"
exit "$status"
