#!/usr/bin/env bash
# Makes the settings windows' pictures in docs/: opens each window on the simulated bus under a
# virtual X server and saves it. The wire window is shot in every edition built.
# Usage: scripts/screenshot-settings.sh [build dir ...] (default: build and build-factory)
set -euo pipefail
cd "$(dirname "$0")/.."

command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)." >&2; exit 1; }
dirs=("$@")
[ ${#dirs[@]} -gt 0 ] || dirs=(build build-factory)

mkdir -p docs
shot=0
for build in "${dirs[@]}"; do
    program="$build/bin/settings-screenshots"
    if [ ! -x "$program" ]; then
        echo "No $program: skipped (build it first)." >&2
        continue
    fi
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" "$program" docs
    shot=1
done
[ "$shot" = 1 ] || { echo "No build had settings-screenshots." >&2; exit 1; }
