#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those missing), then configures and builds
# incrementally in build/. Sourced by run.sh and test.sh.
set -euo pipefail

QUINTAVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUINTAVO_BUILD="$QUINTAVO_ROOT/build"
source "$QUINTAVO_ROOT/scripts/packages.sh"

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n fonts-liberation fontconfig
    libgtest-dev libbenchmark-dev
    xvfb xauth x11-utils imagemagick poppler-utils desktop-file-utils dpkg-dev help2man
    clang libclang-rt-14-dev
)

install_missing_packages "${packages[@]}"

if [ ! -f "$QUINTAVO_BUILD/build.ninja" ]; then
    cmake -S "$QUINTAVO_ROOT" -B "$QUINTAVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$QUINTAVO_BUILD"
