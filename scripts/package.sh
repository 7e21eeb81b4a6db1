#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Quintavo into build/package/ and checks it with lintian, which must find no error:
#   scripts/package.sh
# Install it with: apt-get install ./build/package/quintavo_*.deb
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages lintian

rm -f "$QUINTAVO_BUILD"/package/quintavo_*.deb
cpack --config "$QUINTAVO_BUILD/CPackConfig.cmake" -G DEB -B "$QUINTAVO_BUILD/package"
package="$(ls "$QUINTAVO_BUILD"/package/quintavo_*.deb)"
echo "== lintian $package"
lintian --info "$package"
echo "$package"
