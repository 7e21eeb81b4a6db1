#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs (only those missing), then configures and builds incrementally in
# build/. Sourced by run.sh and test.sh. With QUINTAVO_ONLY_PROGRAM=1 (run.sh) it installs and builds only what
# starting the program takes: the program and quintavo-export; otherwise also everything the tests need. The same
# build/ serves both, in either order.
set -euo pipefail

QUINTAVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUINTAVO_BUILD="$QUINTAVO_ROOT/build"
only_program="${QUINTAVO_ONLY_PROGRAM:-0}"
source "$QUINTAVO_ROOT/scripts/packages.sh"

# How long each stage took: told as it ends, and listed again by ./test.sh at the end.
QUINTAVO_STAGES=()
timed() {
    local name="$1" start=$SECONDS status=0
    shift
    "$@" || status=$?
    local seconds=$((SECONDS - start))
    QUINTAVO_STAGES+=("$(printf '%-44s %3d min %02d s' "$name" $((seconds / 60)) $((seconds % 60)))")
    echo "== $name: $((seconds / 60)) min $((seconds % 60)) s"
    return "$status"
}

configure() {
    echo "Configuro la compilazione in $QUINTAVO_BUILD"
    cmake -S "$QUINTAVO_ROOT" -B "$QUINTAVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

build_program() {
    # A build that ./test.sh configured keeps its tests on: their tools are there already.
    if [ ! -f "$QUINTAVO_BUILD/build.ninja" ]; then
        configure
    fi
    echo "Compilo Quintavo e quintavo-export (le prove si compilano con ./test.sh)"
    cmake --build "$QUINTAVO_BUILD" --target quintavo quintavo-export
}

build_everything() {
    # The tests, the benchmarks and the packaging, each asked for; configured again only when one is off.
    local options=(-DQUINTAVO_BUILD_TESTS=ON -DQUINTAVO_BUILD_BENCH=ON -DQUINTAVO_PACKAGING=ON) option
    for option in "${options[@]}"; do
        if ! grep -qx "${option#-D}" <(sed 's/:BOOL=/=/' "$QUINTAVO_BUILD/CMakeCache.txt" 2>/dev/null) ||
            [ ! -f "$QUINTAVO_BUILD/build.ninja" ]; then
            configure "${options[@]}"
            break
        fi
    done
    echo "Compilo Quintavo, le prove, i benchmark e gli strumenti"
    cmake --build "$QUINTAVO_BUILD"
}

if [ "$only_program" = 1 ]; then
    timed "Pacchetti" install_missing_packages "${QUINTAVO_PROGRAM_PACKAGES[@]}"
    timed "Compilazione" build_program
else
    timed "Pacchetti" install_missing_packages "${QUINTAVO_PROGRAM_PACKAGES[@]}" "${QUINTAVO_TEST_PACKAGES[@]}"
    timed "Compilazione" build_everything
fi
