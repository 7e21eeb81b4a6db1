#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the program alone, as ./run.sh does on a brand-new machine, in a scratch build where every file of the
# packages that only ./test.sh installs is out of sight: a mount namespace of its own lays an overlay on /usr whose
# upper layer deletes those files, and an empty /usr/local. Fails when the configuration looks for any of them.
#   program_only_configuration.sh <source folder>
# Exits with 77 (skipped) where this process may not make a mount namespace.
set -euo pipefail

sources="$1"

if [ "${2:-}" != --inside ]; then
    # As root a mount namespace of its own; otherwise a user namespace that maps this user to root in it. Neither is
    # possible where "/" is no mount point (a chroot) or user namespaces are off.
    namespace=(unshare --mount --propagation private)
    if [ "$(id -u)" -ne 0 ]; then
        namespace=(unshare --map-root-user --mount --propagation private)
    fi
    if ! "${namespace[@]}" true 2>/dev/null; then
        echo "skipped: this process cannot make a private mount namespace here"
        exit 77
    fi
    exec "${namespace[@]}" "$0" "$sources" --inside
fi

source "$sources/scripts/packages.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Whatever ./run.sh installs, with what it depends on, stays in sight.
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances \
    "${QUINTAVO_PROGRAM_PACKAGES[@]}" 2>/dev/null | grep -v '^ ' | sort -u >"$work/needed"
hidden=()
for package in "${QUINTAVO_TEST_PACKAGES[@]}"; do
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" &&
        ! grep -qx "$package" "$work/needed"; then
        hidden+=("$package")
    fi
done

# A character device 0/0 in the upper layer hides the file of that name. /bin, /sbin and /lib are /usr's.
mkdir -p "$work/upper" "$work/overlay-work"
first=""
while IFS= read -r file; do
    [[ "$file" == /usr/* ]] && { [ -f "$file" ] || [ -L "$file" ]; } || continue
    mkdir -p "$work/upper$(dirname "${file#/usr}")"
    mknod "$work/upper${file#/usr}" c 0 0
    first="${first:-$file}"
done < <(
    for package in "${hidden[@]}"; do dpkg -L "$package"; done |
        sed -E 's#^/(bin|sbin|lib|lib64)/#/usr/\1/#' | sort -u
)
mount -t overlay overlay -o "lowerdir=/usr,upperdir=$work/upper,workdir=$work/overlay-work" /usr
mount -t tmpfs tmpfs /usr/local
if [ -n "$first" ] && [ -e "$first" ]; then
    echo "FAIL: $first is still in sight: the test tools are not hidden" >&2
    exit 1
fi

echo "hidden: ${hidden[*]:-nothing (none of the test packages is installed)}"
if ! env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work" \
    cmake -S "$sources" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/log" 2>&1; then
    cat "$work/log"
    echo "FAIL: the program alone does not configure without the packages that only ./test.sh installs" >&2
    exit 1
fi
echo "the program alone configures without: ${hidden[*]:-}"
