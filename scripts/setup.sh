#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs (only those missing), then configures and builds incrementally in
# build/. Sourced by run.sh and test.sh. With QUINTAVO_ONLY_PROGRAM=1 (run.sh) it installs and builds only what
# starting the program takes: the program and quintavo-export; otherwise also everything the tests need.
set -euo pipefail

QUINTAVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUINTAVO_BUILD="$QUINTAVO_ROOT/build"
only_program="${QUINTAVO_ONLY_PROGRAM:-0}"
source "$QUINTAVO_ROOT/scripts/packages.sh"

# The configuration looks for GoogleTest, Google Benchmark and help2man (the manual pages) even when only the
# program is built.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n fonts-liberation fontconfig
    libgtest-dev libbenchmark-dev help2man
    xvfb xauth x11-utils imagemagick
)
if [ "$only_program" != 1 ]; then
    packages+=(poppler-utils desktop-file-utils shared-mime-info libglib2.0-bin dpkg-dev clang libclang-rt-14-dev)
fi

install_missing_packages "${packages[@]}"

if [ ! -f "$QUINTAVO_BUILD/build.ninja" ]; then
    echo "Configuro la compilazione in $QUINTAVO_BUILD"
    cmake -S "$QUINTAVO_ROOT" -B "$QUINTAVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if [ "$only_program" = 1 ]; then
    echo "Compilo Quintavo e quintavo-export (le prove si compilano con ./test.sh)"
    cmake --build "$QUINTAVO_BUILD" --target quintavo quintavo-export
else
    echo "Compilo Quintavo, le prove, i benchmark e gli strumenti"
    cmake --build "$QUINTAVO_BUILD"
fi
