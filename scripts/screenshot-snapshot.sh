#!/usr/bin/env bash
# Makes the compare and restore window's picture in docs/ under a virtual X server.
# Usage: scripts/screenshot-snapshot.sh [build dir] (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/window-picture.sh
build="${1:-build}"
save_window_picture docs/snapshot-compare.png "$build/bin/snapshot-screenshots" docs
