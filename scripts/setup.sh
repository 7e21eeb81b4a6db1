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

configure() {
    echo "Configuro la compilazione in $QUINTAVO_BUILD"
    cmake -S "$QUINTAVO_ROOT" -B "$QUINTAVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

if [ "$only_program" = 1 ]; then
    install_missing_packages "${QUINTAVO_PROGRAM_PACKAGES[@]}"
    # A build that ./test.sh configured keeps its tests on: their tools are there already.
    if [ ! -f "$QUINTAVO_BUILD/build.ninja" ]; then
        configure
    fi
    echo "Compilo Quintavo e quintavo-export (le prove si compilano con ./test.sh)"
    cmake --build "$QUINTAVO_BUILD" --target quintavo quintavo-export
else
    install_missing_packages "${QUINTAVO_PROGRAM_PACKAGES[@]}" "${QUINTAVO_TEST_PACKAGES[@]}"
    # The tests, the benchmarks and the packaging, each asked for; configured again only when one is off.
    options=(-DQUINTAVO_BUILD_TESTS=ON -DQUINTAVO_BUILD_BENCH=ON -DQUINTAVO_PACKAGING=ON)
    for option in "${options[@]}"; do
        if ! grep -qx "${option#-D}" <(sed 's/:BOOL=/=/' "$QUINTAVO_BUILD/CMakeCache.txt" 2>/dev/null) ||
            [ ! -f "$QUINTAVO_BUILD/build.ninja" ]; then
            configure "${options[@]}"
            break
        fi
    done
    echo "Compilo Quintavo, le prove, i benchmark e gli strumenti"
    cmake --build "$QUINTAVO_BUILD"
fi
