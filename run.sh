#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Quintavo. On a machine without a display the program runs on a
# virtual one, and a screenshot of its main window is saved to build/quintavo.png instead.
set -euo pipefail
QUINTAVO_ONLY_PROGRAM=1
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

program="$QUINTAVO_BUILD/bin/quintavo"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi

echo "Nessun display disponibile: avvio Quintavo su un display virtuale (Xvfb)."
# Xvfb picks a free display and names it once it is ready.
numbers="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$numbers"' EXIT
for _ in $(seq 100); do
    [ -s "$numbers" ] && break
    sleep 0.1
done
display=":$(cat "$numbers")"

DISPLAY="$display" "$program" &
app=$!
# The splash stays two seconds; give the main window time to appear after it.
sleep 5
screenshot="$QUINTAVO_BUILD/quintavo.png"
# The main window by its title; the whole screen if it cannot be found.
window="$(DISPLAY="$display" xwininfo -root -tree | awk '/"Quintavo - / {print $1; exit}')"
DISPLAY="$display" import -window "${window:-root}" "$screenshot"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
echo "Schermata della finestra principale: $screenshot"
