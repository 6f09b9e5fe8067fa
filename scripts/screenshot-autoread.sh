#!/usr/bin/env bash
# Makes docs/autoread.png: the automatic-reading window a second into a download from the
# simulated bus, drawn under a virtual X server and saved by the window itself.
# Usage: scripts/screenshot-autoread.sh [build dir] (default build/, or $VELMORA_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-${VELMORA_BUILD_DIR:-build}}"
tool="$build/bin/bench_download"
out="docs/autoread.png"

if [ ! -x "$tool" ]; then
    echo "No $tool: build first (scripts/setup.sh)." >&2
    exit 1
fi
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)." >&2; exit 1; }

mkdir -p docs
rm -f "$out"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" \
    "$tool" --screenshot "$out"
[ -s "$out" ] || { echo "No picture was written." >&2; exit 1; }
