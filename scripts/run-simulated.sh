#!/usr/bin/env bash
# Sets up (packages, build) and starts VELMORA on the built-in simulated readout bus.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build="${VELMORA_BUILD_DIR:-build}"
exec "$build/bin/velmora" --simulate "$@"
