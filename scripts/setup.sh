#!/usr/bin/env bash
# Installs the Debian packages VELMORA needs (skipping those already there), then configures
# and builds into build/ (or $VELMORA_BUILD_DIR), for the edition $VELMORA_EDITION (USER).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-serialport-dev
          libqt6sql6-sqlite sqlite3 poppler-utils
          libqcustomplot-dev xvfb xauth fonts-wqy-microhei fonts-liberation
          clang-14 libclang-rt-14-dev locales)
. scripts/debian-packages.sh
install_missing_packages "${packages[@]}"

# The end-to-end tests run once more under a decimal-comma locale (.ci/run): generate it where
# it is missing, enabled in /etc/locale.gen so that a later locale-gen keeps it.
test_locale=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale $test_locale" >&2
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
    if grep -q "^# *$test_locale UTF-8" /etc/locale.gen; then
        "${as_root[@]}" sed -i "s/^# *\($test_locale UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$test_locale UTF-8" /etc/locale.gen; then
        echo "$test_locale UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${as_root[@]}" locale-gen >&2
fi

build="${VELMORA_BUILD_DIR:-build}"
# ccache, where the machine has it, makes a second build of the same sources quick.
# $VELMORA_CMAKE_ARGS adds options (CI: warnings as errors, the sanitizer build).
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
read -r -a extra <<<"${VELMORA_CMAKE_ARGS:-}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_EDITION="${VELMORA_EDITION:-USER}" "${launcher[@]}" "${extra[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
