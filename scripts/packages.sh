#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages of the two README commands, and a function that installs those missing. Sourced by the other
# scripts and by the check that the program configures without the test tools.

# What ./run.sh needs to build and start the program (the virtual display and the screenshot included). zlib1g-dev
# because libxlsxwriter's pkg-config file links zlib and its -dev package does not bring it; dxflib writes the
# workshop's DXF files.
QUINTAVO_PROGRAM_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n fonts-liberation fontconfig libxlsxwriter-dev zlib1g-dev
    libdxflib-dev
    xvfb xauth x11-utils imagemagick
)
# What ./test.sh adds: the test and benchmark libraries, the manual pages' generator, the tools that read the PDF
# files and check the install tree, LibreOffice to recalculate the exported workbooks, ezdxf and shapely to read the
# DXF files back, and clang for the fuzz targets.
QUINTAVO_TEST_PACKAGES=(
    libgtest-dev libbenchmark-dev help2man
    poppler-utils desktop-file-utils shared-mime-info libglib2.0-bin dpkg-dev libreoffice-calc-nogui
    python3-ezdxf python3-shapely
    clang libclang-rt-14-dev
)

# Installs those of the named Debian packages that are missing, with apt-get (through sudo when not root).
install_missing_packages() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installo i pacchetti mancanti: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
