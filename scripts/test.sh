#!/usr/bin/env bash
# Sets up (packages, build) and runs every test. Windows are tested offscreen; the end-to-end
# tests start velmora-sim on a pseudo-terminal themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the tests use beyond building and running: the sqlite3 client, poppler's tools (the
# service report read back), an X server for the desktop tests, bash-completion and python3
# for the completion test (an interactive bash on a pseudo-terminal), clang and its runtime
# for the fuzz harnesses, the sanitizers and the clang build (about 230 MB, so
# scripts/setup.sh leaves them out).
packages=(sqlite3 poppler-utils xvfb xauth bash-completion python3 clang-14 libclang-rt-14-dev)
. scripts/debian-packages.sh
install_missing_packages "${packages[@]}"
./scripts/setup.sh
build="${VELMORA_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600
