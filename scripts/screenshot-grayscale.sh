#!/usr/bin/env bash
# Makes docs/grayscale.png: the grayscale chart window with the simulated readout's X line,
# drawn under a virtual X server and saved by the window itself.
# Usage: scripts/screenshot-grayscale.sh [build dir] (default build/, or $VELMORA_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/window-picture.sh

build="${1:-${VELMORA_BUILD_DIR:-build}}"
save_window_picture docs/grayscale.png "$build/bin/bench_grayscale" --screenshot docs/grayscale.png
