#!/usr/bin/env bash
# Makes docs/mainwindow.png: starts velmora on the simulated bus under a virtual X server, lets it
# open the port, search and take live readings, and has the window save itself as a picture.
# Usage: scripts/screenshot.sh [build dir] (default build/, or $VELMORA_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-${VELMORA_BUILD_DIR:-build}}"
app="$build/bin/velmora"
out="docs/mainwindow.png"
# Three readings fall due within 35 seconds (one every ten seconds, after a 3-second search).
delay="${VELMORA_SCREENSHOT_DELAY:-35}"

if [ ! -x "$app" ]; then
    echo "No $app: build first (scripts/setup.sh)." >&2
    exit 1
fi
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)." >&2; exit 1; }

mkdir -p docs
rm -f "$out"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" \
    "$app" --demo --screenshot "$out" --screenshot-delay "$delay"
[ -s "$out" ] || { echo "No picture was written." >&2; exit 1; }
echo "Wrote $out"
