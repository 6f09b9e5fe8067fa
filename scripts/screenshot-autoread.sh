#!/usr/bin/env bash
# Makes docs/autoread.png: the automatic-reading window a second into a download from the
# simulated bus, drawn under a virtual X server and saved by the window itself.
# Usage: scripts/screenshot-autoread.sh [build dir] (default build/, or $VELMORA_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/window-picture.sh

build="${1:-${VELMORA_BUILD_DIR:-build}}"
save_window_picture docs/autoread.png "$build/bin/bench_download" --screenshot docs/autoread.png
