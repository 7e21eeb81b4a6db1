#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes one from a folder above its own. The order of the folders, bottom to top, is
# the line of README.md's Layout section that begins "Layers, bottom to top:"; a folder under src/ that the line
# does not name fails too, so that a new folder takes its place in the order first.
#   includes_point_down.sh <source folder>
set -euo pipefail

sources="$1"
order_line="$(grep -m 1 '^Layers, bottom to top:' "$sources/README.md" || true)"
[ -n "$order_line" ] || {
    echo "FAIL: README.md has no line 'Layers, bottom to top: ...'" >&2
    exit 1
}
mapfile -t layers < <(grep -o '`[^`]*`' <<<"$order_line" | tr -d '`')

declare -A rank
for i in "${!layers[@]}"; do
    rank[${layers[$i]}]=$i
done
# The layer of a file: its first folder under src/, or the program's own for src/main.cpp.
layer_of() {
    local relative="${1#"$sources"/src/}"
    if [[ "$relative" == */* ]]; then
        echo "${relative%%/*}"
    else
        echo quintavo
    fi
}

failed=0
while IFS= read -r -d '' file; do
    layer="$(layer_of "$file")"
    if [ -z "${rank[$layer]+set}" ]; then
        echo "FAIL: ${file#"$sources"/} is in src/$layer/, which the README's order of layers does not name"
        failed=1
        continue
    fi
    while IFS= read -r included; do
        target="${included%%/*}"
        [ -n "${rank[$target]+set}" ] || continue
        if [ "${rank[$target]}" -gt "${rank[$layer]}" ]; then
            echo "FAIL: ${file#"$sources"/} ($layer) includes $included ($target is above $layer)"
            failed=1
        fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done < <(find "$sources/src" -name '*.h' -print0 -o -name '*.cpp' -print0)

if [ "$failed" = 0 ]; then
    echo "every include points down: ${layers[*]}"
fi
exit "$failed"
