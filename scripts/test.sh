#!/usr/bin/env bash
# Sets up (packages, build) and runs every test. Windows are tested offscreen; the end-to-end
# tests start velmora-sim on a pseudo-terminal themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build="${VELMORA_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600
