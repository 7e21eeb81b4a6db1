#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those missing), then configures and builds
# incrementally in build/. Sourced by run.sh and test.sh.
set -euo pipefail

QUINTAVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUINTAVO_BUILD="$QUINTAVO_ROOT/build"

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n fonts-liberation fontconfig
    libgtest-dev libbenchmark-dev
    xvfb xauth x11-utils imagemagick poppler-utils desktop-file-utils dpkg-dev
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installo i pacchetti mancanti: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$QUINTAVO_BUILD/build.ninja" ]; then
    cmake -S "$QUINTAVO_ROOT" -B "$QUINTAVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$QUINTAVO_BUILD"
