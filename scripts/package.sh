#!/usr/bin/env bash
# Builds the Debian package of Quintavo into build/package/:
#   scripts/package.sh
# Install it with: apt-get install ./build/package/quintavo_*.deb
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

cpack --config "$QUINTAVO_BUILD/CPackConfig.cmake" -G DEB -B "$QUINTAVO_BUILD/package"
ls "$QUINTAVO_BUILD"/package/quintavo_*.deb
