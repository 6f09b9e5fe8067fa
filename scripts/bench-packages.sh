#!/usr/bin/env bash
# Installs the Debian packages the comparison benchmarks under bench/ need beside the build's:
# a small X program to race at start-up (xlogo), a watcher for its window (python3-xlib), the
# X server they run on, and pyserial for the reference script on the simulated line.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/debian-packages.sh
install_missing_packages xvfb xauth x11-apps python3-xlib python3-serial
