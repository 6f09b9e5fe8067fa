#!/usr/bin/env bash
# Makes every picture of the windows in docs/: the documentation's pictures program draws each
# window over the simulated bus under a virtual X server and saves it. The first build makes
# them all; each further build (another edition) adds the pictures that differ by edition.
# Usage: scripts/pictures.sh [build dir ...] (default: build and build-factory)
set -euo pipefail
cd "$(dirname "$0")/.."

command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)." >&2; exit 1; }
command -v pdftoppm >/dev/null || { echo "pdftoppm is missing (apt-get install poppler-utils)." >&2; exit 1; }
dirs=("$@")
[ ${#dirs[@]} -gt 0 ] || dirs=(build build-factory)

mkdir -p docs
made=0
for build in "${dirs[@]}"; do
    program="$build/bin/docs-pictures"
    if [ ! -x "$program" ]; then
        echo "No $program: skipped (build it first)." >&2
        continue
    fi
    only=()
    [ "$made" = 0 ] || only=(--edition-only)
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" "$program" docs "${only[@]}"
    made=1
done
[ "$made" = 1 ] || { echo "No build had docs-pictures." >&2; exit 1; }
