#!/usr/bin/env bash
# Installs the Debian packages VELMORA needs to build and run (skipping those already there),
# then configures and builds into build/ (or $VELMORA_BUILD_DIR), for the edition
# $VELMORA_EDITION (USER). The tools only the tests use (the X server, the sanitizer and fuzzing
# tool chain, ...) are installed by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

# qt6-l10n-tools makes the translations' .qm files (lrelease) and checks them (lupdate);
# qt6-translations-l10n holds Qt's own texts (dialog buttons) in the languages the tool offers.
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-serialport-dev
          qt6-l10n-tools qt6-translations-l10n
          libqt6sql6-sqlite libqt6sql6-psql libmosquitto-dev libqcustomplot-dev
          fonts-wqy-microhei fonts-liberation)
. scripts/debian-packages.sh
install_missing_packages "${packages[@]}"

build="${VELMORA_BUILD_DIR:-build}"
# ccache, where the machine has it, makes a second build of the same sources quick.
# $VELMORA_CMAKE_ARGS adds options (CI: warnings as errors, the sanitizer build).
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
read -r -a extra <<<"${VELMORA_CMAKE_ARGS:-}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_EDITION="${VELMORA_EDITION:-USER}" "${launcher[@]}" "${extra[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
