#!/usr/bin/env bash
# Makes the Bus Traffic window's pictures in docs/ (a search and readings; a wrong echo) under a
# virtual X server, and the trace of a wrong echo in docs/traffic-trace.txt from velmora-cli
# against velmora-sim.
# Usage: scripts/screenshot-traffic.sh [build dir] (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."

command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)." >&2; exit 1; }
build="${1:-build}"
mkdir -p docs
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" \
    "$build/bin/traffic-screenshots" docs
