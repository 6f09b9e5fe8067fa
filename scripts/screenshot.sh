#!/usr/bin/env bash
# Makes docs/mainwindow.png: starts velmora on the simulated bus under a virtual X server, lets it
# open the port, search and take live readings, and has the window save itself as a picture.
# Usage: scripts/screenshot.sh [build dir] (default build/, or $VELMORA_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/window-picture.sh

build="${1:-${VELMORA_BUILD_DIR:-build}}"
app="$build/bin/velmora"
out="docs/mainwindow.png"
# Three readings fall due within 35 seconds (one every ten seconds, after a 3-second search).
delay="${VELMORA_SCREENSHOT_DELAY:-35}"

save_window_picture "$out" "$app" --demo --screenshot "$out" --screenshot-delay "$delay"
echo "Wrote $out"
