#!/usr/bin/env bash
# Installs the Debian packages VELMORA needs (skipping those already there), then configures
# and builds into build/ (or $VELMORA_BUILD_DIR), for the edition $VELMORA_EDITION (USER).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-serialport-dev
          libqt6sql6-sqlite
          libqcustomplot-dev xvfb xauth fonts-wqy-microhei fonts-liberation
          clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" -eq 0 ]; then
        as_root=(env DEBIAN_FRONTEND=noninteractive)
    elif command -v sudo >/dev/null; then
        as_root=(sudo DEBIAN_FRONTEND=noninteractive)
    else
        echo "Installing packages needs root: run this as root, or install sudo." >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="${VELMORA_BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_EDITION="${VELMORA_EDITION:-USER}" >/dev/null
cmake --build "$build" -j"$(nproc)"
