#!/usr/bin/env bash
# Makes docs/trend.png: the trend window with six hours of simulated type 3 readings, drawn under
# a virtual X server and saved by the window itself.
# Usage: scripts/screenshot-trend.sh [build dir] (default build/, or $VELMORA_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/window-picture.sh

build="${1:-${VELMORA_BUILD_DIR:-build}}"
save_window_picture docs/trend.png "$build/bin/bench_trend" --screenshot docs/trend.png
echo "Wrote docs/trend.png"
